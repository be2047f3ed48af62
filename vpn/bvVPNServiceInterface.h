#pragma once

#include <vector>

#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/net/bvNETIPAddress.h"
#include "vpn/bvVPNUpdateRefusal.h"

namespace bvIPC {
class CommandSerializer;
class MessageClient;
}  // namespace bvIPC

namespace bvVPN {

class User;

// The client's stand-in for the helper's VPN service: its calls send the
// matching request, and the helper's notifications, performed with this proxy
// among the responder's interfaces, raise its signals. It keeps no state and
// waits for nothing. Like the message client, it belongs to the thread that runs
// the client's I/O context: callers elsewhere post their calls there.
class ServiceInterface
{
public:
    using EndpointSignal = boost::signals2::signal<void(const bvNET::Endpoint&)>;
    using EventSignal = boost::signals2::signal<void()>;

    // The client must outlive the proxy; the serializer is copied.
    ServiceInterface(bvIPC::MessageClient& client, const bvIPC::CommandSerializer& serializer);

    void start(const User& user, std::vector<bvNET::Endpoint>& remotes);
    void stop();
    void cancel();
    // The helper runs the installer of the package holding `installerBinary`
    // ("<package>/installer/BVUpdInstaller") with parameters of its own; the
    // monitor's port is passed on to the installer.
    void performUpdate(const boost::filesystem::path& installerBinary,
                       const boost::filesystem::path& installerConfigFile, int monitorPort);

    EndpointSignal& sigConnected();
    EventSignal& sigDisconnected();
    EventSignal& sigReconnecting();
    EventSignal& sigStopped();
    EventSignal& sigTunnelDriverLoadError();
    EventSignal& sigFatalError();
    EventSignal& sigAuthFailed();
    EventSignal& sigUpdateStarted();
    EventSignal& sigUpdateError();
    // Why the helper refused the update its last sigUpdateError is about; set
    // on the thread that raises the signal, before it is raised.
    UpdateRefusal updateRefusal() const;
    void setUpdateRefusal(UpdateRefusal refusal);
    // The helper refused this client's Start: another local user's tunnel is up.
    EventSignal& sigConnectedByAnotherUser();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvVPN
