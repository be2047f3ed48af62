#pragma once

#include <functional>

class QWidget;

namespace bvUI {

// Binds every key sequence the platform gives "close" (Ctrl+W and Ctrl+F4 on
// Linux) to the action, while the window is active. A shortcut made from
// QKeySequence::Close alone takes only the first of them.
void addCloseShortcuts(QWidget* window, const std::function<void()>& close);

// Binds Escape to the action, while the window is active: what closes a dialog
// closes the windows that are not one.
void addEscapeShortcut(QWidget* window, const std::function<void()>& close);

}  // namespace bvUI
