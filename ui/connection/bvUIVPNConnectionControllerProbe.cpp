// The network probe that may precede discovery, the state predicates and the
// table of the state changes the controller makes.
#include <set>
#include <utility>

#include <boost/make_shared.hpp>

#include "components/api/bvAPIEndpoint.h"
#include "components/net/bvNETNCSITask.h"
#include "ui/platform/bvUILogging.h"
#include "ui/connection/bvUIVPNConnectionControllerImpl.h"

namespace bvUI {

namespace {

typedef VPNConnectionController::Impl Impl;

// Every change of state the controller's methods and handlers make. Besides
// these, any state may fall to Stopped (the helper's errors and its stopped
// notification).
const std::set<std::pair<int, int>> kAllowedTransitions = {
    // start, and the probe before discovery
    {Impl::Stopped, Impl::TestingNCSI},
    {Impl::Stopped, Impl::DiscoveringVPNServers},
    {Impl::Restarting, Impl::DiscoveringVPNServers},
    {Impl::Cancelling, Impl::DiscoveringVPNServers},
    {Impl::TestingNCSI, Impl::DiscoveringVPNServers},
    // servers found
    {Impl::DiscoveringVPNServers, Impl::ConnectingToVPNServer},
    // stop, cancel and restart
    {Impl::TestingNCSI, Impl::Stopping},
    {Impl::DiscoveringVPNServers, Impl::Stopping},
    {Impl::ConnectingToVPNServer, Impl::Stopping},
    {Impl::Connected, Impl::Stopping},
    {Impl::ConnectingToVPNServer, Impl::Cancelling},
    {Impl::Connected, Impl::Restarting},
    // the helper reports the tunnel up (Cancelling sends Cancel once more first)
    {Impl::TestingNCSI, Impl::Connected},
    {Impl::DiscoveringVPNServers, Impl::Connected},
    {Impl::ConnectingToVPNServer, Impl::Connected},
    {Impl::Connected, Impl::Connected},
    {Impl::Stopping, Impl::Connected},
    {Impl::Restarting, Impl::Connected},
    {Impl::Cancelling, Impl::Connected},
    // the helper reports it is reconnecting
    {Impl::TestingNCSI, Impl::ConnectingToVPNServer},
    {Impl::DiscoveringVPNServers, Impl::ConnectingToVPNServer},
    {Impl::ConnectingToVPNServer, Impl::ConnectingToVPNServer},
    {Impl::Connected, Impl::ConnectingToVPNServer},
    {Impl::Stopping, Impl::ConnectingToVPNServer},
    {Impl::Restarting, Impl::ConnectingToVPNServer},
    {Impl::Cancelling, Impl::ConnectingToVPNServer},
};


}  // namespace

// Each of these predicates takes stateMutex, so another thread never reads state while a handler
// is changing it. The mutex is recursive, so a handler that already holds it may call them as
// well.
bool VPNConnectionController::Impl::isConnected()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    return state == Connected;
}

bool VPNConnectionController::Impl::isConnecting()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    // Restarting and Cancelling are not counted as connecting here, even though both lead back to
    // discovery.
    return state == TestingNCSI || state == DiscoveringVPNServers || state == ConnectingToVPNServer;
}

bool VPNConnectionController::Impl::isStopping()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    return state == Stopping;
}

// Any state may move to Stopped; every other pair must be listed in kAllowedTransitions. For
// example, (Connected, Restarting) is listed and allowed, while (Stopped, Connected) is not.
// Values below Stopped or above Cancelling are rejected before the lookup, so those two are taken
// as the lowest and highest states.
bool VPNConnectionController::Impl::isTransitionAllowed(int from, int to)
{
    if (from < Stopped || from > Cancelling || to < Stopped || to > Cancelling)
        return false;
    return to == Stopped || kAllowedTransitions.count(std::make_pair(from, to)) != 0;
}

