/*
 * Tests the login controller that signs a user in on the main menu window, against a mock web API
 * that records each path called. The fixture from the sign-in support provides the window,
 * accounts container, notifications, status icon and mock; here it adds a controller on those
 * accounts and a spy on its successful signal. Table-driven cases build their own container,
 * window and controller per row. They preset replies with answer(), store an account, start with
 * startLogin() or a typed sign-in, then check the calls made, the latest account, the page shown
 * and the status text. Some sign-ins end only after a single-shot timer waits for a fresh device
 * password; tests fire it early by restarting it at zero.
 */
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "tests/ui/signin/bvUISignInTestSupport.h"
#include "ui/signin/bvUILoginController.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui_bvUIMainMenu.h"

namespace {

using bvTest::MockWebApi;
using Replies = std::vector<std::pair<std::string, MockWebApi::Reply>>;

// API paths the controller may call; answer() presets a refusal on each before a row's own
// replies.
const char* const kSubscriberLogin = "/v2/subscriber_login";
const char* const kDeviceLogin = "/v2/device_login";
const char* const kGeneratePassword = "/v2/device_generate_password";
const char* const kRegisterDevice = "/v2/register_device";
// Password typed into the form unless a test passes another.
const char* const kTypedPassword = "secret1";

// Token, device id, device password and subscriber of an account.
struct Values
{
    std::string token;
    std::string deviceId;
    std::string devicePassword;
    std::string subscriber;
};

// The region is fixed to "de" and never compared, since valuesOf reads only the four strings.
bvACC::VPN::AccountPtr accountOf(const Values& values)
{
    return boost::make_shared<bvACC::VPN::Account>(
        bvACC::APIToken(values.token),
        bvACC::Device(bvACC::DeviceID(values.deviceId), bvACC::Password(values.devicePassword)),
        bvACC::SubscriberID(values.subscriber), bvACC::RegionCountryCode("de"));
}

// The reverse of accountOf, so rows can state the expected account as four strings.
Values valuesOf(const bvACC::VPN::Account& account)
{
    return {account.apiToken().toString(), account.device().id().toString(), account.device().password().toString(),
            account.subscriberID().toString()};
}

std::string describe(const Values& values)
{
    return "{" + values.token + ", " + values.deviceId + ", " + values.devicePassword + ", " + values.subscriber + "}";
}

class LoginControllerTest : public bvUITest::SignInFixture
{
protected:
    // Real host names; one test swaps in a source that fails to check the fallback device name.
    LoginControllerTest() { controller.setHostNameSource(bvUI::systemHostNameSource()); }

    // Every call answers with a refusal unless the row says otherwise.
    void answer(const Replies& replies)
    {
        // Any path a row does not answer gets a refusal with a code no row uses, so an unplanned
        // call cannot succeed by accident.
        for (const char* path : {kSubscriberLogin, kDeviceLogin, kGeneratePassword, kRegisterDevice})
            mock.setReply(path, MockWebApi::apiError(999, "Not expected"));
        // A later reply for the same path replaces the default refusal.
        for (const auto& reply : replies)
            mock.setReply(reply.first, reply.second);
    }

    void store(const Values& values)
    {
        // Empty token and subscriber mean nothing is stored; {"", "d0", "p0", ""} leaves the
        // container empty.
        if (!values.token.empty() || !values.subscriber.empty())
            accounts.setLatestLoggedIn(accountOf(values));
        // Tells the controller that the container changed, as it would be told after a real
        // update.
        controller.onAccountsChanged();
    }

    // The email and password are set as text and the sign-in button is clicked like a user would.
    void typeAndSignIn(const std::string& email, const std::string& password = kTypedPassword)
    {
        ui.email_edit->setText(QString::fromStdString(email));
        ui.password_edit->setText(QString::fromStdString(password));
        QTest::mouseClick(ui.login_signin_btn, Qt::LeftButton);
    }

    // The wait for a new device password in progress; null when none.
    QTimer* credentialsTimer() const { return controller.findChild<QTimer*>(); }
    // Any status text counts as an error shown.
    bool errorShown() const { return !ui.login_status->text().isEmpty(); }

