// The usage update: the usage line, the plan pages and figures of the main
// window, the warning pages and the action cards next to the status icon.
#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "account/api/bvACCFeatureRequest.h"
#include "tests/ui/menu/bvUIMenuTestFixture.h"
#include "ui/notify/bvUIActionGrowlWidget.h"
#include "ui/widgets/bvUILineSpacing.h"

using bvUITest::MenuFixture;

namespace {

// The used bytes are split between down and up, with the odd byte going up. For example, 123456789
// becomes 61728394 down and 61728395 up. Only the sum counts.
bvACC::BandwidthUsage limited(const std::string& plan, std::uint64_t limit, const std::string& unit,
                              std::uint64_t usedBytes)
{
    bvACC::BandwidthUsage usage;
    usage.setPlanName(plan);
    usage.setDataLimit(limit);
    usage.setDataLimitUnit(unit);
    usage.setCycleDown(usedBytes / 2);
    usage.setCycleUp(usedBytes - usedBytes / 2);
    return usage;
}

// The action cards on screen as "title / button / details".
QStringList visibleCards()
{
    // Scans every widget for a visible ActionGrowlWidget and reads its title, button and details
    // through their object names.
    QStringList cards;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* card = qobject_cast<bvUI::ActionGrowlWidget*>(widget))
            if (card->isVisible())
                cards << card->findChild<QLabel*>("m_headerLabel")->text() + " / " +
                             card->findChild<QPushButton*>("m_actionButton")->text() + " / " +
                             bvUI::givenText(card->findChild<QLabel*>("m_detailsLabel"));
    return cards;
}

class MenuUsageTest : public MenuFixture
{
protected:
    // Each usage test starts signed in.
    MenuUsageTest() { controller.setLoggedIn(true); }
    // Undoes the state these tests change outside the fixture's members: card suppression, the
    // cards on screen and the global refresh interval, which is set back to 60.
    ~MenuUsageTest() override
    {
        cards.setSuppressed(false);
        cards.clear();
        bvUI::bandwidthRefreshInterval = 60;
    }

    // The usage line is action 3. label and freePage look widgets up by object name, and freePage
    // returns the name of the free plan's current page.
    std::string usageLine() { return controller.menu()->actions().at(3)->text().toStdString(); }
    std::string label(const char* name) { return window.findChild<QLabel*>(name)->text().toStdString(); }
    std::string freePage()
    {
        return window.findChild<QStackedWidget*>("free_stackedWidget")->currentWidget()->objectName().toStdString();
    }
};

// For example, 123456789 bytes of 500 MB show as 123 MB used, 500 − 123 = 377 MB remaining and
// 25%. 600000000 bytes stop at 500 MB and 100%. A zero limit shows 100%. Rows run on one
// controller in order.
TEST_F(MenuUsageTest, LimitedPlanFiguresAndUsageLine)
{
    struct Row
    {
        std::uint64_t limit;
        const char* unit;
        std::uint64_t used;
        const char* line;
        const char* monthly;
        const char* total;
        const char* remaining;
        int percent;
    };
    // Every amount holds its number and unit with a no-break space.
    const Row rows[] = {
        {500, "mb", 123456789, "Your usage: 123\u00a0MB of 500\u00a0MB (25%)", "500\u00a0MB", "123\u00a0MB",
         "377\u00a0MB", 25},
        {2, "gb", 1989999999, "Your usage: 2\u00a0GB of 2\u00a0GB (100%)", "2\u00a0GB", "2\u00a0GB", "0\u00a0MB", 100},
        {500, "mb", 600000000, "Your usage: 500\u00a0MB of 500\u00a0MB (100%)", "500\u00a0MB", "500\u00a0MB",
         "0\u00a0MB", 100},
        // The unit's case does not matter: "GB" is gigabytes too.
        {2, "GB", 500000000, "Your usage: 0\u00a0GB of 2\u00a0GB (25%)", "2\u00a0GB", "0\u00a0GB", "2\u00a0GB", 25},
        {0, "mb", 5, "Your usage: 0\u00a0MB of 0\u00a0MB (100%)", "0\u00a0MB", "0\u00a0MB", "0\u00a0MB", 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.limit) + " " + row.unit + ", " + std::to_string(row.used) + " bytes");
        bvACC::BandwidthUsage usage = limited("Free", row.limit, row.unit, row.used);
        // setDataLimit is never called on this record, so it counts as limited with no limit. It
        // shows 0 MB of 0 MB at 100%.
        if (row.limit == 0)  // a limited record without data: only a fresh record is one
            usage = [&] {
                bvACC::BandwidthUsage fresh;
                fresh.setPlanName("Free");
                fresh.setDataLimitUnit(row.unit);
                fresh.setCycleUp(row.used);
                return fresh;
            }();
        controller.onUpdateBandwidthStatus(usage);
        EXPECT_EQ(row.line, usageLine());
        EXPECT_EQ(row.monthly, label("graph_usage_monthly"));
        EXPECT_EQ(row.total, label("graph_usage_total"));
        EXPECT_EQ(row.remaining, label("graph_usage_remaining"));
        // The subtitle repeats the monthly figure in bold.
        EXPECT_EQ(std::string("Your Brevanto VPN includes <b>") + row.monthly + "</b>", label("graph_usage_subtitle"));
        EXPECT_EQ(row.percent, window.usagePercentage);
        EXPECT_TRUE(window.isFreePlan);
        EXPECT_EQ("free_plans", window.findChild<QStackedWidget*>("plan_menus")->currentWidget()->objectName().toStdString());
    }
}

