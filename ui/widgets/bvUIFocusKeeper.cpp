#include "ui/widgets/bvUIFocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace bvUI {

FocusKeeper::FocusKeeper(QWidget* control) : QObject(control), m_control(control)
{
    control->installEventFilter(this);
    // The user's keys and clicks arrive at the window's other widgets.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusKeeper::onFocusChanged);
}

void FocusKeeper::onFocusChanged(QWidget* old, QWidget*)
{
    // setEnabled(false) marks the control before it passes the focus on.
    if (old == m_control && m_control->testAttribute(Qt::WA_ForceDisabled))
        m_waiting = true;
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_waiting)
        return false;
    const QEvent::Type type = event->type();
    if (watched == m_control && type == QEvent::EnabledChange && m_control->isEnabled()) {
        m_waiting = false;
        m_control->setFocus(Qt::OtherFocusReason);
    } else if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == m_control->window()) {
        m_waiting = false;  // the user went on elsewhere
    }
    return false;
}

}  // namespace bvUI
