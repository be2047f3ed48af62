/*
 * Wires the login and connection state machines from constant tables of rows. Each row names a
 * source state, a TransitionSenders field, an old-style signal string, a target state and an
 * optional slot. addRows reads a table against one machine and one senders set, adds a
 * QSignalTransition to each row's source state, and connects that transition's triggered() to the
 * receiver's slot. addLoginTransitions, addConnectionTransitions and addReachabilityTransitions
 * each pass their tables through addRows. The connection one also adds a targetless transition and
 * connects some error signals straight to the receiver. The states, the senders and the receiver
 * are looked up at call time, so they must all exist before these functions run.
 */
#include "ui/app/bvUIStateTransitions.h"

#include <QSignalTransition>
#include <QState>

#include "ui/connection/bvUIConnectionStateMachine.h"
#include "ui/connection/bvUILoginStateMachine.h"
#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

using Sender = QObject* TransitionSenders::*;

// One transition, held as member pointers, so that a table can be written once as a constant and
// applied to any instance of Machine with any senders.
template <class Machine>
struct Row
{
    // The machine's getter for the state the transition leaves. addRows calls it for each row at
    // wiring time.
    QState* (Machine::*source)() const;
    // Names which TransitionSenders field emits the signal. It is read from the senders handed to
    // addRows, not fixed in the table.
    Sender sender;
    // SIGNAL() puts a type character before the signature, so the error log in addRows skips the
    // first character.
    const char* signal;  // as SIGNAL() spells it
    // Getter for the state entered when the signal arrives while the machine is in the source
    // state.
    QState* (Machine::*target)() const;
    // Connected to the transition's triggered(), so it runs on addRows' receiver only when this
    // transition is taken, not on every emission of the signal.
    const char* onTrigger;  // as SLOT() spells it; null for none
};

using LoginRow = Row<LoginStateMachine>;
using ConnectionRow = Row<ConnectionStateMachine>;
using L = LoginStateMachine;
using C = ConnectionStateMachine;
using S = TransitionSenders;

// The sign-in flow. An accounts change moves logged out to signing in. Success from either the
// login or the register controller leads to logged in. An abort from the login, welcome or
// register controller returns to logged out. The menu's sign-out or an invalidated session moves
// logged in to signing out, which ends in logged out at the next accounts change. The same
// accountsChanged() therefore means different things depending on the state it arrives in.
const LoginRow kLoginRows[] = {
    {&L::getLoggedOutState, &S::application, SIGNAL(accountsChanged()), &L::getSigningInState, nullptr},
    {&L::getSigningInState, &S::loginController, SIGNAL(successful()), &L::getLoggedInState, nullptr},
    {&L::getSigningInState, &S::registerController, SIGNAL(successful()), &L::getLoggedInState, nullptr},
    {&L::getSigningInState, &S::loginController, SIGNAL(aborted()), &L::getLoggedOutState, nullptr},
    {&L::getSigningInState, &S::welcomeController, SIGNAL(aborted()), &L::getLoggedOutState, nullptr},
    {&L::getSigningInState, &S::registerController, SIGNAL(aborted()), &L::getLoggedOutState, nullptr},
    {&L::getLoggedInState, &S::menuController, SIGNAL(signOutClicked()), &L::getSigningOutState, nullptr},
    {&L::getLoggedInState, &S::application, SIGNAL(sessionInvalidated()), &L::getSigningOutState, nullptr},
    {&L::getSigningOutState, &S::application, SIGNAL(accountsChanged()), &L::getLoggedOutState, nullptr},
};

// A signed-in user stays signed in while the network comes and goes: loggedIn
// and signingOut have no rows here.
const LoginRow kLoginReachabilityRows[] = {
    {&L::getInitializingState, &S::reachabilityMonitor, SIGNAL(connectionAvailable()), &L::getLoggedOutState, nullptr},
    {&L::getInitializingState, &S::reachabilityMonitor, SIGNAL(connectionUnavailable()), &L::getOfflineState, nullptr},
    {&L::getInitializingState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &L::getHotspotState, nullptr},
    {&L::getInitializingState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &L::getWaitingState, nullptr},
    {&L::getLoggedOutState, &S::reachabilityMonitor, SIGNAL(connectionUnavailable()), &L::getOfflineState, nullptr},
    {&L::getLoggedOutState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &L::getHotspotState, nullptr},
    {&L::getLoggedOutState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &L::getWaitingState, nullptr},
    {&L::getSigningInState, &S::reachabilityMonitor, SIGNAL(connectionUnavailable()), &L::getOfflineState,
     SLOT(showNoInternetDetectedError())},
    {&L::getSigningInState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &L::getHotspotState,
     SLOT(showHotspotError())},
    {&L::getSigningInState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &L::getWaitingState,
     SLOT(showHTTPProxyError())},
    {&L::getOfflineState, &S::reachabilityMonitor, SIGNAL(connectionAvailable()), &L::getLoggedOutState, nullptr},
    {&L::getOfflineState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &L::getHotspotState, nullptr},
    {&L::getOfflineState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &L::getWaitingState, nullptr},
    {&L::getHotspotState, &S::reachabilityMonitor, SIGNAL(connectionAvailable()), &L::getLoggedOutState, nullptr},
    {&L::getHotspotState, &S::reachabilityMonitor, SIGNAL(connectionUnavailable()), &L::getOfflineState, nullptr},
    {&L::getHotspotState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &L::getWaitingState, nullptr},
    {&L::getWaitingState, &S::reachabilityMonitor, SIGNAL(connectionAvailable()), &L::getLoggedOutState, nullptr},
    {&L::getWaitingState, &S::reachabilityMonitor, SIGNAL(connectionUnavailable()), &L::getOfflineState, nullptr},
    {&L::getWaitingState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &L::getHotspotState, nullptr},
};

