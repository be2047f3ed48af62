// Many clients sending at once while some drop out half-way: every body of the
// clients that stay arrives, in order, and nothing leaks.
#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include "components/ipc/bvIPCMessageClient.h"
#include "tests/components/ipc/bvIPCServerFixture.h"

namespace {

constexpr int kClients = 50;
constexpr int kMessages = 1000;

bool dropsOut(int client)
{
    return client % 5 == 0;
}

class IPCStress : public bvIPCTest::ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        m_io.call([this] {
            m_server->sigMessageReceived().connect([this](bvIPC::MessageServer::ClientID id, const std::string& body) {
                const auto colon = body.find(':');
                m_received[id].first = std::stoi(body.substr(0, colon));
                m_received[id].second.push_back(std::stoi(body.substr(colon + 1)));
            });
        });
    }

    void TearDown() override
    {
        m_clientIo.call([this] { m_clients.clear(); });
        m_clientIo.stop();
        ServerFixture::TearDown();
    }

    // Per client id: the client's index and the sequence numbers it delivered.
    std::map<bvIPC::MessageServer::ClientID, std::pair<int, std::vector<int>>> m_received;
    bvIPCTest::IoThread m_clientIo;
    std::vector<std::unique_ptr<bvIPC::MessageClient>> m_clients;
};

TEST_F(IPCStress, ClientsThatStayDeliverEverythingInOrderAndNothingLeaks)
{
    startLocal();
    // The client side's reactor descriptors come with its first socket; they
    // belong to the baseline.
    m_clientIo.call([this] { boost::asio::local::stream_protocol::socket(m_clientIo.io()).open(); });
    const size_t baseline = bvIPCTest::openDescriptors();

    m_clientIo.call([this] {
        for (int i = 0; i < kClients; ++i) {
            m_clients.push_back(std::make_unique<bvIPC::MessageClient>(m_clientIo.io()));
            bvIPC::MessageClient* client = m_clients.back().get();
            client->sigConnected().connect([this, client, i] {
                const int count = dropsOut(i) ? kMessages / 2 : kMessages;
                for (int seq = 0; seq < count; ++seq)
                    client->sendMessage(std::to_string(i) + ":" + std::to_string(seq));
                if (dropsOut(i)) {
                    // Cut the connection while frames are still being written.
                    boost::asio::post(m_clientIo.io(), [this, client] {
                        boost::asio::post(m_clientIo.io(), [client] { client->disconnect(); });
                    });
                }
            });
            client->connectLocal(m_path);
        }
    });

    const int droppers = kClients / 5;
    ASSERT_TRUE(m_events.waitUntil(
        [&](const std::vector<std::string>& events) {
            return std::count_if(events.begin(), events.end(),
                                 [](const std::string& e) { return e.rfind("disconnected ", 0) == 0; }) >= droppers;
        },
        30000))
        << m_events.dump();
    const auto deliveredAll = [this] {
        return m_io.call([this] {
            int complete = 0;
            for (const auto& entry : m_received)
                complete += entry.second.second.size() == static_cast<size_t>(kMessages);
            return complete;
        });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (deliveredAll() < kClients - droppers && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    const auto received = m_io.call([this] { return m_received; });
    std::set<int> stayed;
    for (const auto& entry : received) {
        const int client = entry.second.first;
        const std::vector<int>& seqs = entry.second.second;
        for (size_t k = 0; k < seqs.size(); ++k)
            ASSERT_EQ(static_cast<int>(k), seqs[k]) << "client " << client << " out of order";
        if (!dropsOut(client)) {
            EXPECT_EQ(static_cast<size_t>(kMessages), seqs.size()) << "client " << client;
            stayed.insert(client);
        }
    }
    EXPECT_EQ(static_cast<size_t>(kClients - droppers), stayed.size());

    m_clientIo.call([this] { m_clients.clear(); });
    const auto closeDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((m_io.call([this] { return m_server->numClients(); }) != 0 ||
            bvIPCTest::openDescriptors() != baseline) &&
           std::chrono::steady_clock::now() < closeDeadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(0u, m_io.call([this] { return m_server->numClients(); }));
    const auto events = m_events.all();
    EXPECT_EQ(kClients, std::count_if(events.begin(), events.end(), [](const std::string& e) {
                  return e.rfind("disconnected ", 0) == 0;
              }));
    EXPECT_EQ(baseline, bvIPCTest::openDescriptors()) << "descriptors leaked";
}

}  // namespace
