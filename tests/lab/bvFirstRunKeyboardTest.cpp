// A new user with a keyboard alone: from the welcome page to a tunnel and back
// with Tab, typing, Return and Space, nothing clicked. The focus ring shows the
// way. Pictures in build/screenshots/keyboard-NN-<step>.png.
#include "tests/lab/bvFirstRunFixture.h"

namespace {

using namespace bvFirstRun;

const QColor kRingBlue(0x37, 0xb2, 0xea);
const int kMostTabs = 8;
// Points on the top edges of the welcome page's SIGN IN button and of the
// switch, where the focus ring is drawn over them.
const QPoint kWelcomeSignInTopEdge(257, 400);
const QPoint kSwitchTopEdge(294, 82);

TEST_F(FirstRun, ANewUserSignsInAndConnectsWithTheKeyboardAlone)
{
    shotPrefix = "keyboard";
    const std::string email = lab->statusValue("e-mail:   ");
    const std::string password = lab->statusValue("password: ");

    startClient();
    const std::string window = mainWindow(kWindowMs);
    ASSERT_NE("", window) << why();
    const QRect placed = *desktop->geometry(window);

    // Tab until the ring is around SIGN IN; Space opens the sign-in page.
    bool ringed = false;
    for (int tabs = 0; tabs < kMostTabs && !ringed; ++tabs) {
        desktop->key("Tab");
        ringed = bvTest::waitUntil(
            [&] { return looksLike(desktop->capture(dir / "ring.png").pixelColor(placed.topLeft() + kWelcomeSignInTopEdge),
                                   kRingBlue); },
            1000);
    }
    shot("sign-in-button-focused");
    ASSERT_TRUE(ringed) << "no focus ring around SIGN IN after " << kMostTabs << " presses of Tab";
    desktop->key("space");
    ASSERT_TRUE(signInPageShows(placed, kWindowMs)) << "no sign-in page";

    // The page opens with the focus in the e-mail field.
    desktop->type(email);
    desktop->key("Tab");
    desktop->type(password);
    shot("typed");
    desktop->key("Return");
    ASSERT_TRUE(tunnelUp(kConnectMs)) << "no tun device within " << kConnectMs << " ms\n" << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();

    // The switch has the focus, ringed; Space turns it off and on again.
    EXPECT_TRUE(bvTest::waitUntil(
        [&] { return looksLike(desktop->capture(dir / "switch.png").pixelColor(placed.topLeft() + kSwitchTopEdge),
                               kRingBlue); },
        kWindowMs))
        << "no focus ring around the switch";
    shot("connected");
    desktop->key("space");
    expectTunnelGone(kStopMs);
    shot("disconnected");
    desktop->key("space");
    ASSERT_TRUE(tunnelUp(kConnectMs)) << "Space did not turn the switch on again\n" << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    shot("reconnected");
}

}  // namespace
