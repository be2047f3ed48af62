#include "ui/widgets/bvUIReturnPressesButtons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace bvUI {

ReturnPressesButtons::ReturnPressesButtons(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ReturnPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Only the bare key: Ctrl+Return and the like keep their own meanings.
    if (!returnKey || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A held key presses once.
    if (!key->isAutoRepeat())
        button->click();
    return true;
}

}  // namespace bvUI
