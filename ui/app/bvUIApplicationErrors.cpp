// Failures told to the user: pop-up, banner and page.
#include <QStackedWidget>
#include <QUrl>

#include "ui/app/bvUIApplicationImpl.h"
#include "ui/connection/bvUIVPNConnectionControllerImpl.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILogging.h"
#include "ui/widgets/bvUISentencePieces.h"
#include "ui_bvUIMainMenu.h"
#include "ui/platform/bvUIExternalOpener.h"

namespace bvUI {

namespace {

// Every error pop-up replaces what is queued and shows with the red icon.
const bool kCancelPrevious = true;
const int kErrorPriority = 2;

// Connection attempts that end before connecting are restarted this often
// between two sign-outs; later ones are only reported.
const int kNoConnectableServersRetries = 2;

// The helper tells every client how an attempt ends, also another member's: a
// client with no attempt of its own under way has no failure to report.
bool attemptUnderWay(const ConnectionStateMachine& machine)
{
    return machine.isConnecting() || machine.isReconnecting() || machine.isCancelling() || machine.isConnected() ||
           machine.isDisconnecting();
}

}  // namespace

void Application::Impl::showErrorPopup(const QString& title, const QString& text)
{
    showNotification(title, text, kCancelPrevious, kErrorPriority);
}

void Application::Impl::showNoInternetDetectedError()
{
    BV_LOG_DEBUG(getLogger(), "==== showNoInternetDetectedError ====");
    showErrorPopup(tr("No internet detected"), tr("It seems you are not currently connected to the internet."));
    inAppNotifyController.showNoInternetConnection();
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->noInternetPage);
}

void Application::Impl::showHotspotDetectedError()
{
    BV_LOG_DEBUG(getLogger(), "==== showHotspotDetectedError ====");
    notificationManager.clear();
    if (!mainMenu.isVisible()) {
        showErrorPopup(tr("Hotspot detected"), tr("It seems you are behind a Wi-Fi hotspot that requires sign in."));
        inAppNotifyController.showNoInternetConnection();
    }
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->hotspotPage);
}

void Application::Impl::showProxyDetectedError()
{
    BV_LOG_DEBUG(getLogger(), "==== showProxyDetectedError ====");
    notificationManager.clear();
    if (!mainMenu.isVisible()) {
        showErrorPopup(tr("Proxy server detected"), tr("It seems you are behind a proxy server that requires sign in."));
        inAppNotifyController.showNoInternetConnection();
    }
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->waitingForProxyAuthPage);
}

void Application::Impl::showNoInternetReconnecting()
{
    BV_LOG_DEBUG(getLogger(), "==== showNoInternetReconnecting ====");
    updateMap(5);
    showErrorPopup(tr("No internet detected"),
                   tr("You are not connected to the internet. Make sure it's working and we'll reconnect you."));
    inAppNotifyController.showNoInternetConnection();
}

void Application::Impl::hideNoInternetDetectedError()
{
    BV_LOG_DEBUG(getLogger(), "==== hideNoInternetDetectedError ====");
    QStackedWidget* pages = mainMenu.ui->stackedWidget;
    if (loginStateMachine.isLoggedOut() || loginStateMachine.isSigningIn()) {
        // Back to the sign-in page the user was on, if any.
        if (mainMenu.registerChosen)
            pages->setCurrentWidget(mainMenu.ui->registerPage);
        else if (mainMenu.loginChosen)
            pages->setCurrentWidget(mainMenu.ui->loginPage);
        return;
    }
    if (pages->currentWidget() != mainMenu.ui->wifiSecurityPage)
        pages->setCurrentWidget(mainMenu.ui->menuPage);
}

void Application::Impl::showHotspotError()
{
    BV_LOG_DEBUG(getLogger(), "==== showHotspotError ====");
    BV_LOG_DEBUG(getLogger(), "Hotspot detected.");
    inAppNotifyController.showHotspotError();
    showErrorPopup(tr("Hotspot detected"), tr("A Wi-Fi hotspot is preventing a connection to the Brevanto network."));
    showUnprotectedStatus();
}

