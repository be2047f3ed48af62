// Framing as seen from a raw peer on a real Unix socket: what a session makes
// of the bytes it receives, and the bytes it sends.
#include <sys/socket.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/components/ipc/bvIPCServerFixture.h"
#include "tests/support/bvTestLogCapture.h"

using bvIPCTest::frame;
using bvIPCTest::RawSocket;

namespace {

const std::string kTooLargeText =
    "SessionBase::onReadHeaderCompleted bodySize is too large discarding command while disconnecting client";

struct IncomingCase
{
    const char* name;
    std::vector<std::string> writes;  // each sent on its own, with a pause between
    bool closeAfterWrites;
    std::vector<std::string> bodies;  // what the server must deliver, in order
    bool disconnects;
    const char* level;  // log line expected on "ipc", if any
    std::string logText;
};

void PrintTo(const IncomingCase& c, std::ostream* os)
{
    *os << c.name;
}


std::string header(uint32_t n)
{
    return std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                       static_cast<char>(n)};
}

std::vector<IncomingCase> incomingCases()
{
    return {
        {"EmptyBodyThenReadingGoesOn", {std::string(4, '\0'), frame("next")}, false, {"", "next"}, false, "", ""},
        {"LargestBodyIsDelivered", {frame(std::string(8192, 'a'))}, false, {std::string(8192, 'a')}, false, "", ""},
        {"OneByteOverLimitDisconnects", {header(8193) + "x"}, false, {}, true, "DEBUG", kTooLargeText},
        {"LargestLengthDisconnects", {header(0xFFFFFFFFu)}, false, {}, true, "DEBUG", kTooLargeText},
        {"TwoFramesInOneSegmentInOrder", {frame("ab") + frame("cde")}, false, {"ab", "cde"}, false, "", ""},
        {"HeaderSplitAcrossWrites", {std::string(2, '\0'), std::string(1, '\0') + "\x03" "a", "bc"}, false,
         {"abc"}, false, "", ""},
        {"BodyByteByByte", {header(5), "h", "e", "l", "l", "o"}, false, {"hello"}, false, "", ""},
        {"FrameEndsInTheNextSegment", {frame("ab") + header(2) + "c", "d"}, false, {"ab", "cd"}, false, "", ""},
        // More than one read of the socket takes, in one segment.
        {"LargestBodiesBackToBack",
         {frame(std::string(8192, 'a')) + frame(std::string(8192, 'b')) + frame("c")}, false,
         {std::string(8192, 'a'), std::string(8192, 'b'), "c"}, false, "", ""},
        {"FramesBeforeAnOversizedOneAreDelivered", {frame("a") + frame("b") + header(8193)}, false, {"a", "b"}, true,
         "DEBUG", kTooLargeText},
        {"PeerClosesAfterTwoHeaderBytes", {std::string(2, '\0')}, true, {}, true, "INFO",
         "Session: Connection cleanly shutdown."},
    };
}

class IncomingFrames : public bvIPCTest::ServerFixture, public ::testing::WithParamInterface<IncomingCase>
{
};

