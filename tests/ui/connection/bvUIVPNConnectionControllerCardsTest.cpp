// The connection controller's pop-up cards: which one a step shows, when, and
// where it stands, with the controller wired to a stand-in helper as in the client.
#include <string>
#include <vector>

#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

#include "tests/ui/connection/bvUIVPNConnectionControllerFixture.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/notify/bvUIPopupCards.h"

namespace {

using namespace bvUITest;

TEST_F(ControllerTest, ConnectingCardIsLeftOutWhileSwitchingRegions)
{
    rig.mainMenu().regionSwitching = true;
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.pumpEvents(kQuietMs);
    EXPECT_TRUE(rig.cards().empty());
    EXPECT_FALSE(rig.mainMenu().regionSwitching);

    rig.controller().cancel();
    ASSERT_EQ("Cancel", rig.nextCommand(kCommandWaitMs).value_or("none"));
    rig.notifyState(Notification::Stopped);
    ASSERT_TRUE(rig.waitForSignal("disconnected"));
    rig.dropCards();
    // An earlier card, to be cancelled by the connecting one.
    rig.notifications().show(bvUI::NotificationWidget::create(QString("Earlier"), QString("text"), 1), 3000);
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.pumpEvents(kQuietMs);
    const std::vector<bvUITest::SeenCard> cards = rig.cards();
    ASSERT_EQ(1u, cards.size()) << (cards.empty() ? "" : cards[0].title.toStdString());
    EXPECT_EQ("Connecting...", cards[0].title.toStdString());
    EXPECT_TRUE(cards[0].onScreen);
    EXPECT_EQ(10000000, rig.notifications().displayTimeMs());
    // Centred under the icon, 14 px below the top of the offscreen screen.
    const QRect icon = bvUITest::ControllerRig::iconGeometry();
    EXPECT_EQ(QPoint(icon.left() + icon.width() / 2 - cards[0].width / 2, 14), cards[0].topLeft);
}

struct ConnectedCardRow
{
    const char* name;
    bool windowVisible;
    bool reconnecting;
    bool cardShown;
};

TEST_F(ControllerTest, ConnectedCardOnlyWhenTheWindowIsHiddenAndNotReconnecting)
{
    const std::vector<ConnectedCardRow> rows{
        {"hidden window", false, false, true},
        {"visible window", true, false, false},
        {"reconnecting", false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        start();
        ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        rig.pumpEvents(kQuietMs);
        rig.clearSignals();
        if (row.windowVisible)
            rig.mainMenu().show();
        rig.mainMenu().vpnReconnecting = row.reconnecting;
        rig.notifyConnected(kFirstEndpoint);
        ASSERT_TRUE(rig.waitForSignal("connected"));
        rig.pumpEvents(kQuietMs);
        EXPECT_FALSE(rig.mainMenu().vpnReconnecting);
        // The connected card replaces the connecting one; without it that one stays.
        const std::vector<bvUITest::SeenCard> cards = rig.cards();
        ASSERT_EQ(1u, cards.size());
        if (row.cardShown) {
            EXPECT_EQ("Brevanto VPN connected", cards[0].title.toStdString());
            // Discovery gives only the country code; the card names the country.
            EXPECT_EQ("You've connected to <b>\u2068Germany\u2069</b> our secure VPN server.",
                      cards[0].text.toStdString());
            EXPECT_EQ(3000, rig.notifications().displayTimeMs());
        } else {
            EXPECT_EQ("Connecting...", cards[0].title.toStdString());
        }
        rig.mainMenu().hide();
        bvAPI::setAPIHost(rig.api().host());
        rig.controller().stop();
        ASSERT_EQ("Stop", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        rig.notifyState(Notification::Stopped);
        ASSERT_TRUE(rig.waitForSignal("disconnected"));
        rig.dropCards();
    }
}

struct DisconnectedCardRow
{
    const char* name;
    const char* from;    // the controller's state when the user stops
    const char* sent;    // what the helper receives, "" for nothing
    const char* answer;  // "stopped", "limit" (its time passes) or "" (none awaited)
    bool cardAfter;
};

// The "Disconnected" card tells of a tunnel that is down: never while the
// helper has yet to take it down, and not at all when the helper let the stop's
// time pass; at once when nothing was at the helper.
TEST_F(ControllerTest, TheDisconnectedCardWaitsForTheHelpersWordThatTheTunnelIsDown)
{
    // The rows whose stop goes unanswered come last: the helper's next "stopped"
    // after one of them would be that stop's answer.
    const std::vector<DisconnectedCardRow> rows{
        {"connected, stopped", "Connected", "Stop", "stopped", true},
        {"connecting, stopped", "ConnectingToVPNServer", "Cancel", "stopped", true},
        {"discovering", "DiscoveringVPNServers", "", "", true},
        {"stopped already", "Stopped", "", "", true},
        {"connected, the stop's time passes", "Connected", "Stop", "limit", false},
        {"connecting, the stop's time passes", "ConnectingToVPNServer", "Cancel", "limit", false},
    };
    for (const DisconnectedCardRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(reach(row.from));
        rig.pumpEvents(kQuietMs);
        rig.dropCards();
        rig.clearSignals();
        rig.controller().stop();
        const std::string sent = row.sent;
        if (!sent.empty()) {
            ASSERT_EQ(sent, rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
        }
        rig.pumpEvents(kQuietMs);
        const std::string answer = row.answer;
        if (!answer.empty()) {
            EXPECT_TRUE(rig.cards().empty()) << "shown while the helper has the tunnel: " << rig.cards()[0].title.toStdString();
            QTimer* limit = rig.controller().findChild<QTimer*>("tunnelAnswerLimit");
            ASSERT_TRUE(limit && limit->isActive());
            EXPECT_EQ(30000, limit->interval());
            if (answer == "stopped") {
                rig.notifyState(Notification::Stopped);
                ASSERT_TRUE(rig.waitForSignal("disconnected")) << rig.log().dump();
            } else {
                limit->start(1);  // its time passes
                ASSERT_TRUE(rig.waitForSignal("serviceUnresponsive")) << rig.log().dump();
            }
            rig.pumpEvents(kQuietMs);
        }
        const std::vector<bvUITest::SeenCard> cards = rig.cards();
        if (row.cardAfter) {
            ASSERT_EQ(1u, cards.size());
            EXPECT_EQ("Disconnected", cards[0].title.toStdString());
        } else {
            EXPECT_TRUE(cards.empty()) << cards[0].title.toStdString();
        }
        ASSERT_EQ("Stopped", rig.state());
        rig.dropCards();
        bvAPI::setAPIHost(rig.api().host());
        rig.api().setReply(ControllerRig::kDiscoverPath, servers());
    }
}

// A region the service names with a code no country has is shown by that text,
// as its characters: the card is rich text, and the service's text is no markup.
TEST_F(ControllerTest, ConnectedCardShowsTheServicesRegionTextAsText)
{
    rig.api().setReply(ControllerRig::kDiscoverPath,
                       MockWebApi::success(discoveryReply({kFirstServer}, "<i>x</i>&")));
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.pumpEvents(kQuietMs);
    rig.notifyConnected(kFirstEndpoint);
    ASSERT_TRUE(rig.waitForSignal("connected"));
    rig.pumpEvents(kQuietMs);
    const std::vector<bvUITest::SeenCard> cards = rig.cards();
    ASSERT_EQ(1u, cards.size());
    // Isolated in its own direction, and held whole after the slash of its "</I>".
    EXPECT_EQ("You've connected to <b>\u2068&lt;I&gt;X&lt;/\u2060I&gt;&amp;\u2069</b> our secure VPN server.",
              cards[0].text.toStdString());
}

TEST_F(ControllerTest, ReconnectingMarksTheWindowSoTheNextConnectedShowsNoCard)
{
    start();
    ASSERT_EQ("Start", rig.nextCommand(kCommandWaitMs).value_or("none")) << rig.log().dump();
    rig.notifyConnected(kFirstEndpoint);
    ASSERT_TRUE(rig.waitForSignal("connected"));
    rig.notifyState(Notification::Reconnecting);
    ASSERT_TRUE(rig.waitForSignal("reconnecting"));
    rig.pumpEvents(kQuietMs);
    EXPECT_TRUE(rig.mainMenu().vpnReconnecting);
    rig.dropCards();
    rig.notifyConnected(kFirstEndpoint);
    ASSERT_TRUE(rig.waitForSignal("connected", 2));
    rig.pumpEvents(kQuietMs);
    EXPECT_TRUE(rig.cards().empty());
    EXPECT_FALSE(rig.mainMenu().vpnReconnecting);
}

TEST_F(ControllerTest, StopAlwaysPostsTheDisconnectedCard)
{
    rig.controller().stop();
    rig.pumpEvents(kQuietMs);
    ASSERT_EQ(1u, rig.cards().size());
    EXPECT_EQ("Disconnected", rig.cards()[0].title.toStdString());
    EXPECT_EQ(3000, rig.notifications().displayTimeMs());
    // Nothing to end, yet whoever waits for the stop is answered.
    EXPECT_EQ(std::vector<std::string>{"disconnected"}, rig.emitted());
    // A second one queues behind the first instead of cancelling it.
    rig.controller().stop();
    rig.pumpEvents(kQuietMs);
    EXPECT_EQ(2u, rig.cards().size());
}

TEST(VPNConnectionControllerCards, PlacementCentresUnderTheStatusIcon)
{
    struct PlacementRow
    {
        QRect icon;
        int cardWidth;
        int screenTop;
        QPoint expected;
    };
    const std::vector<PlacementRow> rows{
        {QRect(QPoint(1000, 0), QPoint(1021, 21)), 370, 0, QPoint(826, 14)},
        {QRect(QPoint(1000, 0), QPoint(1021, 21)), 370, 1080, QPoint(826, 1094)},
        {QRect(QPoint(10, 5), QPoint(30, 27)), 101, 0, QPoint(-30, 15)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, bvUI::popupCardPosition(row.icon, row.cardWidth, row.screenTop))
            << row.icon.left() << "," << row.icon.top() << " width " << row.cardWidth;
    EXPECT_EQ(3000, bvUI::popupCardTimeoutMs(1));
    EXPECT_EQ(5000, bvUI::popupCardTimeoutMs(2));
    EXPECT_EQ(10000000, bvUI::popupCardTimeoutMs(0));
}

}  // namespace
