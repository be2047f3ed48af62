// A new user's first run, seen and driven only from outside: the built client
// started as an ordinary user in the helper's group, the way scripts/run.sh
// starts it, on a virtual display with a tray, against a lab of its own. Every
// step is X11 input (xdotool), and every check is what a person sees on the
// screen or what the system shows (tun devices, traffic, processes). Each step
// leaves a picture in build/screenshots/first-run-NN-<step>.png. Needs root,
// /dev/net/tun, namespaces, Xvfb, trayer, xdotool, ImageMagick and tesseract.
#include "tests/lab/bvFirstRunFixture.h"

namespace {

using namespace bvFirstRun;

TEST_F(FirstRun, ANewUserReachesAConnectedTunnelAndBackWithMouseAndKeyboard)
{
    const std::string email = lab->statusValue("e-mail:   ");
    const std::string password = lab->statusValue("password: ");

    // First start: the main window shows its welcome page, wholly on screen.
    startClient();
    const std::string window = mainWindow(kWindowMs);
    ASSERT_NE("", window) << "no window titled \"" << kTitle << "\" within " << kWindowMs << " ms\n" << why();
    const QRect placed = *desktop->geometry(window);
    EXPECT_TRUE(desktop->screen().contains(placed)) << "the window is at " << placed.x() << "," << placed.y();
    EXPECT_NE(std::string::npos, desktop->property(window, "WM_CLASS").find("\"Brevanto VPN\""))
        << desktop->property(window, "WM_CLASS");
    const QImage welcome = shot("welcome");
    ASSERT_NO_FATAL_FAILURE(expectWelcomePage(welcome, placed));
    // The arrow on the window's top edge points at the status icon, also when
    // the window had to move left to stay on the screen.
    const std::optional<QRect> icon = trayIcon();
    ASSERT_TRUE(icon.has_value());
    const QPoint arrowTip(icon->left() + icon->width() / 2, placed.top() + kArrowDepth);
    EXPECT_TRUE(looksLike(welcome.pixelColor(arrowTip), kArrowBlue))
        << "under the icon at " << arrowTip.x() << ": " << welcome.pixelColor(arrowTip).name().toStdString();

    // SIGN IN leads to the sign-in page; a wrong password is answered there.
    desktop->click(placed.topLeft() + kWelcomeSignInButton);
    ASSERT_TRUE(signInPageShows(placed, kWindowMs)) << "no sign-in page";
    typeInto(placed, kEmailField, email);
    typeInto(placed, kPasswordField, "not-the-password");
    desktop->key("Return");
    std::string shown;
    bvTest::waitUntil(
        [&] {
            const QImage picture = desktop->capture(dir / "status.png");
            shown = bvFirstRun::readText(picture, kSignInStatusText.translated(placed.topLeft()), dir.path());
            return bvFirstRun::editDistance(shown, kWrongPassword) <= 4;
        },
        kWindowMs);
    EXPECT_LE(bvFirstRun::editDistance(shown, kWrongPassword), 4u) << "the sign-in page reads \"" << shown << "\"";
    shot("wrong-password");

    // The demo account and Return: signed in and connected.
    typeInto(placed, kPasswordField, password);
    desktop->key("Return");
    ASSERT_TRUE(tunnelUp(kConnectMs)) << "no tun device within " << kConnectMs << " ms\n" << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    shot("connected");

    // The first right-click on the icon opens its menu; its first entry disconnects.
    ASSERT_TRUE(openTrayMenu()) << "no menu after the first right-click";
    shot("menu");
    desktop->key("Down");
    desktop->key("Return");
    expectTunnelGone(kStopMs);
    shot("disconnected");

    // The main window (a left-click on the icon shows it when hidden) connects
    // again with its switch.
    if (mainWindow(1000).empty()) desktop->click(trayIcon().value_or(QRect()).center());
    const std::string again = mainWindow(kWindowMs);
    ASSERT_NE("", again) << why();
    const QRect shown2 = *desktop->geometry(again);
    EXPECT_TRUE(desktop->screen().contains(shown2)) << "the window is at " << shown2.x() << "," << shown2.y();
    desktop->click(shown2.topLeft() + kConnectSwitch);
    ASSERT_TRUE(tunnelUp(kConnectMs)) << "the switch did not connect\n" << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    shot("reconnected");

    // Quit from the menu (its entry's mnemonic): the tunnel ends with the client.
    ASSERT_TRUE(openTrayMenu()) << "no menu";
    desktop->key("u");
    EXPECT_EQ(0, waitForClientExit(kStopMs)) << why();
    expectTunnelGone(kStopMs);

    // Started again: signed in from what the helper kept and connected, nothing typed.
    startClient();
    ASSERT_TRUE(tunnelUp(kConnectMs)) << "not connected by itself\n" << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    shot("restarted");
    ASSERT_TRUE(openTrayMenu()) << "no menu";
    desktop->key("u");
    EXPECT_EQ(0, waitForClientExit(kStopMs)) << why();
    expectTunnelGone(kStopMs);

    // The user is removed; the next user given the same uid starts signed out.
    const uid_t uid = user->uid();
    ASSERT_NO_FATAL_FAILURE(newUser(kNextUserName, uid));
    ASSERT_EQ(uid, user->uid());
    startClient();
    const std::string fresh = mainWindow(kWindowMs);
    ASSERT_NE("", fresh) << "no welcome window for the new user\n" << why();
    ASSERT_NO_FATAL_FAILURE(expectWelcomePage(shot("next-user"), *desktop->geometry(fresh)));
    EXPECT_FALSE(tunnelUp(3000)) << "the new user was connected with the earlier user's account";
}

// The arrow on the welcome window's top edge, on screen, points at the status
// icon whichever way the window's language reads; seen on the first start of
// a user, as there the window is placed under the icon before it is shown.
TEST_F(FirstRun, TheWelcomeWindowsArrowPointsAtTheIconInEitherDirection)
{
    struct Row
    {
        const char* language;
    };
    const Row rows[] = {{"english"}, {"arabic"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        ASSERT_NO_FATAL_FAILURE(newUser(kUserName, std::nullopt));
        setup.language = row.language;
        startClient();
        const std::string window = mainWindow(kWindowMs);
        ASSERT_NE("", window) << why();
        const QRect placed = *desktop->geometry(window);
        const std::optional<QRect> icon = trayIcon();
        ASSERT_TRUE(icon.has_value());
        const QImage shown = shot(std::string("arrow-") + row.language);
        // The arrow's blue run across the row just under its tip.
        const int y = placed.top() + kArrowDepth;
        int first = -1;
        int last = -1;
        for (int x = placed.left(); x <= placed.right(); ++x) {
            if (looksLike(shown.pixelColor(x, y), kArrowBlue)) {
                if (first < 0) first = x;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << "no arrow on the window's top edge";
        EXPECT_NEAR(icon->left() + icon->width() / 2, (first + last + 1) / 2, 2)
            << "the icon spans " << icon->left() << ".." << icon->right() << ", the arrow " << first << ".." << last;
        stopClient();
    }
}

}  // namespace
