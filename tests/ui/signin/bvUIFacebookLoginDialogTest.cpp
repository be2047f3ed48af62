/*
 * Drives the Facebook login dialog through gtest cases against local web sites served by the test
 * support. The cases cover its fixed window and loading row, the OAuth request it sends, how it
 * reacts to the page it lands on after redirects, closing by hand or with Escape, unreachable
 * pages, form prefill and a missing app id. The fixture builds one dialog with an app id and
 * permissions. Table-driven cases build a fresh dialog per row, so signals and visibility from one
 * row cannot carry into the next. SocialEvents records the dialog's signals as strings in arrival
 * order, so a test compares the whole sequence at once. Page loads and redirects finish only
 * through the event loop, so every wait uses QTest::qWaitFor, bounded by kSocialWaitMs.
 */
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIWebTestSites.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/signin/bvUIFacebookLoginDialog.h"

namespace {

// Upper bound in milliseconds for each wait on a page load, request or window event.
const int kSocialWaitMs = 20000;

// Records each dialog signal as a string, in emission order; authenticated carries its token in
// parentheses, e.g. "authenticated(A)", so one vector comparison checks both the order and the
// token.
struct SocialEvents
{
    // The lambdas capture this, so the recorder must stay at one address for as long as the dialog
    // can emit; the tests declare it as a local after the dialog and never copy it.
    explicit SocialEvents(bvUI::FacebookLoginDialog& dialog)
    {
        QObject::connect(&dialog, &bvUI::FacebookLoginDialog::authenticated,
                         [this](QString token) { list.push_back("authenticated(" + token.toStdString() + ")"); });
        QObject::connect(&dialog, &bvUI::FacebookLoginDialog::canceled, [this] { list.push_back("canceled"); });
        QObject::connect(&dialog, &QDialog::accepted, [this] { list.push_back("accepted"); });
        QObject::connect(&dialog, &QDialog::rejected, [this] { list.push_back("rejected"); });
    }
    std::vector<std::string> list;
};

class FacebookLoginDialogTest : public ::testing::Test
{
protected:
    // The permissions come back joined by commas as the scope parameter of the expected OAuth URL,
    // in the order set here.
    FacebookLoginDialogTest()
    {
        dialog.setAppId("app1");
        dialog.setPermissions({"publish_actions", "email"});
    }

    // The dialog's embedded web view; null if the dialog has none.
    QWebView* view() { return dialog.findChild<QWebView*>(); }

    // Starts and waits until the page at path has loaded.
    bool startAndWaitFor(const QString& path)
    {
        // The spy exists before start(), so the first loadFinished cannot be missed. The wait then
        // also requires the path to match, so a load that finishes on an intermediate redirect
        // does not end it.
        QSignalSpy loads(view(), &QWebView::loadFinished);
        dialog.start();
        return QTest::qWaitFor([&] { return loads.count() > 0 && view()->url().path() == path; }, kSocialWaitMs);
    }

    bvUITest::WebSites sites;
    bvUI::FacebookLoginDialog dialog;
};

TEST_F(FacebookLoginDialogTest, WindowHasItsLoadingRow)
{
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(dialog.size(), QSize(440, 400));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowTitle(), "Authenticate with Facebook");
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Loading Page:");
    auto* progress = dialog.findChild<QProgressBar*>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->maximum(), 100);
    // Label and bar share one parent, the loading row, which the popup test expects to be hidden
    // once the page has loaded.
    EXPECT_EQ(progress->parentWidget(), label->parentWidget());
}

