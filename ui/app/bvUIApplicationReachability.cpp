// Lost and regained networks, and the web API unblocked.
#include <QStackedWidget>

#include "components/api/bvAPIEndpoint.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/platform/bvUILogging.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

// reconnectPending is set when the network went while the tunnel was up, connecting or
// reconnecting. The reconnect runs once here and the flag is cleared, so a later return of the
// network does not reconnect again.
void Application::Impl::onReachabilityConnectionAvailable()
{
    BV_LOG_DEBUG(getLogger(), "==== onReachabilityConnectionAvailable ====");
    notificationManager.clear();
    if (reconnectPending) {
        reconnectVPN();
        reconnectPending = false;
    }
}

// Ignored on the Wi-Fi security page and when the login machine is already online. Otherwise the
// chosen flow resumes, registration first; with neither chosen, nothing happens.
void Application::Impl::onInternetConnectionAvailable()
{
    BV_LOG_DEBUG(getLogger(), "Internet connection detected.");
    if (mainMenu.ui->stackedWidget->currentWidget() == mainMenu.ui->wifiSecurityPage)
        return;
    if (loginStateMachine.isOnline())
        return;
    if (mainMenu.registerChosen) {
        registerController.notifyOnline();
    } else if (mainMenu.loginChosen) {
        BV_LOG_DEBUG(getLogger(), "Restarting login.");
        loginController.startLoginHidden();
    }
}

void Application::Impl::onReachabilityConnectionUnavailable()
{
    BV_LOG_DEBUG(getLogger(), "==== onReachabilityConnectionUnavailable ====");
    wifiSecurityController.hideUnsecureNetworkWarning();
    wifiSecurityController.setWifiCheckEnabled(true);
    bvAPI::resetAPIHost();
    // Only these three states mark a reconnect for onReachabilityConnectionAvailable; a
    // disconnected client stays disconnected when the network returns.
    if (connectionStateMachine.isConnected() || connectionStateMachine.isConnecting() ||
        connectionStateMachine.isReconnecting()) {
        BV_LOG_DEBUG(getLogger(), "will try to reconnect on network change");
        reconnectPending = true;
    }
    // The transition out of reconnecting asks stopVPN(), which judges by the
    // state and sees none while the transition runs: the stop is asked here,
    // so the helper does not go on reconnecting a tunnel the client left.
    if (connectionStateMachine.isReconnecting()) {
        BV_LOG_INFO(getLogger(), "Stopping VPN -- network lost while reconnecting...");
        vpnConnectionController.stop();
    }
    emit reachabilityConnectionUnavailable();
}

// Only logged; a proxy or hotspot that is found changes nothing here.
void Application::Impl::onReachabilityConnectionHTTPProxyDetected()
{
    BV_LOG_DEBUG(getLogger(), "==== onReachabilityConnectionHTTPProxyDetected ====");
}

void Application::Impl::onReachabilityConnectionHotspotDetected()
{
    BV_LOG_DEBUG(getLogger(), "==== onReachabilityConnectionHotspotDetected ====");
}

void Application::Impl::onConnectionUnblockingStarted()
{
    BV_LOG_DEBUG(getLogger(), "Started API unblocking...");
    // Cancels earlier cards and uses priority 1, which showNotification keeps on screen for 3000
    // ms instead of 5000.
    if (!mainMenu.isVisible()) {
        showNotification(tr("Contacting Brevanto..."),
                         tr("Please wait while we establish a secure connection. This may take up to 60 seconds."),
                         true, 1);
    }
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->connectingToAPIProxy);
}

void Application::Impl::onConnectionUnblockingFinished()
{
    BV_LOG_DEBUG(getLogger(), "Finished API unblocking.");
    QStackedWidget* pages = mainMenu.ui->stackedWidget;
    // Before sign-in completes, the chosen register or login page comes back; with neither chosen,
    // the API proxy page stays shown. Any other login state goes to the menu.
    if (loginStateMachine.isLoggedOut() || loginStateMachine.isSigningIn() || loginStateMachine.isInitializing()) {
        if (mainMenu.registerChosen)
            pages->setCurrentWidget(mainMenu.ui->registerPage);
        else if (mainMenu.loginChosen)
            pages->setCurrentWidget(mainMenu.ui->loginPage);
        return;
    }
    pages->setCurrentWidget(mainMenu.ui->menuPage);
}

}  // namespace bvUI