TEST_P(IncomingFrames, AreDeliveredWholeOrEndTheSession)
{
    const IncomingCase& c = GetParam();
    bvTest::LogCapture log;
    startLocal();
    RawSocket peer = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1")) << m_events.dump();

    for (const auto& bytes : c.writes) {
        peer.send(bytes);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (c.closeAfterWrites)
        peer.close();

    if (c.disconnects) {
        ASSERT_TRUE(m_events.waitFor("disconnected 1")) << m_events.dump();
        if (!c.closeAfterWrites) {
            EXPECT_TRUE(peer.closedByPeer()) << "the server must close an ended session";
        }
    } else {
        // A last frame shows the session still reads, and that nothing else came before it.
        peer.send(frame("probe"));
        ASSERT_TRUE(m_events.waitFor("message 1 probe")) << m_events.dump();
    }

    std::vector<std::string> expected{"connected 1"};
    for (const auto& body : c.bodies)
        expected.push_back("message 1 " + body);
    expected.push_back(c.disconnects ? "disconnected 1" : "message 1 probe");
    EXPECT_EQ(expected, m_events.all());
    if (*c.level) {
        EXPECT_TRUE(log.contains("ipc", c.level, c.logText)) << log.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Session, IncomingFrames, ::testing::ValuesIn(incomingCases()),
                         [](const ::testing::TestParamInfo<IncomingCase>& info) { return info.param.name; });

using SessionWire = bvIPCTest::ServerFixture;

TEST_F(SessionWire, NothingIsHandedOnAfterASubscriberStoppedTheServer)
{
    m_io.call([this] {
        m_server->sigMessageReceived().connect([this](bvIPC::MessageServer::ClientID, const std::string& body) {
            if (body == "stop") m_server->stop();
        });
    });
    startLocal();
    RawSocket peer = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    // One segment: the frame after "stop" is read together with it.
    peer.send(frame("before") + frame("stop") + frame("after"));
    ASSERT_TRUE(m_events.waitFor("message 1 stop")) << m_events.dump();
    EXPECT_TRUE(peer.closedByPeer());
    m_io.call([] {});  // whatever the server's thread had queued has run by now
    // Whether the stopping server still reports the client's disconnect depends on
    // timing; what matters is that no frame after "stop" is handed on.
    std::vector<std::string> messages;
    for (const std::string& event : m_events.all())
        if (event.rfind("message", 0) == 0)
            messages.push_back(event);
    EXPECT_EQ((std::vector<std::string>{"message 1 before", "message 1 stop"}), messages) << m_events.dump();
}

TEST_F(SessionWire, SentFramesCarryBigEndianLengthThenBody)
{
    startLocal();
    RawSocket peer = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    m_io.call([this] {
        m_server->sendMessage(1, "");
        m_server->sendMessage(1, "abc");
        m_server->sendMessage(1, std::string(300, 'z'));
    });
    EXPECT_EQ(std::string("\x00\x00\x00\x00", 4), peer.read(4));
    EXPECT_EQ(std::string("\x00\x00\x00\x03" "abc", 7), peer.read(7));
    EXPECT_EQ(std::string("\x00\x00\x01\x2c", 4) + std::string(300, 'z'), peer.read(304));
}

TEST_F(SessionWire, BodyOverLimitIsRefusedAndTheSessionGoesOn)
{
    bvTest::LogCapture log;
    startLocal();
    RawSocket peer = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    m_io.call([this] {
        m_server->sendMessage(1, std::string(8193, 'x'));
        m_server->sendMessage(1, std::string(8192, 'y'));
    });
    EXPECT_EQ(frame(std::string(8192, 'y')), peer.read(8196));
    EXPECT_TRUE(log.contains("ipc", "ERROR", "refused a body of 8193 bytes")) << log.dump();
    peer.send(frame("still here"));
    EXPECT_TRUE(m_events.waitFor("message 1 still here")) << m_events.dump();
    EXPECT_EQ(0u, m_events.count("disconnected 1"));
}

TEST_F(SessionWire, FailedWriteEndsTheSessionAndDropsTheQueue)
{
    bvTest::LogCapture log;
    startLocal();
    RawSocket peer = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    // The peer stops reading but keeps its end open: only our writes can fail.
    ASSERT_EQ(0, ::shutdown(peer.fd(), SHUT_RD));
    m_io.call([this] {
        for (int i = 0; i < 3; ++i)
            m_server->sendMessage(1, "lost");
    });
    ASSERT_TRUE(m_events.waitFor("disconnected 1")) << m_events.dump();
    EXPECT_TRUE(log.contains("ipc", "WARN", "SessionBase::onWriteCompleted encountered error: Broken pipe"))
        << log.dump();
    EXPECT_EQ(0u, m_io.call([this] { return m_server->numClients(); }));
    // Writing to the ended session raises nothing more.
    m_io.call([this] { m_server->sendMessage(1, "after"); });
    EXPECT_EQ(1u, m_events.count("disconnected 1"));
}

TEST_F(SessionWire, PeerResetIsReportedAsDisconnect)
{
    bvTest::LogCapture log;
    startLocal();
    RawSocket peer = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    // Closing with unread data makes the kernel reset the connection.
    m_io.call([this] { m_server->sendMessage(1, "unread"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    peer.close();
    ASSERT_TRUE(m_events.waitFor("disconnected 1")) << m_events.dump();
    EXPECT_TRUE(log.contains("ipc", "INFO", "Session: Connection reset by peer.")) << log.dump();
}

}  // namespace