    // Visible cards by their title.
    static QStringList cardTitles()
    {
        QStringList titles;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                for (QLabel* header : widget->findChildren<QLabel*>("m_headerLabel"))
                    titles << header->text();
        return titles;
    }

    // The first visible top-level widget whose header reads title, or null when none does.
    static QWidget* card(const QString& title)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                for (QLabel* header : widget->findChildren<QLabel*>("m_headerLabel"))
                    if (header->text() == title)
                        return widget;
        return nullptr;
    }

    // A reference into the fixture window's generated UI, so tests reach its widgets directly.
    Ui::bvUIMainMenu& ui = *window.ui;
    // Declared before successful, because members are built in declaration order and the spy needs
    // the controller to exist.
    bvUI::LoginController controller{&accounts, &notifications, &statusIcon};
    QSignalSpy successful{&controller, &bvUI::LoginController::successful};
};

TEST_F(LoginControllerTest, EverySignInEndsAsItsStartAndAnswersSay)
{
    // AtOnce succeeds with no timer armed; AfterWait first arms the password wait; Error shows
    // status text and unlocks the form; LoginPage stays on the login page.
    enum class Ending { AtOnce, AfterWait, Error, LoginPage };
    struct Row
    {
        const char* name;
        Values stored;            // no token and no subscriber: nothing stored
        const char* typedEmail;   // null: signs in with what is stored
        Replies replies;
        std::vector<std::string> calls;
        Values latest;
        Ending ending;
        std::string error;        // what the status label reads
        size_t accountsAfter;
        bool windowShown;
    };
    const std::string a = "a@x.test";
    const std::string b = "b@x.test";
    // A register reply giving device d1 with password p1 and token T2, shared by every row that
    // registers.
    const MockWebApi::Reply newDevice = accepted(SignInFixture::newDevice("d1", "p1"), "T2");
    // Device-login refusals with 20 or 21 clear the token but keep the device and subscriber. Code
    // 9, on device login or password generation, leads to registering a new device: d1, p1 and T2
    // after the wait. A typed address new to the computer adds a second account.
    const Row rows[] = {
        {"stored device accepted", {"T0", "d0", "p0", a}, nullptr, {{kDeviceLogin, accepted("{}", "T1")}},
         {kDeviceLogin}, {"T1", "d0", "p0", a}, Ending::AtOnce, "", 1, false},
        {"stored device refused with 20", {"T0", "d0", "p0", a}, nullptr,
         {{kDeviceLogin, MockWebApi::apiError(20, "Session expired")}}, {kDeviceLogin}, {"", "d0", "p0", a},
         Ending::Error, support("Session timed out. Quit Brevanto & try again or contact support at "), 1, false},
        {"stored device refused with 21", {"T0", "d0", "p0", a}, nullptr,
         {{kDeviceLogin, MockWebApi::apiError(21, "Session ended")}}, {kDeviceLogin}, {"", "d0", "p0", a},
         Ending::Error, support("Please quit Brevanto and try again or contact support at "), 1, false},
        {"stored device refused with 9", {"T0", "d0", "p0", a}, nullptr,
         {{kDeviceLogin, MockWebApi::apiError(9, "No such device")}, {kRegisterDevice, newDevice}},
         {kDeviceLogin, kRegisterDevice}, {"T2", "d1", "p1", a}, Ending::AfterWait, "", 1, false},
        {"stored token, device without password", {"T0", "d0", "", a}, nullptr, {{kRegisterDevice, newDevice}},
         {kRegisterDevice}, {"T2", "d1", "p1", a}, Ending::AfterWait, "", 1, false},
        {"stored token, device registration refused", {"T0", "d0", "", a}, nullptr,
         {{kRegisterDevice, MockWebApi::apiError(611, "No plan")}}, {kRegisterDevice}, {"", "", "", a}, Ending::Error,
         "This device cannot be registered. There is no plan that supports this device type.", 1, false},
        {"no token, e-mail stored", {"", "d0", "p0", a}, nullptr, {}, {}, {"", "d0", "p0", a}, Ending::LoginPage, "", 1,
         true},
        {"fresh computer", {"", "", "", ""}, nullptr, {}, {}, {"", "", "", ""}, Ending::LoginPage, "", 0, false},
        {"typed e-mail of the stored account, device with password", {"", "d0", "p0", a}, "a@x.test",
         {{kSubscriberLogin, accepted("{}", "T1")}, {kDeviceLogin, accepted("{}", "T3")}},
         {kSubscriberLogin, kDeviceLogin}, {"T3", "d0", "p0", a}, Ending::AtOnce, "", 1, false},
        {"typed e-mail of the stored account, device without password", {"", "d0", "", a}, "a@x.test",
         {{kSubscriberLogin, accepted("{}", "T1")}, {kGeneratePassword, accepted("{\"device_password\":\"p2\"}", "T4")}},
         {kSubscriberLogin, kGeneratePassword}, {"T4", "d0", "p2", a}, Ending::AfterWait, "", 1, false},
        {"password generation refused with 9", {"", "d0", "", a}, "a@x.test",
         {{kSubscriberLogin, accepted("{}", "T1")},
          {kGeneratePassword, MockWebApi::apiError(9, "No such device")},
          {kRegisterDevice, newDevice}},
         {kSubscriberLogin, kGeneratePassword, kRegisterDevice}, {"T2", "d1", "p1", a}, Ending::AfterWait, "", 1,
         false},
        {"typed e-mail new to this computer", {"", "d0", "p0", a}, "b@x.test",
         {{kSubscriberLogin, accepted("{}", "T1")}, {kRegisterDevice, newDevice}},
         {kSubscriberLogin, kRegisterDevice}, {"T2", "d1", "p1", b}, Ending::AfterWait, "", 2, false},
        {"typed sign-in refused", {"", "d0", "p0", a}, "a@x.test",
         {{kSubscriberLogin, MockWebApi::apiError(7, "Wrong password")}}, {kSubscriberLogin}, {"", "d0", "p0", a},
         Ending::Error, "Your email and/or password are incorrect. Please try again.", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh container, window and controller per row, so stored accounts and armed timers do
        // not carry over; the mock, notifications and status icon are shared.
        bvACC::VPN::AccountsContainer rowAccounts;
        bvUI::MainMenu rowWindow(&rowAccounts, &account);
        bvUI::LoginController rowController(&rowAccounts, &notifications, &statusIcon);
        QSignalSpy rowSuccessful(&rowController, &bvUI::LoginController::successful);
        answer(row.replies);
        // Calls are cleared after the replies are set, so callPaths lists only this row's
        // requests.
        mock.clearCalls();
        if (!row.stored.token.empty() || !row.stored.subscriber.empty())
            rowAccounts.setLatestLoggedIn(accountOf(row.stored));
        rowController.start(rowWindow);
        if (row.typedEmail) {
            rowWindow.ui->email_edit->setText(row.typedEmail);
            rowWindow.ui->password_edit->setText(kTypedPassword);
            QTest::mouseClick(rowWindow.ui->login_signin_btn, Qt::LeftButton);
        } else {
            rowController.startLogin();
        }
        // Each wait for a fresh device password arms a timer of its own.
        const auto waitTimer = [&rowController]() -> QTimer* {
            // Returns the first active timer; a single-shot wait that has fired is inactive, so
            // null means no wait is pending.
            for (QTimer* timer : rowController.findChildren<QTimer*>())
                if (timer->isActive()) return timer;
            return nullptr;
        };
        QLabel* status = rowWindow.ui->login_status;
        switch (row.ending) {
        case Ending::AtOnce:
            // Waiting for either a success or a status text keeps a wrong error from ending as a
            // bare timeout.
            EXPECT_TRUE(QTest::qWaitFor([&] { return rowSuccessful.count() > 0 || !status->text().isEmpty(); },
                                        bvUITest::kSignInWaitMs));
            EXPECT_EQ(1, rowSuccessful.count()) << shown(status);
            EXPECT_FALSE(waitTimer());
            EXPECT_EQ("", shown(status));
            break;
        case Ending::AfterWait: {
            // The wait ends once the timer arms or an error shows; the next assertion then
            // requires the timer.
            ASSERT_TRUE(QTest::qWaitFor([&] { return waitTimer() || !status->text().isEmpty(); },
                                        bvUITest::kSignInWaitMs))
                << shown(status);
            ASSERT_TRUE(waitTimer()) << shown(status);
            QTimer* timer = waitTimer();
            EXPECT_TRUE(timer->isSingleShot());
            EXPECT_EQ(5000, timer->interval());
            EXPECT_EQ(0, rowSuccessful.count()) << "nothing before the wait is over";
            // Restarting at zero fires the 5000 ms wait on the next pass of the event loop instead
            // of five seconds later.
            timer->start(0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return rowSuccessful.count() > 0; }, bvUITest::kSignInWaitMs));
            EXPECT_EQ(1, rowSuccessful.count());
            EXPECT_EQ("", shown(status)) << "a device the service forgot is replaced without a word";
            break;
        }
        case Ending::Error:
            ASSERT_TRUE(QTest::qWaitFor([&] { return !status->text().isEmpty(); }, bvUITest::kSignInWaitMs));
            EXPECT_EQ(row.error, shown(status));
            EXPECT_EQ(0, rowSuccessful.count());
            EXPECT_FALSE(waitTimer());
            EXPECT_EQ("SIGN IN", rowWindow.ui->login_signin_btn->text());
            EXPECT_TRUE(rowWindow.ui->email_edit->isEnabled() && rowWindow.ui->password_edit->isEnabled() &&
                        rowWindow.ui->login_signin_btn->isEnabled());
            break;
        case Ending::LoginPage:
            EXPECT_EQ(rowWindow.ui->loginPage, rowWindow.ui->stackedWidget->currentWidget());
            EXPECT_EQ(0, rowSuccessful.count());
            break;
        }
        // callPaths lists the request paths in call order.
        EXPECT_EQ(row.calls, callPaths());
        EXPECT_EQ(describe(row.latest), describe(valuesOf(*rowAccounts.getLatestLoggedIn())));
        EXPECT_EQ(row.accountsAfter, rowAccounts.size());
        EXPECT_EQ(row.windowShown, rowWindow.isVisible());
        // Only the row with an address new to this computer ends with two accounts.
        if (row.accountsAfter == 2) {
            EXPECT_EQ(describe(row.stored), describe(valuesOf(*rowAccounts.getAccount(bvACC::SubscriberID(a)))))
                << "the earlier account stays under its own address";
        }
        // Hidden again, so a window that a row showed does not stay up during the next row.
        rowWindow.hide();
    }
}

