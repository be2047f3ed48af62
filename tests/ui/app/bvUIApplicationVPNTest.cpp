// The user's VPN requests as they reach the helper, and the first pages after start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <boost/filesystem/operations.hpp>

#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationVPNTestSupport.h"
#include "ui/platform/bvUILaunchAtStartUp.h"

namespace {

using bvUITest::VPNActionRig;
using C = bvUI::ConnectionStateMachine;

// The region list that StartTest and the connected-region test load. A listed code gets its
// country name on the status icon, for example DE gets "Germany". A code that is not listed gets
// an empty name there.
const char* const kRegionList = R"({"geos":[
    {"country_code":"DE","country":"Germany"},
    {"country_code":"FR","country":"France"},
    {"country_code":"ZZ","country":"Torrents"}]})";

// The machine-moving signals the application emits, in order.
class EmittedSignals
{
public:
    // Each connection uses m_context as its context object, so Qt drops all three connections when
    // this recorder is destroyed. Tests construct it only after the machines are started and the
    // settings are written, so it records only signals from the call under test.
    explicit EmittedSignals(bvUI::Application::Impl& app)
    {
        using A = bvUI::Application::Impl;
        QObject::connect(&app, &A::vpnStarting, &m_context, [this] { names.push_back("vpnStarting"); });
        QObject::connect(&app, &A::vpnStopping, &m_context, [this] { names.push_back("vpnStopping"); });
        QObject::connect(&app, &A::vpnCancelling, &m_context, [this] { names.push_back("vpnCancelling"); });
    }
    // Each emission is appended in order, and tests compare the whole vector. A repeated or extra
    // emission therefore fails just as a missing one does.
    std::vector<std::string> names;

private:
    // Declared after names, so it is destroyed first and the lambdas are disconnected before the
    // vector they write to goes away.
    QObject m_context;
};