// The loading bar shows its percentage and fills from the side a line starts
// on, right to left included (where the style drew no percentage).
TEST(FacebookLoginDialog, LoadingBarShowsItsPercentageInEitherDirection)
{
    struct Row
    {
        Qt::LayoutDirection direction;
        bool filledFromRight;
    };
    // The layout direction is set before each dialog is built, so the bar takes it at
    // construction.
    for (const Row row : {Row{Qt::LeftToRight, false}, Row{Qt::RightToLeft, true}}) {
        QApplication::setLayoutDirection(row.direction);
        bvUI::FacebookLoginDialog dialog;
        auto* progress = dialog.findChild<QProgressBar*>();
        ASSERT_TRUE(progress);
        progress->setValue(40);
        progress->resize(300, 24);
        const QImage bar = progress->grab().toImage();
        // Restored right after the grab, before any expectation runs, so a failing row cannot
        // leave later tests right to left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // Pixels below 60 in every channel count as percentage text; a pixel whose blue exceeds
        // red by more than 60 counts as the filled chunk.
        const auto isText = [](QRgb pixel) { return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
        const auto isFill = [](QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 60; };
        int textPixels = 0;
        // A 4 pixel margin skips the frame; at 300x24 the scan covers x 4..295 and y 4..19.
        for (int y = 4; y < bar.height() - 4; ++y) {
            for (int x = 4; x < bar.width() - 4; ++x)
                textPixels += isText(bar.pixel(x, y)) ? 1 : 0;
        }
        const char* name = row.filledFromRight ? "right to left" : "left to right";
        // More than 20 dark pixels means a percentage was drawn.
        EXPECT_GT(textPixels, 20) << name;
        const int middle = bar.height() / 2;
        // At 40 percent only one end is filled, so the middle-row pixels 6 from the right edge and
        // at x 5 show which side the fill started from.
        EXPECT_EQ(row.filledFromRight, isFill(bar.pixel(bar.width() - 6, middle))) << name;
        EXPECT_EQ(!row.filledFromRight, isFill(bar.pixel(5, middle))) << name;
    }
}

TEST_F(FacebookLoginDialogTest, StartAsksForTheTokenInPopupDisplayAndShowsAtOnce)
{
    // The window shows as soon as start() is called, before any request is answered.
    dialog.start();
    EXPECT_TRUE(dialog.isVisible());
    std::vector<bvTest::RecordedRequest> requests;
    // The assignment inside the lambda keeps the last snapshot of the site's request log for the
    // checks below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(requests = sites.site.requests()).empty(); }, kSocialWaitMs));
    // redirect_uri points at the local site's success page, followed by display=popup,
    // response_type=token and the scope, in that order.
    EXPECT_EQ(requests[0].target, "/dialog/oauth?client_id=app1&redirect_uri=" +
                                      sites.siteUrl("/connect/login_success.html").toStdString() +
                                      "&display=popup&response_type=token&scope=publish_actions,email");
    // The loading row goes once the page is there.
    auto* row = dialog.findChild<QProgressBar*>()->parentWidget();
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->isHidden(); }, kSocialWaitMs));
}

TEST_F(FacebookLoginDialogTest, RedirectsEndTheRunAsTheSocialNetworkSays)
{
    struct Row
    {
        const char* name;
        std::string location;  // where the authorisation page sends the browser
        std::vector<std::string> events;
        bool visible;
    };
    // An error parameter wins over a token, on the success page or the login page. A success page
    // without a token, or an error on any other page, ends nothing, and the dialog stays open.
    const Row rows[] = {
        {"token with an expiry", "/connect/login_success.html#access_token=A&expires_in=5",
         {"authenticated(A)", "accepted"}, false},
        {"token in the query", "/connect/login_success.html?access_token=B", {"authenticated(B)", "accepted"}, false},
        {"error beside a token", "/connect/login_success.html?error=x#access_token=A", {"canceled"}, false},
        {"error on the login page", "/login.php?error_reason=user_denied", {"canceled"}, false},
        {"description only, on the login page", "/login.php?error_description=no+way", {"canceled"}, false},
        {"success page without a token", "/connect/login_success.html#expires_in=5", {}, true},
        {"error on another page", "/other?error=x", {}, true},
    };
    for (const Row& row : rows) {
        // A fresh dialog per row, so earlier signals and visibility do not carry over.
        bvUI::FacebookLoginDialog rowDialog;
        rowDialog.setAppId("app1");
        SocialEvents seen(rowDialog);
        // The site answers the OAuth request with a redirect, so the dialog sees only the row's
        // landing URL.
        sites.setRedirect("/dialog/oauth", sites.siteUrl(row.location));
        // Only the path is compared, because the query and fragment carry the row's parameters.
        const QString landing = QUrl(sites.siteUrl(row.location)).path();
        auto* rowView = rowDialog.findChild<QWebView*>();
        QSignalSpy loads(rowView, &QWebView::loadFinished);
        rowDialog.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() > 0 && rowView->url().path() == landing; }, kSocialWaitMs))
            << row.name << ": at " << rowView->url().toString().toStdString();
        QTest::qWait(50);  // the zero-delay error timer
        EXPECT_EQ(seen.list, row.events) << row.name;
        EXPECT_EQ(rowDialog.isVisible(), row.visible) << row.name;
    }
}

// Closing the window by hand emits rejected and neither canceled nor authenticated.
TEST_F(FacebookLoginDialogTest, ClosingByHandOnlyRejects)
{
    SocialEvents seen(dialog);
    // This page never redirects, so the run stays on the OAuth path until it is closed.
    sites.setPage("/dialog/oauth", "<html><body>authorise?</body></html>");
    ASSERT_TRUE(startAndWaitFor("/dialog/oauth"));
    dialog.close();
    EXPECT_EQ(seen.list, std::vector<std::string>{"rejected"});
    EXPECT_FALSE(dialog.isVisible());
}

