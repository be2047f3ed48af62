/*
 * Draws a keyboard focus ring as a transparent overlay covering the whole window. An
 * application-wide event filter sees every widget: Tab or Shift+Tab in the window turns keyboard
 * mode on, a mouse press there turns it off, focus-in retargets the ring, and geometry or
 * visibility changes of the ringed control re-place it. place decides visibility; paintEvent draws
 * the rounded rectangle.
 */
#include "ui/widgets/bvUIFocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QVariant>

namespace bvUI {

namespace {

const QColor kRingColour(0x37, 0xb2, 0xea);
const char* const kRingColourProperty = "bvFocusRingColour";
const char* const kRingAreaProperty = "bvFocusRingArea";
const int kRingWidth = 2;
const int kRingRadius = 4;

}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window), m_window(window)
{
    setObjectName("focus_ring");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Focus and clicks arrive at the window's controls, not at the window.
    qApp->installEventFilter(this);
}

void FocusRing::setRingColour(QWidget* control, const QColor& colour)
{
    control->setProperty(kRingColourProperty, colour);
}

void FocusRing::setRingArea(QWidget* control, QWidget* shown)
{
    // Held through a QPointer, so a deleted area widget reads as null and paintEvent falls back to
    // the control itself.
    control->setProperty(kRingAreaProperty, QVariant::fromValue(QPointer<QObject>(shown)));
}

QWidget* FocusRing::ringedControl() const
{
    return isVisible() ? m_control.data() : nullptr;
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Not the focus reason: Qt also gives "Tab" as the reason when it moves
        // the focus off a control that hides.
        if (widget->window() == m_window) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                m_keyboardMode = true;
        }
        break;
    case QEvent::FocusIn:
        if (widget->window() == m_window)
            follow(widget);
        break;
    case QEvent::MouseButtonPress:
        if (widget->window() == m_window) {
            m_keyboardMode = false;
            // With keyboard mode off, this hides the ring, and any focus-in that follows keeps it
            // hidden.
            place();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (widget == m_control)
            place();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::follow(QWidget* control)
{
    m_control = control;
    place();
}

void FocusRing::place()
{
    // The window itself never gets a ring, and a hidden or unfocused control hides it.
    const bool shown = m_keyboardMode && m_control && m_control != m_window && m_control->isVisible() &&
                       m_control->hasFocus();
    if (!shown) {
        hide();
        return;
    }
    // The overlay spans the whole window and is raised each time, so widgets shown later do not
    // cover it.
    setGeometry(m_window->rect());
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    if (!m_control)
        return;
    const auto area = m_control->property(kRingAreaProperty).value<QPointer<QObject>>();
    const QWidget* shown = area ? static_cast<QWidget*>(area.data()) : m_control.data();
    const QRect around(shown->mapTo(m_window, QPoint(0, 0)), shown->size());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QVariant own = m_control->property(kRingColourProperty);
    painter.setPen(QPen(own.isValid() ? own.value<QColor>() : kRingColour, kRingWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so a 2-pixel pen drawn 1 pixel in keeps the whole stroke
    // inside the area.
    const qreal inset = kRingWidth / 2.0;
    painter.drawRoundedRect(QRectF(around).adjusted(inset, inset, -inset, -inset), kRingRadius, kRingRadius);
}

}  // namespace bvUI
