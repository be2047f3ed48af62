#pragma once

// Running the built install tool and the client from the tests, and a socket
// group of a test's own.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "components/ipc/bvIPCProcess.h"
#include "tests/support/bvTestTempDir.h"

namespace bvAPPTest {

struct Outcome
{
    int status = -1;  // -1: did not end in time and was killed
    std::string output;
};

// Waits for the child `pid` for at most `timeoutMs`, killing it then, and
// takes its status and what it wrote to `outputFile`.
inline Outcome awaitCaptured(pid_t pid, const boost::filesystem::path& outputFile, int timeoutMs)
{
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    outcome.output = bvTest::readFile(outputFile);
    return outcome;
}

// Runs a program with its output in a file of `dir`, with `environment` added
// to the test's, for at most `timeoutMs`.
inline Outcome runCaptured(const std::vector<std::string>& command, const boost::filesystem::path& dir,
                           const std::vector<std::pair<std::string, std::string>>& environment = {},
                           int timeoutMs = 30000)
{
    const boost::filesystem::path outputFile = dir / "command.out";
    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return awaitCaptured(pid, outputFile, timeoutMs);
}

inline bool groupExists(const std::string& name)
{
    return ::getgrnam(name.c_str()) != nullptr;
}

// A socket group of this test alone, removed again when the test ends.
class TestGroup
{
public:
    TestGroup() : m_name("bvtest" + std::to_string(::getpid()) + "_" + std::to_string(next()++)) {}
    ~TestGroup()
    {
        if (!groupExists(m_name)) return;
        bvIPC::Process groupdel("/usr/sbin/groupdel", {m_name});
        groupdel.run();
    }
    TestGroup(const TestGroup&) = delete;
    TestGroup& operator=(const TestGroup&) = delete;
    const std::string& name() const { return m_name; }

private:
    static std::atomic<int>& next()
    {
        static std::atomic<int> counter{0};
        return counter;
    }
    std::string m_name;
};

}  // namespace bvAPPTest
