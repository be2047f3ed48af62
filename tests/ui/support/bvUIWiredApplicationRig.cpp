/*
 * Wires the whole application to a helper double and the mock web API, then gives tests steps and
 * observations on top of it. The constructor sets the environment, moves the system cache into a
 * temporary folder, prepares the API replies and starts both state machines with the window and
 * menus. comeOnline, and signIn (which runs comeOnline first), each wait for the state they lead
 * to and check what the helper received. Observers read the connection machine's active state
 * through a name table and the widgets by object name, and lookAgreesWith checks them against a
 * table of expected looks. Helper commands are read with save_state filtered out.
 */
#include "tests/ui/support/bvUIWiredApplicationRig.h"

#include <ostream>
#include <utility>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QState>
#include <QTest>
#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "account/bvACCVPNAccountsContainer.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvAIAppInfo.h"
#include "components/net/state/bvNETMainLoop.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

namespace bvUITest {

namespace {

// Three regions; signIn treats the list as loaded once "FR" resolves to its own code.
const char* const kRegions = R"({"geos":[
    {"country_code":"DE","country":"Germany"},
    {"country_code":"NL","country":"Netherlands"},
    {"country_code":"FR","country":"France"}]})";

using StateGetter = QState* (bvUI::ConnectionStateMachine::*)() const;
// connectionState walks this in order and reports the first active state; a state missing here
// reads as "".
const std::pair<const char*, StateGetter> kConnectionStates[] = {
    {"disconnected", &bvUI::ConnectionStateMachine::getDisconnectedState},
    {"connecting", &bvUI::ConnectionStateMachine::getConnectingState},
    {"reconnecting", &bvUI::ConnectionStateMachine::getReconnectingState},
    {"connected", &bvUI::ConnectionStateMachine::getConnectedState},
    {"disconnecting", &bvUI::ConnectionStateMachine::getDisconnectingState},
    {"cancelling", &bvUI::ConnectionStateMachine::getCancellingState},
    {"noInternet", &bvUI::ConnectionStateMachine::getNoInternetState},
    {"hotspot", &bvUI::ConnectionStateMachine::getHotspotState},
    {"waiting", &bvUI::ConnectionStateMachine::getWaitingState},
};

// What each state the user can meet at rest must show.
struct ExpectedLook
{
    const char* state;
    // States left out of the table below, such as noInternet or waiting, make lookAgreesWith fail
    // with "no look is known".
    bool toggleEnabled;
    bool switchedOn;  // the switch's label says "OFF" only when it is off
    const char* menuStatus;
    const char* menuAction;
    // Matched as a substring, so the connected entry keeps its hyphen: a plain "connected" would
    // also match a path containing "disconnected".
    const char* iconPicture;  // part of the status icon's resource name
};
// An attempt under way shows the switch on and takes it off; a stop waits for
// the helper with the switch off and out of reach.
const ExpectedLook kExpectedLooks[] = {
    {"disconnected", true, false, "Brevanto protection: off", "Connect", "disconnected"},
    {"connecting", true, true, "Connecting...", "Cancel connecting", "connecting"},
    {"reconnecting", true, true, "Connecting...", "Cancel connecting", "connecting"},
    {"connected", true, true, "Brevanto protection: on", "Disconnect", "-connected"},
    {"disconnecting", false, false, "Disconnecting...", "Cancel disconnecting", "connecting"},
};

