/*
 * Builds the on-disk setup a helper test needs: a data folder with a client template and up and
 * down scripts that only exit 0, plus a shell script that takes OpenVPN's place, and returns
 * options pointing the helper at both.
 */
#include "tests/daemon/bvDMNDataFolder.h"

#include <sys/stat.h>

#include <boost/filesystem/operations.hpp>

#include "tests/support/bvTestTempDir.h"

namespace bvDMNTest {

void writeScript(const boost::filesystem::path& path, const std::string& body)
{
    bvTest::writeFile(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
}

HelperProcess::Options scriptedOpenVPN(const boost::filesystem::path& data, const boost::filesystem::path& openVPN,
                                       const std::string& body)
{
    boost::filesystem::create_directories(data);
    writeScript(data / "client.up", "exit 0");
    writeScript(data / "client.down", "exit 0");
    bvTest::writeFile(data / "client.ovpn", "client\ndev tun\nnobind\nauth-user-pass\n");
    writeScript(openVPN, body);
    HelperProcess::Options options;
    options.dataFolder = data;
    options.openVPN = openVPN;
    return options;
}

}  // namespace bvDMNTest
