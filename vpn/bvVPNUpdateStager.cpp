#include "vpn/bvVPNUpdateStager.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "components/core/thread/bvCORLogSession.h"
#include "components/update_package/bvPKGPackageVerifier.h"
#include "vpn/bvVPNInstallData.h"

namespace bvVPN {

namespace fs = boost::filesystem;

namespace {

constexpr std::size_t kFiles = 1;  // the package folder
// How long the child that opens the files as the caller may take.
constexpr int kOpenTimeoutMs = 5000;

struct Descriptor
{
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int value) : fd(value) {}
    Descriptor(Descriptor&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

// In the child: nothing but system calls, since the parent has other threads.
[[noreturn]] void openAsCallerChild(int channel, const bvIPC::PeerCredentials& caller,
                                    const std::array<const char*, kFiles>& paths)
{
    if (::syscall(SYS_setgroups, caller.groups.size(), caller.groups.data()) != 0 ||
        ::syscall(SYS_setresgid, caller.gid, caller.gid, caller.gid) != 0 ||
        ::syscall(SYS_setresuid, caller.uid, caller.uid, caller.uid) != 0)
        ::_exit(2);
    open_how how{};
    how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_DIRECTORY;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    int errors[kFiles];
    int fds[kFiles];
    std::size_t opened = 0;
    for (std::size_t i = 0; i < kFiles; ++i) {
        long fd = ::syscall(SYS_openat2, AT_FDCWD, paths[i], &how, sizeof how);
        if (fd < 0 && errno == ENOSYS)
            fd = ::open(paths[i], O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_DIRECTORY);
        errors[i] = fd < 0 ? errno : 0;
        if (fd >= 0) fds[opened++] = static_cast<int>(fd);
    }
    iovec data{errors, sizeof errors};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof fds)] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    if (opened != 0) {
        message.msg_control = control;
        message.msg_controllen = CMSG_SPACE(opened * sizeof(int));
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(opened * sizeof(int));
        ::memcpy(CMSG_DATA(header), fds, opened * sizeof(int));
    }
    ::_exit(::sendmsg(channel, &message, MSG_NOSIGNAL) < 0 ? 3 : 0);
}

// Opens the paths with the caller's rights; each descriptor, or -1 with
// the error in `errors`. False when the child could not do its work.
bool openAsCaller(const bvIPC::PeerCredentials& caller, const std::array<fs::path, kFiles>& paths,
                  std::array<Descriptor, kFiles>& files, std::array<int, kFiles>& errors, std::string& reason)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        reason = std::string("cannot make a channel: ") + ::strerror(errno);
        return false;
    }
    Descriptor ours(pair[0]);
    Descriptor theirs(pair[1]);
    const std::array<const char*, kFiles> cPaths{paths[0].c_str()};
    const pid_t child = ::fork();
    if (child < 0) {
        reason = std::string("cannot start a process: ") + ::strerror(errno);
        return false;
    }
    if (child == 0) openAsCallerChild(theirs.fd, caller, cPaths);
    theirs = Descriptor();

    bool received = false;
    pollfd waiting{ours.fd, POLLIN, 0};
    if (::poll(&waiting, 1, kOpenTimeoutMs) == 1) {
        int payload[kFiles] = {};
        iovec data{payload, sizeof payload};
        alignas(cmsghdr) char control[CMSG_SPACE(kFiles * sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(ours.fd, &message, MSG_CMSG_CLOEXEC);
        if (got == static_cast<ssize_t>(sizeof payload) && !(message.msg_flags & MSG_CTRUNC)) {
            std::vector<int> fds;
            for (cmsghdr* h = CMSG_FIRSTHDR(&message); h; h = CMSG_NXTHDR(&message, h)) {
                if (h->cmsg_level != SOL_SOCKET || h->cmsg_type != SCM_RIGHTS) continue;
                const std::size_t count = (h->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                fds.resize(count);
                ::memcpy(fds.data(), CMSG_DATA(h), count * sizeof(int));
            }
            std::size_t next = 0;
            received = true;
            for (std::size_t i = 0; i < kFiles; ++i) {
                errors[i] = payload[i];
                if (payload[i] == 0) {
                    if (next < fds.size()) files[i] = Descriptor(fds[next++]);
                    else received = false;
                }
            }
            for (; next < fds.size(); ++next) ::close(fds[next]);
        }
    }
    if (!received) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!received) reason = "the files could not be opened as the user who asked";
    return received;
}

const char* whatFailed(int error)
{
    switch (error) {
    case ELOOP:
    case EXDEV:
        return "it is reached through a link";
    case EACCES:
    case EPERM:
        return "the user who asked may not read it";
    case ENOENT:
    case ENOTDIR:
        return "it does not exist";
    default:
        return "it cannot be opened";
    }
}

// Copies at most maxBytes of a regular file into `target` through a temporary
// file in the same folder.
bool copyInto(int source, const fs::path& target, std::size_t maxBytes, mode_t mode, const char* what,
              std::string& reason)
{
    struct stat st {};
    if (::fstat(source, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = std::string("the ") + what + " is not a regular file";
        return false;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        reason = std::string("the ") + what + " is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    std::string pattern = (target.parent_path() / ".staging.XXXXXX").native();
    Descriptor out(::mkostemp(&pattern[0], O_CLOEXEC));
    if (out.fd < 0) {
        reason = std::string("cannot stage the ") + what + ": " + ::strerror(errno);
        return false;
    }
    bool ok = ::fchmod(out.fd, mode) == 0;
    std::size_t total = 0;
    std::vector<char> buffer(64 * 1024);
    while (ok) {
        const ssize_t n = ::read(source, buffer.data(), buffer.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        total += static_cast<std::size_t>(n);
        if (total > maxBytes) {  // grew while being read
            reason = std::string("the ") + what + " is larger than " + std::to_string(maxBytes) + " bytes";
            ok = false;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out.fd, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            if (ok) done += w;
        }
    }
    ok = ok && ::fsync(out.fd) == 0;
    if (ok && ::rename(pattern.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(pattern.c_str());
        if (reason.empty()) reason = std::string("cannot stage the ") + what;
    }
    return ok;
}

// Copies the listed files from the caller's package into the emptied `target`.
bool copyPackage(int source, uid_t owner, const bvPKG::PackageManifest& manifest, const fs::path& target,
                 std::string& reason)
{
    boost::system::error_code error;
    fs::remove_all(target, error);
    if (error || ::mkdir(target.c_str(), 0700) != 0) {
        reason = "cannot empty the staging folder";
        return false;
    }
    std::vector<std::pair<std::string, std::uint64_t>> files{
        {bvPKG::kManifestName, bvPKG::PackageManifest::kMaxBytes},
        {bvPKG::kSignatureName, bvPKG::SignatureFile::kMaxBytes}};
    for (const bvPKG::PackageManifest::File& file : manifest.files()) files.emplace_back(file.name, file.size);
    for (const auto& file : files) {
        const std::string& name = file.first;
        const Descriptor in(bvPKG::openBeneath(source, name));
        struct stat st {};
        if (in.fd < 0 || ::fstat(in.fd, &st) != 0) {
            reason = "the package file " + name + " cannot be used: " + whatFailed(errno);
            return false;
        }
        // Only what the caller owns: root must not read other files on their behalf.
        if (st.st_uid != owner) {
            reason = "the package file " + name + " is not the user's own";
            return false;
        }
        const fs::path copy = target / name;
        fs::create_directories(copy.parent_path(), error);
        if (error) {
            reason = "cannot make the staging folder of " + name;
            return false;
        }
        const mode_t mode = (st.st_mode & 0111) ? 0700 : 0600;
        const std::uint64_t limit = std::min<std::uint64_t>(file.second, UpdateStager::kMaxFileBytes);
        if (!copyInto(in.fd, copy, static_cast<std::size_t>(limit), mode, name.c_str(), reason)) return false;
    }
    return true;
}

}  // namespace

UpdateStager::UpdateStager(const fs::path& stagingFolder, const fs::path& publicKeyFile)
    : m_stagingFolder(stagingFolder), m_publicKeyFile(publicKeyFile)
{
}

UpdateStager::~UpdateStager()
{
    if (m_worker.joinable()) m_worker.join();
}

bool UpdateStager::stage(const bvIPC::PeerCredentials& caller, const fs::path& packageFolder, Staged& staged,
                         std::string& reason) const
{
    if (!caller.known()) {
        reason = "the user who asked is not known";
        return false;
    }
    if (!packageFolder.is_absolute()) {
        reason = "the package must be given by an absolute path";
        return false;
    }
    if (m_publicKeyFile.empty()) {
        reason = "no update key is configured";
        return false;
    }
    const std::unique_ptr<bvPKG::PublicKey> key = bvPKG::PublicKey::fromPemFile(m_publicKeyFile.string(), reason);
    if (!key) return false;
    const std::array<fs::path, kFiles> paths{packageFolder};
    std::array<Descriptor, kFiles> files;
    std::array<int, kFiles> errors{};
    if (!openAsCaller(caller, paths, files, errors, reason)) return false;
    if (files[0].fd < 0) {
        reason = std::string("the package cannot be used: ") + whatFailed(errors[0]);
        return false;
    }
    // Checked here only to learn what to copy; the copy is checked again.
    bvPKG::PackageVerifier verifier(*key);
    bvPKG::PackageVerifier::Verified verified;
    if (!verifier.verifySignature(files[0].fd, verified, reason)) return false;
    if (!InstallData::ensurePrivateFolder(m_stagingFolder, reason)) return false;
    const Staged result{m_stagingFolder / "package"};
    if (!copyPackage(files[0].fd, caller.uid, verified.manifest, result.package, reason)) {
        // Half a package is no use to anyone; the staging folder is root's own.
        boost::system::error_code ignored;
        fs::remove_all(result.package, ignored);
        return false;
    }
    staged = result;
    return true;
}

bool UpdateStager::stageAsync(const bvIPC::PeerCredentials& caller, const fs::path& packageFolder, Done done)
{
    bool idle = false;
    if (!m_busy.compare_exchange_strong(idle, true)) return false;
    if (m_worker.joinable()) m_worker.join();  // the previous one has finished
    // Staging is work for the client who asked: what it logs is charged to them.
    m_worker = boost::thread([this, caller, packageFolder, done = std::move(done),
                              session = bvCOR::LogSession::current()] {
        const bvCOR::LogSession charged(session);
        Staged staged;
        std::string reason;
        const bool ok = stage(caller, packageFolder, staged, reason);
        done(ok, staged, reason);
        m_busy = false;  // only now: the next request never waits on this one
    });
    return true;
}

}  // namespace bvVPN
