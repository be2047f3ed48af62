// The client wired as the program wires it, started over an update an earlier
// run downloaded completely: the update is in the status icon's menu at once,
// not only after the first check a minute later.
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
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
    bvUP::Config offer;
    offer.setUrl("https://dl.example/p.zip");
    offer.setNewVersion("99.0.1");
    offer.setHash(bvUP::SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    offer.setFileFormat(bvUP::ZIP);
    offer.setTotalSize(std::uint64_t(10));
    offer.setDownloadedSize(10);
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
