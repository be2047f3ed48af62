#pragma once

#include <stdexcept>
#include <string>

#include <QString>
#include <QWidget>

namespace bvUI {

// The widget of the main window's form called `name`. The page logic cannot work
// without its widgets, so a missing one is a programming error, not a null pointer.
template <class T>
T* pageWidget(const QWidget* window, const char* name)
{
    T* widget = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!widget)
        throw std::logic_error(std::string("the main window has no widget ") + name);
    return widget;
}

}  // namespace bvUI
