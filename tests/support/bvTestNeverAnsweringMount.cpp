#include "tests/support/bvTestNeverAnsweringMount.h"

#include <errno.h>
#include <fcntl.h>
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

// The holder: mounts in a namespace of its own and keeps the server's end open,
// unread, until the control pipe closes; then aborts the connection (by closing
// that end) and detaches the mount. Only calls that are safe after fork().
[[noreturn]] void hold(int fuse, const char* at, const char* options, int report, int control)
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
    while (step == Mounted && ::read(control, &byte, 1) != 0 && errno == EINTR) {
    }
    ::close(fuse);  // the last end of the connection: every request fails from now on
    if (step == Mounted) ::umount2(at, MNT_DETACH);
    ::_exit(0);
}

}  // namespace

NeverAnsweringMount::NeverAnsweringMount(const boost::filesystem::path& at, mode_t rootMode, uid_t owner,
                                         gid_t group)
{
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0) {
        m_failure = std::string("cannot open /dev/fuse: ") + ::strerror(errno);
        return;
    }
    char options[160];
    std::snprintf(options, sizeof options, "fd=%d,rootmode=%o,user_id=%u,group_id=%u,allow_other", fuse,
                  static_cast<unsigned>(rootMode), static_cast<unsigned>(owner), static_cast<unsigned>(group));
    int report[2];
    int control[2];
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(control, O_CLOEXEC) != 0) {
        ::close(fuse);
        m_failure = "cannot make pipes";
        return;
    }
    const std::string where = at.string();
    m_holder = ::fork();
    if (m_holder == 0) {
        ::close(report[0]);
        ::close(control[1]);
        hold(fuse, where.c_str(), options, report[1], control[0]);
    }
    ::close(fuse);
    ::close(report[1]);
    ::close(control[0]);
    m_control = control[1];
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
