#pragma once

#include <QRect>

class QLabel;

namespace bvUI {

// Arabic letters take marks above and below them (vowels, shadda), and the face
// that draws them reaches a few pixels past the line height the client's labels
// were designed with, so a label cut the marks off. Right to left these make a
// label tall enough for the ink of its text, its lines staying where they were
// drawn: the label becomes as tall as its lines plus the marks' reach on each
// side, centred on them. A label whose ink already fits, a label with more text
// than room, and any label left to right are not touched.

// From the geometry and alignment the label had at its first call, so that a
// label whose text changes is fitted from its design each time.
void makeRoomForMarks(QLabel* label);

// From `base`, for a label whose caller restores its design before each fit.
void makeRoomForMarksFrom(QLabel* label, const QRect& base);

}  // namespace bvUI
