// The connection controller's network probe before discovery, its state
// predicates and its table of state changes, on the controller rig.
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QTest>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/net/http/bvNETFixedProxyConfig.h"
#include "components/net/http/bvNETProxy.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "tests/ui/connection/bvUIReachabilityTestSupport.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "ui/connection/bvUIVPNConnectionControllerImpl.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

namespace {

using bvNET::Endpoint;
using bvNET::IPv4Address;
using bvTest::MockWebApi;
using bvUITest::ControllerRig;
using Impl = bvUI::VPNConnectionController::Impl;
using Notification = bvVPN::ConnectionStateNotificationCommand;

// The only server in this fixture's discovery reply.
const char* const kServer = "198.18.7.10";
constexpr int kProbeCommandWaitMs = 10000;
constexpr int kProbeQuietMs = 300;

// Maps a logged state name back to its number by trying each value from Stopped to Cancelling; a
// name that matches none gives -1.
int stateNumber(const std::string& name)
{
    for (int state = Impl::Stopped; state <= Impl::Cancelling; ++state)
        if (name == Impl::stateName(state))
            return state;
    return -1;
}

// Every change of state the controller logged, as (from, to) numbers.
std::vector<std::pair<int, int>> loggedTransitions(const bvTest::LogCapture& log)
{
    std::vector<std::pair<int, int>> changes;
    const std::string prefix = "VPN connection state changed (";
    for (const bvTest::LogLine& line : log.find(prefix, "ui", "DEBUG")) {
        // Cuts off the prefix and the message's final character, then splits at the five-character
        // arrow. For example, "...(Stopped ==> DiscoveringVPNServers)" leaves "Stopped ==>
        // DiscoveringVPNServers", which splits into those two names.
        const std::string body = line.message.substr(prefix.size(), line.message.size() - prefix.size() - 1);
        const size_t arrow = body.find(" ==> ");
        changes.emplace_back(stateNumber(body.substr(0, arrow)), stateNumber(body.substr(arrow + 5)));
    }
    return changes;
}

// Requires at least one logged change, so a run in which the controller never moved fails too, and
// checks each change against the controller's own table.
void expectOnlyAllowedTransitions(const bvTest::LogCapture& log)
{
    const auto changes = loggedTransitions(log);
    EXPECT_FALSE(changes.empty());
    for (const auto& change : changes)
        EXPECT_TRUE(Impl::isTransitionAllowed(change.first, change.second))
            << Impl::stateName(change.first) << " ==> " << Impl::stateName(change.second);
}

class ControllerProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Discovery answers with the single server.
        rig.api().setReply(ControllerRig::kDiscoverPath, MockWebApi::success(bvUITest::discoveryReply({kServer})));
        // The "default" host a passed probe puts back is the mock's, never the internet's.
        ::setenv("BV_API_HOST", rig.api().host().c_str(), 1);
    }
    // Stops the controller and runs 50 ms of events, so nothing from the test is still pending
    // when the environment variable is removed.
    void TearDown() override
    {
        rig.controller().stop();
        rig.pumpEvents(50);
        ::unsetenv("BV_API_HOST");
    }

    // Gives direct access to the private implementation, so tests can call startNetworkTest and
    // the predicates without going through start().
    Impl& impl() { return rig.controller().impl(); }

    bvUITest::TestPageServer page;
    ControllerRig rig;
};

