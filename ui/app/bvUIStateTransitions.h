#pragma once

class QObject;

namespace bvUI {

class ConnectionStateMachine;
class LoginStateMachine;

// The objects whose signals move the two state machines, and the object whose
// slots react to some transitions (the application object, which also sends).
// Signals and slots are reached by their signatures, so any object with the
// right ones can stand in.
struct TransitionSenders
{
    QObject* application = nullptr;         // accountsChanged(), sessionInvalidated(), vpnStarting(), ...
    QObject* loginController = nullptr;     // successful(), aborted(); slot onAccountsChanged()
    QObject* registerController = nullptr;  // successful(), aborted()
    QObject* welcomeController = nullptr;   // aborted()
    QObject* menuController = nullptr;      // signOutClicked()
    QObject* vpnController = nullptr;       // connected(), disconnected(), ...
    QObject* reachabilityMonitor = nullptr; // connectionAvailable(), connectionUnavailable(), ...
};

// The sign-in machine's transitions driven by the controllers and the
// application; first connects the application's accountsChanged() to the sign-in
// controller's onAccountsChanged(). Add before the machine starts.
void addLoginTransitions(LoginStateMachine& machine, const TransitionSenders& senders, QObject* receiver);

// The connection machine's transitions driven by the VPN connection controller
// and the application, then five error signals of the controller connected
// straight to the receiver, so they act whatever the state. Add before the
// machine starts.
void addConnectionTransitions(ConnectionStateMachine& machine, const TransitionSenders& senders, QObject* receiver);

// Both machines' transitions driven by reachability: added once both machines
// have been started, before the event loop runs, so they are in place when the
// machines enter their initial states.
void addReachabilityTransitions(LoginStateMachine& login, ConnectionStateMachine& connection,
                                const TransitionSenders& senders, QObject* receiver);

}  // namespace bvUI
