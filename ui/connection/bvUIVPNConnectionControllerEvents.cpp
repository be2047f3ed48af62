// The helper's notifications and the watch on the primary network interface.
#include <QLocale>

#include "components/api/bvAPIEndpoint.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/state/bvNETNetworkChangeNotifier.h"
#include "components/net/state/bvNETRoute.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/connection/bvUIReachabilityMonitor.h"
#include "ui/connection/bvUIVPNConnectionControllerImpl.h"
#include "ui/widgets/bvUIServiceName.h"
#include "vpn/bvVPNServiceInterface.h"

namespace bvUI {

namespace {

// What the card calls the server's region. Discovery knows servers only by
// their country code: without a name the card would read "connected to <b></b>",
// so the country's name stands in, or the code when no locale knows it.
QString regionDisplayName(const bvGEO::Region& region)
{
    if (!region.name().empty()) return QString::fromStdString(region.name());
    const QString code = QString::fromStdString(region.countryCode()).toUpper();
    if (code.size() != 2) return code;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
        if (locale.name().endsWith(QLatin1Char('_') + code)) return QLocale::countryToString(locale.country());
    }
    return code;
}

}  // namespace

void VPNConnectionController::Impl::onVPNConnected(const bvNET::Endpoint& endpoint)
{
    BV_LOG_DEBUG(getLogger(), "Cancelling all pending tasks due to VPN connected.");
    bvCOR::cancelAll();
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    forgetOverdueStop();
    if (state == Stopped) {
        // Nobody wants this tunnel any more.
        BV_LOG_DEBUG(getLogger(), "In onVPNConnected -- Requesting VPN become stopped.");
        serviceInterface.stop();
        return;
    }
    if (state == Cancelling) {
        // The user cancelled while the helper was connecting: the tunnel must
        // not come back, so ask again and keep waiting for the stop.
        BV_LOG_DEBUG(getLogger(), "In onVPNConnected -- Requesting VPN cancel connecting.");
        serviceInterface.cancel();
        return;
    }
    if (state == Stopping) {
        // A stop is pending; the tunnel came up anyway, so take it down.
        BV_LOG_DEBUG(getLogger(), "In onVPNConnected -- Requesting VPN become stopped.");
        serviceInterface.stop();
        return;
    }

    currentServer.reset();
    for (const auto& server : servers) {
        if (server->endpoint() == endpoint) {
            currentServer = server;
            break;
        }
    }
    const bvGEO::Region region = currentServer ? currentServer->region() : bvGEO::Region();
    BV_LOG_INFO(getLogger(), "VPN Service started. Connected to " << endpoint.toString() << " in " << region.name()
                                                                  << " (" << region.countryCode() << ")");
    offlineAPIHost = bvAPI::apiHost();
    offlineAPIHostSaved = true;
    BV_LOG_INFO(getLogger(), "VPN CONNECTED -- saving offline API host. API host set to default.");
    bvAPI::resetAPIHost();
    rediscoveredAfterFailedStart = false;
    tunnelAnswer.met();
    transition(Connected);
    emit owner->connected();

    const QString title = tr("Brevanto VPN connected");
    // The card is rich text; the region's name may be the service's own text.
    const QString text = tr("You've connected to <b>%1</b> our secure VPN server.")
                             .arg(serviceNameForRichText(regionDisplayName(region)));
    // The window's marks belong to the GUI thread.
    dispatcher.post([this, title, text] {
        if (mainMenu() && !mainMenu()->vpnReconnecting)
            showNotification(title, text, true, 1);
        setReconnecting(false);
    });
}

void VPNConnectionController::Impl::onVPNReconnecting()
{
    BV_LOG_DEBUG(getLogger(), "Cancelling all pending tasks due to VPN reconnecting.");
    bvCOR::cancelAll();
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    forgetOverdueStop();
    if (state == Stopped)
        return;
    BV_LOG_INFO(getLogger(), "VPN Service reconnecting.");
    transition(ConnectingToVPNServer);
    // The helper ends a reconnect that takes too long; its word on it is due as for a Start.
    tunnelAnswer.expect(kTunnelStartAnswerLimitMs);
    emit owner->reconnecting();
    dispatcher.post([this] { setReconnecting(true); });
}

void VPNConnectionController::Impl::onVPNStopped()
{
    {
        boost::recursive_mutex::scoped_lock lock(stateMutex);
        if (stopOverdue && state != Stopped) {
            // The Stop given up on is answered at last, while the user's next
            // attempt is under way: the answer is that Stop's, and the attempt
            // goes on as it was.
            stopOverdue = false;
            BV_LOG_INFO(getLogger(), "The helper confirmed the stop it had not answered in time; the attempt in state "
                                         << stateName(state) << " goes on.");
            emit owner->overdueStopConfirmed();
            return;
        }
    }
    onTunnelEnded(StopCause::Stopped);
}

void VPNConnectionController::Impl::forgetOverdueStop()
{
    // The helper answers in order: what it says after a Stop's "stopped" means
    // that "stopped" came already, or will never come.
    stopOverdue = false;
}