// Looks the widget up by object name among the window's descendants.
template <class T>
T* child(bvUI::MainMenu& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

const char* const WiredApplicationRig::kServer = "198.18.9.20";
const char* const WiredApplicationRig::kDiscoverPath = ControllerRig::kDiscoverPath;

// Lets gtest failure messages print everything that was seen in one line.
std::ostream& operator<<(std::ostream& out, const ConnectionLook& look)
{
    return out << "{window \"" << look.windowStatus.toStdString() << "\" switch \"" << look.switchText.toStdString()
               << "\" toggle " << (look.toggleEnabled ? "enabled" : "disabled") << ", regions "
               << (look.regionsEnabled ? "enabled" : "disabled") << ", region menu "
               << (look.regionMenuEnabled ? "enabled" : "disabled") << ", banner \"" << look.banner.toStdString()
               << "\", menu \"" << look.menuStatus.toStdString() << "\" / \"" << look.menuAction.toStdString()
               << "\", icon " << look.iconPath.toStdString() << "}";
}

// m_noSystemBus is the first member, so the variable is already set when m_rig is built.
WiredApplicationRig::WiredApplicationRig(bool playHelper)
    // No sleep inhibitor is taken from the machine's own logind.
    : m_noSystemBus("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/bv-no-system-bus")
{
    // Without this the helper stays empty, and every call that goes through m_helper needs a
    // helper the test supplies itself.
    if (playHelper) m_helper.emplace(m_rig.environment().helperSocket());
    // Discovery leaves its cipher settings in the helper's drop folder.
    m_oldSystemCache = bvAI::AppInfo::Default().pathForKey(bvAI::kLocalSystemCachePath);
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_systemCache.path());
    boost::filesystem::create_directory(m_systemCache.path() / "client");
    // Interfaces other tests make must not restart this test's tunnel.
    bvNET::MainLoop::setInstance(nullptr);
    // The replies are set before the machines start, so the first device login and region request
    // already find them.
    m_api.setReply("/v2/geo_list", bvTest::MockWebApi::success(kRegions));
    m_api.setReply("/v2/device_login", bvTest::MockWebApi::success("{}", bvTest::MockWebApi::kIssuesSession));
    offerServersIn("DE");

    m_rig.placeStatusIcon();
    app().wireAndStartMachines();
    app().prepareWindowAndMenus();
    // The menu's first "Loading..." entry is the connection action, the second the status line.
    QList<QAction*> loading;
    for (QAction* action : app().menuController.menu()->actions())
        if (action->text() == "Loading...")
            loading << action;
    // With fewer than two such entries the pointers stay null and look() leaves the menu fields
    // empty.
    if (loading.size() >= 2) {
        m_menuAction = loading[0];
        m_menuStatus = loading[1];
    } else {
        ADD_FAILURE() << "the menu has no connection and status entries";
    }
    // A failure is recorded, but construction goes on, so later checks report too.
    if (!QTest::qWaitFor([&] { return app().loginStateMachine.getInitializingState()->active(); }, kWaitMs))
        ADD_FAILURE() << "the sign-in machine did not start";
}

// Members are destroyed in reverse order, so m_api goes before m_rig and the application;
// cancelling and pumping 50 ms first lets any pending work finish while the mock still answers.
WiredApplicationRig::~WiredApplicationRig()
{
    // Nothing may go on asking the mock once it is gone.
    app().vpnConnectionController.cancel();
    m_rig.pump(50);
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_oldSystemCache);
}

::testing::AssertionResult WiredApplicationRig::comeOnline()
{
    // The entry into loggedOut opens the helper channel, and the helper's first command must then
    // be restore_state; save_state is skipped by nextCommand.
    emit app().reachabilityMonitor.connectionAvailable();
    if (!QTest::qWaitFor([&] { return app().loginStateMachine.isLoggedOut(); }, kWaitMs))
        return ::testing::AssertionFailure() << "the sign-in machine did not reach loggedOut";
    const std::string first = nextCommand();
    if (first != "restore_state")
        return ::testing::AssertionFailure() << "the helper got " << first << ", not restore_state";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WiredApplicationRig::signIn(bool tunnelWanted)
{
    // Set before coming online so the restored session already sees whether the tunnel should
    // start by itself.
    app().settings.setVPNEnabled(tunnelWanted);
    const ::testing::AssertionResult online = comeOnline();
    if (!online)
        return online;
    bvACC::VPN::AccountsContainer stored;
    // The token is a session the mock registers, so its device login is accepted; the empty region
    // code leaves the region choice open.
    stored.setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(
        bvACC::APIToken(m_api.addSession("session-wired-1")),
        bvACC::Device(bvACC::DeviceID("device-wired-1"), bvACC::Password("device password")),
        bvACC::SubscriberID("wired@example.com"), bvACC::RegionCountryCode("")));
    m_helper->sendRestoredState(stored);
    if (!QTest::qWaitFor([&] { return app().loginStateMachine.isLoggedIn(); }, kWaitMs))
        return ::testing::AssertionFailure() << "the sign-in machine did not reach loggedIn";
    if (!QTest::qWaitFor([&] { return app().regionController.regionForCountry("FR")->countryCode() == "FR"; }, kWaitMs))
        return ::testing::AssertionFailure() << "the region list did not load";
    // Waits until 300 ms pass with no command, so sign-in traffic is out of the way of the next
    // nextCommand; when the tunnel is wanted its commands, such as Start, are left for the test.
    if (!tunnelWanted)
        commandsWithin(300);
    return ::testing::AssertionSuccess();
}