// Connected is left only through the user's stop, the controller's reconnecting
// or restarting, and a lost network: a stray disconnected() there changes nothing.
const ConnectionRow kConnectionRows[] = {
    {&C::getDisconnectedState, &S::application, SIGNAL(vpnStarting()), &C::getConnectingState, nullptr},
    {&C::getConnectingState, &S::vpnController, SIGNAL(connected()), &C::getConnectedState, nullptr},
    {&C::getConnectingState, &S::vpnController, SIGNAL(noVPNServersFound()), &C::getDisconnectedState, nullptr},
    {&C::getConnectingState, &S::vpnController, SIGNAL(tunnelDriverLoadError()), &C::getDisconnectedState, nullptr},
    {&C::getConnectingState, &S::vpnController, SIGNAL(vpnAuthFailed()), &C::getDisconnectedState, nullptr},
    {&C::getConnectingState, &S::vpnController, SIGNAL(vpnFatalError()), &C::getDisconnectedState, nullptr},
    {&C::getConnectingState, &S::vpnController, SIGNAL(connectedByAnotherUser()), &C::getDisconnectedState, nullptr},
    {&C::getConnectingState, &S::vpnController, SIGNAL(disconnected()), &C::getDisconnectedState,
     SLOT(showNoConnectableServersError())},
    {&C::getConnectingState, &S::application, SIGNAL(vpnCancelling()), &C::getCancellingState, nullptr},
    // The helper let the Start's time pass unanswered: the attempt is over.
    {&C::getConnectingState, &S::vpnController, SIGNAL(serviceUnresponsive()), &C::getDisconnectedState,
     SLOT(showHelperUnresponsiveError())},
    {&C::getReconnectingState, &S::vpnController, SIGNAL(serviceUnresponsive()), &C::getDisconnectedState,
     SLOT(showHelperUnresponsiveError())},
    // The helper went away with the tunnel once too often to be given it again.
    {&C::getConnectingState, &S::vpnController, SIGNAL(tunnelLostWithHelper()), &C::getDisconnectedState,
     SLOT(showTunnelLostWithHelperError())},
    {&C::getReconnectingState, &S::vpnController, SIGNAL(tunnelLostWithHelper()), &C::getDisconnectedState,
     SLOT(showTunnelLostWithHelperError())},
    {&C::getConnectedState, &S::vpnController, SIGNAL(tunnelLostWithHelper()), &C::getDisconnectedState,
     SLOT(showTunnelLostWithHelperError())},
    {&C::getReconnectingState, &S::vpnController, SIGNAL(connected()), &C::getConnectedState, nullptr},
    // The dropped tunnel did not come back in time and is gone: say so, not "Disconnected".
    {&C::getReconnectingState, &S::vpnController, SIGNAL(disconnected()), &C::getDisconnectedState,
     SLOT(showTunnelLostError())},
    {&C::getReconnectingState, &S::vpnController, SIGNAL(noVPNServersFound()), &C::getDisconnectedState, nullptr},
    {&C::getReconnectingState, &S::vpnController, SIGNAL(tunnelDriverLoadError()), &C::getDisconnectedState, nullptr},
    {&C::getReconnectingState, &S::vpnController, SIGNAL(vpnAuthFailed()), &C::getDisconnectedState, nullptr},
    {&C::getReconnectingState, &S::vpnController, SIGNAL(vpnFatalError()), &C::getDisconnectedState, nullptr},
    // The helper refused the new Start: another local user's tunnel came up meanwhile.
    {&C::getReconnectingState, &S::vpnController, SIGNAL(connectedByAnotherUser()), &C::getDisconnectedState,
     nullptr},
    {&C::getReconnectingState, &S::application, SIGNAL(vpnStopping()), &C::getDisconnectingState, nullptr},
    {&C::getConnectedState, &S::application, SIGNAL(vpnStopping()), &C::getDisconnectingState, nullptr},
    {&C::getConnectedState, &S::vpnController, SIGNAL(reconnecting()), &C::getReconnectingState, nullptr},
    {&C::getConnectedState, &S::vpnController, SIGNAL(restarting()), &C::getReconnectingState, SLOT(onVPNRestarting())},
    {&C::getDisconnectingState, &S::vpnController, SIGNAL(disconnected()), &C::getDisconnectedState, nullptr},
    // The helper let the stop's time pass: the client waits no longer, but the
    // tunnel may still be up, and the banner says so.
    {&C::getDisconnectingState, &S::vpnController, SIGNAL(serviceUnresponsive()), &C::getDisconnectedState,
     SLOT(onStopUnanswered())},
    {&C::getCancellingState, &S::vpnController, SIGNAL(serviceUnresponsive()), &C::getDisconnectedState,
     SLOT(onStopUnanswered())},
    {&C::getCancellingState, &S::vpnController, SIGNAL(noInternetReconnecting()), &C::getDisconnectedState, nullptr},
    {&C::getCancellingState, &S::vpnController, SIGNAL(noVPNServersFound()), &C::getDisconnectedState, nullptr},
    {&C::getCancellingState, &S::vpnController, SIGNAL(vpnAuthFailed()), &C::getDisconnectedState, nullptr},
    {&C::getCancellingState, &S::vpnController, SIGNAL(vpnFatalError()), &C::getDisconnectedState, nullptr},
    {&C::getCancellingState, &S::vpnController, SIGNAL(disconnected()), &C::getDisconnectedState, nullptr},
    {&C::getCancellingState, &S::vpnController, SIGNAL(connectedByAnotherUser()), &C::getDisconnectedState,
     nullptr},
    {&C::getNoInternetState, &S::application, SIGNAL(vpnStarting()), &C::getConnectingState, nullptr},
    {&C::getHotspotState, &S::application, SIGNAL(vpnStarting()), &C::getConnectingState, nullptr},
    {&C::getWaitingState, &S::application, SIGNAL(vpnStarting()), &C::getConnectingState, nullptr},
};

