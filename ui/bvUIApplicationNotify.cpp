// Pop-up notifications, silent while the main window shows.
#include "ui/bvUIApplicationImpl.h"
#include "ui/bvUILogging.h"
#include "ui/bvUIPopupCards.h"

namespace bvUI {

void Application::Impl::showNotification(QString msg, QString details, bool cancelPrevious, int priority)
{
    // The open window tells the user everything a card would.
    if (mainMenu.isVisible())
        return;
    // Without a status icon there is nowhere to anchor the card.
    if (!systemIconViewController.isVisible())
        return;
    const int timeoutMs = priority == 1 ? 3000 : 5000;
    showPopupCard(&notificationManager, &systemIconViewController, msg, details, priority, cancelPrevious, timeoutMs);
}

void Application::Impl::showActionNotification(QString, QString, QString)
{
    BV_LOG_DEBUG(getLogger(), "==== showActionNotification ====");
}

}  // namespace bvUI