void Application::Impl::showHTTPProxyError()
{
    BV_LOG_DEBUG(getLogger(), "==== showHTTPProxyError ====");
    BV_LOG_DEBUG(getLogger(), "HTTP proxy detected.");
    inAppNotifyController.showHTTPProxyError();
    showErrorPopup(tr("HTTP proxy detected"), tr("A HTTP proxy is preventing a connection to the Brevanto network."));
    showUnprotectedStatus();
}

void Application::Impl::showNoServersFoundError()
{
    BV_LOG_DEBUG(getLogger(), "==== showNoServersFoundError ====");
    if (vpnConnectionController.impl().lastDiscoveryReplyUnreadable()) {
        // The service answered with something no discovery reply can be: neither
        // the user's network nor the region is at fault, and asking again soon
        // brings the same.
        BV_LOG_INFO(getLogger(), "The service's discovery reply could not be read.");
        inAppNotifyController.showFatalError();
        if (connectionStateMachine.isConnecting() || connectionStateMachine.isReconnecting())
            attemptEnd = AttemptEnd::ServiceFault;
        showErrorPopup(tr("Oops."), tr("Looks like a minor issue on our end. Please try again in a minute or two."));
        showUnprotectedStatus();
        return;
    }
    const bvACC::RegionCountryCode current = account.regionCountryCode();
    BV_LOG_DEBUG(getLogger(), "Previous Region :" << previousRegionCode.toString());
    BV_LOG_DEBUG(getLogger(), "Current Region :" << current.toString());
    // The previous region is the one of the last successful connection: going back
    // there is worth one try, unless that is where discovery just failed.
    const bool fallBack = previousRegionCode != current;
    const QString text = fallBack
                             ? tr("Could not find any servers to connect to. Falling back to previous region.")
                             : tr("Could not find any servers to connect to. Please check your internet connection.");
    BV_LOG_DEBUG(getLogger(), "No servers found.");
    inAppNotifyController.showNoServersFoundError();
    showErrorPopup(tr("No servers found"), text);
    if (fallBack) {
        account.setRegionCountryCode(previousRegionCode);
        // This runs before the machine leaves connecting, where a start would go
        // unseen by it: the start waits for the disconnected state's entry.
        if (connectionStateMachine.isConnecting() || connectionStateMachine.isReconnecting())
            restartWhenDisconnected = true;
        else
            startVPN();
    }
    showUnprotectedStatus();
}

void Application::Impl::showTunnelDriverLoadError()
{
    BV_LOG_DEBUG(getLogger(), "==== showTunnelDriverLoadError ====");
    BV_LOG_ERROR(getLogger(), "Tunnel driver could not load.");
    inAppNotifyController.showTunnelDriverLoadError();
    showErrorPopup(tr("Tunnel driver issue"),
                   joinAroundName(tr("Please contact our support team at"),
                                  "<b>" + hostTable().supportEmail.toHtmlEscaped() + "</b>", tr("for help.")));
    showUnprotectedStatus();
}

void Application::Impl::showAuthFailedError()
{
    BV_LOG_DEBUG(getLogger(), "==== showAuthFailedError ====");
    if (!attemptUnderWay(connectionStateMachine)) {
        BV_LOG_INFO(getLogger(), "An authentication failure of an attempt that is not this client's; nothing shown.");
        return;
    }
    BV_LOG_DEBUG(getLogger(), "Auth Failure on account.");
    notificationManager.clear();
    inAppNotifyController.showFatalError();
    showErrorPopup(tr("Oops."), tr("Looks like a minor issue on our end. Please try again in a minute or two."));
    showUnprotectedStatus();
}

void Application::Impl::showVPNFatalError()
{
    BV_LOG_DEBUG(getLogger(), "==== showVPNFatalError ====");
    if (!attemptUnderWay(connectionStateMachine)) {
        BV_LOG_INFO(getLogger(), "A fatal error of an attempt that is not this client's; nothing shown.");
        return;
    }
    BV_LOG_DEBUG(getLogger(), "Fatal VPN Error -> could not create secure tunnel.");
    inAppNotifyController.showFatalError();
    showErrorPopup(tr("Secure tunnel issue"),
                   tr("Oops, looks like we couldn't establish a secure connection. Please try again!"));
    showUnprotectedStatus();
}

