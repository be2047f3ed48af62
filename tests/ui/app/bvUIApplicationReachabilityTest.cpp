// What the application does when the network goes and comes back, and while
// the web API is being unblocked.
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QStackedWidget>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "components/net/bvNETIPAddress.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationWebApiRig.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "ui/app/bvUIStateTransitions.h"
#include "ui_bvUIMainMenu.h"

using bvTest::MockWebApi;

namespace {

// Upper bound, in milliseconds, on each wait for a helper command or a machine state. Discovery
// and the GUI thread's hand-over must finish within it.
const int kWaitMs = 15000;

// The monitor's signals reach the application's slots as the client wires
// them, and every transition of both machines is in place, so a lost network
// moves the connection machine as it does in the client.
class ApplicationReachability : public ::testing::Test
{
protected:
    // The steps run in this order: redirect the cache, stub discovery, wire the monitor, add the
    // connection transitions. Only the reachability transitions wait for startIn, because they
    // need machines that are already running.
    ApplicationReachability()
    {
        // Discovery leaves its cipher settings in the helper's drop folder.
        m_oldSystemCache = bvAI::AppInfo::Default().pathForKey(bvAI::kLocalSystemCachePath);
        // The old path is read before the override so that the destructor can put it back.
        bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_systemCache.path());
        // Creates the client folder under the temporary cache before any discovery runs.
        boost::filesystem::create_directory(m_systemCache.path() / "client");
        // Discovery answers with the single address 198.18.20.1. This is the same address the
        // mid-connection test later reports as the connected endpoint.
        web.api.setReply(bvUITest::ControllerRig::kDiscoverPath,
                         MockWebApi::success(bvUITest::discoveryReply({"198.18.20.1"})));

        bvUI::ReachabilityMonitor* monitor = &app().reachabilityMonitor;
        // Qt calls the two connectionAvailable slots in the order they were connected. The
        // reachability slot therefore runs before the internet one.
        QObject::connect(monitor, SIGNAL(connectionAvailable()), &app(), SLOT(onReachabilityConnectionAvailable()));
        QObject::connect(monitor, SIGNAL(connectionAvailable()), &app(), SLOT(onInternetConnectionAvailable()));
        QObject::connect(monitor, SIGNAL(connectionUnavailable()), &app(),
                         SLOT(onReachabilityConnectionUnavailable()));
        // Every sender is filled in before the table goes to addConnectionTransitions. The same
        // table is passed again in startIn.
        m_senders.application = &app();
        m_senders.loginController = &app().loginController;
        m_senders.registerController = &app().registerController;
        m_senders.welcomeController = &app().welcomeController;
        m_senders.menuController = &app().menuController;
        m_senders.vpnController = &app().vpnConnectionController;
        m_senders.reachabilityMonitor = monitor;
        // These transitions are what move the connection machine to NoInternet when
        // connectionUnavailable is emitted.
        bvUI::addConnectionTransitions(app().connectionStateMachine, m_senders, &app());
    }

    // The controller is cancelled first so that no attempt outlives the fixture. Only then is the
    // cache path restored.
    ~ApplicationReachability() override
    {
        app().vpnConnectionController.cancel();
        bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_oldSystemCache);
    }

    bvUI::Application::Impl& app() { return web.app(); }
    Ui::bvUIMainMenu& form() { return *app().mainMenu.ui; }

    // Tests that never call this start no machines and have no reachability transitions. They call
    // the slots directly instead.
    void startIn(QState* login, QState* connection)
    {
        // The machines start in the given states before the reachability transitions are added.
        web.rig.startMachinesIn(login, connection);
        bvUI::addReachabilityTransitions(app().loginStateMachine, app().connectionStateMachine, m_senders, &app());
    }

    // Emits the monitor's signals directly, so the network itself is never touched.
    void networkLost() { emit app().reachabilityMonitor.connectionUnavailable(); }
    void networkBack() { emit app().reachabilityMonitor.connectionAvailable(); }

    // The next command the helper receives; the GUI thread's events run meanwhile,
    // as discovery hands its result over there.
    std::string nextCommand()
    {
        // On a timeout the result is "(none)". A failed comparison then shows that nothing
        // arrived, rather than an empty string.
        return helper.nextCommand(kWaitMs).value_or("(none)");
    }

    // Takes the helper's commands within quietMs and keeps only the Start commands. The result is
    // empty when no start was sent in that time.
    std::vector<std::string> startsWithin(int quietMs)
    {
        std::vector<std::string> starts;
        for (const std::string& command : helper.commandsWithin(quietMs))
            if (command == "Start")
                starts.push_back(command);
        return starts;
    }

    bvUITest::WebApiApplicationRig web;
    // Members are initialised in declaration order. web must come before helper, because the
    // helper's socket comes from web's environment.
    bvUITest::HelperDouble helper{web.rig.environment().helperSocket()};

