// What the user sees at the ends of attempts and on the keyboard, with the
// client wired as the program wires it: the helper double behind its socket,
// the mock web API over TLS.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUISlippyMap.h"
#include "ui_bvUIMainMenu.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

namespace {

using bvUITest::WiredApplicationRig;
using Notification = bvVPN::ConnectionStateNotificationCommand;

constexpr int kLooksWaitMs = WiredApplicationRig::kWaitMs;

// The map's zoom: 3 draws where the tunnel leads, 5 where the user is unprotected.
int mapZoom(WiredApplicationRig& wired)
{
    return wired.app().mainMenu.mapView->slippyMap->zoom;
}

// A discovery answered with more than a discovery reply can hold is the
// service's fault: the attempt ends (no retry every 5 s under "No internet"),
// and the user is told it is a minor issue on the service's end.
TEST(WiredLooks, ADiscoveryReplyTooLargeToReadEndsTheAttemptAsTheServicesFault)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    // A list of servers far beyond the 256 KB a discovery reads.
    std::string padding(300 * 1024, 'x');
    wired.api().setReply(WiredApplicationRig::kDiscoverPath,
                         bvTest::MockWebApi::success(R"({"current_time":1800000000,"ips":[],"note":")" + padding +
                                                     R"("})"));
    bvTest::LogCapture log;
    wired.toggle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.containsText("Discovery failed."); }, kLooksWaitMs)) << log.dump();

    EXPECT_EQ("disconnected", wired.settledConnectionState());
    EXPECT_TRUE(wired.lookAgreesWith("disconnected"));
    EXPECT_EQ("Oops!", wired.look().banner.toStdString());
    EXPECT_TRUE(log.containsText("Discovery failed. The reply was too large to read.")) << log.dump();
    EXPECT_FALSE(log.containsText("Discovery restarted")) << log.dump();
    EXPECT_TRUE(wired.commandsWithin(300).empty());

    // The service mended, the next switch connects.
    EXPECT_TRUE(wired.connectTunnel());
}

// A tunnel that was up and did not come back ("Could not connect") leaves the
// map of where the tunnel led: the window shows the unprotected map, as after
// any other end of a tunnel.
TEST(WiredLooks, ATunnelThatDidNotComeBackShowsTheUnprotectedMap)
{
    WiredApplicationRig wired;
    // Where the tunnel leads, as the service's location lookup tells it.
    wired.api().setReply("/v2/geo_lookup",
                         bvTest::MockWebApi::success(R"({"geo":{"country_code":"DE","country_name":"Germany",)"
                                                     R"("ip":"198.18.9.20","latitude":52.5,"longitude":13.4}})",
                                                     bvTest::MockWebApi::kAccountCall));
    ASSERT_TRUE(wired.signIn());
    ASSERT_TRUE(wired.connectTunnel());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mapZoom(wired) == 3; }, kLooksWaitMs));
    wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
    wired.reportState(Notification::Reconnecting);
    ASSERT_TRUE(wired.waitForConnectionState("reconnecting"));

    wired.reportState(Notification::Stopped);
    // A fresh attempt the client makes for the lost tunnel fails too.
    if (wired.nextCommand(1000) == "Start")
        wired.reportState(Notification::Stopped);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wired.look().banner == "Could not connect"; }, kLooksWaitMs))
        << wired.look();
    EXPECT_EQ("disconnected", wired.settledConnectionState());
    EXPECT_EQ("Could not connect", wired.look().banner.toStdString());
    EXPECT_EQ(5, mapZoom(wired));
    EXPECT_EQ("Not secure", wired.look().windowStatus.toStdString());
}

// The lookup through the tunnel answers after the tunnel started going down, or
// ends when the helper begins re-making the tunnel (its pending tasks are
// cancelled then): the region page and menu stay locked until the state that
// locked them is left.
TEST(WiredLooks, ALocationAnswerAfterConnectedLeavesTheRegionControlsLocked)
{
    struct Row
    {
        const char* name;
        const char* passing;  // the state the answer comes in
        const char* answer;   // what the place's address then reads
        const char* after;    // the state the helper's next word leads to
    };
    const Row rows[] = {{"switched off", "disconnecting", "198.18.9.20", "disconnected"},
                        {"re-made by the helper", "reconnecting", "Loading...", "connected"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WiredApplicationRig wired;
        ASSERT_TRUE(wired.signIn());
        wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
        // Answered well after the tunnel is up: the client moves on meanwhile.
        bvTest::MockWebApi::Reply located = bvTest::MockWebApi::success(
            R"({"geo":{"country_code":"DE","country_name":"Germany","ip":"198.18.9.20","latitude":52.5,)"
            R"("longitude":13.4}})",
            bvTest::MockWebApi::kAccountCall);
        located.latencyMs = 3000;
        wired.api().setReply("/v2/geo_lookup", located);
        QLabel* address = wired.app().mainMenu.ui->ip_address_text_value;
        address->setText("(before)");
        ASSERT_TRUE(wired.connectTunnel());
        ASSERT_EQ("(before)", address->text().toStdString()) << "answered before the test could move on";

        if (std::string(row.passing) == "disconnecting") {
            wired.toggle();
            ASSERT_EQ("Stop", wired.nextCommand());
        } else {
            wired.reportState(Notification::Reconnecting);
        }
        ASSERT_TRUE(wired.waitForConnectionState(row.passing));
        ASSERT_TRUE(QTest::qWaitFor([&] { return address->text() == row.answer; }, kLooksWaitMs))
            << address->text().toStdString();
        EXPECT_EQ(row.passing, wired.connectionState());
        EXPECT_FALSE(wired.look().regionsEnabled) << wired.look();
        EXPECT_FALSE(wired.look().regionMenuEnabled) << wired.look();

        if (std::string(row.after) == "disconnected")
            wired.reportState(Notification::Stopped);
        else
            wired.reportConnected();
        ASSERT_TRUE(wired.waitForConnectionState(row.after));
        EXPECT_TRUE(QTest::qWaitFor([&] { return wired.look().regionsEnabled; }, kLooksWaitMs)) << wired.look();
        EXPECT_TRUE(wired.look().regionMenuEnabled) << wired.look();
    }
}

// Return and keypad Enter press the focused button as Space does: here the
// window's switch, which starts the tunnel. A modified Return is left alone.
TEST(WiredLooks, ReturnAndEnterPressTheFocusedButton)
{
    struct Row
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    };
    const Row rows[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space, as before", Qt::Key_Space, Qt::NoModifier, true},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WiredApplicationRig wired;
        ASSERT_TRUE(wired.signIn());
        bvUI::MainMenu& window = wired.app().mainMenu;
        window.ui->stackedWidget->setCurrentWidget(window.ui->menuPage);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kLooksWaitMs));
        QPushButton* toggle = window.ui->menu_vpn_btn;
        toggle->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(toggle->hasFocus());

        QTest::keyClick(toggle, row.key, row.modifiers);
        const std::vector<std::string> commands = wired.commandsWithin(500);
        EXPECT_EQ(row.presses ? 1 : 0, std::count(commands.begin(), commands.end(), "Start"));
        EXPECT_EQ(row.presses ? "connecting" : "disconnected", wired.connectionState());
        window.hide();
    }
}

}  // namespace
