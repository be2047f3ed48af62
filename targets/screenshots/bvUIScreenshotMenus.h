#pragma once

#include <vector>

#include "targets/screenshots/bvUIScreenshotWindows.h"

namespace bvUI {

// The drop-down menu signed out and in, the region menu, the usage cards and
// the About window.
std::vector<ScreenshotWindow> menuScreenshotWindows();

}  // namespace bvUI
