/*
 * Tests for the tray icon controller: which icon file it reports for each connection state with or
 * without an update mark, the tooltip it builds from state, region and the version "1.2.3", how
 * each activation reason acts on the notification manager's cards and on the showWidget and
 * setMenu signals, what it logs for regions and visibility, and the geometry it reports. The
 * fixture gives each test one manager and a controller built over it. The icon test builds a fresh
 * pair per row, so that the update mark or state left by one row cannot change the next row's
 * picture.
 */
#include <functional>

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/menu/bvUISystemIconViewController.h"

namespace {

using Controller = bvUI::SystemIconViewController;

class SystemIconViewControllerTest : public ::testing::Test
{
protected:
    bvUI::NotificationManager manager;
    // Declared after manager, so the manager exists when its address is handed to the controller;
    // members are destroyed in reverse order, so the controller goes first.
    Controller controller{"1.2.3", &manager};
};

TEST_F(SystemIconViewControllerTest, PictureFollowsStateAndUpdateMark)
{
    struct Row
    {
        const char* steps;
        std::function<void(Controller&)> apply;
        const char* picture;
    };
    // Steps run in order. A mark shown before connecting or disconnecting still gives a warning
    // picture, and a mark shown after no internet does too. Clearing the mark brings back the
    // plain picture. Connecting and disconnecting share one picture; fresh and no internet share
    // another.
    const Row rows[] = {
        {"fresh", [](Controller&) {}, ":/bv-desktop-disconnected.ico"},
        {"connected", [](Controller& c) { c.setConnected(); }, ":/bv-desktop-connected.ico"},
        {"connecting", [](Controller& c) { c.setConnecting(); }, ":/bv-desktop-connecting.ico"},
        {"disconnecting", [](Controller& c) { c.setDisconnecting(); }, ":/bv-desktop-connecting.ico"},
        {"no internet", [](Controller& c) { c.setNoInternet(); }, ":/bv-desktop-disconnected.ico"},
        {"connected, then disconnected", [](Controller& c) { c.setConnected(); c.setDisconnected(); },
         ":/bv-desktop-disconnected.ico"},
        {"update, then connected", [](Controller& c) { c.showUpdateMessage(); c.setConnected(); },
         ":/bv-desktop-connected-warning.ico"},
        {"update, disconnecting", [](Controller& c) { c.showUpdateMessage(); c.setDisconnecting(); },
         ":/bv-desktop-connecting-warning.ico"},
        {"update, no internet", [](Controller& c) { c.setNoInternet(); c.showUpdateMessage(); },
         ":/bv-desktop-disconnected-warning.ico"},
        {"update, connected, update cleared",
         [](Controller& c) { c.showUpdateMessage(); c.setConnected(); c.clearUpdateMessage(); },
         ":/bv-desktop-connected.ico"},
    };
    for (const Row& row : rows) {
        bvUI::NotificationManager rowManager;
        Controller rowController("1.2.3", &rowManager);
        row.apply(rowController);
        // row.steps names the failing row in the message.
        EXPECT_EQ(QString(row.picture), rowController.currentIconPath()) << row.steps;
    }
}

TEST_F(SystemIconViewControllerTest, FreshIconIsHidden)
{
    EXPECT_FALSE(controller.isVisible());
}

TEST_F(SystemIconViewControllerTest, ToolTipFollowsStateAndRegion)
{
    // A fresh controller reads as not protected, with the click hint, before any state is set.
    EXPECT_EQ("Brevanto VPN 1.2.3 Not Protected - click on the icon to connect", controller.toolTip());
    controller.setConnecting();
    EXPECT_EQ("Brevanto VPN 1.2.3 Connecting", controller.toolTip());
    // The region appears only in the connecting and connected texts; the no-internet text leaves
    // it out.
    controller.setRegion(bvGEO::Region("DE", "Germany", "", ""));
    EXPECT_EQ("Brevanto VPN 1.2.3 Connecting to Germany", controller.toolTip());
    controller.setConnected();
    EXPECT_EQ("Brevanto VPN 1.2.3 Protected - Connected to Germany", controller.toolTip());
    controller.setNoInternet();
    EXPECT_EQ("Brevanto VPN 1.2.3 No internet connection available", controller.toolTip());
}

// One plain click must undo suppression, close the shown action card and the card offered while
// suppressed, and ask to show the widget without asking for the menu.
TEST_F(SystemIconViewControllerTest, PlainClickLiftsAnActionCardsSuppressionAndClosesEverything)
{
    auto action = bvUI::NotificationWidget::createActionCard("Title", "Text", "Act", ":/honk.png");
    manager.clear();
    // A display time far longer than the test, so only the click can take this card down.
    manager.show(action, 10000000);
    manager.setSuppressed(true);
    auto waiting = bvUI::NotificationWidget::create(std::string("waiting"), 0);
    manager.show(waiting, 1);  // dropped while suppressed

    QMenu menu;
    controller.setContextMenu(&menu);
    QSignalSpy shown(&controller, &Controller::showWidget);
    QSignalSpy menuWanted(&controller, &Controller::setMenu);

    controller.activated(QSystemTrayIcon::Trigger);

    EXPECT_FALSE(manager.isSuppressed());
    EXPECT_FALSE(action->isVisible());
    EXPECT_FALSE(waiting->isVisible());
    // The streamed message gives the meaning of -1 here: no card up and none queued.
    EXPECT_EQ(-1, manager.displayTimeMs()) << "nothing may be up or queued";
    EXPECT_EQ(1, shown.count());
    EXPECT_EQ(0, menuWanted.count());
}

TEST_F(SystemIconViewControllerTest, ContextClickAsksForTheMenuAndDoubleClickDoesNothing)
{
    auto card = bvUI::NotificationWidget::create(std::string("up"), 0);
    manager.show(card, 10000000);
    QSignalSpy shown(&controller, &Controller::showWidget);
    QSignalSpy menuWanted(&controller, &Controller::setMenu);

    // Double and middle clicks must leave everything as it was: no signal and the card still up.
    controller.activated(QSystemTrayIcon::DoubleClick);
    controller.activated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(0, shown.count());
    EXPECT_EQ(0, menuWanted.count());
    EXPECT_TRUE(card->isVisible());

    // Only the context reason asks for the menu, and it leaves the open card alone.
    controller.activated(QSystemTrayIcon::Context);
    EXPECT_EQ(1, menuWanted.count());
    EXPECT_EQ(0, shown.count());
    EXPECT_TRUE(card->isVisible());
    // Clears the card shown for 10000000 ms so that it does not outlast this test.
    manager.clear();
}

TEST_F(SystemIconViewControllerTest, SetRegionLogsTheNameEvenWhenEmpty)
{
    bvTest::LogCapture log;
    controller.setRegion(bvGEO::Region("FR", "France", "", ""));
    // A region with an empty name is still logged, with nothing after "to ".
    controller.setRegion(bvGEO::Region("XX", "", "", ""));
    EXPECT_TRUE(log.contains("ui", "DEBUG", "Region set in SystemIconView to France"));
    const auto lines = log.find("Region set in SystemIconView to ", "ui", "DEBUG");
    ASSERT_EQ(2u, lines.size());
    // The second match is the empty-name line, in the order the lines were logged.
    EXPECT_EQ("Region set in SystemIconView to ", lines[1].message);
}

TEST_F(SystemIconViewControllerTest, ShowAndHideLogAndSwitchVisibility)
{
    bvTest::LogCapture log;
    controller.show();
    EXPECT_TRUE(controller.isVisible());
    controller.hide();
    EXPECT_FALSE(controller.isVisible());
    EXPECT_TRUE(log.contains("ui", "DEBUG", "Showing system tray"));
    EXPECT_TRUE(log.contains("ui", "DEBUG", "Hiding system tray"));
}

TEST_F(SystemIconViewControllerTest, WithoutATrayRectangleTheIconSitsAtTheTopRightOfThePrimaryScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect icon = controller.getGeometry();
    // With no tray rectangle the icon is 22 by 22, set in the top right corner of the primary
    // screen's available area.
    EXPECT_EQ(QSize(22, 22), icon.size());
    EXPECT_EQ(area.topRight(), icon.topRight());
    EXPECT_TRUE(area.contains(icon));
}

TEST_F(SystemIconViewControllerTest, TestSetterDecidesGeometryAndVisibility)
{
    // The test setter decides both the reported rectangle and the visibility; getGeometry returns
    // the rectangle unchanged.
    controller.setGeometryForTesting(QRect(1000, 0, 22, 22), true);
    EXPECT_EQ(QRect(1000, 0, 22, 22), controller.getGeometry());
    EXPECT_TRUE(controller.isVisible());
}

}  // namespace