TEST_F(MenuUsageTest, NearLimitWarnsTwiceWithOneCardThenLeavesThePage)
{
    // 397500000 bytes of 500 MB: the line shows 397 MB and 80%, and the card says 103 MB remain.
    const bvACC::BandwidthUsage usage = limited("Free", 500, "mb", 397500000);

    controller.onUpdateBandwidthStatus(usage);
    EXPECT_EQ("Your usage: 397\u00a0MB of 500\u00a0MB (80%)", usageLine());
    EXPECT_EQ("free_bandwidth_warning_page", freePage());
    // The page's message wraps: the plan's amount stays on one line.
    EXPECT_NE(std::string::npos, label("bandwidth_warning_msg").find("<b>500\u00a0MB"));
    EXPECT_EQ(1, window.bandwidthWarningCount);
    EXPECT_EQ((QStringList{"You've used 80% of your data protection! / UPGRADE TO UNLIMITED / This is just a friendly "
                           "reminder that you have 103\u00a0MB of data protection remaining."}),
              visibleCards());
    // While the warning card is shown, it is given 10000000 ms and further cards are suppressed.
    EXPECT_EQ(10000000, cards.displayTimeMs());
    EXPECT_TRUE(cards.isSuppressed());
    EXPECT_EQ(bvUI::MenuController::ActionUpgrade, controller.m_actionType);

    // Suppression and cards are cleared so that a second card could appear. The empty list then
    // proves that none does.
    cards.setSuppressed(false);
    cards.clear();
    controller.onUpdateBandwidthStatus(usage);
    EXPECT_EQ("free_bandwidth_warning_page", freePage());
    EXPECT_EQ(2, window.bandwidthWarningCount);
    EXPECT_TRUE(visibleCards().isEmpty());

    // The third update at 80 % leaves the page as its wait button does; the
    // window's slot decides where that leads, so it is seen through the flags.
    controller.onUpdateBandwidthStatus(usage);
    EXPECT_EQ(2, window.bandwidthWarningCount);
    EXPECT_TRUE(window.homePageShown);
    EXPECT_TRUE(visibleCards().isEmpty());
}

// 1989999999 bytes of 2 GB shows 100%. While disconnected, neither the over-limit page nor a card
// appears. After connected, both do.
TEST_F(MenuUsageTest, OverTheLimitWarnsOnlyWhileConnected)
{
    const bvACC::BandwidthUsage usage = limited("Free", 2, "gb", 1989999999);
    controller.disconnected();
    controller.onUpdateBandwidthStatus(usage);
    EXPECT_NE("free_over_bandwidth_page", freePage());
    EXPECT_TRUE(visibleCards().isEmpty());

    controller.connected();
    controller.onUpdateBandwidthStatus(usage);
    EXPECT_EQ("free_over_bandwidth_page", freePage());
    EXPECT_EQ((QStringList{"You've reached your bandwidth limit / UPGRADE TO UNLIMITED / Upgrade now for UNLIMITED "
                           "data protection on all of your devices!"}),
              visibleCards());
}

