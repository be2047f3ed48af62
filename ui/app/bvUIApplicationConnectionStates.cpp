// What each connection state shows.
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/widgets/bvUIServiceName.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUISlippyMap.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

void Application::Impl::lockRegionControls()
{
    regionController.setSwitchingDisabled(true);
    mainMenu.ui->regions->setEnabled(false);
    mainMenu.ui->region_arrow->setEnabled(false);
    if (QMenu* regionMenu = menuController.regionMenu())
        regionMenu->setEnabled(false);
}

void Application::Impl::setConnectControlsEnabled(bool enabled)
{
    mainMenu.ui->menu_vpn_btn->setEnabled(enabled);
    mainMenu.ui->menu_vpn_status_on->setEnabled(enabled);
    mainMenu.ui->menu_vpn_status_off->setEnabled(enabled);
}

void Application::Impl::showNotConnectedLook(const char* colour, bool switchedOn)
{
    const QString prefix = QStringLiteral(":/") + QLatin1String(colour) + QLatin1Char('_');
    Ui::bvUIMainMenu* form = mainMenu.ui;
    form->menu_vpn_btn->setIcon(
        iconFor(switchedOn ? QStringLiteral(":/switch-on.png") : QStringLiteral(":/switch-off.png"), form->menu_vpn_btn));
    form->menu_vpn_status_off->setText(switchedOn ? QString() : tr("OFF"));
    form->menu_vpn_status_on->setText(switchedOn ? tr("ON") : QString());
    mainMenu.fitTranslatedTexts();
    form->map_pin_image->setPixmap(QPixmap(prefix + "pin"));
    showPicture(form->bubble_top_left_image, prefix + "topleft");
    showPicture(form->bubble_top_right_image, prefix + "topright");
    showPicture(form->bubble_bottom_left_image, prefix + "bottomleft");
    showPicture(form->bubble_bottom_right_image, prefix + "bottomright");
    form->connection_text_value->setText(tr("Not secure"));
    menuController.menu()->update();
    if (QMenu* regionMenu = regionController.menu())
        regionMenu->update();
}

// The user switched the tunnel on and it is on its way: the switch says so, and
// turning it off ends the attempt.
void Application::Impl::showConnectingStatus()
{
    showNotConnectedLook("grey", true);
}

// Until the helper says the tunnel is down it may still be up: neither the
// unprotected look nor the connected one.
void Application::Impl::showStoppingStatus()
{
    showNotConnectedLook("grey", false);
}

QString Application::Impl::switchingRegionName()
{
    const std::string code = account.regionCountryCode().toString();
    QString name;
    if (!code.empty())
        name = QString::fromStdString(regionController.regionForCountry(code)->name());
    // A code the region list does not know gets the optimized name rather than
    // an empty one.
    return name.isEmpty() ? tr("Brevanto Optimized") : name;
}

void Application::Impl::onDisconnectedEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onDisconnectedEntered ====");
    regionController.setSwitchingDisabled(false);
    if (regionSwitchPending || restartWhenDisconnected)
        startVPN();
    else
        wifiSecurityController.doWifiCheck();
    // While a region switch goes on, the tunnel is only passing through here.
    if (!mainMenu.regionSwitching) {
        switch (attemptEnd) {
        case AttemptEnd::RefusedForAnotherUser:
            inAppNotifyController.showConnectedByAnotherUser();
            break;
        case AttemptEnd::CouldNotConnect:
            inAppNotifyController.showNoConnectableServersError();
            break;
        case AttemptEnd::ServiceFault:
            inAppNotifyController.showFatalError();
            break;
        case AttemptEnd::HelperRestarting:
        case AttemptEnd::HelperNotResponding:
            inAppNotifyController.showHelperNotResponding(attemptEnd == AttemptEnd::HelperRestarting);
            break;
        case AttemptEnd::StopUnconfirmed:
            inAppNotifyController.showDisconnectUnconfirmed();
            break;
        case AttemptEnd::Plain:
            inAppNotifyController.showDisconnected();
            break;
        }
        mainMenu.ui->regions->setEnabled(true);
        mainMenu.ui->region_arrow->setEnabled(true);
        if (QMenu* regionMenu = menuController.regionMenu())
            regionMenu->setEnabled(true);
        setConnectControlsEnabled(true);
        // A tunnel that ended without a stop of the client's (it did not come
        // back, or was refused) still shows the map of where it led.
        if (mainMenu.mapView->slippyMap->zoom == kProtectedMap && !mainMenu.onboardingPending && !updateApplying)
            updateMap(kUnprotectedMap);
    }
    if (loginStateMachine.isLoggedIn() && mainMenu.usagePercentage >= 100)
        onOverBandwidthOff();
}

