// The two state machines' transitions and hook-ups, and the sign-in states' reactions.
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QState>

#include "ui/app/bvUIApplicationImpl.h"
#include "ui/notify/bvUIConnectionStatusController.h"
#include "ui/platform/bvUILogging.h"
#include "ui/app/bvUIStateTransitions.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// One state signal hooked to one slot; string connects, so a misspelt slot warns
// (and fails the GUI tests) instead of silently never running.
struct HookUp
{
    // The state whose signal is hooked; the connection is made on this object, so it has to exist
    // by the time connectHookUps runs.
    QState* state;
    // A SIGNAL() string, matched against the state's signals by name only when the connection is
    // made.
    const char* signal;
    QObject* receiver;
    // A SLOT() string, looked up on the receiver by name, so a slot must be declared as a slot to
    // be found.
    const char* slot;
};

// N is deduced from the array, so callers pass a brace-initialised local array and no count.
template <size_t N>
void connectHookUps(const HookUp (&hookUps)[N])
{
    // Connects in array order; Qt runs the slots of one signal in the order they were connected,
    // so moving entries that share a state and signal reorders the reactions.
    for (const HookUp& hookUp : hookUps)
        QObject::connect(hookUp.state, hookUp.signal, hookUp.receiver, hookUp.slot);
}

// Settings group of the flag that showWifiSecurityPageOnce reads and then sets, so the page is
// shown at most once while the flag stays true.
const char* const kWifiSecurityGroup = "wifiSecurity";
const char* const kWifiSecurityShownKey = "showedWifiSecurityScreenAlready";

// Every trigger of a transition is a signal of one of the application's parts.
TransitionSenders sendersOf(Application::Impl& app)
{
    TransitionSenders senders;
    // The application itself is one of the senders, for transitions triggered by its own signals.
    senders.application = &app;
    senders.loginController = &app.loginController;
    senders.registerController = &app.registerController;
    senders.welcomeController = &app.welcomeController;
    senders.menuController = &app.menuController;
    senders.vpnController = &app.vpnConnectionController;
    senders.reachabilityMonitor = &app.reachabilityMonitor;
    return senders;
}

}  // namespace

// The transitions come from addLoginTransitions; the states' reactions are hooked separately in
// connectLoginStates.
void Application::Impl::connectLoginMachine()
{
    addLoginTransitions(loginStateMachine, sendersOf(*this), this);
}

