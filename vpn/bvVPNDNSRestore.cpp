#include "vpn/bvVPNDNSRestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

const std::string kSavedPrefix = "resolv.conf.";
const std::string kScratchPrefix = "resolv.conf.new.";
constexpr std::size_t kMaxResolvConfBytes = 256 * 1024;

bool writeInPlace(const boost::filesystem::path& path, const std::string& contents)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

}  // namespace

bool restoreDNSLeftBehind(const boost::filesystem::path& stateFolder, const boost::filesystem::path& resolvConf)
{
    boost::system::error_code ec;
    bool restored = false;
    for (boost::filesystem::directory_iterator it(stateFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if (name.compare(0, kSavedPrefix.size(), kSavedPrefix) != 0 ||
            name.compare(0, kScratchPrefix.size(), kScratchPrefix) == 0)
            continue;
        struct stat st {};
        // Only what client.up, running as root, saved.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != 0) continue;
        std::string saved;
        std::string reason;
        if (!InstallData::readUntrustedFile(it->path(), kMaxResolvConfBytes, saved, reason)) {
            BV_LOG_ERROR(getLogger(), "Cannot restore the DNS settings: " << reason);
            continue;
        }
        if (!writeInPlace(resolvConf, saved)) {
            BV_LOG_ERROR(getLogger(), "Cannot restore the DNS settings to " << resolvConf.native());
            continue;
        }
        ::unlink(it->path().c_str());
        restored = true;
    }
    if (restored) BV_LOG_INFO(getLogger(), "Restored the DNS settings OpenVPN's down script did not restore.");
    return restored;
}

}  // namespace bvVPN
