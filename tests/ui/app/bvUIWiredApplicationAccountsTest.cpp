// The client wired as the program wires it against the built helper: accounts
// the helper cannot hand back lead to the sign-in page, and what the user then
// signs in with is what the next start gets back.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/ui/support/bvUIApplicationChannelSupport.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "ui_bvUIMainMenu.h"

namespace {

namespace fs = boost::filesystem;
using bvTest::MockWebApi;
using bvUITest::WiredApplicationRig;

// The files beside `file` that the helper moved it aside to.
std::vector<fs::path> movedAside(const fs::path& file)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(file.filename().string() + ".unreadable-", 0) == 0)
            found.push_back(entry.path());
    return found;
}

TEST(WiredApplicationAccounts, AFailedRestoreAsksToSignInAndTheNewSignInIsWhatTheNextStartGetsBack)
{
    BV_REQUIRE_ROOT("the built helper serves root");
    // The helper ends before the client does: the box that says so is closed.
    bvUITest::ModalBoxes boxes;
    WiredApplicationRig wired(false);
    bvTest::LogCapture log;
    bvUI::Application::Impl& app = wired.app();
    Ui::bvUIMainMenu& form = *app.mainMenu.ui;

    // The helper holds an account file it cannot read.
    const bvDMNTest::HelperTree tree(wired.environment().folder());
    const fs::path accountFile = tree.accountFile(::getuid());
    fs::create_directories(accountFile.parent_path());
    ::chmod(accountFile.parent_path().c_str(), 0700);
    bvTest::writeFile(accountFile, "not an account file");
    bvDMNTest::HelperProcess helper(tree);
    ASSERT_TRUE(bvTest::waitUntil([&] { return fs::exists(tree.socket); }, 10000)) << helper.log();

    wired.api().setReply("/v2/subscriber_login", MockWebApi::success("{}", MockWebApi::kIssuesSession));
    wired.api().setReply("/v2/register_device",
                         MockWebApi::success(R"({"device_id":"device-new","device_password":"device-pw"})",
                                             MockWebApi::kIssuesSession));
    emit app.reachabilityMonitor.connectionAvailable();

    // The client shows the sign-in page by itself.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app.mainMenu.isVisible() && form.stackedWidget->currentWidget() == form.loginPage; },
        WiredApplicationRig::kWaitMs))
        << log.dump() << helper.log();
    EXPECT_TRUE(helper.waitForLog("The account file of uid " + std::to_string(::getuid()) + " cannot be read."));

    form.email_edit->setText("again@example.com");
    form.password_edit->setText("typed password");
    QTest::mouseClick(form.login_signin_btn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.loginStateMachine.isLoggedIn(); }, WiredApplicationRig::kWaitMs))
        << log.dump();
    ASSERT_TRUE(app.account.apiToken().isValid());
    EXPECT_EQ("again@example.com", app.account.subscriberID().toString());

    // The next start restores the sign-in: the helper answers a new client with it.
    boost::shared_ptr<bvAPP::RestoredStateNotification> restored;
    ASSERT_TRUE(bvTest::waitUntil(
        [&] {
            bvDMNTest::Client next(tree.socket);
            next.send(bvAPP::RestoreStateCommand());
            restored = boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(next.receive());
            return restored && !restored->failed() && *restored->container().getLatestLoggedIn() == app.account;
        },
        10000))
        << helper.log();
    // What could not be read is still there, beside the new file.
    const std::vector<fs::path> kept = movedAside(accountFile);
    ASSERT_EQ(1u, kept.size());
    EXPECT_EQ("not an account file", bvTest::readFile(kept.front()));
}

}  // namespace