// Slots hooked to one signal run in the order they are connected: entering
// loggedIn runs onLoggedInEntered, initVPNAfterLogin, the icon's show, the
// menu's showSignOut and showConnectionStatus, then updateBandwidthUsageOnLogin.
void Application::Impl::connectLoginStates()
{
    LoginStateMachine& m = loginStateMachine;
    // Only the relative order of entries sharing a state and signal matters. For loggedOut's
    // entered, onLoggedOutEntered runs before onLoggedOut, and signingOut's entered runs
    // onSigningOutEntered before clearAccount.
    const HookUp hookUps[] = {
        {m.getLoggedOutState(), SIGNAL(exited()), this, SLOT(onLoggedOutExited())},
        {m.getSigningInState(), SIGNAL(entered()), this, SLOT(onSigningInEntered())},
        {m.getSigningInState(), SIGNAL(exited()), this, SLOT(onSigningInExited())},
        {m.getLoggedInState(), SIGNAL(exited()), this, SLOT(onLoggedInExited())},
        {m.getSigningOutState(), SIGNAL(entered()), this, SLOT(onSigningOutEntered())},
        {m.getSigningOutState(), SIGNAL(exited()), this, SLOT(onSigningOutExited())},
        {m.getLoggedOutState(), SIGNAL(entered()), this, SLOT(onLoggedOutEntered())},
        {m.getLoggedInState(), SIGNAL(entered()), this, SLOT(onLoggedInEntered())},
        {m.getLoggedInState(), SIGNAL(entered()), this, SLOT(initVPNAfterLogin())},
        {m.getOfflineState(), SIGNAL(entered()), this, SLOT(onOfflineEntered())},
        {m.getOfflineState(), SIGNAL(exited()), this, SLOT(onOfflineExited())},
        {m.getHotspotState(), SIGNAL(entered()), this, SLOT(onLoginHotspotEntered())},
        {m.getHotspotState(), SIGNAL(exited()), this, SLOT(onLoginHotspotExited())},
        {m.getWaitingState(), SIGNAL(entered()), this, SLOT(onLoginWaitingForProxyAuthEntered())},
        {m.getWaitingState(), SIGNAL(exited()), this, SLOT(onLoginWaitingForProxyAuthExited())},
        {m.getLoggedInState(), SIGNAL(entered()), &systemIconViewController, SLOT(show())},
        {m.getLoggedInState(), SIGNAL(entered()), &menuController, SLOT(showSignOut())},
        {m.getLoggedInState(), SIGNAL(exited()), &menuController, SLOT(hideSignOut())},
        {m.getLoggedInState(), SIGNAL(entered()), &menuController, SLOT(showConnectionStatus())},
        {m.getLoggedInState(), SIGNAL(exited()), &menuController, SLOT(hideConnectionStatus())},
        {m.getSigningOutState(), SIGNAL(entered()), this, SLOT(clearAccount())},
        {m.getLoggedOutState(), SIGNAL(entered()), this, SLOT(onLoggedOut())},
        {m.getLoggedInState(), SIGNAL(entered()), this, SLOT(updateBandwidthUsageOnLogin())},
    };
    connectHookUps(hookUps);
}

// Same pattern as connectLoginMachine, for the connection machine with the same sender set.
void Application::Impl::connectConnectionMachine()
{
    addConnectionTransitions(connectionStateMachine, sendersOf(*this), this);
}

