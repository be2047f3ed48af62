#pragma once

// The VPN service's private part, declared apart from bvVPNService.cpp, its
// only implementation file, to keep that file short.

#include <atomic>
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>
#include <boost/weak_ptr.hpp>

#include "components/core/thread/bvCOROwnedThreads.h"
#include "components/core/bvAIAppInfo.h"
#include "openvpn/bvOVPNManagementInterface.h"
#include "openvpn/bvOVPNModel.h"
#include "vpn/bvVPNConnectTask.h"
#include "vpn/bvVPNDaemonLock.h"
#include "vpn/bvVPNOpenVPNChild.h"
#include "vpn/bvVPNService.h"

namespace bvVPN {

class Service::Impl : public boost::enable_shared_from_this<Service::Impl>
{
public:
    enum State { Starting = 0, Started = 1, Stopping = 2, Stopped = 3, Cancelling = 4 };

    explicit Impl(const HelperSettings& settings);
    ~Impl();

    void initSignals();
    void start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
               const boost::shared_ptr<bvAI::AppInfo>& info, const TunnelOwner& owner);
    void stop(unsigned int milliseconds);
    void stopAsync();
    void cancel();
    void cancelAsync();
    void performUpdate(const boost::filesystem::path& stagedPackage, int monitorPort, uid_t monitorOwner);

    bool isStarting() const { return m_state == Starting; }
    bool isStarted() const { return m_state == Started; }
    bool isStopping() const { return m_state == Stopping; }
    bool isStopped() const { return m_state == Stopped; }
    bool isCancelling() const { return m_state == Cancelling; }
    bool stopUnderWay() const;
    TunnelOwner owner() const;
    TunnelOwner lastOwner() const;
    // Ends what still runs and waits for every thread the service started; false
    // when the connection attempt did not end within its limit.
    bool shutdown();

    bool loadDriver();
    bool unloadDriver();

    EndpointSignal sigConnected;
    EventSignal sigDisconnected;
    EventSignal sigReconnecting;
    EventSignal sigStopped;
    EventSignal sigUpdateStarted;
    TextSignal sigUpdateError;
    EventSignal sigTunnelDriverLoadError;
    // The management interface's own events, forwarded: a replaced interface keeps
    // the receivers.
    TextSignal sigFatalError;
    TextSignal sigInfoMessage;
    EventSignal sigAuthFailed;
    // Why the last update was refused; read on the thread that asked for it.
    UpdateRefusal lastUpdateRefusal = UpdateRefusal::CouldNotStart;

private:
    // A helper killed with its tunnel up left its OpenVPN running: ended before
    // this one can start another.
    void endOpenVPNLeftBehind();
    bool startManagementInterface(const User& user);
    void startConnectingToVPN(const std::vector<bvNET::Endpoint>& remotes);
    // Sets the state and, with it, who owns the tunnel (none once Stopped).
    void setStateAndOwner(State state, const TunnelOwner& owner);
    void runManagementInterface(unsigned int session, bvOVPN::ManagementInterface management,
                                const std::string& username,
                                const std::string& password,
                                const std::string& logSession);
    void failUpdate();
    void refuseStart(const std::string& why);
    // Cancels the attempt and the management session; OpenVPN is ended by signal
    // past the stop limit. Does not wait.
    void beginCancel();
    // Asks the management interface to stop and makes sure OpenVPN ends: past the
    // stop limit it is sent SIGTERM, then SIGKILL. Does not wait.
    void requestStop();
    void watchStop(const boost::shared_ptr<OpenVPNChild>& openVPN);
    // Waits (bounded when milliseconds is not 0) until Stopped; false when over.
    bool waitUntilStopped(boost::unique_lock<boost::recursive_mutex>& lock, unsigned int milliseconds);
    // After the session: OpenVPN's end, its status, DNS left behind, the disconnect.
    void finishOpenVPN();
    // A cancelled attempt may still be writing its files: the service is stopped,
    // and a next attempt may use the same files, only once it is over (bounded).
    void waitForTheLastAttempt();
    // Waits for the attempt: the stop limit, and two more while its OpenVPN is
    // being ended; one that did not end then is waited for again only when
    // `evenIfGivenUp`. False when it is not over; `waited` says how long it was
    // given now.
    bool waitUntilOver(const boost::shared_ptr<ConnectToVPNServerTask>& attempt, unsigned int& waited,
                       bool evenIfGivenUp = false);

