// How the connection controller comes back by itself: a dropped tunnel or a
// failed start rediscovered once, a helper lost once however long it stays
// away, and a helper that lets a request's time pass unanswered. The real
// service proxy, a message server standing in for the helper, the mock web API.
#include <algorithm>
#include <string>
#include <vector>

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

// Named: the suite's sources may be built as one unit.
namespace recoveryTest {

using bvNET::Endpoint;
using bvNET::IPv4Address;
using Notification = bvVPN::ConnectionStateNotificationCommand;
using bvTest::MockWebApi;
using bvUITest::ControllerRig;

const Endpoint kEndpoint(IPv4Address::fromString("198.18.7.10"), 1194, bvNET::IPProtocol::UDP);
constexpr int kCommandWaitMs = 10000;
constexpr int kQuietMs = 300;

MockWebApi::Reply servers(int latencyMs = 0)
{
    MockWebApi::Reply reply = MockWebApi::success(bvUITest::discoveryReply({"198.18.7.10", "198.18.7.11"}));
    reply.latencyMs = latencyMs;
    return reply;
}

class RecoveryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.api().setReply(ControllerRig::kDiscoverPath, servers());
        // The network is there: a rediscovery may run.
        rig.reachability().stopMonitoring();
    }

    void start() { rig.controller().start(rig.device, nullptr, true); }

    ::testing::AssertionResult connect()
    {
        start();
        if (rig.nextCommand(kCommandWaitMs).value_or("none") != "Start")
            return ::testing::AssertionFailure() << "no Start\n" << rig.log().dump();
        rig.notifyConnected(kEndpoint);
        if (!rig.waitForSignal("connected"))
            return ::testing::AssertionFailure() << "not connected";
        bvAPI::setAPIHost(rig.api().host());  // connecting put the default host back
        rig.api().clearCalls();
        rig.clearSignals();
        return ::testing::AssertionSuccess();
    }

    size_t discoveries() { return rig.api().calls().size(); }

    QTimer* limit(const char* name) { return rig.controller().findChild<QTimer*>(name); }

    ControllerRig rig;
};

// The helper re-makes a dropped tunnel and gives up after its limit (it has
// removed the tunnel): servers are looked for again once, for the same region,
// and a Start made with them; when that fails as well, the tunnel is reported
// down and nothing more is tried.
TEST_F(RecoveryTest, ADroppedTunnelTheHelperGivesUpOnIsRediscoveredOnceThenReported)
{
    ASSERT_TRUE(connect());
    rig.notifyState(Notification::Reconnecting);
    ASSERT_TRUE(rig.waitForSignal("reconnecting"));

    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("restarting", 1, 5000)) << rig.log().dump();
    EXPECT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    EXPECT_EQ(1u, discoveries());
    EXPECT_EQ("ConnectingToVPNServer", rig.state());
    EXPECT_EQ(0, rig.signalCount("disconnected"));

    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("disconnected", 1, 5000)) << rig.log().dump();
    EXPECT_FALSE(rig.nextCommand(kQuietMs)) << "started a third time";
    const std::vector<std::string> expected{"reconnecting", "restarting", "disconnected"};
    EXPECT_EQ(expected, rig.emitted());
    EXPECT_EQ(1u, discoveries());
    EXPECT_EQ("Stopped", rig.state());
}

// The one rediscovery belongs to one attempt: once the user ended it (while its
// servers were still being looked for), the next attempt whose start fails is
// rediscovered in its turn, not reported at once as if it were the first's.
TEST_F(RecoveryTest, AnAttemptTheUserEndedLeavesTheNextItsOwnRediscovery)
{
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none"));
    rig.api().setReply(ControllerRig::kDiscoverPath, servers(3000));
    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("restarting", 1, 5000));
    ASSERT_EQ("DiscoveringVPNServers", rig.state());
    rig.controller().stop();
    ASSERT_TRUE(rig.waitForSignal("disconnected", 1, 5000));
    rig.clearSignals();

    rig.api().setReply(ControllerRig::kDiscoverPath, servers());
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.notifyState(Notification::Stopped);
    EXPECT_TRUE(rig.waitForSignal("restarting", 1, 5000)) << rig.log().dump();
    EXPECT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    EXPECT_EQ(0, rig.signalCount("disconnected"));
}

