// The message client against a real message server and raw peers.
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <boost/system/system_error.hpp>
#include <gtest/gtest.h>

#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCMessageClientResponder.h"
#include "tests/components/ipc/bvIPCForeignListener.h"
#include "tests/components/ipc/bvIPCServerFixture.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"

using bvIPCTest::frame;
using bvIPCTest::RawSocket;

namespace {

// Adds a message client on the same I/O thread as the fixture's server. The client's signals land
// in m_clientEvents as strings, kept apart from the server's m_events.
class MessageClientTest : public bvIPCTest::ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        m_io.call([this] {
            m_client = std::make_unique<bvIPC::MessageClient>(m_io.io());
            // Each failure adds two events, its error code and then its reason, so counting
            // "connect error N" shows what the connect itself returned.
            m_client->sigConnectFailed().connect(
                [this](const std::string& reason, const boost::system::error_code& error) {
                    // First: a test that saw the failure finds its error beside it.
                    m_clientEvents.add("connect error " + std::to_string(error.value()));
                    m_clientEvents.add("connect failed " + reason);
                });
            m_client->sigConnected().connect([this] { m_clientEvents.add("connected"); });
            m_client->sigDisconnected().connect([this] { m_clientEvents.add("disconnected"); });
            m_client->sigMessageReceived().connect(
                [this](const std::string& body) { m_clientEvents.add("received " + body); });
        });
    }

    // The client is destroyed first, on the I/O thread, before the fixture tears the server down.
    void TearDown() override
    {
        m_io.call([this] { m_client.reset(); });
        ServerFixture::TearDown();
    }

    // Runs connectLocal on the I/O thread. An exception it throws reaches the caller, which the
    // overlong-path test relies on.
    void connect(const std::string& path)
    {
        m_io.call([&] { m_client->connectLocal(path); });
    }

    bvIPCTest::Events m_clientEvents;
    std::unique_ptr<bvIPC::MessageClient> m_client;
};

TEST_F(MessageClientTest, MissingSocketFailsOnceAndTheClientCanConnectLater)
{
    bvTest::LogCapture log;
    // No server has started yet, so nothing exists at m_path.
    connect(m_path);
    ASSERT_TRUE(m_clientEvents.waitFor("connect failed No such file or directory")) << m_clientEvents.dump();
    // The connect's own error goes with it: callers tell a missing socket from a refused one.
    EXPECT_EQ(1u, m_clientEvents.count("connect error " + std::to_string(ENOENT))) << m_clientEvents.dump();
    EXPECT_TRUE(log.contains("ipc", "WARN", "Connection failed: No such file or directory")) << log.dump();

    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
    // The second attempt added no further failure: a failed connect is reported once and is not
    // retried on its own.
    EXPECT_EQ(1u, m_clientEvents.count("connect failed No such file or directory"));
    // "connected 1" is the server's first session.
    EXPECT_TRUE(m_events.waitFor("connected 1"));
}

TEST_F(MessageClientTest, ExchangesBodiesWithTheServer)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    ASSERT_TRUE(m_clientEvents.waitFor("connected"));
    // Five bytes holding a NUL, a line feed and 0xff show that bodies are not text lines; the
    // explicit length keeps the NUL.
    const std::string binary("a\0b\n\xff", 5);
    m_io.call([&] {
        m_client->sendMessage("to server");
        m_server->sendMessage(1, binary);
        // An empty body is still a message; it reaches the client as "received " with nothing
        // after it.
        m_server->sendMessage(1, "");
    });
    EXPECT_TRUE(m_events.waitFor("message 1 to server")) << m_events.dump();
    ASSERT_TRUE(m_clientEvents.waitFor("received ")) << m_clientEvents.dump();
    const std::vector<std::string> expected{"connected", "received " + binary, "received "};
    // Both bodies arrive in the order sent, and nothing else is reported.
    EXPECT_EQ(expected, m_clientEvents.all());
}

TEST_F(MessageClientTest, BodySentWhileConnectingGoesOutOnceConnected)
{
    startLocal();
    m_io.call([this] {
        m_client->sendMessage("before connect");  // no session: dropped
        m_client->connectLocal(m_path);
        // Queued for the session being opened and sent once it connects.
        m_client->sendMessage("while connecting");
    });
    EXPECT_TRUE(m_events.waitFor("message 1 while connecting")) << m_events.dump();
    EXPECT_EQ(0u, m_events.count("message 1 before connect"));
}

// Held, a body given with no session open waits for the next session that
// connects: before any connect, across a failed connect, and after the peer left.
TEST_F(MessageClientTest, HeldBodiesReachTheNextSessionInOrder)
{
    // With holding on, bodies given while no session exists are kept instead of dropped.
    m_io.call([this] {
        m_client->holdUntilConnected();
        m_client->sendMessage("before connect");
        m_client->connectLocal(m_path);  // nobody listens yet
    });
    ASSERT_TRUE(m_clientEvents.waitFor("connect failed No such file or directory")) << m_clientEvents.dump();
    startLocal();
    m_io.call([this] {
        m_client->sendMessage("after a failed connect");
        // The failed attempt is disconnected first, because a client still holding an ended
        // session ignores connectLocal, as the server-close test shows.
        m_client->disconnect();
        m_client->connectLocal(m_path);
        m_client->sendMessage("while connecting");
    });
    ASSERT_TRUE(m_events.waitFor("message 1 while connecting")) << m_events.dump();
    const std::vector<std::string> first{"connected 1", "message 1 before connect",
                                         "message 1 after a failed connect", "message 1 while connecting"};
    // All three held or queued bodies arrive on one session, in the order they were given.
    EXPECT_EQ(first, m_events.all());

    m_io.call([this] { m_server->stop(); });
    ASSERT_TRUE(m_clientEvents.waitFor("disconnected")) << m_clientEvents.dump();
    m_io.call([this] { m_client->sendMessage("while the peer is away"); });
    ::unlink(m_path.c_str());
    // The old file is removed first because bind fails on a path that already exists.
    startLocal();
    m_io.call([this] {
        m_client->disconnect();
        m_client->connectLocal(m_path);
    });
    // The body given while the peer was away reaches session 2, the next one.
    EXPECT_TRUE(m_events.waitFor("message 2 while the peer is away")) << m_events.dump();
}

TEST_F(MessageClientTest, ServerCloseDisconnectsOnceAndNeedsDisconnectBeforeReconnecting)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    m_io.call([this] { m_server->stop(); });
    ASSERT_TRUE(m_clientEvents.waitFor("disconnected")) << m_clientEvents.dump();

    ::unlink(m_path.c_str());
    startLocal();
    connect(m_path);  // still holds the ended session: ignored
    // Gives an ignored connect time to show up as a second "connected" if it were not ignored.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(1u, m_clientEvents.count("connected"));
    EXPECT_EQ(1u, m_clientEvents.count("disconnected"));

    m_io.call([this] {
        m_client->disconnect();
        m_client->connectLocal(m_path);
    });
    // The second "connected" event: connecting works again once disconnect has dropped the ended
    // session.
    EXPECT_TRUE(m_clientEvents.waitFor("connected", 2)) << m_clientEvents.dump();
}

TEST_F(MessageClientTest, DisconnectClosesTheConnectionQuietly)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    ASSERT_TRUE(m_clientEvents.waitFor("connected"));
    m_io.call([this] { m_client->disconnect(); });
    EXPECT_TRUE(m_events.waitFor("disconnected 1")) << m_events.dump();
    // A disconnect the client asked for raises no disconnected signal on the client's own side.
    EXPECT_EQ(0u, m_clientEvents.count("disconnected"));
}

TEST_F(MessageClientTest, OverlongPathThrowsAndLeavesTheClientIdle)
{
    // 108 bytes fills all of sun_path on Linux and leaves no room for the terminator.
    const std::string tooLong(108, 'x');
    EXPECT_THROW(connect(tooLong), boost::system::system_error);
    startLocal();
    connect(m_path);
    // The throw left no half-open state behind: a later connect still works.
    EXPECT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
}

TEST_F(MessageClientTest, ConnectsOverTCPOnLoopback)
{
    // Port 0 lets the system choose; tcpPort() reports the port it chose.
    const unsigned short port = m_io.call([this] {
        m_server->startTCP(0);
        return m_server->tcpPort();
    });
    m_io.call([&] { m_client->connectTCP(port); });
    ASSERT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
    m_io.call([this] { m_client->sendMessage("over tcp"); });
    EXPECT_TRUE(m_events.waitFor("message 1 over tcp")) << m_events.dump();
}

// Who may be at the other end when the client requires root: the socket file
// and the listening process must both be root's. A refused peer is a failed
// connect, and what was queued while connecting never reaches it.
struct PeerRow
{
    const char* name;
    bool socketFileOfNobody;  // the file chowned to nobody, root listening
    bool listenerIsNobody;    // root's file, listen() made by nobody
    const char* failure;      // "" when the client connects
};

void PrintTo(const PeerRow& row, std::ostream* out) { *out << row.name; }

class MessageClientPeerTest : public MessageClientTest, public ::testing::WithParamInterface<PeerRow>
{
};

