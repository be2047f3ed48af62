// Buttons of the main window's pages that lead elsewhere: the quota pages'
// "I'll wait" and the partner page's two, the paid Home tab while a torrent
// region is on, and the way back from the update-e-mail page.
#include <string>

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "tests/ui/mainwindow/bvUIMainMenuPagesFixture.h"
#include "ui/mainwindow/bvUILightMaps.h"

namespace bvUIPagesTest {
namespace {

// The token call's path; the partner-upgrade test answers it with an error so the opened upgrade
// address carries no token and can be compared whole.
const char* const kAutoLoginTokenPath = "/v2/get_auto_login_token";

// The helpers work on PagesTest's signed-in window, mock web API and desktop catcher. Helpers that
// use ASSERT return void, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the test when a
// helper fails.
class PageButtons : public PagesTest
{
protected:
    // The window on screen with `plan` shown, as signed in.
    void showPlan(QWidget* plan)
    {
        // The outer stack must show the menu page and the plan stack the wanted plan before
        // show(), so the buttons clicked later are visible once the window is exposed.
        ui.stackedWidget->setCurrentWidget(ui.menuPage);
        ui.plan_menus->setCurrentWidget(plan);
        menu.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, kWaitMs));
    }

    // A quota page of the free plan, as the usage handler leaves it: the tabs
    // gone and the switch unusable (no connection word shown yet).
    void showQuotaPage(QWidget* page)
    {
        ASSERT_NO_FATAL_FAILURE(showPlan(ui.free_plans));
        // With both connection words empty, bandwidthWarning(false) disables the switch, as the
        // third row of the quota-page test shows.
        ui.menu_vpn_status_off->setText("");
        ui.menu_vpn_status_on->setText("");
        menu.bandwidthWarning(false);
        ui.free_stackedWidget->setCurrentWidget(page);
        // This is the precondition for the tests that then expect the switch either to come back
        // usable or to stay off.
        ASSERT_FALSE(ui.menu_vpn_btn->isEnabled());
    }

