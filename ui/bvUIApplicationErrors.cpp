// Failures told to the user: pop-up, banner and page.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// Every method in this file writes one debug line naming itself and returns, so no pop-up, banner
// or page is shown to the user by any of them.
void Application::Impl::showNoInternetDetectedError()
{
    BV_LOG_DEBUG(getLogger(), "==== showNoInternetDetectedError (not yet built) ====");
}

void Application::Impl::showHotspotDetectedError()
{
    BV_LOG_DEBUG(getLogger(), "==== showHotspotDetectedError (not yet built) ====");
}

void Application::Impl::showProxyDetectedError()
{
    BV_LOG_DEBUG(getLogger(), "==== showProxyDetectedError (not yet built) ====");
}

void Application::Impl::showNoInternetReconnecting()
{
    BV_LOG_DEBUG(getLogger(), "==== showNoInternetReconnecting (not yet built) ====");
}

void Application::Impl::hideNoInternetDetectedError()
{
    BV_LOG_DEBUG(getLogger(), "==== hideNoInternetDetectedError (not yet built) ====");
}

// Shares its result with showHotspotDetectedError above: one log line, no visible change.
void Application::Impl::showHotspotError()
{
    BV_LOG_DEBUG(getLogger(), "==== showHotspotError (not yet built) ====");
}

void Application::Impl::showHTTPProxyError()
{
    BV_LOG_DEBUG(getLogger(), "==== showHTTPProxyError (not yet built) ====");
}

// The no-servers, driver-load, auth and fatal-error reports below each log only, so a failed
// connect leaves the window as it was.
void Application::Impl::showNoServersFoundError()
{
    BV_LOG_DEBUG(getLogger(), "==== showNoServersFoundError (not yet built) ====");
}

void Application::Impl::showTunnelDriverLoadError()
{
    BV_LOG_DEBUG(getLogger(), "==== showTunnelDriverLoadError (not yet built) ====");
}

void Application::Impl::showAuthFailedError()
{
    BV_LOG_DEBUG(getLogger(), "==== showAuthFailedError (not yet built) ====");
}

// A fatal VPN error is logged at debug level only; the program keeps running and nothing is shown.
void Application::Impl::showVPNFatalError()
{
    BV_LOG_DEBUG(getLogger(), "==== showVPNFatalError (not yet built) ====");
}

void Application::Impl::showNoConnectableServersError()
{
    BV_LOG_DEBUG(getLogger(), "==== showNoConnectableServersError (not yet built) ====");
}

// A click on the widget's show control logs and returns; the window is neither shown nor focused.
void Application::Impl::onWidgetShowClicked()
{
    BV_LOG_DEBUG(getLogger(), "==== onWidgetShowClicked (not yet built) ====");
}

// No menu is built or attached to anything by this call.
void Application::Impl::setContextMenu()
{
    BV_LOG_DEBUG(getLogger(), "==== setContextMenu (not yet built) ====");
}

void Application::Impl::onUpgradeAccount()
{
    BV_LOG_DEBUG(getLogger(), "==== onUpgradeAccount (not yet built) ====");
}

// Logs only; any protected or unprotected indicator keeps whatever it last showed.
void Application::Impl::showUnprotectedStatus()
{
    BV_LOG_DEBUG(getLogger(), "==== showUnprotectedStatus (not yet built) ====");
}

}  // namespace bvUI
