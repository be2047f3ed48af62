#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

namespace bvUITest {

// How a label's lines read, beyond fitting: measured on its text as laid out in
// its room (see bvUITextFit.h).

// The fewest blank rows between the lowest ink of one of the label's lines and
// the highest ink of a line below it that spans some of the same columns;
// nothing for a text of one line. Below one the lines touch.
std::optional<int> blankRowsBetweenLines(QWidget* widget);

// Japanese reads in phrases: a content word with the particle or ending that
// follows it. The places where the label's lines break inside one, each as
// "<end of the line>|<start of the next>": before a kana that continues what
// precedes it, between two kanji or two katakana of one word, or after an
// honorific お or ご. A break after a space, punctuation or a zero-width space is
// between phrases. (scripts/join-japanese-phrases.py joins a catalogue's
// phrases by the same rule.)
QStringList breaksInsidePhrases(QWidget* widget);

// True when the label's lines break inside `name` (a name of several words that
// reads as one, such as the brand).
bool splitsName(QWidget* widget, const QString& name);

}  // namespace bvUITest