// Returns the objectName of the current page of the child named "stackedWidget". It returns an
// empty QString when that child is missing or has no current page, so a comparison with a page
// name then fails instead of crashing.
QString shownPage(bvUI::MainMenu& window)
{
    auto* pages = window.findChild<QStackedWidget*>("stackedWidget");
    return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

// The message of the last log line that begins with `prefix`; "(none)" when none does.
std::string lastLine(const bvTest::LogCapture& log, const std::string& prefix)
{
    // Only the last match counts. When a test logs the same prefix more than once in one capture,
    // each check sees the newest line.
    const auto lines = log.find(prefix);
    return lines.empty() ? "(none)" : lines.back().message;
}

// Where the controller stands with the helper double before the request. Stopped needs no
// preparation.
enum class Tunnel { Stopped, Connecting, Connected };

struct ToggleRow
{
    const char* name;
    // A member-function pointer to one of the state machine's getters. Each test calls it on the
    // application's own machine to choose the starting connection state.
    QState* (C::*state)() const;
    Tunnel tunnel;        // where the controller stands with the helper
    const char* command;  // what reaches the helper; null for nothing
    const char* signal;   // what the application emits; null for nothing
    int enabled;          // "enabled" afterwards: 1, 0, or -1 for left alone
};

std::ostream& operator<<(std::ostream& out, const ToggleRow& row) { return out << row.name; }

// Rows that must do nothing stand on a connected tunnel, so that a stray stop
// would show at the helper.
const ToggleRow kToggleRows[] = {
    {"Connected", &C::getConnectedState, Tunnel::Connected, "Stop", "vpnStopping", 0},
    {"Disconnected", &C::getDisconnectedState, Tunnel::Stopped, "Start", "vpnStarting", 1},
    {"NoInternet", &C::getNoInternetState, Tunnel::Stopped, "Start", "vpnStarting", 1},
    {"Connecting", &C::getConnectingState, Tunnel::Connecting, "Cancel", "vpnCancelling", 0},
    // "Cancel connecting" while a dropped tunnel is being brought back.
    {"Reconnecting", &C::getReconnectingState, Tunnel::Connecting, "Cancel", "vpnStopping", 0},
    {"Disconnecting", &C::getDisconnectingState, Tunnel::Connected, nullptr, nullptr, -1},
    {"Cancelling", &C::getCancellingState, Tunnel::Connected, nullptr, nullptr, -1},
    {"Hotspot", &C::getHotspotState, Tunnel::Connected, nullptr, nullptr, -1},
    {"Waiting", &C::getWaitingState, Tunnel::Connected, nullptr, nullptr, -1},
};

class ToggleTest : public ::testing::TestWithParam<ToggleRow>
{
};

// Each run prepares the helper, starts the machines in the row's state, and writes the opposite of
// the expected "enabled" value. It then toggles once and checks the helper command, the emitted
// signal and the stored setting.
TEST_P(ToggleTest, ToggleActsByConnectionState)
{
    const ToggleRow& row = GetParam();
    VPNActionRig vpn;
    ASSERT_TRUE(vpn.connectedToHelper());
    bvUI::Application::Impl& app = vpn.app();
    // The controller is brought up before the machines start, so the helper's view of the tunnel
    // matches the state the row names.
    if (row.tunnel == Tunnel::Connecting) {
        ASSERT_TRUE(vpn.bringControllerToConnecting());
    } else if (row.tunnel == Tunnel::Connected) {
        ASSERT_TRUE(vpn.bringControllerToConnected());
    }
    vpn.rig().startMachinesIn(app.loginStateMachine.getLoggedInState(), (app.connectionStateMachine.*row.state)());
    // The opposite of what the row writes, so that the write shows.
    const bool enabledBefore = row.enabled != 1;
    // For example, the Connected row has enabled 0, so this writes true and expects false
    // afterwards. The Waiting row has enabled -1, so this writes true and expects it to stay true.
    app.settings.setVPNEnabled(enabledBefore);
    EmittedSignals emitted(app);

    app.onConnectionStatusChangeRequested();

    if (row.command) {
        EXPECT_EQ(row.command, vpn.nextCommand());
    }
    // A further 300 ms window with no command. For rows without a command, this window is the
    // whole check on the helper.
    EXPECT_TRUE(vpn.helper().commandsWithin(300).empty()) << "a further command";
    // Runs pending events, so that signals emitted from queued work reach emitted.names before the
    // comparison.
    vpn.rig().pump();
    EXPECT_EQ(row.signal ? std::vector<std::string>{row.signal} : std::vector<std::string>{}, emitted.names);
    // When enabled is -1, the setting must still equal enabledBefore. Otherwise it must equal
    // enabled == 1.
    EXPECT_EQ(row.enabled == -1 ? enabledBefore : row.enabled == 1, app.settings.isVPNEnabled());
}

// The row's name becomes the test-name suffix, so each name must be unique and usable in a test
// name.
INSTANTIATE_TEST_SUITE_P(Application, ToggleTest, ::testing::ValuesIn(kToggleRows),
                         [](const ::testing::TestParamInfo<ToggleRow>& info) { return info.param.name; });

struct RequestRow
{
    const char* name;
    // A no-argument member of the application, called once on the prepared application.
    void (bvUI::Application::Impl::*request)();
    QState* (C::*state)() const;
    bool enabledBefore;
    const char* signal;  // null when the request is dropped
    bool enabledAfter;
};

std::ostream& operator<<(std::ostream& out, const RequestRow& row) { return out << row.name; }

using A = bvUI::Application::Impl;
// Every row that emits a signal emits vpnStarting, which is why the test expects "Start" as the
// only command. A null signal means the request is dropped, with no command and no signal.
const RequestRow kRequestRows[] = {
    {"UserConnect", &A::performUserInitiatedVPNConnect, &C::getDisconnectedState, false, "vpnStarting", true},
    {"StartWhileDisconnecting", &A::startVPN, &C::getDisconnectingState, true, nullptr, true},
    {"StopWhileDisconnected", &A::stopVPN, &C::getDisconnectedState, true, nullptr, true},
    {"ReconnectInHotspot", &A::reconnectVPN, &C::getHotspotState, true, "vpnStarting", true},
    {"ReconnectInWaiting", &A::reconnectVPN, &C::getWaitingState, true, "vpnStarting", true},
    {"ReconnectWhileConnected", &A::reconnectVPN, &C::getConnectedState, true, nullptr, true},
    {"ReconnectWhileCancelling", &A::reconnectVPN, &C::getCancellingState, true, nullptr, true},
    // After sign-in the tunnel comes back exactly when the last choice was to have it.
    {"AfterSignInWanted", &A::onVPNAfterLogin, &C::getDisconnectedState, true, "vpnStarting", true},
    {"AfterSignInNotWanted", &A::onVPNAfterLogin, &C::getDisconnectedState, false, nullptr, false},
};

class RequestTest : public ::testing::TestWithParam<RequestRow>
{
};

// Unlike the toggle test, the controller is never brought up here, and signals are read without
// pumping.
TEST_P(RequestTest, RequestActsOnlyWhereItFits)
{
    const RequestRow& row = GetParam();
    VPNActionRig vpn;
    ASSERT_TRUE(vpn.connectedToHelper());
    bvUI::Application::Impl& app = vpn.app();
    vpn.rig().startMachinesIn(app.loginStateMachine.getLoggedInState(), (app.connectionStateMachine.*row.state)());
    app.settings.setVPNEnabled(row.enabledBefore);
    EmittedSignals emitted(app);

    (app.*row.request)();

    if (row.signal) {
        EXPECT_EQ("Start", vpn.nextCommand());
    }
    EXPECT_TRUE(vpn.helper().commandsWithin(300).empty()) << "a further command";
    EXPECT_EQ(row.signal ? std::vector<std::string>{row.signal} : std::vector<std::string>{}, emitted.names);
    EXPECT_EQ(row.enabledAfter, app.settings.isVPNEnabled());
}

INSTANTIATE_TEST_SUITE_P(Application, RequestTest, ::testing::ValuesIn(kRequestRows),
                         [](const ::testing::TestParamInfo<RequestRow>& info) { return info.param.name; });

// A region picked while connected stops the tunnel once. The account stores the new region right
// away, and the start in that region is left pending.
TEST(ApplicationVPN, RegionPickedWhileConnectedStopsOnceAndKeepsTheChoice)
{
    VPNActionRig vpn;
    ASSERT_TRUE(vpn.connectedToHelper());
    bvUI::Application::Impl& app = vpn.app();
    ASSERT_TRUE(vpn.bringControllerToConnected());
    vpn.rig().startMachinesIn(app.loginStateMachine.getLoggedInState(),
                              app.connectionStateMachine.getConnectedState());
    EmittedSignals emitted(app);

    // A region built from a country code and name, with the two remaining fields empty.
    bvGEO::Region france("FR", "France", "", "");
    app.startVPNforSelectedRegion(france);

    EXPECT_EQ("Stop", vpn.nextCommand());
    EXPECT_TRUE(vpn.helper().commandsWithin(300).empty());
    vpn.rig().pump();
    EXPECT_EQ(std::vector<std::string>{"vpnStopping"}, emitted.names);
    EXPECT_EQ("FR", app.account.regionCountryCode().toString());
    EXPECT_TRUE(app.regionSwitchPending) << "the start in the new region waits for Disconnected";
    EXPECT_TRUE(app.useSelectedRegion);
}

// Starts from Disconnected with DE stored and picks the ZZ region. The expected result is a
// notification in place of the main menu and no change anywhere else.
TEST(ApplicationVPN, TorrentRegionWithoutPermissionExplainsAndChangesNothing)
{
    VPNActionRig vpn;
    ASSERT_TRUE(vpn.connectedToHelper());
    bvUI::Application::Impl& app = vpn.app();
    vpn.rig().placeStatusIcon();
    vpn.rig().startMachinesIn(app.loginStateMachine.getLoggedInState(),
                              app.connectionStateMachine.getDisconnectedState());
    app.account.setRegionCountryCode(bvACC::RegionCountryCode("DE"));
    // The main menu is shown first, so that the check that it is hidden means something.
    app.mainMenu.show();
    EmittedSignals emitted(app);

    bvGEO::Region torrents("ZZ", "Torrents", "", "");
    app.startVPNforSelectedRegion(torrents);

    EXPECT_TRUE(app.torrentNotification.isVisible());
    EXPECT_FALSE(app.mainMenu.isVisible());
    EXPECT_EQ("DE", app.account.regionCountryCode().toString());
    EXPECT_TRUE(vpn.helper().commandsWithin(300).empty());
    // No discovery request was made, so no start was even prepared.
    EXPECT_TRUE(vpn.discoveryCalls().empty());
    EXPECT_TRUE(emitted.names.empty());
}

// A program the torrent checker knows, running while the test runs; no other
// test's process carries its name.
class RunningTorrentClient
{
public:
    // The process name the torrent checker is pointed at through useTorrentClientList.
    static constexpr const char* kName = "bvTorrentTest";

    // Copies /bin/sleep into a temporary folder under kName, so the running process carries that
    // name. It sleeps 60 s, longer than any wait in these tests.
    RunningTorrentClient()
    {
        const boost::filesystem::path program = m_dir.path() / kName;
        bvTest::copyFile("/bin/sleep", program);
        m_child = std::make_unique<bvTest::FixtureProcess>(std::vector<std::string>{program.string(), "60"});
    }
    ~RunningTorrentClient() { m_child->stop(0); }

private:
    // Declared before m_child so the folder exists when the constructor copies into it. It is also
    // destroyed only after the child member.
    bvTest::TempDir m_dir{"bvapp-torrent"};
    std::unique_ptr<bvTest::FixtureProcess> m_child;
};

struct TorrentStartRow
{
    const char* name;
    bool torrentsAllowed;
    const char* requestedGeo;  // null when no start may happen
    const char* regionAfter;
};

std::ostream& operator<<(std::ostream& out, const TorrentStartRow& row) { return out << row.name; }

// With permission, the start goes to ZZ and the account's region becomes ZZ. Without it, nothing
// starts and DE stays.
const TorrentStartRow kTorrentStartRows[] = {
    {"Allowed", true, R"("ZZ","","","")", "ZZ"},
    {"NotAllowed", false, nullptr, "DE"},
};

class TorrentStartTest : public ::testing::TestWithParam<TorrentStartRow>
{
};

// The checker is pointed at the name before the client runs. The test waits up to 5 s for the
// checker to report it, so the start sees a running client.
TEST_P(TorrentStartTest, RunningTorrentClientDecidesTheStart)
{
    const TorrentStartRow& row = GetParam();
    VPNActionRig vpn;
    ASSERT_TRUE(vpn.connectedToHelper());
    bvUI::Application::Impl& app = vpn.app();
    ASSERT_TRUE(vpn.useTorrentClientList(RunningTorrentClient::kName));
    RunningTorrentClient torrentClient;
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.btCheckerController.isTorrentClientRunning(); }, 5000));
    vpn.rig().startMachinesIn(app.loginStateMachine.getLoggedInState(),
                              app.connectionStateMachine.getDisconnectedState());
    app.account.setRegionCountryCode(bvACC::RegionCountryCode("DE"));
    // The row alone decides permission. The region stored just above is DE, so any switch to ZZ
    // comes from the running client.
    app.torrentAllowed = row.torrentsAllowed;
    EmittedSignals emitted(app);

    app.startVPN();

    if (row.requestedGeo) {
        EXPECT_EQ("Start", vpn.nextCommand());
        const auto calls = vpn.discoveryCalls();
        ASSERT_EQ(1u, calls.size());
        // The only discovery call must ask for the torrent region, for example "ZZ","","","" in
        // the Allowed row.
        EXPECT_EQ(row.requestedGeo, calls[0].field("requested_geo"));
        EXPECT_EQ(std::vector<std::string>{"vpnStarting"}, emitted.names);
    } else {
        EXPECT_TRUE(vpn.helper().commandsWithin(300).empty());
        EXPECT_TRUE(vpn.discoveryCalls().empty());
        EXPECT_TRUE(emitted.names.empty());
    }
    EXPECT_EQ(row.regionAfter, app.account.regionCountryCode().toString());
}

