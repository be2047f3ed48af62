#include "tests/support/bvTestNeverAnsweringMount.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace bvTest {

namespace {

// What the holder reports before it waits: 0 mounted, else the failed step.
enum Step : char
{
    Mounted = 0,
    NoNamespace = 1,
    NoMount = 2,
};

// The server's greeting: the protocol the kernel offers, no features.
void answerInit(int fuse, const fuse_in_header& request, const fuse_init_in& offer)
{
    struct
    {
        fuse_out_header header;
        fuse_init_out init;
    } reply{};
    reply.header.len = sizeof reply;
    reply.header.unique = request.unique;
    reply.init.major = FUSE_KERNEL_VERSION;
    reply.init.minor = offer.minor < FUSE_KERNEL_MINOR_VERSION ? offer.minor : FUSE_KERNEL_MINOR_VERSION;
    reply.init.max_readahead = offer.max_readahead;
    reply.init.max_background = 16;
    reply.init.congestion_threshold = 12;
    reply.init.max_write = 4096;
    reply.init.time_gran = 1;
    (void)!::write(fuse, &reply, sizeof reply);
}

// Reads what the kernel asks until the control pipe closes: answers the
// greeting, and tells `requests` of every other request, which it never answers.
void readUnanswered(int fuse, int control, int requests)
{
    // As large as the kernel may ask a reader to take.
    static char buffer[(1 << 20) + 4096];
    for (;;) {
        pollfd waiting[2] = {{fuse, POLLIN, 0}, {control, POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waiting[1].revents != 0) return;
        const ssize_t n = ::read(fuse, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < static_cast<ssize_t>(sizeof(fuse_in_header))) return;
        fuse_in_header request;
        ::memcpy(&request, buffer, sizeof request);
        if (request.opcode == FUSE_INIT && n >= static_cast<ssize_t>(sizeof request + sizeof(fuse_init_in))) {
            fuse_init_in offer;
            ::memcpy(&offer, buffer + sizeof request, sizeof offer);
            answerInit(fuse, request, offer);
        } else {
            (void)!::write(requests, "r", 1);
        }
    }
}

// The holder: mounts in a namespace of its own and keeps the server's end open,
// unread or read but unanswered, until the control pipe closes; then aborts the
// connection (by closing that end) and detaches the mount. Only calls that are
// safe after fork().
[[noreturn]] void hold(int fuse, const char* at, const char* options, int report, int control, int requests)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    char step = Mounted;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        step = NoNamespace;
    else if (::mount("bvtest", at, "fuse.bvtest", MS_NOSUID | MS_NODEV, options) != 0)
        step = NoMount;
    const char reply[2] = {step, static_cast<char>(errno)};
    (void)!::write(report, reply, sizeof reply);
    char byte;
    if (step == Mounted && requests >= 0) readUnanswered(fuse, control, requests);
    while (step == Mounted && requests < 0 && ::read(control, &byte, 1) != 0 && errno == EINTR) {
    }
    ::close(fuse);  // the last end of the connection: every request fails from now on
    if (step == Mounted) ::umount2(at, MNT_DETACH);
    ::_exit(0);
}

}  // namespace

NeverAnsweringMount::NeverAnsweringMount(const boost::filesystem::path& at, mode_t rootMode, uid_t owner,
                                         gid_t group, const Server& server)
{
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0) {
        m_failure = std::string("cannot open /dev/fuse: ") + ::strerror(errno);
        return;
    }
    char options[160];
    std::snprintf(options, sizeof options, "fd=%d,rootmode=%o,user_id=%u,group_id=%u%s", fuse,
                  static_cast<unsigned>(rootMode), static_cast<unsigned>(owner), static_cast<unsigned>(group),
                  server.allowOther ? ",allow_other" : "");
    int report[2];
    int control[2];
    int requests[2] = {-1, -1};
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(control, O_CLOEXEC) != 0 ||
        (server.readsRequests && ::pipe2(requests, O_CLOEXEC) != 0)) {
        ::close(fuse);
        m_failure = "cannot make pipes";
        return;
    }
    const std::string where = at.string();
    m_holder = ::fork();
    if (m_holder == 0) {
        ::close(report[0]);
        ::close(control[1]);
        if (requests[0] >= 0) ::close(requests[0]);
        hold(fuse, where.c_str(), options, report[1], control[0], requests[1]);
    }
    ::close(fuse);
    ::close(report[1]);
    ::close(control[0]);
    if (requests[1] >= 0) ::close(requests[1]);
    m_control = control[1];
    m_requests = requests[0];
    char reply[2] = {NoNamespace, 0};
    pollfd waiting{report[0], POLLIN, 0};
    const bool told = ::poll(&waiting, 1, 20000) == 1 && ::read(report[0], reply, sizeof reply) == sizeof reply;
    ::close(report[0]);
    if (m_holder < 0 || !told || reply[0] != Mounted) {
        m_failure = m_holder < 0 ? "cannot fork"
                    : !told      ? "the holder said nothing"
                                 : std::string(reply[0] == NoNamespace ? "no mount namespace: " : "cannot mount: ") +
                                  ::strerror(reply[1]);
        abort();
    }
}

NeverAnsweringMount::~NeverAnsweringMount()
{
    abort();
    if (m_requests >= 0) ::close(m_requests);
}

bool NeverAnsweringMount::waitForRequest(int limitMs)
{
    pollfd waiting{m_requests, POLLIN, 0};
    char byte = 0;
    return m_requests >= 0 && ::poll(&waiting, 1, limitMs) == 1 && ::read(m_requests, &byte, 1) == 1;
}

std::string NeverAnsweringMount::namespaceFile() const
{
    return "/proc/" + std::to_string(m_holder) + "/ns/mnt";
}

void NeverAnsweringMount::abort()
{
    if (m_control >= 0) ::close(m_control);
    m_control = -1;
    if (m_holder <= 0) return;
    // The holder only closes a descriptor and detaches a mount: bounded, but not
    // waited for without a limit all the same.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::waitpid(m_holder, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(m_holder, SIGKILL);
            ::waitpid(m_holder, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_holder = -1;
}

bool NeverAnsweringMount::runInside(const std::function<void()>& work, int limitMs)
{
    const int space = ::open(namespaceFile().c_str(), O_RDONLY | O_CLOEXEC);
    if (space < 0) return false;
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool entered = false;
    std::thread worker([&] {
        // A thread of its own file-system context may join another mount namespace.
        entered = ::unshare(CLONE_FS) == 0 && ::setns(space, CLONE_NEWNS) == 0;
        if (entered) work();
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        changed.notify_all();
    });
    bool inTime = false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        inTime = changed.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return done; });
    }
    if (!inTime) abort();
    worker.join();
    ::close(space);
    return inTime && entered;
}

}  // namespace bvTest
