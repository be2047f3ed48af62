#pragma once

#include <memory>
#include <string>

#include <QObject>
#include <boost/enable_shared_from_this.hpp>
#include <boost/optional.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include "account/bvACCTypes.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "components/discovery/bvDISCRequestTask.h"
#include "components/discovery/bvDISCServer.h"
#include "ui/connection/bvUIHelperAnswerDeadline.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"
#include "ui/connection/bvUIVPNConnectionController.h"

namespace bvNET {
class NCSITask;
class NetworkInterfaceChangeNotifier;
}

namespace bvUI {

class MainMenu;

// The connection state machine behind VPNConnectionController. Every field
// that changes is guarded by stateMutex; the helper's notifications arrive on
// the I/O thread, discovery results on a pool worker, and both hand anything
// touching widgets or the watcher to the GUI thread through the dispatcher.
class VPNConnectionController::Impl : public QObject,
                                      public boost::enable_shared_from_this<VPNConnectionController::Impl>
{
    Q_OBJECT
public:
    enum State : int {
        Stopped = 0,
        TestingNCSI = 1,
        DiscoveringVPNServers = 2,
        ConnectingToVPNServer = 3,
        Connected = 4,
        Stopping = 5,
        Restarting = 6,
        Cancelling = 7
    };
    static const char* stateName(int state);

    Impl(bvVPN::ServiceInterface& serviceInterface, NotificationManager* notificationManager,
         VPNConnectionController* owner, SystemIconViewController* systemIcon, InAppNotifyController* inAppNotify,
         ReachabilityMonitor* reachabilityMonitor);
    ~Impl() override;

    void start(const bvACC::Device& device, const bvACC::RegionCountryCode* region, bool useGivenRegion);
    void stop();
    void cancel();
    void restart();
    void performUpdate(const boost::filesystem::path& installerPath,
                       const boost::filesystem::path& installerConfigPath, int monitorPort);
    bvGEO::Region getConnectedRegion();
    bvVPN::UpdateRefusal lastUpdateRefusal() const;
    bool onServiceLost(bool bringTunnelBack);
    void onHelperChannelEnded();
    void onHelperOwesNoStop();
    // The discovery that ended last (or is under way) got a reply too large to
    // read: a fault of the service, not of the user's network.
    bool lastDiscoveryReplyUnreadable();

    // How long the helper has to answer what the client waits for: a Start or
    // its own reconnect (it ends a connection attempt after 90 s and then stops
    // OpenVPN), a Stop or Cancel (it gives OpenVPN 10 s, then signals it), and
    // an update request (staging the package).
    static constexpr int kTunnelStartAnswerLimitMs = 120000;
    static constexpr int kTunnelStopAnswerLimitMs = 30000;
    static constexpr int kUpdateAnswerLimitMs = 120000;

    // GUI-thread step after the discovery of `attempt` reported an interruption.
    void handleDiscoveryInterrupted(unsigned int attempt);

    // What the state says of the tunnel: up; being set up (probing the network,
    // discovering or connecting); being stopped.
    bool isConnected();
    bool isConnecting();
    bool isStopping();
    // Whether `to` may follow `from`, by the state table.
    static bool isTransitionAllowed(int from, int to);
    // Tests the network first (TestingNCSI) and discovers after it, unless a
    // captive portal or a proxy asking for credentials ends the attempt. A null
    // probe is the built-in test page's.
    void startNetworkTest(const bvACC::Device& device, const std::string& regionCode,
                          boost::shared_ptr<bvNET::NCSITask> probe = {});
    // An unsecured network was seen; the application's own reaction starts the tunnel.
    void onWifiSecurity();

private:
    void transition(State next);
    // Discovery again after a tunnel or its start ended, for the region asked last.
    void rediscover(const bvACC::Device& device);
    // The helper let a wait for its answer pass: what was awaited is over.
    void onTunnelAnswerOverdue();
    void onUpdateAnswerOverdue();
    // Interrupts the discovery in flight and waits for it without holding the lock.
    void endDiscoveryTask();

    // Discovery and tunnel start.
    void startDiscovery(const bvACC::Device& device, const std::string& regionCode, unsigned long delayMs);
    void onDiscoveryComplete(unsigned int attempt, bvACC::Device device);
    void onDiscoveryInterrupted(unsigned int attempt);
    void handleDiscoveryComplete(unsigned int attempt, bvDISC::RequestTaskPtr task, bvACC::Device device);
    // Whether a discovery result belongs to the attempt under way; logs the drop of one that does not.
    bool isCurrentDiscovery(unsigned int attempt) const;
    void handleNetworkTestResult(const bvNET::NCSITask* probe, int result, const bvACC::Device& device,
                                 const std::string& regionCode);
    void startVPN(const bvDISC::Servers& servers, const bvACC::Device& device);

    // The helper's notifications (I/O thread).
    void onVPNConnected(const bvNET::Endpoint& endpoint);
    void onVPNReconnecting();
    void onVPNStopped();
    void forgetOverdueStop();
    // What ends a tunnel or its start at the helper: its stopped notification,
    // or the helper going away (brought back or not).
    enum class StopCause { Stopped, HelperLostBringBack, HelperLostGiveUp };
    // True when discovery starts again for a fresh Start.
    bool onTunnelEnded(StopCause cause);
    void onTunnelDriverLoadError();
    void onVPNFatalError();
    void onVPNAuthFailed();
    void onVPNConnectedByAnotherUser();
    void onVPNUpdateStarted();
    void onVPNUpdateError();
    bool takesUpdateReport() const;

    // The primary interface while a tunnel is starting or up.
    void setupInterfaceWatcher();
    void teardownInterfaceWatcher();
    void onUnderlyingInterfaceChanged();
    void handleUnderlyingInterfaceChange();

    void showNotification(const QString& title, const QString& text, bool cancelPrevious, int priority);
    // The card of a stop that ended the tunnel.
    void showDisconnectedCard();
    void setRegionSwitching(bool on);
    void setReconnecting(bool on);
    // The main window, reached through the banner's controller; may be null.
    MainMenu* mainMenu() const;

    bvVPN::ServiceInterface& serviceInterface;
    NotificationManager* const notificationManager;
    VPNConnectionController* const owner;
    SystemIconViewController* const systemIcon;
    InAppNotifyController* const inAppNotify;
    ReachabilityMonitor* const reachabilityMonitor;
    MainThreadDispatcher dispatcher;

    int state = Stopped;
    std::string selectedRegion;
    std::string offlineAPIHost;
    bool offlineAPIHostSaved = false;  // a connected tunnel replaced the API host
    boost::recursive_mutex stateMutex;
    bvDISC::RequestTaskPtr discoveryTask;
    // Numbers each discovery; a discovery that is ended or replaced gets a new
    // number, so that its late result cannot decide the attempt after it.
    unsigned int discoveryAttempt = 0;
    boost::shared_ptr<bvNET::NCSITask> networkTest;  // the probe before discovery, while TestingNCSI
    boost::optional<bvACC::Device> savedDevice;
    std::shared_ptr<bvNET::NetworkInterfaceChangeNotifier> interfaceWatcher;
    boost::signals2::scoped_connection interfaceWatcherConnection;
    bvDISC::Servers servers;
    bvDISC::ServerPtr currentServer;
    bool discoveryRetrying = false;
    bool discoveryReplyUnreadable = false;
    // A tunnel start already ended before connecting and was rediscovered; the
    // next such end is reported instead of looping.
    bool rediscoveredAfterFailedStart = false;
    // A stop waits for the helper's word that the tunnel is down, and its card with it.
    bool disconnectedCardDue = false;
    // A Stop or Cancel went unanswered past its limit: the helper's "stopped",
    // should it still come, is the word the client stopped waiting for.
    bool stopOverdue = false;
    // This client asked the helper to run an installer and has had no answer.
    bool updateRequested = false;
    // The helper's answer to the Start, Stop or Cancel sent last, or the end of
    // its own reconnect; and its answer to an update request.
    HelperAnswerDeadline tunnelAnswer;
    HelperAnswerDeadline updateAnswer;
};

}  // namespace bvUI
