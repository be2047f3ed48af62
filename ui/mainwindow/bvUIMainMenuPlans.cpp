// The free plan's quota and upgrade pages, the signed-in links to the account
// site, and the paid plan's torrent pages.
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

#include "account/api/bvACCAutoLoginToken.h"
#include "account/bvACCVPNAccount.h"
#include "components/api/bvAPIRequest.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUIMainMenuRequests.h"
#include "ui_bvUIMainMenu.h"
#include "ui/platform/bvUIExternalOpener.h"
#include "ui/widgets/bvUILineSpacing.h"

namespace bvUI {

namespace {

// These paths both build the upgrade URL and identify it in openAutoLoginUrl to choose the
// campaign.
const char* const kUpgradePath = "/upgrade";
const char* const kTorrentingUpgradePath = "/upgrade/quenta-vpn-torrenting";

}  // namespace

// With status true the tabs and bars show and are enabled, and the stack gets 50px of top padding.
// With false they are hidden and disabled. The map and overlays are hidden in both cases. Callers
// often override the enabled states set here.
void MainMenu::bandwidthWarning(bool status)
{
    ui->free_stackedWidget->setStyleSheet(status ? "QStackedWidget{padding-top: 50px; background-color: transparent;}"
                                                 : "QStackedWidget{background-color: transparent;}");
    hideMapAndOverlays();
    for (QWidget* tab : {static_cast<QWidget*>(ui->free_rewards), static_cast<QWidget*>(ui->free_home),
                         static_cast<QWidget*>(ui->free_usage), static_cast<QWidget*>(ui->free_upgrade)})
        tab->setEnabled(status);
    // The connection handlers write one of the two words while the state is known.
    const bool labelled = !ui->menu_vpn_status_off->text().isEmpty() || !ui->menu_vpn_status_on->text().isEmpty();
    ui->menu_vpn_btn->setEnabled(labelled);
    ui->menu_vpn_status_off->setEnabled(labelled);
    ui->menu_vpn_status_on->setEnabled(!labelled);
    for (QWidget* widget : {static_cast<QWidget*>(ui->free_home), static_cast<QWidget*>(ui->free_rewards),
                            static_cast<QWidget*>(ui->free_usage), static_cast<QWidget*>(ui->free_upgrade),
                            static_cast<QWidget*>(ui->free_menu_box), static_cast<QWidget*>(ui->free_bottom_bar)})
        widget->setVisible(status);
}

// Restores the tabs, then enables all three VPN controls, replacing the states bandwidthWarning
// chose, and returns to the home tab.
void MainMenu::on_bandwidth_wait_btn_clicked()
{
    bandwidthWarning(true);
    ui->menu_vpn_btn->setEnabled(true);
    ui->menu_vpn_status_off->setEnabled(true);
    ui->menu_vpn_status_on->setEnabled(true);
    showMap(true);
    on_free_home_clicked();
}

void MainMenu::on_bandwidth_upgrade_btn_clicked()
{
    openUpgradePage();
}

void MainMenu::on_upgrade_btn_clicked()
{
    openUpgradePage();
}

void MainMenu::on_over_bandwidth_upgrade_btn_clicked()
{
    openUpgradePage();
}

// Opens the upgrade page first, which blocks while the auto-login call runs. It then restores the
// tabs but keeps the VPN controls disabled.
void MainMenu::on_ostrel_over_bandwidth_upgrade_btn_clicked()
{
    openUpgradePage();
    bandwidthWarning(true);
    ui->menu_vpn_btn->setEnabled(false);
    ui->menu_vpn_status_off->setEnabled(false);
    ui->menu_vpn_status_on->setEnabled(false);
    if (mapView)
        mapView->show();
    on_free_home_clicked();
}

// The rewards tab is opened through the dispatcher rather than at once, and only if the window
// still exists by then. The code below runs in this call regardless.
void MainMenu::on_ostrel_over_bandwidth_earn_free_data_btn_clicked()
{
    const QPointer<MainMenu> window(this);
    dispatcher.post([window] {
        if (window)
            window->on_free_rewards_clicked();
    });
    bandwidthWarning(true);
    ui->menu_vpn_btn->setEnabled(false);
    ui->menu_vpn_status_off->setEnabled(false);
    ui->menu_vpn_status_on->setEnabled(false);
    if (mapView)
        mapView->show();
}

// A free plan goes to the general upgrade page; any other plan goes to the torrenting upgrade
// page.
void MainMenu::openUpgradePage()
{
    openAutoLoginUrl(accountSitePage(isFreePlan ? kUpgradePath : kTorrentingUpgradePath));
}

// The auto-login call runs on the calling thread. A failed call or an empty token opens the plain
// URL. A URL matching none of the known pages leaves utm_campaign empty. The token is
// percent-encoded, so "a b" is sent as "a%20b".
void MainMenu::openAutoLoginUrl(const QString& url)
{
    const auto call = boost::make_shared<bvACC::AutoLoginToken>(account->apiToken());
    runRequestNow(call);
    const std::string token = call->request().status() == bvAPI::kStatusSuccess ? call->autoLoginToken() : "";
    if (token.empty()) {
        ExternalOpener::open(QUrl(url, QUrl::StrictMode));
        return;
    }
    QString campaign;
    if (url == accountSitePage(kUpgradePath) || url == accountSitePage(kTorrentingUpgradePath))
        campaign = "Upgrade_Menu_Link";
    else if (url == accountSitePage("/"))
        campaign = "Accounts_Menu_Link";
    // The token is the service's text: encoded, it stays one query value.
    const QString signedIn = url + "?token=" + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(token)))
                             + "&utm_source=Mac_Desktop&utm_campaign=" + campaign
                             + "&utm_medium=Brevanto_Product";
    ExternalOpener::open(QUrl(signedIn, QUrl::StrictMode));
}