// A loss of the helper is told to the controller once; a loss while servers
// are still being looked for leaves that attempt running (its Start waits for
// the helper's next session), one under a live tunnel starts it again.
TEST_F(RecoveryTest, ALostHelperLeavesADiscoveryRunningAndRestartsALiveTunnel)
{
    rig.api().setReply(ControllerRig::kDiscoverPath, servers(1000));
    start();
    ASSERT_TRUE(rig.waitForCalls(1)) << rig.log().dump();
    rig.controller().serviceLost(true);
    EXPECT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    EXPECT_TRUE(rig.emitted().empty());

    rig.api().setReply(ControllerRig::kDiscoverPath, servers());
    rig.notifyConnected(kEndpoint);
    ASSERT_TRUE(rig.waitForSignal("connected"));
    rig.clearSignals();
    rig.controller().serviceLost(true);
    EXPECT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    EXPECT_EQ(std::vector<std::string>{"restarting"}, rig.emitted());
}

struct LossRow
{
    const char* name;
    bool duringRediscoveredStart;  // else under a live tunnel
    bool bringTunnelBack;
    std::vector<std::string> signalsAfter;
};

// The helper going away says nothing of the servers: a start it took with it,
// even the one already looked for again after a failed start, is made again
// (its Start waits for the returned helper), and that attempt keeps the one
// rediscovery it already had, so a failed start on the returned helper is
// reported. Told not to bring the tunnel back (the helper failed it too often),
// the controller stops and says so, and sends nothing.
TEST_F(RecoveryTest, ALostHelperTakesTheTunnelItsStartOrNothing)
{
    const LossRow rows[] = {
        {"rediscovered start, brought back", true, true, {"restarting"}},
        {"rediscovered start, given up", true, false, {"tunnelLostWithHelper"}},
        {"live tunnel, given up", false, false, {"tunnelLostWithHelper"}},
    };
    for (const LossRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(connect());
        if (row.duringRediscoveredStart) {
            rig.notifyState(Notification::Reconnecting);
            ASSERT_TRUE(rig.waitForSignal("reconnecting"));
            rig.notifyState(Notification::Stopped);
            ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
            ASSERT_EQ("ConnectingToVPNServer", rig.state());
        }
        rig.clearSignals();
        rig.api().clearCalls();

        EXPECT_EQ(row.bringTunnelBack, rig.controller().serviceLost(row.bringTunnelBack));
        if (row.bringTunnelBack) {
            EXPECT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
            EXPECT_EQ(1u, discoveries());
            EXPECT_EQ(row.signalsAfter, rig.emitted());
            // Still the attempt that was rediscovered once: its failure is told.
            rig.notifyState(Notification::Stopped);
            EXPECT_TRUE(rig.waitForSignal("disconnected", 1, 5000)) << rig.log().dump();
            EXPECT_FALSE(rig.nextCommand(kQuietMs)) << "looked for again without end";
        } else {
            rig.pumpEvents(kQuietMs);
            EXPECT_FALSE(rig.nextCommand(kQuietMs)) << "a Start for a helper given up on";
            EXPECT_EQ(0u, discoveries());
            EXPECT_EQ(row.signalsAfter, rig.emitted());
        }
        EXPECT_EQ("Stopped", rig.state());
        rig.clearSignals();
    }
}

struct LimitRow
{
    const char* name;
    const char* timer;
    int limitMs;
    const char* stateAfter;
    std::vector<std::string> signalsAfter;
};

