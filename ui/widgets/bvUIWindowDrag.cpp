#include "ui/widgets/bvUIWindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace bvUI {

void WindowDrag::press(QWidget* widget, const QMouseEvent* event)
{
    // A widget embedded in another drags inside its parent, from where it was grabbed.
    m_offset = widget->isWindow() ? event->globalPos() - widget->pos() : event->pos();
}

void WindowDrag::move(QWidget* widget, const QMouseEvent* event)
{
    if (!widget->isWindow()) {
        widget->move(widget->mapToParent(event->pos() - m_offset));
        return;
    }
    if (m_offset.x() != 0 && m_offset.y() != 0)
        widget->move(event->globalPos() - m_offset);
}

void WindowDrag::release()
{
    m_offset = QPoint();
}

}  // namespace bvUI