INSTANTIATE_TEST_SUITE_P(Application, TorrentStartTest, ::testing::ValuesIn(kTorrentStartRows),
                         [](const ::testing::TestParamInfo<TorrentStartRow>& info) { return info.param.name; });

// Leaving the torrent region while torrents run stops the tunnel and says why;
// the choice is kept for later.
TEST(ApplicationVPN, NormalRegionPickedWhileATorrentClientRunsStopsAndExplains)
{
    // The checker is pointed at the name, the tunnel is connected, and only then does the client
    // run. The test waits for the checker before picking FR.
    VPNActionRig vpn;
    ASSERT_TRUE(vpn.connectedToHelper());
    bvUI::Application::Impl& app = vpn.app();
    ASSERT_TRUE(vpn.useTorrentClientList(RunningTorrentClient::kName));
    vpn.rig().placeStatusIcon();
    ASSERT_TRUE(vpn.bringControllerToConnected());
    vpn.rig().startMachinesIn(app.loginStateMachine.getLoggedInState(),
                              app.connectionStateMachine.getConnectedState());
    RunningTorrentClient torrentClient;
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.btCheckerController.isTorrentClientRunning(); }, 5000));
    app.torrentAllowed = true;
    EmittedSignals emitted(app);

    bvGEO::Region france("FR", "France", "", "");
    app.startVPNforSelectedRegion(france);

    EXPECT_EQ("Stop", vpn.nextCommand());
    EXPECT_EQ(std::vector<std::string>{"vpnStopping"}, emitted.names);
    EXPECT_EQ("FR", app.account.regionCountryCode().toString());
    // The banner is found by object name inside the main menu, and its text is checked directly.
    auto* banner = app.mainMenu.findChild<QLabel*>("notification_header_text");
    ASSERT_TRUE(banner);
    EXPECT_EQ("Region switching disabled", banner->text().toStdString());
    // Lets pending events run, so that cards queued by the notification manager are shown before
    // counting.
    QTest::qWait(0);
    std::vector<bvUITest::Card> shown;
    // Only visible cards count, and exactly one must be the torrent card.
    for (const auto& card : bvUITest::aliveCards())
        if (card.visible)
            shown.push_back(card);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Torrent client detected", shown[0].title.toStdString());
    EXPECT_EQ(5000, app.notificationManager.displayTimeMs());
}

