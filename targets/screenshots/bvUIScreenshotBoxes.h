#pragma once

#include <vector>

#include "targets/screenshots/bvUIScreenshotWindows.h"

namespace bvUI {

// The client's message boxes, built as the client builds them, in the language
// installed. Apart from screenshotWindows(): their buttons carry icons only on a
// real X display, where scripts/screenshots.sh renders them too.
std::vector<ScreenshotWindow> boxScreenshotWindows();

}  // namespace bvUI
