#include "vpn/bvVPNUpdateStager.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <chrono>
#include <memory>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "components/core/thread/bvCORLogSession.h"
#include "components/filesystem/bvFSMounts.h"
#include "components/update_package/bvPKGPackageVerifier.h"
#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNMemberProcess.h"
#include "vpn/bvVPNUpdateInstaller.h"

namespace bvVPN {

namespace fs = boost::filesystem;

namespace {

const char* whatFailed(int error)
{
    switch (error) {
    case ELOOP:
        return "it is reached through a link";
    case EXDEV:
        return "it is reached through another mount";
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

// How long the child that opens the package folder as the caller may take.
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

// In the child: sends the error (0 when `fd` is open) and the descriptor.
bool sendDescriptor(int channel, int fd, int error)
{
    iovec data{&error, sizeof error};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        ::memcpy(CMSG_DATA(header), &fd, sizeof(int));
    }
    return ::sendmsg(channel, &message, MSG_NOSIGNAL) >= 0;
}

// In the child: the parent's word on what it sent last; false: stop here.
bool admitted(int channel)
{
    char word = 0;
    return ::read(channel, &word, 1) == 1 && word == 1;
}

// In the child: nothing but system calls, since the parent has other threads.
// The path is walked from "/" one name at a time, each opened as a path
// descriptor, which asks its file system nothing; each is sent to the parent,
// and only once it has admitted that file system is anything looked up in it: a
// lookup goes to the file system of the folder it is made in, so a file system
// the parent refuses is never asked. The folder is then opened for reading
// through its descriptor, so what was checked is what is read.
[[noreturn]] void openAsCallerChild(int channel, const bvIPC::PeerCredentials& caller, const char* const* names,
                                    std::size_t count)
{
    if (::syscall(SYS_setgroups, caller.groups.size(), caller.groups.data()) != 0 ||
        ::syscall(SYS_setresgid, caller.gid, caller.gid, caller.gid) != 0 ||
        ::syscall(SYS_setresuid, caller.uid, caller.uid, caller.uid) != 0)
        ::_exit(2);
    long fd = ::open("/", O_PATH | O_CLOEXEC | O_DIRECTORY);
    if (!sendDescriptor(channel, static_cast<int>(fd), fd < 0 ? errno : 0) || fd < 0 || !admitted(channel))
        ::_exit(0);
    for (std::size_t i = 0; i < count; ++i) {
        // A link is refused (ELOOP); where openat2 is missing, the link itself
        // is opened and the parent refuses it.
        open_how how{};
        how.flags = O_PATH | O_CLOEXEC;
        how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        long next = ::syscall(SYS_openat2, static_cast<int>(fd), names[i], &how, sizeof how);
        if (next < 0 && errno == ENOSYS)
            next = ::openat(static_cast<int>(fd), names[i], O_PATH | O_CLOEXEC | O_NOFOLLOW);
        if (!sendDescriptor(channel, static_cast<int>(next), next < 0 ? errno : 0) || next < 0 || !admitted(channel))
            ::_exit(0);
        ::close(static_cast<int>(fd));
        fd = next;
    }
    const int folder =
        ::openat(static_cast<int>(fd), ".", O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_DIRECTORY);
    ::_exit(sendDescriptor(channel, folder, folder < 0 ? errno : 0) ? 0 : 3);
}

// Whether `cancel` (an eventfd, -1: none) says the stager is finishing.
bool cancelled(int cancel)
{
    pollfd ending{cancel, POLLIN, 0};
    return cancel >= 0 && ::poll(&ending, 1, 0) == 1;
}

// Receives the child's next descriptor, or its error; false when nothing (well
// formed) came before the deadline, or `cancel` became readable first.
bool receiveDescriptor(int channel, int cancel, std::chrono::steady_clock::time_point deadline, Descriptor& fd,
                       int& error)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting[2] = {{channel, POLLIN, 0}, {cancel, POLLIN, 0}};
    if (left.count() <= 0 || ::poll(waiting, cancel >= 0 ? 2 : 1, static_cast<int>(left.count())) < 1 ||
        waiting[1].revents != 0 || waiting[0].revents == 0)
        return false;
    int payload = 0;
    iovec data{&payload, sizeof payload};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    if (::recvmsg(channel, &message, MSG_CMSG_CLOEXEC) != static_cast<ssize_t>(sizeof payload) ||
        (message.msg_flags & MSG_CTRUNC))
        return false;
    for (cmsghdr* h = CMSG_FIRSTHDR(&message); h; h = CMSG_NXTHDR(&message, h)) {
        if (h->cmsg_level != SOL_SOCKET || h->cmsg_type != SCM_RIGHTS || h->cmsg_len != CMSG_LEN(sizeof(int)))
            continue;
        int received = -1;
        ::memcpy(&received, CMSG_DATA(h), sizeof(int));
        fd = Descriptor(received);
    }
    error = payload;
    return (payload == 0) == (fd.fd >= 0);
}

// Admits the path descriptor the child sent for one part of the walk: on a file
// system root may believe, and not a link.
bool admitPart(bvFS::MountWalk& walk, int fd, bool last, std::string& reason)
{
    if (!walk.admit(fd, last ? "the package folder" : "a folder on its path", reason)) {
        reason = "the package cannot be used: " + reason;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISLNK(st.st_mode)) {
        reason = std::string("the package cannot be used: ") + whatFailed(ELOOP);
        return false;
    }
    return true;
}

// Opens the package folder with the caller's rights, on a file system root may
// believe; false with the reason otherwise. The child is charged to the caller
// while it lives given up on. `cancel` (-1: none) ends the wait at once.
bool openAsCaller(const bvIPC::PeerCredentials& caller, const fs::path& path, int cancel, Descriptor& folder,
                  std::string& reason)
{
    std::vector<std::string> parts;
    for (const fs::path& part : path.relative_path()) {
        if (!part.empty() && part != ".") parts.push_back(part.native());
    }
    std::vector<const char*> names;
    for (const std::string& part : parts) names.push_back(part.c_str());
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        reason = std::string("cannot make a channel: ") + ::strerror(errno);
        return false;
    }
    Descriptor ours(pair[0]);
    Descriptor theirs(pair[1]);
    // It keeps its own end of the channel alone: not ours either, or its copy
    // would keep the verdict from ever ending.
    MemberProcess child(theirs.fd, [&] { openAsCallerChild(theirs.fd, caller, names.data(), names.size()); });
    if (!child.started()) {
        reason = std::string("cannot start a process: ") + ::strerror(errno);
        return false;
    }
    child.chargeTo(caller.uid);
    theirs = Descriptor();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenTimeoutMs);
    bool answered = true;
    bvFS::MountWalk walk;
    Descriptor admittedLast;  // kept open while the next is checked: its mount stays known
    for (std::size_t part = 0; answered && reason.empty() && part <= parts.size(); ++part) {
        Descriptor next;
        int error = 0;
        answered = receiveDescriptor(ours.fd, cancel, deadline, next, error);
        if (!answered) break;
        if (error != 0) {
            reason = std::string("the package cannot be used: ") + whatFailed(error);
        } else if (admitPart(walk, next.fd, part == parts.size(), reason)) {
            const char admitted = 1;
            answered = ::write(ours.fd, &admitted, 1) == 1;
            admittedLast = std::move(next);
        }
    }
    if (answered && reason.empty()) {
        int error = 0;
        answered = receiveDescriptor(ours.fd, cancel, deadline, folder, error);
        if (answered && error != 0) reason = std::string("the package cannot be used: ") + whatFailed(error);
    }
    const bool ending = cancelled(cancel);
    if (!answered) reason = ending ? "the helper is ending" : "the files could not be opened as the user who asked";
    ours = Descriptor();  // a child still waiting for the verdict hears "no" and ends
    // Held in the member's file system it cannot even be killed: past the limit
    // (or at the stager's end) it is given up, and no one waits for it.
    int status = 0;
    child.waitUntil(ending ? std::chrono::steady_clock::now() : deadline, status);
    return folder.fd >= 0;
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

struct UpdateStager::WorkerState
{
    std::mutex mutex;
    std::condition_variable ended;
    bool busy = false;  // a package is being checked, copied or handed on
    bool closed = false;
    int running = 0;  // requests whose `done` has not returned
    std::set<uid_t> opening;  // members whose package is being opened
    Descriptor closing{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};  // readable once finishing
};

namespace {

// What a request must be before anything is opened for it.
bool checkRequest(const bvIPC::PeerCredentials& caller, const fs::path& packageFolder, const fs::path& publicKeyFile,
                  std::string& reason)
{
    if (!caller.known()) {
        reason = "the user who asked is not known";
        return false;
    }
    if (!packageFolder.is_absolute()) {
        reason = "the package must be given by an absolute path";
        return false;
    }
    if (publicKeyFile.empty()) {
        reason = "no update key is configured";
        return false;
    }
    return true;
}

// Checks the opened package's signature and copies it into the staging folder.
bool stageOpened(const fs::path& stagingFolder, const fs::path& publicKeyFile, const bvIPC::PeerCredentials& caller,
                 int folder, UpdateStager::Staged& staged, std::string& reason)
{
    const std::unique_ptr<bvPKG::PublicKey> key = bvPKG::PublicKey::fromPemFile(publicKeyFile.string(), reason);
    if (!key) return false;
    // Its package and parameters stay as they are until it has ended.
    if (UpdateInstaller::installerRuns(stagingFolder)) {
        reason = "the installer of an earlier update still runs";
        return false;
    }
    // Checked here only to learn what to copy; the copy is checked again.
    bvPKG::PackageVerifier verifier(*key);
    bvPKG::PackageVerifier::Verified verified;
    if (!verifier.verifySignature(folder, verified, reason)) return false;
    if (!InstallData::ensurePrivateFolder(stagingFolder, reason)) return false;
    const UpdateStager::Staged result{stagingFolder / "package"};
    if (!copyPackage(folder, caller.uid, verified.manifest, result.package, reason)) {
        // Half a package is no use to anyone; the staging folder is root's own.
        boost::system::error_code ignored;
        fs::remove_all(result.package, ignored);
        return false;
    }
    staged = result;
    return true;
}

}  // namespace

UpdateStager::UpdateStager(const fs::path& stagingFolder, const fs::path& publicKeyFile)
    : m_stagingFolder(stagingFolder), m_publicKeyFile(publicKeyFile), m_state(std::make_shared<WorkerState>())
{
}

UpdateStager::~UpdateStager()
{
    // A request stuck where nothing reaches it cannot be joined: it is left to
    // end on its own, touching nothing of this object.
    if (finish(std::chrono::duration_cast<std::chrono::milliseconds>(kEndWait))) return;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    for (Worker& worker : m_workers) worker.thread.detach();
}

bool UpdateStager::finish(std::chrono::milliseconds limit)
{
    std::list<Worker> workers;
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        if (!m_state->closed) {
            m_state->closed = true;
            const std::uint64_t one = 1;
            (void)!::write(m_state->closing.fd, &one, sizeof one);
        }
        if (!m_state->ended.wait_for(lock, limit, [this] { return !m_state->busy && m_state->running == 0; }))
            return false;
        workers.swap(m_workers);
    }
    for (Worker& worker : workers) worker.thread.join();
    return true;
}