struct StartRow
{
    const char* name;
    const char* code;           // the account's region
    const char* requestedGeo;   // what discovery asks for; null when it asks for none
    const char* iconRegion;     // the region name the status icon gets
};

std::ostream& operator<<(std::ostream& out, const StartRow& row) { return out << row.name; }

// A code the region list does not hold still goes to discovery; only the views
// fall back to the optimized look.
const StartRow kStartRows[] = {
    {"Optimized", "", nullptr, ""},
    {"Listed", "DE", R"("DE","","","")", "Germany"},
    {"NotListed", "XX", R"("XX","","","")", ""},
};

class StartTest : public ::testing::TestWithParam<StartRow>
{
};

// The account's region, set before the start, is what discovery is asked for. The region list only
// decides the icon's name.
TEST_P(StartTest, StartAsksDiscoveryForTheAccountsRegion)
{
    const StartRow& row = GetParam();
    VPNActionRig vpn;
    ASSERT_TRUE(vpn.connectedToHelper());
    bvUI::Application::Impl& app = vpn.app();
    ASSERT_TRUE(vpn.loadRegions(kRegionList));
    vpn.rig().startMachinesIn(app.loginStateMachine.getLoggedInState(),
                              app.connectionStateMachine.getDisconnectedState());
    app.account.setRegionCountryCode(bvACC::RegionCountryCode(row.code));
    // Captures from here on, so the icon line is the one written by this start.
    bvTest::LogCapture log;
    EmittedSignals emitted(app);

    app.startVPN();

    // On failure the captured log is printed, to show why no Start reached the helper.
    EXPECT_EQ("Start", vpn.nextCommand()) << log.dump();
    const auto calls = vpn.discoveryCalls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(row.requestedGeo ? row.requestedGeo : "", calls[0].field("requested_geo"));
    // For example, NotListed stores XX, so discovery still gets "XX","","","" but the icon gets an
    // empty name.
    EXPECT_EQ(std::string("Region set in SystemIconView to ") + row.iconRegion,
              lastLine(log, "Region set in SystemIconView to"));
    EXPECT_EQ(std::vector<std::string>{"vpnStarting"}, emitted.names);
    // A plain start from Disconnected leaves no region switch pending.
    EXPECT_FALSE(app.regionSwitchPending);
}

