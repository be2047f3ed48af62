#pragma once

class QLabel;
class QWidget;

namespace bvUI {

// How far the font of a label or button must shrink for its text to fit the
// widget's current size: at most 1, never enlarging. Any other widget gives 1.
float fontScaleToFit(const QWidget* widget);

// Shrinks the pixel font size written in the widget's style sheet by the factor.
// Every "<p>px" of the sheet is rewritten, as the sheets state one size for
// several rules (pressed and normal states, a matching corner radius). A font
// sized in points, or a result below one pixel, leaves the widget as it is.
void applyFontScale(QWidget* widget, float factor);

// Fits a title to its label's width on one line by shrinking its style-sheet
// font, but never below floorPixels: a text still too wide at that size wraps
// instead; either way the label grows to the height its lines need (right to left,
// their marks included: see makeRoomForMarks). Returns whether
// the title wrapped. The label's designed sheet and height are the caller's to
// restore before fitting another text.
bool fitTitleAboveFloor(QLabel* label, int floorPixels);

}  // namespace bvUI
