// The helper on the road: a real OpenVPN server in one network namespace, the
// helper (started by socket activation) in another with private mounts, and test
// clients on its socket. Needs root and /dev/net/tun.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestPinnedProcess.h"
#include "tests/support/bvTestRequire.h"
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

// What the helper's answer to a save says of a "stopped" still owed to `client`;
// "no answer" when the next message is none.
std::string stopOwedOnSave(Client& client)
{
    client.send(bvAPP::SaveStateCommand(bvDMNTest::makeAccounts(1)));
    const auto saved = boost::dynamic_pointer_cast<bvAPP::SavedStateNotification>(client.receive(5000));
    if (!saved) return "no answer";
    const std::optional<bool> owed = saved->stopOwed();
    return !owed ? "not said" : *owed ? "owed" : "none owed";
}

class HelperRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string why = bvVPNRoad::whyUnavailable();
        BV_REQUIRE(why.empty() ? why : "helper road test: " + why);
        for (const auto& folder : {dir / "pki", dir / "data", dir / "helper"})
            boost::filesystem::create_directories(folder);
        bvVPNRoad::makeTestPKI(dir / "pki");
        bvVPNRoad::installHelperData(dir / "data", dir / "pki");
        bvTest::writeFile(dir / "resolv.conf", "nameserver 198.18.255.1\n");
        net.reset(new NetworkPair);
        server.reset(new bvVPNRoad::OpenVPNServer(*net, dir / "pki", kUser, kPassword));

        options.dataFolder = dir / "data";
        options.prefix = bvDMNTest::privateClientNamespace(net->clientNs(), dir / "resolv.conf", tree);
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

    // The connection-state notifications `client` hears end in "stopped", within
    // the few a stop passes through.
    void expectStoppedComes(Client& client)
    {
        std::vector<std::int32_t> types;
        while (types.size() < 5 && (types.empty() || types.back() != Notification::Stopped)) {
            const auto state = boost::dynamic_pointer_cast<Notification>(client.receive(kConnectMs));
            ASSERT_TRUE(state) << diagnosis();
            types.push_back(state->type());
        }
        EXPECT_EQ(Notification::Stopped, types.back()) << diagnosis();
    }

    bvTest::TempDir dir{"bvdmn-road"};
    HelperTree tree{dir / "helper"};
    HelperProcess::Options options;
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
    for (Client* client : {&first, &second}) ASSERT_NO_FATAL_FAILURE(expectStoppedComes(*client));

    first.send(startTo(kServer));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(second)) << diagnosis();
    first.close();
    second.close();
    // A client that arrives while the tunnel is being taken down is served, and
    // the helper stays for it.
    ASSERT_TRUE(helper->waitForLog("VPN Service still running.  Terminating...")) << diagnosis();
    {
        Client late(tree.socket);
        ASSERT_TRUE(helper->waitForLog("Finished terminating VPN service.")) << diagnosis();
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
    // Wedged: it reads no command and ends on no SIGTERM.
    ASSERT_TRUE(bvVPNRoad::signalChildNamed(openvpn.front(), helper->pid(), "openvpn", SIGSTOP));

    second.send(bvVPN::StopCommand());
    // The stop takes its time; the other client is answered meanwhile, and told
    // that a "stopped" is still to come.
    first.send(bvAPP::RestoreStateCommand());
    const boost::shared_ptr<bvIPC::Command> reply = first.receive(5000);
    ASSERT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(reply)) << diagnosis();
    EXPECT_EQ("owed", stopOwedOnSave(first)) << diagnosis();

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
    EXPECT_EQ("none owed", stopOwedOnSave(second)) << diagnosis();
    EXPECT_TRUE(helper->waitForLog("milliseconds; sending SIGTERM.", 0)) << diagnosis();
    EXPECT_TRUE(helper->waitForLog("OpenVPN disconnected with status 137", 0)) << diagnosis();
    EXPECT_EQ("nameserver 198.18.255.1\n", bvTest::readFile(dir / "resolv.conf"));
    first.close();
    second.close();
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
}