// Each row supplies the probe passed to startNetworkTest and the outcome expected. A row with a
// signal must end stopped, with no discovery call, no helper command and the API host untouched.
// The other rows must go on to discovery and send Start.
TEST_F(ControllerProbeTest, ProbeResultDecidesWhetherDiscoveryFollows)
{
    bvTest::AuthProxy authProxy;
    authProxy.configure({"Basic realm=\"lab\""}, "probe", "right");
    const bvNET::Proxy proxy("127.0.0.1", authProxy.port());
    // A host that is not the default one: a passed probe replaces it.
    const std::string elsewhere = "127.0.0.1:9";

    struct Row
    {
        const char* name;
        std::function<boost::shared_ptr<bvNET::NCSITask>()> probe;
        const char* logged;
        const char* signal;  // "" when discovery goes on
    };
    const Row rows[] = {
        {"passed", [] { return boost::shared_ptr<bvNET::NCSITask>(); }, "NCSI test passed OK.", ""},
        {"captive portal",
         [this] {
             // Replaces the normal page body set at the top of the loop, so the probe fetches a
             // page it does not expect.
             page.answer(200, "<html>Sign in to the cafe network</html>");
             return boost::shared_ptr<bvNET::NCSITask>();
         },
         "WiFi hotspot detected.", "hotspotDetected"},
        {"proxy wants credentials",
         [&] {
             // Sends the probe through the proxy that demands Basic authentication, without giving
             // the probe any credentials.
             auto probe = boost::make_shared<bvNET::NCSITask>();
             probe->ncsi().setProxyConfig(bvNET::ProxyConfigPtr(new bvNET::FixedProxyConfig(proxy)));
             return probe;
         },
         "Did not receive HTTP proxy credentials for network test.  Stopping VPN Connection Controller.",
         "httpProxyDetected"},
        {"not tested", [] { return boost::make_shared<bvUITest::UntestedNetworkTest>(); }, "", ""},
        // Last: the stalled page's server is ended afterwards.
        {"timed out",
         [this] {
             // The page never answers and the probe uses the smallest timeout, so the probe times
             // out; the controller logs a network issue and still goes on to discovery.
             page.stall();
             auto probe = boost::make_shared<bvNET::NCSITask>();
             probe->ncsi().setTimeout(bvNET::NCSI::kMinimumTimeoutMs);
             return probe;
         },
         "NCSI test had a network issue. Continuing trying to connect to a VPN server.", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the normal page body and from cleared calls, signals and log, so no
        // row reads what an earlier row left behind.
        page.answer(200, bvUITest::kTestPageBody);
        rig.api().clearCalls();
        rig.clearSignals();
        rig.log().clear();
        // Signal rows start from elsewhere to show the host is left untouched, and the passed row
        // starts from elsewhere to show the probe puts the mock's host back. The remaining rows
        // start at the mock's host, so the later host check holds for them either way.
        bvAPI::setAPIHost(row.signal[0] || row.logged == std::string("NCSI test passed OK.") ? elsewhere
                                                                                            : rig.api().host());

        // The "Initiating" log line and the connecting state come straight from this call, before
        // the probe has finished.
        impl().startNetworkTest(rig.device, "DE", row.probe());
        EXPECT_TRUE(rig.log().contains("ui", "INFO", "Initiating NCSI Test"));
        EXPECT_TRUE(impl().isConnecting());
        // The result is acted on by the GUI thread: wait with its events running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.log().contains("ui", "INFO", "Network Testing Complete."); },
                                    15000))
            << rig.log().dump();
        // An empty logged text means the row checks no particular message.
        if (*row.logged) {
            EXPECT_TRUE(rig.log().contains("ui", "INFO", row.logged)) << rig.log().dump();
        }

        if (*row.signal) {
            ASSERT_TRUE(rig.waitForSignal(row.signal)) << rig.log().dump();
            rig.pumpEvents(kProbeQuietMs);
            EXPECT_EQ(std::vector<std::string>{row.signal}, rig.emitted());
            EXPECT_EQ("Stopped", rig.state());
            EXPECT_TRUE(rig.api().calls().empty());
            // nextCommand(0) returns at once; an empty result means no command reached the helper.
            EXPECT_FALSE(rig.nextCommand(0));
            EXPECT_EQ(elsewhere, bvAPI::apiHost());
        } else {
            ASSERT_EQ("Start", rig.nextCommand(kProbeCommandWaitMs).value_or("none")) << rig.log().dump();
            ASSERT_EQ(1u, rig.api().calls().size());
            EXPECT_NE(std::string::npos, rig.api().calls()[0].field("requested_geo").find("DE"));
            EXPECT_EQ(rig.api().host(), bvAPI::apiHost());
            EXPECT_EQ("ConnectingToVPNServer", rig.state());
            // The tunnel was only being started, so a stop sends Cancel; disconnected comes only
            // after the helper reports Stopped.
            rig.controller().stop();
            EXPECT_EQ("Cancel", rig.nextCommand(kProbeCommandWaitMs).value_or("none"));
            rig.notifyState(Notification::Stopped);
            ASSERT_TRUE(rig.waitForSignal("disconnected")) << rig.log().dump();
        }
        expectOnlyAllowedTransitions(rig.log());
        // The stalled fetch stays open until it is ended here, which is why this row comes last.
        if (std::string(row.name) == "timed out") {
            ASSERT_TRUE(page.endStalledFetches());
        }
    }
}