TEST_F(LoginControllerTest, LoadingAStoredAccountLocksThePageUntilTheAnswer)
{
    // Replies with success so the run can finish before the fixture is torn down.
    answer({{kDeviceLogin, accepted("{}", "T1")}});
    store({"T0", "d0", "p0", "a@x.test"});
    controller.start(window);
    controller.startLogin();
    // The answer reaches the page only through the event loop: this is the page meanwhile.
    EXPECT_FALSE(ui.password_edit->isEnabled());
    EXPECT_EQ("***********", ui.password_edit->text());
    EXPECT_FALSE(ui.email_edit->isEnabled());
    EXPECT_FALSE(ui.login_signin_btn->isEnabled());
    EXPECT_EQ("LOADING YOUR ACCOUNT...", ui.login_signin_btn->text());
    EXPECT_FALSE(ui.forgot_btn->isEnabled());
    // The pending request is allowed to finish inside the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return successful.count() > 0; }, bvUITest::kSignInWaitMs));
}

TEST_F(LoginControllerTest, AFailedSignInLeavesThePageAsTheUserNeedsIt)
{
    struct Row
    {
        const char* name;
        bool typed;            // typed sign-in, else the stored device
        bool networkDown;      // nothing listens at the API host
        std::string password;  // in the field afterwards
        bool forgotEnabled;
    };
    const Row rows[] = {
        // The asterisks stood for the stored password: they go, and the user may ask for a new one.
        {"stored device, network error", false, true, "", true},
        // What the user typed stays for another try; the forgot button is not the controller's.
        {"typed sign-in refused", true, false, kTypedPassword, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvACC::VPN::AccountsContainer rowAccounts;
        bvUI::MainMenu rowWindow(&rowAccounts, &account);
        bvUI::LoginController rowController(&rowAccounts, &notifications, &statusIcon);
        // Only the typed row reaches subscriber login, where code 7 refuses it.
        answer({{kSubscriberLogin, MockWebApi::apiError(7, "Wrong password")}});
        // The typed row stores no token, so its sign-in starts from the form; the stored row's
        // token T0 makes startLogin go to device login.
        rowAccounts.setLatestLoggedIn(accountOf({row.typed ? "" : "T0", "d0", "p0", "a@x.test"}));
        std::unique_ptr<bvAPITest::ScopedAPIHost> unreachable;
        if (row.networkDown) {
            // The mock is destroyed when the block ends, but the scoped host keeps its address as
            // the API host, so nothing listens there and requests fail with a network error.
            std::unique_ptr<MockWebApi> gone(new MockWebApi(&bvAPITest::ClientEnvironment::authority()));
            unreachable.reset(new bvAPITest::ScopedAPIHost(gone->host()));
        }
        rowController.start(rowWindow);
        // Disabled first, so the check below can tell whether the controller enabled it.
        rowWindow.ui->forgot_btn->setEnabled(false);
        rowWindow.ui->stackedWidget->setCurrentWidget(rowWindow.ui->loginPage);
        rowWindow.show();
        rowWindow.activateWindow();
        // The window must be active for the focus check to mean anything.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&rowWindow, bvUITest::kSignInWaitMs));
        if (row.typed) {
            rowWindow.ui->email_edit->setText("a@x.test");
            rowWindow.ui->password_edit->setText(kTypedPassword);
            QTest::mouseClick(rowWindow.ui->login_signin_btn, Qt::LeftButton);
        } else {
            rowController.startLogin();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rowWindow.ui->login_status->text().isEmpty(); },
                                    bvUITest::kSignInWaitMs));
        EXPECT_EQ(row.password, rowWindow.ui->password_edit->text().toStdString());
        EXPECT_TRUE(rowWindow.ui->password_edit->isEnabled());
        EXPECT_EQ(row.forgotEnabled, rowWindow.ui->forgot_btn->isEnabled());
        // The disabled fields gave the focus away while the request ran.
        EXPECT_EQ(rowWindow.ui->password_edit, QApplication::focusWidget());
        if (row.networkDown) {
            EXPECT_EQ("Could not reach the Brevanto service. Please try again in a moment. (NET7)",
                      shown(rowWindow.ui->login_status));
        }
        // What the user types next replaces the password that was refused.
        QTest::keyClicks(rowWindow.ui->password_edit, "retry9");
        EXPECT_EQ("retry9", rowWindow.ui->password_edit->text().toStdString());
    }
}

