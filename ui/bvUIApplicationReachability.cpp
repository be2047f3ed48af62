// Lost and regained networks, and the web API unblocked.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// Regaining the internet connection changes no state here; one debug line is written.
void Application::Impl::onInternetConnectionAvailable()
{
    BV_LOG_DEBUG(getLogger(), "==== onInternetConnectionAvailable (not yet built) ====");
}

// Start and finish of unblocking each log a line with nothing in between them, so no progress is
// shown.
void Application::Impl::onConnectionUnblockingStarted()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectionUnblockingStarted (not yet built) ====");
}

void Application::Impl::onConnectionUnblockingFinished()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectionUnblockingFinished (not yet built) ====");
}

// The reachability handlers below each log one line and return; none of them triggers a reconnect
// or shows an error.
void Application::Impl::onReachabilityConnectionAvailable()
{
    BV_LOG_DEBUG(getLogger(), "==== onReachabilityConnectionAvailable (not yet built) ====");
}

void Application::Impl::onReachabilityConnectionUnavailable()
{
    BV_LOG_DEBUG(getLogger(), "==== onReachabilityConnectionUnavailable (not yet built) ====");
}

// A detected HTTP proxy is logged only; no proxy dialog or wait state follows from this call.
void Application::Impl::onReachabilityConnectionHTTPProxyDetected()
{
    BV_LOG_DEBUG(getLogger(), "==== onReachabilityConnectionHTTPProxyDetected (not yet built) ====");
}

void Application::Impl::onReachabilityConnectionHotspotDetected()
{
    BV_LOG_DEBUG(getLogger(), "==== onReachabilityConnectionHotspotDetected (not yet built) ====");
}

}  // namespace bvUI
