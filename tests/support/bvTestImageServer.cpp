/*
 * Serves one image file through a minimal FUSE server, so tests can read the file from a mount and
 * make those reads hang on demand. ImageServer forks a child that mounts in a mount namespace of
 * its own, takes on the owner's user and group, and answers the kernel's requests. Three pipes
 * link it to the parent: report carries the mount result once, a byte on control stops read
 * answers and closing control ends the server, and unanswered gets one byte per read left hanging.
 * AttachedImage opens that namespace and mounts the image there through a loop device, while
 * runProgram runs helper programs under a time limit.
 */
#include "tests/support/bvTestImageServer.h"

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace bvTest {

namespace {

// The kernel names the mount's root by FUSE_ROOT_ID, and the image is the only other node, so
// every node is one of these two.
constexpr std::uint64_t kRootNode = FUSE_ROOT_ID;
constexpr std::uint64_t kImageNode = 2;
constexpr const char* kImageName = "image";
// Used for the validity of both names and attributes, so the kernel seldom has to look them up
// again.
constexpr std::uint64_t kForever = 3600;  // seconds the kernel may keep names and attributes

// What the server needs of the image: its bytes, through a descriptor opened
// before the server gave up root's rights.
struct Served
{
    int image;
    std::uint64_t size;
    uid_t owner;
    gid_t group;
};

// len covers the header and body together, the error is sent as a negated errno, and unique pairs
// the answer with its request. An empty body is left out of the writev.
void reply(int fuse, std::uint64_t unique, int error, const void* body, std::size_t bodyLength)
{
    fuse_out_header header{};
    header.len = static_cast<std::uint32_t>(sizeof header + bodyLength);
    header.error = -error;
    header.unique = unique;
    iovec parts[2] = {{&header, sizeof header}, {const_cast<void*>(body), bodyLength}};
    (void)!::writev(fuse, parts, bodyLength ? 2 : 1);
}

// Any node other than the image is described as the root folder. blocks counts 512-byte units
// rounded up, for example a size of 1000 gives (1000 + 511) / 512 = 2.
fuse_attr attributesOf(std::uint64_t node, const Served& served)
{
    fuse_attr attr{};
    attr.ino = node;
    attr.uid = served.owner;
    attr.gid = served.group;
    attr.blksize = 4096;
    if (node == kImageNode) {
        attr.mode = S_IFREG | 0644;
        attr.nlink = 1;
        attr.size = served.size;
        attr.blocks = (served.size + 511) / 512;
    } else {
        attr.mode = S_IFDIR | 0755;
        attr.nlink = 2;
    }
    return attr;
}

// Agrees on the lower of the kernel's minor version and this header's, so both sides use a
// protocol level that both know.
void answerInit(int fuse, std::uint64_t unique, const fuse_init_in& offer)
{
    fuse_init_out init{};
    init.major = FUSE_KERNEL_VERSION;
    init.minor = offer.minor < FUSE_KERNEL_MINOR_VERSION ? offer.minor : FUSE_KERNEL_MINOR_VERSION;
    init.max_readahead = offer.max_readahead;
    init.max_background = 16;
    init.congestion_threshold = 12;
    init.max_write = 4096;
    init.time_gran = 1;
    reply(fuse, unique, 0, &init, sizeof init);
}

// One request: answered, or (a read once told to stop) told of on `unanswered`.
void serveOne(int fuse, const char* request, std::size_t length, const Served& served, bool answerReads,
              int unanswered)
{
    // A read is clipped to this buffer. The buffer is static so it stays off the stack, which is
    // safe because requests are served one at a time.
    static char data[(1 << 20)];
    fuse_in_header header;
    ::memcpy(&header, request, sizeof header);
    // serve only passes requests at least one header long, so this subtraction does not wrap.
    const char* body = request + sizeof header;
    const std::size_t bodyLength = length - sizeof header;
    switch (header.opcode) {
    case FUSE_INIT: {
        // The offer is zeroed first and only the bytes that arrived are copied, so a shorter init
        // body leaves the remaining fields at zero.
        fuse_init_in offer{};
        ::memcpy(&offer, body, bodyLength < sizeof offer ? bodyLength : sizeof offer);
        answerInit(fuse, header.unique, offer);
        return;
    }
    case FUSE_LOOKUP: {
        // Only the name "image" in the root resolves, compared over at most the bytes received.
        // Every other lookup gets ENOENT.
        if (header.nodeid != kRootNode || ::strncmp(body, kImageName, bodyLength) != 0) {
            reply(fuse, header.unique, ENOENT, nullptr, 0);
            return;
        }
        fuse_entry_out entry{};
        entry.nodeid = kImageNode;
        entry.generation = 1;
        entry.entry_valid = kForever;
        entry.attr_valid = kForever;
        entry.attr = attributesOf(kImageNode, served);
        reply(fuse, header.unique, 0, &entry, sizeof entry);
        return;
    }
    case FUSE_GETATTR: {
        fuse_attr_out out{};
        out.attr_valid = kForever;
        out.attr = attributesOf(header.nodeid, served);
        reply(fuse, header.unique, 0, &out, sizeof out);
        return;
    }
    case FUSE_OPEN: {
        fuse_open_out out{};
        out.fh = 1;
        out.open_flags = FOPEN_DIRECT_IO;  // no page cache: every read asks
        reply(fuse, header.unique, header.nodeid == kImageNode ? 0 : EISDIR, &out, sizeof out);
        return;
    }
    case FUSE_READ: {
        // The request is dropped without any answer, so the reading process blocks in the kernel.
        // The byte lets the test count each such read.
        if (!answerReads) {
            (void)!::write(unanswered, "r", 1);
            return;
        }
        fuse_read_in in{};
        ::memcpy(&in, body, bodyLength < sizeof in ? bodyLength : sizeof in);
        // Reads at the requested offset. A short or zero-length read near the end of the file is
        // passed on as it is, and a failing pread becomes EIO with an empty body.
        const std::size_t wanted = in.size < sizeof data ? in.size : sizeof data;
        const ssize_t got = ::pread(served.image, data, wanted, static_cast<off_t>(in.offset));
        reply(fuse, header.unique, got < 0 ? EIO : 0, data, got < 0 ? 0 : static_cast<std::size_t>(got));
        return;
    }
    case FUSE_FLUSH:
    case FUSE_RELEASE:
    case FUSE_RELEASEDIR:
    case FUSE_FSYNC:
        reply(fuse, header.unique, 0, nullptr, 0);
        return;
    case FUSE_FORGET:
    case FUSE_BATCH_FORGET:
    case FUSE_INTERRUPT:
        return;  // never answered
    // Every other request, writes included, is refused with ENOSYS.
    default:
        reply(fuse, header.unique, ENOSYS, nullptr, 0);
        return;
    }
}

// Serves until the control pipe closes; a byte on it stops the answers to reads.
void serve(int fuse, int control, int unanswered, const Served& served)
{
    static char buffer[(1 << 20) + 4096];  // as large as the kernel may ask a reader to take
    bool answerReads = true;
    for (;;) {
        // The two descriptors are watched together without any timeout, so only an event on one of
        // them or an error ends the wait.
        pollfd waiting[2] = {{fuse, POLLIN, 0}, {control, POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Control is checked before the FUSE device. Its first byte stops read answers for good,
        // and end of file, which comes once the parent closes its end, returns so the server
        // stops.
        if (waiting[1].revents != 0) {
            char byte;
            if (::read(control, &byte, 1) != 1) return;
            answerReads = false;
            continue;
        }
        const ssize_t n = ::read(fuse, buffer, sizeof buffer);
        // These errors are retried. Any other error, or a read shorter than a header, ends the
        // loop.
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == ENOENT)) continue;
        if (n < static_cast<ssize_t>(sizeof(fuse_in_header))) return;
        serveOne(fuse, buffer, static_cast<std::size_t>(n), served, answerReads, unanswered);
    }
}

// The server: mounts in a namespace of its own, takes on the owner's rights and
// serves. Only calls that are safe after fork().
[[noreturn]] void runServer(int fuse, const char* at, const char* options, Served served, int report, int control,
                            int unanswered)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The chain stops at the first call that fails and records its errno, or EPERM if errno is
    // zero. The mount points are made private first so the FUSE mount does not propagate out of
    // the new namespace. The group is changed before the user because dropping root's user ID
    // first would leave no right to change the group.
    int failed = 0;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("bvimage", at, "fuse.bvimage", MS_NOSUID | MS_NODEV, options) != 0 ||
        ::syscall(SYS_setgroups, 0, nullptr) != 0 ||
        ::syscall(SYS_setresgid, served.group, served.group, served.group) != 0 ||
        ::syscall(SYS_setresuid, served.owner, served.owner, served.owner) != 0)
        failed = errno ? errno : EPERM;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a change of uid cleared it
    (void)!::write(report, &failed, sizeof failed);
    // The result is reported before serving starts, because the parent's constructor blocks on it.
    if (failed == 0) serve(fuse, control, unanswered, served);
    ::close(fuse);  // the last end of the connection: every request fails from now on
    ::_exit(0);
}