private:
    // Temporary folder that stands in for the local system cache during the test.
    bvTest::TempDir m_systemCache{"bvreach-cache"};
    boost::filesystem::path m_oldSystemCache;
    // Kept as a member so that the constructor and startIn hand the transitions the same senders.
    bvUI::TransitionSenders m_senders;
};

// Connected, then lost: reconnectPending is set. On return it is cleared and one Start goes out. A
// second return finds nothing pending, so no Start follows within one second.
TEST_F(ApplicationReachability, TunnelLostWithTheNetworkComesBackOnceWhenTheNetworkDoes)
{
    ASSERT_TRUE(web.rig.connectToHelper());
    startIn(app().loginStateMachine.getLoggedInState(), app().connectionStateMachine.getConnectedState());
    bvTest::LogCapture log;

    networkLost();
    EXPECT_TRUE(app().reconnectPending);
    // The machine moves to NoInternet through the event loop, so the test waits instead of
    // checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().connectionStateMachine.isNoInternet(); }, kWaitMs));

    networkBack();
    EXPECT_FALSE(app().reconnectPending);
    ASSERT_EQ("Start", nextCommand()) << log.dump();
    ASSERT_TRUE(helper.lastStart());

    networkBack();
    EXPECT_TRUE(startsWithin(1000).empty());
}

// From Disconnected, a lost network sets no reconnectPending. Its return only brings the machine
// back to Disconnected.
TEST_F(ApplicationReachability, NetworkLostWhileDisconnectedStartsNothingWhenItReturns)
{
    ASSERT_TRUE(web.rig.connectToHelper());
    startIn(app().loginStateMachine.getLoggedInState(), app().connectionStateMachine.getDisconnectedState());

    networkLost();
    EXPECT_FALSE(app().reconnectPending);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().connectionStateMachine.isNoInternet(); }, kWaitMs));
    networkBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().connectionStateMachine.isDisconnected(); }, kWaitMs));

    EXPECT_TRUE(startsWithin(1000).empty());
    EXPECT_FALSE(app().reconnectPending);
}

// The Wi-Fi security page is no place to restart a sign-in, but the tunnel
// lost with the network still comes back.
TEST_F(ApplicationReachability, NetworkBackOnTheWifiSecurityPageReconnectsWithoutSigningIn)
{
    ASSERT_TRUE(web.rig.connectToHelper());
    // loginChosen together with the offline state would otherwise restart the sign-in, as the
    // first row of the next test shows. Here the Wi-Fi page must prevent it.
    app().mainMenu.loginChosen = true;
    startIn(app().loginStateMachine.getOfflineState(), app().connectionStateMachine.getConnectedState());
    networkLost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().connectionStateMachine.isNoInternet(); }, kWaitMs));
    // The page is chosen after the machine reaches NoInternet, so the return of the network finds
    // it still current.
    form().stackedWidget->setCurrentWidget(form().wifiSecurityPage);
    bvTest::LogCapture log;

    networkBack();

    EXPECT_EQ("Start", nextCommand());
    EXPECT_FALSE(log.contains("ui", "DEBUG", "Restarting login.")) << log.dump();
    EXPECT_EQ(form().wifiSecurityPage, form().stackedWidget->currentWidget());
}

