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

// The places where the label's Japanese lines break inside a phrase (see
// bvUIJapaneseWords.h), each as "<end of the line>|<start of the next>".
QStringList breaksInsidePhrases(QWidget* widget);

// True when the label's lines break inside `name` (a name that reads as one, such
// as the brand, or a hyphenated one such as "Wi-Fi").
bool splitsName(QWidget* widget, const QString& name);

// True when the label's lines part an amount from its unit ("50" / "MB").
bool splitsAmount(QWidget* widget);

// True when the label's lines break inside a tag that its text shows as
// characters, such as a name from the service ("</" / "i>").
bool breaksInsideShownTag(QWidget* widget);

}  // namespace bvUITest