void WiredApplicationRig::offerServersIn(const std::string& countryCode)
{
    // Every discovery from now on returns kServer in the given country.
    m_api.setReply(kDiscoverPath, bvTest::MockWebApi::success(discoveryReply({kServer}, countryCode)));
}

void WiredApplicationRig::offerNoServers()
{
    // A successful answer with an empty server list, as opposed to the network error cutApiOff
    // produces.
    m_api.setReply(kDiscoverPath, bvTest::MockWebApi::success(R"({"current_time":1800000000,"ips":[]})"));
}

void WiredApplicationRig::cutApiOff()
{
    std::string host;
    {
        // A server that went away again leaves its port closed.
        bvTest::HttpsServer closed{bvTest::HttpsServer::Options()};
        // The server is destroyed when this block ends, so the port it held is left closed.
        host = "127.0.0.1:" + std::to_string(closed.port());
    }
    bvAPI::setAPIHost(host);
}

void WiredApplicationRig::restoreApi()
{
    // Points discovery back at the mock after cutApiOff.
    bvAPI::setAPIHost(m_api.host());
}

void WiredApplicationRig::toggle()
{
    // A real mouse click, so the button's enabled state matters: a disabled switch ignores it.
    QTest::mouseClick(child<QPushButton>(app().mainMenu, "menu_vpn_btn"), Qt::LeftButton);
}

void WiredApplicationRig::reportConnected()
{
    // The endpoint uses kServer, the address discovery offered, on UDP port 1194.
    m_helper->sendConnected(bvNET::Endpoint(bvNET::IPv4Address::fromString(kServer), 1194, bvNET::IPProtocol::UDP));
}

void WiredApplicationRig::reportState(int type)
{
    m_helper->sendState(type);
}

::testing::AssertionResult WiredApplicationRig::connectTunnel(const std::string& countryCode)
{
    // Sets the offered country, then expects the switch to produce Start at the helper, reports
    // the tunnel up and waits for connected; each failure names what was seen instead.
    offerServersIn(countryCode);
    toggle();
    const std::string command = nextCommand();
    if (command != "Start")
        return ::testing::AssertionFailure() << "the helper got " << command << ", not Start";
    reportConnected();
    if (!waitForConnectionState("connected"))
        return ::testing::AssertionFailure() << "the machine is " << connectionState() << ", not connected";
    return ::testing::AssertionSuccess();
}

std::string WiredApplicationRig::connectionState()
{
    for (const auto& state : kConnectionStates)
        if ((app().connectionStateMachine.*state.second)()->active())
            return state.first;
    return "";
}

bool WiredApplicationRig::waitForConnectionState(const std::string& name, int timeoutMs)
{
    return QTest::qWaitFor([&] { return connectionState() == name; }, timeoutMs);
}

// Polls every 20 ms, and each change restarts the quiet timer. Example: quietMs 1500 and a change
// at 400 ms give the result at about 1900 ms. After kWaitMs it returns the current state even if
// it has not settled.
std::string WiredApplicationRig::settledConnectionState(int quietMs)
{
    std::string state = connectionState();
    QElapsedTimer unchanged;
    unchanged.start();
    QElapsedTimer overall;
    overall.start();
    while (unchanged.elapsed() < quietMs && overall.elapsed() < kWaitMs) {
        QTest::qWait(20);
        const std::string now = connectionState();
        if (now != state) {
            state = now;
            unchanged.restart();
        }
    }
    return state;
}

