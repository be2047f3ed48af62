#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/net/bvNETIPAddress.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNTunnelOwner.h"
#include "vpn/bvVPNUpdateRefusal.h"
#include "vpn/bvVPNUser.h"

namespace bvAI {
class AppInfo;
}

namespace bvVPN {

// The helper's VPN engine: connects to the first reachable server of a list
// through a real OpenVPN driven over its management interface, reports every
// change through signals, stops, cancels, and starts verified update installers.
// Holds the daemon lock (settings' lockFolder and mutexName) while it exists.
class Service
{
public:
    typedef boost::signals2::signal<void(const bvNET::Endpoint&)> EndpointSignal;
    typedef boost::signals2::signal<void()> EventSignal;
    typedef boost::signals2::signal<void(const std::string&)> TextSignal;

    // With HelperSettings::defaults().
    Service();
    explicit Service(const HelperSettings& settings);
    // Shuts down (below).
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Starts a connection to the remotes, in order of preference. Only in Stopped;
    // returns once the management interface listens (or could not).
    void start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
               boost::shared_ptr<bvAI::AppInfo> info);
    // The same for a local user, who owns the tunnel until it has stopped; the
    // server's cipher settings come from their drop folder.
    void start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
               boost::shared_ptr<bvAI::AppInfo> info, const TunnelOwner& owner);
    // Stops a started connection and waits until everything has ended; with a
    // non-zero time, at most that many milliseconds.
    void stop();
    void stop(unsigned int milliseconds);
    // The same without waiting; while connecting, it cancels the attempt.
    void stopAsync();
    // Cancels a connection attempt, or stops a started connection, and waits until
    // stopped.
    void cancel();
    // The same without waiting: sigStopped tells when it is over. OpenVPN that does
    // not leave within the stop limit is ended by signal either way.
    void cancelAsync();
    // Starts the installer of a package staged in the staging folder once the
    // package checks out (UpdateInstaller); does not wait for it.
    // The installer tells the monitor's port only to a listener of `monitorOwner`.
    void performUpdate(const boost::filesystem::path& stagedPackage, int monitorPort, uid_t monitorOwner = 0);
    // Ends a tunnel still up or being made, without waiting for its notifications,
    // and returns once every thread the service started has ended, so that none
    // runs on (and logs) past its owner. For the end of the service's life. A
    // connection attempt is given a bounded time (the stop limit, three while its
    // OpenVPN is being ended): false when it is stuck past it, and the
    // worker running it cannot be joined.
    bool shutdown();
    // The kind of the last refusal of performUpdate, told before sigUpdateError.
    UpdateRefusal lastUpdateRefusal() const;

    bool isStarted() const;
    bool isStarting() const;
    // A Stop or Cancel was begun and its "stopped" has not been raised yet (a
    // cancelled attempt still running counts). Read under the lock the "stopped"
    // is raised under: false means its receivers have run already.
    bool stopUnderWay() const;
    // Whose tunnel is up or on its way; unknown while stopped.
    TunnelOwner owner() const;
    // Whose Start the service took last, kept once that tunnel has stopped: the
    // user whose tunnel its every notification is about (unknown when the helper
    // itself started it, or before any start).
    TunnelOwner lastOwner() const;

    EndpointSignal& sigConnected();
    EventSignal& sigDisconnected();
    EventSignal& sigReconnecting();
    EventSignal& sigStopped();
    EventSignal& sigUpdateStarted();
    TextSignal& sigUpdateError();
    EventSignal& sigTunnelDriverLoadError();
    TextSignal& sigFatalError();
    TextSignal& sigInfoMessage();
    EventSignal& sigAuthFailed();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvVPN
