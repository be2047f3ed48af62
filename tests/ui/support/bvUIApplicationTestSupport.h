#pragma once

// The application object under test, with every file and socket of its own in a
// temporary folder, and the helper's side of its channel played by the test.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>

#include "account/bvACCVPNAccountsContainer.h"
#include "components/ipc/bvIPCMessageServer.h"
#include "components/net/bvNETIPAddress.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNStartCommand.h"

class QState;

namespace bvUITest {

// The helper's end of the channel: a message server on a Unix socket that
// records every command it receives by name and sends the helper's
// notifications to every client. Commands are recorded as "Start", "Stop",
// "Cancel", "PerformUpdate", "restore_state", "save_state",
// "restart_replaced_helper", or "(other)" for anything else. It admits root and
// the group the test runs in, so the client a user's test starts is served too.
class HelperDouble
{
public:
    explicit HelperDouble(const boost::filesystem::path& socketPath);
    ~HelperDouble();

    // The next command received; none within the time-out. The calling (GUI)
    // thread's events are processed meanwhile: the client's steps towards a
    // command (discovery's answer, a queued signal) run there.
    boost::optional<std::string> nextCommand(int timeoutMs = 5000);
    // Waits `quietMs` and returns every command received meanwhile and before.
    std::vector<std::string> commandsWithin(int quietMs);
    boost::optional<bvVPN::StartCommand> lastStart();
    boost::optional<bvVPN::PerformUpdateCommand> lastUpdate();
    // The accounts of the last save_state.
    boost::optional<bvACC::VPN::AccountsContainer> lastSaved();
    int clientsSeen() const;

    // Notifications to every connected client.
    void sendRestoredState(const bvACC::VPN::AccountsContainer& accounts);
    void sendConnected(const bvNET::Endpoint& endpoint);
    void sendState(int type);
    // An update error that says why the update was refused.
    void sendUpdateRefusal(bvVPN::UpdateRefusal refusal);
    void sendBody(const std::string& body);
    // Drops every client, as a helper that ended would.
    void stop();
    // Drops every client and listens again on the same socket, as a helper that
    // ended and was started again by socket activation.
    void restart();
    // Drops every client and stops listening (its socket file goes too), as a
    // helper that ended and is not back yet; comeBack() listens again.
    void goAway();
    void comeBack();

private:
    void onMessage(const std::string& body);

    void listen();

    boost::filesystem::path m_socketPath;
    bvIPCTest::IoThread m_io;
    std::unique_ptr<bvIPC::MessageServer> m_server;
    bvIPCTest::EventQueue<std::string> m_commands;
    std::mutex m_mutex;
    boost::optional<bvVPN::StartCommand> m_lastStart;
    boost::optional<bvVPN::PerformUpdateCommand> m_lastUpdate;
    boost::optional<bvACC::VPN::AccountsContainer> m_lastSaved;
    int m_clientsSeen = 0;
};

// The client's paths, all inside one temporary folder, set through the
// environment the client reads; restored when the rig goes.
class ClientEnvironmentRig
{
public:
    ClientEnvironmentRig();
    ~ClientEnvironmentRig();

    const boost::filesystem::path& folder() const { return m_dir.path(); }
    boost::filesystem::path helperSocket() const { return folder() / "helper.socket"; }
    boost::filesystem::path lockFolder() const { return folder() / "lock"; }
    boost::filesystem::path userCache() const { return folder() / "cache"; }

private:
    bvTest::TempDir m_dir{"bvapp"};
    std::vector<std::unique_ptr<bvTest::ScopedEnvironment>> m_settings;
    QString m_oldSettingsFolder;
};

// The application object built as the program builds it, in its own folder.
// Nothing is wired and no machine runs until the test says so. Its destruction
// finishes the process-wide worker pool, as the program's end does, and starts
// it again for the next case.
class ApplicationRig
{
public:
    ApplicationRig();
    ~ApplicationRig();

    bvUI::Application::Impl& app() { return *m_app; }
    ClientEnvironmentRig& environment() { return m_environment; }

    // Starts both machines in these states, with no transitions added: for
    // tests of the slots alone. Events are processed, so the states are entered.
    void startMachinesIn(QState* login, QState* connection);
    // The status icon as a tray would place it: (1000,0)-(1021,21), visible.
    void placeStatusIcon();
    // The torrent-client checker reads the machine's real process table. By
    // default it reads an empty one of the rig's: other tests run programs named
    // like torrent clients, which would block this test's tunnel starts.
    void useRealProcessTable();
    // Connects the application's message client to the helper at the rig's
    // socket and runs its I/O service on the application's I/O thread, as the
    // first entry into loggedOut does, without the wiring; true once connected.
    bool connectToHelper();
    void pump(int ms = 0);

private:
    ClientEnvironmentRig m_environment;
    std::unique_ptr<bvUI::Application::Impl> m_app;
};

}  // namespace bvUITest
