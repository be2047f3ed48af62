// Many clients sending commands at once while some drop out half-way: every
// command of the clients that stay is performed, in order, and nothing leaks.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include "components/io/bvIODocument.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCCommand.h"
#include "components/ipc/bvIPCCommandReader.h"
#include "components/ipc/bvIPCCommandRegistrar.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCCommandWriter.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCResponder.h"
#include "tests/components/ipc/bvIPCServerFixture.h"

namespace {

// Clients that stay send 1000 commands each; clients that drop out send 500.
constexpr int kClients = 50;
constexpr int kMessages = 1000;

// Picks every fifth index (0, 5, …, 45), so 10 of the 50 clients drop out, which matches droppers
// below.
bool dropsOut(int client)
{
    return client % 5 == 0;
}

// Per client id: the sending client's index and the sequence numbers performed.
using Performed = std::map<bvIPC::MessageServer::ClientID, std::pair<int, std::vector<int>>>;

// The service a command is performed with: where to record, and for whom.
struct Recorder
{
    // A reference, so every performed command writes into the fixture's shared map.
    Performed& performed;
    bvIPC::MessageServer::ClientID sender;
};

// Records itself, under the id of the client that sent it, in the Performed
// service the responder offers.
class SequenceCommand : public bvIPC::Command
{
public:
    SequenceCommand(int client, int seq) : m_client(client), m_seq(seq) {}
    explicit SequenceCommand(bvIO::ReadState& rs) : Command(rs) {}
    // Must read the fields in the same order write puts them: client first, then seq.
    void read(bvIO::ReadState& rs)
    {
        m_client = rs.context.readInt();
        m_seq = rs.context.readInt();
    }
    void write(bvIO::BaseWriteInterface& wi) const
    {
        wi.context.writeInt(m_client);
        wi.context.writeInt(m_seq);
    }

private:
    // operator[] creates a client's entry on its first command; each later command appends its
    // seq, so the vector keeps the order commands were performed in.
    void doPerform(bvIPC::Responder& responder) override
    {
        Recorder* recorder = responder.interfaces().getInterface<Recorder>();
        auto& entry = recorder->performed[recorder->sender];
        entry.first = m_client;
        entry.second.push_back(m_seq);
    }

    int m_client = -1;
    int m_seq = -1;
};

// save and restore both connect this, so the writer and the reader register the same type name.
void registerCommands(bvIPC::CommandRegistrar& registrar)
{
    registrar.registry().add<SequenceCommand>("com.brevanto.test.command.Sequence");
}

bool save(const bvIPC::Command& command, std::ostream& stream)
{
    bvIPC::CommandWriter writer(command);
    writer.sigRegisterMessages().connect(&registerCommands);
    return bvIO::write(stream, writer);
}

// Returns a null pointer when reading fails; the handler in SetUp asserts against that.
boost::shared_ptr<bvIPC::Command> restore(const std::string& body)
{
    std::istringstream stream(body);
    bvIPC::CommandReader reader;
    reader.sigRegisterMessages().connect(&registerCommands);
    return bvIO::read(stream, reader) ? reader.command() : boost::shared_ptr<bvIPC::Command>();
}

// Turns a command into a frame body through save; both the clients and each responder use it.
const bvIPC::CommandSerializer kSerializer{&save};

class IPCStress : public bvIPCTest::ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // The handler is connected on the server's I/O thread because the server belongs to that
        // thread.
        m_io.call([this] {
            m_server->sigMessageReceived().connect([this](bvIPC::MessageServer::ClientID id, const std::string& body) {
                auto command = restore(body);
                ASSERT_TRUE(command) << body;
                bvIPC::MessageServerResponder responder(*m_server, id, kSerializer);
                // The recorder lives only for the perform call below; the responder keeps a
                // pointer to it only that long.
                Recorder recorder{m_received, id};
                responder.interfaces().addInterface(&recorder);
                command->perform(responder);
            });
        });
    }

    void TearDown() override
    {
        // Clients are destroyed on their own thread before it stops, and before the server fixture
        // tears down.
        m_clientIo.call([this] { m_clients.clear(); });
        m_clientIo.stop();
        ServerFixture::TearDown();
    }

    Performed m_received;
    // Clients run on a separate reactor, so their descriptors and work stay apart from the
    // server's.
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
                    client->sendMessage(kSerializer(SequenceCommand(i, seq)));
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

    // 50 / 5 = 10 clients drop out.
    const int droppers = kClients / 5;
    ASSERT_TRUE(m_events.waitUntil(
        [&](const std::vector<std::string>& events) {
            // rfind(…, 0) == 0 is a prefix test; the wait ends once at least 10 disconnects have
            // been recorded, or after 90 s.
            return std::count_if(events.begin(), events.end(),
                                 [](const std::string& e) { return e.rfind("disconnected ", 0) == 0; }) >= droppers;
        },
        90000))
        << m_events.dump();
    // Counts, on the server thread, the clients whose record holds exactly 1000 seqs.
    const auto deliveredAll = [this] {
        return m_io.call([this] {
            int complete = 0;
            for (const auto& entry : m_received)
                complete += entry.second.second.size() == static_cast<size_t>(kMessages);
            return complete;
        });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // Polls until 40 clients are complete or 90 s have passed; the assertions below report any
    // shortfall.
    while (deliveredAll() < kClients - droppers && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // A copy taken on the server thread, so the checks below do not race with the handler.
    const auto received = m_io.call([this] { return m_received; });
    std::set<int> stayed;
    for (const auto& entry : received) {
        const int client = entry.second.first;
        const std::vector<int>& seqs = entry.second.second;
        // The seqs must run 0, 1, 2, … with no gap, so a client that dropped out may only have
        // delivered an unbroken prefix.
        for (size_t k = 0; k < seqs.size(); ++k)
            ASSERT_EQ(static_cast<int>(k), seqs[k]) << "client " << client << " out of order";
        if (!dropsOut(client)) {
            EXPECT_EQ(static_cast<size_t>(kMessages), seqs.size()) << "client " << client;
            stayed.insert(client);
        }
    }
    EXPECT_EQ(static_cast<size_t>(kClients - droppers), stayed.size());

    // Destroying the remaining clients should bring both the server's client count and the
    // descriptor count back down; both are polled for up to 10 s.
    m_clientIo.call([this] { m_clients.clear(); });
    const auto closeDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((m_io.call([this] { return m_server->numClients(); }) != 0 ||
            bvIPCTest::openDescriptors() != baseline) &&
           std::chrono::steady_clock::now() < closeDeadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(0u, m_io.call([this] { return m_server->numClients(); }));
    const auto events = m_events.all();
    // Every one of the 50 clients, whether it stayed or dropped out, must end in exactly one
    // disconnect event.
    EXPECT_EQ(kClients, std::count_if(events.begin(), events.end(), [](const std::string& e) {
                  return e.rfind("disconnected ", 0) == 0;
              }));
    EXPECT_EQ(baseline, bvIPCTest::openDescriptors()) << "descriptors leaked";
}

}  // namespace