// The last client leaves while its tunnel's OpenVPN does not answer, which
// takes two stop limits to end. A client who connects meanwhile is answered
// before that end, its Start is refused at once as during any Stop, and the
// helper stays for it once the tunnel has ended.
TEST_F(HelperRoad, AClientComingWhileTheLastOnesTunnelIsEndedIsAnsweredWithoutWaitingForThatEnd)
{
    {
        Client first(tree.socket);
        first.send(startTo(kServer));
        ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(first)) << diagnosis();
        const std::vector<pid_t> openvpn = bvVPNRoad::childrenNamed(helper->pid(), "openvpn");
        ASSERT_EQ(1u, openvpn.size()) << diagnosis();
        ::kill(openvpn.front(), SIGSTOP);  // wedged: it reads no command and ends on no SIGTERM
    }
    ASSERT_TRUE(helper->waitForLog("VPN Service still running.  Terminating...")) << diagnosis();
    Client late(tree.socket);
    late.send(bvAPP::RestoreStateCommand());
    ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(late, kConnectMs)) << diagnosis();
    const std::string ended = "OpenVPN disconnected with status";
    EXPECT_FALSE(helper->waitForLog(ended, 0)) << "answered only once the tunnel had ended\n" << diagnosis();

    // The same user's Start while the tunnel is still being ended.
    late.send(startTo(kServer));
    const auto refused = boost::dynamic_pointer_cast<Notification>(late.receive(kConnectMs));
    ASSERT_TRUE(refused) << diagnosis();
    EXPECT_EQ(Notification::Disconnected, refused->type()) << diagnosis();
    EXPECT_TRUE(helper->waitForLog("The previous connection attempt has not ended yet.", 0)) << diagnosis();
    EXPECT_FALSE(helper->waitForLog(ended, 0)) << "refused only once the tunnel had ended\n" << diagnosis();

    ASSERT_TRUE(helper->waitForLog("Finished terminating VPN service.", kConnectMs)) << diagnosis();
    EXPECT_TRUE(helper->waitForLog("OpenVPN disconnected with status " + std::to_string(128 + SIGKILL), 0))
        << diagnosis();
    EXPECT_EQ("nameserver 198.18.255.1\n", bvTest::readFile(dir / "resolv.conf"));
    late.send(bvAPP::RestoreStateCommand());
    EXPECT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(late, 10000)) << diagnosis();
    EXPECT_EQ(-1, helper->waitExit(0)) << "the helper left the client who came\n" << diagnosis();
    EXPECT_EQ(std::string::npos, helper->log().find("Terminating daemon.")) << diagnosis();
    late.close();
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
}

