// The application's pop-up cards: where they stand, how long they stay, when none shows.
#include <gtest/gtest.h>

#include <vector>

#include <QTest>

#include "tests/ui/support/bvUIApplicationVPNTestSupport.h"

namespace {

using bvUITest::ApplicationRig;

std::vector<bvUITest::Card> cardsOnScreen()
{
    // Cards dropped or replaced leave their frames to the event loop.
    QTest::qWait(0);
    QTest::qWait(0);
    std::vector<bvUITest::Card> shown;
    for (const auto& card : bvUITest::aliveCards())
        if (card.visible)
            shown.push_back(card);
    return shown;
}

struct PriorityRow
{
    int priority;
    int displayMs;
};

TEST(ApplicationNotify, CardStandsUnderTheIconForItsPrioritysTime)
{
    ApplicationRig rig;
    rig.placeStatusIcon();
    bvUI::Application::Impl& app = rig.app();
    const std::vector<PriorityRow> rows{{1, 3000}, {2, 5000}, {0, 5000}};
    for (const PriorityRow& row : rows) {
        app.showNotification("Brevanto VPN connected", "Your connection is protected.", true, row.priority);
        EXPECT_EQ(row.displayMs, app.notificationManager.displayTimeMs()) << "priority " << row.priority;
        const auto cards = cardsOnScreen();
        ASSERT_EQ(1u, cards.size()) << "priority " << row.priority;
        EXPECT_EQ(370, cards[0].width);
        // Centred under the icon (600,0)-(621,21), 600 + 22 / 2 - 370 / 2, and
        // the icon's height below the top of the only screen.
        EXPECT_EQ(QPoint(426, 22), cards[0].topLeft) << "priority " << row.priority;
    }
}

TEST(ApplicationNotify, OneArgumentCardStaysThreeSeconds)
{
    ApplicationRig rig;
    rig.placeStatusIcon();
    rig.app().showNotification("Disconnected");
    EXPECT_EQ(3000, rig.app().notificationManager.displayTimeMs());
}

struct SilentRow
{
    const char* name;
    bool windowVisible;
    bool iconVisible;
};

// The card already up stays, even though the new one asks to clear the queue.
TEST(ApplicationNotify, OpenWindowOrHiddenIconShowsNothingAndClearsNothing)
{
    ApplicationRig rig;
    bvUI::Application::Impl& app = rig.app();
    const std::vector<SilentRow> rows{
        {"window open", true, true},
        {"icon hidden", false, false},
    };
    for (const SilentRow& row : rows) {
        rig.placeStatusIcon();
        app.mainMenu.hide();
        app.showNotification("Earlier", "card", true, 2);
        ASSERT_EQ(1u, cardsOnScreen().size());

        app.mainMenu.setVisible(row.windowVisible);
        if (!row.iconVisible)
            app.systemIconViewController.setGeometryForTesting(QRect(QPoint(600, 0), QPoint(621, 21)), false);
        app.showNotification("Later", "card", true, 1);

        EXPECT_EQ(5000, app.notificationManager.displayTimeMs()) << row.name;
        EXPECT_EQ(1u, cardsOnScreen().size()) << row.name;
        EXPECT_EQ(1u, bvUITest::aliveCards().size()) << row.name << ": a card was queued";
        app.mainMenu.hide();
        app.notificationManager.clear();
    }
}

}  // namespace