TEST_F(LoginControllerTest, SuccessShowsTheMenuUnlessTheWifiSecurityPageIsUp)
{
    struct Row
    {
        const char* name;
        QWidget* Ui::bvUIMainMenu::*before;
        QWidget* Ui::bvUIMainMenu::*after;
    };
    const Row rows[] = {
        {"from the login page", &Ui::bvUIMainMenu::loginPage, &Ui::bvUIMainMenu::menuPage},
        {"Wi-Fi security page up", &Ui::bvUIMainMenu::wifiSecurityPage, &Ui::bvUIMainMenu::wifiSecurityPage},
    };
    // One device-login answer serves both rows, since each startLogin reuses the stored account.
    answer({{kDeviceLogin, accepted("{}", "T1")}});
    store({"T0", "d0", "p0", "a@x.test"});
    controller.start(window);
    for (const Row& row : rows) {
        // Set before each row, so each row checks that success clears it.
        window.onboardingPending = true;
        const int before = successful.count();
        controller.startLogin();
        // The page changes after startLogin but before the answer arrives, so the page chosen on
        // success depends on the page current at that time.
        ui.stackedWidget->setCurrentWidget(ui.*row.before);
        ASSERT_TRUE(QTest::qWaitFor([&] { return successful.count() > before; }, bvUITest::kSignInWaitMs)) << row.name;
        EXPECT_EQ(ui.*row.after, ui.stackedWidget->currentWidget()) << row.name;
        EXPECT_FALSE(window.onboardingPending) << row.name;
        EXPECT_EQ("SIGN IN", ui.login_signin_btn->text()) << row.name;
        EXPECT_TRUE(ui.forgot_btn->isEnabled() && ui.email_edit->isEnabled()) << row.name;
    }
}

