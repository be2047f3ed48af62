// Pop-up notifications, silent while the main window shows.
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "ui/app/bvUIApplicationImpl.h"
#include "ui/platform/bvUILogging.h"
#include "ui/notify/bvUINotificationWidget.h"

namespace bvUI {

void Application::Impl::showNotification(QString msg, QString details, bool cancelPrevious, int priority)
{
    // The open window tells the user everything a card would.
    if (mainMenu.isVisible())
        return;
    const NotificationWidgetPtr card = NotificationWidget::create(msg, details, priority);
    // Without a status icon there is nowhere to anchor the card.
    if (!systemIconViewController.isVisible())
        return;

    // Centred under the icon, its top just below the menu bar of the screen
    // that holds the pointer (the icon's x stands for every screen).
    const QRect icon = systemIconViewController.getGeometry();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int screenTop = screen ? screen->geometry().top() : 0;
    const int x = icon.left() + (icon.right() + 1 - icon.left()) / 2 - card->rect().width() / 2;
    const int y = screenTop + (icon.bottom() + 1 - icon.top());
    card->move(x, y);

    if (cancelPrevious)
        notificationManager.clear();
    notificationManager.show(card, priority == 1 ? 3000 : 5000);
}

void Application::Impl::showActionNotification(QString, QString, QString)
{
    BV_LOG_DEBUG(getLogger(), "==== showActionNotification ====");
}

}  // namespace bvUI