// A Cancel, of an attempt or of a tunnel reconnecting after its server went,
// whose OpenVPN does not answer: the other client is served meanwhile and told
// the tunnel's "stopped" is still owed to it, its owner.
TEST_F(HelperRoad, ACancelOpenVPNDoesNotAnswerEndsInStoppedWhileOtherClientsAreServed)
{
    struct Row
    {
        const char* name;
        // Brings the first client's tunnel to where a Cancel ends it; the other
        // client is connected.
        std::function<void(Client& first, Client& second)> bring;
    };
    const Row rows[] = {
        {"an attempt",
         [&](Client& first, Client&) {
             first.send(startTo(kDeadServer));
             ASSERT_TRUE(helper->waitForLog("OpenVPN state: ", kConnectMs)) << diagnosis();
         }},
        {"a tunnel reconnecting",
         [&](Client& first, Client& second) {
             first.send(startTo(kServer));
             for (Client* client : {&first, &second})
                 ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(*client)) << diagnosis();
             server->stop();
             const std::vector<pid_t> openvpn = bvVPNRoad::childrenNamed(helper->pid(), "openvpn");
             ASSERT_EQ(1u, openvpn.size()) << diagnosis();
             // Its restart, as on a ping timeout.
             ASSERT_TRUE(bvVPNRoad::signalChildNamed(openvpn.front(), helper->pid(), "openvpn", SIGUSR1));
             for (Client* client : {&first, &second}) {
                 const auto state = receiveAs<Notification>(*client);
                 ASSERT_TRUE(state) << diagnosis();
                 ASSERT_EQ(Notification::Reconnecting, state->type()) << diagnosis();
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (&row != rows) helper.reset(new HelperProcess(tree, options));
        Client first(tree.socket);
        Client second(tree.socket);
        ASSERT_NO_FATAL_FAILURE(row.bring(first, second));
        const std::vector<pid_t> openvpn = bvVPNRoad::childrenNamed(helper->pid(), "openvpn");
        ASSERT_EQ(1u, openvpn.size()) << diagnosis();
        ASSERT_TRUE(bvVPNRoad::signalChildNamed(openvpn.front(), helper->pid(), "openvpn", SIGSTOP));

        second.send(bvVPN::CancelCommand());
        first.send(bvAPP::RestoreStateCommand());
        ASSERT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(first.receive(5000))) << diagnosis();
        EXPECT_EQ("owed", stopOwedOnSave(first)) << diagnosis();
        for (Client* client : {&first, &second}) ASSERT_NO_FATAL_FAILURE(expectStoppedComes(*client));
        EXPECT_EQ("none owed", stopOwedOnSave(second)) << diagnosis();
        // Ended (SIGTERM, then SIGKILL past the stop limit) before "stopped" was told.
        EXPECT_TRUE(helper->waitForLog("OpenVPN disconnected with status " + std::to_string(128 + SIGKILL), 0))
            << diagnosis();
        EXPECT_TRUE(bvVPNRoad::childrenNamed(helper->pid(), "openvpn").empty()) << diagnosis();
        first.close();
        second.close();
        EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
    }
}

// The system's stop (systemctl stop, a shutdown: SIGTERM to the helper alone)
// with the tunnel up and a client still connected: the helper ends as when its
// last client leaves. The tunnel is stopped, OpenVPN gone, the resolver and the
// routes given back, the log says why, and the exit status is 0.
TEST_F(HelperRoad, SIGTERMEndsTheTunnelAndTheHelperAsTheLastClientLeavingDoes)
{
    const std::string resolver = bvTest::readFile(dir / "resolv.conf");
    Client client(tree.socket);
    client.send(startTo(kServer));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(client)) << diagnosis();
    ASSERT_NE(resolver, bvTest::readFile(dir / "resolv.conf")) << "the tunnel's DNS was not applied";
    ASSERT_EQ(1u, bvVPNRoad::processesNamedIn(net->clientNs(), "openvpn").size());
    ASSERT_NE(std::string::npos, net->clientLinks().find("tun")) << net->clientLinks();

    ASSERT_EQ(0, ::kill(helper->pid(), SIGTERM));
    // What the client hears, then the helper's end.
    std::vector<std::int32_t> types;
    while (types.size() < 5 && (types.empty() || types.back() != Notification::Stopped)) {
        const auto state = boost::dynamic_pointer_cast<Notification>(client.receive(kConnectMs));
        if (!state) break;
        types.push_back(state->type());
    }
    EXPECT_EQ((std::vector<std::int32_t>{Notification::Disconnected, Notification::Stopped}), types) << diagnosis();
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();

    EXPECT_TRUE(bvVPNRoad::processesNamedIn(net->clientNs(), "openvpn").empty());
    EXPECT_EQ(std::string::npos, net->clientLinks().find("tun")) << net->clientLinks();
    std::string routes;
    bvVPNRoad::run({"/usr/sbin/ip", "-n", net->clientNs(), "route", "show", "table", "all"}, 10000, &routes);
    EXPECT_EQ(std::string::npos, routes.find("tun")) << routes;
    EXPECT_EQ(resolver, bvTest::readFile(dir / "resolv.conf"));
    const std::string log = helper->log();
    const size_t asked = log.find("INFO daemon - Asked to stop by SIGTERM: ending the tunnel and the helper.");
    ASSERT_NE(std::string::npos, asked) << log;
    EXPECT_LT(asked, log.find("INFO daemon - VPN Service still running.  Terminating..."));
    EXPECT_LT(asked, log.find("INFO daemon - Finished terminating VPN service."));
    EXPECT_NE(std::string::npos, log.find("daemon - Application::Impl::run fully complete.", asked)) << log;
}