TEST_F(LoginControllerTest, SignUpStaysOnAFreshComputerUntilAnAddressIsFoundThenGoesForGood)
{
    // Nothing is stored, so the login page stays with sign-up offered and the window down.
    controller.start(window);
    controller.startLogin();
    EXPECT_EQ(ui.loginPage, ui.stackedWidget->currentWidget());
    EXPECT_FALSE(window.isVisible()) << "nobody to greet: the window stays down";
    EXPECT_FALSE(ui.signup_btn->isHidden());

    store({"", "d0", "p0", "a@x.test"});
    // A stored address hides sign-up even on the hidden start.
    controller.startLoginHidden();
    EXPECT_TRUE(ui.signup_btn->isHidden());
    EXPECT_FALSE(window.isVisible()) << "the hidden start leaves the window down";

    // Emptying the container afterwards does not bring sign-up back.
    accounts = bvACC::VPN::AccountsContainer();
    controller.startLogin();
    EXPECT_TRUE(ui.signup_btn->isHidden());
}

TEST_F(LoginControllerTest, StartingTwiceStillSignsInOncePerClick)
{
    // Code 7 ends the sign-in with an error, which marks when to count the calls.
    answer({{kSubscriberLogin, MockWebApi::apiError(7, "Wrong password")}});
    store({"", "d0", "p0", "a@x.test"});
    controller.start(window);
    EXPECT_EQ("a@x.test", ui.email_edit->text().toStdString());
    window.hide();
    // A second start on the same window must not connect the click twice: one click gives one
    // subscriber login.
    controller.start(window);
    EXPECT_TRUE(window.isVisible()) << "a later start brings the window up";
    typeAndSignIn("a@x.test");
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorShown(); }, bvUITest::kSignInWaitMs));
    EXPECT_EQ(std::vector<std::string>{kSubscriberLogin}, callPaths());
}

