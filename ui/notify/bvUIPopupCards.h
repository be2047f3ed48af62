#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace bvUI {

class NotificationManager;
class SystemIconViewController;

// How long a card of this priority stays: 3 s, 5 s, or until cleared.
int popupCardTimeoutMs(int priority);

// The card's top-left corner: centred under the status icon (an inclusive
// rectangle), its top 7 px above the icon's height below the screen's top.
QPoint popupCardPosition(const QRect& statusIcon, int cardWidth, int screenTop);

// Makes a card, places it under the status icon on the screen under the mouse
// pointer, clears the queue first when asked and queues the card for
// `timeoutMs`. GUI thread only; null collaborators show nothing.
void showPopupCard(NotificationManager* notificationManager, SystemIconViewController* systemIcon,
                   const QString& title, const QString& text, int priority, bool clearFirst, int timeoutMs);

}  // namespace bvUI
