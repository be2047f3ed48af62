/*
 * Helpers for a pop-up card under the status icon: a display time per priority, the card's
 * top-left corner worked out from the icon's rectangle, and a function that builds the card,
 * places it and hands it to the notification manager.
 */
#include "ui/notify/bvUIPopupCards.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "ui/notify/bvUINotificationManager.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/menu/bvUISystemIconViewController.h"

namespace bvUI {

int popupCardTimeoutMs(int priority)
{
    switch (priority) {
    case 1:
        return 3000;
    case 2:
        return 5000;
    default:
        // Any other priority, 0 included, gets 10000000 ms, about 2.8 hours.
        return 10000000;
    }
}

QPoint popupCardPosition(const QRect& statusIcon, int cardWidth, int screenTop)
{
    // For an icon at left 1000, width 22, and a card 370 wide: 1000 + 11 - 185 = 826.
    const int x = statusIcon.left() + statusIcon.width() / 2 - cardWidth / 2;
    // For an inclusive rectangle bottom - top is the height minus one; a 22 px icon gives
    // screenTop + 21 - 7 = screenTop + 14.
    const int y = screenTop + statusIcon.bottom() - statusIcon.top() - 7;
    return QPoint(x, y);
}

void showPopupCard(NotificationManager* notificationManager, SystemIconViewController* systemIcon,
                   const QString& title, const QString& text, int priority, bool clearFirst, int timeoutMs)
{
    if (!notificationManager || !systemIcon)
        return;
    const NotificationWidgetPtr card = NotificationWidget::create(title, text, priority);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int screenTop = screen ? screen->geometry().top() : 0;
    const QPoint topLeft = popupCardPosition(systemIcon->getGeometry(), card->rect().width(), screenTop);
    card->move(topLeft.x(), topLeft.y());
    // Clearing empties the queue and stops the timer, so the new card goes up at once instead of
    // waiting behind earlier cards.
    if (clearFirst)
        notificationManager->clear();
    notificationManager->show(card, timeoutMs);
}

}  // namespace bvUI
