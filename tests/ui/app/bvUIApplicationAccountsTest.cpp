// The accounts kept by the helper: taken over from its restored state, never
// written back before that, then saved once per change; sign-out and an
// invalid session reset the window and keep who signed in.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QState>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationChannelSupport.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"
#include "ui/app/bvUIStateTransitions.h"
#include "ui_bvUIMainMenu.h"

namespace {

using bvUI::Application;

// The application with its channel open to a message server of the test,
// the restore_state already received there.
class AccountsTest : public ::testing::Test
{
protected:
    // Every test calls this before restore: it starts the machines in `loginState` and
    // disconnected, opens the channel, and requires restore_state to be the first command the
    // helper sees, which restore then answers.
    void open(QState* loginState)
    {
        rig.startMachinesIn(loginState, app.connectionStateMachine.getDisconnectedState());
        contained = std::make_unique<bvUITest::ContainedClient>(app);
        bvUITest::wireHelperChannel(app);
        app.startServiceConnection();
        ASSERT_EQ("restore_state", helper.nextCommand().value_or("none")) << log.dump();
    }

    // Answers the pending restore_state with `stored` and waits up to 5 s for accountsRestored; an
    // empty container still sets it, as the first test shows.
    void restore(const bvACC::VPN::AccountsContainer& stored)
    {
        helper.sendRestoredState(stored);
        ASSERT_TRUE(QTest::qWaitFor([this] { return app.accountsRestored; }, 5000)) << log.dump();
    }

    // The save_state commands the helper received within a short wait.
    size_t saves()
    {
        // Collects what arrives within 300 ms, so a save that comes later counts as none, and
        // commands other than save_state are ignored.
        const std::vector<std::string> commands = helper.commandsWithin(300);
        return static_cast<size_t>(std::count(commands.begin(), commands.end(), "save_state"));
    }

    // Members are built in this order: the app reference and the helper's socket both come from
    // rig, so rig must be first; contained, declared last, is destroyed first.
    bvUITest::ApplicationRig rig;
    Application::Impl& app = rig.app();
    bvUITest::HelperDouble helper{rig.environment().helperSocket()};
    bvTest::LogCapture log;
    std::unique_ptr<bvUITest::ContainedClient> contained;
};

TEST_F(AccountsTest, AnEmptyRestoreSavesNothingYetTellsTheSignIn)
{
    open(app.loginStateMachine.getLoggedOutState());
    // The spy exists before restore so that the accountsChanged the restore emits is counted.
    QSignalSpy changed(&app, &Application::Impl::accountsChanged);
    restore(bvACC::VPN::AccountsContainer());
    // One signal even for an empty container: the sign-in waits on it.
    EXPECT_EQ(1, changed.count());
    EXPECT_EQ(0u, saves());
    // With nothing stored, the current account stays a default-constructed Account.
    EXPECT_EQ(bvACC::VPN::Account(), app.account);
}

// Before the helper's accounts were taken over, whatever the sign-in state,
// what the client holds is not the user's accounts: writing it would replace
// the account file.
class SavesAfterRestore : public AccountsTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // Maps the parameter to a state; any name not listed, "loggedOut" among them, gives the
    // logged-out state.
    QState* state(const std::string& name)
    {
        bvUI::LoginStateMachine& login = app.loginStateMachine;
        if (name == "offline")
            return login.getOfflineState();
        if (name == "loggedIn")
            return login.getLoggedInState();
        if (name == "signingIn")
            return login.getSigningInState();
        return login.getLoggedOutState();
    }
};

TEST_P(SavesAfterRestore, NothingBeforeTheRestoredAccountsWereTakenOver)
{
    const std::string name = GetParam();
    open(state(name));
    // A change made while the client still holds its own account, before any restore.
    app.account.setRegionCountryCode(bvACC::RegionCountryCode("FR"));
    EXPECT_EQ(0u, saves()) << "a change before the restore, in " << name;

    // makeAccounts(2) makes two accounts whose latest signed in becomes the current account.
    const bvACC::VPN::AccountsContainer stored = bvDMNTest::makeAccounts(2);
    restore(stored);
    EXPECT_EQ(0u, saves()) << "the restore itself, in " << name;
    EXPECT_EQ(*stored.getLatestLoggedIn(), app.account) << name;

    // The same kind of change as before, now after the restore, must give exactly one save.
    app.account.setRegionCountryCode(bvACC::RegionCountryCode("DE"));
    EXPECT_EQ(1u, saves()) << "a change after the restore, in " << name;
    ASSERT_TRUE(helper.lastSaved()) << name;
    EXPECT_EQ("DE", helper.lastSaved()->getLatestLoggedIn()->regionCountryCode().toString()) << name;
    // The save carries the whole container, both restored accounts, not just the current one.
    EXPECT_EQ(2u, helper.lastSaved()->size()) << name;
}

