#include "vpn/bvVPNMemberPackageReader.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "components/filesystem/bvFSDescriptor.h"
#include "components/filesystem/bvFSMounts.h"
#include "vpn/bvVPNMemberProcess.h"

namespace bvVPN {

namespace fs = boost::filesystem;

namespace {

// The child's answer for a file to be read whose owner is not the one the
// helper named: no errno is negative.
constexpr int kNotTheOwnersError = -1;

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
    case EINVAL:
        return "it is not a regular file";
    case EFBIG:
        return "it is larger than the manifest lists";
    case ENODATA:
        return "it is smaller than the manifest lists";
    case kNotTheOwnersError:
        return "it is no longer the file that was looked at (another owner's)";
    default:
        return "it cannot be read";
    }
}

// The questions the helper asks once the folder is open; each is one message,
// this header followed by the file's name. A read names the file's size and
// owner as the helper expects them.
constexpr std::uint32_t kDescribe = 1;
constexpr std::uint32_t kRead = 2;
struct Ask
{
    std::uint32_t op;
    std::uint32_t nameBytes;
    std::uint64_t size;
    std::uint32_t owner;
    std::uint32_t unused;
};
constexpr std::size_t kMaxNameBytes = 4096;

// The child's answers: one message each. Facts of a file (or of the folder
// once it is open) or the end of a read, then for a read its bytes in chunks.
constexpr char kFacts = 'F';
constexpr char kData = 'D';
constexpr char kEnd = 'E';
struct Facts
{
    char tag;
    std::int32_t error;
    std::uint32_t owner;
    std::uint32_t mode;
    std::uint64_t size;
};
constexpr std::size_t kChunkBytes = 32 * 1024;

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

// In the child: sends facts or an end; exits when the helper has gone.
void sendFacts(int channel, char tag, int error, const struct stat* st)
{
    Facts facts{};
    facts.tag = tag;
    facts.error = error;
    if (st) {
        facts.owner = st->st_uid;
        facts.mode = st->st_mode;
        facts.size = static_cast<std::uint64_t>(st->st_size);
    }
    if (::send(channel, &facts, sizeof facts, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof facts)) ::_exit(0);
}

// In the child: a path descriptor of `name` below `folder`, following no link,
// leaving the folder by no "..", entering no other mount; -1 with errno.
int openPathBeneath(int folder, const char* name)
{
    open_how how{};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long opened = ::syscall(SYS_openat2, folder, name, &how, sizeof how);
    if (opened >= 0 || errno != ENOSYS) return static_cast<int>(opened);
    // Kernels without openat2: one name at a time, on the folder's device only.
    struct stat base {};
    if (::fstat(folder, &base) != 0) return -1;
    char part[kMaxNameBytes + 1];
    int current = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    for (const char* at = name; current >= 0;) {
        const char* slash = ::strchr(at, '/');
        const std::size_t length = slash ? static_cast<std::size_t>(slash - at) : ::strlen(at);
        ::memcpy(part, at, length);
        part[length] = '\0';
        const int next = length == 0 || ::strcmp(part, "..") == 0 ? (errno = EXDEV, -1)
                                                                   : ::openat(current, part, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        ::close(current);
        struct stat st {};
        if (next < 0) return -1;
        if (::fstat(next, &st) != 0 || st.st_dev != base.st_dev || S_ISLNK(st.st_mode)) {
            ::close(next);
            errno = S_ISLNK(st.st_mode) ? ELOOP : EXDEV;
            return -1;
        }
        if (!slash) return next;
        current = next;
        at = slash + 1;
    }
    return -1;
}

// In the child: "/proc/self/fd/<fd>", to reopen a path descriptor for reading.
void procPathOf(int fd, char (&path)[32])
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + fd % 10);
        fd /= 10;
    } while (fd > 0 && count < 11);
    const char prefix[] = "/proc/self/fd/";
    ::memcpy(path, prefix, sizeof prefix - 1);
    std::size_t at = sizeof prefix - 1;
    while (count > 0) path[at++] = digits[--count];
    path[at] = '\0';
}

