// What each connection state shows.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// Each entered/exited handler in this file writes one debug line carrying its own name and
// returns, so the log's sequence of these markers is the only record of which handlers ran and in
// what order.
void Application::Impl::onDisconnectedEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onDisconnectedEntered (not yet built) ====");
}

void Application::Impl::onDisconnectedExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onDisconnectedExited (not yet built) ====");
}

void Application::Impl::onConnectingEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectingEntered (not yet built) ====");
}

void Application::Impl::onConnectingExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectingExited (not yet built) ====");
}

// Entering or leaving the reconnecting state changes nothing on screen; both calls log only.
void Application::Impl::onReconnectingEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onReconnectingEntered (not yet built) ====");
}

void Application::Impl::onReconnectingExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onReconnectingExited (not yet built) ====");
}

// Entering connected produces no status change here; a caller expecting the protected view to
// appear gets just the debug line.
void Application::Impl::onConnectedEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectedEntered (not yet built) ====");
}

void Application::Impl::onConnectedExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectedExited (not yet built) ====");
}

void Application::Impl::onDisconnectingEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onDisconnectingEntered (not yet built) ====");
}

void Application::Impl::onDisconnectingExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onDisconnectingExited (not yet built) ====");
}

// Cancelling, like disconnecting above, logs on entry and exit with no other side effect, so the
// two states look the same to the user.
void Application::Impl::onCancellingEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onCancellingEntered (not yet built) ====");
}

void Application::Impl::onCancellingExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onCancellingExited (not yet built) ====");
}

// The no-internet, hotspot and proxy-wait handlers below also log only; none of them calls the
// matching show...Error method in ui/bvUIApplicationErrors.cpp.
void Application::Impl::onNoInternetEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onNoInternetEntered (not yet built) ====");
}

void Application::Impl::onNoInternetExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onNoInternetExited (not yet built) ====");
}

void Application::Impl::onHotspotEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onHotspotEntered (not yet built) ====");
}

void Application::Impl::onHotspotExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onHotspotExited (not yet built) ====");
}

void Application::Impl::onWaitingForProxyAuthEntered()
{
    BV_LOG_DEBUG(getLogger(), "==== onWaitingForProxyAuthEntered (not yet built) ====");
}

void Application::Impl::onWaitingForProxyAuthExited()
{
    BV_LOG_DEBUG(getLogger(), "==== onWaitingForProxyAuthExited (not yet built) ====");
}

// Logs its name and returns; no connecting text or icon is set by this call.
void Application::Impl::showConnectingStatus()
{
    BV_LOG_DEBUG(getLogger(), "==== showConnectingStatus (not yet built) ====");
}

}  // namespace bvUI