    void onManagementInterfaceStarted(unsigned short port);
    void onManagementInterfaceReadyForCommands();
    void onManagementInterfaceStopped();
    void onNoConnectableServers(ConnectToVPNServerTask* from);
    void onOpenVPNConnected(ConnectToVPNServerTask* from, const bvNET::Endpoint& endpoint);
    // `text`: the state's whole message, which for CONNECTED names the server reached.
    void onOpenVPNStateChanged(bvOVPN::Model::State::Value state, const std::string& text);
    void onOpenVPNTerminated();
    // A tunnel that was up and now reconnects gets as long as a whole connection
    // attempt to come back; OpenVPN alone would retry a vanished server forever,
    // and the client would never hear that the tunnel is gone.
    void watchReconnect();
    void onReconnectOverdue(unsigned int watch);

    const HelperSettings m_settings;
    bvOVPN::ManagementInterface m_management;
    // Every thread the service starts is joined before the service goes: none may
    // outlive the helper's main() and log while the process exits. The management
    // threads and OpenVPN's stop watches end on their own; reconnect watches sleep
    // and are woken.
    bvCOR::OwnedThreads m_threads;
    bvCOR::OwnedThreads m_sleepers;
    boost::mutex m_startMutex;
    boost::condition_variable m_startCondition;
    bool m_started = false;          // guarded by m_startMutex
    bool m_startFailed = false;      // guarded by m_startMutex
    bool m_startReported = false;    // guarded by m_startMutex; this session listened
    unsigned int m_session = 0;      // guarded by m_startMutex; counts the sessions started
    boost::shared_ptr<ConnectToVPNServerTask> m_connectTask;
    // Guarded by m_stateMutex: the last attempt submitted, until it is destroyed.
    boost::weak_ptr<ConnectToVPNServerTask> m_lastAttempt;
    // The attempt last given up on, still held so that its worker's task stays.
    boost::mutex m_stuckMutex;
    boost::shared_ptr<ConnectToVPNServerTask> m_stuckAttempt;  // guarded by m_stuckMutex
    boost::shared_ptr<OpenVPNChild> m_openVPNProcess;
    boost::optional<boost::signals2::scoped_connection> m_stateConnection;
    boost::optional<boost::signals2::scoped_connection> m_disconnectConnection;
    std::atomic<State> m_state{Stopped};
    mutable boost::mutex m_ownerMutex;
    TunnelOwner m_owner;  // guarded by m_ownerMutex
    TunnelOwner m_lastOwner;  // guarded by m_ownerMutex
    boost::optional<bvNET::Endpoint> m_connectedEndpoint;
    // Guarded by m_stateMutex: the servers of the last Start, one of which a
    // reconnect may reach instead of the one first connected.
    std::vector<bvNET::Endpoint> m_remotes;
    // Guarded by m_stateMutex: the reconnect being watched (0: none), and the
    // number the next watch gets.
    unsigned int m_reconnectWatch = 0;
    unsigned int m_reconnectWatches = 0;
    // Guarded by m_stateMutex: a Stop or Cancel was begun and its "stopped" is
    // still to be raised. Apart from the state, which OpenVPN's own reports may
    // turn back to Started or Starting while it is being stopped.
    bool m_stopUnderWay = false;
    // One installer's start at a time, apart from the tunnel's state.
    boost::mutex m_updateMutex;
    mutable boost::recursive_mutex m_stateMutex;
    boost::condition_variable_any m_stateCondition;
    DaemonLock m_daemonLock;
};

}  // namespace bvVPN
