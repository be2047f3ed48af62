// The client's roads through its states with everything wired as the program
// wires it: the helper double behind the client's socket, the mock web API
// over TLS, the user's switch and menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <boost/make_shared.hpp>

#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationReactionsTestSupport.h"
#include "tests/ui/connection/bvUIReachabilityTestSupport.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "ui_bvUIMainMenu.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

namespace {

using bvUITest::WiredApplicationRig;
using Notification = bvVPN::ConnectionStateNotificationCommand;

constexpr int kWaitMs = WiredApplicationRig::kWaitMs;

size_t count(const std::vector<std::string>& commands, const std::string& name)
{
    return static_cast<size_t>(std::count(commands.begin(), commands.end(), name));
}

TEST(WiredApplication, SignsInConnectsAndDisconnectsThroughTheHelper)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    EXPECT_TRUE(wired.lookAgreesWith("disconnected"));

    ASSERT_TRUE(wired.connectTunnel());
    EXPECT_TRUE(wired.lookAgreesWith("connected"));

    wired.toggle();
    EXPECT_EQ("Stop", wired.nextCommand());
    wired.reportState(Notification::Stopped);
    ASSERT_TRUE(wired.waitForConnectionState("disconnected"));
    EXPECT_TRUE(wired.lookAgreesWith("disconnected"));
}

// One way an attempt fails, brought about once the user switched the tunnel on.
struct FailureRoad
{
    const char* name;
    std::function<void(WiredApplicationRig&)> fail;
};

// Whatever the controller reports, the attempt ends in a state the user's
// next switch moves on from, every view agreeing with it, and no tunnel left
// at the helper that the window does not show.
std::function<void(WiredApplicationRig&)> startThenReport(int type)
{
    return [type](WiredApplicationRig& wired) {
        wired.toggle();
        ASSERT_EQ("Start", wired.nextCommand());
        wired.reportState(type);
    };
}

std::ostream& operator<<(std::ostream& out, const FailureRoad& road)
{
    return out << road.name;
}

const FailureRoad kRoads[] = {
    {"no servers",
     [](WiredApplicationRig& wired) {
         wired.offerNoServers();
         wired.toggle();
     }},
    {"no servers after a network retry",
     [](WiredApplicationRig& wired) {
         bvTest::LogCapture log;
         wired.cutApiOff();
         wired.toggle();
         ASSERT_TRUE(QTest::qWaitFor(
             [&] { return log.containsText("Discovery failed. Network error while making request."); }, kWaitMs))
             << log.dump();
         wired.offerNoServers();
         wired.restoreApi();
         // The retry comes 5 s later.
         ASSERT_TRUE(QTest::qWaitFor([&] { return log.containsText("Discovery failed. No servers found."); }, kWaitMs))
             << log.dump();
     }},
    {"tunnel driver error", startThenReport(Notification::TunnelDriverLoadError)},
    {"authentication failed", startThenReport(Notification::AuthFailed)},
    {"fatal error", startThenReport(Notification::FatalError)},
    {"the tunnel is another user's", startThenReport(Notification::ConnectedByAnotherUser)},
};

class FailureRoads : public ::testing::TestWithParam<FailureRoad>
{
};

TEST_P(FailureRoads, EndWhereTheNextToggleWorks)
{
    {
        const FailureRoad& road = GetParam();
        WiredApplicationRig wired;
        ASSERT_TRUE(wired.signIn());
        road.fail(wired);
        if (::testing::Test::HasFatalFailure())
            return;

        // An end the client may try again from by itself (a fresh start of its
        // own) is allowed, as long as the window shows it.
        const std::string settled = wired.settledConnectionState();
        const std::vector<std::string> commands = wired.commandsWithin(0);
        ASSERT_TRUE(settled == "disconnected" || settled == "connecting") << settled;
        EXPECT_TRUE(wired.lookAgreesWith(settled));
        if (settled == "disconnected") {
            EXPECT_EQ(0u, count(commands, "Start")) << "a tunnel the window does not show";
        } else {
            EXPECT_EQ(1u, count(commands, "Start")) << "connecting with nothing under way";
        }

        // The next switch: from disconnected it connects, from connecting it cancels.
        wired.offerServersIn("DE");
        if (settled == "connecting") {
            wired.toggle();
            ASSERT_TRUE(QTest::qWaitFor([&] { return wired.connectionState() != "connecting"; }, kWaitMs));
            const std::string command = count(commands, "Start") ? wired.nextCommand() : "none";
            if (command == "Cancel")
                wired.reportState(Notification::Stopped);
            ASSERT_TRUE(wired.waitForConnectionState("disconnected")) << wired.connectionState();
        }
        EXPECT_TRUE(wired.connectTunnel());
        EXPECT_TRUE(wired.lookAgreesWith("connected"));
    }
}

