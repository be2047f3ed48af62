#include <ifaddrs.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/system/system_error.hpp>
#include <gtest/gtest.h>

#include "components/ipc/bvIPCLineServer.h"
#include "tests/components/ipc/bvIPCTestSocket.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestWait.h"

namespace {

using bvIPCTest::TestSocket;
using namespace std::chrono_literals;

// While it is held, the process can open no descriptor: the limit sits at the
// lowest free one, so every one below is in use. Put back when released.
class DescriptorShortage
{
public:
    DescriptorShortage()
    {
        if (::getrlimit(RLIMIT_NOFILE, &m_original) != 0) throw std::runtime_error("getrlimit");
        const int lowestFree = ::dup(0);
        if (lowestFree < 0) throw std::runtime_error("dup");
        ::close(lowestFree);
        rlimit tight = m_original;
        tight.rlim_cur = static_cast<rlim_t>(lowestFree);
        if (::setrlimit(RLIMIT_NOFILE, &tight) != 0) throw std::runtime_error("setrlimit");
    }
    ~DescriptorShortage() { release(); }
    DescriptorShortage(const DescriptorShortage&) = delete;
    DescriptorShortage& operator=(const DescriptorShortage&) = delete;

    void release()
    {
        if (m_held) ::setrlimit(RLIMIT_NOFILE, &m_original);
        m_held = false;
    }

private:
    rlimit m_original{};
    bool m_held = true;
};

// A TCP socket made now, connected later, closed with the object.
struct ClientSocket
{
    ClientSocket() : fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~ClientSocket()
    {
        if (fd >= 0) ::close(fd);
    }
    bool connectTo(unsigned short port) const
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    void close()
    {
        ::close(fd);
        fd = -1;
    }
    int fd;
};

// A line server on its own I/O thread; every signal lands in one event queue as
// "connected", "disconnected" or "line:<text>".
class LineServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        io.call([this] {
            server = std::make_unique<bvIPC::LineServer>(io.io());
            server->sigClientConnected().connect([this] { events.push("connected"); });
            server->sigClientDisconnected().connect([this] { events.push("disconnected"); });
            server->sigLineRead().connect([this](const std::string& line) { events.push("line:" + line); });
        });
    }

    void TearDown() override
    {
        io.call([this] { server.reset(); });
    }

    unsigned short start()
    {
        unsigned short port = 0;
        io.call([&] {
            server->start(0);
            port = server->port();
        });
        return port;
    }

    unsigned short port()
    {
        unsigned short port = 0;
        io.call([&] { port = server->port(); });
        return port;
    }

    std::string nextEvent(std::chrono::milliseconds timeout = 5s)
    {
        boost::optional<std::string> event = events.pop(timeout);
        return event ? *event : "(none)";
    }

    bvIPCTest::IoThread io;
    std::unique_ptr<bvIPC::LineServer> server;
    bvIPCTest::EventQueue<std::string> events;
};

TEST_F(LineServerTest, StartLetsTheSystemChooseThePortAndStopReleasesIt)
{
    bvTest::LogCapture log;
    const unsigned short chosen = start();
    ASSERT_NE(0, chosen);
    EXPECT_TRUE(log.contains("ipc", "INFO", "Listening on port " + std::to_string(chosen))) << log.dump();

    io.call([this] { server->start(0); });  // already listening: keeps its port
    EXPECT_EQ(chosen, port());
    EXPECT_EQ(1u, log.count("ipc", "INFO", "Listening on port "));

    io.call([this] { server->stop(); });
    EXPECT_EQ(0, port());
    TestSocket client;
    EXPECT_FALSE(client.connect("127.0.0.1", chosen));

    const unsigned short again = start();  // a stopped server can start anew
    EXPECT_NE(0, again);
    EXPECT_TRUE(client.connect("127.0.0.1", again));
    EXPECT_EQ("connected", nextEvent());
}

TEST_F(LineServerTest, ListensOnTheLoopbackAddressOnly)
{
    const unsigned short p = start();
    std::vector<std::string> otherAddresses = {"127.0.0.2"};
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) == 0) {
        for (ifaddrs* i = interfaces; i; i = i->ifa_next) {
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
                continue;
            char text[INET_ADDRSTRLEN];
            ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof text);
            if (std::string(text) != "127.0.0.1")
                otherAddresses.push_back(text);  // this host's own addresses: the traffic stays local
        }
        ::freeifaddrs(interfaces);
    }
    for (const std::string& address : otherAddresses) {
        TestSocket client;
        EXPECT_FALSE(client.connect(address, p)) << "reachable on " << address;
    }
    TestSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", p));
    EXPECT_EQ("connected", nextEvent());
}

TEST_F(LineServerTest, StartOnAPortInUseThrowsAndLeavesTheServerStopped)
{
    bvIPCTest::IoThread otherIo;
    std::unique_ptr<bvIPC::LineServer> other;
    unsigned short taken = 0;
    otherIo.call([&] {
        other = std::make_unique<bvIPC::LineServer>(otherIo.io());
        other->start(0);
        taken = other->port();
    });
    EXPECT_THROW(io.call([&] { server->start(taken); }), boost::system::system_error);
    EXPECT_EQ(0, port());
    otherIo.call([&] { other.reset(); });
}

