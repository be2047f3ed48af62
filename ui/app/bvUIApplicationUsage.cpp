// Restarting the usage and feature pollers, and the features they bring.
#include <cstdint>
#include <limits>

#include <QtGlobal>

#include "ui/app/bvUIApplicationImpl.h"
#include "ui/platform/bvUILogging.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// The feature id looked up in the request's feature map; its on flag decides torrentAllowed.
const char* const kTorrentFeature = "bittorrent";

// The pollers take their interval as an int; the usage record may say anything.
int pollerInterval(std::int64_t seconds)
{
    // Clamps to the int range before narrowing: a record of 5,000,000,000 seconds gives
    // 2,147,483,647 rather than a wrapped value, and a negative value is kept as it is.
    const std::int64_t low = std::numeric_limits<int>::min();
    const std::int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(qBound(low, seconds, high));
}

bool isFeatureOn(const bvACC::FeatureRequest& features, const char* id)
{
    // A feature missing from the map counts as off, just like one that is present with on set to
    // false.
    const auto found = features.features().find(id);
    return found != features.features().end() && found->second.on;
}

}  // namespace

void Application::Impl::updateBandWidthUsage(BandwidthUsageEvent event)
{
    // Outside logged-in and signing-in nothing happens at all, not even the free-plan graph
    // redraw.
    if (!loginStateMachine.isLoggedIn() && !loginStateMachine.isSigningIn())
        return;
    const std::int64_t interval = bandwidthRefreshInterval;
    BV_LOG_DEBUG(getLogger(), "Bandwidth timer:" << interval);
    // On sign-out the pollers keep their interval and send nothing; only the free-plan drawing
    // below runs. Otherwise both pollers get the same clamped interval and each sends one request
    // at once.
    if (event != BandwidthUsageEvent::SignedOut) {
        featureController.setInterval(pollerInterval(interval));
        bandwidthController.setInterval(pollerInterval(interval));
        featureController.sendRequest();
        bandwidthController.sendRequest();
    }
    if (mainMenu.isFreePlan) {
        mainMenu.drawGraph();
        mainMenu.drawRewards();
    }
}

void Application::Impl::updateBandwidthUsageOnLogin()
{
    BV_LOG_DEBUG(getLogger(), "==== updateBandwidthUsageOnLogin ====");
    // Login takes the full path: both intervals are set, both requests are sent and free-plan
    // graphs are redrawn.
    updateBandWidthUsage(BandwidthUsageEvent::LoggedIn);
}

void Application::Impl::onOverBandwidthOff()
{
    BV_LOG_DEBUG(getLogger(), "Over bandwidth screen shown - turn off button clicked.");
    mainMenu.ui->free_over_bandwidth_page->hide();
    mainMenu.bandwidthWarning(true);
    mainMenu.on_free_home_clicked();
    mainMenu.showMap(true);
}

void Application::Impl::onUpdateFeatureStatus(const bvACC::FeatureRequest& features)
{
    BV_LOG_INFO(getLogger(), "====onUpdateFeatureStatus===");
    // Every feature update makes sure the torrent client check is running, whether or not the
    // permission changed.
    if (!btCheckerController.isTorrentClientCheckActive())
        btCheckerController.startTorrentClientCheck();

    // Only a change of the torrent permission goes further; an unchanged answer returns here.
    const bool wasAllowed = torrentAllowed;
    torrentAllowed = isFeatureOn(features, kTorrentFeature);
    if (torrentAllowed == wasAllowed)
        return;

    // A running torrent client is handled by onTorrentClientDetected in place of the region check
    // below.
    if (btCheckerController.isTorrentClientRunning()) {
        onTorrentClientDetected();
        return;
    }
    const bool onTunnel = connectionStateMachine.isConnected() || connectionStateMachine.isConnecting();
    // When permission is withdrawn while the tunnel is up or coming up in the torrent region, the
    // region controller is moved off that region.
    if (wasAllowed && onTunnel &&
        account.regionCountryCode().toString() == regionController.getTorrentRegionCode()) {
        regionController.switchToRegion("");
    }
}

}  // namespace bvUI
