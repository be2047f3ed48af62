#include "ui/widgets/bvUICloseShortcut.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace bvUI {

void addCloseShortcuts(QWidget* window, const std::function<void()>& close)
{
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close)) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, close);
    }
}

}  // namespace bvUI