// The region list is reloaded under a live tunnel (daily, and on a plan change):
// the window keeps saying the connection is secure, no tunnel is started again,
// and the tunnel's own address is not taken for the user's unprotected one.
TEST(WiredApplication, ARegionListReloadUnderALiveTunnelKeepsTheProtectedLook)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    ASSERT_TRUE(wired.connectTunnel());
    wired.pump(500);
    const QString unprotectedIP = wired.app().lastUnprotectedIP;
    ASSERT_EQ("Secure", wired.app().mainMenu.ui->connection_text_value->text().toStdString());

    bvTest::LogCapture log;
    wired.app().updateRegionList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.containsText("===onVPNAfterLogin==="); }, kWaitMs)) << log.dump();
    wired.pump(1000);
    EXPECT_EQ("connected", wired.connectionState());
    EXPECT_TRUE(wired.lookAgreesWith("connected"));
    EXPECT_EQ("Secure", wired.app().mainMenu.ui->connection_text_value->text().toStdString());
    EXPECT_EQ(unprotectedIP, wired.app().lastUnprotectedIP);
    EXPECT_EQ(0u, count(wired.commandsWithin(500), "Start")) << "a second tunnel for the one that is up";
}

// The helper goes away under a live tunnel, and socket activation brings it
// back at once: the client shows the tunnel gone straight away (never
// "connected" with no tunnel), reaches the new helper and brings the tunnel
// back, without a box and without quitting.
TEST(WiredApplication, AHelperLostUnderALiveTunnelIsReachedAgainAndTheTunnelComesBack)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    ASSERT_TRUE(wired.connectTunnel());
    wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
    bvUITest::ModalBoxAnswer answer(QMessageBox::Ok, kWaitMs);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

    wired.helper().restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wired.connectionState() != "connected"; }, 2000))
        << "still connected after the helper went: " << wired.look();
    EXPECT_FALSE(wired.look().iconPath.contains("-connected")) << wired.look();
    EXPECT_EQ("Not secure", wired.look().windowStatus.toStdString());
    EXPECT_EQ("Start", wired.nextCommand());
    EXPECT_TRUE(wired.lookAgreesWith("reconnecting")) << wired.connectionState();
    wired.reportConnected();
    ASSERT_TRUE(wired.waitForConnectionState("connected"));
    EXPECT_TRUE(wired.lookAgreesWith("connected"));
    wired.pump(300);
    EXPECT_FALSE(answer.seen()) << answer.text().toStdString();
    EXPECT_EQ(0, quitting.count());
}

// Refused because another user on this computer holds the tunnel: once the
// machine has settled, the banner still says why, not only "Disconnected".
TEST(WiredApplication, ARefusedStartStillSaysWhyOnceDisconnected)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    startThenReport(Notification::ConnectedByAnotherUser)(wired);
    ASSERT_EQ("disconnected", wired.settledConnectionState());
    EXPECT_EQ("Could not connect", wired.look().banner.toStdString());

    // The next attempt and its end are told as usual.
    wired.offerServersIn("DE");
    ASSERT_TRUE(wired.connectTunnel());
    wired.toggle();
    ASSERT_EQ("Stop", wired.nextCommand());
    wired.reportState(Notification::Stopped);
    ASSERT_TRUE(wired.waitForConnectionState("disconnected"));
    EXPECT_EQ("Disconnected", wired.look().banner.toStdString());
}

