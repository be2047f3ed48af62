/*
 * Creates window-scoped QShortcut children that call a given close action, one for each platform
 * close binding or one for Escape.
 */
#include "ui/widgets/bvUICloseShortcut.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace bvUI {

namespace {

void bindShortcut(QWidget* window, const QKeySequence& keys, const std::function<void()>& close)
{
    // A child of the window, so it lives exactly as long as the window.
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, close);
}

}  // namespace

void addCloseShortcuts(QWidget* window, const std::function<void()>& close)
{
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close))
        bindShortcut(window, keys, close);
}

void addEscapeShortcut(QWidget* window, const std::function<void()>& close)
{
    bindShortcut(window, QKeySequence(Qt::Key_Escape), close);
}

}  // namespace bvUI
