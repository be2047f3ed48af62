// The machines wired as the application wires them, and the sign-in states' reactions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationVPNTestSupport.h"
#include "ui/platform/bvUILaunchAtStartUp.h"
#include "ui/platform/bvUILogging.h"

namespace {

using bvUITest::ApplicationRig;
using bvUITest::VPNActionRig;

// The first action of the menu or its submenus with this text.
QAction* findAction(QMenu* menu, const QString& text)
{
    // Searches depth first in menu order and descends into a submenu when its action is reached.
    // The first action whose text matches wins. Returns nullptr when no action matches.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* found = findAction(action->menu(), text))
                return found;
    }
    return nullptr;
}

QString currentPage(bvUI::MainMenu& window)
{
    // Returns an empty QString when there is no stackedWidget or it has no current page.
    auto* pages = window.findChild<QStackedWidget*>("stackedWidget");
    return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

void showPage(bvUI::MainMenu& window, const char* name)
{
    auto* pages = window.findChild<QStackedWidget*>("stackedWidget");
    // The page is looked up by its object name among the stacked widget's children.
    pages->setCurrentWidget(pages->findChild<QWidget*>(name));
}

// Where in the log the first line containing `text` stands; -1 when absent.
int positionOf(const bvTest::LogCapture& log, const std::string& text)
{
    // Matches by substring and returns the index of the first matching line. With lines A, B, C
    // and text found only in C, the result is 2.
    const auto lines = log.lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].message.find(text) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

TEST(ApplicationSignIn, EnteringLoggedInRunsItsReactionsInOrder)
{
    VPNActionRig vpn;  // the region list and usage calls stay on loopback
    bvUI::Application::Impl& app = vpn.app();
    bvTest::LogCapture log;
    app.menuController.createMenu();
    QAction* signOut = findAction(app.menuController.menu(), "Sign out");
    ASSERT_TRUE(signOut);
    // The menu's first "Loading..." line is the connection action, the second the status line.
    QList<QAction*> loading;
    for (QAction* action : app.menuController.menu()->actions())
        if (action->text() == "Loading...")
            loading << action;
    ASSERT_GE(loading.size(), 2);
    QAction* status = loading[1];
    // The sign-out line, region button and arrow start hidden. Seeing them visible at the end
    // proves that the sign-in showed them.
    app.menuController.hideSignOut();
    auto* regions = app.mainMenu.findChild<QPushButton*>("regions");
    auto* regionArrow = app.mainMenu.findChild<QLabel*>("region_arrow");
    ASSERT_TRUE(regions && regionArrow);
    regions->hide();
    regionArrow->hide();

    // The menu's two slots leave no log line: probes write one when their effect
    // shows. Marking the menu signed in (in onLoggedInEntered) shows both lines
    // first; the probe hides them again, so each comes back only through its
    // own slot, and the status line is only noted once the sign-out line is back.
    int signOutShows = 0;
    // changed fires on any change, so only visible states count. Show 1 comes from marking the
    // menu signed in and is undone. Show 2 comes from the sign-out slot and is logged. Later shows
    // are ignored.
    QObject::connect(signOut, &QAction::changed, [&] {
        if (!signOut->isVisible())
            return;
        if (++signOutShows == 1) {
            signOut->setVisible(false);
            status->setVisible(false);
        } else if (signOutShows == 2) {
            BV_LOG_INFO(bvUI::getLogger(), "probe: sign-out shown");
        }
    });
    // Before the second sign-out show, a visible status line is only the first marking and is not
    // logged.
    QObject::connect(status, &QAction::changed, [&] {
        if (signOutShows >= 2 && status->isVisible())
            BV_LOG_INFO(bvUI::getLogger(), "probe: status line shown");
    });

    // Both the machine's transitions and the states' reactions are connected before the machines
    // start, so entering LoggedIn runs them.
    app.connectLoginMachine();
    app.connectLoginStates();
    vpn.rig().startMachinesIn(app.loginStateMachine.getSigningInState(),
                              app.connectionStateMachine.getDisconnectedState());
    // Success from SigningIn is what drives the machine into LoggedIn.
    emit app.loginController.successful();
    // The transition runs from the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.containsText("updateBandwidthUsageOnLogin"); }, 5000))
        << log.dump();

    EXPECT_TRUE(app.loginStateMachine.isLoggedIn());
    const std::vector<std::string> inOrder{"==== onLoggedInEntered ====", "===initVPNAfterLogin===",
                                           "Showing system tray",         "probe: sign-out shown",
                                           "probe: status line shown",    "updateBandwidthUsageOnLogin"};
    // Starting from -1, a missing step's -1 fails EXPECT_GT just as a step out of order does.
    int previous = -1;
    for (const std::string& step : inOrder) {
        const int position = positionOf(log, step);
        EXPECT_GT(position, previous) << step << " missing or out of order\n" << log.dump();
        previous = position;
    }
    EXPECT_TRUE(app.systemIconViewController.isVisible());
    EXPECT_TRUE(signOut->isVisible() && status->isVisible());
    // isVisibleTo is used because the main window itself may be hidden.
    EXPECT_TRUE(regions->isVisibleTo(&app.mainMenu) && regionArrow->isVisibleTo(&app.mainMenu));
}

// The page is shown only on the first entry that asks for it. That entry also shows the window,
// saves the setting and clears startAfterSignIn. Later requests are kept but shown nothing.
TEST(ApplicationSignIn, WifiSecurityPageShowsOnlyOnceAfterASignInThatAskedForIt)
{
    ApplicationRig rig;
    bvUI::Application::Impl& app = rig.app();
    showPage(app.mainMenu, "menuPage");

    app.onLoggedInEntered();
    EXPECT_EQ("menuPage", currentPage(app.mainMenu)) << "not asked for";
    // The setting's default is false, so false also covers a setting that was never written.
    EXPECT_FALSE(app.settings.getBool("wifiSecurity", "showedWifiSecurityScreenAlready", false));

    app.startAfterSignIn = true;
    app.onLoggedInEntered();
    EXPECT_EQ("wifiSecurityPage", currentPage(app.mainMenu));
    EXPECT_TRUE(app.mainMenu.isVisible());
    EXPECT_TRUE(app.settings.getBool("wifiSecurity", "showedWifiSecurityScreenAlready", false));
    EXPECT_FALSE(app.startAfterSignIn);

    // Hides the window and resets the page, so the third entry has to show both again for the
    // check to fail.
    app.mainMenu.hide();
    showPage(app.mainMenu, "menuPage");
    app.startAfterSignIn = true;
    app.onLoggedInEntered();
    EXPECT_EQ("menuPage", currentPage(app.mainMenu)) << "shown a second time";
    EXPECT_FALSE(app.mainMenu.isVisible());
    EXPECT_TRUE(app.startAfterSignIn) << "the request is kept when the page is not shown";
}

struct ReturnRow
{
    bool registerChosen;
    bool loginChosen;
    const char* page;
};

TEST(ApplicationSignIn, LeavingANetworkStateReturnsToTheSignInPageTheUserWasOn)
{
    ApplicationRig rig;
    bvUI::Application::Impl& app = rig.app();
    // registerChosen wins over loginChosen. With neither chosen, the welcome page is shown.
    const std::vector<ReturnRow> rows{
        {false, false, "welcomePage"},
        {false, true, "loginPage"},
        {true, false, "registerPage"},
        {true, true, "registerPage"},
    };
    // The three exit slots, held as member pointers, are checked against the same rows.
    const std::vector<std::pair<const char*, void (bvUI::Application::Impl::*)()>> exits{
        {"offline", &bvUI::Application::Impl::onOfflineExited},
        {"hotspot", &bvUI::Application::Impl::onLoginHotspotExited},
        {"waiting", &bvUI::Application::Impl::onLoginWaitingForProxyAuthExited},
    };
    for (const auto& exit : exits) {
        for (const ReturnRow& row : rows) {
            // Each case starts from the menu page, so any other page shown afterwards comes from
            // the exit slot.
            showPage(app.mainMenu, "menuPage");
            app.mainMenu.registerChosen = row.registerChosen;
            app.mainMenu.loginChosen = row.loginChosen;
            (app.*exit.second)();
            EXPECT_EQ(row.page, currentPage(app.mainMenu))
                << "leaving " << exit.first << " with register " << row.registerChosen << ", login "
                << row.loginChosen;
        }
    }
}

// Without signOutRequested, onLoggedOut changes neither the page nor the login items. With it, the
// welcome flow shows, the program is added to the login items and the flag is cleared.
TEST(ApplicationSignIn, SignedOutShowsTheWelcomeFlowOnlyAfterTheUserSignedOut)
{
    ApplicationRig rig;
    // Points the onboarding address at a loopback port where nothing answers.
    bvTest::ScopedEnvironment onboarding("BV_ONBOARDING_URL", "http://127.0.0.1:9/onboarding");
    bvUI::Application::Impl& app = rig.app();
    showPage(app.mainMenu, "menuPage");

    app.onLoggedOut();
    EXPECT_EQ("menuPage", currentPage(app.mainMenu)) << "no sign-out was asked for";
    // The program is not yet in the login items before the requested sign-out.
    EXPECT_FALSE(bvUI::isLaunchAtStartUp());

    app.signOutRequested = true;
    app.onLoggedOut();
    EXPECT_EQ("welcomePage", currentPage(app.mainMenu));
    EXPECT_TRUE(bvUI::isLaunchAtStartUp()) << "the welcome flow adds the program to the login items";
    EXPECT_FALSE(app.signOutRequested);
}

// One step of the connection table: what the step sends, the state it must reach and the tooltip
// fragment expected then.
struct ConnectionStep
{
    const char* name;
    std::function<void(bvUI::Application::Impl&)> trigger;
    bool (bvUI::ConnectionStateMachine::*reached)() const;
    const char* toolTip;  // what the status icon says then
};

// The application's own requests and the controller's outcomes move the
// machine, and each state's entry reaches the status icon.
TEST(ApplicationSignIn, ConnectionMachineFollowsRequestsAndOutcomesAndDrivesTheStatusIcon)
{
    VPNActionRig vpn;  // whatever the state slots ask of the web API stays on loopback
    bvUI::Application::Impl& app = vpn.app();
    app.connectConnectionMachine();
    app.connectConnectionStates();
    vpn.rig().startMachinesIn(app.loginStateMachine.getLoggedInState(),
                              app.connectionStateMachine.getDisconnectedState());
    using C = bvUI::ConnectionStateMachine;
    // A disconnected signal while Connected, with no stop asked, leaves the machine Connected and
    // the tooltip unchanged.
    const std::vector<ConnectionStep> steps{
        {"start asked", [](bvUI::Application::Impl& a) { emit a.vpnStarting(); }, &C::isConnecting, "Connecting"},
        {"tunnel up", [](bvUI::Application::Impl& a) { emit a.vpnConnectionController.connected(); },
         &C::isConnected, "Protected - Connected to"},
        {"stray disconnected", [](bvUI::Application::Impl& a) { emit a.vpnConnectionController.disconnected(); },
         &C::isConnected, "Protected - Connected to"},
        {"stop asked", [](bvUI::Application::Impl& a) { emit a.vpnStopping(); }, &C::isDisconnecting,
         "Disconnecting"},
        {"tunnel down", [](bvUI::Application::Impl& a) { emit a.vpnConnectionController.disconnected(); },
         &C::isDisconnected, "Not Protected"},
    };
    for (const ConnectionStep& step : steps) {
        step.trigger(app);
        // Gives the queued transitions 50 ms of event processing before the state is checked.
        vpn.rig().pump(50);
        EXPECT_TRUE((app.connectionStateMachine.*step.reached)()) << step.name;
        // The tooltip is matched by substring, because the connected text goes on with more than
        // "Connected to".
        EXPECT_TRUE(app.systemIconViewController.toolTip().contains(step.toolTip))
            << step.name << ": " << app.systemIconViewController.toolTip().toStdString();
    }
}

}  // namespace
