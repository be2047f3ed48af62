#pragma once

#include <QObject>
#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>

#include "components/geo/api/bvGEORegion.h"
#include "vpn/bvVPNUpdateRefusal.h"

namespace bvACC {
class Device;
class RegionCountryCode;
}  // namespace bvACC
namespace bvVPN {
class ServiceInterface;
}

namespace bvUI {

class InAppNotifyController;
class NotificationManager;
class ReachabilityMonitor;
class SystemIconViewController;

// Brings the tunnel up and down: server discovery through the web API, Start,
// Stop and Cancel to the helper, and the helper's notifications turned into
// the signals the connection state machine follows. Operations belong to the
// GUI thread; signals come from the GUI thread or the client's I/O thread.
class VPNConnectionController : public QObject
{
    Q_OBJECT
public:
    // None of the collaborators is owned; all must outlive the controller.
    VPNConnectionController(bvVPN::ServiceInterface& serviceInterface, NotificationManager* notificationManager,
                            SystemIconViewController* systemIcon, InAppNotifyController* inAppNotify,
                            ReachabilityMonitor* reachabilityMonitor);
    ~VPNConnectionController() override;

    // `region` may be null; with useGivenRegion false the last region asked for is used.
    void start(const bvACC::Device& device, const bvACC::RegionCountryCode* region, bool useGivenRegion);
    void stop();
    void cancel();
    void restart();
    void performUpdate(const boost::filesystem::path& installerPath,
                       const boost::filesystem::path& installerConfigPath, int monitorPort);
    // The helper went away, and its tunnel with it; once for each loss, however
    // long reaching it again takes. Whatever the lost helper was to answer is
    // over: a stop ends; a tunnel that was up or on its way is started again
    // (the Start waits for the helper's next session) when `bringTunnelBack`,
    // else it ends with tunnelLostWithHelper(). True when a fresh Start is on
    // its way. GUI thread.
    bool serviceLost(bool bringTunnelBack);
    // The helper closed the channel: it ended, or was ended, and a "stopped"
    // it still owed for a Stop or Cancel past its limit went with it. Any thread.
    void helperChannelEnded();
    // The helper said it has no "stopped" left to tell this user: one it owed
    // for a Stop or Cancel past its limit came already, or never comes. Any thread.
    void helperOwesNoStop();
    // Empty while no discovered server matches the connected endpoint.
    bvGEO::Region getConnectedRegion();
    // Why the helper refused the update its last updateError() reported.
    bvVPN::UpdateRefusal lastUpdateRefusal() const;

    class Impl;
    // The private part, for the members only the client's own code reaches.
    Impl& impl() { return *m_impl; }

signals:
    void connected();
    void disconnected();
    void reconnecting();
    void restarting();
    void noInternetConnectionDetected();
    void hotspotDetected();
    void httpProxyDetected();
    void noVPNServersFound();
    void noInternetReconnecting();
    void tunnelDriverLoadError();
    void vpnAuthFailed();
    void vpnFatalError();
    void updateStarted();
    void updateError();
    // Another user on this computer holds the tunnel; this user's Start was refused.
    void connectedByAnotherUser();
    // The helper did not answer a request in time: what waited for it is over
    // (the controller is stopped), and the helper is to be taken as lost.
    void serviceUnresponsive();
    // The helper went away with the tunnel (up or on its way) and is given no
    // fresh Start: the controller is stopped.
    void tunnelLostWithHelper();
    // The helper let the update request's time pass: no installer was started.
    // Follows serviceUnresponsive.
    void updateUnanswered();
    // The helper said the tunnel is down after a Stop or Cancel it had let pass
    // its limit (serviceUnresponsive came first). The controller stays stopped.
    void overdueStopConfirmed();

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