// After a stop, a probe that finishes later must change nothing: no completion log, no signal, no
// discovery call and no helper command.
TEST_F(ControllerProbeTest, ProbeEndingAfterAStopIsDropped)
{
    // The probe is held open until open() is called, so the stop arrives while it is still
    // running.
    const auto probe = boost::make_shared<bvUITest::GatedNetworkTest>();
    impl().startNetworkTest(rig.device, "", probe);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe->started(); }, 5000));
    // Nothing at the helper yet: the stop ends the attempt at once.
    rig.controller().stop();
    ASSERT_TRUE(rig.waitForSignal("disconnected"));
    EXPECT_FALSE(rig.nextCommand(0));
    rig.clearSignals();

    probe->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe->isFinished(); }, 15000));
    rig.pumpEvents(kProbeQuietMs);
    EXPECT_FALSE(rig.log().containsText("Network Testing Complete.")) << rig.log().dump();
    EXPECT_EQ("Stopped", rig.state());
    EXPECT_TRUE(rig.emitted().empty());
    EXPECT_TRUE(rig.api().calls().empty());
    EXPECT_FALSE(rig.nextCommand(0));
}

// Discovery delayed by 1000 ms keeps the controller in DiscoveringVPNServers long enough to read
// the predicates there. isConnecting holds through both discovery and the connection attempt,
// while isStopping holds only while the helper's Stopped is awaited.
TEST_F(ControllerProbeTest, PredicatesFollowATunnelUpAndDown)
{
    auto predicates = [this] {
        return std::vector<bool>{impl().isConnecting(), impl().isConnected(), impl().isStopping()};
    };
    EXPECT_EQ(std::vector<bool>({false, false, false}), predicates());

    MockWebApi::Reply slow = MockWebApi::success(bvUITest::discoveryReply({kServer}));
    slow.latencyMs = 1000;
    rig.api().setReply(ControllerRig::kDiscoverPath, slow);
    const bvACC::RegionCountryCode code("DE");
    rig.controller().start(rig.device, &code, true);
    EXPECT_EQ("DiscoveringVPNServers", rig.state());
    EXPECT_EQ(std::vector<bool>({true, false, false}), predicates());

    ASSERT_EQ("Start", rig.nextCommand(kProbeCommandWaitMs).value_or("none")) << rig.log().dump();
    EXPECT_EQ(std::vector<bool>({true, false, false}), predicates());

    rig.notifyConnected(Endpoint(IPv4Address::fromString(kServer), 1194, bvNET::IPProtocol::UDP));
    ASSERT_TRUE(rig.waitForSignal("connected"));
    EXPECT_EQ(std::vector<bool>({false, true, false}), predicates());

    rig.controller().stop();
    EXPECT_EQ("Stop", rig.nextCommand(kProbeCommandWaitMs).value_or("none"));
    EXPECT_EQ(std::vector<bool>({false, false, true}), predicates());

    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("disconnected"));
    EXPECT_EQ(std::vector<bool>({false, false, false}), predicates());
    expectOnlyAllowedTransitions(rig.log());
}

// Sample pairs checked against the static table; 8 as a target and -1 as a source are both
// refused.
TEST(VPNConnectionControllerTransitions, StatesThatCannotFollowEachOtherAreRefused)
{
    struct Row
    {
        int from;
        int to;
        bool allowed;
    };
    const Row rows[] = {
        {Impl::Stopped, Impl::DiscoveringVPNServers, true},
        {Impl::Connected, Impl::Restarting, true},
        {Impl::ConnectingToVPNServer, Impl::Cancelling, true},
        {Impl::Cancelling, Impl::Connected, true},
        {Impl::Stopping, Impl::Stopped, true},
        {Impl::Stopped, Impl::Connected, false},
        {Impl::Stopped, Impl::Stopping, false},
        {Impl::Stopped, Impl::Restarting, false},
        {Impl::DiscoveringVPNServers, Impl::Cancelling, false},
        {Impl::Connected, Impl::Cancelling, false},
        {Impl::Stopping, Impl::Restarting, false},
        {Impl::Connected, Impl::DiscoveringVPNServers, false},
        {Impl::Stopped, 8, false},
        {-1, Impl::Stopped, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.allowed, Impl::isTransitionAllowed(row.from, row.to))
            << Impl::stateName(row.from) << " ==> " << Impl::stateName(row.to);
}

// onWifiSecurity only writes its log line: the controller stays stopped, emits nothing, calls no
// API and sends no command.
TEST_F(ControllerProbeTest, UnsecuredNetworkHandlerOnlyLogs)
{
    impl().onWifiSecurity();
    rig.pumpEvents(kProbeQuietMs);
    EXPECT_TRUE(rig.log().contains("ui", "INFO", "Detected an unsecure network. Starting the VPN...")) << rig.log().dump();
    EXPECT_EQ("Stopped", rig.state());
    EXPECT_TRUE(rig.emitted().empty());
    EXPECT_FALSE(rig.nextCommand(0));
    EXPECT_TRUE(rig.api().calls().empty());
}

}  // namespace
