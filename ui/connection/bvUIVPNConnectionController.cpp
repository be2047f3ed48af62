#include "ui/connection/bvUIVPNConnectionController.h"

#include <boost/make_shared.hpp>

#include "components/net/state/bvNETNetworkChangeNotifier.h"
#include "ui/platform/bvUILogging.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/notify/bvUIPopupCards.h"
#include "ui/connection/bvUIVPNConnectionControllerImpl.h"
#include "vpn/bvVPNServiceInterface.h"

namespace bvUI {

namespace {
const char* const kStateNames[] = {"Stopped",   "TestingNCSI", "DiscoveringVPNServers", "ConnectingToVPNServer",
                                   "Connected", "Stopping",    "Restarting",            "Cancelling"};
}  // namespace

VPNConnectionController::VPNConnectionController(bvVPN::ServiceInterface& serviceInterface,
                                                 NotificationManager* notificationManager,
                                                 SystemIconViewController* systemIcon,
                                                 InAppNotifyController* inAppNotify,
                                                 ReachabilityMonitor* reachabilityMonitor)
    : QObject(nullptr),
      m_impl(boost::make_shared<Impl>(serviceInterface, notificationManager, this, systemIcon, inAppNotify,
                                      reachabilityMonitor))
{
}

VPNConnectionController::~VPNConnectionController() = default;

void VPNConnectionController::start(const bvACC::Device& device, const bvACC::RegionCountryCode* region,
                                    bool useGivenRegion)
{
    m_impl->start(device, region, useGivenRegion);
}
void VPNConnectionController::stop() { m_impl->stop(); }
void VPNConnectionController::cancel() { m_impl->cancel(); }
void VPNConnectionController::restart() { m_impl->restart(); }
void VPNConnectionController::performUpdate(const boost::filesystem::path& installerPath,
                                            const boost::filesystem::path& installerConfigPath, int monitorPort)
{
    m_impl->performUpdate(installerPath, installerConfigPath, monitorPort);
}
bvGEO::Region VPNConnectionController::getConnectedRegion() { return m_impl->getConnectedRegion(); }
bvVPN::UpdateRefusal VPNConnectionController::lastUpdateRefusal() const
{
    return m_impl->lastUpdateRefusal();
}
bool VPNConnectionController::serviceLost(bool bringTunnelBack) { return m_impl->onServiceLost(bringTunnelBack); }

void VPNConnectionController::helperChannelEnded() { m_impl->onHelperChannelEnded(); }
void VPNConnectionController::helperOwesNoStop() { m_impl->onHelperOwesNoStop(); }

const char* VPNConnectionController::Impl::stateName(int state)
{
    if (state < Stopped || state > Cancelling)
        return "(unknown)";
    return kStateNames[state];
}

VPNConnectionController::Impl::Impl(bvVPN::ServiceInterface& serviceInterface,
                                    NotificationManager* notificationManager, VPNConnectionController* owner,
                                    SystemIconViewController* systemIcon, InAppNotifyController* inAppNotify,
                                    ReachabilityMonitor* reachabilityMonitor)
    : serviceInterface(serviceInterface),
      notificationManager(notificationManager),
      owner(owner),
      systemIcon(systemIcon),
      inAppNotify(inAppNotify),
      reachabilityMonitor(reachabilityMonitor),
      tunnelAnswer(owner, QStringLiteral("tunnelAnswerLimit"), [this] { onTunnelAnswerOverdue(); }),
      updateAnswer(owner, QStringLiteral("updateAnswerLimit"), [this] { onUpdateAnswerOverdue(); })
{
    // The raw pointer is bound: the proxy's signals are only raised while the
    // client's I/O thread runs, which the application stops before this goes.
    serviceInterface.sigConnected().connect([this](const bvNET::Endpoint& endpoint) { onVPNConnected(endpoint); });
    serviceInterface.sigReconnecting().connect([this] { onVPNReconnecting(); });
    serviceInterface.sigStopped().connect([this] { onVPNStopped(); });
    serviceInterface.sigTunnelDriverLoadError().connect([this] { onTunnelDriverLoadError(); });
    serviceInterface.sigFatalError().connect([this] { onVPNFatalError(); });
    serviceInterface.sigAuthFailed().connect([this] { onVPNAuthFailed(); });
    serviceInterface.sigConnectedByAnotherUser().connect([this] { onVPNConnectedByAnotherUser(); });
    serviceInterface.sigUpdateStarted().connect([this] { onVPNUpdateStarted(); });
    serviceInterface.sigUpdateError().connect([this] { onVPNUpdateError(); });
}

VPNConnectionController::Impl::~Impl() = default;

void VPNConnectionController::Impl::transition(State next)
{
    BV_LOG_DEBUG(getLogger(),
                 "VPN connection state changed (" << stateName(state) << " ==> " << stateName(next) << ")");
    state = next;
}

void VPNConnectionController::Impl::start(const bvACC::Device& device, const bvACC::RegionCountryCode* region,
                                          bool useGivenRegion)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    // A Stop given up on keeps its "stopped" owed: should it still come, it is
    // that Stop's answer, not the failure of the attempt begun here.
    switch (state) {
    case Connected:
        // The tunnel is up already: say so again rather than leave the caller waiting.
        BV_LOG_DEBUG(getLogger(), "Current state is: " << stateName(state) << ".");
        emit owner->connected();
        return;
    case TestingNCSI:
    case DiscoveringVPNServers:
    case ConnectingToVPNServer:
    case Stopping:
        BV_LOG_DEBUG(getLogger(), "Current state is: " << stateName(state) << ".");
        return;
    default:
        break;
    }
    std::string code;
    if (!useGivenRegion)
        code = selectedRegion;
    else if (region)
        code = region->toString();
    // A new attempt: its own failed start may be rediscovered again.
    rediscoveredAfterFailedStart = false;
    startDiscovery(device, code, 0);
}

