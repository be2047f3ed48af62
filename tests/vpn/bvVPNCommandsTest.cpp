// The VPN requests and notifications on the wire, and the client's proxy that
// sends the one and raises the other, over a real socket.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCMessageServer.h"
#include "components/ipc/bvIPCResponder.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNServiceInterface.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace {

using bvNET::Endpoint;
namespace IPProtocol = bvNET::IPProtocol;
using bvNET::IPv4Address;
using Notification = bvVPN::ConnectionStateNotificationCommand;

// The application and resource paths serve both as fields of the expected Start command and as the
// AppInfo overrides in SetUp, so the proxy's Start body matches twoEndpointStart only while these
// two constants feed both.
const char kApplicationPath[] = "/usr/lib/x86_64-linux-gnu/brevanto-vpn/client/bin";
const char kResourcePath[] = "/usr/share/brevanto-vpn/resources/client.rsrc.d/x";

// Serializes a command through bvAPP::save into a string. A failed save is recorded as a test
// failure, and whatever was written is still returned.
std::string save(const bvIPC::Command& command)
{
    std::ostringstream out;
    EXPECT_TRUE(bvAPP::save(command, out));
    return out.str();
}

// Returns null if the body does not restore or if the restored command is not a T, since
// dynamic_pointer_cast yields null on a type mismatch; callers can therefore test the result as a
// bool.
template <typename T>
boost::shared_ptr<T> restoreAs(const std::string& body)
{
    std::istringstream in(body);
    boost::shared_ptr<bvIPC::Command> command;
    if (!bvAPP::restore(command, in)) return nullptr;
    return boost::dynamic_pointer_cast<T>(command);
}

// One endpoint as the document holds it, written out by hand.
std::string endpointText(const std::string& address, int port, int protocol)
{
    return "sub\n{\nsub\n{\n\"\" 0\nsub\n{\n\"\" " + address + "\n}\nsub \"\"\n}\n\"\" " + std::to_string(port) +
           "\next\n{\n\"\" " + std::to_string(protocol) + "\n}\n}\n";
}

