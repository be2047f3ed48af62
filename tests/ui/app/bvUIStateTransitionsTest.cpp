/*
 * Checks every transition of the sign-in and connection state machines as the application wires
 * them, against fake senders that record the slots they receive. For each case a fresh Wiring
 * starts the machine under test in one state, emits one parameterless signal through the
 * meta-object system, and compares the active state predicates and the calls recorded on the fake
 * application with the table. A second pass reads every parameterless signal of every sender from
 * their meta-objects and expects any signal without a row to leave the state unchanged, calling
 * nothing but a direct error slot. Two further tests check that VPN error screens show in every
 * connection state and that account changes reach the sign-in controller.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QMetaObject>
#include <QStateMachine>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/ui/support/bvUITestSenders.h"
#include "ui/connection/bvUIConnectionStateMachine.h"
#include "ui/connection/bvUILoginStateMachine.h"
#include "ui/connection/bvUIReachabilityMonitor.h"
#include "ui/app/bvUIStateTransitions.h"

namespace {

using namespace bvUITest;

// Which machine a row or a Wiring drives.
enum class Machine { Login, Connection };

// One transition: in source, when sender emits signal, the machine enters target and the fake
// application receives onTrigger.
struct Row
{
    Machine machine;
    const char* source;
    const char* sender;  // application, login, register, welcome, menu, vpn, reachability
    const char* signal;  // method name, no arguments
    const char* target;
    // Tested by its first character, so an empty string means no reaction is expected.
    const char* onTrigger;  // "" for none
};

// Prints a row as "connection connecting --vpn.connected--> connected" for failure messages.
std::ostream& operator<<(std::ostream& os, const Row& row)
{
    return os << (row.machine == Machine::Login ? "sign-in " : "connection ") << row.source << " --"
              << row.sender << "." << row.signal << "--> " << row.target;
}

const Machine L = Machine::Login;
const Machine C = Machine::Connection;

// Every transition of both machines; anything not here must leave a state alone.
const std::vector<Row> kRows = {
    {L, "initializing", "reachability", "connectionAvailable", "loggedOut", ""},
    {L, "initializing", "reachability", "connectionUnavailable", "offline", ""},
    {L, "initializing", "reachability", "connectionHotspotDetected", "hotspot", ""},
    {L, "initializing", "reachability", "connectionHTTPProxyDetected", "waiting", ""},
    {L, "loggedOut", "application", "accountsChanged", "signingIn", ""},
    {L, "loggedOut", "reachability", "connectionUnavailable", "offline", ""},
    {L, "loggedOut", "reachability", "connectionHotspotDetected", "hotspot", ""},
    {L, "loggedOut", "reachability", "connectionHTTPProxyDetected", "waiting", ""},
    {L, "signingIn", "login", "successful", "loggedIn", ""},
    {L, "signingIn", "register", "successful", "loggedIn", ""},
    {L, "signingIn", "login", "aborted", "loggedOut", ""},
    {L, "signingIn", "welcome", "aborted", "loggedOut", ""},
    {L, "signingIn", "register", "aborted", "loggedOut", ""},
    {L, "signingIn", "reachability", "connectionUnavailable", "offline", "showNoInternetDetectedError"},
    {L, "signingIn", "reachability", "connectionHotspotDetected", "hotspot", "showHotspotError"},
    {L, "signingIn", "reachability", "connectionHTTPProxyDetected", "waiting", "showHTTPProxyError"},
    {L, "loggedIn", "menu", "signOutClicked", "signingOut", ""},
    {L, "loggedIn", "application", "sessionInvalidated", "signingOut", ""},
    {L, "signingOut", "application", "accountsChanged", "loggedOut", ""},
    {L, "offline", "reachability", "connectionAvailable", "loggedOut", ""},
    {L, "offline", "reachability", "connectionHotspotDetected", "hotspot", ""},
    {L, "offline", "reachability", "connectionHTTPProxyDetected", "waiting", ""},
    {L, "hotspot", "reachability", "connectionAvailable", "loggedOut", ""},
    {L, "hotspot", "reachability", "connectionUnavailable", "offline", ""},
    {L, "hotspot", "reachability", "connectionHTTPProxyDetected", "waiting", ""},
    {L, "waiting", "reachability", "connectionAvailable", "loggedOut", ""},
    {L, "waiting", "reachability", "connectionUnavailable", "offline", ""},
    {L, "waiting", "reachability", "connectionHotspotDetected", "hotspot", ""},

    {C, "disconnected", "application", "vpnStarting", "connecting", ""},
    {C, "disconnected", "reachability", "connectionUnavailable", "noInternet", ""},
    {C, "disconnected", "reachability", "connectionHotspotDetected", "hotspot", "showHotspotError"},
    {C, "disconnected", "reachability", "connectionHTTPProxyDetected", "waiting", "showHTTPProxyError"},
    {C, "connecting", "vpn", "connected", "connected", ""},
    {C, "connecting", "vpn", "noVPNServersFound", "disconnected", ""},
    {C, "connecting", "vpn", "tunnelDriverLoadError", "disconnected", ""},
    {C, "connecting", "vpn", "vpnAuthFailed", "disconnected", ""},
    {C, "connecting", "vpn", "vpnFatalError", "disconnected", ""},
    {C, "connecting", "vpn", "connectedByAnotherUser", "disconnected", ""},
    {C, "connecting", "vpn", "disconnected", "disconnected", "showNoConnectableServersError"},
    {C, "connecting", "application", "vpnCancelling", "cancelling", ""},
    {C, "connecting", "vpn", "serviceUnresponsive", "disconnected", "showHelperUnresponsiveError"},
    {C, "connecting", "vpn", "tunnelLostWithHelper", "disconnected", "showTunnelLostWithHelperError"},
    {C, "connecting", "application", "reachabilityConnectionUnavailable", "noInternet", "cancelVPN"},
    {C, "connecting", "reachability", "connectionHotspotDetected", "hotspot", ""},
    {C, "connecting", "reachability", "connectionHTTPProxyDetected", "waiting", ""},
    {C, "reconnecting", "vpn", "connected", "connected", ""},
    {C, "reconnecting", "vpn", "disconnected", "disconnected", "showTunnelLostError"},
    {C, "reconnecting", "vpn", "noVPNServersFound", "disconnected", ""},
    {C, "reconnecting", "vpn", "tunnelDriverLoadError", "disconnected", ""},
    {C, "reconnecting", "vpn", "vpnAuthFailed", "disconnected", ""},
    {C, "reconnecting", "vpn", "vpnFatalError", "disconnected", ""},
    {C, "reconnecting", "vpn", "connectedByAnotherUser", "disconnected", ""},
    {C, "reconnecting", "vpn", "serviceUnresponsive", "disconnected", "showHelperUnresponsiveError"},
    {C, "reconnecting", "vpn", "tunnelLostWithHelper", "disconnected", "showTunnelLostWithHelperError"},
    // The helper gave up re-making the tunnel: still reconnecting, on fresh servers.
    {C, "reconnecting", "vpn", "restarting", "reconnecting", "onTunnelRediscovering"},
    {C, "reconnecting", "application", "vpnStopping", "disconnecting", ""},
    {C, "reconnecting", "application", "reachabilityConnectionUnavailable", "noInternet", "stopVPN"},
    {C, "reconnecting", "reachability", "connectionHotspotDetected", "hotspot", ""},
    {C, "reconnecting", "reachability", "connectionHTTPProxyDetected", "waiting", ""},
    {C, "connected", "application", "vpnStopping", "disconnecting", ""},
    {C, "connected", "vpn", "reconnecting", "reconnecting", ""},
    {C, "connected", "vpn", "restarting", "reconnecting", "onVPNRestarting"},
    {C, "connected", "vpn", "tunnelLostWithHelper", "disconnected", "showTunnelLostWithHelperError"},
    {C, "connected", "application", "reachabilityConnectionUnavailable", "noInternet", "connectionDropped"},
    {C, "disconnecting", "vpn", "disconnected", "disconnected", ""},
    {C, "disconnecting", "vpn", "serviceUnresponsive", "disconnected", "onStopUnanswered"},
    {C, "cancelling", "vpn", "serviceUnresponsive", "disconnected", "onStopUnanswered"},
    {C, "cancelling", "vpn", "noInternetReconnecting", "disconnected", ""},
    {C, "cancelling", "vpn", "noVPNServersFound", "disconnected", ""},
    {C, "cancelling", "vpn", "vpnAuthFailed", "disconnected", ""},
    {C, "cancelling", "vpn", "vpnFatalError", "disconnected", ""},
    {C, "cancelling", "vpn", "disconnected", "disconnected", ""},
    {C, "cancelling", "vpn", "connectedByAnotherUser", "disconnected", ""},
    {C, "noInternet", "application", "vpnStarting", "connecting", ""},
    {C, "noInternet", "reachability", "connectionAvailable", "disconnected", ""},
    {C, "noInternet", "reachability", "connectionHotspotDetected", "hotspot", ""},
    {C, "noInternet", "reachability", "connectionHTTPProxyDetected", "waiting", ""},
    {C, "hotspot", "application", "vpnStarting", "connecting", ""},
    {C, "hotspot", "reachability", "connectionAvailable", "disconnected", ""},
    {C, "hotspot", "reachability", "connectionUnavailable", "noInternet", ""},
    {C, "hotspot", "reachability", "connectionHTTPProxyDetected", "waiting", ""},
    {C, "waiting", "application", "vpnStarting", "connecting", ""},
    {C, "waiting", "reachability", "connectionAvailable", "disconnected", ""},
    {C, "waiting", "reachability", "connectionUnavailable", "noInternet", ""},
    {C, "waiting", "reachability", "connectionHotspotDetected", "hotspot", ""},
};

// The VPN controller's error signals that show their screen in any state.
const std::vector<std::pair<std::string, std::string>> kDirectErrors = {
    {"noVPNServersFound", "showNoServersFoundError"},
    {"tunnelDriverLoadError", "showTunnelDriverLoadError"},
    {"vpnAuthFailed", "showAuthFailedError"},
    {"vpnFatalError", "showVPNFatalError"},
    {"connectedByAnotherUser", "showConnectedByAnotherUserError"},
    {"noInternetReconnecting", "showNoInternetReconnecting"},
};

// Sign-in states by the names activeStates reports; Wiring also looks each up as a state's object
// name to start there.
const std::vector<std::string> kLoginStates = {"initializing", "loggedOut", "signingIn", "loggedIn",
                                               "signingOut",   "offline",   "hotspot",   "waiting"};
// The nine connection states, named the same way as in activeStates.
const std::vector<std::string> kConnectionStates = {"disconnected",  "connecting", "reconnecting",
                                                    "connected",     "disconnecting", "cancelling",
                                                    "noInternet",    "hotspot",    "waiting"};

// The error slot a VPN signal calls directly, or an empty string, e.g. "vpnAuthFailed" gives
// "showAuthFailedError". Callers check the sender is "vpn", since only that sender's signals have
// direct slots.
std::string directSlotOf(const std::string& signal)
{
    for (const auto& direct : kDirectErrors)
        if (direct.first == signal)
            return direct.second;
    return "";
}

// Both machines wired to fakes the way the application wires them; only the
// machine under test is started, so the other never reacts or calls a slot.
class Wiring
{
public:
    // Transitions of both machines are added so the wiring matches the application's, but only the
    // machine under test is given a state and started.
    Wiring(Machine machine, const std::string& initial) : m_machine(machine)
    {
        bvUI::TransitionSenders senders;
        senders.application = &application;
        senders.loginController = &login;
        senders.registerController = &registration;
        senders.welcomeController = &welcome;
        senders.menuController = &menu;
        senders.vpnController = &vpn;
        senders.reachabilityMonitor = &reachability;
        bvUI::addLoginTransitions(loginMachine, senders, &application);
        bvUI::addConnectionTransitions(connectionMachine, senders, &application);
        QStateMachine* started = stateMachine();
        // findChild matches by object name, so the state strings in the rows and state lists must
        // equal the states' object names.
        started->setInitialState(started->findChild<QState*>(QString::fromStdString(initial)));
        // start() enters the initial state through the event loop; the wait below runs the loop
        // until some predicate holds, for at most five seconds, and leaves the check to each test.
        started->start();
        bvUI::addReachabilityTransitions(loginMachine, connectionMachine, senders, &application);
        (void)QTest::qWaitFor([this] { return !activeStates().empty(); }, 5000);  // the rows check the state
    }

    // The QStateMachine of the machine under test, the only one started.
    QStateMachine* stateMachine() const
    {
        return m_machine == Machine::Login ? loginMachine.getStateMachine() : connectionMachine.getStateMachine();
    }

    // The states whose predicate answers true.
    std::vector<std::string> activeStates() const
    {
        using P = std::pair<std::string, std::function<bool()>>;
        const bvUI::LoginStateMachine& l = loginMachine;
        const bvUI::ConnectionStateMachine& c = connectionMachine;
        // Predicates follow the order of kLoginStates and kConnectionStates; with exactly one
        // state active the result holds one name, while none or two active give a vector no test
        // expects.
        const std::vector<P> predicates =
            m_machine == Machine::Login
                ? std::vector<P>{{"initializing", [&] { return l.isInitializing(); }},
                                 {"loggedOut", [&] { return l.isLoggedOut(); }},
                                 {"signingIn", [&] { return l.isSigningIn(); }},
                                 {"loggedIn", [&] { return l.isLoggedIn(); }},
                                 {"signingOut", [&] { return l.isSigningOut(); }},
                                 {"offline", [&] { return l.isOffline(); }},
                                 {"hotspot", [&] { return l.isHotspot(); }},
                                 {"waiting", [&] { return l.isWaiting(); }}}
                : std::vector<P>{{"disconnected", [&] { return c.isDisconnected(); }},
                                 {"connecting", [&] { return c.isConnecting(); }},
                                 {"reconnecting", [&] { return c.isReconnecting(); }},
                                 {"connected", [&] { return c.isConnected(); }},
                                 {"disconnecting", [&] { return c.isDisconnecting(); }},
                                 {"cancelling", [&] { return c.isCancelling(); }},
                                 {"noInternet", [&] { return c.isNoInternet(); }},
                                 {"hotspot", [&] { return c.isHotspot(); }},
                                 {"waiting", [&] { return c.isWaiting(); }}};
        std::vector<std::string> active;
        for (const P& predicate : predicates)
            if (predicate.second())
                active.push_back(predicate.first);
        return active;
    }

    // Any name not listed, "reachability" included, gives the reachability monitor.
    QObject* sender(const std::string& name)
    {
        if (name == "application") return &application;
        if (name == "login") return &login;
        if (name == "register") return &registration;
        if (name == "welcome") return &welcome;
        if (name == "menu") return &menu;
        if (name == "vpn") return &vpn;
        return &reachability;
    }

    // Emits on the GUI thread with the machine idle: the machine has moved on
    // by the time emit returns.
    void emitSignal(const std::string& senderName, const std::string& signal)
    {
        // invokeMethod with DirectConnection calls the signal function itself, emitting it from
        // outside its object; it returns false when the sender has no such parameterless method.
        // An ASSERT in this void helper only leaves the helper, so the test goes on and its state
        // checks fail instead.
        ASSERT_TRUE(QMetaObject::invokeMethod(sender(senderName), signal.c_str(), Qt::DirectConnection))
            << senderName << "." << signal;
        // Delivers anything the emission posted to the event loop before the caller reads states
        // and recorded calls.
        QCoreApplication::processEvents();
    }

    // Public so tests can read the fakes' recorded calls and the machines' predicates.
    bvUI::LoginStateMachine loginMachine;
    bvUI::ConnectionStateMachine connectionMachine;
    FakeApplication application;
    FakeLoginController login;
    FakeRegisterController registration;
    FakeWelcomeController welcome;
    FakeMenuController menu;
    FakeVPNConnectionController vpn;
    bvUI::ReachabilityMonitor reachability{true};

private:
    // Selects the machine stateMachine and activeStates look at.
    Machine m_machine;
};

using StringList = std::vector<std::string>;

// Sorted copies let expected and recorded calls compare regardless of call order, while a slot
// called twice still fails.
StringList sorted(StringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

StringList toStrings(const QStringList& list)
{
    StringList strings;
    for (const QString& s : list)
        strings.push_back(s.toStdString());
    return strings;
}

TEST(StateTransitions, EveryTransitionReachesItsTargetAndCallsItsReactionOnce)
{
    // A fresh Wiring per row, so no state or recorded call carries over from an earlier row.
    for (const Row& row : kRows) {
        Wiring wiring(row.machine, row.source);
        // Stops the test when the machine could not be started in the row's source state.
        ASSERT_EQ(StringList{row.source}, wiring.activeStates()) << row;

        wiring.emitSignal(row.sender, row.signal);

        EXPECT_EQ(StringList{row.target}, wiring.activeStates()) << row;
        StringList expectedCalls;
        // Expected calls are the row's reaction plus any direct error slot: "connecting
        // --vpn.noVPNServersFound--> disconnected" has no onTrigger yet expects
        // showNoServersFoundError, and "connected --vpn.restarting--> reconnecting" expects only
        // onVPNRestarting.
        if (*row.onTrigger)
            expectedCalls.push_back(row.onTrigger);
        if (std::string(row.sender) == "vpn" && !directSlotOf(row.signal).empty())
            expectedCalls.push_back(directSlotOf(row.signal));
        EXPECT_EQ(sorted(expectedCalls), sorted(toStrings(wiring.application.calls))) << row;
    }
}

// Every signal of every sender, by sender name, read from the senders' own
// meta-objects so that a signal added to a sender is covered too.
std::vector<std::pair<std::string, std::string>> allSenderSignals()
{
    // Built only for instances of the fakes and the monitor whose meta-objects are read; its
    // machine is not used.
    Wiring wiring(Machine::Login, "initializing");
    std::vector<std::pair<std::string, std::string>> found;
    for (const char* name : {"application", "login", "register", "welcome", "menu", "vpn", "reachability"}) {
        const QMetaObject* meta = wiring.sender(name)->metaObject();
        // Starting at methodOffset skips methods inherited from base classes, such as QObject's
        // own signals; only parameterless signals are kept because emitSignal passes no arguments.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            if (meta->method(i).methodType() == QMetaMethod::Signal && meta->method(i).parameterCount() == 0)
                found.emplace_back(name, meta->method(i).name().toStdString());
    }
    return found;
}

// Linear search of the table for a transition of machine from state on this sender's signal.
bool hasRow(Machine machine, const std::string& state, const std::string& sender, const std::string& signal)
{
    for (const Row& row : kRows)
        if (row.machine == machine && row.source == state && row.sender == sender && row.signal == signal)
            return true;
    return false;
}

TEST(StateTransitions, SignalsWithoutATransitionLeaveTheStateAlone)
{
    const auto everySignal = allSenderSignals();
    for (Machine machine : {Machine::Login, Machine::Connection}) {
        // One Wiring per state, reused for every signal: each signal here must leave the state
        // unchanged, so the next still starts from it, and one that moves the state also fails the
        // later checks in that state.
        for (const std::string& state : machine == Machine::Login ? kLoginStates : kConnectionStates) {
            Wiring wiring(machine, state);
            for (const auto& signal : everySignal) {
                if (hasRow(machine, state, signal.first, signal.second))
                    continue;
                // Cleared so each signal's reactions are judged alone.
                wiring.application.calls.clear();
                wiring.emitSignal(signal.first, signal.second);
                const std::string what = state + " on " + signal.first + "." + signal.second;
                EXPECT_EQ(StringList{state}, wiring.activeStates()) << what;
                // The only call allowed is a VPN error's direct slot; e.g. in "connected",
                // vpn.noVPNServersFound has no row, so the state stays and showNoServersFoundError
                // is the single call.
                const std::string direct = signal.first == "vpn" ? directSlotOf(signal.second) : "";
                EXPECT_EQ(direct.empty() ? StringList{} : StringList{direct}, toStrings(wiring.application.calls))
                    << what;
            }
        }
    }
}

TEST(StateTransitions, ErrorScreensShowInEveryConnectionState)
{
    for (const std::string& state : kConnectionStates) {
        for (const auto& direct : kDirectErrors) {
            // A fresh Wiring per pair, since some of these signals also move the machine, e.g.
            // vpnFatalError from connecting to disconnected.
            Wiring wiring(Machine::Connection, state);
            wiring.emitSignal("vpn", direct.first);
            // Exactly one call by the slot's name, whether or not the signal also has a transition
            // from this state, so an error screen is neither lost nor shown twice.
            EXPECT_EQ(1, wiring.application.calls.count(QString::fromStdString(direct.second)))
                << state << " on " << direct.first;
        }
    }
}

TEST(StateTransitions, AccountChangesReachTheSignInController)
{
    // accountsChanged in loggedIn has no row: the machine must stay put while the signal still
    // reaches the fake sign-in controller once as onAccountsChanged.
    Wiring wiring(Machine::Login, "loggedIn");
    wiring.emitSignal("application", "accountsChanged");
    EXPECT_EQ(QStringList{"onAccountsChanged"}, wiring.login.calls);
    EXPECT_EQ(StringList{"loggedIn"}, wiring.activeStates());
}

}  // namespace