bool UpdateStager::stage(const bvIPC::PeerCredentials& caller, const fs::path& packageFolder, Staged& staged,
                         std::string& reason) const
{
    if (!checkRequest(caller, packageFolder, m_publicKeyFile, reason)) return false;
    Descriptor folder;
    if (!openAsCaller(caller, packageFolder, -1, folder, reason)) return false;
    return stageOpened(m_stagingFolder, m_publicKeyFile, caller, folder.fd, staged, reason);
}

void UpdateStager::runRequest(const std::shared_ptr<WorkerState>& state, const fs::path& stagingFolder,
                              const fs::path& publicKeyFile, const bvIPC::PeerCredentials& caller,
                              const fs::path& packageFolder, const Done& done, const HandOff& handOff)
{
    Staged staged;
    std::string reason;
    Descriptor folder;
    const bool opened = checkRequest(caller, packageFolder, publicKeyFile, reason) &&
                        openAsCaller(caller, packageFolder, state->closing.fd, folder, reason);
    bool held = false;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->opening.erase(caller.uid);  // its opener has ended, or is given up and charged to them
        if (opened && state->closed) {
            reason = "the helper is ending";
        } else if (opened && state->busy) {
            reason = "another update is being staged";
        } else if (opened) {
            state->busy = true;
            held = true;
        }
    }
    bool ok = false;
    if (held) {
        ok = stageOpened(stagingFolder, publicKeyFile, caller, folder.fd, staged, reason);
        if (ok && handOff) handOff(staged);
        std::lock_guard<std::mutex> lock(state->mutex);
        state->busy = false;  // before the answer: a request sent on hearing it finds the stager free
    }
    folder = Descriptor();
    done(ok, staged, reason);
}

