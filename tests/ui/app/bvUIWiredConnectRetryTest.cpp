// Starts that never bring a tunnel up, wired as the program wires it: the
// client looks for servers again and tries again by itself, a bounded number of
// times, and the screen says at each step what runs.
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

// Named: the suite's sources are built as one unit.
namespace connectRetryTest {

using bvUITest::WiredApplicationRig;
using Notification = bvVPN::ConnectionStateNotificationCommand;

// The titles of the pop-up cards on screen now.
std::vector<std::string> visibleCards()
{
    std::vector<std::string> titles;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* card = qobject_cast<bvUI::GrowlWidget*>(widget))
            if (card->window()->isVisible())
                if (const auto* title = card->findChild<QLabel*>("m_headerLabel"))
                    titles.push_back(title->text().toStdString());
    return titles;
}

bool shows(const std::vector<std::string>& titles, const std::string& title)
{
    for (const std::string& seen : titles)
        if (seen == title)
            return true;
    return false;
}

// A server that never lets a tunnel up: the helper reports every Start stopped.
// Each attempt is looked for again once, and the attempt is made again twice
// (three attempts of two Starts, each Start with its answer limit): all that
// time the client shows connecting and tells of no failure. Then it says "Could
// not connect", in the banner as in a pop-up, and tries nothing more.
TEST(WiredApplication, StartsThatNeverConnectEndInCouldNotConnectAfterTheirBoundedRetries)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
    wired.app().mainMenu.hide();                        // pop-ups show while the window is hidden
    // Each discovery takes a moment, in which the screen is looked at.
    bvTest::MockWebApi::Reply servers =
        bvTest::MockWebApi::success(bvUITest::discoveryReply({WiredApplicationRig::kServer}, "DE"));
    servers.latencyMs = 600;
    wired.api().setReply(WiredApplicationRig::kDiscoverPath, servers);
    bvTest::LogCapture log;

    wired.toggle();
    int starts = 0;
    std::vector<std::string> untrue;
    for (;;) {
        // Between the helper's report and the next Start (or the end): what
        // shows, the screen read in the same turn as the state it shows.
        std::string command;
        // A wait that runs out leaves no command: the loop ends, and the count of
        // Starts and the settled state below tell whether it ended where it should.
        (void)QTest::qWaitFor(
            [&] {
                const auto [state, seen] = wired.stateAndLook();
                if (state == "connecting") {
                    const std::string banner = seen.banner.toStdString();
                    if (banner != "Connecting...")
                        untrue.push_back("after start " + std::to_string(starts) + ": banner \"" + banner + "\"");
                    if (shows(visibleCards(), "Could not connect"))
                        untrue.push_back("after start " + std::to_string(starts) + ": a \"Could not connect\" pop-up");
                }
                const std::vector<std::string> next = wired.commandsWithin(0);
                if (!next.empty())
                    command = next.front();
                return !command.empty() || state == "disconnected";
            },
            WiredApplicationRig::kWaitMs);
        if (command.empty())
            break;
        ASSERT_EQ("Start", command) << log.dump();
        ++starts;
        ASSERT_LE(starts, 6) << "tried without end";
        EXPECT_EQ("connecting", wired.connectionState()) << "start " << starts;
        EXPECT_TRUE(wired.lookAgreesWith("connecting")) << "start " << starts;
        EXPECT_FALSE(shows(visibleCards(), "Could not connect")) << "start " << starts;
        const QTimer* limit = wired.app().vpnConnectionController.findChild<QTimer*>("tunnelAnswerLimit");
        ASSERT_TRUE(limit);
        EXPECT_TRUE(limit->isActive()) << "start " << starts << " waits without end";
        EXPECT_EQ(120000, limit->interval());
        wired.reportState(Notification::Stopped);
    }
    EXPECT_EQ(6, starts) << "three attempts, each looked for again once";
    EXPECT_TRUE(untrue.empty()) << untrue.front() << " while connecting";
    EXPECT_EQ("disconnected", wired.settledConnectionState());
    EXPECT_TRUE(wired.lookAgreesWith("disconnected"));
    EXPECT_EQ("Could not connect", wired.look().banner.toStdString()) << wired.look();
    EXPECT_TRUE(shows(visibleCards(), "Could not connect"));
    EXPECT_TRUE(wired.commandsWithin(1500).empty()) << "tried again";

    // One click connects again.
    EXPECT_TRUE(wired.connectTunnel());
}

}  // namespace connectRetryTest
