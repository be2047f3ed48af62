/*
 * Checks the two UI state machines through their predicates, state accessors, copies and dump
 * output. Most tests force a chosen state with startIn and then compare the predicates, read in a
 * fixed order, against a vector that has one true entry. startIn sets the initial state, starts
 * the QStateMachine and runs the event loop until Qt has entered that state. Copies must share one
 * underlying machine and private part, while separately built machines must not. The logging test
 * sets the "ui" logger's level around a captured log and puts the old level back afterwards.
 */
#include <string>
#include <vector>

#include <QSignalTransition>
#include <QState>
#include <QTimer>
#include <QStateMachine>
#include <QTest>
#include <gtest/gtest.h>
#include <log4cxx/logger.h>

#include "tests/support/bvTestLogCapture.h"
#include "ui/connection/bvUIConnectionStateMachine.h"
#include "ui/connection/bvUILoginStateMachine.h"

namespace {

// Reads the nine connection predicates in the same order the tests list the state accessors and
// names, so index i of the result belongs to the i-th state there; starting in the connected
// state, for example, gives true only at index 3.
std::vector<bool> predicates(const bvUI::ConnectionStateMachine& m)
{
    return {m.isDisconnected(), m.isConnecting(), m.isReconnecting(), m.isConnected(), m.isDisconnecting(),
            m.isCancelling(),   m.isNoInternet(), m.isHotspot(),      m.isWaiting()};
}

// Reads the eight login predicates in the order of the rows in IsOnlineOverTheSignInStates;
// isOnline is left out because it is true in several states at once.
std::vector<bool> predicates(const bvUI::LoginStateMachine& m)
{
    return {m.isInitializing(), m.isLoggedOut(), m.isSigningIn(), m.isLoggedIn(),
            m.isSigningOut(),   m.isOffline(),   m.isHotspot(),   m.isWaiting()};
}

// start() only queues the entry into the initial state, so reading predicates straight after it
// would find no active state. This helper waits up to 5000 ms, with events running, until the
// state is in the configuration. If that never happens, ASSERT_TRUE records a fatal failure and
// returns from the helper.
template <class Machine>
void startIn(const Machine& machine, QState* initial)
{
    machine.getStateMachine()->setInitialState(initial);
    machine.getStateMachine()->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return machine.getStateMachine()->configuration().contains(initial); }, 5000));
}

// Sets the "ui" logger's level for one test and puts the old one back.
class ScopedUiLevel
{
public:
    // Saves the current level before changing it, so the destructor puts back exactly that level
    // even when the test fails in between.
    explicit ScopedUiLevel(const log4cxx::LevelPtr& level)
        : m_logger(log4cxx::Logger::getLogger("ui")), m_saved(m_logger->getLevel())
    {
        m_logger->setLevel(level);
    }
    ~ScopedUiLevel() { m_logger->setLevel(m_saved); }

private:
    log4cxx::LoggerPtr m_logger;
    log4cxx::LevelPtr m_saved;
};

// Before the machine runs, no state is in the configuration, so every predicate is false; isOnline
// is the only one that already reads true here.
TEST(StateMachines, NothingIsActiveBeforeStart)
{
    bvUI::ConnectionStateMachine connection;
    bvUI::LoginStateMachine login;
    EXPECT_EQ(std::vector<bool>(9, false), predicates(connection));
    EXPECT_EQ(std::vector<bool>(8, false), predicates(login));
    EXPECT_TRUE(login.isOnline());
    // start() only queues the entry of the initial state.
    login.getStateMachine()->setInitialState(login.getInitializingState());
    // The predicates are still all false because this test never runs the event loop after
    // start().
    login.getStateMachine()->start();
    EXPECT_EQ(std::vector<bool>(8, false), predicates(login));
}