// In the child: answers one question about `name` below `folder`.
void answer(int channel, int folder, const Ask& ask, const char* name)
{
    const int path = openPathBeneath(folder, name);
    struct stat st {};
    if (path < 0 || ::fstat(path, &st) != 0) {
        sendFacts(channel, kFacts, errno, nullptr);
        if (path >= 0) ::close(path);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(path);
        sendFacts(channel, kFacts, EINVAL, nullptr);
        return;
    }
    if (ask.op == kDescribe) {
        ::close(path);
        sendFacts(channel, kFacts, 0, &st);
        return;
    }
    // Reopened through the path descriptor: what was looked at is what is read.
    char self[32];
    procPathOf(path, self);
    const int file = ::open(self, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    ::close(path);
    if (file < 0) {
        sendFacts(channel, kFacts, errno, nullptr);
        return;
    }
    // Judged on the very descriptor read from: another user's file of the same
    // size, linked or renamed in since the helper looked, is not read.
    int refused = 0;
    if (::fstat(file, &st) != 0)
        refused = errno;
    else if (!S_ISREG(st.st_mode))
        refused = EINVAL;
    else if (st.st_uid != ask.owner)
        refused = kNotTheOwnersError;
    else if (static_cast<std::uint64_t>(st.st_size) != ask.size)
        refused = static_cast<std::uint64_t>(st.st_size) > ask.size ? EFBIG : ENODATA;
    if (refused != 0) {
        ::close(file);
        sendFacts(channel, kFacts, refused, nullptr);
        return;
    }
    sendFacts(channel, kFacts, 0, &st);
    char chunk[1 + kChunkBytes];
    chunk[0] = kData;
    std::uint64_t left = static_cast<std::uint64_t>(st.st_size);
    int error = 0;
    while (left > 0) {
        const ssize_t n = ::read(file, chunk + 1, static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunkBytes)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n == 0 ? ENODATA : EIO;
            break;
        }
        if (::send(channel, chunk, static_cast<std::size_t>(n) + 1, MSG_NOSIGNAL) != n + 1) ::_exit(0);
        left -= static_cast<std::uint64_t>(n);
    }
    // A file that grew while it was read is not the one described.
    if (error == 0) {
        ssize_t more = 0;
        do more = ::read(file, chunk + 1, 1);
        while (more < 0 && errno == EINTR);
        if (more != 0) error = more > 0 ? EFBIG : EIO;
    }
    ::close(file);
    sendFacts(channel, kEnd, error, nullptr);
}

// In the child: nothing but system calls, since the parent has other threads.
// The path is walked from "/" one name at a time, each opened as a path
// descriptor, which asks its file system nothing; each is sent to the parent,
// and only once it has admitted that file system is anything looked up in it: a
// lookup goes to the file system of the folder it is made in, so a file system
// the parent refuses is never asked. The folder is then opened for reading
// through its descriptor, and the parent's questions about it answered until
// it closes the channel.
[[noreturn]] void readAsMemberChild(int channel, const bvIPC::PeerCredentials& member, const char* const* names,
                                    std::size_t count)
{
    if (::syscall(SYS_setgroups, member.groups.size(), member.groups.data()) != 0 ||
        ::syscall(SYS_setresgid, member.gid, member.gid, member.gid) != 0 ||
        ::syscall(SYS_setresuid, member.uid, member.uid, member.uid) != 0)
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
    struct stat st {};
    const int error = folder < 0 ? errno : (::fstat(folder, &st) != 0 ? errno : 0);
    sendFacts(channel, kFacts, error, error == 0 ? &st : nullptr);
    if (error != 0) ::_exit(0);
    ::close(static_cast<int>(fd));
    char message[sizeof(Ask) + kMaxNameBytes + 1];
    for (;;) {
        const ssize_t n = ::recv(channel, message, sizeof message - 1, 0);
        if (n < 0 && errno == EINTR) continue;
        Ask ask{};
        if (n < static_cast<ssize_t>(sizeof ask)) ::_exit(0);  // the helper is done
        ::memcpy(&ask, message, sizeof ask);
        if (ask.nameBytes != static_cast<std::size_t>(n) - sizeof ask) ::_exit(3);
        message[n] = '\0';
        answer(channel, folder, ask, message + sizeof ask);
    }
}

