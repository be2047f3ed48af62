// Start-up: first use, the wiring of every part, installation, placement under the status icon.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// The argc reference and argv are unnamed and unread; only a debug line is written, so no part is
// created or wired by this call.
void Application::Impl::initApp(int&, char**)
{
    BV_LOG_DEBUG(getLogger(), "==== initApp (not yet built) ====");
}

// The three connect... methods each log one line and connect nothing, so signals reach no slot
// through them.
void Application::Impl::connectServiceSignals()
{
    BV_LOG_DEBUG(getLogger(), "==== connectServiceSignals (not yet built) ====");
}

void Application::Impl::connectReachabilitySignals()
{
    BV_LOG_DEBUG(getLogger(), "==== connectReachabilitySignals (not yet built) ====");
}

void Application::Impl::connectControllerSignals()
{
    BV_LOG_DEBUG(getLogger(), "==== connectControllerSignals (not yet built) ====");
}

void Application::Impl::handleBadInstallLocationFailure()
{
    BV_LOG_DEBUG(getLogger(), "==== handleBadInstallLocationFailure (not yet built) ====");
}

void Application::Impl::handleServiceInstallFailure()
{
    BV_LOG_DEBUG(getLogger(), "==== handleServiceInstallFailure (not yet built) ====");
}

// No geometry is computed; the widget stays wherever it already was.
void Application::Impl::setWidgetPosition()
{
    BV_LOG_DEBUG(getLogger(), "==== setWidgetPosition (not yet built) ====");
}

// The bool is unnamed and ignored; no window is shown, only the log line.
void Application::Impl::showConnectionWindow(bool)
{
    BV_LOG_DEBUG(getLogger(), "==== showConnectionWindow (not yet built) ====");
}

// Activation and deactivation of the connection window both log only.
void Application::Impl::onConnectionWndActive()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectionWndActive (not yet built) ====");
}

void Application::Impl::onConnectionWndInactive()
{
    BV_LOG_DEBUG(getLogger(), "==== onConnectionWndInactive (not yet built) ====");
}

}  // namespace bvUI
