// Pop-up notifications, silent while the main window shows.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"

namespace bvUI {

void Application::Impl::showNotification(QString, QString, bool, int)
{
    BV_LOG_DEBUG(getLogger(), "==== showNotification (not yet built) ====");
}

void Application::Impl::showActionNotification(QString, QString, QString)
{
    BV_LOG_DEBUG(getLogger(), "==== showActionNotification (not yet built) ====");
}

}  // namespace bvUI
