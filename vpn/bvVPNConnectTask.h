#pragma once

#include <string>
#include <vector>

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/bvNETIPAddress.h"
#include "openvpn/bvOVPNManagementInterface.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNTunnelOwner.h"
#include "vpn/bvVPNOpenVPNChild.h"

namespace bvOVPN {
class Options;
}

namespace bvVPN {

// The listed remote that OpenVPN's CONNECTED state text names
// (time,CONNECTED,SUCCESS,local address,remote address,remote port,...); none
// when it names none of them.
boost::optional<bvNET::Endpoint> reachedRemote(const std::vector<bvNET::Endpoint>& remotes,
                                               const std::string& stateText);

// One connection attempt on a worker of the pool: writes the configuration, starts
// OpenVPN, tells the management interface which process may connect, and waits
// until OpenVPN connected, ended, or the attempt was cancelled or ran out of time.
// The management interface's handlers only set flags: OpenVPN is waited for on the
// worker, never on the management thread.
class ConnectToVPNServerTask : public bvCOR::AsyncTask
{
public:
    typedef boost::signals2::signal<void(const bvNET::Endpoint&)> ConnectedSignal;
    typedef boost::signals2::signal<void()> NoConnectableServersSignal;

    // The owner's drop folder holds the server's cipher settings; with no owner
    // none are merged.
    ConnectToVPNServerTask(const std::vector<bvNET::Endpoint>& remotes, bvOVPN::ManagementInterface& management,
                           const HelperSettings& settings, const TunnelOwner& owner = TunnelOwner());

    // Tracks the management interface's events for as long as the task exists.
    void connectTo(bvOVPN::ManagementInterface& management);

    void run() override;

    // Ends the wait; the attempt reports no connectable servers.
    void cancel();
    // The OpenVPN process, also while the task still waits; empty before the launch
    // and once the task has reaped it.
    boost::shared_ptr<OpenVPNChild> openVPN();
    // Hands the OpenVPN process over to the service.
    boost::shared_ptr<OpenVPNChild> takeProcess();
    // Whether run() has returned: the attempt writes, starts and removes nothing
    // more. A task no worker ran is never over.
    bool isOver();
    // Waits up to `milliseconds` until run() has returned; true once it has.
    bool waitUntilOver(unsigned int milliseconds);

    ConnectedSignal sigConnected;
    NoConnectableServersSignal sigNoConnectableServers;

private:
    bool prepare(bvOVPN::Options& options);
    bool prepareCipherConfig(const boost::filesystem::path& merged);
    void waitForOutcome(boost::unique_lock<boost::mutex>& lock);
    // Stops OpenVPN (when it still runs), logs its status and ends the attempt.
    void endOpenVPN(boost::unique_lock<boost::mutex>& lock, bool failed);

    void onOpenVPNStateChanged(bvOVPN::Model::State::Value state, const std::string& text);
    void onOpenVPNTerminated();
    void onAuthFailed();
    void onFatalError(const std::string& text);
    void onManagementReached();

    std::vector<bvNET::Endpoint> m_remotes;
    bvOVPN::ManagementInterface& m_management;  // the service's; outlives the task's use
    const HelperSettings m_settings;
    const TunnelOwner m_owner;
    // The session of the client whose Start made the task: what the task logs
    // on its worker is charged to that client.
    const std::string m_logSession;
    boost::shared_ptr<OpenVPNChild> m_process;  // guarded by m_mutex
    boost::mutex m_mutex;                       // guards the flags and the process
    boost::condition_variable m_outcome;  // also signalled when run() returns
    bool m_finished = false;
    bool m_failed = false;
    bool m_connected = false;
    bool m_managementReached = false;
    bool m_managementEnded = false;
    bool m_over = false;
    boost::optional<bvNET::Endpoint> m_reached;
};

}  // namespace bvVPN