TEST_P(MessageClientPeerTest, OnlyTheRequiredUserIsTaken)
{
    const PeerRow& row = GetParam();
    // Skips unless run as root, which both chown and a listener acting as another user need.
    BV_REQUIRE_ROOT("the listener acts as another user");
    const auto [nobodyUid, nobodyGid] = bvIPCTest::nobody();
    std::unique_ptr<bvIPCTest::ForeignListener> foreign;
    // Either nobody makes the listen() on m_path, or root's server listens and its socket file is
    // handed over to nobody.
    if (row.listenerIsNobody) {
        foreign = std::make_unique<bvIPCTest::ForeignListener>(m_path, nobodyUid, nobodyGid);
    } else {
        startLocal();
        if (row.socketFileOfNobody) {
            ASSERT_EQ(0, ::chown(m_path.c_str(), nobodyUid, nobodyGid));
        }
    }
    bvTest::LogCapture log;
    m_io.call([this] {
        // The uid rule is set before connecting, and the body is queued while the connect is still
        // under way.
        m_client->requirePeerUid(0);
        m_client->connectLocal(m_path);
        m_client->sendMessage("the accounts");
    });

    // An empty failure text marks the one row in which the connect succeeds.
    if (*row.failure == '\0') {
        EXPECT_TRUE(m_events.waitFor("message 1 the accounts")) << row.name << ": " << m_events.dump();
        EXPECT_TRUE(m_clientEvents.waitFor("connected")) << row.name << ": " << m_clientEvents.dump();
        return;
    }
    const std::string failure = std::string("connect failed ") + row.failure;
    ASSERT_TRUE(m_clientEvents.waitFor(failure)) << row.name << ": " << m_clientEvents.dump();
    EXPECT_TRUE(log.contains("ipc", "WARN", "Refused the peer at \"" + m_path + "\": " + row.failure))
        << row.name << ": " << log.dump();
    EXPECT_EQ(0u, m_clientEvents.count("connected")) << row.name;
    // Reachable, so no error of the connect: nothing reads the refusal as one for want of rights.
    EXPECT_EQ(1u, m_clientEvents.count("connect error 0")) << row.name << ": " << m_clientEvents.dump();
    EXPECT_EQ(0u, m_events.count("message 1 the accounts")) << row.name << ": " << m_events.dump();
    // Only the foreign listener sees the refused connection. If it was accepted at all, the client
    // closed it without a byte, so the queued body never went out.
    if (foreign) {
        bvIPCTest::RawSocket accepted = foreign->accept(2000);
        if (accepted.fd() >= 0) {
            EXPECT_TRUE(accepted.closedByPeer()) << row.name << ": the refused listener got bytes";
        }
    }
}

// Test names use the row index, because row names contain spaces and quotes that gtest does not
// allow in names.
INSTANTIATE_TEST_SUITE_P(
    Peers, MessageClientPeerTest,
    ::testing::Values(PeerRow{"root's socket, root listening", false, false, ""},
                      PeerRow{"nobody's socket file", true, false, "the socket belongs to uid 65534, not 0"},
                      PeerRow{"nobody listening on root's file", false, true, "the peer runs as uid 65534, not 0"}),
    [](const ::testing::TestParamInfo<PeerRow>& info) { return std::to_string(info.index); });

// A command performed at a client answers its one peer, whether it replies
// to the sender or to everyone.
TEST_F(MessageClientTest, ResponderAnswersTheClientsPeer)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
    m_io.call([this] {
        // The responder sends through the client, whose only peer is server session 1, so both
        // replies arrive there.
        bvIPC::MessageClientResponder responder(*m_client, bvIPC::CommandSerializer());
        responder.reply(std::string("to the sender"));
        responder.replyAll(std::string("to everyone"));
    });
    EXPECT_TRUE(m_events.waitFor("message 1 to the sender")) << m_events.dump();
    EXPECT_TRUE(m_events.waitFor("message 1 to everyone")) << m_events.dump();
}

TEST_F(MessageClientTest, CloseAfterDrainDeliversWhatWasQueuedThenClosesQuietly)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
    m_io.call([this] {
        m_client->sendMessage("Stop");
        m_client->closeAfterDrain(std::chrono::seconds(2), [this] { m_clientEvents.add("drained"); });
        // Given after the drain has started, this body is not sent.
        m_client->sendMessage("too late");
    });
    EXPECT_TRUE(m_events.waitFor("message 1 Stop")) << m_events.dump();
    EXPECT_TRUE(m_clientEvents.waitFor("drained")) << m_clientEvents.dump();
    EXPECT_TRUE(m_events.waitFor("disconnected 1")) << m_events.dump();
    EXPECT_EQ(0u, m_events.count("message 1 too late"));
    // The client closed on purpose, so the server sees a disconnect while the client raises none
    // of its own.
    EXPECT_EQ(0u, m_clientEvents.count("disconnected")) << m_clientEvents.dump();
}

TEST_F(MessageClientTest, CloseAfterDrainWithoutASessionIsDoneAtOnce)
{
    m_io.call([this] {
        m_client->closeAfterDrain(std::chrono::seconds(60), [this] { m_clientEvents.add("drained"); });
    });
    // With no session there is nothing to drain, so the callback comes within 1 s, long before the
    // 60 s limit.
    EXPECT_TRUE(m_clientEvents.waitFor("drained", 1, 1000)) << m_clientEvents.dump();
}

