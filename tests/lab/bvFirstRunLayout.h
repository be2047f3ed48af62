#pragma once
// Where a person finds the client's main window and the things in it that more
// than one outside-in test looks at or clicks.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace bvFirstRun {

// The main window's title and size; its pages start 74 px below its top.
const char* const kTitle = "Brevanto VPN";
const QSize kMainWindowSize(346, 467);
// Relative to the window's top-left corner: the connect switch, and the banner
// under the map (its background a picture of the program's own).
const QPoint kConnectSwitch(294, 101);
const QRect kBanner(4, 405, 338, 58);
// A point of the banner's background that no text or mark covers.
const QPoint kBannerBackground(333, 29);

}  // namespace bvFirstRun