// Receives the child's next descriptor, or its error; false when nothing (well
// formed) came before the deadline, or `cancel` became readable first.
bool receiveDescriptor(int channel, int cancel, std::chrono::steady_clock::time_point deadline, bvFS::Descriptor& fd,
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
        fd = bvFS::Descriptor(received);
    }
    error = payload;
    return (payload == 0) == fd.valid();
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

}  // namespace

MemberPackageReader::MemberPackageReader(const bvIPC::PeerCredentials& member, int cancel)
    : m_member(member), m_cancel(cancel)
{
}

MemberPackageReader::~MemberPackageReader()
{
    close();
}

bool MemberPackageReader::cancelled() const
{
    pollfd ending{m_cancel, POLLIN, 0};
    return m_cancel >= 0 && ::poll(&ending, 1, 0) == 1;
}

bool MemberPackageReader::open(const fs::path& path, std::string& reason)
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
    m_channel = pair[0];
    bvFS::Descriptor theirs(pair[1]);
    // It keeps its own end of the channel alone: not ours either, or its copy
    // would keep the channel from ever ending.
    const bvIPC::PeerCredentials& member = m_member;
    m_child = std::make_unique<MemberProcess>(
        theirs.get(), [&] { readAsMemberChild(theirs.get(), member, names.data(), names.size()); });
    if (!m_child->started()) {
        reason = std::string("cannot start a process: ") + ::strerror(errno);
        m_child.reset();
        return false;
    }
    m_child->chargeTo(m_member.uid);
    theirs = bvFS::Descriptor();

    m_deadline = std::chrono::steady_clock::now() + kOpenLimit;
    bool answered = true;
    bvFS::MountWalk walk;
    bvFS::Descriptor admittedLast;  // kept open while the next is checked: its mount stays known
    for (std::size_t part = 0; answered && reason.empty() && part <= parts.size(); ++part) {
        bvFS::Descriptor next;
        int error = 0;
        answered = receiveDescriptor(m_channel, m_cancel, m_deadline, next, error);
        if (!answered) break;
        if (error != 0) {
            reason = std::string("the package cannot be used: ") + whatFailed(error);
        } else if (admitPart(walk, next.get(), part == parts.size(), reason)) {
            const char admit = 1;
            answered = ::send(m_channel, &admit, 1, MSG_NOSIGNAL) == 1;
            admittedLast = std::move(next);
        }
    }
    if (answered && reason.empty()) {
        std::string unused;
        std::string buffer;
        answered = receive(buffer, unused);
        Facts facts{};
        if (answered && (buffer.size() != sizeof facts || buffer[0] != kFacts)) answered = false;
        if (answered) {
            ::memcpy(&facts, buffer.data(), sizeof facts);
            if (facts.error != 0) reason = std::string("the package cannot be used: ") + whatFailed(facts.error);
        }
    }
    if (!answered) {
        m_unanswered = true;
        reason = cancelled() ? "the helper is ending" : "the files could not be opened as the user who asked";
    }
    if (!reason.empty()) {
        close();
        return false;
    }
    allowFor(0);
    return true;
}

void MemberPackageReader::allowFor(std::uint64_t bytes)
{
    m_deadline = std::chrono::steady_clock::now() + kReadAllowance + std::chrono::seconds(bytes / kBytesPerSecond);
}

bool MemberPackageReader::receive(std::string& buffer, std::string& reason)
{
    const auto now = std::chrono::steady_clock::now();
    const auto until = std::min(now + kAnswerLimit, m_deadline);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
    pollfd waiting[2] = {{m_channel, POLLIN, 0}, {m_cancel, POLLIN, 0}};
    if (left.count() <= 0 || ::poll(waiting, m_cancel >= 0 ? 2 : 1, static_cast<int>(left.count())) < 1 ||
        waiting[1].revents != 0 || waiting[0].revents == 0) {
        m_unanswered = true;
        reason = cancelled() ? "the helper is ending" : "the user's files did not answer in time";
        return false;
    }
    buffer.resize(1 + kChunkBytes + 1);
    ssize_t n = 0;
    do n = ::recv(m_channel, &buffer[0], buffer.size(), MSG_TRUNC | MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) {
        m_broken = true;
        reason = "the files could not be read as the user who asked";
        return false;
    }
    buffer.resize(static_cast<std::size_t>(n));
    return true;
}