    void click(QPushButton* button)
    {
        // A click on a hidden button would prove nothing, so the button must be on screen; the
        // failure message names the button.
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The free plan's tabs are back, usable.
    void expectFreeTabs()
    {
        for (QWidget* tab : {static_cast<QWidget*>(ui.free_home), static_cast<QWidget*>(ui.free_usage),
                             static_cast<QWidget*>(ui.free_rewards), static_cast<QWidget*>(ui.free_upgrade)}) {
            EXPECT_TRUE(tab->isVisible()) << tab->objectName().toStdString();
            EXPECT_TRUE(tab->isEnabled()) << tab->objectName().toStdString();
        }
    }

    // Expects the switch and both of its status labels to share the one enabled state given.
    void expectSwitch(bool usable)
    {
        EXPECT_EQ(usable, ui.menu_vpn_btn->isEnabled());
        EXPECT_EQ(usable, ui.menu_vpn_status_off->isEnabled());
        EXPECT_EQ(usable, ui.menu_vpn_status_on->isEnabled());
    }
};

TEST_F(PageButtons, WaitLeavesTheQuotaPageForTheMapWithTheSwitchUsable)
{
    ASSERT_NO_FATAL_FAILURE(showQuotaPage(ui.free_bandwidth_warning_page));
    click(ui.bandwidth_wait_btn);
    EXPECT_EQ(ui.free_map_page, ui.free_stackedWidget->currentWidget());
    EXPECT_TRUE(menu.mapView->isVisible());
    EXPECT_TRUE(ui.free_home->styleSheet().contains("underline"));
    expectFreeTabs();
    expectSwitch(true);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(PageButtons, PartnerUpgradeOpensTheUpgradePageAndReturnsHomeWithTheSwitchOff)
{
    // With the token call failing, the upgrade address opens exactly as built from the fixture's
    // account host.
    mock.setReply(kAutoLoginTokenPath, bvTest::MockWebApi::apiError(500, "no"));
    // The free-plan flag is set as in the plans test, where the over-bandwidth upgrade button
    // leads to the plain upgrade address.
    menu.isFreePlan = true;
    ASSERT_NO_FATAL_FAILURE(showQuotaPage(ui.free_ostrel_over_bandwidth_page));
    click(ui.ostrel_over_bandwidth_upgrade_btn);
    ASSERT_EQ(1, desktop.opened.size());
    EXPECT_EQ("https://account.test/upgrade", desktop.opened[0].toString());
    EXPECT_EQ(ui.free_map_page, ui.free_stackedWidget->currentWidget());
    EXPECT_TRUE(menu.mapView->isVisible());
    expectFreeTabs();
    expectSwitch(false);
}

TEST_F(PageButtons, PartnerEarnDataOpensTheRewardsOnceTheClickIsOverWithTheSwitchOff)
{
    ASSERT_NO_FATAL_FAILURE(showQuotaPage(ui.free_ostrel_over_bandwidth_page));
    click(ui.ostrel_over_bandwidth_earn_free_data_btn);
    // Right after the click, before the rewards page arrives, the tabs are already back and the
    // switch is off.
    expectFreeTabs();
    expectSwitch(false);
    // The rewards page comes on the next loop pass, after the click's own work.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.free_stackedWidget->currentWidget() == ui.free_reward_page; },
                                kWaitMs));
    // The rewards open on their intro page, and the Rewards tab is underlined.
    EXPECT_EQ(ui.free_reward_intro_page, ui.free_reward_stackedWidget->currentWidget());
    EXPECT_TRUE(ui.free_rewards->styleSheet().contains("underline"));
    expectSwitch(false);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(PageButtons, PaidHomeBringsTheTorrentPageBackOnlyWhileConnectedInTheTorrentRegion)
{
    struct Row
    {
        const char* name;
        bool torrentRegion;
        const char* onWord;  // written by the connection handlers while connected
        bool torrentPage;
    };
    // Only the first row has both the torrent region and the connected word, so it alone expects
    // the torrent page. Each of the other rows lacks exactly one of the two.
    const Row rows[] = {
        {"connected in the torrent region", true, "ON", true},
        {"torrent region, not connected", true, "", false},
        {"connected elsewhere", false, "ON", false},
    };
    menu.isFreePlan = false;
    ASSERT_NO_FATAL_FAILURE(showPlan(ui.paid_plans));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // showTorrentRegionPage sets the region flag and moves the paid stack to the torrent page.
        // The third row clears the flag right away, so that row differs from the first only in the
        // region.
        menu.showTorrentRegionPage("Torrent", "198.18.44.5");
        if (!row.torrentRegion)
            menu.clearTorrentRegionShown();
        ui.menu_vpn_status_on->setText(row.onWord);
        // Going to the ad-tracker page first gives the Home click a page change to make, whichever
        // page it picks.
        ui.paid_stackedWidget->setCurrentWidget(ui.paid_map_page);
        click(ui.paid_adtracker);
        ASSERT_EQ(ui.paid_graph_adtracker, ui.paid_stackedWidget->currentWidget());

        click(ui.paid_home);
        EXPECT_TRUE(ui.paid_home->styleSheet().contains("underline"));
        if (row.torrentPage) {
            EXPECT_EQ(ui.torrent_within_region, ui.paid_stackedWidget->currentWidget());
            EXPECT_TRUE(ui.torrent_within_region->isVisible());
            EXPECT_FALSE(menu.mapView->isVisible());
        } else {
            EXPECT_EQ(ui.paid_map_page, ui.paid_stackedWidget->currentWidget());
            EXPECT_TRUE(menu.mapView->isVisible());
        }
    }
}

TEST_F(PageButtons, BackFromTheUpdateEmailPageReturnsWhereItWasOpened)
{
    struct Row
    {
        const char* name;
        QWidget* from;
        QPushButton* update;
    };
    // The third row repeats the first after the add-device row, so the return must follow the most
    // recent opening rather than the first one.
    const Row rows[] = {
        {"the e-mail confirmation page", ui.free_reward_email, ui.free_reward_email_update_email},
        {"the add-device page", ui.free_reward_add_device_v3, ui.free_reward_add_device_v3_update},
        {"the e-mail confirmation page again", ui.free_reward_email, ui.free_reward_email_update_email},
    };
    ASSERT_NO_FATAL_FAILURE(showPlan(ui.free_plans));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui.free_stackedWidget->setCurrentWidget(ui.free_reward_page);
        ui.free_reward_stackedWidget->setCurrentWidget(row.from);
        click(row.update);
        ASSERT_EQ(ui.free_reward_update_email, ui.free_reward_stackedWidget->currentWidget());
        click(ui.free_reward_update_email_return);
        EXPECT_EQ(ui.free_reward_page, ui.free_stackedWidget->currentWidget());
        EXPECT_EQ(row.from, ui.free_reward_stackedWidget->currentWidget());
    }
}

}  // namespace
}  // namespace bvUIPagesTest
