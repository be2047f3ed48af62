/*
 * Gives a card's display time from its priority and places the card centred under the status icon.
 */
#include "ui/bvUIPopupCards.h"

namespace bvUI {

int popupCardTimeoutMs(int priority)
{
    switch (priority) {
    case 1:
        return 3000;
    case 2:
        return 5000;
    default:
        return 10000000;
    }
}

QPoint popupCardPosition(const QRect& statusIcon, int cardWidth, int screenTop)
{
    // For example, with the icon's left edge at 100, its width 20 and a card width of 200, x is
    // 100 + 10 - 100 = 10.
    const int x = statusIcon.left() + statusIcon.width() / 2 - cardWidth / 2;
    const int y = screenTop + statusIcon.bottom() - statusIcon.top() - 7;
    return QPoint(x, y);
}

}  // namespace bvUI
