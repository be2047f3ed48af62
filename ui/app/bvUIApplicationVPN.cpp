// The user's and the program's VPN requests turned into the controller's operations.
#include <cstdlib>

#include <QStackedWidget>

#include "ui/app/bvUIApplicationImpl.h"
#include "ui/platform/bvUILaunchAtStartUp.h"
#include "ui/platform/bvUILogging.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// The region a code names in the loaded list; a code the list does not hold
// gives an empty region, which every view shows as the optimized choice.
bvGEO::Region regionFor(RegionController& regions, const std::string& countryCode)
{
    const bvGEO::RegionPtr found = regions.regionForCountry(countryCode);
    return found ? *found : bvGEO::Region();
}

}  // namespace

void Application::Impl::performUserInitiatedVPNConnect()
{
    settings.setVPNEnabled(true);
    torrentHandling = false;
    helperFaultStarts = 0;  // the user tries again: a failing helper gets its Starts anew
    startVPN();
}

void Application::Impl::onConnectionStatusButtonClicked()
{
    onConnectionStatusChangeRequested();
}

void Application::Impl::onConnectionStatusMenuClicked()
{
    onConnectionStatusChangeRequested();
}

// The user's toggle: what it means depends on where the connection stands; in
// passing states (disconnecting, cancelling) and while the network is held up
// (hotspot, proxy) it is ignored. A tunnel being restarted is the user's to end
// ("Cancel connecting"), as a connected one is.
void Application::Impl::onConnectionStatusChangeRequested()
{
    if (connectionStateMachine.isConnected() || connectionStateMachine.isReconnecting()) {
        settings.setVPNEnabled(false);
        wifiSecurityController.setWifiCheckEnabled(false);
        stopVPN();
    } else if (connectionStateMachine.isDisconnected() || connectionStateMachine.isNoInternet()) {
        settings.setVPNEnabled(true);
        torrentHandling = false;
        helperFaultStarts = 0;
        startVPN();
    } else if (connectionStateMachine.isConnecting()) {
        settings.setVPNEnabled(false);
        emit vpnCancelling();
        vpnConnectionController.cancel();
    }
}

void Application::Impl::onVPNStarted()
{
    BV_LOG_DEBUG(getLogger(), "=========onVPNStarted==========");
    reachabilityMonitor.cancelUnblockNetworkTest();
    previousRegionCode = account.regionCountryCode();

    const bvGEO::Region connectedRegion =
        regionFor(regionController, vpnConnectionController.getConnectedRegion().countryCode());
    BV_LOG_INFO(getLogger(),
                "RegionPtr returned from Region Controller in Application:onVPNStarted" << connectedRegion.name());

    mainMenu.setRegionIcon(account.regionCountryCode().toString());
    systemIconViewController.setRegion(connectedRegion);
    systemIconViewController.setConnected();
    regionController.connectedTo(connectedRegion.countryCode());
    updateBandWidthUsage(BandwidthUsageEvent::VPNConnected);
    useSelectedRegion = false;

    const bool torrentRegion = connectedRegion.countryCode() == regionController.getTorrentRegionCode();
    if (torrentAllowed && torrentRegion && btCheckerController.isTorrentClientRunning())
        mainMenu.showTorrentRegionPage(QString::fromStdString(connectedRegion.name()), lastUnprotectedIP);
    else if (!torrentRegion)
        mainMenu.clearTorrentRegionShown();
    reconnectPending = false;
}

void Application::Impl::onVPNStopped()
{
    BV_LOG_DEBUG(getLogger(), "VPN Stopped");
    showUnprotectedStatus();
}

void Application::Impl::onVPNRestarting()
{
    reconnectPending = true;
    BV_LOG_DEBUG(getLogger(), "VPN Restarting");
}

void Application::Impl::onTunnelRediscovering()
{
    BV_LOG_DEBUG(getLogger(), "VPN rediscovering servers");
    inAppNotifyController.showConnecting();
}

