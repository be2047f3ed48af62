#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace bvTest {

// A number read from /proc, a pid file or a tool's output names a process only
// until that process is reaped: the kernel then hands the number to the next
// process made, anyone's. A process found that way is signalled only once it is
// pinned (a pidfd taken before its properties are read again), so that a
// stranger that took the number is never signalled in its place.
class PinnedProcess
{
public:
    // Pins the process numbered `pid` when `isOurs(pid)`, asked once it is
    // pinned, still says it is the one meant; else pins nothing.
    PinnedProcess(pid_t pid, const std::function<bool(pid_t)>& isOurs);
    ~PinnedProcess();
    PinnedProcess(PinnedProcess&& other) noexcept;
    PinnedProcess& operator=(PinnedProcess&&) = delete;
    PinnedProcess(const PinnedProcess&) = delete;
    PinnedProcess& operator=(const PinnedProcess&) = delete;

    bool pinned() const { return m_fd >= 0; }
    pid_t pid() const { return m_pid; }
    // Sends `signal` to the pinned process; false when nothing is pinned or it has gone.
    bool signal(int signal) const;
    // Waits, at most `limitMs`, until the pinned process has ended; true when it has.
    bool waitGone(int limitMs) const;

private:
    pid_t m_pid;
    int m_fd = -1;
};

// Sends `signal` to the process numbered `pid` only if `isOurs(pid)` still
// holds once it is pinned. True when the signal went.
bool signalIfOurs(pid_t pid, int signal, const std::function<bool(pid_t)>& isOurs);

// Pins each process `list()` names that a second `list()`, once it is pinned,
// still names.
std::vector<PinnedProcess> pinListed(const std::function<std::vector<pid_t>()>& list);

// Sends `signal` to each process `list()` names (see pinListed()); how many it went to.
int signalListed(const std::function<std::vector<pid_t>()>& list, int signal);

// Sends `signal` to the process numbered `pid` only while `list()`, once it
// is pinned, still names it. True when the signal went.
bool signalIfListed(pid_t pid, int signal, const std::function<std::vector<pid_t>()>& list);

// Ends every process in the namespace `held`, a descriptor of a
// /proc/<pid>/ns/<kind> file kept open by the caller so that no other namespace
// can be given its number, and waits, at most `limitMs`, until a look through
// /proc finds none left in it. This process itself is left alone. True when
// none is left.
bool endEveryProcessIn(int held, const std::string& kind, int limitMs = 10000);

}  // namespace bvTest