void Application::Impl::showConnectedByAnotherUserError()
{
    BV_LOG_DEBUG(getLogger(), "==== showConnectedByAnotherUserError ====");
    inAppNotifyController.showConnectedByAnotherUser();
    // The refusal ends the attempt: entering Disconnected would otherwise replace
    // this banner with a plain "Disconnected" that leaves the user guessing.
    if (connectionStateMachine.isConnecting() || connectionStateMachine.isReconnecting())
        attemptEnd = AttemptEnd::RefusedForAnotherUser;
    showErrorPopup(tr("Could not connect"), tr("Brevanto is connected by another user on this computer."));
    showUnprotectedStatus();
}

void Application::Impl::showNoConnectableServersError()
{
    BV_LOG_DEBUG(getLogger(), "==== showNoConnectableServersError ====");
    if (noConnectableServersRetries < kNoConnectableServersRetries) {
        showUnprotectedStatus();
        ++noConnectableServersRetries;
        BV_LOG_DEBUG(getLogger(), "Couldn't find any connectable servers -- trying again.");
        stopVPN();
        startVPN();
        // The client tries again itself and shows it as connecting: telling the
        // user it could not connect, and to try again, would be untrue for now.
        return;
    }
    endAttemptCouldNotConnect(tr("Please check your internet connection and try again."));
}

void Application::Impl::endAttemptCouldNotConnect(const QString& text)
{
    inAppNotifyController.showNoConnectableServersError();
    // Entering Disconnected next keeps this banner instead of a plain "Disconnected".
    attemptEnd = AttemptEnd::CouldNotConnect;
    showErrorPopup(tr("Could not connect"), text);
}

void Application::Impl::onWidgetShowClicked()
{
    BV_LOG_DEBUG(getLogger(), "==== onWidgetShowClicked ====");
    const bool signedOut = loginStateMachine.isSigningIn() || loginStateMachine.isLoggedOut();
    if (!account.subscriberID().isValid() && signedOut)
        menuController.showOnboarding();
    else
        menuController.onWidgetShowClicked();
}

void Application::Impl::setContextMenu()
{
    BV_LOG_DEBUG(getLogger(), "==== setContextMenu ====");
    systemIconViewController.setContextMenu(menuController.menu());
}

void Application::Impl::onUpgradeAccount()
{
    BV_LOG_DEBUG(getLogger(), "==== onUpgradeAccount ====");
    ExternalOpener::open(QUrl(accountSitePage(QStringLiteral("/"))));
}

void Application::Impl::showUnprotectedStatus()
{
    showNotConnectedLook("red");
}

// A tunnel that dropped did not come back: the helper gave up on it and
// removed it, so traffic leaves unprotected from now on, and nothing tries
// again until the user does.
void Application::Impl::showTunnelLostError()
{
    BV_LOG_DEBUG(getLogger(), "==== showTunnelLostError ====");
    BV_LOG_INFO(getLogger(), "The tunnel did not come back; it is down.");
    endAttemptCouldNotConnect(tr("Please check your internet connection and try again."));
    showUnprotectedStatus();
}

// The helper took a request and let its time pass unanswered: the attempt is
// over, and the client is reaching the helper again.
void Application::Impl::showHelperUnresponsiveError()
{
    BV_LOG_DEBUG(getLogger(), "==== showHelperUnresponsiveError ====");
    endAttemptHelperFailed();
}

// The helper went away with the tunnel once too often to be given it again.
void Application::Impl::showTunnelLostWithHelperError()
{
    BV_LOG_DEBUG(getLogger(), "==== showTunnelLostWithHelperError ====");
    endAttemptHelperFailed();
}

// Neither the user's network nor the servers failed, and the client brings the
// tunnel back by itself while it still gives the helper Starts: the text says
// which, and never asks for a restart the client makes itself.
void Application::Impl::endAttemptHelperFailed()
{
    const bool comesBack = tunnelComesBackAfterHelperFault();
    inAppNotifyController.showHelperNotResponding(comesBack);
    attemptEnd = comesBack ? AttemptEnd::HelperRestarting : AttemptEnd::HelperNotResponding;
    const QString text =
        comesBack ? tr("A Brevanto component stopped responding. We'll reconnect you once it's back.")
                  : tr("A Brevanto component is not responding. Please connect again to retry.");
    showErrorPopup(tr("Could not connect"), text);
    showUnprotectedStatus();
}

}  // namespace bvUI