// Network changes for the connection machine. Leaving connecting, reconnecting or connected for no
// internet uses the application's reachabilityConnectionUnavailable(), not the monitor's signal,
// and runs cancelVPN, stopVPN or connectionDropped respectively. From disconnected, a hotspot or a
// proxy also shows its error screen. Each of the three network states returns to disconnected, not
// to connecting, when the connection comes back.
const ConnectionRow kConnectionReachabilityRows[] = {
    {&C::getDisconnectedState, &S::reachabilityMonitor, SIGNAL(connectionUnavailable()), &C::getNoInternetState, nullptr},
    {&C::getDisconnectedState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &C::getHotspotState,
     SLOT(showHotspotError())},
    {&C::getDisconnectedState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &C::getWaitingState,
     SLOT(showHTTPProxyError())},
    {&C::getConnectingState, &S::application, SIGNAL(reachabilityConnectionUnavailable()), &C::getNoInternetState,
     SLOT(cancelVPN())},
    {&C::getConnectingState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &C::getHotspotState, nullptr},
    {&C::getConnectingState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &C::getWaitingState, nullptr},
    {&C::getReconnectingState, &S::application, SIGNAL(reachabilityConnectionUnavailable()), &C::getNoInternetState,
     SLOT(stopVPN())},
    {&C::getReconnectingState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &C::getHotspotState, nullptr},
    {&C::getReconnectingState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &C::getWaitingState,
     nullptr},
    {&C::getConnectedState, &S::application, SIGNAL(reachabilityConnectionUnavailable()), &C::getNoInternetState,
     SLOT(connectionDropped())},
    {&C::getNoInternetState, &S::reachabilityMonitor, SIGNAL(connectionAvailable()), &C::getDisconnectedState, nullptr},
    {&C::getNoInternetState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &C::getHotspotState, nullptr},
    {&C::getNoInternetState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &C::getWaitingState, nullptr},
    {&C::getHotspotState, &S::reachabilityMonitor, SIGNAL(connectionAvailable()), &C::getDisconnectedState, nullptr},
    {&C::getHotspotState, &S::reachabilityMonitor, SIGNAL(connectionUnavailable()), &C::getNoInternetState, nullptr},
    {&C::getHotspotState, &S::reachabilityMonitor, SIGNAL(connectionHTTPProxyDetected()), &C::getWaitingState, nullptr},
    {&C::getWaitingState, &S::reachabilityMonitor, SIGNAL(connectionAvailable()), &C::getDisconnectedState, nullptr},
    {&C::getWaitingState, &S::reachabilityMonitor, SIGNAL(connectionUnavailable()), &C::getNoInternetState, nullptr},
    {&C::getWaitingState, &S::reachabilityMonitor, SIGNAL(connectionHotspotDetected()), &C::getHotspotState, nullptr},
};