// Each state runs the whole sequence: no sign-in state lets an early change be saved.
INSTANTIATE_TEST_SUITE_P(SignInStates, SavesAfterRestore,
                         ::testing::Values("loggedOut", "offline", "loggedIn", "signingIn"));

TEST_F(AccountsTest, EachChangeAfterTheRestoreIsSavedOnce)
{
    open(app.loginStateMachine.getLoggedInState());
    restore(bvDMNTest::makeAccounts(2));

    // A change to make, the save_state count it must give, and a check on the latest saved account
    // (nullptr when nothing is saved).
    struct Row
    {
        const char* change;
        std::function<void()> make;
        size_t saves;
        std::function<bool(const bvACC::VPN::Account& latestSaved)> saved;
    };
    // Rows run in order on one application, so each builds on the last: the second repeats "FR"
    // and must save nothing, and the replaced accounts from makeAccounts(3) make subscriber-2 the
    // latest.
    const std::vector<Row> rows{
        {"the region", [&] { app.account.setRegionCountryCode(bvACC::RegionCountryCode("FR")); }, 1,
         [](const bvACC::VPN::Account& a) { return a.regionCountryCode().toString() == "FR"; }},
        {"the same region again", [&] { app.account.setRegionCountryCode(bvACC::RegionCountryCode("FR")); }, 0,
         nullptr},
        {"the token", [&] { app.account.setAPIToken(bvACC::APIToken("fresh-token")); }, 1,
         [](const bvACC::VPN::Account& a) { return a.apiToken().toString() == "fresh-token"; }},
        {"the accounts replaced", [&] { app.updateAccounts(bvDMNTest::makeAccounts(3)); }, 1,
         [](const bvACC::VPN::Account& a) { return a.subscriberID().toString() == "subscriber-2"; }},
        {"the account invalidated", [&] { app.clearAccount(); }, 1,
         [](const bvACC::VPN::Account& a) {
             // clearAccount empties the token but keeps the subscriber, here subscriber-2 from the
             // row before.
             return a.apiToken().toString().empty() && a.subscriberID().toString() == "subscriber-2";
         }},
    };
    for (const Row& row : rows) {
        row.make();
        EXPECT_EQ(row.saves, saves()) << row.change;
        // Rows with no check, such as the repeated region, only count saves.
        if (row.saved) {
            ASSERT_TRUE(helper.lastSaved()) << row.change;
            EXPECT_TRUE(row.saved(*helper.lastSaved()->getLatestLoggedIn())) << row.change;
        }
        // After every change the current account still equals the container's latest signed in.
        EXPECT_EQ(*app.accounts.getLatestLoggedIn(), app.account) << row.change;
    }
}

// The machine's own transitions and the two hook-ups a sign-out goes through.
class SignOutTest : public AccountsTest
{
protected:
    // Wires the same transitions and hook-ups a sign-out needs, then signs in with one restored
    // account: the restore starts the sign-in, and successful() completes it.
    void signIn()
    {
        bvUI::LoginStateMachine& login = app.loginStateMachine;
        bvUI::TransitionSenders senders;
        senders.application = &app;
        senders.loginController = &app.loginController;
        senders.registerController = &app.registerController;
        senders.welcomeController = &app.welcomeController;
        senders.menuController = &app.menuController;
        bvUI::addLoginTransitions(login, senders, &app);
        // Connected before open so the hook-ups are in place when the machines start.
        QObject::connect(login.getSigningOutState(), &QState::entered, &app, &Application::Impl::clearAccount);
        QObject::connect(&app.menuController, &bvUI::MenuController::signOutClicked, &app,
                         &Application::Impl::onSignOutClicked);
        QObject::connect(login.getLoggedOutState(), &QState::entered, &app, &Application::Impl::onLoggedOut);
        open(login.getLoggedOutState());
        restore(bvDMNTest::makeAccounts(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return login.isSigningIn(); }, 2000));
        emit app.loginController.successful();
        ASSERT_TRUE(QTest::qWaitFor([&] { return login.isLoggedIn(); }, 2000));
        // Reads and drops what the helper got during the sign-in, so the test's later count of
        // saves covers the sign-out alone.
        helper.commandsWithin(100);
    }
};