// The quit's drain is final: a reconnect timer that fires meanwhile (disconnect,
// then connect, as the client's reconnect does) neither cuts the drain short,
// dropping what the quit still had to deliver, nor opens a new session.
TEST_F(MessageClientTest, ADisconnectAndConnectDuringTheDrainChangeNothing)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1")) << m_events.dump();
    ASSERT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
    // More than the kernel takes at once: the queue is still full at the disconnect.
    const std::string padding(8000, 'x');
    // Sixty bodies of about 8000 bytes, some 480 KB in all, are followed at once by a disconnect
    // and a connect.
    m_io.call([&] {
        for (int i = 0; i < 60; ++i)
            m_client->sendMessage("part " + std::to_string(i) + padding);
        m_client->closeAfterDrain(std::chrono::seconds(30), [this] { m_clientEvents.add("drained"); });
        m_client->disconnect();
        m_client->connectLocal(m_path);
    });
    // The last part arriving shows that the disconnect did not cut the queue short.
    EXPECT_TRUE(m_events.waitFor("message 1 part 59" + padding)) << "the last part was dropped";
    EXPECT_TRUE(m_clientEvents.waitFor("drained", 1, 10000)) << "the drain outlived its peer's reading";
    EXPECT_TRUE(m_events.waitFor("disconnected 1")) << m_events.dump();
    // No second session opens within 500 ms, and the client reports only its first connect.
    EXPECT_FALSE(m_events.waitFor("connected 2", 1, 500)) << "a session opened during the quit";
    EXPECT_EQ(1u, m_clientEvents.count("connected"));
}

// A peer that reads nothing cannot hold the client's close beyond the limit.
TEST_F(MessageClientTest, CloseAfterDrainGivesUpOnAPeerThatDoesNotRead)
{
    // A raw listener that never accepts or reads; the client's connect still completes in its
    // listen queue.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most sun_path minus one byte, so the zeroed last byte stays as the terminator.
    m_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, ::listen(listener, 4));
    bvTest::LogCapture log;
    connect(m_path);
    ASSERT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
    // More than the kernel holds for a peer that does not read, less than the client's queue limit.
    const std::string body(8000, 'x');
    m_io.call([&] {
        for (int i = 0; i < 60; ++i)
            m_client->sendMessage(body);
        // 60 × 8000 = 480000 bytes are queued with a 300 ms limit, so the drain stops waiting,
        // warns, and still calls back.
        m_client->closeAfterDrain(std::chrono::milliseconds(300), [this] { m_clientEvents.add("drained"); });
    });
    EXPECT_TRUE(m_clientEvents.waitFor("drained")) << m_clientEvents.dump();
    EXPECT_TRUE(log.contains("ipc", "WARN", "its peer did not take in time")) << log.dump();
    ::close(listener);
}

// Two threads that are not the I/O thread send at once: every body arrives
// whole, and each thread's bodies arrive in the order it sent them.
TEST_F(MessageClientTest, SendsFromTwoOtherThreadsAtOnce)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    ASSERT_TRUE(m_clientEvents.waitFor("connected"));

    constexpr int kPerThread = 200;
    // Each thread calls sendMessage directly rather than through the I/O thread.
    const auto sendAll = [this](const std::string& name) {
        for (int i = 0; i < kPerThread; ++i)
            m_client->sendMessage(name + " " + std::to_string(i));
    };
    std::thread first(sendAll, "a");
    std::thread second(sendAll, "b");
    first.join();
    second.join();

    // Waits for each thread's last body; the loop below then checks the order of everything before
    // it.
    ASSERT_TRUE(m_events.waitFor("message 1 a " + std::to_string(kPerThread - 1))) << m_events.dump();
    ASSERT_TRUE(m_events.waitFor("message 1 b " + std::to_string(kPerThread - 1))) << m_events.dump();
    std::map<std::string, int> next{{"a", 0}, {"b", 0}};
    for (const std::string& event : m_events.all()) {
        // Skips the server's other events, such as "connected 1".
        if (event.rfind("message 1 ", 0) != 0)
            continue;
        // 10 is the length of "message 1 ", which leaves a body such as "a 17".
        const std::string body = event.substr(10);
        const std::string name = body.substr(0, 1);
        // Each thread's next body must carry the next number, so a lost, split or reordered body
        // fails here.
        ASSERT_EQ(name + " " + std::to_string(next[name]), body) << m_events.dump();
        ++next[name];
    }
    // All 200 bodies from each thread arrived.
    EXPECT_EQ(kPerThread, next["a"]);
    EXPECT_EQ(kPerThread, next["b"]);
}

}  // namespace