void VPNConnectionController::Impl::rediscover(const bvACC::Device& device)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    startDiscovery(device, selectedRegion, 0);
}

void VPNConnectionController::Impl::endDiscoveryTask()
{
    bvDISC::RequestTaskPtr task;
    bool discovering = false;
    {
        boost::recursive_mutex::scoped_lock lock(stateMutex);
        // Whatever this discovery still reports, or has already posted, is stale.
        ++discoveryAttempt;
        task = discoveryTask;
        discovering = task || state == DiscoveringVPNServers;
    }
    if (task) {
        // The task's handlers take the lock meanwhile, so it is not held here.
        task->interrupt();
        task->join();
    }
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (task && discoveryTask == task)
        discoveryTask.reset();
    // A region switch lasts for one discovery's result; this one will bring none.
    if (discovering)
        setRegionSwitching(false);
}

void VPNConnectionController::Impl::showDisconnectedCard()
{
    showNotification(tr("Disconnected"), tr("Brevanto VPN is disconnected. Your connection is now unprotected."),
                     false, 1);
}

void VPNConnectionController::Impl::stop()
{
    {
        boost::recursive_mutex::scoped_lock lock(stateMutex);
        disconnectedCardDue = false;
        if (state == Stopped) {
            // Nothing to end, but the caller waits for the answer all the same.
            showDisconnectedCard();
            emit owner->disconnected();
            return;
        }
    }
    endDiscoveryTask();
    teardownInterfaceWatcher();

    boost::recursive_mutex::scoped_lock lock(stateMutex);
    switch (state) {
    case Connected:
        BV_LOG_DEBUG(getLogger(), "Requesting VPN become stopped.");
        serviceInterface.stop();
        tunnelAnswer.expect(kTunnelStopAnswerLimitMs);
        // The card tells of a tunnel that is down: once the helper says so.
        disconnectedCardDue = true;
        transition(Stopping);
        break;
    case ConnectingToVPNServer:
        // The helper ignores Stop while it starts a tunnel; Cancel ends the start
        // and its stopped notification finishes this stop.
        BV_LOG_DEBUG(getLogger(), "Requesting VPN cancel connecting.");
        serviceInterface.cancel();
        tunnelAnswer.expect(kTunnelStopAnswerLimitMs);
        disconnectedCardDue = true;
        transition(Stopping);
        break;
    case Stopped:
        showDisconnectedCard();
        break;
    default:
        // Nothing at the helper to wait for (discovering), or its answer is no
        // longer awaited (stopping, restarting, cancelling): done now.
        tunnelAnswer.met();
        transition(Stopped);
        showDisconnectedCard();
        emit owner->disconnected();
        break;
    }
    BV_LOG_DEBUG(getLogger(), "State is now: " << stateName(state) << ".");
}