void Application::Impl::initVPNAfterLogin()
{
    BV_LOG_INFO(getLogger(), "===initVPNAfterLogin===");
    updateBandWidthUsage(BandwidthUsageEvent::VPNConnected);
    updateRegionList();
    btCheckerController.performTorrentListRequest();
}

void Application::Impl::onVPNAfterLogin()
{
    BV_LOG_INFO(getLogger(), "===onVPNAfterLogin===");
    // A reload of the list under a live tunnel (the daily one, a plan change):
    // the tunnel's address is no unprotected location, and the tunnel is wanted.
    if (connectionStateMachine.isConnected())
        return;
    updateMap(5);
    if (settings.isVPNEnabled()) {
        startVPN();
        return;
    }
    BV_LOG_INFO(getLogger(), "startVPNOnLaunch == false");
    wifiSecurityController.doWifiCheck();
    mainMenu.setRegionIcon(account.regionCountryCode().toString());
}

void Application::Impl::startVPN()
{
    BV_LOG_INFO(getLogger(), "==============startVPN=================");
    if (connectionStateMachine.isDisconnecting())
        return;
    restartWhenDisconnected = false;

    bool torrentRegionForced = false;
    if (btCheckerController.isTorrentClientRunning()) {
        if (!torrentAllowed) {
            // No tunnel while a torrent client runs without permission.
            if (btCheckerController.isTorrentClientCheckActive())
                onTorrentClientDetected();
            return;
        }
        account.setRegionCountryCode(bvACC::RegionCountryCode(regionController.getTorrentRegionCode()));
        torrentRegionForced = true;
    }

    const bvACC::RegionCountryCode code = account.regionCountryCode();
    systemIconViewController.setRegion(regionFor(regionController, code.toString()));
    BV_LOG_INFO(getLogger(), "Set region icon to: " << code.toString());
    mainMenu.setRegionIcon(code.toString());

    emit vpnStarting();
    vpnConnectionController.start(account.device(), code.isValid() ? &code : nullptr,
                                  torrentRegionForced || useSelectedRegion);
    regionSwitchPending = false;
}

void Application::Impl::stopVPN()
{
    if (connectionStateMachine.isConnected()) {
        BV_LOG_INFO(getLogger(), "Stopping VPN -- was connected...");
        emit vpnStopping();
        vpnConnectionController.stop();
    } else if (connectionStateMachine.isReconnecting()) {
        BV_LOG_INFO(getLogger(), "Stopping VPN -- was reconnecting...");
        emit vpnStopping();
        vpnConnectionController.stop();
    } else if (connectionStateMachine.isConnecting()) {
        BV_LOG_INFO(getLogger(), "Stopping VPN -- was connecting...");
        emit vpnCancelling();
        vpnConnectionController.cancel();
    }
    if (mainMenu.isTorrentPageVisible())
        mainMenu.showMap(true);
}

void Application::Impl::cancelVPN()
{
    emit vpnCancelling();
    vpnConnectionController.cancel();
}

void Application::Impl::startVPNforSelectedRegion(bvGEO::Region& region)
{
    BV_LOG_DEBUG(getLogger(), "startVPNforSelectedRegion:Selected region is " << region.countryCode());
    const bool torrentRegion = region.countryCode() == regionController.getTorrentRegionCode();
    if (torrentRegion && !torrentAllowed) {
        // The plan does not allow torrenting: explain, and keep the region as it was.
        torrentNotification.setTorrentOptimized(false);
        torrentNotification.setConnected(connectionStateMachine.isConnected());
        torrentNotification.showNotification();
        mainMenu.hide();
        return;
    }

    if (connectionStateMachine.isConnected() || connectionStateMachine.isConnecting())
        regionSwitchPending = true;
    useSelectedRegion = true;
    account.setRegionCountryCode(bvACC::RegionCountryCode(region.countryCode()));
    mainMenu.setRegionIcon(region.countryCode());
    BV_LOG_DEBUG(getLogger(), "stop vpn");
    if (!torrentRegion)
        mainMenu.clearTorrentRegionShown();

    // A switch while connected or connecting restarts in the new region once
    // Disconnected is reached (the pending flag set above).
    if (!torrentRegion && btCheckerController.isTorrentClientRunning()) {
        stopVPN();
        showTorrentClientRegionError();
    } else if (connectionStateMachine.isConnected()) {
        stopVPN();
    } else if (connectionStateMachine.isConnecting()) {
        emit vpnCancelling();
        vpnConnectionController.cancel();
    } else if (connectionStateMachine.isDisconnected() || connectionStateMachine.isNoInternet()) {
        settings.setVPNEnabled(true);
        torrentHandling = false;
        helperFaultStarts = 0;
        startVPN();
    }
}

