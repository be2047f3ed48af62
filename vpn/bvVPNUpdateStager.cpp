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

#include <array>
#include <vector>

#include "vpn/bvVPNInstallData.h"

namespace bvVPN {

namespace fs = boost::filesystem;

namespace {

constexpr std::size_t kFiles = 3;  // installer, signature, configuration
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
    how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    int errors[kFiles];
    int fds[kFiles];
    std::size_t opened = 0;
    for (std::size_t i = 0; i < kFiles; ++i) {
        long fd = ::syscall(SYS_openat2, AT_FDCWD, paths[i], &how, sizeof how);
        if (fd < 0 && errno == ENOSYS) fd = ::open(paths[i], O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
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

// Opens the three paths with the caller's rights; each descriptor, or -1 with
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
    const std::array<const char*, kFiles> cPaths{paths[0].c_str(), paths[1].c_str(), paths[2].c_str()};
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

}  // namespace

UpdateStager::UpdateStager(const fs::path& stagingFolder) : m_stagingFolder(stagingFolder) {}

UpdateStager::~UpdateStager()
{
    if (m_worker.joinable()) m_worker.join();
}

bool UpdateStager::stage(const bvIPC::PeerCredentials& caller, const fs::path& installer,
                         const fs::path& configFile, Staged& staged, std::string& reason) const
{
    if (!caller.known()) {
        reason = "the user who asked is not known";
        return false;
    }
    if (!installer.is_absolute() || !configFile.is_absolute() || !installer.has_filename()) {
        reason = "the installer and its configuration must be given by absolute paths";
        return false;
    }
    fs::path signature = installer;
    signature += ".sig";
    const std::array<fs::path, kFiles> paths{installer, signature, configFile};
    const std::array<const char*, kFiles> names{"installer", "signature", "configuration"};
    std::array<Descriptor, kFiles> files;
    std::array<int, kFiles> errors{};
    if (!openAsCaller(caller, paths, files, errors, reason)) return false;
    for (std::size_t i = 0; i < kFiles; ++i) {
        if (files[i].fd < 0) {
            reason = std::string("the ") + names[i] + " cannot be used: " + whatFailed(errors[i]);
            return false;
        }
    }
    if (!InstallData::ensurePrivateFolder(m_stagingFolder, reason)) return false;
    Staged result{m_stagingFolder / "installer", m_stagingFolder / "installer.config"};
    fs::path stagedSignature = result.installer;
    stagedSignature += ".sig";
    if (!copyInto(files[0].fd, result.installer, kMaxInstallerBytes, 0700, names[0], reason) ||
        !copyInto(files[1].fd, stagedSignature, kMaxSignatureBytes, 0600, names[1], reason) ||
        !copyInto(files[2].fd, result.configFile, kMaxConfigBytes, 0600, names[2], reason))
        return false;
    staged = result;
    return true;
}

bool UpdateStager::stageAsync(const bvIPC::PeerCredentials& caller, const fs::path& installer,
                              const fs::path& configFile, Done done)
{
    bool idle = false;
    if (!m_busy.compare_exchange_strong(idle, true)) return false;
    if (m_worker.joinable()) m_worker.join();  // the previous one has finished
    m_worker = boost::thread([this, caller, installer, configFile, done = std::move(done)] {
        Staged staged;
        std::string reason;
        const bool ok = stage(caller, installer, configFile, staged, reason);
        done(ok, staged, reason);
        m_busy = false;  // only now: the next request never waits on this one
    });
    return true;
}

}  // namespace bvVPN
