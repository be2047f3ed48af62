// The connection controller on the road: a real OpenVPN server in one network
// namespace, the built helper (socket-activated) in the other, the controller
// talking to the helper's socket and discovering through the mock web API.
// Needs root and /dev/net/tun.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QTest>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/core/bvCORSha1.h"
#include "components/net/state/bvNETMainLoop.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/connection/bvUINamespaceEntry.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "ui/platform/bvUIQtMainLoop.h"

namespace {

using bvDMNTest::HelperProcess;
using bvDMNTest::HelperTree;
using bvTest::MockWebApi;
using bvUITest::ControllerRig;
using bvVPNRoad::NetworkPair;

constexpr int kConnectMs = 90000;

// A TCP port on the server's address where nothing listens, then the live
// OpenVPN server: the helper has to move past the dead one.
std::string deadThenLive(const std::string& countryCode)
{
    const std::string address = NetworkPair::kServerAddress;
    return R"({"current_time":1800000000,"requester_geo":{"country_code":"DE"},"ips":[)"
           R"({"ip":")" + address + R"(","ports":[1195],"geo":{"country_code":")" + countryCode + R"("}},)"
           R"({"ip":")" + address + R"(","udp_ports":[1194],"geo":{"country_code":")" + countryCode + R"("}}]})";
}

class ControllerRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string why = bvVPNRoad::whyUnavailable();
        BV_REQUIRE(why.empty() ? why : "controller road test: " + why);
        for (const auto& folder : {dir / "pki", dir / "data", dir / "helper"})
            boost::filesystem::create_directories(folder);
        bvVPNRoad::makeTestPKI(dir / "pki");
        bvVPNRoad::installHelperData(dir / "data", dir / "pki");
        bvTest::writeFile(dir / "resolv.conf", "nameserver 198.18.255.1\n");
        net.reset(new NetworkPair);
        // The server knows the device by its id's SHA-1, as the helper is told.
        const bvACC::Device device{bvACC::DeviceID("device-7f3a"), bvACC::Password("pass word")};
        server.reset(new bvVPNRoad::OpenVPNServer(*net, dir / "pki", bvCOR::Sha1(device.id().toString()).str(),
                                                  device.password().toString()));

        HelperProcess::Options options;
        options.dataFolder = dir / "data";
        options.prefix = bvDMNTest::privateClientNamespace(net->clientNs(), dir / "resolv.conf", tree);
        options.attemptLimitMs = attemptLimitMs;
        helper.reset(new HelperProcess(tree, options));
        rig.reset(new ControllerRig(tree.socket.string()));
        rig->device = device;
        rig->api().setReply(ControllerRig::kDiscoverPath, MockWebApi::success(deadThenLive("US")));
    }

    void TearDown() override
    {
        rig.reset();
        helper.reset();
        server.reset();
        net.reset();
    }

    void start(const char* region = nullptr)
    {
        const bvACC::RegionCountryCode code(region ? region : "");
        rig->controller().start(rig->device, region ? &code : nullptr, true);
    }

    bool hasTunnel() const { return net->clientLinks().find("tun") != std::string::npos; }

    std::string diagnosis() const
    {
        return "--- controller log:\n" + rig->log().dump() + "--- helper log:\n" + helper->log() +
               "--- server log:\n" + bvTest::readFile(dir / "pki" / "server.log");
    }

    // Short enough that a vanished server is given up on within the test.
    static constexpr unsigned int attemptLimitMs = 20000;
    bvTest::TempDir dir{"bvui-road"};
    HelperTree tree{dir / "helper"};
    std::unique_ptr<NetworkPair> net;
    std::unique_ptr<bvVPNRoad::OpenVPNServer> server;
    std::unique_ptr<HelperProcess> helper;
    std::unique_ptr<ControllerRig> rig;
};

TEST_F(ControllerRoad, ConnectsSwitchesRegionAndStopsWithoutLeavingATunnel)
{
    start();
    ASSERT_TRUE(rig->waitForSignal("connected", 1, kConnectMs)) << diagnosis();
    EXPECT_TRUE(rig->log().contains("ui", "INFO", "VPN Service started. Connected to 198.18.0.1:1194"))
        << diagnosis();
    EXPECT_TRUE(hasTunnel()) << net->clientLinks();

    // A region switch: a stop, then a start for the new region.
    rig->controller().stop();
    ASSERT_TRUE(rig->waitForSignal("disconnected", 1, kConnectMs)) << diagnosis();
    rig->api().clearCalls();
    start("DE");
    ASSERT_TRUE(rig->waitForSignal("connected", 2, kConnectMs)) << diagnosis();
    const auto calls = rig->api().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(std::string::npos, calls[0].field("requested_geo").find("DE"));

    rig->controller().stop();
    ASSERT_TRUE(rig->waitForSignal("disconnected", 2, kConnectMs)) << diagnosis();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hasTunnel(); }, 10000)) << net->clientLinks();
    EXPECT_EQ(0, rig->signalCount("restarting"));
}

