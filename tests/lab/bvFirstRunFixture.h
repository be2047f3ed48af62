#pragma once
// The rig of the tests that drive the built client only from outside: a lab of
// their own, a throw-away user with a virtual display and a tray, the client
// started as that user the way scripts/run.sh starts it, and the pictures and
// OCR a person's eyes stand in for. Every step's picture lands in
// build/screenshots/<prefix>-NN-<step>.png.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/lab/bvFirstRunDesktop.h"
#include "tests/lab/bvFirstRunLayout.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestFileTurn.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace bvFirstRun {

namespace fs = boost::filesystem;

// Apart from a person's lab, test_lab's, test_lab_client's and the benchmarks'.
const bvLabClient::LabNames kLabNames{"bvlabf", "204"};
const char* const kUserName = "bvfirstrun";
const char* const kNextUserName = "bvfirstrun2";
const char* const kWrongPassword = "Your email and/or password are incorrect. Please try again.";

// Bounds of the waits for what a person waits on (a window, a page, a text, the
// tunnel, the client's end): far above what any of it takes, on a machine busy
// with other builds and tests too, so that only a step that never comes ends one.
const int kWindowMs = 60000;
const int kConnectMs = 60000;
const int kStopMs = 30000;
const int kMenuMs = 15000;

// Where a person finds things in the main window (see bvFirstRunLayout.h),
// relative to its top-left corner.
const QPoint kCreateAccountButton(21, 419);  // the left end: the text is drawn over the middle
const QPoint kWelcomeSignInButtonEnd(190, 419);
const QPoint kWelcomeSignInButton(257, 419);
const QPoint kEmailField(190, 179);
const QPoint kPasswordField(190, 239);
const QPoint kSignInPageButtonEnd(31, 408);
const QRect kSignInStatusText(29, 325, 288, 51);
const QColor kGreenButton(0x6e, 0xc5, 0x72);
const QColor kGreyButton(0x77, 0x77, 0x77);
// The arrow on the window's top edge: blue, 11 px high, its tip at the top.
const QColor kArrowBlue(0x37, 0xb2, 0xea);
const int kArrowDepth = 8;
// The plan's tabs under the switch.
const QRect kPlanTabs(8, 134, 330, 24);

class FirstRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the lab makes namespaces and the client runs as another user");
        BV_REQUIRE(bvLabClient::whyUnavailable());
        BV_REQUIRE(bvFirstRun::whyUnavailable());
        ASSERT_TRUE(lock.locked()) << "another client test held the lock too long";
        ASSERT_NO_FATAL_FAILURE(startLab());
        ASSERT_NO_FATAL_FAILURE(newUser(kUserName, std::nullopt));
    }

    // The lab of the test's own, started, and the tun devices there were before.
    void startLab()
    {
        ::chmod(dir.path().c_str(), 0755);
        lab = std::make_unique<bvLabClient::Lab>(dir.path(), kLabNames);
        int status = -1;
        const std::string started = lab->run("start", &status);
        ASSERT_EQ(0, status) << started << lab->diagnosis();
        tunsBefore = bvLabClient::tunDeviceSet();
    }

    void TearDown() override
    {
        stopClient();
        display.reset();
        user.reset();
        lab.reset();
    }

    // A user of the machine with a display of their own and an empty home, whose
    // group is `group`, else the helper's socket group.
    void newUser(const char* name, std::optional<uid_t> uid, std::optional<gid_t> group = std::nullopt)
    {
        desktop.reset();
        display.reset();
        user.reset();
        user = std::make_unique<bvLabClient::ThrowawayUser>(name, group.value_or(lab->socketGroup()), uid);
        fs::create_directories(dir / name);
        display = std::make_unique<bvLabClient::VirtualDisplay>(*user, dir.path() / name);
        ASSERT_NE("", display->display()) << display->log();
        desktop = std::make_unique<bvFirstRun::Desktop>(display->display());
        setup = {lab.get(), user.get(), display->display(), dir / name / "home"};
        bvLabClient::makeUserFolders(setup);
    }

    void startClient()
    {
        ++runs;
        output = dir / ("client" + std::to_string(runs) + ".out");
        client = std::make_unique<bvVPNRoad::Child>(bvLabClient::clientCommand(setup, BV_CLIENT), output);
    }

    // The client's exit status once it ended by itself within `timeoutMs`, else -1.
    int waitForClientExit(int timeoutMs)
    {
        if (!client) return -1;
        const pid_t pid = client->pid();
        const bool ended = bvTest::waitUntil([&] { return !bvLabClient::isRunning(pid); }, timeoutMs);
        const int status = client->finish(1000);
        client.reset();
        return ended ? status : -1;
    }

    void stopClient()
    {
        if (client && client->pid() > 0) ::kill(client->pid(), SIGTERM);
        waitForClientExit(kStopMs);
    }

    // The main window once it is mapped, within `timeoutMs`; "" when none is.
    std::string mainWindow(int timeoutMs)
    {
        return desktop->windowSized(client->pid(), kTitle, kMainWindowSize, timeoutMs);
    }

    // The status icon in the tray: the client's small window there.
    std::optional<QRect> trayIcon() { return desktop->trayIconOf(client->pid(), kWindowMs); }

    // Right-clicks the status icon once; whether a menu of the client opened.
    bool openTrayMenu()
    {
        const std::optional<QRect> icon = trayIcon();
        return icon && desktop->openMenuAt(client->pid(), icon->center(), kMenuMs);
    }

    QImage shot(const std::string& step)
    {
        char number[12];  // room for any int, so nothing is cut
        std::snprintf(number, sizeof number, "%02d", ++shots);
        return desktop->capture(fs::path(BV_BUILD_DIR) / "screenshots" /
                                (shotPrefix + "-" + std::string(number) + "-" + step + ".png"));
    }

    // Waits until OCR reads about `expected` in `area` of `window` (a few
    // characters off at most); what it read last.
    std::string waitToRead(const QRect& window, const QRect& area, const std::string& expected, int timeoutMs)
    {
        std::string shown;
        bvTest::waitUntil(
            [&] {
                const QImage picture = desktop->capture(dir / "read.png");
                shown = readText(picture, area.translated(window.topLeft()), dir.path());
                return editDistance(shown, expected) <= 4;
            },
            timeoutMs);
        return shown;
    }

    bool tunnelUp(int timeoutMs)
    {
        return bvTest::waitUntil([&] { return bvLabClient::tunDeviceSet().size() > tunsBefore.size(); }, timeoutMs);
    }

    void expectTunnelGone(int timeoutMs)
    {
        EXPECT_TRUE(bvTest::waitUntil([&] { return bvLabClient::onlyDevicesOf(tunsBefore); }, timeoutMs)) << "a tun device is left";
        EXPECT_TRUE(bvTest::waitUntil([&] { return lab->tunnelOpenVPNPids().empty(); }, timeoutMs))
            << "openvpn still runs\n" << why();
    }

    // Whether the welcome page shows in `window` of `picture`: its two buttons' colours.
    static void expectWelcomePage(const QImage& picture, const QRect& window)
    {
        ASSERT_FALSE(picture.isNull()) << "no capture";
        EXPECT_TRUE(looksLike(picture.pixelColor(window.topLeft() + kCreateAccountButton), kGreenButton))
            << "CREATE ACCOUNT: " << picture.pixelColor(window.topLeft() + kCreateAccountButton).name().toStdString();
        EXPECT_TRUE(looksLike(picture.pixelColor(window.topLeft() + kWelcomeSignInButtonEnd), kGreyButton))
            << "SIGN IN: " << picture.pixelColor(window.topLeft() + kWelcomeSignInButtonEnd).name().toStdString();
    }

    // Whether the sign-in page shows in `window` within `timeoutMs`: its button's colour.
    bool signInPageShows(const QRect& window, int timeoutMs)
    {
        return bvTest::waitUntil(
            [&] { return looksLike(desktop->capture(dir / "page.png").pixelColor(window.topLeft() + kSignInPageButtonEnd),
                                   kGreenButton); },
            timeoutMs);
    }

    void typeInto(const QRect& window, const QPoint& field, const std::string& text)
    {
        desktop->click(window.topLeft() + field);
        desktop->key("ctrl+a");
        desktop->type(text);
    }

    std::string why() { return "--- the client's output:\n" + bvTest::readFile(output) + lab->diagnosis(); }

    bvLabClient::ClientTestTurn lock;
    bvTest::TempDir dir{"bvfirstrun"};
    std::unique_ptr<bvLabClient::Lab> lab;
    std::unique_ptr<bvLabClient::ThrowawayUser> user;
    std::unique_ptr<bvLabClient::VirtualDisplay> display;
    std::unique_ptr<bvFirstRun::Desktop> desktop;
    bvLabClient::ClientSetup setup{};
    std::unique_ptr<bvVPNRoad::Child> client;
    fs::path output;
    std::set<std::string> tunsBefore;
    int runs = 0;
    int shots = 0;
    std::string shotPrefix = "first-run";
};

}  // namespace bvFirstRun