// With the window open, no card is shown and suppression is not set.
TEST_F(MenuUsageTest, CardsWaitWhileTheWindowIsOpen)
{
    window.show();
    controller.onUpdateBandwidthStatus(limited("Free", 500, "mb", 397500000));
    EXPECT_TRUE(visibleCards().isEmpty());
    EXPECT_FALSE(cards.isSuppressed());
}

TEST_F(MenuUsageTest, CardButtonLiftsTheSuppression)
{
    controller.onUpdateBandwidthStatus(limited("Free", 500, "mb", 397500000));
    ASSERT_EQ(1, visibleCards().size());
    // The card button lifts suppression at once. The card itself goes away only within the wait,
    // so the test polls for up to 5 s.
    controller.onActionGrowlClicked();
    EXPECT_FALSE(cards.isSuppressed());
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleCards().isEmpty(); }, 5000));
}

TEST_F(MenuUsageTest, PlanNameSizesTheLabelByUtf8Bytes)
{
    struct Row
    {
        const char* name;
        const char* style;
    };
    // The size switches from 24px to 16px at 12 UTF-8 bytes, so one two-byte letter pushes an
    // 11-letter name over. Markup stays literal because the label is plain text.
    const Row rows[] = {
        {"Free Basic1", "QLabel{ color: #777777; font: bold 24px;}"},         // 11 bytes
        {"Free Basic12", "QLabel{ color: #777777; font: bold 16px;}"},        // 12 bytes
        {"Fr\xc3\xa9\x65 Basic1", "QLabel{ color: #777777; font: bold 16px;}"},  // 11 letters, 12 bytes
        {"<b>Pro</b>", "QLabel{ color: #777777; font: bold 24px;}"},
    };
    auto* plan = window.findChild<QLabel*>("menu_planname");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        controller.onUpdateBandwidthStatus(limited(row.name, 500, "mb", 0));
        EXPECT_EQ(row.style, plan->styleSheet().toStdString());
        EXPECT_EQ(row.name, plan->text().toStdString());
        EXPECT_EQ(Qt::PlainText, plan->textFormat());
    }
}

// The plan's name starts where the page's lines start: at the right of a
// right-to-left window, though the service's name reads left to right; also
// once the window's texts are fitted again, as each change of the switch's look does.
TEST_F(MenuUsageTest, APlanNameStartsWhereThePagesLinesStart)
{
    auto* plan = window.findChild<QLabel*>("menu_planname");
    // Grabs the label and finds the first and last columns holding a pixel darker than gray 160.
    // For example, with width 200 and ink from 150 to 190, the gap on the right is 9, which is
    // less than 150, so the name starts at the right.
    const auto expectStart = [plan](Qt::LayoutDirection direction, const std::string& name) {
        const QImage drawn = plan->grab().toImage();
        int left = drawn.width(), right = -1;
        for (int x = 0; x < drawn.width(); ++x) {
            for (int y = 0; y < drawn.height(); ++y) {
                if (qGray(drawn.pixel(x, y)) < 160) {
                    left = std::min(left, x);
                    right = x;
                }
            }
        }
        ASSERT_GE(right, 0) << name;
        const int fromRight = drawn.width() - 1 - right;
        EXPECT_EQ(direction == Qt::RightToLeft, fromRight < left) << name << ": ink " << left << ".." << right
                                                                  << " in " << drawn.width();
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const std::string name = direction == Qt::RightToLeft ? "right to left" : "left to right";
        window.setLayoutDirection(direction);
        controller.onUpdateBandwidthStatus(limited("Pelko VPN", 500, "mb", 0));
        expectStart(direction, name);
        // fitTranslatedTexts runs again to check that refitting the texts keeps the same
        // alignment.
        window.fitTranslatedTexts();
        expectStart(direction, name + ", the texts fitted again");
    }
    window.setLayoutDirection(Qt::LeftToRight);
}

