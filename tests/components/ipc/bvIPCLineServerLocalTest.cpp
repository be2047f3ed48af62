// The line server on a Unix socket, where only the peer process it expects is
// served, and the bound on a line's length.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/ipc/bvIPCLineServer.h"
#include "tests/components/ipc/bvIPCTestSocket.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

namespace {

using namespace std::chrono_literals;
using bvIPC::LineServer;

// Opens a Unix stream socket to `path` and returns its descriptor, or -1 when the connect fails. A
// path longer than sun_path allows is cut rather than overflowed, and the zeroed address keeps the
// last byte as its terminator.
int connectLocal(const boost::filesystem::path& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Plain copying only: forked children of this threaded test call it too.
    const std::size_t length = std::min(path.native().size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path, path.c_str(), length);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Bytes read from `fd` until it closes or `timeoutMs` pass; -1 when it did not close.
int bytesUntilClosed(int fd, int timeoutMs, std::string* received = nullptr)
{
    int total = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p {fd, POLLIN, 0};
        // The deadline is fixed once, so the whole call waits at most `timeoutMs` however many
        // reads it does. With 5000 ms and data after 100 ms, the next poll waits at most about
        // 4900 ms. A timeout or a poll failure gives -1.
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return -1;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // End of stream or a read error ends the count and returns the bytes read before it, so 0
        // means the peer closed having written nothing.
        if (n <= 0) return total;
        total += static_cast<int>(n);
        if (received) received->append(buffer, static_cast<std::size_t>(n));
    }
}

// Another process of this user: connects to the socket, sends `payload` and reports
// (exit status) whether the server closed the connection having written nothing.
class OtherProcessPeer
{
public:
    // The constructor forks. The child does all the work and ends with _exit; the parent only
    // keeps the pid. A failed fork leaves m_pid at -1, which the destructor skips.
    OtherProcessPeer(const boost::filesystem::path& socket, const std::string& payload)
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = connectLocal(socket);
            // Exit status 2 tells the parent that the connect itself failed, which is distinct
            // from a refusal by the server.
            if (fd < 0) ::_exit(2);
            // The server may close first: that must end the write, not the process.
            (void)!::send(fd, payload.data(), payload.size(), MSG_NOSIGNAL);
            ::_exit(bytesUntilClosed(fd, 5000) == 0 ? 0 : 1);
        }
    }
    // A child never waited for by outcome() is killed and reaped. A test that fails early then
    // neither waits out the child's 5 s read nor leaves a zombie.
    ~OtherProcessPeer()
    {
        if (m_pid > 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    pid_t pid() const { return m_pid; }
    // 0: closed without a byte written; 1: got bytes or stayed open; 2: could not connect.
    int outcome()
    {
        // Blocks until the child ends; the child's own 5 s read limit bounds this wait.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_reaped = true;
        // A child ended by a signal rather than by _exit reports -1, which matches none of the
        // three statuses.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
};

// Runs a line server on a local socket in a temp dir; it is built, wired and destroyed on the I/O
// thread, and each signal becomes a string in `events`.
class LocalLineServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        io.call([this] {
            server = std::make_unique<LineServer>(io.io());
            server->sigClientConnected().connect([this] { events.push("connected"); });
            server->sigClientDisconnected().connect([this] { events.push("disconnected"); });
            server->sigLineRead().connect([this](const std::string& line) { events.push("line:" + line); });
            // The check runs on the I/O thread while the test thread sets `expected`, hence the
            // atomic. 0 means no process is expected yet, so the verdict is Undecided; otherwise
            // only the peer with that pid is accepted.
            server->setPeerCheck([this](const LineServer::PeerCredentials& peer) {
                const pid_t wanted = expected;
                if (wanted == 0) return LineServer::PeerVerdict::Undecided;
                return peer.pid == wanted ? LineServer::PeerVerdict::Accept : LineServer::PeerVerdict::Refuse;
            });
            server->startLocal(socketPath());
        });
    }

    void TearDown() override
    {
        io.call([this] { server.reset(); });
    }

    boost::filesystem::path socketPath() const { return dir / "management"; }

    std::string nextEvent(std::chrono::milliseconds timeout = 5s)
    {
        boost::optional<std::string> event = events.pop(timeout);
        return event ? *event : "(none)";
    }

    bvTest::TempDir dir;
    // Stays 0 until a test names the process to serve; the peer check reads it on every call.
    std::atomic<pid_t> expected {0};
    bvIPCTest::IoThread io;
    std::unique_ptr<LineServer> server;
    bvIPCTest::EventQueue<std::string> events;
};

