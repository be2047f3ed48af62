// Server discovery and the start of the tunnel.
#include <cstdlib>
#include <sstream>
#include <vector>

#include <boost/make_shared.hpp>

#include "components/api/bvAPIRequest.h"
#include "components/core/bvCORSha1.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/connection/bvUIVPNConnectionControllerImpl.h"
#include "vpn/bvVPNServiceInterface.h"
#include "vpn/bvVPNUser.h"
#include "ui/connection/bvUIServerOverride.h"

namespace bvUI {

namespace {

// The service is never told the device id itself: discovery and the tunnel
// both name the device by the id's SHA-1.
bvCOR::Sha1 deviceSerial(const bvACC::Device& device) { return bvCOR::Sha1(device.id().toString()); }

std::string describeFailure(const bvAPI::Request& r)
{
    std::ostringstream text;
    text << "No servers returned from discovery:\n"
         << "networkCode: " << r.networkCode() << "\n"
         << "connectStatus: " << r.connectStatus() << "\n"
         << "httpStatus: " << r.httpStatus() << "\n"
         << "api errors: ";
    for (const auto& error : r.errors())
        text << "{" << error.code() << "," << error.message() << "}";
    return text.str();
}

// The transfer was aborted because the task was interrupted.
constexpr int kAbortedByInterrupt = 42;

}  // namespace

void VPNConnectionController::Impl::startDiscovery(const bvACC::Device& device, const std::string& regionCode,
                                                   unsigned long delayMs)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    BV_LOG_INFO(getLogger(), "Initiating discovery.");
    transition(DiscoveringVPNServers);
    // The mark speaks of the discovery that failed last; this one has not failed.
    discoveryReplyUnreadable = false;
    const bvCOR::Sha1 serial = deviceSerial(device);
    bvDISC::RequestTaskPtr task;
    if (!regionCode.empty()) {
        selectedRegion = regionCode;
        BV_LOG_INFO(getLogger(), "Selected Region is " << regionCode);
        auto requested = boost::make_shared<bvGEO::Region>(regionCode);
        task = boost::make_shared<bvDISC::RequestTask>(serial, boost::make_shared<bvGEO::Region>(), requested);
    } else {
        selectedRegion.clear();
        BV_LOG_INFO(getLogger(), "Selected Region is default");
        task = boost::make_shared<bvDISC::RequestTask>(serial);
    }
    discoveryTask = task;
    const unsigned int attempt = ++discoveryAttempt;
    if (delayMs != 0)
        task->setDelay(delayMs);

    const boost::weak_ptr<Impl> weakSelf = shared_from_this();
    task->sigFinished.connect(bvCOR::AsyncTask::Signal::slot_type([this, attempt, device](bvCOR::AsyncTaskWeakPtr) {
                                  onDiscoveryComplete(attempt, device);
                              }).track(weakSelf));
    task->sigInterrupted.connect(bvCOR::AsyncTask::Signal::slot_type([this, attempt](bvCOR::AsyncTaskWeakPtr) {
                                     onDiscoveryInterrupted(attempt);
                                 }).track(weakSelf));
    task->submit();
}

bool VPNConnectionController::Impl::lastDiscoveryReplyUnreadable()
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    return discoveryReplyUnreadable;
}

bool VPNConnectionController::Impl::isCurrentDiscovery(unsigned int attempt) const
{
    if (attempt == discoveryAttempt)
        return true;
    BV_LOG_INFO(getLogger(), "Dropping the result of discovery " << attempt << ": discovery " << discoveryAttempt
                                                                  << " is the current one.");
    return false;
}

void VPNConnectionController::Impl::onDiscoveryComplete(unsigned int attempt, bvACC::Device device)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (state == Stopped || !isCurrentDiscovery(attempt))
        return;
    if (!discoveryTask) {
        BV_LOG_WARN(getLogger(), "Detected discovery task was interrupted");
        return;
    }
    BV_LOG_INFO(getLogger(), "Discover Complete.");
    bvDISC::RequestTaskPtr task;
    task.swap(discoveryTask);
    dispatcher.post([this, attempt, task, device] { handleDiscoveryComplete(attempt, task, device); });
}

void VPNConnectionController::Impl::onDiscoveryInterrupted(unsigned int attempt)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    if (state == Stopped || !isCurrentDiscovery(attempt))
        return;
    BV_LOG_WARN(getLogger(), "Discovery task interrupted.");
    dispatcher.post([this, attempt] { handleDiscoveryInterrupted(attempt); });
}