UpdateStager::Acceptance UpdateStager::stageAsync(const bvIPC::PeerCredentials& caller, const fs::path& packageFolder,
                                                  Done done, HandOff handOff)
{
    std::list<Worker> ended;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->closed) return Acceptance::Finishing;
        // One opener per member at a time, whether it is still waited for or
        // was given up on in a file system that never answered.
        if (caller.known() && (m_state->opening.count(caller.uid) != 0 || MemberProcess::abandonedOf(caller.uid)))
            return Acceptance::EarlierRequestHeld;
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            const auto next = std::next(it);
            if (*it->ended) ended.splice(ended.end(), m_workers, it);
            it = next;
        }
        const auto finished = std::make_shared<bool>(false);
        // Staging is work for the client who asked: what it logs is charged to
        // them. The thread holds copies of all it uses, so that it may outlive
        // the stager.
        boost::thread thread([state = m_state, stagingFolder = m_stagingFolder, keyFile = m_publicKeyFile, caller,
                              packageFolder, done = std::move(done), handOff = std::move(handOff),
                              session = bvCOR::LogSession::current(), finished] {
            {
                const bvCOR::LogSession charged(session);
                runRequest(state, stagingFolder, keyFile, caller, packageFolder, done, handOff);
            }
            std::lock_guard<std::mutex> lock(state->mutex);
            *finished = true;
            --state->running;
            state->ended.notify_all();
        });
        // The thread takes the mutex only once its package is open: it finds
        // these as they are meant.
        if (caller.known()) m_state->opening.insert(caller.uid);
        ++m_state->running;
        m_workers.push_back(Worker{finished, std::move(thread)});
    }
    for (Worker& worker : ended) worker.thread.join();  // they have reported
    return Acceptance::Accepted;
}

}  // namespace bvVPN
