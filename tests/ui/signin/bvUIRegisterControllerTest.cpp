/*
 * Drives bvUI::RegisterController through the main window's register page against a MockWebApi.
 * Each test checks the requests the controller sends, the account it fills, the messages and
 * notification cards it shows, and the signals it emits. The fixture starts from a filled old
 * account. Its default replies accept both the subscriber and the device registration, and each
 * reply carries its own session token. Tests call start(window) before using the page.
 * createAccount then types and clicks, and qWaitFor spins the event loop until the status text or
 * the credentials timer shows the outcome.
 */
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/signin/bvUISignInTestSupport.h"
#include "ui/signin/bvUIRegisterController.h"
#include "ui_bvUIMainMenu.h"

namespace {

using bvTest::MockWebApi;

// Request paths the mock keys its replies and recorded calls on.
const char* const kRegisterSubscriber = "/v2/register_subscriber";
const char* const kRegisterDevicePath = "/v2/register_device";
// Typed into both password fields, so the confirmation always matches.
const char* const kPassword = "s3cret-pass";

class RegisterControllerTest : public bvUITest::SignInFixture
{
protected:
    RegisterControllerTest()
    {
        // The old values let tests tell what a refused device leaves alone from what a success
        // replaces; the region "de" is expected to survive a success.
        account = bvACC::VPN::Account(bvACC::APIToken("T-old"),
                                      bvACC::Device(bvACC::DeviceID("d-old"), bvACC::Password("p-old")),
                                      bvACC::SubscriberID("old@x.test"), bvACC::RegionCountryCode("de"));
        // Subscriber registration is accepted with session token T1 and device registration
        // returns device d1/p1 with token T2; tests that need a failure overwrite one of these
        // replies.
        mock.setReply(kRegisterSubscriber, accepted("{}", "T1"));
        mock.setReply(kRegisterDevicePath, accepted(newDevice("d1", "p1"), "T2"));
    }

    // Types the address and the same password twice, then clicks sign-up; the reply arrives later,
    // so callers must wait on the event loop.
    void createAccount(const std::string& email = "new@x.test")
    {
        ui.register_email_edit->setText(QString::fromStdString(email));
        ui.register_password1_edit->setText(kPassword);
        ui.register_password2_edit->setText(kPassword);
        QTest::mouseClick(ui.register_signup_btn, Qt::LeftButton);
    }

    // Any non-empty status counts, so tests clear the status between rows to avoid taking an old
    // message for a new one.
    bool errorShown() const { return !ui.register_status->text().isEmpty(); }
    // Takes the controller's first QTimer child; the tests treat it as the wait that comes before
    // the success signals.
    QTimer* credentialsTimer() const { return controller.findChild<QTimer*>(); }

    // Keeps the recorded calls whose path matches exactly, in the order they were made.
    std::vector<MockWebApi::Call> callsTo(const std::string& path)
    {
        std::vector<MockWebApi::Call> found;
        for (const MockWebApi::Call& call : mock.calls())
            if (call.path == path)
                found.push_back(call);
        return found;
    }

