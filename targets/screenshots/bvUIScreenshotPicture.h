#pragma once

#include <functional>
#include <memory>

#include <QPixmap>
#include <QWidget>

namespace bvUI {

// Told about every live widget just before its picture is taken, while its
// children still exist: a check of the shown widgets sees what the picture shows.
using ShownWidgetObserver = std::function<void(QWidget* shown)>;

// Replaces the observer; an empty one stops the telling.
void setShownWidgetObserver(ShownWidgetObserver observer);

// Tells the observer, if any, that `shown` is about to be pictured.
void notifyShown(QWidget* shown);

// The widget's picture, after the observer was told about it, with every movie
// in it at its first frame.
QPixmap grabShown(QWidget* shown);

// A label that shows the picture at its own size, standing in for a window that
// does not outlive its builder.
std::unique_ptr<QWidget> pictureOf(const QPixmap& pixmap);

// Shows the widget and keeps its picture.
std::unique_ptr<QWidget> pictureOf(QWidget* widget);

}  // namespace bvUI
