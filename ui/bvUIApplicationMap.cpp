// The region list and the map of where the user appears to be.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

void Application::Impl::updateRegionList()
{
    BV_LOG_DEBUG(getLogger(), "==== updateRegionList (not yet built) ====");
}

void Application::Impl::mapRefresh()
{
    BV_LOG_DEBUG(getLogger(), "==== mapRefresh (not yet built) ====");
}

void Application::Impl::showProtectedStatus()
{
    BV_LOG_DEBUG(getLogger(), "==== showProtectedStatus (not yet built) ====");
}

void Application::Impl::updateMapHelper(bvACC::GeoRequest&, int)
{
    BV_LOG_DEBUG(getLogger(), "==== updateMapHelper (not yet built) ====");
}

void Application::Impl::updateMap(int)
{
    BV_LOG_DEBUG(getLogger(), "==== updateMap (not yet built) ====");
}

}  // namespace bvUI
