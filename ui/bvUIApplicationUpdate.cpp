// Handing a downloaded update over to the helper and its installer.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// Every update step here logs one line and returns; the helper receives nothing.
void Application::Impl::performUpdate()
{
    BV_LOG_DEBUG(getLogger(), "==== performUpdate (not yet built) ====");
}

void Application::Impl::updateApplied()
{
    BV_LOG_DEBUG(getLogger(), "==== updateApplied (not yet built) ====");
}

void Application::Impl::updateStarted()
{
    BV_LOG_DEBUG(getLogger(), "==== updateStarted (not yet built) ====");
}

void Application::Impl::updateError()
{
    BV_LOG_DEBUG(getLogger(), "==== updateError (not yet built) ====");
}

void Application::Impl::applyUpdate()
{
    BV_LOG_DEBUG(getLogger(), "==== applyUpdate (not yet built) ====");
}

// Opens no socket and probes no port; one debug line is written.
int Application::Impl::getAvailablePort()
{
    BV_LOG_DEBUG(getLogger(), "==== getAvailablePort (not yet built) ====");
    // -1 lies outside the valid port range 0–65535, so a caller range-checking the result sees no
    // port.
    return -1;
}

}  // namespace bvUI
