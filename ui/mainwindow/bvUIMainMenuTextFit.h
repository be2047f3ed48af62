#pragma once

namespace Ui {
class bvUIMainMenu;
}

namespace bvUI {

// Shrinks the switch's words, the welcome heading and the forgotten-password
// link of the main window's form until their current (translated) texts fit,
// starting each time from the size the form was designed with: a text that
// fits again after a language change regains it.
void fitTranslatedTexts(Ui::bvUIMainMenu& form);

}  // namespace bvUI
