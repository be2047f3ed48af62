#pragma once

#include <vector>

#include "targets/screenshots/bvUIScreenshotWindows.h"

namespace bvUI {

// The welcome tour, the sign-in and account-creation pages with their error
// states, and the Wi-Fi security windows and alert.
std::vector<ScreenshotWindow> dialogScreenshotWindows();

}  // namespace bvUI