// A Start the helper refuses because another local user's tunnel came up
// meanwhile ends the attempt wherever it finds the client: in reconnecting
// (the client restarting a tunnel that dropped) and in cancelling alike.
TEST(WiredApplication, ARefusalForAnotherUsersTunnelEndsReconnectingAndCancelling)
{
    struct Row
    {
        const char* name;
        const char* refusedIn;
        std::function<void(WiredApplicationRig&)> arrange;
    };
    const Row rows[] = {
        {"the tunnel dropped and is being restarted", "reconnecting",
         [](WiredApplicationRig& wired) {
             ASSERT_TRUE(wired.connectTunnel());
             wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
             wired.reportState(Notification::Stopped);
             ASSERT_EQ("Start", wired.nextCommand());
         }},
        {"the user cancelled while it connected", "cancelling",
         [](WiredApplicationRig& wired) {
             wired.toggle();
             ASSERT_EQ("Start", wired.nextCommand());
             ASSERT_TRUE(wired.waitForConnectionState("connecting"));
             // The menu's "Cancel connecting" (the window's switch is locked meanwhile).
             emit wired.app().menuController.connectionActionClicked();
             ASSERT_EQ("Cancel", wired.nextCommand());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WiredApplicationRig wired;
        ASSERT_TRUE(wired.signIn());
        row.arrange(wired);
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(wired.waitForConnectionState(row.refusedIn)) << wired.connectionState();

        wired.reportState(Notification::ConnectedByAnotherUser);
        EXPECT_EQ("disconnected", wired.settledConnectionState());
        EXPECT_TRUE(wired.lookAgreesWith("disconnected"));
        EXPECT_TRUE(wired.commandsWithin(300).empty());
        // The switch works again.
        EXPECT_TRUE(wired.connectTunnel());
    }
}

// A tunnel that dropped while OpenVPN tries to bring it back: the screen says
// "Reconnecting..." while the helper re-makes it. When the helper gives up
// (past its reconnect limit, having removed the tunnel) servers are looked for
// again once and the fresh attempt shows as connecting; it comes up, or ends in
// "Could not connect" with nothing more tried. The user ends any of these steps.
TEST(WiredApplication, ADroppedTunnelIsRediscoveredOnceAndEveryStepShowsWhatRuns)
{
    enum class Then { Reconnects, FailsToo, UserCancelsRediscovery, UserCancelsReconnect };
    struct Row
    {
        const char* name;
        Then then;
        const char* endState;
        const char* banner;
    };
    const Row rows[] = {
        {"the rediscovered servers connect", Then::Reconnects, "connected", ""},
        {"the rediscovered servers fail too", Then::FailsToo, "disconnected", "Could not connect"},
        {"the user cancels the rediscovered attempt", Then::UserCancelsRediscovery, "disconnected", "Disconnected"},
        {"the user cancels the reconnect", Then::UserCancelsReconnect, "disconnected", "Disconnected"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WiredApplicationRig wired;
        ASSERT_TRUE(wired.signIn());
        ASSERT_TRUE(wired.connectTunnel());
        wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
        wired.reportState(Notification::Reconnecting);
        ASSERT_TRUE(wired.waitForConnectionState("reconnecting"));
        EXPECT_TRUE(wired.lookAgreesWith("reconnecting"));
        const size_t discoveries = wired.callsTo(WiredApplicationRig::kDiscoverPath).size();
        if (row.then == Then::UserCancelsReconnect) {
            emit wired.app().menuController.connectionActionClicked();
            EXPECT_EQ("Cancel", wired.nextCommand());
            EXPECT_TRUE(wired.waitForConnectionState("disconnecting")) << wired.connectionState();
            wired.reportState(Notification::Stopped);
        } else {
            // The helper gave up: the fresh attempt is a connecting one.
            wired.reportState(Notification::Stopped);
            EXPECT_EQ("Start", wired.nextCommand());
            EXPECT_EQ(discoveries + 1, wired.callsTo(WiredApplicationRig::kDiscoverPath).size());
            EXPECT_EQ("Connecting...", wired.look().banner.toStdString()) << wired.look();
            EXPECT_FALSE(wired.look().iconPath.contains("-connected")) << wired.look();
            EXPECT_EQ("Not secure", wired.look().windowStatus.toStdString());
            if (row.then == Then::Reconnects) {
                wired.reportConnected();
            } else if (row.then == Then::FailsToo) {
                wired.reportState(Notification::Stopped);
            } else {
                emit wired.app().menuController.connectionActionClicked();
                EXPECT_EQ("Cancel", wired.nextCommand());
                wired.reportState(Notification::Stopped);
            }
        }
        EXPECT_EQ(row.endState, wired.settledConnectionState());
        EXPECT_TRUE(wired.lookAgreesWith(row.endState));
        EXPECT_EQ(row.banner, wired.look().banner.toStdString());
        EXPECT_TRUE(wired.commandsWithin(300).empty()) << "started again";
        EXPECT_LE(wired.callsTo(WiredApplicationRig::kDiscoverPath).size(), discoveries + 1) << "discovered twice";
        if (row.then != Then::Reconnects) {
            EXPECT_EQ(row.then == Then::FailsToo, wired.app().settings.isVPNEnabled());
            // The switch works again.
            EXPECT_TRUE(wired.connectTunnel());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WiredApplication, FailureRoads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<FailureRoad>& info) {
                             return "Road" + std::to_string(info.index);
                         });

struct SwitchRow
{
    const char* name;
    const char* connectedIn;    // the region of the tunnel before the switch ("" optimized)
    bool switchedOffFirst;      // the user switched that tunnel off before choosing
    const char* switchTo;       // the region switched to, which has no servers
    bool previousHasServers;    // whether the region of the last tunnel still has some
    const char* endState;
    const char* lastDiscovery;  // the region the last discovery asked for, as sent
};

// A switch while connected stops the tunnel and looks for servers in the
// chosen region; one while disconnected looks there straight away, so that the
// answer finds the machine still connecting. When there are none the client
// goes back to the region of the last tunnel, unless that is where it just
// looked: either way it ends with the one tunnel the window shows, or none,
// and then with the region chooser open.
std::ostream& operator<<(std::ostream& out, const SwitchRow& row)
{
    return out << row.name;
}

// Discovery names a chosen region this way; the optimized one it leaves out.
const char* const kAskedForDE = R"("DE","","","")";

const SwitchRow kSwitches[] = {
    {"back to the previous region", "", false, "FR", true, "connected", ""},
    {"the previous region has none either", "", false, "FR", false, "disconnected", ""},
    {"chosen while off, back to the previous region", "DE", true, "FR", true, "connected", kAskedForDE},
    {"chosen while off, the previous region has none either", "DE", true, "FR", false, "disconnected", kAskedForDE},
    {"chosen while off, the previous region itself has none now", "DE", true, "DE", false, "disconnected", kAskedForDE},
};

class RegionSwitches : public ::testing::TestWithParam<SwitchRow>
{
};

TEST_P(RegionSwitches, FindingNoServersEndWithTheTunnelTheWindowShows)
{
    {
        const SwitchRow& row = GetParam();
        WiredApplicationRig wired;
        ASSERT_TRUE(wired.signIn());
        if (*row.connectedIn == 0) {
            ASSERT_TRUE(wired.connectTunnel());
        } else {
            wired.offerServersIn(row.connectedIn);
            ASSERT_TRUE(wired.app().regionController.switchToRegion(row.connectedIn));
            ASSERT_EQ("Start", wired.nextCommand());
            wired.reportConnected();
            ASSERT_TRUE(wired.waitForConnectionState("connected"));
        }
        if (row.switchedOffFirst) {
            wired.toggle();
            ASSERT_EQ("Stop", wired.nextCommand());
            wired.reportState(Notification::Stopped);
            ASSERT_TRUE(wired.waitForConnectionState("disconnected"));
        }

        // Only the chosen region's discovery finds nothing; it answers late, so
        // that the next one can be given servers before the client asks again.
        bvTest::MockWebApi::Reply none = bvTest::MockWebApi::success(R"({"current_time":1800000000,"ips":[]})");
        none.latencyMs = 1000;
        wired.api().setReply(WiredApplicationRig::kDiscoverPath, none);
        const size_t discoveriesBefore = wired.requestedRegions().size();
        ASSERT_TRUE(wired.app().regionController.switchToRegion(row.switchTo));
        if (!row.switchedOffFirst) {
            ASSERT_EQ("Stop", wired.nextCommand());
            wired.reportState(Notification::Stopped);
        }
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return wired.requestedRegions().size() > discoveriesBefore; }, kWaitMs));
        if (row.previousHasServers)
            wired.offerServersIn("DE");

        // Every Start is answered as a helper would: the tunnel comes up. While
        // it comes, the window says so and its switch would cancel it.
        int tunnelsUp = 0;
        std::vector<std::string> answered;
        for (std::string command = wired.nextCommand(4000); command != "none"; command = wired.nextCommand(4000)) {
            answered.push_back(command);
            if (command == "Start") {
                EXPECT_TRUE(wired.lookAgreesWith("connecting")) << "a tunnel under way that the window does not show";
                ++tunnelsUp;
                wired.reportConnected();
            } else if (command == "Stop" || command == "Cancel") {
                --tunnelsUp;
                wired.reportState(Notification::Stopped);
            }
        }
        const std::string settled = wired.settledConnectionState();
        EXPECT_EQ(row.endState, settled);
        EXPECT_EQ(settled == "connected" ? 1 : 0, tunnelsUp) << "a tunnel the window does not show";
        // The helper is asked for the one tunnel the end shows, or for none.
        const std::vector<std::string> expectedCommands =
            std::string(row.endState) == "connected" ? std::vector<std::string>{"Start"} : std::vector<std::string>{};
        EXPECT_EQ(expectedCommands, answered);
        EXPECT_TRUE(wired.lookAgreesWith(settled));
        EXPECT_EQ(row.lastDiscovery, wired.requestedRegions().back());
        if (settled == "disconnected") {
            const bvUITest::ConnectionLook seen = wired.look();
            EXPECT_TRUE(seen.regionsEnabled && seen.regionMenuEnabled) << "the region chooser is left locked: " << seen;
        }

        // Signing out leaves no tunnel behind.
        emit wired.app().menuController.signOutClicked();
        const std::vector<std::string> commands = wired.commandsWithin(1000);
        EXPECT_EQ(tunnelsUp, static_cast<int>(count(commands, "Stop")));
    }
}

INSTANTIATE_TEST_SUITE_P(WiredApplication, RegionSwitches, ::testing::ValuesIn(kSwitches),
                         [](const ::testing::TestParamInfo<SwitchRow>& info) {
                             return "Switch" + std::to_string(info.index);
                         });

// A probe still running when monitoring stops (the client is quitting) has no
// say: a captive portal it would have found moves no state. The stop interrupts
// it, so it ends either way: found complete just before, or interrupted.
TEST(WiredApplication, AProbeThatEndsAfterMonitoringStoppedIsDropped)
{
    bvUITest::TestPageServer page;
    page.answer(200, "<html>Sign in to the cafe network</html>");
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    bvTest::LogCapture log;

    wired.app().reachabilityMonitor.startNetworkTest();
    wired.app().reachabilityMonitor.stopMonitoring();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return log.containsText("Network Testing Complete.") || log.containsText("Network Testing Interrupted.");
        },
        kWaitMs));
    wired.pump(500);

    EXPECT_EQ("disconnected", wired.connectionState());
    EXPECT_TRUE(wired.app().loginStateMachine.isLoggedIn());
    EXPECT_FALSE(log.containsText("WiFi hotspot detected")) << log.dump();
}

