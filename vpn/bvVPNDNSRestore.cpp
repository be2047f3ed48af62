#include "vpn/bvVPNDNSRestore.h"

#include <fcntl.h>
#include <net/if.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <sstream>

#include "components/update_package/bvPKGDigest.h"
#include "vpn/bvVPNLeftBehindNotes.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

const std::string kSavedPrefix = "resolv.conf.";
const std::string kScratchPrefix = "resolv.conf.new.";
const std::string kFirstWord = "brevanto-vpn-backup";
constexpr std::size_t kMaxResolvConfBytes = 256 * 1024;

// The device names client.up accepts.
bool isDeviceName(const std::string& name)
{
    if (name.empty() || name.size() >= IFNAMSIZ) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

bool isDecimal(const std::string& text)
{
    if (text.empty() || text.size() > 20) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// As sha256sum prints it, which client.up records.
bool isDigest(const std::string& text)
{
    if (text.size() != 64) return false;
    for (const char c : text)
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f')) return false;
    return true;
}

bool writeAll(int fd, const std::string& contents)
{
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

enum class Outcome
{
    Restored,
    OtherFile,
    Changed,
    Failed,
};

// Opened first and checked through the descriptor, so the file written is the
// one whose identity and contents were compared, whatever is renamed over the
// path meanwhile.
Outcome writeIntoSavedFile(const boost::filesystem::path& path, const DNSBackup& backup)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? Outcome::OtherFile : Outcome::Failed;
    const auto finish = [fd](Outcome outcome) {
        ::close(fd);
        return outcome;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return finish(Outcome::Failed);
    if (!S_ISREG(st.st_mode) || st.st_dev != backup.fileDevice || st.st_ino != backup.fileInode)
        return finish(Outcome::OtherFile);
    if (!backup.writtenDigest.empty()) {
        std::string holds;
        std::uint64_t size = 0;
        if (!bvPKG::sha256OfDescriptor(fd, holds, size)) return finish(Outcome::Failed);
        if (holds != backup.writtenDigest) return finish(Outcome::Changed);
        if (::lseek(fd, 0, SEEK_SET) != 0) return finish(Outcome::Failed);
    }
    const bool written = ::ftruncate(fd, 0) == 0 && writeAll(fd, backup.saved);
    return ::close(fd) == 0 && written ? Outcome::Restored : Outcome::Failed;
}

}  // namespace

boost::optional<DNSBackup> DNSBackup::parse(const std::string& note)
{
    const std::size_t end = note.find('\n');
    if (end == std::string::npos) return boost::none;
    std::istringstream first(note.substr(0, end));
    std::string word, device, fileDevice, fileInode, digest;
    if (!(first >> word >> device >> fileDevice >> fileInode)) return boost::none;
    first >> digest;
    if (word != kFirstWord || !isDeviceName(device) || !isDecimal(fileDevice) || !isDecimal(fileInode) ||
        (!digest.empty() && !isDigest(digest)))
        return boost::none;
    // Exactly as client.up writes it: nothing more on the line.
    const std::string expected =
        kFirstWord + " " + device + " " + fileDevice + " " + fileInode + (digest.empty() ? "" : " " + digest);
    if (note.compare(0, end, expected) != 0) return boost::none;
    DNSBackup backup;
    backup.device = device;
    backup.writtenDigest = digest;
    try {
        backup.fileDevice = std::stoull(fileDevice);
        backup.fileInode = std::stoull(fileInode);
    } catch (const std::exception&) {
        return boost::none;
    }
    backup.saved = note.substr(end + 1);
    return backup;
}

bool restoreDNSLeftBehind(const boost::filesystem::path& stateFolder, const boost::filesystem::path& resolvConf)
{
    bool restored = false;
    const LeftBehindNotes notes{kSavedPrefix, kScratchPrefix, kMaxResolvConfBytes, "Cannot restore the DNS settings: "};
    forEachLeftBehindNote(stateFolder, notes, [&](const std::string& note) {
        const boost::optional<DNSBackup> backup = DNSBackup::parse(note);
        if (!backup) {
            BV_LOG_WARN(getLogger(), "Leaving a saved copy of the DNS settings alone: it does not say which file "
                                     "it was taken from.");
            return false;
        }
        if (::if_nametoindex(backup->device.c_str()) != 0) {
            BV_LOG_INFO(getLogger(), "Leaving the saved DNS settings of " << backup->device
                                         << " to its own tunnel, which is still up.");
            return false;
        }
        switch (writeIntoSavedFile(resolvConf, *backup)) {
        case Outcome::Restored:
            restored = true;
            return true;
        case Outcome::OtherFile:
            BV_LOG_WARN(getLogger(), "Not restoring the DNS settings " << backup->device << " saved: "
                                         << resolvConf.native()
                                         << " is no longer the file they were taken from; it is left as it is.");
            return false;
        case Outcome::Changed:
            BV_LOG_WARN(getLogger(), "Not restoring the DNS settings " << backup->device << " saved: "
                                         << resolvConf.native() << " was changed since the tunnel wrote it; "
                                         << "it is left as it is.");
            return false;
        case Outcome::Failed:
            break;
        }
        BV_LOG_ERROR(getLogger(), "Cannot restore the DNS settings to " << resolvConf.native());
        return false;
    });
    if (restored) BV_LOG_INFO(getLogger(), "Restored the DNS settings OpenVPN's down script did not restore.");
    return restored;
}

}  // namespace bvVPN
