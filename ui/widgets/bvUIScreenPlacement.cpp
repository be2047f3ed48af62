#include "ui/widgets/bvUIScreenPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace bvUI {

bool isKnownIconGeometry(const QRect& icon)
{
    return !icon.isEmpty() && icon.topLeft() != QPoint(0, 0);
}

QScreen* screenHolding(const QRect& area)
{
    if (QScreen* screen = QGuiApplication::screenAt(area.center()))
        return screen;
    return QGuiApplication::primaryScreen();
}

QPoint keptInside(const QPoint& topLeft, const QSize& size, const QRect& area)
{
    // The right and bottom edges first, so that a window wider or taller than
    // the area ends at its left or top edge.
    const int x = std::max(area.left(), std::min(topLeft.x(), area.left() + area.width() - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.top() + area.height() - size.height()));
    return QPoint(x, y);
}

QPoint keptOnScreenOf(const QRect& anchor, const QPoint& topLeft, const QSize& size)
{
    const QScreen* screen = screenHolding(anchor);
    return screen ? keptInside(topLeft, size, screen->availableGeometry()) : topLeft;
}

}  // namespace bvUI