TEST_F(ControllerRoad, CancelJustAfterTheStartOrDuringDiscoveryEndsOnce)
{
    start();
    // Discovery results reach the controller through the GUI thread's events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig->log().contains("ui", "INFO", "Starting VPN."); }, 20000))
        << diagnosis();
    rig->controller().cancel();
    ASSERT_TRUE(rig->waitForSignal("disconnected", 1, kConnectMs)) << diagnosis();

    rig->api().setReply(ControllerRig::kDiscoverPath, [] {
        MockWebApi::Reply slow = MockWebApi::success(deadThenLive("US"));
        slow.latencyMs = 3000;
        return slow;
    }());
    start();
    rig->pumpEvents(300);
    rig->controller().cancel();
    ASSERT_TRUE(rig->waitForSignal("disconnected", 2));
    rig->pumpEvents(5000);
    EXPECT_EQ(2, rig->signalCount("disconnected"));
    EXPECT_EQ(0, rig->signalCount("connected"));
    EXPECT_EQ(0, rig->signalCount("restarting"));
    EXPECT_FALSE(hasTunnel()) << net->clientLinks();
}

void ip(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"/usr/sbin/ip"};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_EQ(0, bvVPNRoad::run(argv)) << args.back();
}

// The client namespace's default route moving to another link while the
// tunnel is up: the controller watching from the GUI thread restarts it.
TEST_F(ControllerRoad, DefaultRouteMovingToAnotherLinkRestartsTheTunnel)
{
    const std::string ns = net->clientNs();
    ASSERT_NO_FATAL_FAILURE(ip({"-n", ns, "route", "add", "default", "via", NetworkPair::kServerAddress}));
    rig->reachability().stopMonitoring();
    // The watcher lives on the GUI thread: that thread joins the client namespace
    // (the pool and the mock web API stay where they were made).
    bvUITest::ScopedNamespaceEntry inClient(ns);
    ASSERT_TRUE(inClient.entered());
    bvNET::MainLoop::setInstance(std::make_shared<bvUI::QtMainLoop>());
    struct ResetLoop
    {
        ~ResetLoop() { bvNET::MainLoop::setInstance(nullptr); }
    } resetLoop;

    start();
    ASSERT_TRUE(rig->waitForSignal("connected", 1, kConnectMs)) << diagnosis();
    ASSERT_NO_FATAL_FAILURE(ip({"-n", ns, "link", "add", "bvmove0", "type", "veth", "peer", "name", "bvmove1"}));
    ASSERT_NO_FATAL_FAILURE(ip({"-n", ns, "addr", "add", "198.18.9.2/24", "dev", "bvmove0"}));
    ASSERT_NO_FATAL_FAILURE(ip({"-n", ns, "link", "set", "bvmove0", "up"}));
    ASSERT_NO_FATAL_FAILURE(ip({"-n", ns, "route", "replace", "default", "via", "198.18.9.1", "dev", "bvmove0"}));

    ASSERT_TRUE(rig->waitForSignal("restarting", 1, 20000)) << diagnosis();
    EXPECT_TRUE(rig->log().contains("ui", "INFO", "In restart -- state is Connected")) << diagnosis();
    ASSERT_TRUE(rig->waitForSignal("connected", 2, kConnectMs)) << diagnosis();
    EXPECT_EQ(0, rig->signalCount("disconnected"));
}

TEST_F(ControllerRoad, HelperKilledWhileConnectedIsOneLostSession)
{
    start();
    ASSERT_TRUE(rig->waitForSignal("connected", 1, kConnectMs)) << diagnosis();
    ASSERT_EQ(0, ::kill(helper->pid(), SIGKILL));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig->sessionsLost() > 0; }, 10000));
    rig->pumpEvents(500);
    EXPECT_EQ(1, rig->sessionsLost());

    QElapsedTimer timer;
    timer.start();
    rig->controller().stop();
    EXPECT_LT(timer.elapsed(), 5000);  // a send without a session is dropped: nothing waits for it
}

TEST_F(ControllerRoad, ServerGoneWhileConnectedIsRediscoveredOnceThenEndsInDisconnected)
{
    // The network itself stays up: only the server is gone.
    rig->reachability().stopMonitoring();
    start();
    ASSERT_TRUE(rig->waitForSignal("connected", 1, kConnectMs)) << diagnosis();
    rig->api().clearCalls();
    server->stop();
    // OpenVPN notices after the pushed ping-restart (60 s) and the helper gives
    // the reconnect its attempt limit; then servers are looked for once more, and
    // the attempt on them (the same, still gone) ends in its turn: the tunnel is
    // down and reported so, with nothing more tried.
    ASSERT_TRUE(rig->waitForSignal("restarting", 1, 60000 + 2 * attemptLimitMs + kConnectMs)) << diagnosis();
    EXPECT_GE(rig->signalCount("reconnecting"), 1);
    EXPECT_EQ(0, rig->signalCount("disconnected")) << diagnosis();
    EXPECT_TRUE(helper->log().find("OpenVPN did not reconnect within 20000 milliseconds; ending it.") !=
                std::string::npos)
        << diagnosis();
    ASSERT_TRUE(rig->waitForSignal("disconnected", 1, 2 * attemptLimitMs + kConnectMs)) << diagnosis();
    EXPECT_EQ(1, rig->signalCount("restarting")) << diagnosis();
    EXPECT_EQ(1u, rig->api().calls().size()) << "one rediscovery";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hasTunnel(); }, 10000)) << net->clientLinks();
}

}  // namespace
