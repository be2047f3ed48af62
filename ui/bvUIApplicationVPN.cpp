// The user's and the program's VPN requests turned into the controller's operations.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// User-initiated connect, disconnect and cancel each log one line and send no operation to the VPN
// controller.
void Application::Impl::performUserInitiatedVPNConnect()
{
    BV_LOG_DEBUG(getLogger(), "==== performUserInitiatedVPNConnect (not yet built) ====");
}

void Application::Impl::onConnectionStatusButtonClicked()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectionStatusButtonClicked (not yet built) ====");
}

void Application::Impl::onConnectionStatusMenuClicked()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectionStatusMenuClicked (not yet built) ====");
}

// A requested status change is logged only; the connection state is left unchanged.
void Application::Impl::onConnectionStatusChangeRequested()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectionStatusChangeRequested (not yet built) ====");
}

// Start, stop and restart notifications from the VPN each log only, so the displayed status does
// not follow them from here.
void Application::Impl::onVPNStarted()
{
    BV_LOG_DEBUG(getLogger(), "==== onVPNStarted (not yet built) ====");
}

void Application::Impl::onVPNStopped()
{
    BV_LOG_DEBUG(getLogger(), "==== onVPNStopped (not yet built) ====");
}

void Application::Impl::onVPNRestarting()
{
    BV_LOG_DEBUG(getLogger(), "==== onVPNRestarting (not yet built) ====");
}

// Both after-login methods log only, so signing in leads to no VPN action through them.
void Application::Impl::initVPNAfterLogin()
{
    BV_LOG_DEBUG(getLogger(), "==== initVPNAfterLogin (not yet built) ====");
}

void Application::Impl::onVPNAfterLogin()
{
    BV_LOG_DEBUG(getLogger(), "==== onVPNAfterLogin (not yet built) ====");
}

// startVPN, stopVPN and cancelVPN each write a debug line and nothing else; the tunnel keeps
// whatever state it had.
void Application::Impl::startVPN()
{
    BV_LOG_DEBUG(getLogger(), "==== startVPN (not yet built) ====");
}

void Application::Impl::stopVPN()
{
    BV_LOG_DEBUG(getLogger(), "==== stopVPN (not yet built) ====");
}

void Application::Impl::cancelVPN()
{
    BV_LOG_DEBUG(getLogger(), "==== cancelVPN (not yet built) ====");
}

// The region is taken by non-const reference but neither read nor modified.
void Application::Impl::startVPNforSelectedRegion(bvGEO::Region&)
{
    BV_LOG_DEBUG(getLogger(), "==== startVPNforSelectedRegion (not yet built) ====");
}

// login, onboarded and welcome log only; no page changes.
void Application::Impl::login()
{
    BV_LOG_DEBUG(getLogger(), "==== login (not yet built) ====");
}

void Application::Impl::onboarded()
{
    BV_LOG_DEBUG(getLogger(), "==== onboarded (not yet built) ====");
}

void Application::Impl::welcome()
{
    BV_LOG_DEBUG(getLogger(), "==== welcome (not yet built) ====");
}

// No transition or page switch happens; the call only logs.
void Application::Impl::transitionUI()
{
    BV_LOG_DEBUG(getLogger(), "==== transitionUI (not yet built) ====");
}

// Reconnecting and a dropped connection each log one line; no reconnect is attempted.
void Application::Impl::reconnectVPN()
{
    BV_LOG_DEBUG(getLogger(), "==== reconnectVPN (not yet built) ====");
}

void Application::Impl::connectionDropped()
{
    BV_LOG_DEBUG(getLogger(), "==== connectionDropped (not yet built) ====");
}

void Application::Impl::showTorrentClientRegionError()
{
    BV_LOG_DEBUG(getLogger(), "==== showTorrentClientRegionError (not yet built) ====");
}

// The user's disconnect and cancel requests below reach no controller; each writes only its marker
// line.
void Application::Impl::performUserInitiatedVPNDisconnect()
{
    BV_LOG_DEBUG(getLogger(), "==== performUserInitiatedVPNDisconnect (not yet built) ====");
}

void Application::Impl::performUserInitiatedVPNCancel()
{
    BV_LOG_DEBUG(getLogger(), "==== performUserInitiatedVPNCancel (not yet built) ====");
}

}  // namespace bvUI
