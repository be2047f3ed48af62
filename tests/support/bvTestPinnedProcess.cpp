/*
 * Signals found processes only through pidfds, so a number the kernel has handed to a newer
 * process after the one meant was reaped is never signalled. The pidfd is taken first and the
 * process is checked against the caller's test only afterwards, so a check that passes speaks for
 * the pinned process. pinListed checks by listing a second time; signalListed and signalIfListed
 * build on it. endEveryProcessIn walks /proc in rounds and kills each process whose namespace link
 * matches the held descriptor.
 */
#include "tests/support/bvTestPinnedProcess.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <vector>

namespace bvTest {

namespace {

// The process numbered `pid` as it is now, -1 when there is none.
// (glibc's wrappers lack C linkage in its C++ header: the calls themselves.)
int pin(pid_t pid)
{
    // Flags 0; gives -1 when no process has that number now.
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

bool sendThrough(int pinned, int signal)
{
    // No siginfo; this fails once the pinned process has ended, even if its number already names
    // another.
    return ::syscall(SYS_pidfd_send_signal, pinned, signal, nullptr, 0) == 0;
}

std::vector<pid_t> numbersInProc()
{
    std::vector<pid_t> numbers;
    DIR* proc = ::opendir("/proc");
    if (!proc) return numbers;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        // Only names that parse whole as positive numbers are kept: "1234" is, "self" or "12a" is
        // not.
        const long number = std::strtol(entry->d_name, &end, 10);
        if (number > 0 && end && *end == '\0') numbers.push_back(static_cast<pid_t>(number));
    }
    ::closedir(proc);
    return numbers;
}

}  // namespace

PinnedProcess::PinnedProcess(pid_t pid, const std::function<bool(pid_t)>& isOurs) : m_pid(pid)
{
    // A pid of 0 or less pins nothing, so pinned() stays false and signal() refuses.
    if (pid <= 0) return;
    m_fd = pin(pid);
    // Read after the pin: should the process have gone and its number been
    // handed on, this reads the newcomer, but the pin still names the process
    // that has gone, and a signal through it fails.
    if (m_fd >= 0 && !isOurs(pid)) {
        ::close(m_fd);
        m_fd = -1;
    }
}

PinnedProcess::~PinnedProcess()
{
    if (m_fd >= 0) ::close(m_fd);
}

PinnedProcess::PinnedProcess(PinnedProcess&& other) noexcept : m_pid(other.m_pid), m_fd(other.m_fd)
{
    // The moved-from object gives up the descriptor, so only one destructor closes it.
    other.m_fd = -1;
}

bool PinnedProcess::signal(int signal) const
{
    return m_fd >= 0 && sendThrough(m_fd, signal);
}

bool PinnedProcess::waitGone(int limitMs) const
{
    pollfd ended{m_fd, POLLIN, 0};
    // A pidfd reads as ready once its process has ended; with nothing pinned this returns false
    // without polling.
    return m_fd >= 0 && ::poll(&ended, 1, limitMs) == 1;
}

bool signalIfOurs(pid_t pid, int signal, const std::function<bool(pid_t)>& isOurs)
{
    return PinnedProcess(pid, isOurs).signal(signal);
}

std::vector<PinnedProcess> pinListed(const std::function<std::vector<pid_t>()>& list)
{
    std::vector<PinnedProcess> all;
    // No check here: the second list below stands in for it.
    for (const pid_t pid : list()) all.emplace_back(pid, [](pid_t) { return true; });
    // Listed again after every pin was taken.
    const std::vector<pid_t> again = list();
    std::vector<PinnedProcess> pinned;
    for (PinnedProcess& process : all)
        if (process.pinned() && std::find(again.begin(), again.end(), process.pid()) != again.end())
            pinned.push_back(std::move(process));
    return pinned;
}

int signalListed(const std::function<std::vector<pid_t>()>& list, int signal)
{
    int sent = 0;
    for (const PinnedProcess& process : pinListed(list))
        if (process.signal(signal)) ++sent;
    return sent;
}

bool signalIfListed(pid_t pid, int signal, const std::function<std::vector<pid_t>()>& list)
{
    return signalIfOurs(pid, signal, [&](pid_t pinned) {
        // Listed inside the check, so only after the pin was taken.
        const std::vector<pid_t> now = list();
        return std::find(now.begin(), now.end(), pinned) != now.end();
    });
}

bool endEveryProcessIn(int held, const std::string& kind, int limitMs)
{
    struct stat space {};
    // The held file's device and inode identify the namespace; each process's ns link is compared
    // against them.
    if (::fstat(held, &space) != 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    const pid_t self = ::getpid();
    for (;;) {
        // Killed in rounds: one may have started another while the round ran.
        std::vector<int> killed;
        for (const pid_t pid : numbersInProc()) {
            if (pid == self) continue;
            // Pinned before its namespace is read, so the kill reaches the process that was looked
            // at or fails.
            const int pinned = pin(pid);
            if (pinned < 0) continue;
            struct stat st {};
            const std::string link = "/proc/" + std::to_string(pid) + "/ns/" + kind;
            if (::stat(link.c_str(), &st) == 0 && st.st_dev == space.st_dev && st.st_ino == space.st_ino &&
                sendThrough(pinned, SIGKILL))
                killed.push_back(pinned);
            else
                ::close(pinned);
        }
        // A round that killed none means none is left.
        if (killed.empty()) return true;
        bool allGone = true;
        for (const int pinned : killed) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ended{pinned, POLLIN, 0};
            // Each wait gets what remains of the one deadline, clamped at 0, so a late poll only
            // checks.
            if (::poll(&ended, 1, static_cast<int>(std::max<long long>(0, left.count()))) != 1) allGone = false;
            ::close(pinned);
        }
        // Anything still alive, or no time left, is a failure; otherwise another round looks for
        // newcomers.
        if (!allGone || std::chrono::steady_clock::now() >= deadline) return false;
    }
}

}  // namespace bvTest