// The exact Start command the proxy should build from the same user and remotes, with the remotes
// kept in the order they were added.
bvVPN::StartCommand twoEndpointStart()
{
    bvVPN::StartCommand start;
    start.addRemoteServer(Endpoint(IPv4Address::fromString("192.0.2.10"), 443, IPProtocol::UDP));
    start.addRemoteServer(Endpoint(IPv4Address::fromString("198.51.100.7"), 1194, IPProtocol::TCP));
    start.setApplicationPath(kApplicationPath);
    start.setResourcePath(kResourcePath);
    start.setCredentials(bvVPN::User(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw 1")));
    return start;
}

TEST(VPNCommands, StartAndStopDocumentsAreExactlyTheWireFormat)
{
    // The leading "" 1 appears in both the Start and Stop documents; "" 2 is the endpoint count,
    // followed by the endpoints, both paths, the user id and the quoted password, which contains a
    // space.
    const std::string expectedStart = std::string("msg com.brevanto.vpn.command.Start\n{\n\"\" 1\nsub\n{\n\"\" 2\n") +
                                      endpointText("3221225994", 443, 17) +
                                      endpointText("3325256711", 1194, 6) + "\"\" " + kApplicationPath + "\n\"\" " +
                                      kResourcePath + "\n\"\" dev-1234\n\"\" \"pw 1\"\n}\n}\n";
    const std::string start = save(twoEndpointStart());
    EXPECT_EQ(expectedStart, start);
    // The frame must begin with the body length as four big-endian bytes: 0x00000147 is 1·256 +
    // 4·16 + 7 = 327.
    EXPECT_EQ(327u, start.size());
    EXPECT_EQ(std::string("\x00\x00\x01\x47", 4), bvIPCTest::frame(start).substr(0, 4));

    // A Stop carries no fields, so its sub block is empty and the whole document comes to 50
    // bytes.
    const std::string expectedStop = "msg com.brevanto.vpn.command.Stop\n{\n\"\" 1\nsub \"\"\n}\n";
    EXPECT_EQ(expectedStop, save(bvVPN::StopCommand()));
    EXPECT_EQ(50u, expectedStop.size());
}

TEST(VPNCommands, StartReadsBackEveryFieldInOrder)
{
    // A full round trip through save and restore, comparing each field including the order of the
    // remotes.
    const auto read = restoreAs<bvVPN::StartCommand>(save(twoEndpointStart()));
    ASSERT_TRUE(read);
    const std::vector<Endpoint> expected{Endpoint(IPv4Address::fromString("192.0.2.10"), 443, IPProtocol::UDP),
                                         Endpoint(IPv4Address::fromString("198.51.100.7"), 1194, IPProtocol::TCP)};
    EXPECT_EQ(expected, read->remotes());
    EXPECT_EQ(kApplicationPath, read->applicationPath());
    EXPECT_EQ(kResourcePath, read->resourcePath());
    EXPECT_EQ("dev-1234", read->user().id().toString());
    EXPECT_EQ("pw 1", read->user().password().toString());
}

TEST(VPNCommands, AStartClaimingMoreEndpointsThanItHoldsFailsWithoutAllocatingThem)
{
    std::string body = save(twoEndpointStart());
    // The first "" 2 line in the body is the endpoint count, because the document's only earlier
    // value line is "" 1.
    const std::string count = "\"\" 2\n";
    // The count becomes 4294967295, the largest unsigned 32-bit value, while only two endpoints
    // follow, so the restore has to fail.
    body.replace(body.find(count), count.size(), "\"\" 4294967295\n");
    EXPECT_FALSE(restoreAs<bvVPN::StartCommand>(body));
}

TEST(VPNCommands, NotificationsAndUpdateRequestReadBackTheirFields)
{
    // The loop assumes the notification types from Disconnected to UpdateError have consecutive
    // integer values.
    for (int type = Notification::Disconnected; type <= Notification::UpdateError; ++type) {
        const auto read = restoreAs<Notification>(save(Notification(static_cast<Notification::Type>(type))));
        ASSERT_TRUE(read) << type;
        EXPECT_EQ(type, read->type());
    }
    // An update error says why; a kind this client does not know reads as "could not start".
    using Refusal = bvVPN::UpdateRefusal;
    for (const Refusal refusal :
         {Refusal::CouldNotStart, Refusal::AlreadyTried, Refusal::NotSigned, Refusal::TriedThisBoot,
          Refusal::EarlierRequestHeld, Refusal::AnotherUpdateInstalling}) {
        const auto read = restoreAs<Notification>(save(Notification(Notification::UpdateError, refusal)));
        ASSERT_TRUE(read);
        EXPECT_EQ(Notification::UpdateError, read->type());
        EXPECT_EQ(refusal, read->refusal()) << static_cast<int>(refusal);
    }
    // Refusal(6) is built by a cast rather than taken from the list above; the checks below show
    // it reading back as CouldNotStart.
    const auto unknown = restoreAs<Notification>(save(Notification(Notification::UpdateError, Refusal(6))));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(Refusal::CouldNotStart, unknown->refusal());

    const Endpoint endpoint(IPv4Address::fromString("192.0.2.10"), 443, IPProtocol::UDP);
    const auto started = restoreAs<bvVPN::StartedNotificationCommand>(save(bvVPN::StartedNotificationCommand(endpoint)));
    ASSERT_TRUE(started);
    EXPECT_EQ(endpoint, started->endpoint());

    // The installer path, config path and monitor port are all given different values so that a
    // swap or a dropped field would show up.
    bvVPN::PerformUpdateCommand update;
    update.setInstallerBinaryPath("/a/installer");
    update.setInstallerConfigFilePath("/b/config");
    update.setMonitorPort(50123);
    const auto readUpdate = restoreAs<bvVPN::PerformUpdateCommand>(save(update));
    ASSERT_TRUE(readUpdate);
    EXPECT_EQ("/a/installer", readUpdate->installerBinaryPath());
    EXPECT_EQ("/b/config", readUpdate->installerConfigFilePath());
    EXPECT_EQ(50123, readUpdate->monitorPort());
}

// The client side: a proxy over a message client connected to a test server.
class ProxyTest : public ::testing::Test
{
protected:
    // The default AppInfo must be set before the proxy sends anything. The Start test expects the
    // client's folders in the body even though start is given only a user and remotes.
    void SetUp() override
    {
        bvAI::AppInfo info("bv0212", "ProxyTest", "3.9.665");
        info.overridePath(bvAI::kApplicationContainerPath, kApplicationPath);
        info.overridePath(bvAI::kApplicationResourcePath, kResourcePath);
        bvAI::AppInfo::setDefault(info);

        // The server is created before the client because the client connects to the port the
        // server picked; startTCP(0) leaves the choice of port to the system, and tcpPort reads it
        // back.
        io.call([this] {
            server = std::make_unique<bvIPC::MessageServer>(io.io());
            server->sigMessageReceived().connect(
                [this](bvIPC::MessageServer::ClientID, const std::string& body) { received.push(body); });
            server->startTCP(0);
            client = std::make_unique<bvIPC::MessageClient>(io.io());
            client->sigConnected().connect([this] { connected.push(true); });
            client->sigMessageReceived().connect([this](const std::string& body) { perform(body); });
            client->connectTCP(server->tcpPort());
            // The proxy takes the client by reference and is therefore created after it. Its
            // signals are hooked up before any notification can arrive.
            proxy = std::make_unique<bvVPN::ServiceInterface>(*client, bvIPC::CommandSerializer(&bvAPP::save));
            connectSignals();
        });
        // Waits for the client's connected signal, so no test starts sending over a socket that is
        // not yet connected.
        ASSERT_TRUE(connected.pop());
    }

    void TearDown() override
    {
        // Resets in reverse order of creation on the io thread, so the proxy is gone before the
        // client it refers to.
        io.call([this] {
            proxy.reset();
            client.reset();
            server.reset();
        });
    }

    // What the client program does with a body from the helper.
    void perform(const std::string& body)
    {
        std::istringstream in(body);
        boost::shared_ptr<bvIPC::Command> command;
        if (!bvAPP::restore(command, in) || !command) return;
        bvIPC::MessageServerResponder responder(*server, 0, bvIPC::CommandSerializer(&bvAPP::save));
        responder.interfaces().addInterface(proxy.get());
        command->perform(responder);
    }

    // Each event signal pushes its own name. The name is copied into the lambda because the events
    // vector is destroyed when this method returns.
    void connectSignals()
    {
        proxy->sigConnected().connect([this](const Endpoint& e) { signals.push("connected " + e.toString()); });
        const std::vector<std::pair<bvVPN::ServiceInterface::EventSignal*, std::string>> events{
            {&proxy->sigDisconnected(), "disconnected"},
            {&proxy->sigReconnecting(), "reconnecting"},
            {&proxy->sigStopped(), "stopped"},
            {&proxy->sigTunnelDriverLoadError(), "tunnel driver"},
            {&proxy->sigAuthFailed(), "auth failed"},
            {&proxy->sigFatalError(), "fatal"},
            {&proxy->sigUpdateStarted(), "update started"},
            {&proxy->sigUpdateError(), "update error"},
            {&proxy->sigConnectedByAnotherUser(), "another user's"}};
        for (const auto& event : events) {
            const std::string name = event.second;
            event.first->connect([this, name] { signals.push(name); });
        }
    }

    // The body is serialized on the test thread and sent from the io thread, where the server
    // runs.
    void notifyClient(const bvIPC::Command& command)
    {
        const std::string body = save(command);
        io.call([&] { server->sendMessage(body); });
    }

    // Declared first so that it is destroyed after the server, client and proxy members.
    bvIPCTest::IoThread io;
    std::unique_ptr<bvIPC::MessageServer> server;
    std::unique_ptr<bvIPC::MessageClient> client;
    std::unique_ptr<bvVPN::ServiceInterface> proxy;
    // Filled by callbacks on the io thread and popped by the test thread.
    bvIPCTest::EventQueue<bool> connected;
    bvIPCTest::EventQueue<std::string> received;
    bvIPCTest::EventQueue<std::string> signals;
};

TEST_F(ProxyTest, StartSendsOneStartWithTheEndpointsAndTheClientsFolders)
{
    std::vector<Endpoint> remotes{Endpoint(IPv4Address::fromString("192.0.2.10"), 443, IPProtocol::UDP),
                                  Endpoint(IPv4Address::fromString("198.51.100.7"), 1194, IPProtocol::TCP)};
    io.call([&] {
        proxy->start(bvVPN::User(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw 1")), remotes);
    });
    const auto body = received.pop();
    ASSERT_TRUE(body);
    EXPECT_EQ(save(twoEndpointStart()), *body);
    // Nothing more within 200 ms shows that start sent exactly one message.
    EXPECT_FALSE(received.pop(std::chrono::milliseconds(200)));
}

TEST_F(ProxyTest, StopLogsTheBodyItSendsAndUpdateKeepsItsPathsApart)
{
    bvTest::LogCapture log;
    io.call([&] { proxy->stop(); });
    const auto stop = received.pop();
    ASSERT_TRUE(stop);
    // Exactly one DEBUG line in the vpn category must quote the whole body that was sent.
    EXPECT_EQ(1u, log.count("vpn", "DEBUG", "sending out message: " + *stop));
    EXPECT_TRUE(restoreAs<bvVPN::StopCommand>(*stop));

    io.call([&] { proxy->performUpdate("/a/installer", "/b/config", 50123); });
    const auto update = received.pop();
    ASSERT_TRUE(update);
    const auto read = restoreAs<bvVPN::PerformUpdateCommand>(*update);
    ASSERT_TRUE(read);
    EXPECT_EQ("/a/installer", read->installerBinaryPath());
    EXPECT_EQ("/b/config", read->installerConfigFilePath());
    EXPECT_EQ(50123, read->monitorPort());
}

TEST_F(ProxyTest, EachNotificationRaisesItsOwnSignalOnce)
{
    const std::vector<std::string> names{"disconnected", "reconnecting",   "stopped",      "tunnel driver",
                                         "auth failed",  "fatal",          "update started", "update error",
                                         "another user's"};
    // Ties each type value, from 0 to 8, to the signal name at the same index, so any reordering
    // of the enum or of the proxy's mapping fails here.
    for (int type = 0; type < static_cast<int>(names.size()); ++type) {
        notifyClient(Notification(static_cast<Notification::Type>(type)));
        const auto raised = signals.pop();
        ASSERT_TRUE(raised) << type;
        EXPECT_EQ(names[type], *raised);
    }
    // Kinds outside the known ones raise nothing.
    notifyClient(Notification(static_cast<Notification::Type>(9)));
    notifyClient(Notification(static_cast<Notification::Type>(-1)));
    // Messages on one connection are performed in order. The next signal being this notification's
    // "connected" therefore shows that types 9 and -1 raised nothing.
    notifyClient(bvVPN::StartedNotificationCommand(Endpoint(IPv4Address::fromString("192.0.2.10"), 443, IPProtocol::UDP)));
    const auto started = signals.pop();
    ASSERT_TRUE(started);
    EXPECT_EQ("connected 192.0.2.10:443", *started);
    // No signal beyond the expected ones may arrive, for example a second raise of any of them.
    EXPECT_FALSE(signals.pop(std::chrono::milliseconds(200)));
}

}  // namespace
