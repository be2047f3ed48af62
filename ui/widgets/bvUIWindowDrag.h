#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace bvUI {

// Lets a frameless window be dragged by any mouse button. A press remembers where
// the pointer grabbed the window; a move while a button is held drags it; a release
// ends the drag. A grab exactly on the window's left column or top row (an offset
// with a zero coordinate) does not drag: (0, 0) doubles as "no drag", and this
// keeps that rule for every window that drags itself.
class WindowDrag
{
public:
    void press(QWidget* widget, const QMouseEvent* event);
    void move(QWidget* widget, const QMouseEvent* event);
    void release();

    QPoint offset() const { return m_offset; }

private:
    QPoint m_offset;
};

}  // namespace bvUI