bool VPNConnectionController::Impl::onTunnelEnded(StopCause cause)
{
    BV_LOG_DEBUG(getLogger(), "Cancelling all pending tasks due to VPN stopping.");
    bvCOR::cancelAll();
    BV_LOG_DEBUG(getLogger(), "VPN Service stopped.");
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    // Only a tunnel that came up replaced the host; a start that never
    // connected leaves the one found by unblocking in place.
    if (offlineAPIHostSaved) {
        bvAPI::setAPIHost(offlineAPIHost);
        offlineAPIHostSaved = false;
    }
    teardownInterfaceWatcher();
    tunnelAnswer.met();
    boost::optional<bvACC::Device> device;
    device.swap(savedDevice);
    if (state == Stopped) {
        if (cause == StopCause::Stopped && stopOverdue) {
            stopOverdue = false;
            emit owner->overdueStopConfirmed();
        }
        return false;
    }

    const bool helperLost = cause != StopCause::Stopped;
    if (cause == StopCause::HelperLostGiveUp &&
        (state == ConnectingToVPNServer || state == Connected || state == Restarting)) {
        BV_LOG_WARN(getLogger(), "The helper keeps failing; the tunnel is not started on it again.");
        rediscoveredAfterFailedStart = false;
        transition(Stopped);
        emit owner->tunnelLostWithHelper();
        return false;
    }
    bool wasConnected = false;
    // A start that failed, and a dropped tunnel the helper gave up bringing back
    // (it removed the tunnel), are both rediscovered once: the servers found
    // then may be others, which is how a user whose server died is moved.
    if (state == ConnectingToVPNServer && helperLost) {
        // The helper went away, not the servers: whether they connect is still
        // unknown, so the attempt is made again on the returned helper, rediscovered
        // or not. The caller bounds how often a lost helper gets a fresh Start.
        BV_LOG_INFO(getLogger(), "The helper went away during the attempt; it is made again on its return.");
        transition(Restarting);
    } else if (state == ConnectingToVPNServer) {
        BV_LOG_INFO(getLogger(), "No connectable VPN servers.");
        if (rediscoveredAfterFailedStart) {
            // The fresh servers failed too: tell the user instead of looping.
            BV_LOG_INFO(getLogger(), "Rediscovered servers were not connectable either.");
            transition(Stopped);
            rediscoveredAfterFailedStart = false;
            emit owner->disconnected();
            return false;
        }
        BV_LOG_INFO(getLogger(), "Since no connectable servers -- reattempt discovery...");
        rediscoveredAfterFailedStart = true;
        transition(Restarting);
    } else if (state == Connected) {
        wasConnected = true;
        BV_LOG_INFO(getLogger(), "VPN Service stopped for network change...");
        transition(Restarting);
    }
    const int previous = state;
    transition(Stopped);
    if (previous == Stopping && disconnectedCardDue)
        showDisconnectedCard();
    disconnectedCardDue = false;
    if (previous == Restarting && device && reachabilityMonitor && reachabilityMonitor->isConnectionAvailable()) {
        emit owner->restarting();
        rediscover(*device);
        return true;
    }
    rediscoveredAfterFailedStart = false;
    // A tunnel that was up is gone: the client's connected state is left
    // through the restart it would have made, and ends where nothing runs.
    if (wasConnected)
        emit owner->restarting();
    emit owner->disconnected();
    return false;
}

bool VPNConnectionController::Impl::onServiceLost(bool bringTunnelBack)
{
    BV_LOG_WARN(getLogger(), "The helper went away; its tunnel went with it.");
    // The lost helper answers nothing more; the next one knows of no update request.
    updateAnswer.met();
    {
        boost::recursive_mutex::scoped_lock lock(stateMutex);
        // The helper that was asked to run the installer is gone, and its answer
        // with it: later update news is not this client's.
        updateRequested = false;
        if (state == DiscoveringVPNServers || state == TestingNCSI) {
            // Nothing was at the helper yet: the Start to come waits for its next session.
            BV_LOG_INFO(getLogger(), "The Start under way goes to the helper once it is back.");
            return false;
        }
    }
    return onTunnelEnded(bringTunnelBack ? StopCause::HelperLostBringBack : StopCause::HelperLostGiveUp);
}

// A helper that was only held up may still say "stopped" on the session the
// client opens again; one that closed the channel has ended, and what it owed
// ended with it. Kept, the mark would take the next attempt's own "stopped"
// for the old one and leave that attempt waiting out its whole limit.
void VPNConnectionController::Impl::onHelperChannelEnded()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (stopOverdue)
        BV_LOG_INFO(getLogger(), "The helper that owed a \"stopped\" closed the channel; it is not awaited any more.");
    forgetOverdueStop();
}