INSTANTIATE_TEST_SUITE_P(Application, StartTest, ::testing::ValuesIn(kStartRows),
                         [](const ::testing::TestParamInfo<StartRow>& info) { return info.param.name; });

// The tunnel came up in Germany; whether the region list knows Germany decides
// what the status icon shows, never whether the connection is taken.
TEST(ApplicationVPN, ConnectedRegionMissingFromTheListShowsTheOptimizedLook)
{
    VPNActionRig vpn;
    ASSERT_TRUE(vpn.connectedToHelper());
    bvUI::Application::Impl& app = vpn.app();
    ASSERT_TRUE(vpn.bringControllerToConnected());
    app.account.setRegionCountryCode(bvACC::RegionCountryCode("FR"));
    bvTest::LogCapture log;

    struct Row
    {
        const char* list;
        const char* iconRegion;
    };
    const std::vector<Row> rows{
        {kRegionList, "Germany"},
        {R"({"geos":[{"country_code":"FR","country":"France"}]})", ""},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(vpn.loadRegions(row.list));
        // Both flags are set before each call, so each pass shows onVPNStarted clearing them
        // again.
        app.useSelectedRegion = true;
        app.reconnectPending = true;
        app.onVPNStarted();
        // The first list holds DE, so the icon gets "Germany". The second holds only FR, so it
        // gets an empty name even though FR is the stored region.
        EXPECT_EQ(std::string("Region set in SystemIconView to ") + row.iconRegion,
                  lastLine(log, "Region set in SystemIconView to"));
        // The stored region, not the connected one, becomes the previous region.
        EXPECT_EQ("FR", app.previousRegionCode.toString());
        EXPECT_FALSE(app.useSelectedRegion);
        EXPECT_FALSE(app.reconnectPending);
    }
    // Over both passes, onVPNStarted sent the helper nothing.
    EXPECT_TRUE(vpn.helper().commandsWithin(300).empty()) << "the connection is left alone";
}

