// Windows and cards placed under the status icon stay wholly on the screen.
#include <gtest/gtest.h>

#include "ui/widgets/bvUIScreenPlacement.h"

namespace {

using bvUI::isKnownIconGeometry;
using bvUI::keptInside;

TEST(ScreenPlacement, AWindowIsMovedWhollyIntoTheArea)
{
    const QRect screen(0, 0, 1280, 800);
    const QSize window(346, 467);
    struct Row
    {
        const char* what;
        QPoint wanted;
        QPoint placed;
    };
    const Row rows[] = {
        {"inside already", {600, 24}, {600, 24}},
        {"centred under an icon at the origin", {-162, 24}, {0, 24}},
        {"centred under an icon at the right edge", {1095, 24}, {1280 - 346, 24}},
        {"below the bottom", {600, 700}, {600, 800 - 467}},
        {"above and left of the area", {-5000, -5000}, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.placed, keptInside(row.wanted, window, screen));
    }
    // On a second screen, and in an area that leaves out a panel.
    EXPECT_EQ(QPoint(1280 + 1920 - 346, 30), keptInside({3300, 10}, window, QRect(1280, 30, 1920, 1050)));
    // Larger than the area: its top-left corner at the area's, nothing cut at the top or left.
    EXPECT_EQ(QPoint(0, 24), keptInside({900, 400}, QSize(2000, 2000), QRect(0, 24, 1280, 776)));
}

TEST(ScreenPlacement, AnIconRectangleIsKnownOnlyAwayFromTheOrigin)
{
    EXPECT_FALSE(isKnownIconGeometry(QRect()));
    EXPECT_FALSE(isKnownIconGeometry(QRect(0, 0, 22, 22)));
    EXPECT_FALSE(isKnownIconGeometry(QRect(1250, 0, 0, 0)));
    EXPECT_TRUE(isKnownIconGeometry(QRect(1250, 0, 24, 24)));
    EXPECT_TRUE(isKnownIconGeometry(QRect(0, 776, 24, 24)));
}

}  // namespace
