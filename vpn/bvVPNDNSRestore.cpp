#include "vpn/bvVPNDNSRestore.h"

#include <fcntl.h>
#include <unistd.h>

#include "vpn/bvVPNLeftBehindNotes.h"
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
    bool restored = false;
    const LeftBehindNotes notes{kSavedPrefix, kScratchPrefix, kMaxResolvConfBytes, "Cannot restore the DNS settings: "};
    forEachLeftBehindNote(stateFolder, notes, [&](const std::string& saved) {
        if (!writeInPlace(resolvConf, saved)) {
            BV_LOG_ERROR(getLogger(), "Cannot restore the DNS settings to " << resolvConf.native());
            return false;
        }
        restored = true;
        return true;
    });
    if (restored) BV_LOG_INFO(getLogger(), "Restored the DNS settings OpenVPN's down script did not restore.");
    return restored;
}

}  // namespace bvVPN
