#pragma once

#include <QString>

class QLabel;

namespace bvUI {

// A face's own line spacing leaves no room between wrapped lines for Arabic
// marks above and below the letters, nor, in the cards' small type, for the
// accents on capitals: the ink of one line meets that of the next. Labels that
// wrap such texts show them as rich text whose lines stand this many percent of
// the font's line spacing apart.
const int kRoomyLineHeight = 120;

enum class TextKind { Plain, Markup };

// The kind a label left to guess (Qt::AutoText) takes `text` for.
TextKind guessedKind(const QString& text);

// Shows `text` on `label` with its lines kRoomyLineHeight apart, wrapped and
// aligned as the label has it. Plain text shows as its characters (escaped, its
// spaces and line breaks kept) in the label's layout direction; markup shows as
// the label would show it. An empty text clears the label.
void setTextWithRoomyLines(QLabel* label, const QString& text, TextKind kind);

// Right to left (Arabic) as setTextWithRoomyLines; left to right the text is
// set as it is, as plain text or markup.
void setTextWithRoomForMarks(QLabel* label, const QString& text, TextKind kind);

// The text last given to setTextWithRoomyLines, as given; the label's own text
// when none was or a text was set since. A margin giveMarkupLettersRoom added
// (bvUILetterRoom.h) is not part of it.
QString givenText(const QLabel* label);

// The plain text a form gave the label, shown as setTextWithRoomForMarks does;
// called again, it leaves a text it spaced alone and spaces one set since.
void giveFormTextRoomForMarks(QLabel* label);

}  // namespace bvUI