// torrentRegionShown makes on_paid_home_clicked return here instead of to the map, until
// clearTorrentRegionShown resets it.
void MainMenu::showTorrentRegionPage(const QString& region, const QString& publicIp)
{
    torrentRegionShown = true;
    // The region's name is the service's: shown as its characters, never as markup.
    setTextWithRoomForMarks(ui->torrent_region_name, region, TextKind::Plain);
    ui->torrent_public_ip->setText(publicIp);
    ui->torrent_button_exit_region->setText(tr("Exit %1").arg(region));
    ui->paid_stackedWidget->setCurrentWidget(ui->torrent_within_region);
    ui->plan_menus->setCurrentWidget(ui->paid_plans);
    hideMapAndOverlays();
    ui->torrent_within_region->show();
    ui->paid_stackedWidget->show();
    ui->paid_plans->show();
    ui->plan_menus->show();
}

// Returns early while the page is already on screen, so the description is not rewritten.
void MainMenu::showTorrentAppStillOpenPage(const QString& applicationName)
{
    if (ui->torrent_without_region->isVisible())
        return;
    hideMapAndOverlays();
    // The name comes from the process list: shown as text, never as markup.
    ui->to_open_app_description->setText(
        tr("<html><head/><body>The torrent application <b>%1</b> is still open.</body></html>")
            .arg(applicationName.toHtmlEscaped()));
    ui->paid_stackedWidget->setCurrentWidget(ui->torrent_without_region);
    ui->plan_menus->setCurrentWidget(ui->paid_plans);
    ui->torrent_without_region->show();
    ui->paid_stackedWidget->show();
    ui->paid_plans->show();
    ui->plan_menus->show();
}

void MainMenu::clearTorrentRegionShown()
{
    torrentRegionShown = false;
}

// True only when all of these hold: plan_menus shows paid_plans and is visible, the current paid
// page is one of the two torrent pages and is visible, and paid_plans and its stack are visible.
bool MainMenu::isTorrentPageVisible()
{
    if (ui->plan_menus->currentWidget() != ui->paid_plans || !ui->plan_menus->isVisible())
        return false;
    QWidget* page = ui->paid_stackedWidget->currentWidget();
    const bool torrentPage = page == ui->torrent_within_region || page == ui->torrent_without_region;
    if (!torrentPage || !page->isVisible())
        return false;
    return ui->paid_plans->isVisible() && ui->paid_stackedWidget->isVisible();
}

}  // namespace bvUI
