// Torrent clients and open Wi-Fi networks.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// Torrent detection, its disappearance and the notification button each log one line; no region
// change is offered.
void Application::Impl::onTorrentClientDetected()
{
    BV_LOG_DEBUG(getLogger(), "==== onTorrentClientDetected (not yet built) ====");
}

void Application::Impl::onTorrentClientVanished()
{
    BV_LOG_DEBUG(getLogger(), "==== onTorrentClientVanished (not yet built) ====");
}

void Application::Impl::onTorrentNotificationButtonPressed()
{
    BV_LOG_DEBUG(getLogger(), "==== onTorrentNotificationButtonPressed (not yet built) ====");
}

// The Wi-Fi security handlers below log only, so no page opens whether or not the user is signed
// in.
void Application::Impl::onWifiSecurity()
{
    BV_LOG_DEBUG(getLogger(), "==== onWifiSecurity (not yet built) ====");
}

void Application::Impl::onWifiSecurityProtectionStatusChanged()
{
    BV_LOG_DEBUG(getLogger(), "==== onWifiSecurityProtectionStatusChanged (not yet built) ====");
}

void Application::Impl::showWifiSecurity()
{
    BV_LOG_DEBUG(getLogger(), "==== showWifiSecurity (not yet built) ====");
}

void Application::Impl::showWifiSecurityNotLoggedIn()
{
    BV_LOG_DEBUG(getLogger(), "==== showWifiSecurityNotLoggedIn (not yet built) ====");
}

void Application::Impl::onTestOnboardingClicked()
{
    BV_LOG_DEBUG(getLogger(), "==== onTestOnboardingClicked (not yet built) ====");
}

void Application::Impl::onWillingLeaveTorrentRegion()
{
    BV_LOG_DEBUG(getLogger(), "==== onWillingLeaveTorrentRegion (not yet built) ====");
}

// Reads no state: the result is fixed whatever accounts exist.
bool Application::Impl::hasPreviousUser() const
{
    // Any branch that tests for a previous user therefore always takes the no-previous-user path.
    return false;
}

}  // namespace bvUI
