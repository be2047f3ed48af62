#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace bvNETTest {

struct CommandResult
{
    int exitCode = -1;   // -1 when it did not end in time or could not start
    std::string output;  // standard output and error
};

// Runs a program (absolute path first) and waits for it, at most `timeoutMs`.
CommandResult runCommand(const std::vector<std::string>& argv, int timeoutMs = 10000);

// A child process that runs until the object goes: then it is terminated (killed if
// it does not end within a second) and reaped.
class ChildProcess
{
public:
    // `environment`: extra NAME=value entries on top of this process's environment.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isRunning() const;

private:
    pid_t m_pid = -1;
};

}  // namespace bvNETTest