TEST(StateMachines, StatesAreNamedDistinctTopLevelStatesOfTheirMachine)
{
    bvUI::ConnectionStateMachine connection;
    // The order here must match both the names list and the predicates() order, because index i
    // ties all three together.
    const std::vector<QState*> states = {
        connection.getDisconnectedState(),  connection.getConnectingState(), connection.getReconnectingState(),
        connection.getConnectedState(),     connection.getDisconnectingState(), connection.getCancellingState(),
        connection.getNoInternetState(),    connection.getHotspotState(),    connection.getWaitingState()};
    const std::vector<std::string> names = {"disconnected",  "connecting", "reconnecting",
                                            "connected",     "disconnecting", "cancelling",
                                            "noInternet",    "hotspot",    "waiting"};
    for (size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(names[i], states[i]->objectName().toStdString());
        // Each state's parent must be the QStateMachine itself, so every state is top level and
        // none is nested.
        EXPECT_EQ(connection.getStateMachine(), states[i]->parentState()) << names[i];
    }
    // Each accessor answers with its own predicate alone.
    for (size_t i = 0; i < states.size(); ++i) {
        // A fresh machine for each state: starting each one directly in its own state keeps the
        // cases independent and needs no transitions between the states.
        bvUI::ConnectionStateMachine machine;
        const std::vector<QState*> own = {
            machine.getDisconnectedState(), machine.getConnectingState(),    machine.getReconnectingState(),
            machine.getConnectedState(),    machine.getDisconnectingState(), machine.getCancellingState(),
            machine.getNoInternetState(),   machine.getHotspotState(),       machine.getWaitingState()};
        startIn(machine, own[i]);
        std::vector<bool> expected(9, false);
        expected[i] = true;
        EXPECT_EQ(expected, predicates(machine)) << names[i];
    }
}

TEST(StateMachines, IsOnlineOverTheSignInStates)
{
    // One row per login state, in predicates() order, so a row's index is also the position of its
    // single true predicate. accessor points at the const getter, so the state can be looked up on
    // each fresh machine.
    struct Row
    {
        const char* state;
        QState* (bvUI::LoginStateMachine::*accessor)() const;
        bool online;
    };
    const Row rows[] = {
        {"initializing", &bvUI::LoginStateMachine::getInitializingState, false},
        {"loggedOut", &bvUI::LoginStateMachine::getLoggedOutState, true},
        {"signingIn", &bvUI::LoginStateMachine::getSigningInState, true},
        {"loggedIn", &bvUI::LoginStateMachine::getLoggedInState, true},
        {"signingOut", &bvUI::LoginStateMachine::getSigningOutState, true},
        {"offline", &bvUI::LoginStateMachine::getOfflineState, false},
        {"hotspot", &bvUI::LoginStateMachine::getHotspotState, false},
        {"waiting", &bvUI::LoginStateMachine::getWaitingState, false},
    };
    for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        const Row& row = rows[i];
        bvUI::LoginStateMachine machine;
        startIn(machine, (machine.*row.accessor)());
        std::vector<bool> expected(8, false);
        expected[i] = true;
        EXPECT_EQ(expected, predicates(machine)) << row.state;
        EXPECT_EQ(row.online, machine.isOnline()) << row.state;
    }
}

// A copy of the wrapper refers to the same QStateMachine, so a state entered through the original
// shows through the copy. A separately built machine has its own states and stays inactive.
TEST(StateMachines, CopiesAnswerForTheSameMachineAndInstancesAreIndependent)
{
    bvUI::ConnectionStateMachine first;
    bvUI::ConnectionStateMachine second;
    const bvUI::ConnectionStateMachine copy = first;
    EXPECT_EQ(first.getStateMachine(), copy.getStateMachine());
    startIn(first, first.getConnectedState());
    EXPECT_TRUE(copy.isConnected());
    EXPECT_FALSE(second.isConnected());
    EXPECT_NE(first.getConnectedState(), second.getConnectedState());

    bvUI::LoginStateMachine login;
    const bvUI::LoginStateMachine loginCopy = login;
    startIn(login, login.getOfflineState());
    EXPECT_TRUE(loginCopy.isOffline());
    EXPECT_FALSE(loginCopy.isOnline());
}

