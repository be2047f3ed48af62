#pragma once

#include <optional>

#include <QString>

class QWidget;

namespace bvUITest {

// How far a widget's text runs past the room the widget gives it.
struct TextOverflow
{
    QString text;
    int missingWidth = 0;
    int missingHeight = 0;
};

// Measures the text a label or button shows in the widget's own font against
// its contents rectangle, wrapped where the widget wraps. Nothing when the text
// fits, or the widget is of another kind or shows no text.
std::optional<TextOverflow> textOverflow(QWidget* widget);

// A name that finds the widget in its window: its object name, else its class
// under the nearest named ancestor.
QString widgetPath(const QWidget* widget);

}  // namespace bvUITest
