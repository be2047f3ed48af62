/*
 * Tests how the in-app banner controller fills four widgets it finds by object name inside a
 * window: the header label, the details label, the strip's style sheet and the icon label.
 * BannerFixture builds that widget tree, and each test builds a controller over it. Every show
 * function rewrites all four widgets, so the rows expect nothing left over from the call before.
 * After showRestartingForUpdate, only failures may replace the restart text.
 * endRestartingForUpdate then reports whether a failure is left on screen, and after it the banner
 * takes every call again.
 */
#include <functional>
#include <memory>
#include <string>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/widgets/bvUILineSpacing.h"

namespace {

using Banner = bvUI::InAppNotifyController;

// The exact sheets the controller writes. Tests compare whole strings, so any change in spacing or
// quoting breaks them.
const char* const kBlue = "QWidget#in_app_notification{background-image: url(:/blueNotification)}";
const char* const kRed = "QWidget#in_app_notification{background-image: url(:/redNotification)}";
const char* const kClear = "QWidget#in_app_notification{background-color: transparent;}";

// The banner's four widgets under the names the main window's form gives them.
struct BannerFixture
{
    BannerFixture()
    {
        window.setObjectName("bvUIMainMenu");
        strip = new QWidget(&window);
        strip->setObjectName("in_app_notification");
        // Written differently from kBlue, with quotes and spaces, so a test can tell a sheet the
        // controller wrote from the one the fixture set.
        strip->setStyleSheet("QWidget#in_app_notification { background-image: url(\":/blueNotification\"); }");
        header = new QLabel("placeholder", strip);
        header->setObjectName("notification_header_text");
        details = new QLabel("placeholder", strip);
        details->setObjectName("notification_details_text");
        icon = new QLabel(strip);
        icon->setObjectName("notification_icon");
        // An 8 by 8 picture, so StartsCleared can see that the controller removed it.
        icon->setPixmap(QPixmap(8, 8));
    }