// A record with an empty plan name is ignored entirely. The usage line, the plan name and the
// refresh interval from the first update stay.
TEST_F(MenuUsageTest, EmptyPlanNameKeepsEverything)
{
    bvACC::BandwidthUsage first = limited("Free", 500, "mb", 123456789);
    first.setSubscriberUsageRefresh(300);
    controller.onUpdateBandwidthStatus(first);
    bvACC::BandwidthUsage bad = limited("", 2, "gb", 0);
    bad.setSubscriberUsageRefresh(5);
    controller.onUpdateBandwidthStatus(bad);
    EXPECT_EQ("Your usage: 123\u00a0MB of 500\u00a0MB (25%)", usageLine());
    EXPECT_EQ("Free", label("menu_planname"));
    EXPECT_EQ(300, bvUI::bandwidthRefreshInterval);
}

// The window's ad tracker line offers the upgrade on a data-limited plan,
// whether the feature map comes before or after the usage, and says whether
// the blocking is on otherwise.
TEST_F(MenuUsageTest, TheAdTrackerLineOffersTheUpgradeOnALimitedPlanWhateverTheFeatureMapSays)
{
    struct Row
    {
        const char* name;
        bool limitedPlan;
        bool featureMapLast;
        bool blockingOn;
        const char* line;
    };
    // Rows run on one controller, so each row starts from the previous row's usage and map. Only a
    // limited plan turns the line into the upgrade offer.
    const Row rows[] = {
        {"limited plan, blocking off, map last", true, true, false, "Upgrade Now"},
        {"limited plan, blocking on, map last", true, true, true, "Upgrade Now"},
        {"limited plan, blocking off, map first", true, false, false, "Upgrade Now"},
        {"unlimited plan, blocking off", false, true, false, "Disabled"},
        {"unlimited plan, blocking on", false, true, true, "Enabled"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An explicit limit of 0 marks the plan unlimited, unlike a record that never had a limit
        // set.
        bvACC::BandwidthUsage unlimited;
        unlimited.setPlanName("Pro");
        unlimited.setDataLimit(0);
        const bvACC::BandwidthUsage usage = row.limitedPlan ? limited("Free", 500, "mb", 1000000) : unlimited;
        bvACC::FeatureRequest features;
        features.feature("ad_tracker_blocking").on = row.blockingOn;
        if (!row.featureMapLast)
            controller.onUpdateFeatureStatus(features);
        controller.onUpdateBandwidthStatus(usage);
        if (row.featureMapLast)
            controller.onUpdateFeatureStatus(features);
        EXPECT_EQ(row.line, label("ad_tracker_text_value"));
    }
}

TEST_F(MenuUsageTest, UnlimitedPlanShowsThePaidPagesAndAdTracker)
{
    bvACC::BandwidthUsage usage;
    usage.setPlanName("Pro");
    usage.setDataLimit(0);
    usage.setSubscriberUsageRefresh(120);
    // A limited update first sets the share to 25%. The unlimited one must reset it to 0, switch
    // to the paid pages, move the map view onto the paid page and show the ad tracker action.
    controller.onUpdateBandwidthStatus(limited("Free", 500, "mb", 123456789));
    ASSERT_EQ(25, window.usagePercentage);
    controller.onUpdateBandwidthStatus(usage);
    EXPECT_EQ("Your usage: unlimited", usageLine());
    EXPECT_FALSE(window.isFreePlan);
    EXPECT_EQ(0, window.usagePercentage);
    EXPECT_EQ(120, bvUI::bandwidthRefreshInterval);
    EXPECT_EQ("paid_plans", window.findChild<QStackedWidget*>("plan_menus")->currentWidget()->objectName().toStdString());
    EXPECT_EQ(window.findChild<QWidget*>("paid_map_page"), window.mapView->parentWidget());
    EXPECT_TRUE(controller.menu()->actions().at(6)->isVisible());  // ad tracker
    EXPECT_EQ("Upgrade now", controller.menu()->actions().at(4)->text().toStdString());
}

}  // namespace