void Application::Impl::connectConnectionStates()
{
    ConnectionStateMachine& m = connectionStateMachine;
    QObject* const icon = &systemIconViewController;
    // Taken once, when this runs: the hook-ups go to whatever window the applet controller returns
    // now, and a window it hands out later is not connected.
    QObject* const statusWindow = appletController.connectionStatusController();
    QObject* const menu = &menuController;
    QObject* const regions = &regionController;
    // Reconnecting drives the icon, status window, menu and region list exactly like connecting.
    // For the region list, hotspot and waiting count as noInternet, while the menu has its own
    // slot for each. The status window reacts to no state but these five plus cancelling.
    const HookUp hookUps[] = {
        {m.getDisconnectedState(), SIGNAL(entered()), this, SLOT(onDisconnectedEntered())},
        {m.getDisconnectedState(), SIGNAL(exited()), this, SLOT(onDisconnectedExited())},
        {m.getConnectingState(), SIGNAL(entered()), this, SLOT(onConnectingEntered())},
        {m.getConnectingState(), SIGNAL(exited()), this, SLOT(onConnectingExited())},
        {m.getReconnectingState(), SIGNAL(entered()), this, SLOT(onReconnectingEntered())},
        {m.getReconnectingState(), SIGNAL(exited()), this, SLOT(onReconnectingExited())},
        {m.getConnectedState(), SIGNAL(entered()), this, SLOT(onConnectedEntered())},
        {m.getConnectedState(), SIGNAL(exited()), this, SLOT(onConnectedExited())},
        {m.getDisconnectingState(), SIGNAL(entered()), this, SLOT(onDisconnectingEntered())},
        {m.getDisconnectingState(), SIGNAL(exited()), this, SLOT(onDisconnectingExited())},
        {m.getCancellingState(), SIGNAL(entered()), this, SLOT(onCancellingEntered())},
        {m.getCancellingState(), SIGNAL(exited()), this, SLOT(onCancellingExited())},
        {m.getNoInternetState(), SIGNAL(entered()), this, SLOT(onNoInternetEntered())},
        {m.getNoInternetState(), SIGNAL(exited()), this, SLOT(onNoInternetExited())},
        {m.getHotspotState(), SIGNAL(entered()), this, SLOT(onHotspotEntered())},
        {m.getHotspotState(), SIGNAL(exited()), this, SLOT(onHotspotExited())},
        {m.getWaitingState(), SIGNAL(entered()), this, SLOT(onWaitingForProxyAuthEntered())},
        {m.getWaitingState(), SIGNAL(exited()), this, SLOT(onWaitingForProxyAuthExited())},
        // The status icon has no picture for cancelling, hotspot or waiting.
        {m.getConnectedState(), SIGNAL(entered()), icon, SLOT(setConnected())},
        {m.getDisconnectedState(), SIGNAL(entered()), icon, SLOT(setDisconnected())},
        {m.getConnectingState(), SIGNAL(entered()), icon, SLOT(setConnecting())},
        {m.getReconnectingState(), SIGNAL(entered()), icon, SLOT(setConnecting())},
        {m.getDisconnectingState(), SIGNAL(entered()), icon, SLOT(setDisconnecting())},
        {m.getNoInternetState(), SIGNAL(entered()), icon, SLOT(setNoInternet())},
        {m.getConnectingState(), SIGNAL(entered()), statusWindow, SLOT(connecting())},
        {m.getReconnectingState(), SIGNAL(entered()), statusWindow, SLOT(connecting())},
        {m.getConnectedState(), SIGNAL(entered()), statusWindow, SLOT(connected())},
        {m.getDisconnectingState(), SIGNAL(entered()), statusWindow, SLOT(disconnecting())},
        {m.getDisconnectedState(), SIGNAL(entered()), statusWindow, SLOT(disconnected())},
        {m.getCancellingState(), SIGNAL(entered()), statusWindow, SLOT(cancelling())},
        {m.getConnectingState(), SIGNAL(entered()), menu, SLOT(connecting())},
        {m.getReconnectingState(), SIGNAL(entered()), menu, SLOT(connecting())},
        {m.getConnectedState(), SIGNAL(entered()), menu, SLOT(connected())},
        {m.getDisconnectingState(), SIGNAL(entered()), menu, SLOT(disconnecting())},
        {m.getDisconnectedState(), SIGNAL(entered()), menu, SLOT(disconnected())},
        {m.getNoInternetState(), SIGNAL(entered()), menu, SLOT(noInternet())},
        {m.getHotspotState(), SIGNAL(entered()), menu, SLOT(hotspot())},
        {m.getWaitingState(), SIGNAL(entered()), menu, SLOT(waitingForProxyAuth())},
        {m.getConnectingState(), SIGNAL(entered()), regions, SLOT(connecting())},
        {m.getReconnectingState(), SIGNAL(entered()), regions, SLOT(connecting())},
        {m.getConnectedState(), SIGNAL(entered()), regions, SLOT(connected())},
        {m.getDisconnectingState(), SIGNAL(entered()), regions, SLOT(disconnecting())},
        {m.getDisconnectedState(), SIGNAL(entered()), regions, SLOT(disconnected())},
        {m.getNoInternetState(), SIGNAL(entered()), regions, SLOT(noInternet())},
        {m.getHotspotState(), SIGNAL(entered()), regions, SLOT(noInternet())},
        {m.getWaitingState(), SIGNAL(entered()), regions, SLOT(noInternet())},
    };
    connectHookUps(hookUps);
}

// Shows the Wi-Fi security page once, then clears startAfterSignIn.
void Application::Impl::showWifiSecurityPageOnce()
{
    // Already shown: returns without touching startAfterSignIn, so a pending request set by
    // onWifiSecurity stays set.
    if (settings.getBool(kWifiSecurityGroup, kWifiSecurityShownKey, false))
        return;
    // The page is selected before the window is shown, so the window opens on it.
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->wifiSecurityPage);
    mainMenu.show();
    mainMenu.raise();
    // Recorded only after the page is up, so a return at the check above never marks it shown.
    settings.setBool(kWifiSecurityGroup, kWifiSecurityShownKey, true);
    // Clears the request that onLoggedInEntered checks, so a later login does not call this again
    // for the same onboarding.
    startAfterSignIn = false;
}

