// The message client against a real message server and raw peers.
#include <sys/socket.h>

#include <map>
#include <memory>
#include <string>
#include <thread>

#include <boost/system/system_error.hpp>
#include <gtest/gtest.h>

#include "components/ipc/bvIPCMessageClient.h"
#include "tests/components/ipc/bvIPCServerFixture.h"
#include "tests/support/bvTestLogCapture.h"

using bvIPCTest::frame;
using bvIPCTest::RawSocket;

namespace {

class MessageClientTest : public bvIPCTest::ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        m_io.call([this] {
            m_client = std::make_unique<bvIPC::MessageClient>(m_io.io());
            m_client->sigConnectFailed().connect(
                [this](const std::string& reason) { m_clientEvents.add("connect failed " + reason); });
            m_client->sigConnected().connect([this] { m_clientEvents.add("connected"); });
            m_client->sigDisconnected().connect([this] { m_clientEvents.add("disconnected"); });
            m_client->sigMessageReceived().connect(
                [this](const std::string& body) { m_clientEvents.add("received " + body); });
        });
    }

    void TearDown() override
    {
        m_io.call([this] { m_client.reset(); });
        ServerFixture::TearDown();
    }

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
    connect(m_path);
    ASSERT_TRUE(m_clientEvents.waitFor("connect failed No such file or directory")) << m_clientEvents.dump();
    EXPECT_TRUE(log.contains("ipc", "WARN", "Connection failed: No such file or directory")) << log.dump();

    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
    EXPECT_EQ(1u, m_clientEvents.count("connect failed No such file or directory"));
    EXPECT_TRUE(m_events.waitFor("connected 1"));
}

TEST_F(MessageClientTest, ExchangesBodiesWithTheServer)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    ASSERT_TRUE(m_clientEvents.waitFor("connected"));
    const std::string binary("a\0b\n\xff", 5);
    m_io.call([&] {
        m_client->sendMessage("to server");
        m_server->sendMessage(1, binary);
        m_server->sendMessage(1, "");
    });
    EXPECT_TRUE(m_events.waitFor("message 1 to server")) << m_events.dump();
    ASSERT_TRUE(m_clientEvents.waitFor("received ")) << m_clientEvents.dump();
    const std::vector<std::string> expected{"connected", "received " + binary, "received "};
    EXPECT_EQ(expected, m_clientEvents.all());
}

TEST_F(MessageClientTest, BodySentWhileConnectingGoesOutOnceConnected)
{
    startLocal();
    m_io.call([this] {
        m_client->sendMessage("before connect");  // no session: dropped
        m_client->connectLocal(m_path);
        m_client->sendMessage("while connecting");
    });
    EXPECT_TRUE(m_events.waitFor("message 1 while connecting")) << m_events.dump();
    EXPECT_EQ(0u, m_events.count("message 1 before connect"));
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
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(1u, m_clientEvents.count("connected"));
    EXPECT_EQ(1u, m_clientEvents.count("disconnected"));

    m_io.call([this] {
        m_client->disconnect();
        m_client->connectLocal(m_path);
    });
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
    EXPECT_EQ(0u, m_clientEvents.count("disconnected"));
}

TEST_F(MessageClientTest, OverlongPathThrowsAndLeavesTheClientIdle)
{
    const std::string tooLong(108, 'x');
    EXPECT_THROW(connect(tooLong), boost::system::system_error);
    startLocal();
    connect(m_path);
    EXPECT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
}

TEST_F(MessageClientTest, ConnectsOverTCPOnLoopback)
{
    const unsigned short port = m_io.call([this] {
        m_server->startTCP(0);
        return m_server->tcpPort();
    });
    m_io.call([&] { m_client->connectTCP(port); });
    ASSERT_TRUE(m_clientEvents.waitFor("connected")) << m_clientEvents.dump();
    m_io.call([this] { m_client->sendMessage("over tcp"); });
    EXPECT_TRUE(m_events.waitFor("message 1 over tcp")) << m_events.dump();
}

}  // namespace

// Two threads that are not the I/O thread send at once: every body arrives
// whole, and each thread's bodies arrive in the order it sent them.
TEST_F(MessageClientTest, SendsFromTwoOtherThreadsAtOnce)
{
    startLocal();
    connect(m_path);
    ASSERT_TRUE(m_events.waitFor("connected 1"));
    ASSERT_TRUE(m_clientEvents.waitFor("connected"));

    constexpr int kPerThread = 200;
    const auto sendAll = [this](const std::string& name) {
        for (int i = 0; i < kPerThread; ++i)
            m_client->sendMessage(name + " " + std::to_string(i));
    };
    std::thread first(sendAll, "a");
    std::thread second(sendAll, "b");
    first.join();
    second.join();

    ASSERT_TRUE(m_events.waitFor("message 1 a " + std::to_string(kPerThread - 1))) << m_events.dump();
    ASSERT_TRUE(m_events.waitFor("message 1 b " + std::to_string(kPerThread - 1))) << m_events.dump();
    std::map<std::string, int> next{{"a", 0}, {"b", 0}};
    for (const std::string& event : m_events.all()) {
        if (event.rfind("message 1 ", 0) != 0)
            continue;
        const std::string body = event.substr(10);
        const std::string name = body.substr(0, 1);
        ASSERT_EQ(name + " " + std::to_string(next[name]), body) << m_events.dump();
        ++next[name];
    }
    EXPECT_EQ(kPerThread, next["a"]);
    EXPECT_EQ(kPerThread, next["b"]);
}
