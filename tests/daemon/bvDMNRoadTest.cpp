// The helper on the road: a real OpenVPN server in one network namespace, the
// helper (started by socket activation) in another with private mounts, and test
// clients on its socket. Needs root and /dev/net/tun.
#include <signal.h>

#include <cstdint>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace {

using bvDMNTest::Client;
using bvDMNTest::HelperProcess;
using bvDMNTest::HelperTree;
using bvVPNRoad::NetworkPair;
using Notification = bvVPN::ConnectionStateNotificationCommand;

const char* const kUser = "dev-1234";
const char* const kPassword = "pw-road";
const int kConnectMs = 60000;
const int kExitWaitMs = 60000;

const bvNET::Endpoint kServer(bvNET::IPv4Address::fromString(NetworkPair::kServerAddress), 1194, bvNET::IPProtocol::UDP);
// Nothing listens there: an attempt to it keeps connecting.
const bvNET::Endpoint kDeadServer(bvNET::IPv4Address::fromString(NetworkPair::kServerAddress), 1195, bvNET::IPProtocol::TCP);

bvVPN::StartCommand startTo(const bvNET::Endpoint& endpoint)
{
    bvVPN::StartCommand start;
    start.addRemoteServer(endpoint);
    start.setCredentials(bvVPN::User(bvVPN::User::UserID(kUser), bvVPN::User::Password(kPassword)));
    start.setApplicationPath("/nonexistent/client");
    start.setResourcePath("/nonexistent/resources");
    return start;
}

// The next message of type T, passing over other notifications.
template <typename T>
boost::shared_ptr<T> receiveAs(Client& client, int timeoutMs = kConnectMs)
{
    for (int i = 0; i < 10; ++i) {
        const boost::shared_ptr<bvIPC::Command> command = client.receive(timeoutMs);
        if (!command) return nullptr;
        if (const auto wanted = boost::dynamic_pointer_cast<T>(command)) return wanted;
    }
    return nullptr;
}

class HelperRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string why = bvVPNRoad::whyUnavailable();
        if (!why.empty()) GTEST_SKIP() << "Helper road test skipped: " << why;
        for (const auto& folder : {dir / "pki", dir / "data", dir / "helper"})
            boost::filesystem::create_directories(folder);
        bvVPNRoad::makeTestPKI(dir / "pki");
        bvVPNRoad::installHelperData(dir / "data", dir / "pki");
        bvTest::writeFile(dir / "resolv.conf", "nameserver 198.18.255.1\n");
        net.reset(new NetworkPair);
        server.reset(new bvVPNRoad::OpenVPNServer(*net, dir / "pki", kUser, kPassword));

        HelperProcess::Options options;
        options.dataFolder = dir / "data";
        // In the client namespace, with an empty /run and the test's own
        // resolv.conf, so the tunnel's DNS set-up touches nothing of the host.
        options.prefix = {"/usr/sbin/ip", "netns", "exec", net->clientNs(), "/usr/bin/unshare", "--mount",
                          "--propagation", "private", "/bin/sh", "-c",
                          "mount -t tmpfs -o mode=0755 tmpfs /run && mount --bind \"$0\" /etc/resolv.conf && "
                          "exec \"$@\"",
                          (dir / "resolv.conf").string()};
        helper.reset(new HelperProcess(tree, options));
    }

    void TearDown() override
    {
        helper.reset();
        server.reset();
        net.reset();
    }

    std::string diagnosis() const
    {
        return "--- helper log:\n" + helper->log() + "--- helper output:\n" + bvTest::readFile(tree.output) +
               "--- server log:\n" + bvTest::readFile(dir / "pki" / "server.log");
    }

    bvTest::TempDir dir{"bvdmn-road"};
    HelperTree tree{dir / "helper"};
    std::unique_ptr<NetworkPair> net;
    std::unique_ptr<bvVPNRoad::OpenVPNServer> server;
    std::unique_ptr<HelperProcess> helper;
};

TEST_F(HelperRoad, EveryClientHearsOfTheTunnelAndTheLastOneLeavingStopsIt)
{
    Client first(tree.socket);
    Client second(tree.socket);
    for (Client* client : {&first, &second}) {
        client->send(bvAPP::RestoreStateCommand());
        ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(*client)) << diagnosis();
    }

    first.send(startTo(kServer));
    for (Client* client : {&first, &second}) {
        const auto started = receiveAs<bvVPN::StartedNotificationCommand>(*client);
        ASSERT_TRUE(started) << diagnosis();
        EXPECT_EQ(kServer, started->endpoint());
    }

    // Any other event reaches both as a connection-state notification.
    second.send(bvVPN::StopCommand());
    for (Client* client : {&first, &second}) {
        std::vector<std::int32_t> types;
        while (types.size() < 5 && (types.empty() || types.back() != Notification::Stopped)) {
            const auto state = boost::dynamic_pointer_cast<Notification>(client->receive(kConnectMs));
            ASSERT_TRUE(state) << diagnosis();
            types.push_back(state->type());
        }
        EXPECT_EQ(Notification::Stopped, types.back()) << diagnosis();
    }

    first.send(startTo(kServer));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(second)) << diagnosis();
    first.close();
    second.close();
    // A client that arrives while the tunnel is being taken down is served.
    ASSERT_TRUE(helper->waitForLog("VPN Service still running.  Terminating...")) << diagnosis();
    {
        Client late(tree.socket);
        ASSERT_TRUE(helper->waitForLog("Terminating daemon.")) << diagnosis();
        late.send(bvAPP::RestoreStateCommand());
        EXPECT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(late, 10000)) << diagnosis();
        EXPECT_EQ(-1, helper->waitExit(0));
    }
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
    const std::string log = helper->log();
    const size_t terminating = log.find("INFO daemon - VPN Service still running.  Terminating...");
    const size_t finished = log.find("INFO daemon - Finished terminating VPN service.");
    const size_t ending = log.find("INFO daemon - Terminating daemon.");
    ASSERT_NE(std::string::npos, terminating) << log;
    EXPECT_LT(terminating, finished);
    EXPECT_LT(finished, ending);
}