    Ui::bvUIMainMenu& ui = *window.ui;
    bvUI::RegisterController controller{&account, &notifications, &statusIcon};
    QSignalSpy successful{&controller, &bvUI::RegisterController::successful};
};

// Three start calls followed by one click must still send a single subscriber registration. The
// affiliate id is the first word of affiliate.id after leading blanks: "  partner42 second\nthird"
// gives "partner42". With no file, the affiliate_id field must be absent.
TEST_F(RegisterControllerTest, OneClickAfterManyStartsCreatesOneAccountWithTheAffiliate)
{
    struct Row
    {
        const char* name;
        const char* affiliateFile;  // null: no file
        bool carriesAffiliate;
        std::string affiliate;
    };
    const Row rows[] = {
        {"first word of the file", "  partner42 second\nthird", true, "partner42"},
        {"no file", nullptr, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removed first so a file written for an earlier row cannot leak into the next.
        boost::filesystem::remove(folder.path() / "affiliate.id");
        if (row.affiliateFile)
            bvTest::writeFile(folder.path() / "affiliate.id", row.affiliateFile);
        mock.clearCalls();
        // A failing device reply ends each row with a status message to wait for, and it keeps the
        // account unassigned.
        mock.setReply(kRegisterDevicePath, MockWebApi::apiError(611, "No plan"));
        ui.register_status->clear();
        for (int i = 0; i < 3; ++i)
            controller.start(window);
        createAccount();
        ASSERT_TRUE(QTest::qWaitFor([&] { return errorShown(); }, bvUITest::kSignInWaitMs));
        const std::vector<MockWebApi::Call> registrations = callsTo(kRegisterSubscriber);
        ASSERT_EQ(1u, registrations.size());
        EXPECT_EQ("new@x.test", registrations[0].field("email"));
        // Presence is checked over the raw form pairs, apart from the value check below.
        bool hasAffiliate = false;
        for (const auto& field : registrations[0].form)
            hasAffiliate = hasAffiliate || field.first == "affiliate_id";
        EXPECT_EQ(row.carriesAffiliate, hasAffiliate);
        EXPECT_EQ(row.affiliate, registrations[0].field("affiliate_id"));
    }
}

// The error reply set here must show its message on the page every time. A notification card, with
// display time 1000000, appears only while the window is hidden. The controls are re-enabled and
// the button gets its label back.
TEST_F(RegisterControllerTest, AnAddressInUseIsShownOnThePageAndInACardOnlyWhileHidden)
{
    mock.setReply(kRegisterSubscriber, MockWebApi::apiError(601, "In use"));
    for (const bool visible : {false, true}) {
        SCOPED_TRACE(visible ? "window visible" : "window hidden");
        notifications.clear();
        ui.register_status->clear();
        window.setVisible(visible);
        controller.start(window);
        createAccount();
        ASSERT_TRUE(QTest::qWaitFor([&] { return errorShown(); }, bvUITest::kSignInWaitMs));
        EXPECT_EQ("This email is in use by another account. Please try again.", ui.register_status->text());
        // The card follows through the event loop.
        if (!visible) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return notifications.displayTimeMs() >= 0; }, bvUITest::kSignInWaitMs));
        }
        // Drains any late card, so that -1 in the visible case really means no card was shown.
        QCoreApplication::processEvents();
        EXPECT_EQ(visible ? -1 : 1000000, notifications.displayTimeMs());
        EXPECT_EQ("CREATE ACCOUNT", ui.register_signup_btn->text());
        for (QWidget* widget : {static_cast<QWidget*>(ui.register_email_edit), static_cast<QWidget*>(ui.register_signup_btn),
                                static_cast<QWidget*>(ui.register_signin_btn)})
            EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
    }
    notifications.clear();
}

// Markup in the service's message must come out verbatim as plain text, not rendered as rich text.
TEST_F(RegisterControllerTest, TheServicesWordsStayPlainText)
{
    const std::string hostile = "<a href=\"https://phish.test/\">Sign in here</a><img src=\"x.png\">";
    mock.setReply(kRegisterSubscriber,
                  MockWebApi::apiError(601, "In use", "{\"message\":" + bvTest::jsonString(hostile) + "}"));
    window.show();
    controller.start(window);
    createAccount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorShown(); }, bvUITest::kSignInWaitMs));
    EXPECT_EQ(Qt::PlainText, ui.register_status->textFormat());
    EXPECT_EQ(hostile, ui.register_status->text().toStdString());
}

// A refused device shows its message but assigns nothing, emits no successful signal and does not
// start the credentials timer.
TEST_F(RegisterControllerTest, ARefusedDeviceLeavesTheAccountAsItWasAndSaysNothingMore)
{
    mock.setReply(kRegisterDevicePath, MockWebApi::apiError(611, "No plan"));
    const bvACC::VPN::Account before = account;
    controller.start(window);
    createAccount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorShown(); }, bvUITest::kSignInWaitMs));
    EXPECT_EQ("This device cannot be registered. There is no plan that supports this device type.",
              ui.register_status->text());
    EXPECT_TRUE(before == account);
    EXPECT_EQ(0, successful.count());
    EXPECT_FALSE(credentialsTimer()->isActive());
}