bool MemberPackageReader::ask(std::uint32_t op, const std::string& name, std::uint64_t size, uid_t owner,
                              std::string& reason)
{
    if (!m_child || m_broken || m_unanswered) {
        reason = "the package is not open";
        return false;
    }
    if (name.empty() || name.size() > kMaxNameBytes || name.find('\0') != std::string::npos) {
        reason = "a file name of the package cannot be used";
        return false;
    }
    const Ask header{op, static_cast<std::uint32_t>(name.size()), size, static_cast<std::uint32_t>(owner), 0};
    std::string message(reinterpret_cast<const char*>(&header), sizeof header);
    message += name;
    if (::send(m_channel, message.data(), message.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(message.size())) {
        m_broken = true;
        reason = "the files could not be read as the user who asked";
        return false;
    }
    return true;
}

bool MemberPackageReader::receiveFacts(const std::string& name, FileFacts& facts, std::string& reason)
{
    std::string buffer;
    if (!receive(buffer, reason)) return false;
    Facts answer{};
    if (buffer.size() != sizeof answer || buffer[0] != kFacts) {
        m_broken = true;
        reason = "the files could not be read as the user who asked";
        return false;
    }
    ::memcpy(&answer, buffer.data(), sizeof answer);
    if (answer.error != 0) {
        reason = "the package file " + name + " cannot be used: " + whatFailed(answer.error);
        return false;
    }
    facts.owner = answer.owner;
    facts.size = answer.size;
    facts.executable = (answer.mode & 0111) != 0;
    return true;
}

bool MemberPackageReader::describe(const std::string& name, FileFacts& facts, std::string& reason)
{
    return ask(kDescribe, name, 0, static_cast<uid_t>(-1), reason) && receiveFacts(name, facts, reason);
}

bool MemberPackageReader::read(const std::string& name, std::uint64_t size, uid_t owner, const Sink& sink,
                               std::string& reason)
{
    FileFacts facts;
    if (!ask(kRead, name, size, owner, reason)) return false;
    if (!receiveFacts(name, facts, reason)) {
        m_broken = true;
        return false;
    }
    // Whatever follows a wrong start is not read: the reader is done.
    m_broken = true;
    if (facts.size != size) {
        reason = "the package file " + name + " cannot be used: " + whatFailed(ENODATA);
        return false;
    }
    std::uint64_t received = 0;
    std::string buffer;
    for (;;) {
        if (!receive(buffer, reason)) return false;
        if (buffer[0] == kEnd && buffer.size() == sizeof(Facts)) {
            Facts end{};
            ::memcpy(&end, buffer.data(), sizeof end);
            if (end.error != 0 || received != size) {
                reason = "the package file " + name + " cannot be used: " + whatFailed(end.error ? end.error : ENODATA);
                return false;
            }
            m_broken = false;
            return true;
        }
        if (buffer[0] != kData || buffer.size() < 2 || received + (buffer.size() - 1) > size) {
            reason = "the files could not be read as the user who asked";
            return false;
        }
        received += buffer.size() - 1;
        if (!sink(buffer.data() + 1, buffer.size() - 1, reason)) return false;
    }
}

void MemberPackageReader::close()
{
    if (m_channel >= 0) {
        ::close(m_channel);  // a child waiting for a question or a verdict hears "no more" and ends
        m_channel = -1;
    }
    if (!m_child) return;
    // One that has not answered may be held in the member's file system, where
    // it cannot even be killed: it is given up at once, and no one waits for it.
    int status = 0;
    const auto now = std::chrono::steady_clock::now();
    m_child->waitUntil(m_unanswered || cancelled() ? now : now + kAnswerLimit, status);
    m_child.reset();
}

}  // namespace bvVPN
