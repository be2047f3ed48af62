// Sleep and wake: the tunnel goes down before sleep and comes back after.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

void Application::Impl::onSleep()
{
    BV_LOG_DEBUG(getLogger(), "==== onSleep (not yet built) ====");
}

void Application::Impl::onWake()
{
    BV_LOG_DEBUG(getLogger(), "==== onWake (not yet built) ====");
}

void Application::Impl::onPrepareForSleep(bool)
{
    BV_LOG_DEBUG(getLogger(), "==== onPrepareForSleep (not yet built) ====");
}

}  // namespace bvUI