void VPNConnectionController::Impl::handleDiscoveryInterrupted(unsigned int attempt)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    // Ended by stop or cancel, or replaced by a newer discovery, after it was posted.
    if (!isCurrentDiscovery(attempt))
        return;
    // The switching mark goes first: the failure's receivers read it.
    setRegionSwitching(false);
    discoveryRetrying = false;
    if (state != Stopped) {
        discoveryTask.reset();
        transition(Stopped);
        emit owner->noVPNServersFound();
    }
}

void VPNConnectionController::Impl::handleDiscoveryComplete(unsigned int attempt, bvDISC::RequestTaskPtr task,
                                                            bvACC::Device device)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    // Ended by stop or cancel, or replaced by a newer discovery, after it was
    // posted: the attempt it belonged to is over, and the one under way must
    // not end on its answer.
    if (!isCurrentDiscovery(attempt))
        return;
    if (state == Stopped) {
        discoveryRetrying = false;
        setRegionSwitching(false);
    } else {
        const bvDISC::Servers chosen = serverOverride();
        const bvDISC::Servers found = chosen.empty() ? task->request().servers() : chosen;
        if (!found.empty()) {
            discoveryRetrying = false;
            // The start reads the switch's mark (no connecting card while switching).
            startVPN(found, device);
            setRegionSwitching(false);
        } else {
            // The switch's mark is cleared before any signal: the disconnected
            // state's entry reads it to re-enable the regions.
            setRegionSwitching(false);
            const bvAPI::Request& r = task->request().request();
            BV_LOG_WARN(getLogger(), describeFailure(r));
            discoveryReplyUnreadable = r.status() == bvAPI::kStatusReplyTooLarge;
            if (r.networkCode() == kAbortedByInterrupt) {
                BV_LOG_INFO(getLogger(), "Discovery cancelled.");
                // Interrupted by the pool (a tunnel came up, say) rather than by
                // stop or cancel: nobody else ends the attempt.
                if (state == DiscoveringVPNServers)
                    transition(Stopped);
                discoveryRetrying = false;
                emit owner->noVPNServersFound();
            } else if (r.networkCode() == 0 || r.isSSLError() || discoveryReplyUnreadable) {
                // The API answered (also with more than a discovery reply can
                // be), or its certificate is wrong: asking again will not help,
                // and a later success would raise a tunnel the user was told is
                // not coming.
                if (discoveryReplyUnreadable)
                    BV_LOG_INFO(getLogger(), "Discovery failed. The reply was too large to read.");
                else
                    BV_LOG_INFO(getLogger(), "Discovery failed. No servers found.");
                // Retrying or not, this ends the chain: the connection machine
                // waits in connecting for exactly this signal.
                transition(Stopped);
                discoveryRetrying = false;
                emit owner->noVPNServersFound();
            } else {
                BV_LOG_INFO(getLogger(), "Discovery failed. Network error while making request.");
                if (!discoveryRetrying)
                    emit owner->noInternetReconnecting();
                transition(Stopped);
                discoveryRetrying = true;
                startDiscovery(device, selectedRegion, 5000);
                BV_LOG_DEBUG(getLogger(), "Discovery restarted");
            }
        }
    }
}

void VPNConnectionController::Impl::startVPN(const bvDISC::Servers& chosen, const bvACC::Device& device)
{
    boost::recursive_mutex::scoped_lock lock(stateMutex);
    BV_LOG_INFO(getLogger(), "Starting VPN.");
    transition(ConnectingToVPNServer);
    savedDevice = device;
    if (&chosen != &servers)
        servers = chosen;
    std::vector<bvNET::Endpoint> endpoints;
    for (const auto& server : servers)
        endpoints.push_back(server->endpoint());
    const bvVPN::User user(bvVPN::User::UserID(deviceSerial(device).str()),
                           bvVPN::User::Password(device.password().toString()));
    serviceInterface.start(user, endpoints);
    tunnelAnswer.expect(kTunnelStartAnswerLimitMs);
    if (!(mainMenu() && mainMenu()->regionSwitching))
        showNotification(tr("Connecting..."), tr("Just one sec! We're encrypting your internet connection."), true,
                         0);
    setupInterfaceWatcher();
}

}  // namespace bvUI