// Back to the sign-in page the user was on before the network went away.
void Application::Impl::showSignInPageAgain()
{
    QStackedWidget* pages = mainMenu.ui->stackedWidget;
    // registerChosen wins when both flags are set; with neither set the welcome page is used.
    if (mainMenu.registerChosen)
        pages->setCurrentWidget(mainMenu.ui->registerPage);
    else if (mainMenu.loginChosen)
        pages->setCurrentWidget(mainMenu.ui->loginPage);
    else
        pages->setCurrentWidget(mainMenu.ui->welcomePage);
}

// Runs on loggedOut's entered, after onLoggedOutEntered. It shows the welcome page only when the
// logout followed a sign-out request.
void Application::Impl::onLoggedOut()
{
    if (signOutRequested)
        welcome();
    // Cleared on every logout, so one request yields at most one welcome page.
    signOutRequested = false;
}

// The first of loggedOut's entered slots.
void Application::Impl::onLoggedOutEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoggedOutEntered ====");
    // Acts only the first time: the helper channel is opened once.
    startServiceConnection();
}

void Application::Impl::onLoggedOutExited()
{
    // Only logs; loggedOut's exit has no other reaction in this document.
    BV_LOG_DEBUG(getLogger(), "==== onLoggedOutExited ====");
}

void Application::Impl::onSigningInEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onSigningInEntered ====");
}

void Application::Impl::onSigningInExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onSigningInExited ====");
}

// First of loggedIn's entered slots, so the Wi-Fi page and region controls are set up before
// initVPNAfterLogin runs.
void Application::Impl::onLoggedInEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoggedInEntered ====");
    // startAfterSignIn is set by onWifiSecurity for a new user sent to onboarding; the next login
    // then shows the Wi-Fi security page once.
    if (startAfterSignIn)
        showWifiSecurityPageOnce();
    menuController.setLoggedIn(true);
    // The region list and its arrow become visible on login; this file hides them nowhere.
    mainMenu.ui->regions->show();
    mainMenu.ui->region_arrow->show();
}

void Application::Impl::onLoggedInExited()
{
    // Only logs; the menu's sign-out and connection-status items are hidden by their own hook-ups
    // on this exit.
    BV_LOG_DEBUG(getLogger(), "==== onLoggedInExited ====");
}

void Application::Impl::onSigningOutEntered()
{
    // Only logs; clearAccount, hooked after it, does the work of this state.
    BV_LOG_DEBUG(getLogger(), "==== onSigningOutEntered ====");
}

void Application::Impl::onSigningOutExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onSigningOutExited ====");
}

void Application::Impl::onOfflineEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onOfflineEntered ====");
    // Offline, hotspot and waiting each show their error on entry and restore the sign-in page on
    // exit through showSignInPageAgain.
    showNoInternetDetectedError();
}

void Application::Impl::onOfflineExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onOfflineExited ====");
    // Restores the page from mainMenu's registerChosen and loginChosen flags, not from the page
    // shown before the error.
    showSignInPageAgain();
}

void Application::Impl::onLoginHotspotEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoginHotspotEntered ====");
    showHotspotDetectedError();
}

void Application::Impl::onLoginHotspotExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoginHotspotExited ====");
    showSignInPageAgain();
}

void Application::Impl::onLoginWaitingForProxyAuthEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoginWaitingForProxyAuthEntered ====");
    showProxyDetectedError();
}

void Application::Impl::onLoginWaitingForProxyAuthExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoginWaitingForProxyAuthExited ====");
    showSignInPageAgain();
}

}  // namespace bvUI