struct LineCase
{
    const char* name;
    std::vector<std::string> packets;  // sent one by one, with a pause between
    std::vector<std::string> lines;    // what subscribers must receive, in order
};

// Names the case instead of dumping its bytes into the test name.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineServerLines : public LineServerTest, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(LineServerLines, DeliversEachCompleteLineWithoutItsEnd)
{
    TestSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", start()));
    ASSERT_EQ("connected", nextEvent());
    for (const std::string& packet : GetParam().packets) {
        client.send(packet);
        std::this_thread::sleep_for(20ms);
    }
    for (const std::string& line : GetParam().lines)
        EXPECT_EQ("line:" + line, nextEvent());
    EXPECT_EQ("(none)", nextEvent(200ms));  // nothing else, in particular no partial line
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineServerLines,
    ::testing::Values(
        LineCase{"TwoLinesInOnePacket", {"a\r\nb\r\n"}, {"a", "b"}},
        LineCase{"LoneCarriageReturnStaysInTheLine", {"x\ry\r\n"}, {"x\ry"}},
        LineCase{"NulByteStaysInTheLine", {std::string("a\0b\r\n", 5)}, {std::string("a\0b", 3)}},
        LineCase{"LineSplitOverPackets", {">STATE:1,CONN", "ECTED\r", "\n"}, {">STATE:1,CONNECTED"}},
        LineCase{"CrLfSplitFromNextLine", {"one\r", "\ntwo\r\nthr", "ee\r\n"}, {"one", "two", "three"}},
        LineCase{"EmptyLine", {"\r\n"}, {""}},
        LineCase{"UnfinishedLineIsHeldBack", {"first\r\nsecond"}, {"first"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(LineServerTest, UnfinishedLineIsDroppedWhenTheClientCloses)
{
    TestSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", start()));
    ASSERT_EQ("connected", nextEvent());
    client.send("done\r\npartial");
    EXPECT_EQ("line:done", nextEvent());
    client.close();
    EXPECT_EQ("disconnected", nextEvent());
    EXPECT_EQ("(none)", nextEvent(200ms));
}

TEST_F(LineServerTest, SendLineAppendsCrLfAndKeepsTheOrder)
{
    TestSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", start()));
    ASSERT_EQ("connected", nextEvent());

    io.call([this] { server->sendLine("x"); });
    EXPECT_EQ(std::string("\x78\x0D\x0A"), client.receive(3));

    const std::string big(100000, 'p');  // larger than a socket buffer: written in parts
    io.call([&] {
        server->sendLine("state on");
        server->sendLine(big);
        server->sendLine("");
        server->sendLine("hold release");
    });
    const std::string expected = "state on\r\n" + big + "\r\n\r\nhold release\r\n";
    EXPECT_EQ(expected, client.receive(expected.size()));
}

TEST_F(LineServerTest, SendLineWithoutAClientGoesNowhere)
{
    io.call([this] { server->sendLine("nobody"); });  // not started
    const unsigned short p = start();
    io.call([this] { server->sendLine("before"); });  // started, nobody connected yet
    TestSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", p));
    ASSERT_EQ("connected", nextEvent());
    io.call([this] { server->sendLine("after"); });
    EXPECT_EQ("after\r\n", client.receive(7));
}

class LineServerSecondClient : public LineServerTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(LineServerSecondClient, WaitsForTheFirstAndIsAcceptedOnlyWhenListeningAfterDisconnect)
{
    const bool listenAfterDisconnect = GetParam();
    io.call([&] { server->setListenAfterDisconnect(listenAfterDisconnect); });
    const unsigned short p = start();

    TestSocket first;
    ASSERT_TRUE(first.connect("127.0.0.1", p));
    ASSERT_EQ("connected", nextEvent());
    first.send("from first\r\n");
    ASSERT_EQ("line:from first", nextEvent());

    TestSocket second;  // completes in the listen queue, but is not served
    ASSERT_TRUE(second.connect("127.0.0.1", p));
    second.send("from second\r\n");
    EXPECT_EQ("(none)", nextEvent(300ms));
    io.call([this] { server->sendLine("to the first"); });
    EXPECT_EQ("to the first\r\n", first.receive(14));

    first.close();
    EXPECT_EQ("disconnected", nextEvent());
    if (listenAfterDisconnect) {
        EXPECT_EQ("connected", nextEvent());
        EXPECT_EQ("line:from second", nextEvent());
        io.call([this] { server->sendLine("to the second"); });
        EXPECT_EQ("to the second\r\n", second.receive(15));
    } else {
        EXPECT_EQ("(none)", nextEvent(300ms));
        EXPECT_NE(0, port());  // still listening, accepting nobody
    }
}

INSTANTIATE_TEST_SUITE_P(ListenAfterDisconnect, LineServerSecondClient, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

TEST_F(LineServerTest, AResetConnectionRaisesTheDisconnect)
{
    bvTest::LogCapture log;
    io.call([this] { server->setListenAfterDisconnect(true); });
    const unsigned short p = start();
    TestSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", p));
    ASSERT_EQ("connected", nextEvent());
    client.reset();
    EXPECT_EQ("disconnected", nextEvent());
    // An ordinary way for a peer to leave: no warning.
    EXPECT_TRUE(log.contains("ipc", "DEBUG", "the peer reset the connection")) << log.dump();
    EXPECT_TRUE(log.find("", "ipc", "WARN").empty()) << log.dump();

    TestSocket next;  // the server goes on serving the next client
    ASSERT_TRUE(next.connect("127.0.0.1", p));
    EXPECT_EQ("connected", nextEvent());
}

TEST_F(LineServerTest, StopKeepsTheConnectedClientAndEndsThePendingAcceptQuietly)
{
    bvTest::LogCapture log;
    const unsigned short p = start();
    TestSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", p));
    ASSERT_EQ("connected", nextEvent());
    io.call([this] { server->stop(); });
    client.send("still here\r\n");
    EXPECT_EQ("line:still here", nextEvent());
    EXPECT_EQ(0, port());

    // Stop closes the listening socket and the pending accept ends as aborted:
    // the ordinary end of every session, which is no warning.
    client.close();
    io.call([this] { server->setListenAfterDisconnect(true); });
    const unsigned short again = start();
    io.call([this] { server->stop(); });
    io.call([] {});  // the aborted accept's handler has run
    io.call([] {});
    EXPECT_TRUE(log.find("", "ipc", "WARN").empty()) << log.dump();
    TestSocket late;
    EXPECT_FALSE(late.connect("127.0.0.1", again));
}

// The pauses, in ms, the server announced between failed accepts, in order; -1
// for a failure announced without its pause.
std::vector<int> announcedPauses(const bvTest::LogCapture& log)
{
    const std::string marker = "; trying again in ";
    std::vector<int> pauses;
    for (const bvTest::LogLine& line : log.find("Server::onAccept: Too many open files", "ipc", "WARN")) {
        const std::size_t at = line.message.find(marker);
        pauses.push_back(at == std::string::npos ? -1 : std::stoi(line.message.substr(at + marker.size())));
    }
    return pauses;
}

// Out of descriptors, accepting fails; the server keeps trying after pauses that
// double up to a second, and serves the client once descriptors are free again.
TEST_F(LineServerTest, AcceptErrorsBackOffAndTheClientIsServedOnceTheyEnd)
{
    bvTest::LogCapture log;
    const unsigned short p = start();
    ClientSocket client;
    ASSERT_GE(client.fd, 0);
    {
        DescriptorShortage shortage;
        ASSERT_TRUE(client.connectTo(p));
        // The pauses add up to about 2.3 s before the tenth failure.
        ASSERT_TRUE(bvTest::waitUntil(
            [&] { return log.count("ipc", "WARN", "Server::onAccept: Too many open files") >= 9; }, 30000))
            << log.dump();
        EXPECT_EQ("(none)", nextEvent(0ms));
    }
    std::vector<int> pauses = announcedPauses(log);
    pauses.resize(9);
    EXPECT_EQ((std::vector<int>{10, 20, 40, 80, 160, 320, 640, 1000, 1000}), pauses) << log.dump();

    EXPECT_EQ("connected", nextEvent(10s));
    const std::string line = "served\r\n";
    ASSERT_EQ(static_cast<ssize_t>(line.size()), ::send(client.fd, line.data(), line.size(), MSG_NOSIGNAL));
    EXPECT_EQ("line:served", nextEvent());
}

// The pauses between failed accepts start over once an accept works: a server
// that went through a long shortage retries the next failure after the first,
// short pause, not the longest one it reached.
TEST_F(LineServerTest, AnAcceptThatWorksStartsThePausesOver)
{
    bvTest::LogCapture log;
    io.call([this] { server->setListenAfterDisconnect(true); });
    const unsigned short p = start();
    ClientSocket first;
    ClientSocket second;
    ASSERT_GE(first.fd, 0);
    ASSERT_GE(second.fd, 0);

    {
        DescriptorShortage shortage;
        ASSERT_TRUE(first.connectTo(p));
        ASSERT_TRUE(log.waitFor("ipc", "WARN", "Too many open files; trying again in 1000 ms", 30000)) << log.dump();
    }
    ASSERT_EQ("connected", nextEvent(10s));
    first.close();
    ASSERT_EQ("disconnected", nextEvent());

    log.clear();
    DescriptorShortage shortage;
    ASSERT_TRUE(second.connectTo(p));
    ASSERT_TRUE(log.waitFor("ipc", "WARN", "Server::onAccept: Too many open files", 10000)) << log.dump();
    EXPECT_EQ(10, announcedPauses(log).front()) << log.dump();
    shortage.release();
    EXPECT_EQ("connected", nextEvent(10s));
}

}  // namespace