struct WelcomeRow
{
    const char* name;
    bool storedSubscriber;
    bool firstUse;
    const char* firstUseVariable;  // BV_FIRSTUSE; null when unset
    const char* page;
    bool launchAtLogin;
};

std::ostream& operator<<(std::ostream& out, const WelcomeRow& row) { return out << row.name; }

// Only a stored subscriber with no first-use signal lands on the login page without launch at
// login. BV_FIRSTUSE alone also sends a stored subscriber to the welcome page. Yet
// mainMenu.firstUse then stays false, since it must equal the row's firstUse.
const WelcomeRow kWelcomeRows[] = {
    {"ReturningUser", true, false, nullptr, "loginPage", false},
    {"NewUser", false, false, nullptr, "welcomePage", true},
    {"FirstUseAsked", true, true, nullptr, "welcomePage", true},
    {"FirstUseInTheEnvironment", true, false, "1", "welcomePage", true},
};

class WelcomeTest : public ::testing::TestWithParam<WelcomeRow>
{
};

TEST_P(WelcomeTest, WelcomeSignsInAKnownUserAndOnboardsANewOne)
{
    const WelcomeRow& row = GetParam();
    VPNActionRig vpn;  // a sign-in with stored credentials stays on loopback
    bvTest::ScopedEnvironment onboarding("BV_ONBOARDING_URL", "http://127.0.0.1:9/onboarding");
    // A null value unsets BV_FIRSTUSE for this test, and the scope restores the variable
    // afterwards.
    bvTest::ScopedEnvironment firstUseVariable("BV_FIRSTUSE", row.firstUseVariable);
    bvUI::Application::Impl& app = vpn.app();
    if (!row.storedSubscriber)
        app.account = bvACC::VPN::Account();
    app.firstUse = row.firstUse;

    app.welcome();

    EXPECT_EQ(row.page, shownPage(app.mainMenu));
    EXPECT_EQ(row.launchAtLogin, bvUI::isLaunchAtStartUp());
    EXPECT_EQ(row.firstUse, app.mainMenu.firstUse);
    // loginChosen must be true exactly when the login page is shown.
    EXPECT_EQ(row.page == std::string("loginPage"), app.mainMenu.loginChosen);
}

INSTANTIATE_TEST_SUITE_P(Application, WelcomeTest, ::testing::ValuesIn(kWelcomeRows),
                         [](const ::testing::TestParamInfo<WelcomeRow>& info) { return info.param.name; });

}  // namespace