// On success the account is filled at once, but successful and setSignoutEmail are held until a
// 5000 ms single-shot timer fires. The test then fires that timer early and checks the signal
// order and the switch to the menu page.
TEST_F(RegisterControllerTest, SuccessAssignsTheAccountWaitsThenReportsInOrder)
{
    std::vector<std::string> order;
    QObject::connect(&controller, &bvUI::RegisterController::successful, [&] { order.push_back("successful"); });
    QObject::connect(&controller, &bvUI::RegisterController::setSignoutEmail, [&] { order.push_back("email"); });
    // The host-name source always fails with -1, so the device name falls back to "Computer".
    controller.setHostNameSource([](char*, size_t) { return -1; });
    controller.start(window);
    // Changed after the page was bound: the new account keeps what was there then.
    account.setRegionCountryCode(bvACC::RegionCountryCode("fr"));
    createAccount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return credentialsTimer()->isActive() || errorShown(); },
                                bvUITest::kSignInWaitMs))
        << ui.register_status->text().toStdString();
    EXPECT_EQ(5000, credentialsTimer()->interval());
    EXPECT_TRUE(credentialsTimer()->isSingleShot());
    EXPECT_TRUE(order.empty());
    EXPECT_EQ("T2", account.apiToken().toString());
    EXPECT_EQ("d1", account.device().id().toString());
    EXPECT_EQ("p1", account.device().password().toString());
    EXPECT_EQ("new@x.test", account.subscriberID().toString());
    EXPECT_EQ("de", account.regionCountryCode().toString());
    const std::vector<MockWebApi::Call> devices = callsTo(kRegisterDevicePath);
    ASSERT_EQ(1u, devices.size());
    EXPECT_EQ("Computer", devices[0].field("device_name")) << "the host name could not be read";
    EXPECT_EQ("T1", devices[0].session) << "the device joins the new subscriber's session";

    window.onboardingPending = true;
    // Restarting with interval 0 fires the timer on the next event-loop pass instead of after 5000
    // ms.
    credentialsTimer()->start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, bvUITest::kSignInWaitMs));
    EXPECT_EQ((std::vector<std::string>{"successful", "email"}), order);
    EXPECT_FALSE(window.onboardingPending);
    EXPECT_EQ(ui.menuPage, ui.stackedWidget->currentWidget());
    EXPECT_EQ("CREATE ACCOUNT", ui.register_signup_btn->text());
}

// startRegistration rereads affiliate.id, so the file's content at that call wins over the content
// seen at start: "partner77 other" gives "partner77".
TEST_F(RegisterControllerTest, StartRegistrationTakesTheAffiliateFileAsItIsNow)
{
    bvTest::writeFile(folder.path() / "affiliate.id", "partner42");
    controller.start(window);
    bvTest::writeFile(folder.path() / "affiliate.id", "partner77 other");
    bvTest::LogCapture log;
    controller.startRegistration();
    EXPECT_TRUE(log.contains("ui", "INFO", "In startRegistration for RegisterController.")) << log.dump();
    mock.setReply(kRegisterDevicePath, MockWebApi::apiError(611, "No plan"));
    createAccount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorShown(); }, bvUITest::kSignInWaitMs));
    const std::vector<MockWebApi::Call> registrations = callsTo(kRegisterSubscriber);
    ASSERT_EQ(1u, registrations.size());
    EXPECT_EQ("partner77", registrations[0].field("affiliate_id"));
}

// notifyOnline emits online and nothing else, and it touches no account field.
TEST_F(RegisterControllerTest, NotifyOnlineOnlyEmitsOnline)
{
    QSignalSpy online(&controller, &bvUI::RegisterController::online);
    const bvACC::VPN::Account before = account;
    controller.notifyOnline();
    EXPECT_EQ(1, online.count());
    EXPECT_EQ(0, successful.count());
    EXPECT_TRUE(before == account);
}

// Even after two start calls, one click on the sign-in button reports loginUser once and shows the
// login page.
TEST_F(RegisterControllerTest, GoingBackToSignInIsReported)
{
    QSignalSpy loginUser(&controller, &bvUI::RegisterController::loginUser);
    controller.start(window);
    controller.start(window);
    QTest::mouseClick(ui.register_signin_btn, Qt::LeftButton);
    EXPECT_EQ(1, loginUser.count());
    EXPECT_EQ(ui.loginPage, ui.stackedWidget->currentWidget());
}

}  // namespace