    QWidget window;
    QWidget* strip;
    QLabel* header;
    QLabel* details;
    QLabel* icon;
};

TEST(InAppNotifyController, StartsCleared)
{
    BannerFixture f;
    Banner banner(&f.window);
    // The controller finds no main window over a plain QWidget.
    EXPECT_EQ(nullptr, banner.mainMenu()) << "a bare widget tree is no main window";
    EXPECT_TRUE(f.header->text().isEmpty());
    EXPECT_TRUE(f.details->text().isEmpty());
    // Building the controller clears the banner: empty texts, the transparent sheet and no icon.
    EXPECT_EQ(kClear, f.strip->styleSheet());
    EXPECT_TRUE(f.icon->pixmap(Qt::ReturnByValue).isNull());
}

TEST(InAppNotifyController, EachFunctionWritesItsBanner)
{
    const QString connecting = "Just one sec! We're encrypting your internet connection.";
    struct Row
    {
        const char* function;
        // std::function takes both member function pointers, called with the Banner as their first
        // argument, and lambdas for functions that need arguments.
        std::function<void(Banner&)> call;
        QString title;
        QString details;
        const char* style;
        const char* icon;
    };
    const Row rows[] = {
        {"showConnected", &Banner::showConnected, "", "", kClear, ":/nothing"},
        {"showConnecting", &Banner::showConnecting, "Connecting...", connecting, kBlue, ":/shieldSmall.png"},
        {"showReconnecting", &Banner::showReconnecting, "Reconnecting...", connecting, kBlue, ":/shieldSmall.png"},
        {"showSwitchingRegions", [](Banner& b) { b.showSwitchingRegions("<b>Japan</b>"); }, "Switching regions",
         "Please wait while we switch you to <b>Japan</b>.", kBlue, ":/shieldSmall.png"},
        {"showSwitchingRegions empty", [](Banner& b) { b.showSwitchingRegions(""); }, "Switching regions",
         "Please wait while we switch you to Brevanto Optimized.", kBlue, ":/shieldSmall.png"},
        {"showSwitchingRegions %2", [](Banner& b) { b.showSwitchingRegions("A%2B"); }, "Switching regions",
         "Please wait while we switch you to A%2B.", kBlue, ":/shieldSmall.png"},
        // The product's name is held together by a no-break space: no line ends inside it.
        {"showDisconnected", &Banner::showDisconnected, "Disconnected",
         QString::fromUtf8("Brevanto\u00a0VPN is disconnected. Your connection is now unprotected."), kRed,
         ":/alertSmall.png"},
        {"showTunnelDriverLoadError", &Banner::showTunnelDriverLoadError, "Tunnel driver issue",
         "Please contact our support team at: <b><a style=\"color: #ffffff;\" href=\"mailto:support@brevanto.com\">"
         "support@brevanto.com</a></b>"
         " for help.",
         kRed, ":/alertSmall.png"},
        {"showNoInternetConnection", &Banner::showNoInternetConnection, "No internet connection",
         "You are not connected to the internet. Make sure it's working and we'll reconnect you.", kRed,
         ":/alertSmall.png"},
        {"showNoServersFoundError", &Banner::showNoServersFoundError, "No servers found",
         "Could not find any servers to connect to. Reverting to previous region.", kRed, ":/alertSmall.png"},
        {"showHotspotError", &Banner::showHotspotError, "Hotspot detected",
         "A Wi-Fi hotspot is preventing a connection to the Brevanto network.", kRed, ":/alertSmall.png"},
        {"showHTTPProxyError", &Banner::showHTTPProxyError, "HTTP proxy detected",
         "An HTTP proxy is preventing a connecting to the Brevanto network.", kRed, ":/alertSmall.png"},
        {"showFatalError", &Banner::showFatalError, "Oops!",
         "Looks like a minor issue on our end. Please try again in a minute or two.", kRed, ":/alertSmall.png"},
        {"showNoConnectableServersError", &Banner::showNoConnectableServersError, "Could not connect",
         "Please check your internet connection and try again.", kRed, ":/alertSmall.png"},
        // The helper failed the attempt: neither the user's internet nor a restart
        // of the client is asked for.
        {"showHelperNotResponding reconnecting", [](Banner& b) { b.showHelperNotResponding(true); },
         "Could not connect", "A Brevanto component stopped responding. We'll reconnect you once it's back.",
         kRed, ":/alertSmall.png"},
        {"showHelperNotResponding", [](Banner& b) { b.showHelperNotResponding(false); }, "Could not connect",
         "A Brevanto component is not responding. Please connect again to retry.", kRed, ":/alertSmall.png"},
        {"showRegionSwitchingDisabled", &Banner::showRegionSwitchingDisabled, "Region switching disabled",
         "Please close your Torrent client and try again.", kRed, ":/alertSmall.png"},
        {"showUpdateAvailable", &Banner::showUpdateAvailable, "New update available!",
         QString::fromUtf8("Please update to the latest version of Brevanto\u00a0VPN."), kRed, ":/alertSmall.png"},
    };
    for (const Row& row : rows) {
        BannerFixture f;
        Banner banner(&f.window);
        banner.showUpdateAvailable();  // every call overwrites what the last one wrote
        row.call(banner);
        EXPECT_EQ(row.title, f.header->text()) << row.function;
        // givenText is used to read the details text, and not text() as for the header.
        EXPECT_EQ(row.details, bvUI::givenText(f.details)) << row.function;
        EXPECT_EQ(row.style, f.strip->styleSheet()) << row.function;
        // iconPath is the path the controller chose, even where no picture loads from it.
        EXPECT_EQ(QString(row.icon), banner.iconPath()) << row.function;
        const bool hasPicture = !f.icon->pixmap(Qt::ReturnByValue).isNull();
        EXPECT_EQ(QPixmap(row.icon).isNull(), !hasPicture) << row.function;
    }
}

// The support link is drawn in the text's white on the red banner: no pixel of
// the label keeps the default link blue.
TEST(InAppNotifyController, SupportLinkIsWhiteOnTheRedBanner)
{
    BannerFixture f;
    // Mimics the form's details label: white 11 px text, word wrap, and a 270 by 35 size, so the
    // link is laid out and drawn.
    f.details->setStyleSheet("QLabel { background-color: transparent; color: #fff; font-size: 11px; }");
    f.details->setWordWrap(true);
    f.details->setGeometry(0, 0, 270, 35);
    Banner banner(&f.window);
    banner.showTunnelDriverLoadError();
    // grab() renders the label into a pixmap without it being on screen.
    const QImage picture = f.details->grab().toImage();
    int bluish = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // A pixel counts as bluish when blue is above 120 and red and green are both below 80.
            // White text and its anti-aliased edges have all three channels high, so they do not
            // count.
            if (pixel.blue() > 120 && pixel.red() < 80 && pixel.green() < 80)
                ++bluish;
        }
    }
    EXPECT_EQ(0, bluish);
}

const char* const kRestarting = "Brevanto VPN was updated: restarting";