// Two sign-ins that each registered a fresh device each wait for their own
// password to take hold, and each ends in success.
TEST(WiredApplication, EverySignInWithAFreshDeviceWaitsToItsOwnEnd)
{
    WiredApplicationRig wired;
    bvTest::MockWebApi::Reply registered = bvTest::MockWebApi::success(
        R"({"device_id":"device-wired-2","device_password":"fresh password"})", bvTest::MockWebApi::kIssuesSession);
    registered.latencyMs = 500;
    wired.api().setReply("/v2/register_device", registered);
    ASSERT_TRUE(wired.comeOnline());
    QSignalSpy successful(&wired.app().loginController, &bvUI::LoginController::successful);

    // A stored session without a device: the sign-in registers one.
    bvACC::VPN::AccountsContainer stored;
    stored.setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(
        bvACC::APIToken(wired.api().addSession("session-wired-2")), bvACC::Device(),
        bvACC::SubscriberID("wired@example.com"), bvACC::RegionCountryCode("")));
    wired.helper().sendRestoredState(stored);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wired.callsTo("/v2/register_device").empty(); }, kWaitMs));
    // The user asks again before the first registration answered.
    wired.app().mainMenu.findChild<QPushButton*>("loginButton")->click();

    std::vector<QTimer*> waits;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            waits.clear();
            for (QTimer* timer : wired.app().loginController.findChildren<QTimer*>())
                if (timer->isActive() && timer->interval() == 5000)
                    waits.push_back(timer);
            return waits.size() == 2;
        },
        kWaitMs))
        << waits.size() << " waits for the fresh password";
    EXPECT_EQ(0, successful.count());
    for (QTimer* wait : waits) {
        EXPECT_TRUE(wait->isSingleShot());
        wait->start(0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return successful.count() == 2; }, kWaitMs)) << successful.count();
    EXPECT_TRUE(wired.app().loginStateMachine.isLoggedIn());
}

}  // namespace
