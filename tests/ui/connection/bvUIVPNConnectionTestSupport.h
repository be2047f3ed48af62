#pragma once

// A connection controller wired as the client wires it: the real service proxy
// on a message client whose peer is a message server of the test (it records
// the commands it receives and sends the helper's notifications), discovery
// against the mock web API over TLS, the real main window, banner, notification
// queue, status icon and reachability monitor. Signals are recorded on the GUI thread.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QString>
#include <boost/optional.hpp>

#include "account/bvACCTypes.h"
#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCMessageServer.h"
#include "components/net/bvNETIPAddress.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/connection/bvUIReachabilityMonitor.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui/connection/bvUIVPNConnectionController.h"
#include "vpn/bvVPNServiceInterface.h"
#include "vpn/bvVPNStartCommand.h"

namespace bvUITest {

// One card alive in the real notification queue.
struct SeenCard
{
    QString title;
    QString text;
    QPoint topLeft;
    int width;
    bool onScreen;
};

// The cards alive now (the one on screen first, then the queued ones), and the
// way to be rid of them.
std::vector<SeenCard> aliveCards();
void dropCards(bvUI::NotificationManager& notifications);

// Discovery replies: servers at the given addresses, each with UDP 1194 and TCP 443.
std::string discoveryReply(const std::vector<std::string>& addresses, const std::string& countryCode = "DE");

class ControllerRig
{
public:
    static const char* const kDiscoverPath;

    // The mock listens on loopback. With `helperSocket` the message client talks
    // to the helper there instead of to a message server of the test (the
    // command and notification calls below are then not available).
    explicit ControllerRig(const std::string& helperSocket = "");
    ~ControllerRig();

    bvUI::VPNConnectionController& controller() { return *m_controller; }
    bvUI::MainMenu& mainMenu() { return m_menu; }
    bvUI::ReachabilityMonitor& reachability() { return m_reachability; }
    bvTest::MockWebApi& api() { return m_api; }
    bvUI::NotificationManager& notifications() { return m_notifications; }
    // The cards alive in the queue, events processed first.
    std::vector<SeenCard> cards();
    void dropCards();
    // The status icon's rectangle every card is placed under.
    static QRect iconGeometry() { return QRect(QPoint(600, 0), QPoint(621, 21)); }
    bvTest::LogCapture& log() { return m_log; }

    // The name of the state the controller last moved to, from its log.
    std::string state() const;
    // Signals emitted so far, in order (events are processed first).
    std::vector<std::string> emitted();
    void clearSignals();
    // Waits (bounded) until `name` was emitted `times` times.
    bool waitForSignal(const std::string& name, int times = 1, int timeoutMs = 15000);
    int signalCount(const std::string& name);
    // Waits (bounded) until the mock web API has received `count` calls in all:
    // a discovery is then known to be in flight, not merely asked for.
    bool waitForCalls(size_t count, int timeoutMs = 15000);

    // The next command the helper side received: "Start", "Stop", "Cancel",
    // "PerformUpdate"; none within the time-out.
    boost::optional<std::string> nextCommand(int timeoutMs);
    // The last Start received.
    boost::optional<bvVPN::StartCommand> lastStart();

    // The helper's notifications.
    void notifyConnected(const bvNET::Endpoint& endpoint);
    void notifyState(int type);

    void pumpEvents(int ms);
    // How often the message client lost its session.
    int sessionsLost() const { return m_sessionsLost; }

    bvACC::Device device{bvACC::DeviceID("device-7f3a"), bvACC::Password("pass word")};

private:
    void perform(const std::string& body);

    bvTest::LogCapture m_log;
    bvTest::TempDir m_systemCache{"bvvpnctl-cache"};
    boost::filesystem::path m_oldSystemCache;
    bvTest::MockWebApi m_api;
    const bool m_toHelper;
    bvIPCTest::IoThread m_io;
    std::unique_ptr<bvIPC::MessageServer> m_server;
    std::unique_ptr<bvIPC::MessageClient> m_client;
    std::unique_ptr<bvVPN::ServiceInterface> m_proxy;
    bvIPCTest::EventQueue<std::string> m_commands;
    std::mutex m_startMutex;
    boost::optional<bvVPN::StartCommand> m_lastStart;
    bvACC::VPN::AccountsContainer m_accounts;
    bvACC::VPN::Account m_account;
    bvUI::MainMenu m_menu{&m_accounts, &m_account};
    bvUI::ReachabilityMonitor m_reachability{true};
    bvUI::NotificationManager m_notifications;
    bvUI::SystemIconViewController m_icon{"3.9.665", &m_notifications};
    bvUI::InAppNotifyController m_banner{&m_menu};
    std::unique_ptr<bvUI::VPNConnectionController> m_controller;
    QObject m_context;
    std::vector<std::string> m_signals;
    std::atomic<int> m_sessionsLost{0};
};

}  // namespace bvUITest