// Where the sign-in or the account creation was interrupted by the lost
// network, the one the user was on is resumed; nothing while online.
TEST_F(ApplicationReachability, NetworkBackResumesTheInterruptedSignInOrAccountCreation)
{
    bvUI::LoginStateMachine& login = app().loginStateMachine;
    struct Row
    {
        const char* name;
        QState* state;
        bool registerChosen;
        bool loginChosen;
        bool restartsLogin;
        bool notifiesRegister;
    };
    // Only offline with the login page restarts the sign-in. Only hotspot with the register page
    // emits online(), and registerChosen wins there even though loginChosen is also true. The
    // online states change nothing.
    const Row rows[] = {
        {"offline, login page", login.getOfflineState(), false, true, true, false},
        {"hotspot, register page", login.getHotspotState(), true, true, false, true},
        {"waiting, neither page", login.getWaitingState(), false, false, false, false},
        {"loggedOut, login page", login.getLoggedOutState(), false, true, false, false},
        {"loggedIn, register page", login.getLoggedInState(), true, false, false, false},
    };
    QSignalSpy online(&app().registerController, SIGNAL(online()));
    startIn(login.getLoggedOutState(), app().connectionStateMachine.getDisconnectedState());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row restarts the login machine in its own state, so rows do not inherit one
        // another's state.
        ASSERT_TRUE(bvUITest::WebApiApplicationRig::restartIn(login.getStateMachine(), row.state));
        app().mainMenu.registerChosen = row.registerChosen;
        app().mainMenu.loginChosen = row.loginChosen;
        // Each row starts from the menu page, and the spy and the log are reset, so every count
        // covers this row only.
        form().stackedWidget->setCurrentWidget(form().menuPage);
        online.clear();
        bvTest::LogCapture log;

        // Called directly, so only this slot's reaction is counted, not the reachability slot
        // wired alongside it.
        app().onInternetConnectionAvailable();

        EXPECT_EQ(row.restartsLogin ? 1u : 0u, log.count("ui", "DEBUG", "Restarting login.")) << log.dump();
        EXPECT_EQ(row.notifiesRegister ? 1 : 0, online.count());
    }
}

// A pop-up appears only when the window is hidden. Either way the window switches to the page for
// contacting the API proxy.
TEST_F(ApplicationReachability, UnblockingTellsAHiddenWindowByPopUpAndShowsItsPage)
{
    struct Row
    {
        bool windowVisible;
        bool popUp;
    };
    const Row rows[] = {{false, true}, {true, false}};
    // The status icon is placed so that a card has somewhere to stand.
    web.rig.placeStatusIcon();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.windowVisible ? "window visible" : "window hidden");
        app().mainMenu.setVisible(row.windowVisible);
        // Dropped before each row, so a card from the previous row is not counted.
        bvUITest::dropCards(app().notificationManager);
        form().stackedWidget->setCurrentWidget(form().menuPage);

        app().onConnectionUnblockingStarted();

        EXPECT_EQ(form().connectingToAPIProxy, form().stackedWidget->currentWidget());
        const std::vector<bvUITest::SeenCard> cards = bvUITest::aliveCards();
        if (row.popUp) {
            ASSERT_EQ(1u, cards.size());
            EXPECT_EQ("Contacting Brevanto...", cards[0].title.toStdString());
            EXPECT_EQ("Please wait while we establish a secure connection. This may take up to 60 seconds.",
                      cards[0].text.toStdString());
            // Priority 1 cards stay three seconds.
            EXPECT_EQ(3000, app().notificationManager.displayTimeMs());
        } else {
            EXPECT_TRUE(cards.empty());
        }
    }
    // Hides the window and drops the cards, so nothing stays visible or alive after the test.
    app().mainMenu.hide();
    bvUITest::dropCards(app().notificationManager);
}

