#pragma once

#include <vector>

#include "targets/screenshots/bvUIScreenshotWindows.h"

namespace bvUI {

// The status icons, banners, torrent pop-up, floating status window
// and tutorial, one entry per look.
std::vector<ScreenshotWindow> popupScreenshotWindows();

}  // namespace bvUI