void VPNConnectionController::Impl::cancel()
{
    bool tunnelUp = false;
    {
        boost::recursive_mutex::scoped_lock lock(stateMutex);
        if (state == Stopped) {
            // The attempt ended already (its failure may have gone unheard): the
            // caller's cancelling state still waits for this answer.
            emit owner->disconnected();
            return;
        }
        tunnelUp = state == Connected;
    }
    if (tunnelUp) {
        // Too late to cancel: the tunnel is up, so take it down.
        stop();
        return;
    }
    endDiscoveryTask();
    teardownInterfaceWatcher();

    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (state == ConnectingToVPNServer) {
        BV_LOG_DEBUG(getLogger(), "Requesting VPN cancel connecting.");
        serviceInterface.cancel();
        tunnelAnswer.expect(kTunnelStopAnswerLimitMs);
        transition(Cancelling);
    } else if (state != Stopped) {
        tunnelAnswer.met();
        transition(Stopped);
        emit owner->disconnected();
    }
    BV_LOG_DEBUG(getLogger(), "State is now: " << stateName(state) << ".");
}

void VPNConnectionController::Impl::restart()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    BV_LOG_INFO(getLogger(), "Restarting VPN Connection Controller.");
    if (state == Connected) {
        BV_LOG_INFO(getLogger(), "In restart -- state is Connected");
        serviceInterface.stop();
        tunnelAnswer.expect(kTunnelStopAnswerLimitMs);
        transition(Restarting);
    } else {
        BV_LOG_INFO(getLogger(), "In restart -- state is: " << state);
    }
}

void VPNConnectionController::Impl::performUpdate(const boost::filesystem::path& installerPath,
                                                  const boost::filesystem::path& installerConfigPath, int monitorPort)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    BV_LOG_INFO(getLogger(), "sending performUpdate VPN Connection Controller.");
    BV_LOG_DEBUG(getLogger(), "Current state is: " << stateName(state) << ".");
    updateRequested = true;
    serviceInterface.performUpdate(installerPath, installerConfigPath, monitorPort);
    updateAnswer.expect(kUpdateAnswerLimitMs);
}

// A helper that takes requests but answers none must not keep the client
// waiting: the wait ends as a failure, and the helper is taken as lost.
void VPNConnectionController::Impl::onTunnelAnswerOverdue()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (state == Connected || state == Stopped) {
        // The answer crossed the timer's end.
        BV_LOG_DEBUG(getLogger(), "The helper answered as its time ran out.");
        return;
    }
    BV_LOG_ERROR(getLogger(), "The helper did not answer in time (state " << stateName(state)
                                                                          << "); taking it as lost.");
    teardownInterfaceWatcher();
    savedDevice.reset();
    rediscoveredAfterFailedStart = false;
    // Nothing says the tunnel is down.
    disconnectedCardDue = false;
    stopOverdue = state == Stopping || state == Cancelling;
    transition(Stopped);
    emit owner->serviceUnresponsive();
}

void VPNConnectionController::Impl::onUpdateAnswerOverdue()
{
    BV_LOG_ERROR(getLogger(), "The helper did not answer the update request in time; taking it as lost.");
    {
        // As for a helper that went away: a late "update started" is not this
        // client's any more.
        boost::recursive_mutex::scoped_lock lock(stateMutex);
        updateRequested = false;
    }
    emit owner->serviceUnresponsive();
    emit owner->updateUnanswered();
}

bvVPN::UpdateRefusal VPNConnectionController::Impl::lastUpdateRefusal() const
{
    return serviceInterface.updateRefusal();
}

bvGEO::Region VPNConnectionController::Impl::getConnectedRegion()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    return currentServer ? currentServer->region() : bvGEO::Region();
}

void VPNConnectionController::Impl::showNotification(const QString& title, const QString& text,
                                                     bool cancelPrevious, int priority)
{
    dispatcher.post([this, title, text, cancelPrevious, priority] {
        const MainMenu* window = mainMenu();
        if (window && window->isVisible())
            return;
        showPopupCard(notificationManager, systemIcon, title, text, priority, cancelPrevious,
                      popupCardTimeoutMs(priority));
    });
}

MainMenu* VPNConnectionController::Impl::mainMenu() const
{
    return inAppNotify ? inAppNotify->mainMenu() : nullptr;
}

void VPNConnectionController::Impl::setRegionSwitching(bool on)
{
    if (MainMenu* window = mainMenu())
        window->regionSwitching = on;
}

void VPNConnectionController::Impl::setReconnecting(bool on)
{
    if (MainMenu* window = mainMenu())
        window->vpnReconnecting = on;
}

}  // namespace bvUI
