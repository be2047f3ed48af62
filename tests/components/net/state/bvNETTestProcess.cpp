/*
 * Starts helper programs for the tests with posix_spawn. runCommand gives the child /dev/null as
 * input and a pipe as both standard output and standard error. It reads the pipe until end of file
 * or the deadline, then reaps the child or ends it. ChildProcess starts a child with an
 * environment merged from extra entries and the inherited ones, and the destructor ends it through
 * endChild. endChild sends SIGTERM, and sends SIGKILL if the child has not ended within a second.
 */
#include "tests/components/net/state/bvNETTestProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The inherited environment, which is passed on to commands and merged for child processes.
extern char** environ;

namespace bvNETTest {

namespace {

using Clock = std::chrono::steady_clock;

// The pointers point into `strings`, so that vector must outlive the result and must not change.
// The trailing nullptr ends the argv or envp array.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(&s[0]);
    result.push_back(nullptr);
    return result;
}

// Waits for the child until the deadline; true with its status when it ended.
bool waitUntil(pid_t pid, Clock::time_point deadline, int& status)
{
    for (;;) {
        // With WNOHANG, waitpid returns 0 while the child still runs, so the loop sleeps 5 ms
        // between checks.
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return true;
        // A negative result, for example for a process that was already reaped, ends the wait as a
        // failure.
        if (r < 0 || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void endChild(pid_t pid)
{
    int status = 0;
    ::kill(pid, SIGTERM);
    if (!waitUntil(pid, Clock::now() + std::chrono::seconds(1), status)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
}

}  // namespace

CommandResult runCommand(const std::vector<std::string>& argv, int timeoutMs)
{
    CommandResult result;
    int out[2];
    // On failure the result keeps exitCode -1 and empty output.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    std::vector<std::string> args(argv);
    std::vector<char*> argp = pointers(args);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be a full path.
    const int spawned = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        result.output = "could not start " + argv[0];
        return result;
    }

    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    for (;;) {
        // Recomputed on each pass so the whole read stays within timeoutMs. For example, with
        // 10000 ms and 9995 ms already spent, poll waits at most 5 ms.
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        pollfd p{out[0], POLLIN, 0};
        // Both a poll timeout (0) and an error (negative) stop the reading.
        if (left <= 0 || ::poll(&p, 1, left) <= 0)
            break;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        // A read of 0 bytes is end of file: the child closed its output.
        if (n <= 0)
            break;
        result.output.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);

    int status = 0;
    // Only a normal exit sets exitCode. A child killed by a signal was already reaped by
    // waitUntil, so the following waitpid fails and endChild is skipped. A child that is still
    // running makes waitpid return 0, and it is ended.
    if (waitUntil(pid, deadline, status) && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (::waitpid(pid, &status, WNOHANG) == 0)
        endChild(pid);
    return result;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    // The given entries come first. An inherited entry is dropped when a given entry has the same
    // name, so a given "FOO=1" replaces an inherited "FOO=2".
    std::vector<std::string> env(environment);
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        // The name keeps its '=', so an inherited FOO is not replaced by an entry that sets
        // FOOBAR.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& extra : environment)
            replaced = replaced || extra.compare(0, name.size(), name) == 0;
        if (!replaced)
            env.push_back(entry);
    }
    std::vector<std::string> args(argv);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);
    // After a failed start, m_pid stays -1, so isRunning() is false and the destructor does
    // nothing.
    if (::posix_spawn(&m_pid, argp[0], nullptr, nullptr, argp.data(), envp.data()) != 0)
        m_pid = -1;
}

ChildProcess::~ChildProcess()
{
    int status = 0;
    // waitpid with WNOHANG reaps a child that has already exited. Only one that is still running
    // is signalled.
    if (m_pid > 0 && ::waitpid(m_pid, &status, WNOHANG) == 0)
        endChild(m_pid);
}

bool ChildProcess::isRunning() const
{
    // Looks without reaping, so the destructor still owns the process id.
    siginfo_t info{};
    // waitid leaves si_pid at 0 when no child has changed state, which is why info starts zeroed.
    return m_pid > 0 && ::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

}  // namespace bvNETTest