// Every request that changes the tunnel, and the helper's own reconnect, has
// its answer due within a limit: past it the wait is over (the client stops
// waiting and says the helper did not answer), and an answer in time disarms it.
TEST_F(RecoveryTest, EveryAwaitedAnswerHasItsLimit)
{
    const LimitRow rows[] = {
        {"Start", "tunnelAnswerLimit", 120000, "Stopped", {"serviceUnresponsive"}},
        {"reconnect", "tunnelAnswerLimit", 120000, "Stopped", {"serviceUnresponsive"}},
        {"Stop", "tunnelAnswerLimit", 30000, "Stopped", {"serviceUnresponsive"}},
        {"Cancel", "tunnelAnswerLimit", 30000, "Stopped", {"serviceUnresponsive"}},
        {"restart", "tunnelAnswerLimit", 30000, "Stopped", {"serviceUnresponsive"}},
        // No installer was started: the update is over as well.
        {"PerformUpdate", "updateAnswerLimit", 120000, "Connected", {"serviceUnresponsive", "updateUnanswered"}},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string request = row.name;
        if (request == "Cancel" || request == "Start") {
            start();
            ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none"));
        } else {
            ASSERT_TRUE(connect());
        }
        if (request == "reconnect") {
            rig.notifyState(Notification::Reconnecting);
            ASSERT_TRUE(rig.waitForSignal("reconnecting"));
        } else if (request == "Stop") {
            rig.controller().stop();
        } else if (request == "Cancel") {
            rig.controller().cancel();
        } else if (request == "restart") {
            rig.controller().restart();
        } else if (request == "PerformUpdate") {
            rig.controller().performUpdate("/opt/installer", "/opt/installer.conf", 50123);
        }
        if (request != "reconnect" && request != "Start") {
            ASSERT_TRUE(rig.nextCommand(kCommandWaitMs)) << "nothing sent";
        }
        rig.clearSignals();
        rig.pumpEvents(50);

        QTimer* timer = limit(row.timer);
        ASSERT_TRUE(timer);
        ASSERT_TRUE(timer->isActive());
        EXPECT_EQ(row.limitMs, timer->interval());
        timer->start(1);  // its time passes
        ASSERT_TRUE(rig.waitForSignal("serviceUnresponsive", 1, 5000)) << rig.log().dump();
        rig.pumpEvents(50);
        EXPECT_EQ(row.stateAfter, rig.state());
        EXPECT_EQ(row.signalsAfter, rig.emitted());
        EXPECT_TRUE(rig.log().containsText("did not answer")) << rig.log().dump();
        if (request == "PerformUpdate") {
            // The helper's late word of an installer is not this client's any
            // more: it does not end a client whose tunnel is up.
            rig.notifyState(Notification::UpdateStarted);
            rig.pumpEvents(300);
            EXPECT_EQ(0, rig.signalCount("updateStarted")) << rig.log().dump();
        }

        // A client that gave up waiting starts afresh; an answer in time disarms the limit.
        rig.controller().stop();
        while (rig.nextCommand(kQuietMs)) {
        }
        if (rig.state() != "Stopped") {
            rig.notifyState(Notification::Stopped);
            ASSERT_TRUE(rig.waitForSignal("disconnected", 1, 5000));
        }
        bvAPI::setAPIHost(rig.api().host());  // no stop put the host of before back
        start();
        ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none"));
        rig.notifyConnected(kEndpoint);
        ASSERT_TRUE(rig.waitForSignal("connected"));
        rig.pumpEvents(50);
        EXPECT_FALSE(limit("tunnelAnswerLimit")->isActive()) << "answered, still waiting";
        rig.controller().stop();
        ASSERT_EQ("Stop", rig.nextCommand(kCommandWaitMs).value_or("none"));
        rig.notifyState(Notification::Stopped);
        ASSERT_TRUE(rig.waitForSignal("disconnected", 1, 5000));
        rig.pumpEvents(50);
        EXPECT_FALSE(limit("tunnelAnswerLimit")->isActive()) << "stopped, still waiting";
        rig.clearSignals();
        rig.api().clearCalls();
    }
}

}  // namespace recoveryTest
