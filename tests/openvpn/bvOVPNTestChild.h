#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bvOVPNTest {

// A child process for tests: started with an argument vector (no shell), its
// standard output and error going to a file; killed and reaped on destruction,
// also when the test fails.
class ChildProcess
{
public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits up to timeoutMs for the exit; true when it exited (status in exitStatus()).
    bool wait(int timeoutMs);
    int exitStatus() const { return m_status; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_status = -1;
};

}  // namespace bvOVPNTest