// Error screens that show whatever the connection state is.
const struct
{
    // A vpnController signal. Several of these also drive connection rows that have no slot of
    // their own, so their error screen comes only from this direct connection.
    const char* signal;
    // The receiver's slot, connected with no transition in between, so it runs in every state.
    const char* slot;
} kDirectErrorConnections[] = {
    {SIGNAL(noVPNServersFound()), SLOT(showNoServersFoundError())},
    {SIGNAL(tunnelDriverLoadError()), SLOT(showTunnelDriverLoadError())},
    {SIGNAL(vpnAuthFailed()), SLOT(showAuthFailedError())},
    {SIGNAL(vpnFatalError()), SLOT(showVPNFatalError())},
    {SIGNAL(connectedByAnotherUser()), SLOT(showConnectedByAnotherUserError())},
    {SIGNAL(noInternetReconnecting()), SLOT(showNoInternetReconnecting())},
};

// Applies the rows in table order. For each row it takes the sender from senders, calls the
// machine's getters for the source and target states, and adds a transition to the source. N is
// deduced from the array, so a table is always passed whole.
template <class Machine, std::size_t N>
void addRows(const Machine& machine, const Row<Machine> (&rows)[N], const TransitionSenders& senders, QObject* receiver)
{
    for (const Row<Machine>& row : rows) {
        // Member-pointer access. With a different TransitionSenders the same table wires to
        // different objects.
        QObject* sender = senders.*row.sender;
        QState* source = (machine.*row.source)();
        // The target is looked up now, so the machine's states must be built before this call.
        // addTransition gives null when it cannot make the transition, for example when the sender
        // has no such signal.
        QSignalTransition* transition = source->addTransition(sender, row.signal, (machine.*row.target)());
        if (!transition) {
            // A bad row is logged and skipped rather than stopping the loop, so the remaining rows
            // still apply.
            BV_LOG_ERROR(getLogger(), "No transition from " << source->objectName().toStdString() << " on "
                                                            << row.signal + 1);
            continue;
        }
        // The slot hangs on the transition rather than on the signal. For example,
        // showTunnelLostError runs on disconnected() only while the machine is reconnecting.
        if (row.onTrigger)
            QObject::connect(transition, SIGNAL(triggered()), receiver, row.onTrigger);
    }
}

}  // namespace

// Connects the accounts change straight to the login controller, then adds the sign-in rows.
void addLoginTransitions(LoginStateMachine& machine, const TransitionSenders& senders, QObject* receiver)
{
    // This slot runs on every accountsChanged(), whatever the login state, besides any transition
    // the same signal takes.
    QObject::connect(senders.application, SIGNAL(accountsChanged()), senders.loginController,
                     SLOT(onAccountsChanged()));
    addRows(machine, kLoginRows, senders, receiver);
}

// Adds the connection rows, then a second restarting() transition for the reconnecting state, then
// the state-independent error connections.
void addConnectionTransitions(ConnectionStateMachine& machine, const TransitionSenders& senders, QObject* receiver)
{
    // Among these rows, restarting() in connected leads to reconnecting and runs onVPNRestarting.
    // The transition below covers restarting() while the machine is already reconnecting.
    addRows(machine, kConnectionRows, senders, receiver);
    // The helper gave up re-making a dropped tunnel and the controller looks for
    // servers again: still reconnecting (the same ways out), but what runs now is
    // a fresh attempt, and the banner says so.
    auto* rediscovery = new QSignalTransition(senders.vpnController, SIGNAL(restarting()));
    // With no target, taking this transition does not leave reconnecting, so the state's ways out
    // stay as the rows set them. Only the slot runs.
    machine.getReconnectingState()->addTransition(rediscovery);
    // Wired by hand because a Row always carries a target state.
    QObject::connect(rediscovery, SIGNAL(triggered()), receiver, SLOT(onTunnelRediscovering()));
    // Each slot runs on every emission in any connection state. Where a row also matches, both the
    // slot and the transition happen.
    for (const auto& connection : kDirectErrorConnections)
        QObject::connect(senders.vpnController, connection.signal, receiver, connection.slot);
}

// Adds the network rows to both machines from the same senders set.
void addReachabilityTransitions(LoginStateMachine& login, ConnectionStateMachine& connection,
                                const TransitionSenders& senders, QObject* receiver)
{
    // These login rows read only reachabilityMonitor from senders.
    addRows(login, kLoginReachabilityRows, senders, receiver);
    // Besides the monitor, these rows read application for its
    // reachabilityConnectionUnavailable().
    addRows(connection, kConnectionReachabilityRows, senders, receiver);
}

}  // namespace bvUI
