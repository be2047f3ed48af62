/*
 * Implements the test ChildProcess with posix_spawn. argv[0] is run by path with the current
 * environment. Standard output goes to a file created or truncated with mode 0600, standard error
 * is duplicated onto it, and standard input reads /dev/null. wait polls waitpid without blocking
 * every 10 ms until the child exits or the deadline passes, and records the status. The destructor
 * kills and reaps any child that wait has not collected.
 */
#include "tests/openvpn/bvOVPNTestChild.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bvOVPNTest {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& outputFile)
{
    std::vector<char*> args;
    // posix_spawn takes non-const char pointers. The strings in argv outlive the call, so pointing
    // into them is enough.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in order, so descriptor 2 is duplicated from the already opened output
    // file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // posix_spawn does no PATH search, so argv[0] must be a full path.
    int error = posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        m_pid = -1;
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

ChildProcess::~ChildProcess()
{
    // After a successful wait m_pid is -1, so an exited child is neither killed nor waited for
    // twice.
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
}

bool ChildProcess::wait(int timeoutMs)
{
    if (m_pid <= 0) return true;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            // A child killed by a signal is reported as 128 plus the signal number; SIGKILL (9),
            // for example, gives 137.
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            m_pid = -1;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace bvOVPNTest