TEST_F(ApplicationReachability, UnblockingFinishedReturnsToThePageTheStateCallsFor)
{
    bvUI::LoginStateMachine& login = app().loginStateMachine;
    struct Row
    {
        const char* name;
        QState* state;
        bool registerChosen;
        bool loginChosen;
        const char* page;
    };
    // The login page appears only in signingIn with loginChosen. registerChosen picks the register
    // page when logged out. initializing stays on the proxy page. The signed-in and offline states
    // go to the menu page whatever was chosen.
    const Row rows[] = {
        {"loggedOut, register page", login.getLoggedOutState(), true, true, "registerPage"},
        {"signingIn, login page", login.getSigningInState(), false, true, "loginPage"},
        {"initializing, neither", login.getInitializingState(), false, false, "connectingToAPIProxy"},
        {"loggedIn", login.getLoggedInState(), true, true, "menuPage"},
        {"offline", login.getOfflineState(), false, true, "menuPage"},
    };
    startIn(login.getLoggedOutState(), app().connectionStateMachine.getDisconnectedState());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(bvUITest::WebApiApplicationRig::restartIn(login.getStateMachine(), row.state));
        app().mainMenu.registerChosen = row.registerChosen;
        app().mainMenu.loginChosen = row.loginChosen;
        // Every row starts on the proxy page, so the initializing row shows that the page is left
        // as it is.
        form().stackedWidget->setCurrentWidget(form().connectingToAPIProxy);

        app().onConnectionUnblockingFinished();

        EXPECT_EQ(row.page, form().stackedWidget->currentWidget()->objectName().toStdString());
    }
}

// An API address found by unblocking belongs to the network that was lost.
TEST_F(ApplicationReachability, NetworkLostWhileConnectingGoesBackToTheDefaultApiHost)
{
    startIn(app().loginStateMachine.getLoggedInState(), app().connectionStateMachine.getConnectingState());
    // An API host other than the rig's default, as if unblocking had found it.
    bvAPI::setAPIHost("198.18.30.1");
    QSignalSpy unavailable(&app(), SIGNAL(reachabilityConnectionUnavailable()));

    // The slot resets the API host to web.api.host(), sets reconnectPending and re-emits its own
    // reachabilityConnectionUnavailable exactly once.
    app().onReachabilityConnectionUnavailable();

    EXPECT_EQ(web.api.host(), bvAPI::apiHost());
    EXPECT_TRUE(app().reconnectPending);
    EXPECT_EQ(1, unavailable.count());
}

// The helper hears of a network lost while a tunnel is being made, connecting
// or reconnecting: the attempt under way is cancelled (out of reconnecting the
// transition's own stopVPN() sees no state while it runs and sends nothing).
class ApplicationReachabilityMidConnection : public ApplicationReachability,
                                            public ::testing::WithParamInterface<bool>
{
};

TEST_P(ApplicationReachabilityMidConnection, NetworkLostReachesTheHelper)
{
    const bool reconnecting = GetParam();
    // The helper's replies reach onMessageReceived, so sendConnected and sendState can move the
    // connection machine.
    app().messageClient.sigMessageReceived().connect(
        [this](const std::string& body) { app().onMessageReceived(body); });
    ASSERT_TRUE(web.rig.connectToHelper());
    startIn(app().loginStateMachine.getLoggedInState(), app().connectionStateMachine.getDisconnectedState());
    bvTest::LogCapture log;
    app().startVPN();
    ASSERT_EQ("Start", nextCommand()) << log.dump();
    if (reconnecting) {
        helper.sendConnected(bvNET::Endpoint(bvNET::IPv4Address::fromString("198.18.20.1"), 1194,
                                             bvNET::IPProtocol::UDP));
        ASSERT_TRUE(QTest::qWaitFor([&] { return app().connectionStateMachine.isConnected(); }, kWaitMs));
        helper.sendState(1);  // reconnecting
        ASSERT_TRUE(QTest::qWaitFor([&] { return app().connectionStateMachine.isReconnecting(); }, kWaitMs));
    }
    // In both cases the helper must receive Cancel, and the machine then settles in NoInternet.
    networkLost();
    EXPECT_EQ("Cancel", nextCommand()) << log.dump();
    EXPECT_TRUE(QTest::qWaitFor([&] { return app().connectionStateMachine.isNoInternet(); }, kWaitMs));
}

// The false row is named connecting and the true row reconnecting.
INSTANTIATE_TEST_SUITE_P(States, ApplicationReachabilityMidConnection, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "reconnecting" : "connecting";
                         });

}  // namespace
