#pragma once

#include <QString>

#include "ui/widgets/bvUILineSpacing.h"

class QLabel;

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

// How a card shows a text on a label.
using ShowCardText = void (*)(QLabel* label, const QString& text, TextKind kind);

// Shows `text` on `label` with `show`, wrapped at the label's width, cut when
// it takes more than `maxLines` lines.
CardTextFit showWithinLines(QLabel* label, const QString& text, int maxLines, ShowCardText show);

// The tooltip of a card whose title or text was cut: both whole; empty when
// neither was.
QString cardToolTip(const CardTextFit& title, const QString& givenTitle, const CardTextFit& text,
                    const QString& givenText);

}  // namespace bvUI