TEST_F(LoginControllerTest, SignedOutFromAnyThreadShowsACardOnlyWhileTheWindowIsHidden)
{
    struct Row
    {
        const char* name;
        bool windowVisible;
    };
    // Markup and an ampersand that the status must show as literal text.
    const QString reason = "Your session <b>ended</b> & was closed.";
    for (const Row& row : {Row{"window hidden", false}, Row{"window visible", true}}) {
        SCOPED_TRACE(row.name);
        controller.start(window);
        window.setVisible(row.windowVisible);
        notifications.clear();
        // Two cards shown for 60000 ms, which the hidden-window case expects to be cleared before
        // Signed Out appears.
        notifications.show(bvUI::NotificationWidget::create(QString("Earlier"), QString("up now"), 1), 60000);
        notifications.show(bvUI::NotificationWidget::create(QString("Waiting"), QString("in line"), 1), 60000);
        ui.login_status->clear();
        // Called from another thread and joined; the result reaches the UI only through the event
        // loop, hence the wait.
        std::thread worker([&] { controller.showSignedOut(reason); });
        worker.join();
        ASSERT_TRUE(QTest::qWaitFor([&] { return errorShown(); }, bvUITest::kSignInWaitMs));
        EXPECT_EQ(reason.toStdString(), shown(ui.login_status)) << "the service's words, not markup";
        if (row.windowVisible) {
            EXPECT_EQ(QStringList{"Earlier"}, cardTitles());
            EXPECT_EQ(60000, notifications.displayTimeMs());
            continue;
        }
        EXPECT_EQ(QStringList{"Signed Out"}, cardTitles()) << "pending cards cleared first";
        // The Signed Out card stays for 1000000 ms.
        EXPECT_EQ(1000000, notifications.displayTimeMs());
        QWidget* signedOut = card("Signed Out");
        ASSERT_TRUE(signedOut);
        const int top = QGuiApplication::primaryScreen()->geometry().top();
        // Centred under the status icon and placed at the screen top plus the icon height; an icon
        // at left 100, 20 wide, with a card 200 wide gives x = 100 + 10 - 100 = 10.
        EXPECT_EQ(QPoint(kIconRect.left() + kIconRect.width() / 2 - signedOut->width() / 2, top + kIconRect.height()),
                  signedOut->pos());
    }
    notifications.clear();
}