TEST_F(HelperRoad, AStopOpenVPNDoesNotAnswerEndsInStoppedWhileOtherClientsAreServed)
{
    Client first(tree.socket);
    Client second(tree.socket);
    first.send(startTo(kServer));
    for (Client* client : {&first, &second}) ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(*client)) << diagnosis();
    const std::vector<pid_t> openvpn = bvVPNRoad::childrenNamed(helper->pid(), "openvpn");
    ASSERT_EQ(1u, openvpn.size()) << diagnosis();
    ::kill(openvpn.front(), SIGSTOP);  // wedged: it reads no command and ends on no SIGTERM

    second.send(bvVPN::StopCommand());
    // The stop takes its time; the other client is answered meanwhile.
    first.send(bvAPP::RestoreStateCommand());
    const boost::shared_ptr<bvIPC::Command> reply = first.receive(5000);
    ASSERT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(reply)) << diagnosis();

    for (Client* client : {&first, &second}) {
        std::vector<std::int32_t> types;
        while (types.size() < 5 && (types.empty() || types.back() != Notification::Stopped)) {
            const auto state = boost::dynamic_pointer_cast<Notification>(client->receive(kConnectMs));
            ASSERT_TRUE(state) << diagnosis();
            types.push_back(state->type());
        }
        EXPECT_EQ((std::vector<std::int32_t>{Notification::Disconnected, Notification::Stopped}), types)
            << diagnosis();
    }
    EXPECT_TRUE(helper->waitForLog("milliseconds; sending SIGTERM.", 0)) << diagnosis();
    EXPECT_TRUE(helper->waitForLog("OpenVPN disconnected with status 137", 0)) << diagnosis();
    EXPECT_EQ("nameserver 198.18.255.1\n", bvTest::readFile(dir / "resolv.conf"));
    first.close();
    second.close();
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
}

TEST_F(HelperRoad, ACancelOpenVPNDoesNotAnswerEndsInStoppedWhileOtherClientsAreServed)
{
    Client first(tree.socket);
    Client second(tree.socket);
    first.send(startTo(kDeadServer));
    ASSERT_TRUE(helper->waitForLog("OpenVPN state: ", kConnectMs)) << diagnosis();
    const std::vector<pid_t> openvpn = bvVPNRoad::childrenNamed(helper->pid(), "openvpn");
    ASSERT_EQ(1u, openvpn.size()) << diagnosis();
    ::kill(openvpn.front(), SIGSTOP);

    second.send(bvVPN::CancelCommand());
    first.send(bvAPP::RestoreStateCommand());
    ASSERT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(first.receive(5000))) << diagnosis();
    for (Client* client : {&first, &second}) {
        const auto state = boost::dynamic_pointer_cast<Notification>(client->receive(kConnectMs));
        ASSERT_TRUE(state) << diagnosis();
        EXPECT_EQ(Notification::Stopped, state->type()) << diagnosis();
    }
    EXPECT_TRUE(helper->waitForLog("milliseconds; sending SIGTERM.", 0)) << diagnosis();
    EXPECT_TRUE(bvTest::waitUntil([&] { return bvVPNRoad::childrenNamed(helper->pid(), "openvpn").empty(); }))
        << diagnosis();
    first.close();
    second.close();
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
}

TEST_F(HelperRoad, TheLastClientLeavingWhileConnectingCancelsTheAttempt)
{
    {
        Client client(tree.socket);
        client.send(startTo(kDeadServer));
        ASSERT_TRUE(helper->waitForLog("Attempting to connect to", kConnectMs)) << diagnosis();
    }
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
    const std::string log = helper->log();
    const size_t canceling = log.find("INFO daemon - VPN Service is connecting.  Canceling...");
    const size_t finished = log.find("INFO daemon - Finished canceling VPN service.");
    ASSERT_NE(std::string::npos, canceling) << log;
    EXPECT_LT(canceling, finished);
    EXPECT_LT(finished, log.find("INFO daemon - Terminating daemon."));
}

}  // namespace
