#pragma once

#include <QString>

class QLabel;

namespace bvUI {

// Some letters reach past the room their text is laid out in: the tail of a J
// at the start of a line, an Arabic letter leading a right-to-left line. A label
// cuts them: plain text at the label's sides, markup at the sides of its text's
// room. Both functions grow the label (once) by kLetterRoom pixels on each side,
// its text staying where it was, at the width it wrapped to.
const int kLetterRoom = 6;

// For plain text: the room lies in the label's side margins. Markup stays cut
// at its room.
void giveLettersRoomAtTheSides(QLabel* label);

// For markup: the room lies in a margin of the text's own, which it gets again
// when called after the text was set anew. A label in a layout does not grow:
// its markup takes a margin of two pixels from its lines' width.
void giveMarkupLettersRoom(QLabel* label);

// The label's text as it was before giveMarkupLettersRoom gave it its margin;
// its own text when it was not given one or a text was set since.
QString textBeforeLetterRoom(const QLabel* label);

}  // namespace bvUI