// dump() writes one DEBUG line per machine on the "ui" logger, with 1 for the active state and 0
// for the others. The connection line lists reconnecting first, which is not the predicates()
// order. At INFO level the same calls write nothing.
TEST(StateMachines, DumpWritesOneDebugLineOnlyWhenDebugIsOn)
{
    bvUI::ConnectionStateMachine connection;
    bvUI::LoginStateMachine login;
    startIn(connection, connection.getDisconnectedState());
    startIn(login, login.getInitializingState());
    {
        ScopedUiLevel level(log4cxx::Level::getDebug());
        bvTest::LogCapture log;
        connection.dump();
        login.dump();
        const std::vector<bvTest::LogLine> lines = log.lines();
        ASSERT_EQ(2u, lines.size()) << log.dump();
        EXPECT_EQ("ui", lines[0].logger);
        EXPECT_EQ("DEBUG", lines[0].level);
        EXPECT_EQ("ConnectionStateMachine: reconnecting = 0, connecting = 0, connected = 0, disconnected = 1, "
                  "disconnecting = 0, cancelling = 0, noInternet = 0, hotspot = 0, waiting = 0",
                  lines[0].message);
        EXPECT_EQ("DEBUG", lines[1].level);
        EXPECT_EQ("LoginStateMachine: initializing = 1, loggedOut = 0, signingIn = 0, loggedIn = 0, "
                  "signingOut = 0, offline = 0, hotspot = 0, waiting = 0",
                  lines[1].message);
    }
    {
        ScopedUiLevel level(log4cxx::Level::getInfo());
        bvTest::LogCapture log;
        connection.dump();
        login.dump();
        EXPECT_TRUE(log.lines().empty()) << log.dump();
    }
}

// Counts only the direct QAbstractState children of the QStateMachine, so a state added twice
// would push the count past nine or eight. The template keyword is needed because findChildren is
// a member template called through a dependent type.
template <class Machine>
int stateCount(const Machine& machine)
{
    return machine.getStateMachine()->template findChildren<QAbstractState*>(QString(), Qt::FindDirectChildrenOnly).size();
}

// addStates is called both before and after the machines run. The counts show that no state was
// added twice. The timer transition, wired before those calls, moving connecting to connected
// shows that the running machine still handles events.
TEST(StateMachines, AddingTheStatesAgainKeepsOneMachineThatStillRuns)
{
    bvUI::ConnectionStateMachine connection;
    bvUI::LoginStateMachine login;
    QTimer trigger;
    connection.getConnectingState()->addTransition(&trigger, SIGNAL(timeout()), connection.getConnectedState());
    connection.addStates();
    login.addStates();
    startIn(connection, connection.getConnectingState());
    startIn(login, login.getLoggedOutState());
    connection.addStates();
    login.addStates();

    EXPECT_EQ(9, stateCount(connection));
    EXPECT_EQ(8, stateCount(login));
    EXPECT_EQ(connection.getStateMachine(), connection.getWaitingState()->machine());
    EXPECT_EQ(login.getStateMachine(), login.getWaitingState()->machine());
    EXPECT_TRUE(login.isLoggedOut());
    // A 0 ms interval fires on the next pass of the event loop, which qWaitFor provides.
    trigger.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return connection.isConnected(); }, 5000));
    EXPECT_EQ(std::vector<bool>({false, false, false, true, false, false, false, false, false}),
              predicates(connection));
}

// getImpl exposes the private object: a copy returns the same pointer, and a new temporary returns
// a different one.
TEST(StateMachines, CopiesShareTheirPrivatePartAndInstancesDoNot)
{
    bvUI::ConnectionStateMachine connection;
    const bvUI::ConnectionStateMachine connectionCopy = connection;
    bvUI::LoginStateMachine login;
    const bvUI::LoginStateMachine loginCopy = login;
    ASSERT_NE(nullptr, connection.getImpl());
    EXPECT_EQ(connection.getImpl(), connectionCopy.getImpl());
    EXPECT_NE(connection.getImpl(), bvUI::ConnectionStateMachine().getImpl());
    ASSERT_NE(nullptr, login.getImpl());
    EXPECT_EQ(login.getImpl(), loginCopy.getImpl());
    EXPECT_NE(login.getImpl(), bvUI::LoginStateMachine().getImpl());
}

}  // namespace
