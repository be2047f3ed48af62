// The two state machines' transitions and hook-ups, and the sign-in states' reactions.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// connectLoginMachine and connectConnectionMachine each log one line and add no transitions or
// connections, so neither machine gets anything from these calls.
void Application::Impl::connectLoginMachine()
{
    BV_LOG_DEBUG(getLogger(), "==== connectLoginMachine (not yet built) ====");
}

// No state's entered or exited signal is connected here, so the sign-in handlers below run only if
// connected elsewhere.
void Application::Impl::connectLoginStates()
{
    BV_LOG_DEBUG(getLogger(), "==== connectLoginStates (not yet built) ====");
}

void Application::Impl::connectConnectionMachine()
{
    BV_LOG_DEBUG(getLogger(), "==== connectConnectionMachine (not yet built) ====");
}

// Like connectLoginStates, logs only; the connection-state handlers get no connections from it.
void Application::Impl::connectConnectionStates()
{
    BV_LOG_DEBUG(getLogger(), "==== connectConnectionStates (not yet built) ====");
}

// Writes its debug line on every call; nothing records that the page was shown.
void Application::Impl::showWifiSecurityPageOnce()
{
    BV_LOG_DEBUG(getLogger(), "==== showWifiSecurityPageOnce (not yet built) ====");
}

void Application::Impl::onLoggedOut()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoggedOut (not yet built) ====");
}

// Each sign-in entered/exited pair below logs its own name on entry and exit and changes nothing
// else, so signing in, out or going offline gives the user no visible response from these
// handlers.
void Application::Impl::onLoggedOutEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoggedOutEntered (not yet built) ====");
}

void Application::Impl::onLoggedOutExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoggedOutExited (not yet built) ====");
}

// Entering signing-in starts no request and shows no progress.
void Application::Impl::onSigningInEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onSigningInEntered (not yet built) ====");
}

void Application::Impl::onSigningInExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onSigningInExited (not yet built) ====");
}

// Entering logged-in does not start the VPN or any usage poll from here; initVPNAfterLogin is not
// called.
void Application::Impl::onLoggedInEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoggedInEntered (not yet built) ====");
}

void Application::Impl::onLoggedInExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoggedInExited (not yet built) ====");
}

void Application::Impl::onSigningOutEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onSigningOutEntered (not yet built) ====");
}

void Application::Impl::onSigningOutExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onSigningOutExited (not yet built) ====");
}

void Application::Impl::onOfflineEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onOfflineEntered (not yet built) ====");
}

void Application::Impl::onOfflineExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onOfflineExited (not yet built) ====");
}

// The hotspot and proxy-wait handlers of the sign-in states share the log-only behaviour of their
// connection-state counterparts.
void Application::Impl::onLoginHotspotEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoginHotspotEntered (not yet built) ====");
}

void Application::Impl::onLoginHotspotExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoginHotspotExited (not yet built) ====");
}

void Application::Impl::onLoginWaitingForProxyAuthEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoginWaitingForProxyAuthEntered (not yet built) ====");
}

void Application::Impl::onLoginWaitingForProxyAuthExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onLoginWaitingForProxyAuthExited (not yet built) ====");
}

}  // namespace bvUI