// The helper finished the stop while the client had no session to hear it on
// (between giving up on the helper and reaching it again), or it is a new
// helper that owes nothing: its "stopped" is not coming.
void VPNConnectionController::Impl::onHelperOwesNoStop()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (stopOverdue)
        BV_LOG_INFO(getLogger(), "The helper owes no \"stopped\" any more; it is not awaited.");
    forgetOverdueStop();
}

void VPNConnectionController::Impl::onTunnelDriverLoadError()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    forgetOverdueStop();
    teardownInterfaceWatcher();
    tunnelAnswer.met();
    BV_LOG_ERROR(getLogger(), "Tunnel driver failed to load");
    savedDevice.reset();
    transition(Stopped);
    emit owner->tunnelDriverLoadError();
}

void VPNConnectionController::Impl::onVPNFatalError()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    forgetOverdueStop();
    teardownInterfaceWatcher();
    tunnelAnswer.met();
    BV_LOG_ERROR(getLogger(), "VPN fatal error");
    transition(Stopped);
    emit owner->vpnFatalError();
}

void VPNConnectionController::Impl::onVPNAuthFailed()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    forgetOverdueStop();
    teardownInterfaceWatcher();
    tunnelAnswer.met();
    BV_LOG_ERROR(getLogger(), "VPN Auth failed");
    transition(Stopped);
    emit owner->vpnAuthFailed();
}

// The helper refused this Start: the one tunnel is another local user's.
void VPNConnectionController::Impl::onVPNConnectedByAnotherUser()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    forgetOverdueStop();
    teardownInterfaceWatcher();
    tunnelAnswer.met();
    BV_LOG_WARN(getLogger(), "VPN refused: connected by another user");
    savedDevice.reset();
    transition(Stopped);
    emit owner->connectedByAnotherUser();
}

// The answer to this client's own update request is always passed on: the
// helper does not wait for the tunnel this client stopped just before asking, so
// the answer may come while it is still stopping. Other update news counts only
// where no tunnel of this client's is in the way.
bool VPNConnectionController::Impl::takesUpdateReport() const
{
    if (state == Stopped || updateRequested)
        return true;
    BV_LOG_DEBUG(getLogger(), "Ignoring the helper's update report in state " << stateName(state) << ".");
    return false;
}

void VPNConnectionController::Impl::onVPNUpdateStarted()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (!takesUpdateReport())
        return;
    updateAnswer.met();
    BV_LOG_INFO(getLogger(), "VPN Update Started.");
    emit owner->updateStarted();
}

void VPNConnectionController::Impl::onVPNUpdateError()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (!takesUpdateReport())
        return;
    updateRequested = false;
    updateAnswer.met();
    BV_LOG_INFO(getLogger(), "VPN Update error occured.");
    emit owner->updateError();
}

void VPNConnectionController::Impl::setupInterfaceWatcher()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    const std::string name = bvNET::route(bvNET::Endpoint().ip()).interface().name();
    BV_LOG_DEBUG(getLogger(), "Watching network interface " << name << " for changes");
    teardownInterfaceWatcher();
    interfaceWatcher = std::make_shared<bvNET::NetworkInterfaceChangeNotifier>(bvNET::NetworkInterface(name));
    interfaceWatcherConnection = interfaceWatcher->signal().connect([this] { onUnderlyingInterfaceChanged(); });
}

void VPNConnectionController::Impl::teardownInterfaceWatcher()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    BV_LOG_DEBUG(getLogger(), "Tearing down interface watcher.");
    if (!interfaceWatcher) {
        BV_LOG_DEBUG(getLogger(), "Ignoring interface change dispatch.");
        return;
    }
    interfaceWatcherConnection.disconnect();
    // The notifier is made and dropped on the GUI thread; this may run on the
    // I/O thread, or inside the notifier's own callback. The GUI thread empties
    // the holder itself: were the last copy of the posted function the one
    // released here, on the I/O thread, the notifier's socket would close under
    // a watch the GUI thread's loop still polls, which then spins on it.
    auto holder = std::make_shared<std::shared_ptr<bvNET::NetworkInterfaceChangeNotifier>>();
    holder->swap(interfaceWatcher);
    dispatcher.post([holder] { holder->reset(); });
}

void VPNConnectionController::Impl::onUnderlyingInterfaceChanged()
{
    BV_LOG_DEBUG(getLogger(), "Underlying interface changed... dispatching handler.");
    dispatcher.post([this] { handleUnderlyingInterfaceChange(); });
}

void VPNConnectionController::Impl::handleUnderlyingInterfaceChange()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (!interfaceWatcher) {
        // The tunnel ended after the change was seen: nothing to restart.
        BV_LOG_DEBUG(getLogger(), "Ignoring interface change dispatch.");
        return;
    }
    BV_LOG_INFO(getLogger(), "Network interfaces changed, stopping VPN service");
    teardownInterfaceWatcher();
    // Only an up tunnel is restarted. A start, or the helper's own reconnect,
    // goes on unwatched: announcing a restart there would turn the screen's
    // "Reconnecting..." into a "Connecting..." that nothing does.
    if (state == Connected)
        emit owner->restarting();
    restart();
}

}  // namespace bvUI