// A helper killed with its tunnel up (SIGKILL: no chance to end it) leaves its
// OpenVPN running and holding tun0. The helper that comes back ends that OpenVPN
// before it starts its own: the new tunnel is tun0 again, beside no other. The
// old OpenVPN is held stopped, so that it cannot leave on its own (it would, at
// a time of its own, once it noticed its helper gone) before the new helper acts;
// the test takes it in as its orphan, so that no orphaned-group SIGCONT wakes it.
TEST_F(HelperRoad, AKilledHelpersOpenVPNIsEndedBeforeTheNextHelpersStarts)
{
    std::vector<pid_t> left;
    ASSERT_EQ(0, ::prctl(PR_SET_CHILD_SUBREAPER, 1));
    // Whatever the outcome, nothing of the killed helper outlives the test:
    // its OpenVPN, the test's own once taken in, else still the helper's.
    const std::shared_ptr<void> cleanUp(nullptr, [&](void*) {
        for (const pid_t pid : left) {
            bool takenIn = false;
            bvTest::signalIfOurs(pid, SIGKILL, [&](pid_t pinned) {
                takenIn = bvVPNRoad::isChildNamed(pinned, ::getpid(), "openvpn");
                return takenIn || (helper && bvVPNRoad::isChildNamed(pinned, helper->pid(), "openvpn"));
            });
            if (takenIn) ::waitpid(pid, nullptr, 0);
        }
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    });
    {
        Client client(tree.socket);
        client.send(startTo(kServer));
        ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(client)) << diagnosis();
        left = bvVPNRoad::processesNamedIn(net->clientNs(), "openvpn");
        ASSERT_EQ(1u, left.size()) << diagnosis();
        ASSERT_NE(std::string::npos, net->clientLinks().find("tun0:")) << net->clientLinks();
        ASSERT_TRUE(bvVPNRoad::signalChildNamed(left.front(), helper->pid(), "openvpn", SIGSTOP));
        ASSERT_EQ(0, ::kill(helper->pid(), SIGKILL));
        ASSERT_EQ(128 + SIGKILL, helper->waitExit(kExitWaitMs));
    }
    const std::string firstLife = helper->log();

    helper.reset(new HelperProcess(tree, options));
    Client client(tree.socket);
    client.send(startTo(kServer));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(client)) << diagnosis();
    const std::vector<pid_t> running = bvVPNRoad::processesNamedIn(net->clientNs(), "openvpn");
    ASSERT_EQ(1u, running.size()) << diagnosis();
    EXPECT_NE(left.front(), running.front());
    const std::string links = net->clientLinks();
    EXPECT_NE(std::string::npos, links.find("tun0:")) << links;
    EXPECT_EQ(std::string::npos, links.find("tun1:")) << links;
    const std::string log = helper->log().substr(firstLife.size());
    const size_t ended =
        log.find("INFO vpn - Ending the OpenVPN (pid " + std::to_string(left.front()) + ") an earlier helper left running.");
    ASSERT_NE(std::string::npos, ended) << diagnosis();
    EXPECT_LT(ended, log.find("INFO vpn - Attempting to connect to")) << log;
    client.close();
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

