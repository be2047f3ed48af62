// The client wired as the program wires it, started over an update an earlier
// run downloaded completely: the update is in the status icon's menu at once,
// not only after the first check a minute later.
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "components/update_framework/bvUPDatafile.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "tests/ui/update/bvUIUpdateTestOffer.h"
#include "updater/bvUPVPNUpdater.h"

namespace {

// Whether the status icon's menu shows its update entry.
bool menuOffersUpdate(bvUI::Application::Impl& app)
{
    for (QAction* action : app.menuController.menu()->actions())
        if (action->text() == "Update available")
            return action->isVisible();
    return false;
}

TEST(WiredApplicationUpdate, ADownloadedOfferIsInTheMenuRightAfterAStart)
{
    bvUITest::WiredApplicationRig wired;
    bvUI::Application::Impl& app = wired.app();
    const bvUP::Config offer = bvUITest::storedOffer("99.0.1", true);
    ASSERT_TRUE(app.updateController.updater().datafile().writeConfig(offer));
    ASSERT_FALSE(menuOffersUpdate(app));

    // What the start does once the window and menus are up.
    app.updateController.startTimer();
    wired.pump();

    EXPECT_TRUE(menuOffersUpdate(app));
    EXPECT_TRUE(app.mainMenu.updateAvailable);
    const QTimer* check = app.updateController.findChild<QTimer*>();
    ASSERT_TRUE(check);
    EXPECT_EQ(60000, check->interval()) << "the first check still comes a minute after the start";
}

}  // namespace