TEST_F(SignOutTest, ResetsTheWindowKeepsWhoSignedInAndSavesTheInvalidatedAccount)
{
    signIn();
    // Each value below is set opposite to what a reset leaves, so every expectation after the
    // sign-out shows a real change.
    Ui::bvUIMainMenu& form = *app.mainMenu.ui;
    app.mainMenu.isFreePlan = true;
    app.mainMenu.homePageShown = true;
    app.mainMenu.bandwidthWarningCount = 2;
    app.mainMenu.onboardingPending = false;
    form.password_edit->setText("secret");
    form.regions->show();
    form.settings->hide();

    // Goes through onSignOutClicked, which the sign-in above connected, the same path the menu's
    // button takes.
    emit app.menuController.signOutClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.loginStateMachine.isLoggedOut(); }, 2000)) << log.dump();

    EXPECT_EQ("SIGN IN", form.login_signin_btn->text().toStdString());
    EXPECT_EQ("", form.password_edit->text().toStdString());
    for (QLabel* label : {form.menu_planname, form.connection_text_value, form.ad_tracker_text_value,
                          form.internet_text_value, form.ip_address_text_value})
        EXPECT_EQ("Loading...", label->text().toStdString()) << label->objectName().toStdString();
    EXPECT_TRUE(form.regions->isHidden());
    EXPECT_TRUE(form.region_arrow->isHidden());
    EXPECT_FALSE(form.settings->isHidden());
    EXPECT_FALSE(app.mainMenu.isFreePlan);
    EXPECT_FALSE(app.mainMenu.homePageShown);
    EXPECT_EQ(0, app.mainMenu.bandwidthWarningCount);
    EXPECT_TRUE(app.mainMenu.onboardingPending);
    // The sign-out the user asked for ends on the sign-in page, the flag consumed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.stackedWidget->currentWidget() == form.loginPage; }, 2000));
    EXPECT_FALSE(app.signOutRequested);

    // makeAccounts(1) gave subscriber-0; the signing-out state's clearAccount emptied only the
    // token.
    EXPECT_EQ("subscriber-0", app.account.subscriberID().toString());
    EXPECT_EQ("", app.account.apiToken().toString());
    // The invalidated account is saved once, and it is what the helper holds as the latest.
    EXPECT_EQ(1u, saves());
    ASSERT_TRUE(helper.lastSaved());
    EXPECT_EQ(app.account, *helper.lastSaved()->getLatestLoggedIn());
}

// An invalid session ends a signed-in session once; signed out (or on the way
// out) there is nothing to end.
struct InvalidRow
{
    // The name of the state the machines start in, as open is given it below.
    const char* state;
    // Whether the invalid session must emit sessionInvalidated and set signOutRequested.
    bool endsTheSession;
};

// Lets gtest print a row as its state name in failure messages instead of its bytes.
void PrintTo(const InvalidRow& row, std::ostream* out) { *out << row.state; }

class InvalidSession : public AccountsTest, public ::testing::WithParamInterface<InvalidRow>
{
};

TEST_P(InvalidSession, EndsOnlyASignedInSession)
{
    const InvalidRow& row = GetParam();
    bvUI::LoginStateMachine& login = app.loginStateMachine;
    const std::string state = row.state;
    // Only "loggedIn" and "signingOut" get their own state; any other name opens logged out.
    open(state == "loggedIn" ? login.getLoggedInState()
         : state == "signingOut" ? login.getSigningOutState()
                                 : login.getLoggedOutState());
    restore(bvDMNTest::makeAccounts(1));
    QSignalSpy invalidated(&app, &Application::Impl::sessionInvalidated);
    // A marker text: it turns back into "SIGN IN" only when the session is ended.
    app.mainMenu.ui->login_signin_btn->setText("SIGNING IN");

    app.handleInvalidAPISession("Your session has expired.");
    // Gives queued signals and transitions 100 ms to run before counting.
    rig.pump(100);
    EXPECT_EQ(row.endsTheSession ? 1 : 0, invalidated.count()) << row.state;
    EXPECT_EQ(row.endsTheSession, app.signOutRequested) << row.state;
    EXPECT_EQ(row.endsTheSession ? "SIGN IN" : "SIGNING IN", app.mainMenu.ui->login_signin_btn->text().toStdString())
        << row.state;
}

// Signing out counts as not signed in: an invalid session there ends nothing.
INSTANTIATE_TEST_SUITE_P(SignInStates, InvalidSession,
                         ::testing::Values(InvalidRow{"loggedOut", false}, InvalidRow{"signingOut", false},
                                           InvalidRow{"loggedIn", true}));

}  // namespace
