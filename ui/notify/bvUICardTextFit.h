#pragma once

#include <QString>

#include "ui/widgets/bvUILineSpacing.h"

class QLabel;
class QWidget;

namespace bvUI {

// A pop-up card's title and text take the lines they need, and the card grows
// with them, up to a bound every screen shows whole under the menu bar. A text
// that would pass its bound (no text of our catalogues comes near it) is cut
// after the last word that fits and ends in "…"; the card's tooltip then holds
// it whole.

// How one text came to be shown on its label.
struct CardTextFit
{
    int height = 0;          // the text's height at the label's width
    int lineHeight = 0;      // the height of one line in the label's type
    bool shortened = false;  // cut at the bound
    QString whole;           // the text as characters, when it was cut
};

// A card's bounds: every screen shows a card with this many lines whole.
const int kMaxCardTitleLines = 3;
const int kMaxCardTextLines = 10;

// How a card shows a text on a label.
using ShowCardText = void (*)(QLabel* label, const QString& text, TextKind kind);

// Shows `text` on `label` with `show`, wrapped at the label's width, cut when
// it takes more than `maxLines` lines.
CardTextFit showWithinLines(QLabel* label, const QString& text, int maxLines, ShowCardText show);

struct CardTexts
{
    CardTextFit title;
    CardTextFit text;
};

// Shows a card's title and text on their labels at the labels' designed
// widths, each within its bound: the title with room for the marks of a
// right-to-left script, the text with roomy lines, as the card's small type
// leaves accents on capitals no room at the face's own spacing. When either was
// cut, `form`'s tooltip holds both whole; else it has none.
CardTexts showCardTexts(QWidget* form, QLabel* titleLabel, int titleWidth, const QString& title, QLabel* textLabel,
                        int textWidth, const QString& text);

}  // namespace bvUI
