// Restarting the usage and feature pollers, and the features they bring.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

// The usage event is taken by value and not read; only a debug line is logged.
void Application::Impl::updateBandWidthUsage(BandwidthUsageEvent)
{
    BV_LOG_DEBUG(getLogger(), "==== updateBandWidthUsage (not yet built) ====");
}

void Application::Impl::updateBandwidthUsageOnLogin()
{
    BV_LOG_DEBUG(getLogger(), "==== updateBandwidthUsageOnLogin (not yet built) ====");
}

void Application::Impl::onOverBandwidthOff()
{
    BV_LOG_DEBUG(getLogger(), "==== onOverBandwidthOff (not yet built) ====");
}

// The feature request is unread; no feature state changes.
void Application::Impl::onUpdateFeatureStatus(const bvACC::FeatureRequest&)
{
    BV_LOG_DEBUG(getLogger(), "==== onUpdateFeatureStatus (not yet built) ====");
}

}  // namespace bvUI