// Two members of the helper's group on the road: whoever brought the tunnel up
// owns it until it has stopped.
class HelperRoadForTwoUsers : public HelperRoad
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("acts as other users and makes a group");
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs /usr/bin/setpriv";
        group = std::make_unique<bvDMNTest::TestGroup>();
        alice = bvDMNTest::LocalUser{61521, 61521, {group->gid()}};
        bob = bvDMNTest::LocalUser{61522, 61522, {group->gid()}};
        options.group = group->name();
        // The users reach the socket and their drop folders below it.
        ::chmod(dir.path().c_str(), 0755);
        HelperRoad::SetUp();
    }

    void TearDown() override
    {
        HelperRoad::TearDown();
        group.reset();
    }

    Client connect(const bvDMNTest::LocalUser& who)
    {
        return Client(std::move(bvDMNTest::connectAs(who, tree.socket).front()));
    }

    // The last of the connection-state notifications up to Stopped; -1 for none.
    static std::int32_t lastStateUntilStopped(Client& client)
    {
        std::vector<std::int32_t> types;
        while (types.size() < 5 && (types.empty() || types.back() != Notification::Stopped)) {
            const auto state = boost::dynamic_pointer_cast<Notification>(client.receive(kConnectMs));
            if (!state) break;
            types.push_back(state->type());
        }
        return types.empty() ? -1 : types.back();
    }

    // The client's next message answers its own request: nothing of the other
    // user's tunnel came before it.
    void expectNothingOfTheTunnel(Client& client)
    {
        client.send(bvAPP::RestoreStateCommand());
        const auto next = client.receive(5000);
        EXPECT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(next))
            << "another user's tunnel news reached this client\n" << diagnosis();
    }

    std::unique_ptr<bvDMNTest::TestGroup> group;
    bvDMNTest::LocalUser alice{};
    bvDMNTest::LocalUser bob{};
};

TEST_F(HelperRoadForTwoUsers, OnlyTheOwnerStopsTheTunnelAndAnotherUsersStartIsRefusedToThemAlone)
{
    Client a = connect(alice);
    Client b = connect(bob);
    for (Client* client : {&a, &b}) {
        client->send(bvAPP::RestoreStateCommand());
        ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(*client)) << diagnosis();
    }
    // A folder Bob put at the shared file name of an earlier layout is nobody's
    // settings: it neither blocks nor steers Alice's tunnel.
    const boost::filesystem::path planted = tree.cache / "client" / "cipher.ovpn";
    boost::filesystem::create_directories(planted);
    ASSERT_EQ(0, ::chown(planted.c_str(), bob.uid, bob.gid));
    // Alice's own cipher settings, in the folder the helper made her.
    const boost::filesystem::path aliceDrop = tree.cache / "client" / std::to_string(alice.uid);
    bvTest::writeFile(aliceDrop / "cipher.ovpn", "tls-version-min 1.2\n");
    ASSERT_EQ(0, ::chown((aliceDrop / "cipher.ovpn").c_str(), alice.uid, alice.gid));

    a.send(startTo(kServer));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(a)) << diagnosis();
    // Bob's client never hears of Alice's tunnel: it could take it for its own.
    expectNothingOfTheTunnel(b);
    EXPECT_TRUE(helper->waitForLog("Attempting to connect", 0)) << diagnosis();
    EXPECT_NE(std::string::npos, bvTest::readFile(tree.cache / "connection" / "client.ovpn").find("tls-version-min 1.2\n"))
        << "Alice's settings were not merged\n" << diagnosis();

    // Bob's requests are answered to him alone; the tunnel stays Alice's.
    b.send(startTo(kServer));
    const auto refused = boost::dynamic_pointer_cast<Notification>(b.receive(10000));
    ASSERT_TRUE(refused) << diagnosis();
    EXPECT_EQ(Notification::ConnectedByAnotherUser, refused->type());
    for (const char* request : {"Stop", "Cancel"}) {
        SCOPED_TRACE(request);
        if (std::string(request) == "Stop")
            b.send(bvVPN::StopCommand());
        else
            b.send(bvVPN::CancelCommand());
        const auto answer = boost::dynamic_pointer_cast<Notification>(b.receive(10000));
        ASSERT_TRUE(answer) << diagnosis();
        EXPECT_EQ(Notification::Stopped, answer->type());
        EXPECT_TRUE(helper->waitForLog(std::string("Refusing ") + request + " from uid " + std::to_string(bob.uid))) << diagnosis();
    }
    a.send(bvAPP::RestoreStateCommand());
    EXPECT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(a.receive(5000)))
        << "Alice heard of Bob's requests\n" << diagnosis();
    EXPECT_EQ(1u, bvVPNRoad::childrenNamed(helper->pid(), "openvpn").size()) << diagnosis();

    // Alice stops her tunnel; then Bob may bring up his own.
    a.send(bvVPN::StopCommand());
    EXPECT_EQ(Notification::Stopped, lastStateUntilStopped(a)) << diagnosis();
    expectNothingOfTheTunnel(b);
    b.send(startTo(kServer));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(b)) << diagnosis();
    expectNothingOfTheTunnel(a);
    b.send(bvVPN::StopCommand());
    EXPECT_EQ(Notification::Stopped, lastStateUntilStopped(b)) << diagnosis();
    expectNothingOfTheTunnel(a);
    a.close();
    b.close();
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
}

// Nobody connected may steer a tunnel whose owner has gone: when the owner's last
// connection closes while another user's client stays, the tunnel ends as it
// would if the owner's client had been the last, and the other user may bring up
// their own.
TEST_F(HelperRoadForTwoUsers, TheOwnersLastConnectionClosingEndsTheirTunnel)
{
    std::vector<bvIPCTest::RawSocket> aliceSockets = bvDMNTest::connectAs(alice, tree.socket, 2);
    Client a1(std::move(aliceSockets[0]));
    Client a2(std::move(aliceSockets[1]));
    Client b = connect(bob);
    a1.send(startTo(kServer));
    for (Client* client : {&a1, &a2}) ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(*client)) << diagnosis();

    // One of Alice's connections closes: she is still there, and so is her tunnel.
    a1.close();
    a2.send(bvAPP::RestoreStateCommand());
    EXPECT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(a2.receive(10000)))
        << "Alice's other connection heard of more than its answer\n" << diagnosis();
    EXPECT_EQ(1u, bvVPNRoad::childrenNamed(helper->pid(), "openvpn").size()) << diagnosis();

    a2.close();
    EXPECT_TRUE(helper->waitForLog("The tunnel's owner, uid " + std::to_string(alice.uid) + ", has no connection left."))
        << diagnosis();
    EXPECT_TRUE(helper->waitForLog("Finished terminating VPN service.", kConnectMs)) << diagnosis();
    EXPECT_TRUE(bvTest::waitUntil([&] { return bvVPNRoad::childrenNamed(helper->pid(), "openvpn").empty(); }))
        << diagnosis();
    expectNothingOfTheTunnel(b);
    EXPECT_EQ(-1, helper->waitExit(0)) << "the helper left Bob\n" << diagnosis();

    b.send(startTo(kServer));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(b)) << diagnosis();
    b.send(bvVPN::StopCommand());
    EXPECT_EQ(Notification::Stopped, lastStateUntilStopped(b)) << diagnosis();
    b.close();
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
}

TEST_F(HelperRoadForTwoUsers, TheOwnerLeavingWhileConnectingCancelsTheAttempt)
{
    Client a = connect(alice);
    Client b = connect(bob);
    a.send(startTo(kDeadServer));
    ASSERT_TRUE(helper->waitForLog("Attempting to connect to", kConnectMs)) << diagnosis();
    a.close();
    EXPECT_TRUE(helper->waitForLog("Finished canceling VPN service.", kConnectMs)) << diagnosis();
    EXPECT_TRUE(bvTest::waitUntil([&] { return bvVPNRoad::childrenNamed(helper->pid(), "openvpn").empty(); }))
        << diagnosis();
    EXPECT_EQ(-1, helper->waitExit(0)) << "the helper left Bob\n" << diagnosis();
    b.send(startTo(kServer));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(b)) << diagnosis();
    b.close();
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs)) << diagnosis();
}

}  // namespace