void VPNConnectionController::Impl::onWifiSecurity()
{
    BV_LOG_INFO(getLogger(), "Detected an unsecure network. Starting the VPN...");
}

void VPNConnectionController::Impl::startNetworkTest(const bvACC::Device& device, const std::string& regionCode,
                                                     boost::shared_ptr<bvNET::NCSITask> probe)
{
    // The lock is held from the transition through submit, so no other handler sees TestingNCSI
    // before networkTest names this probe.
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    BV_LOG_INFO(getLogger(), "Initiating NCSI Test");
    transition(TestingNCSI);
    // A caller may pass its own task; without one, a default NCSITask is made.
    if (!probe)
        probe = boost::make_shared<bvNET::NCSITask>();
    // networkTest keeps the task alive and records which probe is current. id is kept only to
    // compare against it later and is never dereferenced.
    networkTest = probe;
    const bvNET::NCSITask* id = probe.get();
    // shared_from_this needs the Impl to be owned by a boost::shared_ptr already. Tracking the
    // weak pointer stops the slot from being called once the Impl is gone.
    const boost::weak_ptr<Impl> weakSelf = shared_from_this();
    // The worker only reads the result; the GUI thread acts on it.
    probe->sigFinished.connect(bvCOR::AsyncTask::Signal::slot_type([this, id, device, regionCode](
                                                                       bvCOR::AsyncTaskWeakPtr task) {
                                   // If the task has already expired, its result cannot be read
                                   // and NotTested is passed on. The handler treats that like any
                                   // unlisted result and starts discovery.
                                   const boost::shared_ptr<bvCOR::AsyncTask> ended = task.lock();
                                   const int result = ended ? static_cast<bvNET::NCSITask*>(ended.get())->ncsi().result()
                                                            : bvNET::NCSI::NotTested;
                                   dispatcher.post([this, id, result, device, regionCode] {
                                       handleNetworkTestResult(id, result, device, regionCode);
                                   });
                               }).track(weakSelf));
    // The task is submitted only after the slot is connected, so a task that finishes at once
    // still reports.
    probe->submit();
}

void VPNConnectionController::Impl::handleNetworkTestResult(const bvNET::NCSITask* probe, int result,
                                                            const bvACC::Device& device,
                                                            const std::string& regionCode)
{
    // This runs on the GUI thread through the dispatcher and locks again to see the state as it is
    // now, not as it was when the probe ended.
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    // A stop, or a later probe, made this one's result moot.
    if (state != TestingNCSI || networkTest.get() != probe)
        return;
    // With the task dropped, a second delivery for the same id fails the check above.
    networkTest.reset();
    BV_LOG_INFO(getLogger(), "Network Testing Complete.");
    // Proxy authentication and a hotspot stop the controller and notify the owner; a timeout, a
    // pass or any other result goes on to discovery. The signals are emitted with the recursive
    // lock held, so a slot on this thread may call back in.
    switch (result) {
    case bvNET::NCSI::TimedOut:
        BV_LOG_INFO(getLogger(), "NCSI test had a network issue. Continuing trying to connect to a VPN server.");
        break;
    case bvNET::NCSI::ProxyAuthenticationRequired:
        BV_LOG_INFO(getLogger(),
                    "Did not receive HTTP proxy credentials for network test.  Stopping VPN Connection Controller.");
        transition(Stopped);
        emit owner->httpProxyDetected();
        return;
    case bvNET::NCSI::Passed:
        BV_LOG_INFO(getLogger(), "NCSI test passed OK.");
        // Only after a pass is the API host reset before discovery uses it.
        bvAPI::resetAPIHost();
        break;
    case bvNET::NCSI::Hotspot:
        BV_LOG_INFO(getLogger(), "WiFi hotspot detected.");
        transition(Stopped);
        emit owner->hotspotDetected();
        return;
    default:
        break;
    }
    startDiscovery(device, regionCode, 0);
}

}  // namespace bvUI