ConnectionLook WiredApplicationRig::look()
{
    // Pending events run first, so the widgets show what the machine last requested.
    m_rig.pump();
    bvUI::MainMenu& window = app().mainMenu;
    ConnectionLook seen;
    seen.windowStatus = child<QLabel>(window, "connection_text_value")->text();
    seen.switchText = child<QPushButton>(window, "menu_vpn_status_off")->text();
    seen.toggleEnabled = child<QPushButton>(window, "menu_vpn_btn")->isEnabled();
    seen.regionsEnabled = child<QPushButton>(window, "regions")->isEnabled();
    if (QMenu* regionMenu = app().menuController.regionMenu())
        seen.regionMenuEnabled = regionMenu->isEnabled();
    seen.banner = child<QLabel>(window, "notification_header_text")->text();
    if (m_menuStatus)
        seen.menuStatus = m_menuStatus->text();
    if (m_menuAction)
        seen.menuAction = m_menuAction->text();
    seen.iconPath = app().systemIconViewController.currentIconPath();
    return seen;
}

std::pair<std::string, ConnectionLook> WiredApplicationRig::stateAndLook()
{
    // look() runs the pending events first; the state is read after them.
    ConnectionLook seen = look();
    return {connectionState(), std::move(seen)};
}

::testing::AssertionResult WiredApplicationRig::lookAgreesWith(const std::string& state)
{
    const ConnectionLook seen = look();
    for (const ExpectedLook& expected : kExpectedLooks) {
        if (state != expected.state)
            continue;
        // Window status reads "Not secure" exactly when not connected, and the switch reads "OFF"
        // exactly when the table marks it switched off.
        const bool connected = state == "connected";
        // For disconnected and connecting, the banner must show a passing title only while
        // connecting. Example: disconnected with "Connecting..." gives passing true and connecting
        // false, so the check fails.
        const bool passing = seen.banner == "Connecting..." || seen.banner == "Switching regions";
        const bool agrees = seen.toggleEnabled == expected.toggleEnabled &&
                            seen.menuStatus == expected.menuStatus && seen.menuAction == expected.menuAction &&
                            seen.iconPath.contains(expected.iconPicture) &&
                            (seen.windowStatus == "Not secure") == !connected &&
                            (seen.switchText == "OFF") == !expected.switchedOn &&
                            (connected                  ? seen.banner.isEmpty()
                             : state == "reconnecting"  ? seen.banner == "Reconnecting..."
                             : state == "disconnecting" ? seen.banner == "Disconnecting..."
                                                        : passing == (state == "connecting"));
        if (agrees)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "in " << state << " the client shows " << seen;
    }
    // Reached for any state not in kExpectedLooks, including "".
    return ::testing::AssertionFailure() << "no look is known for " << state;
}

std::string WiredApplicationRig::nextCommand(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Skipped save_state commands use up the same budget. Example: a 20000 ms timeout with a
        // save_state after 5000 ms leaves 15000 ms for the next wait; a negative remainder is
        // clamped to 0.
        const int left = timeoutMs - static_cast<int>(waited.elapsed());
        const boost::optional<std::string> command = m_helper->nextCommand(left > 0 ? left : 0);
        // save_state follows every change of the accounts: not what these tests look at.
        if (!command || *command != "save_state")
            return command.value_or("none");
    }
}

std::vector<std::string> WiredApplicationRig::commandsWithin(int quietMs)
{
    std::vector<std::string> commands;
    // The helper decides when it has been quiet for quietMs; save_state is only dropped from the
    // result.
    for (const std::string& command : m_helper->commandsWithin(quietMs))
        if (command != "save_state")
            commands.push_back(command);
    return commands;
}

std::vector<std::string> WiredApplicationRig::requestedRegions()
{
    std::vector<std::string> regions;
    // In the order the mock recorded the calls, one entry per discovery.
    for (const bvTest::MockWebApi::Call& call : callsTo(kDiscoverPath))
        regions.push_back(call.field("requested_geo"));
    return regions;
}

std::vector<bvTest::MockWebApi::Call> WiredApplicationRig::callsTo(const std::string& path)
{
    std::vector<bvTest::MockWebApi::Call> found;
    // Only exact path matches count; no prefix or query matching is done.
    for (const bvTest::MockWebApi::Call& call : m_api.calls())
        if (call.path == path)
            found.push_back(call);
    return found;
}

}  // namespace bvUITest
