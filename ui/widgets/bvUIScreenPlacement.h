#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace bvUI {

// Whether a tray told where its icon is. Until the icon is embedded Qt reports
// an empty rectangle, or one at the origin of the screen.
bool isKnownIconGeometry(const QRect& icon);

// The screen holding `area`'s centre; the primary screen when none does (null
// only when there is no screen at all).
QScreen* screenHolding(const QRect& area);

// `topLeft` moved the least so that a window of `size` lies wholly in `area`; a
// window larger than `area` keeps its top-left corner at the area's.
QPoint keptInside(const QPoint& topLeft, const QSize& size, const QRect& area);

// keptInside the available geometry (without panels and docks) of the screen
// holding `anchor`; `topLeft` itself when there is no screen.
QPoint keptOnScreenOf(const QRect& anchor, const QPoint& topLeft, const QSize& size);

}  // namespace bvUI