void Application::Impl::onDisconnectedExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onDisconnectedExited ====");
    attemptEnd = AttemptEnd::Plain;
    setConnectControlsEnabled(false);
}

void Application::Impl::onConnectingEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectingEntered ====");
    lockRegionControls();
    mainMenu.setRegionIcon(account.regionCountryCode().toString());
    if (mainMenu.regionSwitching) {
        // The region's name is the service's: shown as its characters, never as markup.
        inAppNotifyController.showSwitchingRegions(QStringLiteral("<b>") +
                                                   serviceNameForRichText(switchingRegionName()) +
                                                   QStringLiteral("</b>"));
    } else {
        inAppNotifyController.showConnecting();
    }
    wifiSecurityController.hideUnsecureNetworkWarning();
    mainMenu.ui->regions->show();
    mainMenu.ui->region_arrow->show();
    // The switch stays the user's: turned off, it cancels the attempt.
    setConnectControlsEnabled(true);
    showConnectingStatus();
    reconnectPending = true;
}

void Application::Impl::onConnectingExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectingExited ====");
    setConnectControlsEnabled(true);
}

void Application::Impl::onReconnectingEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onReconnectingEntered ====");
    inAppNotifyController.showReconnecting();
    lockRegionControls();
    // Turned off, the switch ends the reconnect.
    setConnectControlsEnabled(true);
    showConnectingStatus();
}

void Application::Impl::onReconnectingExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onReconnectingExited ====");
    setConnectControlsEnabled(true);
}

void Application::Impl::onConnectedEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectedEntered ====");
    // The helper works again: a later fault of it gets its fresh Starts anew.
    helperFaultStarts = 0;
    inAppNotifyController.showConnected();
    setConnectControlsEnabled(true);
    updateMap(3);
    // An open action card keeps the screen to itself.
    if (!notificationManager.isSuppressed())
        notificationManager.clear();
    if (mainMenu.updateAvailable)
        inAppNotifyController.showUpdateAvailable();
}

void Application::Impl::onConnectedExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectedExited ====");
    lockRegionControls();
    setConnectControlsEnabled(false);
}

void Application::Impl::onDisconnectingEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onDisconnectingEntered ====");
    // The tunnel is down only once the helper says so, or its time has passed.
    inAppNotifyController.showDisconnecting();
    lockRegionControls();
    setConnectControlsEnabled(false);
    showStoppingStatus();
    reconnectPending = false;
}

void Application::Impl::onDisconnectingExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onDisconnectingExited ====");
    // Quitting, signing out and installing an update need no fresh location.
    if (!mainMenu.onboardingPending && !updateApplying)
        updateMap(5);
}

void Application::Impl::onCancellingEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onCancellingEntered ====");
    updateMap(5);
    // The attempt may still bring the tunnel up until the helper has ended it:
    // the cancel is under way, and the switch waits for its end.
    inAppNotifyController.showDisconnecting();
    menuController.disconnecting();
    setConnectControlsEnabled(false);
    showStoppingStatus();
    reconnectPending = false;
    mainMenu.regionSwitching = false;
}

// The helper let the time for its answer to a Stop or Cancel pass: the client no
// longer waits, but cannot say the tunnel is down.
void Application::Impl::onStopUnanswered()
{
    BV_LOG_DEBUG(getLogger(), "==== onStopUnanswered ====");
    attemptEnd = AttemptEnd::StopUnconfirmed;
    showUnprotectedStatus();
}

// The helper was only late: the tunnel is down after all, and the banner that
// doubted it gives way to the plain one, while nothing else has replaced it.
void Application::Impl::onOverdueStopConfirmed()
{
    BV_LOG_DEBUG(getLogger(), "==== onOverdueStopConfirmed ====");
    if (attemptEnd != AttemptEnd::StopUnconfirmed)
        return;
    attemptEnd = AttemptEnd::Plain;
    inAppNotifyController.showDisconnected();
}

void Application::Impl::onCancellingExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onCancellingExited ====");
}

void Application::Impl::onNoInternetEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onNoInternetEntered ====");
    showNoInternetDetectedError();
}

void Application::Impl::onNoInternetExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onNoInternetExited ====");
    hideNoInternetDetectedError();
}

void Application::Impl::onHotspotEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onHotspotEntered ====");
    showHotspotDetectedError();
}

void Application::Impl::onHotspotExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onHotspotExited ====");
    hideNoInternetDetectedError();
}

void Application::Impl::onWaitingForProxyAuthEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onWaitingForProxyAuthEntered ====");
    showProxyDetectedError();
}

void Application::Impl::onWaitingForProxyAuthExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onWaitingForProxyAuthExited ====");
    hideNoInternetDetectedError();
}

}  // namespace bvUI
