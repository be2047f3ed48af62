#pragma once

#include <vector>

#include <QString>

#include "targets/screenshots/bvUIScreenshotWindows.h"

namespace bvUI {

// Every pop-up card the client makes, one entry per call site and text, as
// "card-<name>": the title and text the call site passes, translated in its
// context, with example values where it fills one in. The action cards and
// the update card are made by their controllers (bvUIScreenshotMenus.cpp).
// A row whose call site changed its words finds no translation and shows
// English, which the fit check reports in every other language.
std::vector<ScreenshotWindow> cardScreenshotWindows();

// The example of a text the service words itself, shown as it came in every
// language.
QString serviceWordingExample();

}  // namespace bvUI