// While the restart's words are up, a tunnel that comes up, an attempt and a
// plain state wait behind them; every failure shows.
TEST(InAppNotifyController, TheRestartWordsGiveWayToFailuresOnly)
{
    struct Row
    {
        const char* function;
        // Each call is made while the restart text is up; shown is the header expected after it.
        std::function<void(Banner&)> call;
        const char* shown;
    };
    const Row rows[] = {
        {"showConnected", &Banner::showConnected, kRestarting},
        {"showConnecting", &Banner::showConnecting, kRestarting},
        {"showReconnecting", &Banner::showReconnecting, kRestarting},
        {"showSwitchingRegions", [](Banner& b) { b.showSwitchingRegions("Japan"); }, kRestarting},
        {"showDisconnecting", &Banner::showDisconnecting, kRestarting},
        {"showDisconnected", &Banner::showDisconnected, kRestarting},
        {"showUpdateAvailable", &Banner::showUpdateAvailable, kRestarting},
        {"showDisconnectUnconfirmed", &Banner::showDisconnectUnconfirmed, "Disconnect not confirmed"},
        {"showTunnelDriverLoadError", &Banner::showTunnelDriverLoadError, "Tunnel driver issue"},
        {"showNoInternetConnection", &Banner::showNoInternetConnection, "No internet connection"},
        {"showNoServersFoundError", &Banner::showNoServersFoundError, "No servers found"},
        {"showHotspotError", &Banner::showHotspotError, "Hotspot detected"},
        {"showHTTPProxyError", &Banner::showHTTPProxyError, "HTTP proxy detected"},
        {"showFatalError", &Banner::showFatalError, "Oops!"},
        {"showNoConnectableServersError", &Banner::showNoConnectableServersError, "Could not connect"},
        {"showConnectedByAnotherUser", &Banner::showConnectedByAnotherUser, "Could not connect"},
        {"showHelperNotResponding", [](Banner& b) { b.showHelperNotResponding(true); }, "Could not connect"},
        {"showRegionSwitchingDisabled", &Banner::showRegionSwitchingDisabled, "Region switching disabled"},
    };
    for (const Row& row : rows) {
        BannerFixture f;
        Banner banner(&f.window);
        banner.showRestartingForUpdate();
        row.call(banner);
        EXPECT_EQ(row.shown, f.header->text()) << row.function;
        // Any row that shows something other than the restart text is a failure, and failures use
        // the red sheet; the restart text keeps the blue one.
        const bool failure = row.shown != std::string(kRestarting);
        EXPECT_EQ(failure ? kRed : kBlue, f.strip->styleSheet()) << row.function;
        // Given up: the failure stays; else the banner takes news again.
        EXPECT_EQ(failure, banner.endRestartingForUpdate()) << row.function;
        EXPECT_EQ(row.shown, f.header->text()) << row.function;
        // Once the restart has ended, showConnecting is no longer held back.
        banner.showConnecting();
        EXPECT_EQ("Connecting...", f.header->text()) << row.function;
    }
}

// A failure shown over the restart's words lasts until a tunnel comes up or an
// attempt begins: then the words are back, and a restart given up after that
// has no failure to show.
TEST(InAppNotifyController, AFailureOverTheRestartWordsLastsUntilATunnelOrAnAttempt)
{
    struct Row
    {
        const char* after;
        std::function<void(Banner&)> call;
        const char* shown;
        bool failureKeptWhenGivenUp;
    };
    // Doing nothing or showDisconnected leaves the failure up. showConnected and showReconnecting
    // bring the restart text back and clear the failure. A second failure replaces the first one.
    const Row rows[] = {
        {"nothing", [](Banner&) {}, "Oops!", true},
        {"showDisconnected", &Banner::showDisconnected, "Oops!", true},
        {"showConnected", &Banner::showConnected, kRestarting, false},
        {"showReconnecting", &Banner::showReconnecting, kRestarting, false},
        {"showNoConnectableServersError", &Banner::showNoConnectableServersError, "Could not connect", true},
    };
    for (const Row& row : rows) {
        BannerFixture f;
        Banner banner(&f.window);
        banner.showRestartingForUpdate();
        banner.showFatalError();
        row.call(banner);
        EXPECT_EQ(row.shown, f.header->text()) << row.after;
        EXPECT_EQ(row.failureKeptWhenGivenUp, banner.endRestartingForUpdate()) << row.after;
        EXPECT_EQ(row.shown, f.header->text()) << row.after;
        // The restart words once more, with no failure left over from before.
        banner.showRestartingForUpdate();
        // The failure cleared or kept by the row does not carry over into a new restart.
        EXPECT_FALSE(banner.endRestartingForUpdate()) << row.after;
    }
}

TEST(InAppNotifyController, WindowWithoutTheBannerIsLeftAlone)
{
    // A widget with none of the banner's named children.
    QWidget bare;
    Banner banner(&bare);
    banner.showFatalError();
    // The icon path is still recorded when there are no widgets to write to.
    EXPECT_EQ(":/alertSmall.png", banner.iconPath());
}

}  // namespace