// The window always has a way out: its close button, and Escape also while the
// page holds the keyboard. Either only rejects.
TEST_F(FacebookLoginDialogTest, CloseButtonAndEscapeEndTheRun)
{
    // The autofocus field makes the page take the keyboard, which is the case in which Escape must
    // still reach the dialog.
    sites.setPage("/dialog/oauth", "<html><body><input id=\"email\" autofocus></body></html>");
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close button");
        bvUI::FacebookLoginDialog run;
        run.setAppId("app1");
        SocialEvents seen(run);
        auto* runView = run.findChild<QWebView*>();
        QSignalSpy loads(runView, &QWebView::loadFinished);
        run.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() > 0; }, kSocialWaitMs));
        // The button is found by its object name.
        auto* close = run.findChild<QPushButton*>("closeButton");
        ASSERT_TRUE(close);
        EXPECT_TRUE(close->isVisible());
        if (escape) {
            // The view can only hold the focus in an active window, so activation is awaited
            // before the focus is set and Escape is pressed.
            run.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&run, kSocialWaitMs));
            runView->setFocus();
            ASSERT_TRUE(runView->hasFocus());
            QTest::keyClick(runView, Qt::Key_Escape);
        } else {
            QTest::mouseClick(close, Qt::LeftButton);
        }
        EXPECT_EQ(seen.list, std::vector<std::string>{"rejected"});
        EXPECT_FALSE(run.isVisible());
    }
}

// A page that cannot be reached shows the client's own page in the user's
// language instead of the engine's error text; the close button stays.
TEST_F(FacebookLoginDialogTest, AnUnreachablePageIsExplainedInTheUsersLanguage)
{
    struct Row
    {
        const char* language;
        const char* title;
        const char* text;
    };
    const Row rows[] = {
        {"english", "This page could not be loaded.", "Please check your internet connection and try again."},
        {"german", "Diese Seite konnte nicht geladen werden.",
         "Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut."},
    };
    // Points the social network host at a local port that refuses connections, so every page load
    // fails.
    bvUI::HostTable table = bvUI::hostTable();
    table.socialNetwork = QString("localhost:%1").arg(bvUITest::refusedPort());
    bvUI::setHostTable(table);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        QTranslator translator;
        // English is the source text, so only the other languages load a translation from the
        // resources.
        if (std::string(row.language) != "english") {
            ASSERT_TRUE(translator.load(QString(":/%1.qm").arg(row.language)));
            QCoreApplication::installTranslator(&translator);
        }
        bvUI::FacebookLoginDialog run;
        run.setAppId("app1");
        auto* runView = run.findChild<QWebView*>();
        run.start();
        QString shown;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (shown = runView->page()->mainFrame()->toPlainText()).contains(row.title); },
            kSocialWaitMs))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(row.text))) << shown.toStdString();
        // The engine's error text would name the host, so its absence shows that the client's own
        // page replaced it.
        EXPECT_FALSE(shown.contains("localhost")) << shown.toStdString();
        EXPECT_TRUE(run.isVisible());
        EXPECT_TRUE(run.findChild<QPushButton*>("closeButton")->isVisible());
        // Removed after each row, so the next row starts untranslated.
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(FacebookLoginDialogTest, LoginFormIsPrefilledWithWhatWasSet)
{
    // The OAuth request redirects to a login form whose email and pass inputs the dialog fills.
    sites.setRedirect("/dialog/oauth", sites.siteUrl("/login.php"));
    sites.setPage("/login.php", "<html><body><form><input id=\"email\" name=\"email\">"
                                "<input id=\"pass\" name=\"pass\" type=\"password\"></form></body></html>");
    struct Row
    {
        const char* name;
        QString email;
        QString password;
    };
    // The rows set each field alone and then both.
    const Row rows[] = {{"password only", "", "pw"}, {"e-mail only", "e@x.y", ""}, {"both", "e@x.y", "pw"}};
    for (const Row& row : rows) {
        bvUI::FacebookLoginDialog rowDialog;
        rowDialog.setAppId("app1");
        rowDialog.setEmail(row.email);
        rowDialog.setPassword(row.password);
        auto* rowView = rowDialog.findChild<QWebView*>();
        QSignalSpy loads(rowView, &QWebView::loadFinished);
        rowDialog.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() > 0 && rowView->url().path() == "/login.php"; },
                                    kSocialWaitMs))
            << row.name;
        QWebFrame* frame = rowView->page()->mainFrame();
        const QWebElement email = frame->findFirstElement("input#email");
        const QWebElement pass = frame->findFirstElement("input#pass");
        // An empty value must leave the attribute absent rather than set to an empty string.
        EXPECT_EQ(email.hasAttribute("value"), !row.email.isEmpty()) << row.name;
        EXPECT_EQ(email.attribute("value"), row.email) << row.name;
        EXPECT_EQ(pass.hasAttribute("value"), !row.password.isEmpty()) << row.name;
        EXPECT_EQ(pass.attribute("value"), row.password) << row.name;
    }
}

// Without an app id, start() must emit canceled, stay hidden, load nothing and log exactly one
// ERROR in the ui category.
TEST(FacebookLoginDialog, EmptyApplicationIdCancelsWithoutLoading)
{
    bvTest::LogCapture log;
    bvUI::FacebookLoginDialog dialog;
    SocialEvents seen(dialog);
    dialog.start();
    // Gives queued signals time to be delivered before the list is checked.
    QTest::qWait(50);
    EXPECT_EQ(seen.list, std::vector<std::string>{"canceled"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.findChild<QWebView*>()->url().isEmpty());
    EXPECT_EQ(log.find("", "ui", "ERROR").size(), 1u) << log.dump();
}

}  // namespace
