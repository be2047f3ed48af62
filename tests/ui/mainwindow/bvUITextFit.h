#pragma once

#include <optional>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QVector>
#include <QString>
#include <QStringList>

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
// its contents rectangle, wrapped where the widget wraps: the lines' width, and
// the glyphs' ink top to bottom, so that no part of a line may be cut. Nothing
// when the text fits, or the widget is of another kind or shows no text.
std::optional<TextOverflow> textOverflow(QWidget* widget);

// Where the widget shows its text, in its own coordinates: a button's whole
// face, a label's laid-out lines as aligned in its room and clipped to it.
// Nothing for other widgets and for empty texts.
std::optional<QRect> textArea(QWidget* widget);

// The lines of a label's text as laid out in its room, in its own coordinates:
// each as wide as its text and as tall as the line (ascent, descent and
// leading). Nothing for other widgets and for empty texts.
QVector<QRectF> textLines(QWidget* widget);

// One line's glyphs as drawn: a mask whose painted pixels are its ink, and
// where the mask's top-left pixel lies in the widget.
struct LineInk
{
    QPoint at;
    QImage mask;
};

// Beside textLines: each line's ink, and each line's characters (a line's
// closing space included, and a line feed closing a paragraph).
QVector<LineInk> lineInks(QWidget* widget);
QStringList lineTexts(QWidget* widget);

// A line of a label whose letters run past the left or right side of the room
// the label draws its text in, where the label cuts them: how many columns of
// ink lie outside on each side.
struct InkPastSide
{
    int line = 0;  // counted from the top, from 0
    int left = 0;
    int right = 0;
    QString text;  // the line's characters, as far as they are known
};

// Each line of a label's text whose ink leaves its room sideways,
// drawn as the label draws it: plain text as the style draws it, rich text as
// its document lays it out. Empty for other widgets.
QVector<InkPastSide> inkPastSides(QWidget* widget);

// The widget's rectangle less what its ancestors up to `top` cut off, in top's
// coordinates (empty when nothing of it shows).
QRect visibleRect(const QWidget* widget, const QWidget* top);

// How many glyphs of the widget's text neither its font nor any fallback font
// can draw (drawn as boxes).
int undrawableGlyphs(QWidget* widget);

// The paragraphs of the widget's text that hold right-to-left letters but are
// laid out left to right.
QStringList leftToRightParagraphs(QWidget* widget);

// A name that finds the widget in its window: its object name, else its class
// under the nearest named ancestor.
QString widgetPath(const QWidget* widget);

}  // namespace bvUITest