// Polls waitpid every 5 ms until the deadline. It returns true only once the child is reaped, and
// returns false at once on any error other than EINTR. status may be null.
bool waitBounded(pid_t pid, int limitMs, int* status)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        const pid_t done = ::waitpid(pid, status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) return done == pid;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// runProgram inside the mount namespace open as `space` (-1: this one).
int runProgramIn(int space, const std::vector<std::string>& argv, std::string& output, int limitMs = 20000)
{
    // The child's stdout goes into the pipe, its stdin is /dev/null and its stderr is inherited.
    // It exits with 126 if it cannot enter the namespace and 127 if execv fails. The result is the
    // exit code, or -1 on a failed pipe or fork, a signal or a timeout, where the child is killed.
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return -1;
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        // setns runs after fork, so only the child enters the namespace.
        if (space >= 0 && ::setns(space, CLONE_NEWNS) != 0) ::_exit(126);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    output.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    char buffer[4096];
    for (;;) {
        // The remaining time is measured again on each pass, so reading and the wait that follows
        // share one limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{out[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) != 1) break;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (pid < 0) return -1;
    if (!waitBounded(pid, left.count() > 0 ? static_cast<int>(left.count()) : 0, &status)) {
        ::kill(pid, SIGKILL);
        waitBounded(pid, 5000, &status);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// /dev/fuse and the image are opened before the fork, while this process still has root's rights.
// The fd option names the descriptor number the child inherits, and rootmode is printed in octal.
// For example, with descriptor 5 and owner 1000 the options read
// "fd=5,rootmode=40755,user_id=1000,group_id=1000,allow_other".
ImageServer::ImageServer(const boost::filesystem::path& at, const boost::filesystem::path& image, uid_t owner,
                         gid_t group)
{
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    const int bytes = ::open(image.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fuse < 0 || bytes < 0 || ::fstat(bytes, &st) != 0) {
        m_failure = std::string("cannot open /dev/fuse or the image: ") + ::strerror(errno);
        if (fuse >= 0) ::close(fuse);
        if (bytes >= 0) ::close(bytes);
        return;
    }
    char options[160];
    std::snprintf(options, sizeof options, "fd=%d,rootmode=%o,user_id=%u,group_id=%u,allow_other", fuse,
                  static_cast<unsigned>(S_IFDIR | 0755), static_cast<unsigned>(owner), static_cast<unsigned>(group));
    int report[2];
    int control[2];
    int unanswered[2];
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(control, O_CLOEXEC) != 0 || ::pipe2(unanswered, O_CLOEXEC) != 0) {
        ::close(fuse);
        ::close(bytes);
        m_failure = "cannot make pipes";
        return;
    }
    const Served served{bytes, static_cast<std::uint64_t>(st.st_size), owner, group};
    const std::string where = at.string();
    // Each side closes the pipe ends it does not use, so that a close on one side shows as end of
    // file on the other.
    m_server = ::fork();
    if (m_server == 0) {
        ::close(report[0]);
        ::close(control[1]);
        ::close(unanswered[0]);
        runServer(fuse, where.c_str(), options, served, report[1], control[0], unanswered[1]);
    }
    ::close(fuse);
    ::close(bytes);
    ::close(report[1]);
    ::close(control[0]);
    ::close(unanswered[1]);
    m_control = control[1];
    m_unanswered = unanswered[0];
    // The value stays -1 unless the child reports within 20 seconds, which lets a silent child be
    // told apart from a failed mount.
    int failed = -1;
    pollfd waiting{report[0], POLLIN, 0};
    const bool told = ::poll(&waiting, 1, 20000) == 1 && ::read(report[0], &failed, sizeof failed) == sizeof failed;
    ::close(report[0]);
    // The failure text names the first step that went wrong, and end() then reaps the child.
    if (m_server < 0 || !told || failed != 0) {
        m_failure = m_server < 0 ? "cannot fork"
                    : !told      ? "the server said nothing"
                                 : std::string("cannot mount as the member: ") + ::strerror(failed);
        end();
    }
}

// unanswered is closed only here, so waitForUnansweredRead keeps working after end().
ImageServer::~ImageServer()
{
    end();
    if (m_unanswered >= 0) ::close(m_unanswered);
}

// The path to the server's mount namespace, which can be opened only while the server process
// exists.
std::string ImageServer::namespaceFile() const
{
    return "/proc/" + std::to_string(m_server) + "/ns/mnt";
}

// A single byte is enough, and there is no call that resumes answering reads.
void ImageServer::stopAnsweringReads()
{
    if (m_control >= 0) (void)!::write(m_control, "s", 1);
}

// Reads one byte, so each successful call accounts for exactly one unanswered read. It returns
// false on timeout or when the pipe was never made.
bool ImageServer::waitForUnansweredRead(int limitMs)
{
    pollfd waiting{m_unanswered, POLLIN, 0};
    char byte = 0;
    return m_unanswered >= 0 && ::poll(&waiting, 1, limitMs) == 1 && ::read(m_unanswered, &byte, 1) == 1;
}

// Closing control makes the server return from serve, close the FUSE device and exit. The child is
// reaped within 10 seconds or else killed. Resetting both fields makes a second call do nothing.
void ImageServer::end()
{
    if (m_control >= 0) ::close(m_control);
    m_control = -1;
    if (m_server <= 0) return;
    if (!waitBounded(m_server, 10000, nullptr)) {
        ::kill(m_server, SIGKILL);
        waitBounded(m_server, 10000, nullptr);
    }
    m_server = -1;
}

// losetup prints the chosen device, and only its first line is kept, so "/dev/loop3\n" gives
// "/dev/loop3". The ext4 mount is made read-only inside the namespace held open here.
AttachedImage::AttachedImage(const std::string& namespaceFile, const boost::filesystem::path& image,
                             const boost::filesystem::path& at)
    : m_at(at)
{
    // Held open, the namespace outlives the server that made it, until the
    // mount and the loop device are let go here.
    m_space = ::open(namespaceFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_space < 0) {
        m_failure = "cannot open the namespace: " + std::string(::strerror(errno));
        return;
    }
    std::string output;
    if (runProgramIn(m_space, {"/usr/sbin/losetup", "--find", "--show", "--read-only", image.string()}, output) != 0 ||
        output.empty()) {
        m_failure = "losetup failed: " + output;
        return;
    }
    m_device = output.substr(0, output.find('\n'));
    if (runProgramIn(m_space, {"/usr/bin/mount", "-t", "ext4", "-o", "ro,nosuid,nodev", m_device, at.string()},
                     output) != 0) {
        m_failure = "mount failed: " + output;
        return;
    }
    m_mounted = true;
    // Let go at once, it stays attached while mounted: should the test die
    // before the object goes, its namespace ends with it, and the device is
    // freed with the mount.
    runProgram({"/usr/sbin/losetup", "--detach", m_device}, output);
}

// The lazy unmount lets go of the mount even while a read on it is still blocked.
AttachedImage::~AttachedImage()
{
    std::string ignored;
    if (m_mounted) runProgramIn(m_space, {"/usr/bin/umount", "--lazy", m_at.string()}, ignored);
    // Attached but not mounted: nothing else lets it go.
    if (!m_mounted && !m_device.empty()) runProgram({"/usr/sbin/losetup", "--detach", m_device}, ignored);
    if (m_space >= 0) ::close(m_space);
}

// A path through this process's own descriptor, so it opens the held namespace even after the
// server has ended.
std::string AttachedImage::namespaceFile() const
{
    return "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(m_space);
}

// Flushes the loop device's buffers, so later reads fetch the bytes again from the backing file.
bool AttachedImage::dropCache() const
{
    std::string ignored;
    return !m_device.empty() && runProgram({"/usr/sbin/blockdev", "--flushbufs", m_device}, ignored) == 0;
}

// Runs the program in this process's own mount namespace.
int runProgram(const std::vector<std::string>& argv, std::string& output, int limitMs)
{
    return runProgramIn(-1, argv, output, limitMs);
}

}  // namespace bvTest
