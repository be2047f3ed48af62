// The free plan's pages, reached as a person reaches them: signed in to the
// lab's free-plan account with the mouse and the keyboard, then one click after
// another on the plan's tabs and the reward list, each page read off the screen.
// Pictures in build/screenshots/free-plan-NN-<step>.png.
#include "tests/lab/bvFirstRunFixture.h"

namespace {

using namespace bvFirstRun;

const char* const kFreePlanTabs = "Home Your usage Rewards Upgrade";
const int kPlanMs = 60000;

// Where the free plan's controls are in the main window.
const QPoint kUsageTab(122, 146);
const QPoint kRewardsTab(217, 146);
const QPoint kUpgradeTab(304, 146);
// The reward list's rows, in the lab's order: referring a friend, adding a device.
const QPoint kReferralReward(150, 262);
const QPoint kAddDeviceReward(150, 313);
const char* const kFirstReward = "Refer a friend: get 500MB";
const QRect kFirstRewardText(44, 250, 260, 24);
// The band of a page's title under the tabs; the upgrade page's sits lower.
const QRect kPageTitle(30, 176, 286, 26);
const QRect kUpgradePageTitle(30, 188, 286, 28);

TEST_F(FirstRun, AFreePlanUserReachesTheUsageRewardsDevicesPlansAndSharingPages)
{
    shotPrefix = "free-plan";
    const std::string email = lab->statusValue("free e-mail: ");
    const std::string password = lab->statusValue("password: ");
    ASSERT_NE("", email) << lab->run("status");

    startClient();
    const std::string window = mainWindow(kWindowMs);
    ASSERT_NE("", window) << why();
    const QRect placed = *desktop->geometry(window);
    desktop->click(placed.topLeft() + kWelcomeSignInButton);
    ASSERT_TRUE(signInPageShows(placed, kWindowMs)) << "no sign-in page";
    typeInto(placed, kEmailField, email.substr(email.find_first_not_of(' ')));
    typeInto(placed, kPasswordField, password);
    desktop->key("Return");

    // Signed in, the window shows the free plan's tabs once the usage is known.
    const std::string tabs = waitToRead(placed, kPlanTabs, kFreePlanTabs, kPlanMs);
    ASSERT_LE(editDistance(tabs, kFreePlanTabs), 4u) << "the tabs read \"" << tabs << "\"\n" << why();
    shot("signed-in");

    struct Row
    {
        const char* step;
        QPoint click;
        const char* title;
        QRect titleArea;
    };
    const Row pages[] = {
        {"usage", kUsageTab, "Your usage for the past 30 days", kPageTitle},
        {"rewards", kRewardsTab, "Earn more data protection", kPageTitle},
        {"sharing", kReferralReward, "Share The Love", kPageTitle},
        {"rewards-again", kRewardsTab, "Earn more data protection", kPageTitle},
        {"devices", kAddDeviceReward, "Add Device", kPageTitle},
        {"plans", kUpgradeTab, "Looking for more?", kUpgradePageTitle},
    };
    for (const Row& page : pages) {
        SCOPED_TRACE(page.step);
        desktop->click(placed.topLeft() + page.click);
        const std::string title = waitToRead(placed, page.titleArea, page.title, kWindowMs);
        EXPECT_LE(editDistance(title, page.title), 4u) << "the page's title reads \"" << title << "\"";
        if (page.click == kRewardsTab) {
            // The list shows the rewards known when it opened; the first opening
            // may come before they arrived, and a person opens it again.
            std::string entry;
            bvTest::waitUntil(
                [&] {
                    entry = waitToRead(placed, kFirstRewardText, kFirstReward, 1000);
                    if (editDistance(entry, kFirstReward) <= 4) return true;
                    desktop->click(placed.topLeft() + kRewardsTab);
                    return false;
                },
                kWindowMs);
            ASSERT_LE(editDistance(entry, kFirstReward), 4u) << "the first reward reads \"" << entry << "\"";
        }
        shot(page.step);
    }
}

}  // namespace
