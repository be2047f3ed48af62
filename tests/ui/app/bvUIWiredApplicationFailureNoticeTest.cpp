// The helper tells every client how an attempt ends, another member's too: a
// client with no attempt of its own shows nothing of it, while its own failing
// attempt is still reported, through the start-up wiring (the screen runs
// before the machine leaves the attempt's state).
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

namespace {

using bvUITest::WiredApplicationRig;
using Notice = bvVPN::ConnectionStateNotificationCommand;

QString bannerTitle(WiredApplicationRig& wired)
{
    auto* header = wired.app().mainMenu.findChild<QLabel*>("notification_header_text");
    return header ? header->text() : QString("<no banner>");
}

// shownLine: the line the screen logs once it shows.
void expectShownOnlyForOwnAttempt(int notice, const char* screenLine, const char* shownLine)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    ASSERT_EQ("disconnected", wired.connectionState());

    bvTest::LogCapture idle;
    const QString before = bannerTitle(wired);
    wired.reportState(notice);
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle.containsText(screenLine); }, 5000)) << idle.dump();
    QTest::qWait(300);
    EXPECT_EQ(before, bannerTitle(wired));
    EXPECT_FALSE(idle.containsText(shownLine)) << idle.dump();
    EXPECT_TRUE(idle.containsText("not this client's; nothing shown.")) << idle.dump();

    bvTest::LogCapture own;
    wired.offerServersIn("DE");
    wired.toggle();
    ASSERT_EQ("Start", wired.nextCommand());
    wired.reportState(notice);
    EXPECT_TRUE(QTest::qWaitFor([&] { return own.containsText(shownLine); }, 5000)) << own.dump();
    EXPECT_FALSE(own.containsText("not this client's")) << own.dump();
    EXPECT_TRUE(wired.waitForConnectionState("disconnected"));
}

}  // namespace

TEST(WiredFailureNotices, AnotherMembersFatalErrorShowsNothingHereAndOursIsReported)
{
    expectShownOnlyForOwnAttempt(Notice::FatalError, "==== showVPNFatalError ====",
                                 "Fatal VPN Error -> could not create secure tunnel.");
}

TEST(WiredFailureNotices, AnotherMembersAuthenticationFailureShowsNothingHereAndOursIsReported)
{
    expectShownOnlyForOwnAttempt(Notice::AuthFailed, "==== showAuthFailedError ====", "Auth Failure on account.");
}