void Application::Impl::showSignInPage(bool hidden)
{
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->loginPage);
    if (!mainMenu.loginChosen)
        loginController.start(mainMenu);
    if (loginStateMachine.isOnline()) {
        if (hidden)
            loginController.startLoginHidden();
        else
            loginController.startLogin();
    }
    mainMenu.loginChosen = true;
    mainMenu.registerChosen = false;
}

void Application::Impl::login()
{
    BV_LOG_DEBUG(getLogger(), "Showing the login dialog");
    showSignInPage(false);
}

void Application::Impl::onboarded()
{
    BV_LOG_DEBUG(getLogger(), "User onboarded successfully");
    showSignInPage(true);
}

void Application::Impl::welcome()
{
    mainMenu.firstUse = firstUse;
    // A first-use request judges by a fresh account: the onboarding shows even
    // when someone signed in on this computer before.
    const bool freshStart = std::getenv("BV_FIRSTUSE") || firstUse;
    const bvACC::VPN::Account judged = freshStart ? bvACC::VPN::Account() : account;
    if (judged.subscriberID().isValid()) {
        login();
        return;
    }
    menuController.setLaunchAtStartUp(true);
    if (!setLaunchAtStartUp(true))
        BV_LOG_WARN(getLogger(), "Could not add Brevanto VPN to the programs started at login");
    mainMenu.launchOnboarding();
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->welcomePage);
}

void Application::Impl::showWelcomePage()
{
    if (loginStateMachine.isLoggedIn())
        return;
    // A user already on another page of the window (signing in, say) stays there.
    const bool elsewhere =
        mainMenu.isVisible() && mainMenu.ui->stackedWidget->currentWidget() != mainMenu.ui->welcomePage;
    if (!elsewhere) {
        mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->welcomePage);
        setWidgetPosition();
    }
    mainMenu.show();
    mainMenu.raise();
    mainMenu.activateWindow();
}

void Application::Impl::transitionUI()
{
    if (mainMenu.onboardingPending)
        welcome();
    else
        mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->menuPage);
}

void Application::Impl::reconnectVPN()
{
    if (!connectionStateMachine.isDisconnected() && !connectionStateMachine.isNoInternet() &&
        !connectionStateMachine.isHotspot() && !connectionStateMachine.isWaiting())
        return;
    BV_LOG_DEBUG(getLogger(), "Network available again, restarting VPN");
    startVPN();
}

void Application::Impl::connectionDropped()
{
    BV_LOG_DEBUG(getLogger(), "==== connectionDropped ====");
}

void Application::Impl::showTorrentClientRegionError()
{
    notificationManager.clear();
    showNotification(tr("Torrent client detected"), tr("Region switching is disabled."), true, 2);
    inAppNotifyController.showRegionSwitchingDisabled();
}

void Application::Impl::performUserInitiatedVPNDisconnect()
{
    settings.setVPNEnabled(false);
    wifiSecurityController.setWifiCheckEnabled(false);
    stopVPN();
}

void Application::Impl::performUserInitiatedVPNCancel()
{
    settings.setVPNEnabled(false);
    emit vpnCancelling();
    vpnConnectionController.cancel();
}

}  // namespace bvUI
