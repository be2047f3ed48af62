#include "vpn/bvVPNDaemonLock.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

// How often, in milliseconds, a wait for the lock looks at the clock.
constexpr long kWakeStep = 100;

// Set, for good, once the process was asked to stop: no wait for the lock is
// begun after it, and one under way ends. Written from a signal handler.
std::atomic<bool> stopAsked{false};
// The wake timer of the wait under way (null: none), which a stop fires at once.
std::atomic<timer_t> waitWake{nullptr};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<timer_t>::is_always_lock_free);

const char* const kStoppedWaiting = "the process was asked to stop while waiting for it; going on without it";

// The folder must be a real folder of the effective user that no one else may
// write to: otherwise someone else could replace the lock file.
bool trustedFolder(const boost::filesystem::path& folder, std::string& reason)
{
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        reason = std::string("cannot create the folder: ") + ::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        reason = std::string("cannot inspect the folder: ") + ::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
        reason = "the folder is not a folder only this user may write to";
        return false;
    }
    return true;
}

// The signal that wakes a waiting flock to look at the clock: its handler does
// nothing, and it is installed without SA_RESTART, so the flock it lands in
// returns EINTR.
void wakeOnly(int)
{
}

// Takes the lock, waiting while another process holds it, but not for ever: a
// helper whose end is stuck must not keep every later one from serving anyone.
// The wait is an ordinary blocking flock in the calling thread, which a timer
// of that thread's own wakes now and then to look at the clock; no thread is
// left behind, whichever way it ends.
bool lockWithin(int fd, std::chrono::milliseconds limit, std::string& reason)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) {
        reason = std::string("cannot lock: ") + ::strerror(errno);
        return false;
    }
    if (stopAsked.load()) {
        reason = kStoppedWaiting;
        return false;
    }
    const int wake = SIGRTMIN;
    struct sigaction quiet {};
    quiet.sa_handler = wakeOnly;
    sigemptyset(&quiet.sa_mask);
    struct sigaction before {};
    sigset_t wakeSet, mask;
    sigemptyset(&wakeSet);
    sigaddset(&wakeSet, wake);
    timer_t timer{};
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = wake;
    event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
    if (::sigaction(wake, &quiet, &before) != 0 || ::pthread_sigmask(SIG_UNBLOCK, &wakeSet, &mask) != 0 ||
        ::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
        reason = std::string("cannot wait for the lock: ") + ::strerror(errno);
        ::sigaction(wake, &before, nullptr);
        return false;
    }
    const itimerspec every{{0, kWakeStep * 1000000}, {0, kWakeStep * 1000000}};
    ::timer_settime(timer, 0, &every, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    waitWake.store(timer);
    int error = 0;
    // A stop that came before the timer was published did not fire it: it is
    // seen here first, or at the next wake.
    for (;;) {
        if (stopAsked.load()) {
            error = ECANCELED;
            break;
        }
        if (::flock(fd, LOCK_EX) == 0) break;
        if (errno != EINTR) {
            error = errno;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error = EWOULDBLOCK;
            break;
        }
    }
    // Unpublished first: a stop from now on finds no timer, and one that took
    // it before finds it deleted (it can no longer fire) or fires it before
    // the deletion, and the wake is drained below.
    waitWake.store(nullptr);
    ::timer_delete(timer);
    // A wake still on its way must not meet the handler that was there before.
    ::pthread_sigmask(SIG_BLOCK, &wakeSet, nullptr);
    const timespec none{0, 0};
    while (::sigtimedwait(&wakeSet, nullptr, &none) == wake) {
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    ::sigaction(wake, &before, nullptr);
    if (error == ECANCELED)
        reason = kStoppedWaiting;
    else if (error == EWOULDBLOCK)
        reason = "another process still holds it after " + std::to_string(limit.count()) +
                 " milliseconds; going on without it";
    else if (error != 0)
        reason = std::string("cannot lock: ") + ::strerror(error);
    return error == 0;
}

}  // namespace

void DaemonLock::stopWaiting()
{
    stopAsked.store(true);
    // Only async-signal-safe calls: this runs in a signal handler.
    if (const timer_t timer = waitWake.load()) {
        const itimerspec now{{0, kWakeStep * 1000000}, {0, 1}};
        ::timer_settime(timer, 0, &now, nullptr);
    }
}

boost::filesystem::path DaemonLock::fileFor(const boost::filesystem::path& folder, const std::string& name)
{
    return folder / (name + ".lock");
}

DaemonLock::DaemonLock(const boost::filesystem::path& folder, const std::string& name,
                       std::chrono::milliseconds waitLimit)
{
    std::string reason;
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        reason = "the lock name is not a file name";
    } else if (trustedFolder(folder, reason)) {
        const boost::filesystem::path file = fileFor(folder, name);
        m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            reason = std::string("cannot open the lock file: ") + ::strerror(errno);
        } else if (!lockWithin(m_fd, waitLimit, reason)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    if (m_fd < 0)
        BV_LOG_ERROR(getLogger(), "Could not take the daemon lock \"" << name << "\" in " << folder.string() << ": "
                                  << reason);
}

DaemonLock::~DaemonLock()
{
    if (m_fd >= 0) ::close(m_fd);  // releases the lock
}

}  // namespace bvVPN
