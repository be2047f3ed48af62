// Runs only on a real X display with a tray (bvUIRunWithTray.sh starts both).
#include <cstdlib>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/notify/bvUINotificationManager.h"
#include "ui/menu/bvUISystemIconViewController.h"

namespace {

TEST(TrayDesktop, IconShowsInTheTrayWithARectangleOnScreen)
{
    ASSERT_EQ("xcb", QGuiApplication::platformName().toStdString()) << "run through bvUIRunWithTray.sh";
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));

    bvUI::NotificationManager manager;
    bvUI::SystemIconViewController controller("1.0", &manager);
    if (QPixmap(controller.currentIconPath()).isNull())
        GTEST_SKIP() << controller.currentIconPath().toStdString() << " is not built in: a tray shows no icon without one";

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    controller.show();
    EXPECT_TRUE(controller.isVisible());
    // The tray reports the icon once it has docked it; trayer sits at the top left,
    // far from the stand-in rectangle at the top right.
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.getGeometry().right() < screen.width() / 2; }, 10000))
        << "the tray never reported the icon's rectangle";
    const QRect icon = controller.getGeometry();
    EXPECT_FALSE(icon.isEmpty());
    EXPECT_TRUE(screen.contains(icon));

    controller.setConnected();
    QTest::qWait(200);  // let the tray repaint the new picture before the grab
    const char* shot = std::getenv("BV_TRAY_SCREENSHOT");
    if (shot && *shot) {
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 200, 24).save(shot, "PNG")) << shot;
    }
    controller.hide();
    EXPECT_FALSE(controller.isVisible());
}

}  // namespace
