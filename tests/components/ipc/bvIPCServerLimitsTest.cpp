// What the message server does not let one client take: its output queue, its
// share of the sessions, a place held without a word; and what stop() still
// delivers before it closes the connections.
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/ipc/bvIPCSession.h"
#include "tests/components/ipc/bvIPCServerFixture.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestWait.h"

using bvIPCTest::frame;
using bvIPCTest::RawSocket;

namespace {

using ServerLimitsTest = bvIPCTest::ServerFixture;

// The queue limit is 64 KiB while 1000 bodies of 8000 bytes make 8 MB, far more than the limit and
// the socket buffers together.
TEST_F(ServerLimitsTest, AClientThatNeverReadsIsClosedOnceItsQueueIsFull)
{
    bvTest::LogCapture log;
    m_io.call([this] { m_server->setMaxQueuedBytes(64 * 1024); });
    startLocal();
    RawSocket idle = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));

    // Far more than the socket buffers and the queue hold together.
    const std::string body(8000, 'x');
    int accepted = 0;
    for (int i = 0; i < 1000; ++i) {
        // Each send runs on the server's thread; the loop stops at the first refusal, which comes
        // once the session has been closed.
        if (!m_io.call([&] { return m_server->sendMessage(1, body); })) break;
        ++accepted;
    }
    // At least one send must have been refused.
    EXPECT_LT(accepted, 1000);
    EXPECT_TRUE(m_events.waitFor("disconnected 1")) << m_events.dump();
    EXPECT_TRUE(log.contains("ipc", "WARN", "Closing a session whose peer leaves")) << log.dump();
    // The closed client's id is no longer served.
    EXPECT_FALSE(m_io.call([&] { return m_server->sendMessage(1, body); }));
}

TEST_F(ServerLimitsTest, SendReportsWhatItRefuses)
{
    startLocal();
    RawSocket client = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    struct Row
    {
        const char* name;
        bvIPC::MessageServer::ClientID id;
        size_t size;
        bool sent;
    };
    // A body of exactly kMaxMessageSize is sent, one byte more is refused, and an id with no
    // client behind it is refused.
    const Row rows[] = {
        {"a frame's worth", 1, bvIPC::kMaxMessageSize, true},
        {"one byte more than a frame", 1, bvIPC::kMaxMessageSize + 1, false},
        {"a client that is not connected", 9, 10, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.sent, m_io.call([&] { return m_server->sendMessage(row.id, std::string(row.size, 'y')); }))
            << row.name;
}

TEST_F(ServerLimitsTest, AClientThatSaysNothingIsClosedAndOneThatSpokeIsKept)
{
    // A client that sends no complete frame within 300ms is closed.
    m_io.call([this] { m_server->setSilentClientLimit(std::chrono::milliseconds(300)); });
    startLocal();
    RawSocket speaking = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    speaking.send(frame("hello"));
    ASSERT_TRUE(m_events.waitFor("message 1 hello"));
    RawSocket silent = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 2"));
    // Half a frame is not a word.
    silent.send(frame("unfinished").substr(0, 6));

    EXPECT_TRUE(m_events.waitFor("disconnected 2")) << m_events.dump();
    EXPECT_TRUE(silent.closedByPeer());
    // Past the limit, the client that spoke is still served.
    ASSERT_TRUE(bvTest::waitUntil([&] { return m_events.count("disconnected 2") == 1; }));
    speaking.send(frame("still here"));
    EXPECT_TRUE(m_events.waitFor("message 1 still here")) << m_events.dump();
    // The client that sent a frame was never closed.
    EXPECT_EQ(0u, m_events.count("disconnected 1"));
}

TEST_F(ServerLimitsTest, StopDeliversWhatWasQueuedThenClosesEveryConnection)
{
    startLocal();
    RawSocket first = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    RawSocket second = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 2"));

    std::atomic<int> drained{0};
    // Queued and stopped in one handler, so nothing was written before stop().
    m_io.call([&] {
        // sendMessage without an id goes to both clients: 50 frames of about 4000 bytes each, all
        // still queued when stop() is called.
        for (int i = 0; i < 50; ++i) m_server->sendMessage("notice " + std::to_string(i) + std::string(4000, '.'));
        // The drained callback has not run yet when stop() returns.
        m_server->stop([&] { ++drained; });
        EXPECT_EQ(0, drained.load()) << "never called inside stop()";
    });
    // Both disconnects are already recorded once the handler returns, so stop() reports them
    // during the call itself.
    EXPECT_EQ(1u, m_events.count("disconnected 1"));
    EXPECT_EQ(1u, m_events.count("disconnected 2"));
    for (RawSocket* client : {&first, &second}) {
        for (int i = 0; i < 50; ++i) {
            const std::string body = "notice " + std::to_string(i) + std::string(4000, '.');
            // Each client still reads all 50 frames whole and in order, and only then finds the
            // connection closed.
            ASSERT_EQ(frame(body), client->read(frame(body).size())) << i;
        }
        EXPECT_TRUE(client->closedByPeer());
    }
    // The drained callback runs exactly once, after the queues have been written out.
    EXPECT_TRUE(bvTest::waitUntil([&] { return drained == 1; }, 5000));
}

TEST_F(ServerLimitsTest, StopGivesUpOnAClientThatDoesNotReadAfterTheDrainLimit)
{
    bvTest::LogCapture log;
    // stop() waits at most 200ms for a peer to take its queued bytes.
    m_io.call([this] { m_server->setDrainLimit(std::chrono::milliseconds(200)); });
    startLocal();
    RawSocket stuck = RawSocket::connectLocal(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));

    std::atomic<int> drained{0};
    m_io.call([&] {
        // 100 frames of 8000 bytes (800 KB) to a peer that never reads cannot drain within the
        // limit.
        for (int i = 0; i < 100; ++i) m_server->sendMessage(std::string(8000, 'z'));
        m_server->stop([&] { ++drained; });
    });
    // The callback still runs once the limit passes, and the WARN reports the bytes left behind.
    EXPECT_TRUE(bvTest::waitUntil([&] { return drained == 1; }, 5000));
    EXPECT_TRUE(log.contains("ipc", "WARN", "bytes its peer did not take in time")) << log.dump();
    // What did arrive ends in a closed connection, not a hang.
    stuck.setTimeout(2000);
    // Each read waits at most 2s; an empty read ends the loop once what did arrive has been read.
    while (!stuck.read(65536).empty()) {
    }
    EXPECT_TRUE(stuck.closedByPeer());
}

TEST_F(ServerLimitsTest, StopWithNoClientsReportsDrainedAtOnce)
{
    startLocal();
    std::atomic<int> drained{0};
    // With nothing queued, the drained callback runs without waiting.
    m_io.call([&] { m_server->stop([&] { ++drained; }); });
    EXPECT_TRUE(bvTest::waitUntil([&] { return drained == 1; }, 5000));
}

}  // namespace
