// The message server on a listening socket handed over by systemd socket
// activation (systemd-socket-activate starts a test child with it).
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "components/ipc/bvIPCSocketActivation.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestTempDir.h"

using bvIPCTest::frame;
using bvIPCTest::RawSocket;

namespace {

// One parameter set: systemd-socket-activate hands the listening sockets over in the order of its
// --listen options, and the colon-separated --fdname names are matched to them in that same order.
struct ActivationCase
{
    const char* name;
    std::vector<std::string> sockets;  // file names, in the order handed over
    std::string fdNames;               // --fdname value, empty for none
    // Indexes paths, so it must be smaller than the number of sockets.
    size_t served;                     // index of the socket the server must take
};

// gtest prints a parameter through this, so failure messages show the case name instead of raw
// bytes.
void PrintTo(const ActivationCase& c, std::ostream* os)
{
    *os << c.name;
}

class SocketActivation : public ::testing::TestWithParam<ActivationCase>
{
};

// Polls stat every 10 ms until the path exists; with 5000 ms that is about 500 tries before it
// gives up and returns false.
bool waitForFile(const std::string& path, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    struct stat st;
    while (::stat(path.c_str(), &st) != 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST_P(SocketActivation, ServerServesTheSocketNamedMasterSocketElseTheFirst)
{
    const ActivationCase& c = GetParam();
    bvTest::TempDir dir("bvipc-activate");
    std::vector<std::string> paths;
    std::vector<std::string> arguments{"systemd-socket-activate"};
    for (const auto& name : c.sockets) {
        paths.push_back((dir / name).string());
        arguments.push_back("--listen=" + paths.back());
    }
    if (!c.fdNames.empty())
        arguments.push_back("--fdname=" + c.fdNames);
    arguments.push_back(BV_TEST_ACTIVATED_SERVER);
    // These pointers point into the strings in arguments, so arguments must stay alive until
    // execvp runs; execvp needs the closing null entry.
    std::vector<char*> argv;
    for (auto& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child either becomes the activator or leaves at once with _exit(127), so it never goes
    // on to run the rest of the test.
    if (pid == 0) {
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // If an assertion below returns early, the guard kills and reaps the activator.
    bvIPCTest::ChildGuard child(pid);
    for (const auto& path : paths)
        ASSERT_TRUE(waitForFile(path, 5000)) << path;

    // The expected reply is the served path followed by "|ping", so a reply from the wrong socket
    // fails the comparison.
    const std::string& served = paths[c.served];
    {
        // The file appears at bind, a moment before the socket listens.
        RawSocket client;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Connecting is retried until it works; once the deadline has passed, ASSERT_LT ends the
        // test.
        for (;;) {
            try {
                client = RawSocket::connectLocal(served);
                break;
            } catch (const std::runtime_error&) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "never listened: " << served;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        client.send(frame("ping"));
        const std::string expected = frame(served + "|ping");
        EXPECT_EQ(expected, client.read(expected.size()));
    }
    // The last client gone, the server ends cleanly.
    const int status = child.wait(10000);
    // Fails when the child was killed by a signal or ran past the wait, in which case wait returns
    // -1.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(0, WEXITSTATUS(status));
}

INSTANTIATE_TEST_SUITE_P(
    MessageServer, SocketActivation,
    ::testing::Values(ActivationCase{"NamedMasterSocket", {"a.sock"}, "MasterSocket", 0},
                      ActivationCase{"MasterSocketAfterAnother", {"a.sock", "b.sock"}, "Other:MasterSocket", 1},
                      ActivationCase{"UnnamedTakesTheFirst", {"a.sock", "b.sock"}, "", 0}),
    [](const ::testing::TestParamInfo<ActivationCase>& info) { return info.param.name; });

// With both activation variables unset, no socket counts as handed over, so the call returns -1
// and fills failure.
TEST(SocketActivationOutside, NoSocketHandedOverIsAFailure)
{
    ::unsetenv("LISTEN_FDS");
    ::unsetenv("LISTEN_PID");
    std::string failure;
    EXPECT_EQ(-1, bvIPC::activatedListeningSocket("MasterSocket", failure));
    EXPECT_EQ("No socket was handed over by socket activation.", failure);
}

}  // namespace