TEST_F(LoginControllerTest, TheServicesWordsNeverBecomeMarkupAndOnlyTooManyDevicesLinks)
{
    // A message with a link and an image that must be shown as plain text.
    const std::string hostile = "<a href=\"https://phish.test/\">Sign in here</a><img src=\"https://phish.test/x.png\">";
    struct Row
    {
        const char* name;
        MockWebApi::Reply refusal;
        std::string text;  // as read
        bool linksToAccountSite;
    };
    // The custom row's message comes from the reply's JSON body; code 610 gives the only message
    // that links, to the account site.
    const Row rows[] = {
        {"custom message", MockWebApi::apiError(7, "Refused", "{\"message\":" + bvTest::jsonString(hostile) + "}"),
         hostile, false},
        {"too many devices", MockWebApi::apiError(610, "Too many devices"),
         "Max number of devices reached. Remove device/upgrade your plan at account.test", true},
    };
    window.show();
    controller.start(window);
    for (const Row& row : rows) {
        ui.login_status->clear();
        answer({{kSubscriberLogin, row.refusal}});
        typeAndSignIn("a@x.test");
        ASSERT_TRUE(QTest::qWaitFor([&] { return errorShown(); }, bvUITest::kSignInWaitMs)) << row.name;
        EXPECT_EQ(row.text, shown(ui.login_status)) << row.name;
        EXPECT_EQ(row.linksToAccountSite, ui.login_status->text().contains("<a href=\"https://account.test/\">"))
            << row.name;
        // No anchor may be built from the service's own text.
        EXPECT_FALSE(ui.login_status->text().contains("phish.test\">")) << row.name;
        EXPECT_TRUE(ui.login_status->openExternalLinks()) << row.name;
    }
}

TEST_F(LoginControllerTest, ANewDeviceIsNamedComputerWhenTheHostNameCannotBeRead)
{
    // A source that returns -1 reports that the host name cannot be read.
    controller.setHostNameSource([](char*, size_t) { return -1; });
    answer({{kRegisterDevice, accepted(newDevice("d1", "p1"), "T2")}});
    store({"T0", "d0", "", "a@x.test"});
    controller.start(window);
    controller.startLogin();
    // The timer arms only after the register reply, so the one recorded call is complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return credentialsTimer() && credentialsTimer()->isActive(); }, bvUITest::kSignInWaitMs));
    const std::vector<MockWebApi::Call> calls = mock.calls();
    ASSERT_EQ(1u, calls.size());
    // The device name sent in the register call.
    EXPECT_EQ("Computer", calls[0].field("device_name"));
}

TEST_F(LoginControllerTest, SignUpClickIsReported)
{
    QSignalSpy registerUser(&controller, &bvUI::LoginController::registerUser);
    controller.start(window);
    // A click on sign-up emits registerUser exactly once.
    QTest::mouseClick(ui.signup_btn, Qt::LeftButton);
    EXPECT_EQ(1, registerUser.count());
}

}  // namespace