TEST_F(LocalLineServerTest, AnotherProcessIsClosedUnwrittenAndTheExpectedOneIsStillServed)
{
    bvTest::LogCapture log;
    // The test process itself is the expected peer. The forked intruder has another pid but the
    // same uid, so the refusal goes by pid alone.
    expected = ::getpid();
    // The credentials would be the first thing written: nothing may reach the intruder,
    // and its forged state line must never be delivered.
    io.call([this] { server->setListenAfterDisconnect(false); });
    OtherProcessPeer intruder(socketPath(), ">STATE:1,CONNECTED,SUCCESS,10.8.0.2,198.18.0.1,1194,,\r\n");
    // 0 means the server closed the intruder's connection without writing a single byte.
    EXPECT_EQ(0, intruder.outcome());
    EXPECT_TRUE(log.waitFor("ipc", "WARN", "Refused a connection from pid " + std::to_string(intruder.pid()) +
                                               " uid " + std::to_string(::getuid()) + "."))
        << log.dump();

    const int fd = connectLocal(socketPath());
    ASSERT_GE(fd, 0);
    EXPECT_EQ("connected", nextEvent());
    io.call([this] { server->sendLine("password 'Auth' secret"); });
    std::string received;
    ::shutdown(fd, SHUT_WR);
    bytesUntilClosed(fd, 2000, &received);
    EXPECT_EQ("password 'Auth' secret\r\n", received);
    EXPECT_EQ("disconnected", nextEvent());
    EXPECT_EQ("(none)", nextEvent(200ms)) << "the intruder's line was delivered";
    ::close(fd);
}

TEST_F(LocalLineServerTest, APeerWaitsUntilTheExpectedProcessIsKnown)
{
    const int fd = connectLocal(socketPath());
    ASSERT_GE(fd, 0);
    // With `expected` still 0 the peer is held Undecided: the socket is connected, but nothing is
    // reported for 200 ms.
    EXPECT_EQ("(none)", nextEvent(200ms));
    expected = ::getpid();
    // Only the expected pid changed, with no new connection, so the server asks the check again
    // about the peer it is holding.
    EXPECT_EQ("connected", nextEvent());
    ::close(fd);
    EXPECT_EQ("disconnected", nextEvent());
}

TEST_F(LocalLineServerTest, APeerStillUnknownAfterTheLimitIsRefused)
{
    bvTest::LogCapture log;
    const int fd = connectLocal(socketPath());
    ASSERT_GE(fd, 0);
    // The peer is never decided, so it is closed with 0 bytes once the server's limit passes; the
    // extra 3000 ms is slack for that timer.
    EXPECT_EQ(0, bytesUntilClosed(fd, LineServer::kUndecidedPeerLimitMs + 3000));
    EXPECT_TRUE(log.contains("ipc", "WARN", "Refused a connection from pid " + std::to_string(::getpid())));
    ::close(fd);
    // A refused peer raises neither the connected nor the disconnected signal.
    EXPECT_EQ("(none)", nextEvent(100ms));
}

TEST_F(LocalLineServerTest, TheSocketIsPrivateUnnamedInTheLogAndRemovedByStop)
{
    struct stat st {};
    ASSERT_EQ(0, ::lstat(socketPath().c_str(), &st));
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // The mask drops the file-type bits and keeps the permission bits: read and write for the
    // owner, nothing for anyone else.
    EXPECT_EQ(0600u, st.st_mode & 07777);
    // A local socket has no TCP port, so port() gives 0.
    EXPECT_EQ(0, io.call([this] { return server->port(); }));

    bvTest::LogCapture log;
    // The server is restarted here only so that the log capture sees its start message.
    io.call([this] {
        server->stop();
        server->startLocal(socketPath());
    });
    EXPECT_TRUE(log.contains("ipc", "INFO", "Listening on a local socket")) << log.dump();
    EXPECT_FALSE(log.containsText(socketPath().filename().native())) << log.dump();
    io.call([this] { server->stop(); });
    // symlink_status does not follow links, so even a link left at the path would count as
    // existing.
    EXPECT_FALSE(boost::filesystem::exists(boost::filesystem::symlink_status(socketPath())));
}

// Uses TCP on a port the system chooses and has no peer check; line events carry only the bare
// text.
TEST(LineServerLimit, ALineUpToTheCapIsDeliveredAndALongerOneDropsTheConnection)
{
    bvTest::LogCapture log;
    bvIPCTest::IoThread io;
    bvIPCTest::EventQueue<std::string> events;
    std::unique_ptr<LineServer> server;
    unsigned short port = 0;
    io.call([&] {
        server = std::make_unique<LineServer>(io.io());
        server->sigClientDisconnected().connect([&] { events.push("disconnected"); });
        server->sigLineRead().connect([&](const std::string& line) { events.push(line); });
        server->start(0);
        port = server->port();
    });
    bvIPCTest::TestSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", port));
    // A line of exactly kMaxLineBytes before its end is still within the cap.
    const std::string longest(LineServer::kMaxLineBytes, 'a');
    client.send(longest + "\r\n");
    EXPECT_EQ(longest, events.pop(5s).value_or("(none)"));

    // A flood without a line end: cut off once past the cap, not buffered for ever.
    client.send(std::string(LineServer::kMaxLineBytes + 3, 'b'));
    EXPECT_TRUE(client.waitForClose());
    EXPECT_EQ("disconnected", events.pop(5s).value_or("(none)"));
    EXPECT_TRUE(log.contains("ipc", "ERROR", "Dropping the connection: a line longer than 65536 bytes."))
        << log.dump();
    // Destroyed on the I/O thread, as the fixtures' TearDown does, while `io` is still running.
    io.call([&] { server.reset(); });
}

}  // namespace
