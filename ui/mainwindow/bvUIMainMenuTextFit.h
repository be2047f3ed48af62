#pragma once

class QWidget;

namespace Ui {
class bvUIMainMenu;
}

namespace bvUI {

// Shrinks the switch's words, the welcome heading and the forgotten-password
// link of the main window's form until their current (translated) texts fit,
// starting each time from the size the form was designed with: a text that
// fits again after a language change regains it. Right to left, the plan name and
// the reward descriptions get room for the marks above and below their letters.
void fitTranslatedTexts(Ui::bvUIMainMenu& form);

// Mirrors the form's fixed-geometry pages in `window` while it is laid out right
// to left, and follows its direction: all but the graphs, whose days run left
// to right as their dates do. The brand bar's buttons mirror too, facing the
// brand its picture then draws at its right end.
void placeForLayoutDirection(QWidget* window, Ui::bvUIMainMenu& form);

}  // namespace bvUI
