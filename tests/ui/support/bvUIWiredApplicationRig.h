#pragma once

// The application object wired as the program wires it (every connection, both
// state machines with their transitions, the window and its menus prepared),
// with the helper played by the helper double on the client's own socket and
// the web API by the mock over TLS on loopback. Tests move it only through the
// senders' signals, the user's controls and the helper's notifications.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <gtest/gtest.h>

#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"

class QAction;
class QState;

namespace bvUITest {

// What the user sees of the connection at one moment.
struct ConnectionLook
{
    QString windowStatus;  // the status panel's text
    QString switchText;    // the switch's "OFF" label, empty when on or passing
    bool toggleEnabled = false;
    bool regionsEnabled = false;     // the window's region button
    bool regionMenuEnabled = false;  // the status icon menu's region list
    QString banner;      // the banner's title
    QString menuStatus;  // the menu's status line
    QString menuAction;  // the menu's connection entry
    QString iconPath;    // the status icon's picture
};
std::ostream& operator<<(std::ostream& out, const ConnectionLook& look);

class WiredApplicationRig
{
public:
    static const char* const kServer;
    static const char* const kDiscoverPath;
    static constexpr int kWaitMs = 20000;

    // Without the helper double the client's socket is left free for a helper
    // the test runs itself; helper() and what goes through it are then unusable.
    explicit WiredApplicationRig(bool playHelper = true);
    ~WiredApplicationRig();

    bvUI::Application::Impl& app() { return m_rig.app(); }
    ClientEnvironmentRig& environment() { return m_rig.environment(); }
    HelperDouble& helper() { return *m_helper; }
    bvTest::MockWebApi& api() { return m_api; }

    // The network is there: the sign-in machine reaches loggedOut, whose entry
    // opens the helper channel; the helper's restore_state is consumed.
    ::testing::AssertionResult comeOnline();
    // Online, then the helper restores a signed-in account whose device login
    // the mock accepts: loggedIn with the region list loaded, every command the
    // helper got meanwhile consumed. The tunnel starts by itself only when wanted.
    ::testing::AssertionResult signIn(bool tunnelWanted = false);

    // Discovery's answers from now on.
    void offerServersIn(const std::string& countryCode);
    void offerNoServers();
    // Discovery meets a closed port (a network error) until the API is back.
    void cutApiOff();
    void restoreApi();

    // The user's switch in the main window.
    void toggle();
    // The helper's notifications.
    void reportConnected();
    void reportState(int type);
    // Switch on, Start at the helper, reported up: connected.
    ::testing::AssertionResult connectTunnel(const std::string& countryCode = "DE");

    // The connection machine's active state by name ("" when none).
    std::string connectionState();
    bool waitForConnectionState(const std::string& name, int timeoutMs = kWaitMs);
    // The state once the machine stayed in it for `quietMs`.
    std::string settledConnectionState(int quietMs = 1500);
    ConnectionLook look();
    // The machine's state and what the user sees, read in the same turn of the
    // event loop: a look read a turn after the state may show the next state.
    std::pair<std::string, ConnectionLook> stateAndLook();
    // Window, banner, menu and status icon all say what `state` means.
    ::testing::AssertionResult lookAgreesWith(const std::string& state);

    std::string nextCommand(int timeoutMs = kWaitMs);
    std::vector<std::string> commandsWithin(int quietMs);
    // The "requested_geo" of every discovery the mock received.
    std::vector<std::string> requestedRegions();
    std::vector<bvTest::MockWebApi::Call> callsTo(const std::string& path);
    void pump(int ms = 0) { m_rig.pump(ms); }

private:
    bvTest::ScopedEnvironment m_noSystemBus;
    ApplicationRig m_rig;
    std::optional<HelperDouble> m_helper;
    bvTest::TempDir m_systemCache{"bvwired-cache"};
    boost::filesystem::path m_oldSystemCache;
    bvTest::MockWebApi m_api{&bvAPITest::ClientEnvironment::authority()};
    // A reset of the API host (a tunnel coming up) lands on the mock too.
    bvTest::ScopedEnvironment m_defaultHost{"BV_API_HOST", m_api.host()};
    bvAPITest::ScopedAPIHost m_host{m_api.host()};
    QAction* m_menuStatus = nullptr;
    QAction* m_menuAction = nullptr;
};

}  // namespace bvUITest
