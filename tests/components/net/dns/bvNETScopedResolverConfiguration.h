#pragma once

// The DNS runner's resolver configuration (dns_namespace.sh), replaced for as
// long as a test needs another.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <boost/filesystem/path.hpp>

#include "tests/support/bvTestTempDir.h"

namespace bvNETTest {

// The runner's resolver configuration replaced by `text` for as long as the
// object lives, in the test's own mount namespace; the system's resolver reads
// the file again once it changes.
class ScopedResolverConfiguration
{
public:
    ScopedResolverConfiguration(const boost::filesystem::path& file, const std::string& text)
    {
        bvTest::writeFile(file, text);
        if (::mount(file.c_str(), kPath, nullptr, MS_BIND, nullptr) != 0)
            throw std::runtime_error(std::string("cannot mount over ") + kPath + ": " + std::strerror(errno));
    }
    ~ScopedResolverConfiguration() { ::umount(kPath); }
    ScopedResolverConfiguration(const ScopedResolverConfiguration&) = delete;
    ScopedResolverConfiguration& operator=(const ScopedResolverConfiguration&) = delete;

private:
    static constexpr const char* kPath = "/etc/resolv.conf";
};

}  // namespace bvNETTest
