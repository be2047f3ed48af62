/*
 * Puts back the resolver file from copies client.up left in the state folder. restoreDNSLeftBehind
 * hands each note to a callback through forEachLeftBehindNote. DNSBackup::parse checks the note's
 * first line field by field, then against the exact text client.up writes. writeIntoSavedFile
 * compares the target's device, inode and digest on a read descriptor before writing through that
 * same file. The callback answers true for a copy restored or judged stale, and false for one left
 * where it is.
 */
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
// The size limit handed to forEachLeftBehindNote, 256 KiB.
constexpr std::size_t kMaxResolvConfBytes = 256 * 1024;

// The device names client.up accepts.
bool isDeviceName(const std::string& name)
{
    // IFNAMSIZ counts the terminating NUL, so a name of IFNAMSIZ characters or more cannot be a
    // device name.
    if (name.empty() || name.size() >= IFNAMSIZ) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

// As stat prints a device or inode number: no leading zero, within 64 bits.
bool isDecimal(const std::string& text)
{
    // At most 20 digits, the length of 2^64-1; a lone "0" passes but "01" does not.
    if (text.empty() || text.size() > 20 || (text[0] == '0' && text.size() > 1)) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    // With exactly 20 digits and no leading zero, string order matches numeric order, so
    // "18446744073709551616" is refused; shorter texts always fit.
    return text.size() < 20 || text <= "18446744073709551615";
}

// As sha256sum prints it, which client.up records.
bool isDigest(const std::string& text)
{
    // Exactly 64 lower-case hex digits, one pair per byte of a SHA-256; upper case is refused.
    if (text.size() != 64) return false;
    for (const char c : text)
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f')) return false;
    return true;
}

bool writeAll(int fd, const std::string& contents)
{
    std::size_t written = 0;
    // write may write less than asked, so the loop goes on from where it stopped; zero or any
    // error, EINTR included, ends it as a failure.
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// OtherFile: the path is gone or leads to another file; Changed: same file, other contents;
// Failed: a system call failed.
enum class Outcome
{
    Restored,
    OtherFile,
    Changed,
    Failed,
};

// Opened for reading first and checked through the descriptor; only then
// reopened through it for writing, so the file written is the one whose
// identity and contents were compared, whatever is renamed over the path
// meanwhile, and a file that is not the copy's is never opened for writing.
Outcome writeIntoSavedFile(const boost::filesystem::path& path, const DNSBackup& backup)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO placed at the path; ENOENT counts as
    // another file, since the copied one is gone.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? Outcome::OtherFile : Outcome::Failed;
    const auto finish = [fd](Outcome outcome) {
        ::close(fd);
        return outcome;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return finish(Outcome::Failed);
    if (!S_ISREG(st.st_mode) || st.st_dev != backup.fileDevice || st.st_ino != backup.fileInode)
        return finish(Outcome::OtherFile);
    // A note in the earlier form has no digest, so only the file's identity is compared.
    if (!backup.writtenDigest.empty()) {
        std::string holds;
        std::uint64_t size = 0;
        if (!bvPKG::sha256OfDescriptor(fd, holds, size)) return finish(Outcome::Failed);
        if (holds != backup.writtenDigest) return finish(Outcome::Changed);
    }
    // Reopening through /proc/thread-self/fd yields a write descriptor on the file already open,
    // not on whatever the path names now; the fstat below confirms the device and inode.
    const std::string opened = "/proc/thread-self/fd/" + std::to_string(fd);
    const int out = ::open(opened.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (out < 0) return finish(Outcome::Failed);
    struct stat reopened {};
    const bool same = ::fstat(out, &reopened) == 0 && reopened.st_dev == st.st_dev && reopened.st_ino == st.st_ino;
    // Truncated first, so a shorter copy leaves no tail of the old contents.
    const bool written = same && ::ftruncate(out, 0) == 0 && writeAll(out, backup.saved);
    // A failing close can report a lost write, so it counts as a failure too.
    return finish(::close(out) == 0 && written ? Outcome::Restored : Outcome::Failed);
}

}  // namespace

boost::optional<DNSBackup> DNSBackup::parse(const std::string& note)
{
    // The first newline ends the header; a note without one is refused.
    const std::size_t end = note.find('\n');
    if (end == std::string::npos) return boost::none;
    std::istringstream first(note.substr(0, end));
    std::string word, device, fileDevice, fileInode, digest;
    if (!(first >> word >> device >> fileDevice >> fileInode)) return boost::none;
    // Optional: the earlier form ends after the inode, leaving digest empty.
    first >> digest;
    if (word != kFirstWord || !isDeviceName(device) || !isDecimal(fileDevice) || !isDecimal(fileInode) ||
        (!digest.empty() && !isDigest(digest)))
        return boost::none;
    // Exactly as client.up writes it: nothing more on the line.
    const std::string expected =
        kFirstWord + " " + device + " " + fileDevice + " " + fileInode + (digest.empty() ? "" : " " + digest);
    // The rebuilt line catches what >> skipped: extra fields, doubled or leading spaces, tabs;
    // "brevanto-vpn-backup tun0  1 2", with two spaces, fails here.
    if (note.compare(0, end, expected) != 0) return boost::none;
    DNSBackup backup;
    backup.device = device;
    backup.writtenDigest = digest;
    try {
        // isDecimal has already bounded both numbers to 64 bits.
        backup.fileDevice = std::stoull(fileDevice);
        backup.fileInode = std::stoull(fileInode);
    } catch (const std::exception&) {
        return boost::none;
    }
    // Everything after the first newline is the saved copy, byte for byte.
    backup.saved = note.substr(end + 1);
    return backup;
}

bool restoreDNSLeftBehind(const boost::filesystem::path& stateFolder, const boost::filesystem::path& resolvConf)
{
    bool restored = false;
    const LeftBehindNotes notes{kSavedPrefix, kScratchPrefix, kMaxResolvConfBytes, "Cannot restore the DNS settings: "};
    forEachLeftBehindNote(stateFolder, notes, [&](const std::string& name, const std::string& note) {
        const boost::optional<DNSBackup> backup = DNSBackup::parse(note);
        // The file name must match the device in its own header: "resolv.conf.tun0" whose header
        // names tun1 is left alone.
        if (!backup || name != kSavedPrefix + backup->device) {
            BV_LOG_WARN(getLogger(), "Leaving the saved copy of the DNS settings " << name << " alone: it does not "
                                     "say which file it was taken from, for its own device.");
            return false;
        }
        // if_nametoindex gives 0 when no interface of that name exists in this network namespace;
        // any other value means the tunnel is still up.
        if (::if_nametoindex(backup->device.c_str()) != 0) {
            BV_LOG_INFO(getLogger(), "Leaving the saved DNS settings of " << backup->device
                                         << " to its own tunnel, which is still up.");
            return false;
        }
        // A copy of a file replaced or changed since is stale (the file holds newer
        // settings): it is dropped, as client.down drops it.
        switch (writeIntoSavedFile(resolvConf, *backup)) {
        case Outcome::Restored:
            restored = true;
            return true;
        case Outcome::OtherFile:
            BV_LOG_WARN(getLogger(), "Not restoring the DNS settings " << backup->device << " saved: "
                                         << resolvConf.native()
                                         << " is no longer the file they were taken from; it is left as it is "
                                            "and the stale copy dropped.");
            return true;
        case Outcome::Changed:
            BV_LOG_WARN(getLogger(), "Not restoring the DNS settings " << backup->device << " saved: "
                                         << resolvConf.native() << " was changed since the tunnel wrote it; "
                                         << "it is left as it is and the stale copy dropped.");
            return true;
        case Outcome::Failed:
            // A failed write falls through to the error below and keeps the copy for a later try.
            break;
        }
        BV_LOG_ERROR(getLogger(), "Cannot restore the DNS settings to " << resolvConf.native());
        return false;
    });
    if (restored) BV_LOG_INFO(getLogger(), "Restored the DNS settings OpenVPN's down script did not restore.");
    return restored;
}

}  // namespace bvVPN
