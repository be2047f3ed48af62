/*
 * Drives the onboarding dialog against local HTTPS test sites and checks what its owner hears,
 * what the sites receive and what it logs. The fixture sets BV_LOCALE to "de", unsets the staging
 * and template switches, and builds one dialog over one accounts container with affiliate "aff1".
 * serveOnboarding gives the site a landing page whose image pulls /v2/session from the API server,
 * so loading the page also makes an API call. Events records the dialog's signals in the order
 * they are emitted, and the tests wait on those records with QTest::qWaitFor. The host table is
 * global, so each test points the account site at whichever server it needs.
 */
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccountsContainer.h"
#include "components/core/bvAIAppInfo.h"
#include "tests/fixtures/bvTestCertificateAuthority.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIWebPageDriver.h"
#include "tests/ui/support/bvUIWebTestSites.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/signin/bvUIHostLookup.h"
#include "ui/signin/bvUIOnboardingDialog.h"
#include "ui/signin/bvUIOnboardingNetworkAccessManager.h"

namespace {

// Upper bound for every qWaitFor; a wait whose condition holds returns at once, so this only
// matters when a test fails.
const int kWaitMs = 20000;

// The view's own answer to a page opening a window of the given type.
QWebView* createWindow(QWebView* view, QWebPage::WebWindowType type)
{
    // createWindow is protected in QWebView; the using-declaration makes it reachable through
    // Access while it stays a QWebView member.
    struct Access : QWebView
    {
        using QWebView::createWindow;
    };
    // The pointer has QWebView's member type, so calling through it is a virtual call that reaches
    // whatever override the dialog's view has.
    QWebView* (QWebView::*hook)(QWebPage::WebWindowType) = &Access::createWindow;
    return (view->*hook)(type);
}

// What the owner hears from the dialog, in order.
struct Events
{
    explicit Events(bvUI::OnboardingDialog& dialog)
    {
        QObject::connect(&dialog, &bvUI::OnboardingDialog::authenticated, [this](QString id, QString token) {
            list.push_back("authenticated(" + id.toStdString() + "," + token.toStdString() + ")");
        });
        QObject::connect(&dialog, &bvUI::OnboardingDialog::cancelled, [this] { list.push_back("cancelled"); });
        QObject::connect(&dialog, &bvUI::OnboardingDialog::loaded, [this] { list.push_back("loaded"); });
        QObject::connect(&dialog, &QDialog::accepted, [this] { list.push_back("accepted"); });
        QObject::connect(&dialog, &QDialog::rejected, [this] { list.push_back("rejected"); });
    }
    // Linear search over the recorded events, true if the exact string occurs anywhere in the
    // list.
    bool has(const std::string& event) const { return std::find(list.begin(), list.end(), event) != list.end(); }
    std::vector<std::string> list;
};

// Joins the events with single spaces for failure messages; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& events)
{
    std::string text;
    for (const std::string& e : events)
        text += (text.empty() ? "" : " ") + e;
    return text;
}

// Members are built in declaration order, so the environment switches and the accounts container
// exist before the dialog, and the dialog, which holds &accounts, is destroyed first.
class OnboardingDialogTest : public ::testing::Test
{
protected:
    // "de" and "aff1" are the values the start URL and the client headers are expected to carry.
    OnboardingDialogTest() : locale("BV_LOCALE", "de"), dialog(&accounts, nullptr)
    {
        dialog.setAffiliateId("aff1");
    }

    // The onboarding page asks the API for a session; withCookie: the API sets an
    // empty "api_session" cookie first, then "T1".
    void serveOnboarding(bool withCookie)
    {
        // The image makes the web view fetch the API's session URL while the landing page loads;
        // that request is what carries the client headers and the session cookie.
        sites.setPage("/onboarding", "<html><body><p>Landing</p><img src=\"" + sites.apiUrl("/v2/session").toStdString() +
                                         "\"></body></html>");
        sites.setPage("/onboarding/finish", "<html><body>done</body></html>");
        bvTest::HttpReply session;
        // no-store keeps the session reply out of any cache, so each start makes one fresh API
        // request.
        session.headers = {{"Cache-Control", "no-store"}};
        // The empty cookie comes before "T1"; the tests expect token T1, so the dialog has to end
        // up with the later, non-empty value.
        if (withCookie)
            session.headers.insert(session.headers.end(), {{"Set-Cookie", "api_session=; Path=/"},
                                                           {"Set-Cookie", "api_session=T1; Path=/"}});
        sites.api.setReply("/v2/session", session);
    }

    // True only if "loaded" was seen; the wait also ends on "cancelled", so a failed start does
    // not spend the whole limit.
    bool startAndWaitLoaded()
    {
        Events seen(dialog);
        dialog.start();
        return QTest::qWaitFor([&] { return seen.has("loaded") || seen.has("cancelled"); }, kWaitMs) &&
               seen.has("loaded");
    }

    QWebView* view() { return dialog.findChild<QWebView*>("onboardingView"); }
    QWebView* paymentView() { return dialog.findChild<QWebView*>("paymentView"); }

    // Records URLs the dialog hands to the desktop; the routing test compares desktop.opened.
    bvUITest::DesktopUrls desktop;
    bvUITest::WebSites sites;
    bvTest::ScopedEnvironment locale;
    bvTest::ScopedEnvironment noStaging{"BV_STAGING", nullptr};
    bvTest::ScopedEnvironment noTemplate{"BV_ONBOARDING_URL", nullptr};
    bvACC::VPN::AccountsContainer accounts;
    bvUI::OnboardingDialog dialog;
};

TEST_F(OnboardingDialogTest, WindowIsFixedAndTitled)
{
    // Minimum equal to maximum keeps the window at one fixed size.
    EXPECT_EQ(dialog.size(), QSize(973, 578));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowTitle(), "Brevanto: Online Privacy and Data Protection");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(dialog.isIdle());
    EXPECT_FALSE(dialog.isVisible());

    // Even when a parent widget is passed, the dialog ends up with no parent.
    QWidget owner;
    bvUI::OnboardingDialog owned(&accounts, nullptr, &owner);
    EXPECT_EQ(owned.parentWidget(), nullptr);
}

TEST_F(OnboardingDialogTest, StartUrlFollowsTheSwitches)
{
    const QString port = QString::number(sites.site.port());
    struct Row
    {
        const char* name;
        bool staging;
        QString urlTemplate;  // empty: BV_ONBOARDING_URL unset
        std::string host;     // the Host header the site sees
        std::string target;
    };
    const Row rows[] = {
        {"production", false, "", "localhost:" + port.toStdString(),
         "/onboarding?affiliate_id=aff1&locale=de&view=Landing"},
        {"staging", true, "", "127.0.0.1:" + port.toStdString(), "/onboarding?affiliate_id=aff1&locale=de&view=Landing"},
        {"own template, one marker, staging ignored", true, "https://localhost:" + port + "/custom?aff=%1",
         "localhost:" + port.toStdString(), "/custom?aff=aff1"},
    };
    // The table is global state; only the staging host is changed so it reaches the test site
    // under another Host value.
    bvUI::HostTable table = bvUI::hostTable();
    table.accountSiteStaging = "127.0.0.1:" + port;
    bvUI::setHostTable(table);
    for (const Row& row : rows) {
        // Both switches are scoped to the iteration, so each row starts from a clean environment.
        bvTest::ScopedEnvironment staging("BV_STAGING", row.staging ? "1" : nullptr);
        bvTest::ScopedEnvironment own("BV_ONBOARDING_URL", row.urlTemplate.isEmpty()
                                                               ? nullptr
                                                               : row.urlTemplate.toUtf8().constData());
        // Cleared so requests[0] is the first request of this row's start.
        sites.site.clearRequests();
        dialog.start();
        std::vector<bvTest::RecordedRequest> requests;
        // The predicate stores each snapshot, so the vector checked below is the one that ended
        // the wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(requests = sites.site.requests()).empty(); }, kWaitMs)) << row.name;
        EXPECT_EQ(requests[0].target, row.target) << row.name;
        ASSERT_FALSE(requests[0].header("Host").empty()) << row.name;
        EXPECT_EQ(requests[0].header("Host")[0], row.host) << row.name;
        // Stops the dialog before the next row starts it again.
        dialog.stop();
    }
}

TEST_F(OnboardingDialogTest, ApiRequestsOfThePageCarryTheClientHeaders)
{
    serveOnboarding(true);
    const bvAI::AppInfo info = bvAI::AppInfo::Default();
    // The product id's first element is used as a header name below, so it must not be empty.
    ASSERT_FALSE(info.productId().first.empty());
    struct Row
    {
        const char* name;
        std::string apiKey;
    };
    for (const Row& row : {Row{"with a key", "K3Y"}, Row{"without a key", ""}}) {
        // Sets the key on the shared default AppInfo; an empty key must lead to no API-key header
        // at all.
        bvAI::AppInfo::Default().setAPIKey(row.apiKey);
        sites.api.clearRequests();
        sites.site.clearRequests();
        ASSERT_TRUE(startAndWaitLoaded()) << row.name;
        const std::vector<bvTest::RecordedRequest> calls = sites.api.requests();
        // The landing page's image is the only API request, and no-store rules out a cached
        // answer.
        ASSERT_EQ(calls.size(), 1u) << row.name;
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"BV-Client-Type", "bv0212"},
            {"BV-Client-Name", "Brevanto VPN"},
            {"BV-Client-Version", "3.9.665"},
            {"BV-Operating-System", info.osVersionString()},
            {"BV-Platform-ID", info.platformString()},
            {"BV-Client-Locale", "de"},
            {info.productId().first, info.productId().second},
        };
        // Each client header must appear exactly once with exactly this value.
        for (const auto& header : expected)
            EXPECT_EQ(calls[0].header(header.first), std::vector<std::string>{header.second})
                << row.name << ": " << header.first;
        const std::vector<std::string> key = calls[0].header("BV-Client-API-Key");
        if (row.apiKey.empty())
            EXPECT_TRUE(key.empty()) << row.name;
        else
            EXPECT_EQ(key, std::vector<std::string>{row.apiKey}) << row.name;

        // rfind("BV-", 0) is 0 only for names that begin with "BV-"; the account site's own
        // requests must carry none of the client headers.
        for (const bvTest::RecordedRequest& page : sites.site.requests())
            for (const auto& header : page.headers)
                EXPECT_NE(header.first.rfind("BV-", 0), 0u) << row.name << ": the account site got " << header.first;
        // Hidden so the next row's start begins from an idle, unseen window.
        dialog.hide();
    }
}

TEST(OnboardingNetworkAccessManager, HeadersGoToExactApiHostsOnly)
{
    bvUITest::WebSites sites;
    bvUI::HostTable table = bvUI::hostTable();
    table.apiHosts = QStringList{"api.test"};
    bvUI::setHostTable(table);
    struct Row
    {
        const char* url;
        bool headers;
    };
    const Row rows[] = {
        {"https://api.test/v2/x", true},
        {"https://api.test:4443/v2/x", true},
        {"https://www.api.test/v2/x", false},
        {"https://api.test.example/v2/x", false},
        {"https://localhost/v2/x", false},
    };
    bvUI::OnboardingNetworkAccessManager manager;
    for (const Row& row : rows) {
        // The headers are read from the reply's request right after get, so they must already be
        // attached when the request is created.
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(row.url)));
        const QNetworkRequest sent = reply->request();
        EXPECT_EQ(sent.hasRawHeader("BV-Client-Type"), row.headers) << row.url;
        EXPECT_EQ(sent.hasRawHeader("BV-Client-Locale"), row.headers) << row.url;
        EXPECT_EQ(sent.hasRawHeader("BV-Client-API-Key"), row.headers) << row.url;
        // Only the request's headers matter, so the transfer is aborted and the reply freed.
        reply->abort();
        delete reply;
    }
}

TEST_F(OnboardingDialogTest, SignInFlowStoresTheAccountAndLogsNoSecret)
{
    bvTest::ScopedEnvironment testing("BV_TESTING", "1");
    bvTest::LogCapture log;
    serveOnboarding(true);
    Events seen(dialog);
    // Starts true so the check fails if loaded never fires; loaded must be emitted while the
    // dialog is still hidden.
    bool visibleAtLoaded = true;
    QObject::connect(&dialog, &bvUI::OnboardingDialog::loaded, [&] { visibleAtLoaded = dialog.isVisible(); });

    dialog.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible(); }, kWaitMs)) << joined(seen.list);
    EXPECT_FALSE(visibleAtLoaded);
    EXPECT_EQ(seen.list, std::vector<std::string>{"loaded"});
    EXPECT_EQ(dialog.state(), bvUI::OnboardingDialog::Loaded);

    ASSERT_TRUE(bvUITest::navigate(view(), sites.siteUrl("/onboarding#view=Welcome&subscriber_id=s%40x.y")));
    EXPECT_EQ(dialog.state(), bvUI::OnboardingDialog::Authenticated);
    ASSERT_TRUE(bvUITest::navigate(view(), sites.siteUrl("/onboarding/finish")));

    // authenticated is emitted before accepted, and both only when the finish page is reached.
    EXPECT_EQ(seen.list, (std::vector<std::string>{"loaded", "authenticated(s@x.y,T1)", "accepted"}));
    EXPECT_EQ(dialog.state(), bvUI::OnboardingDialog::Finished);
    EXPECT_FALSE(dialog.isVisible());
    const bvACC::VPN::AccountPtr latest = accounts.getLatestLoggedIn();
    EXPECT_EQ(latest->subscriberID().toString(), "s@x.y");
    EXPECT_EQ(latest->apiToken().toString(), "T1");

    // The logged URL is the bare page address. The loop below also rules out "?" and "#", so no
    // query or fragment reaches any log line.
    EXPECT_TRUE(log.contains("ui", "DEBUG", "Showing " + sites.siteUrl("/onboarding").toStdString())) << log.dump();
    EXPECT_TRUE(log.contains("ui", "INFO", "Found API session token")) << log.dump();
    for (const bvTest::LogLine& line : log.lines()) {
        for (const char* secret : {"T1", "aff1", "affiliate_id", "subscriber_id", "view=", "?", "#"})
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.logger << ": " << line.message;
    }
}

TEST_F(OnboardingDialogTest, NavigationsMoveTheFlowAsTheSiteSays)
{
    struct Row
    {
        const char* name;
        bool cookie;
        std::vector<std::string> paths;  // navigated to in order, after the first page
        bool closeAfter;
        bvUI::OnboardingDialog::OnboardingState state;
        std::vector<std::string> events;  // after "loaded"
        bool accountStored;
        bool visible;
        QStringList opened;
    };
    const std::string welcome = "/onboarding#view=Welcome&subscriber_id=s%40x.y";
    // Taken together, the rows show that without a cookie a subscriber does not authenticate. A
    // Landing view in the query wins over PricePlan in the fragment. An error emits cancelled
    // twice, and after authentication it still ends Finished with the account stored. Quick set-up
    // and the terms open public URLs on the desktop.
    const Row rows[] = {
        {"signed in before any cookie", false, {welcome}, false, bvUI::OnboardingDialog::Loaded, {}, false, true, {}},
        {"Landing in the query, PricePlan in the fragment", true,
         {"/onboarding?view=Landing#view=PricePlan&subscriber_id=s%40x.y"}, false, bvUI::OnboardingDialog::Loaded, {},
         false, true, {}},
        {"registered through the price plan", true, {"/onboarding#view=PricePlan&subscriber_id=s%40x.y"}, false,
         bvUI::OnboardingDialog::Authenticated, {}, false, true, {}},
        {"finish before a subscriber", true, {"/onboarding/finish"}, false, bvUI::OnboardingDialog::Loaded,
         {"accepted"}, false, false, {}},
        {"closed when authenticated", true, {welcome}, true, bvUI::OnboardingDialog::Finished,
         {"authenticated(s@x.y,T1)"}, true, false, {}},
        {"closed before a subscriber", true, {}, true, bvUI::OnboardingDialog::Loaded, {"cancelled"}, false, false, {}},
        {"error reported by the site", true, {"/onboarding?error=x"}, false, bvUI::OnboardingDialog::Loaded,
         {"cancelled", "cancelled"}, false, false, {}},
        {"error after authentication", true, {welcome, "/onboarding?error_reason=denied"}, false,
         bvUI::OnboardingDialog::Finished, {"cancelled", "authenticated(s@x.y,T1)"}, true, false, {}},
        {"quick set-up", true, {welcome, "/onboarding/quicksetup"}, false, bvUI::OnboardingDialog::Finished,
         {"authenticated(s@x.y,T1)", "accepted"}, true, false, {"https://public.test/quick-download"}},
        {"terms of service", true, {"/onboarding/tos"}, false, bvUI::OnboardingDialog::Loaded, {}, false, true,
         {"https://public.test/terms_of_service"}},
        {"sign-up asking for the terms", true, {"/onboarding#view=SignUp&tos=true"}, false,
         bvUI::OnboardingDialog::Loaded, {}, false, true, {"https://public.test/terms_of_service"}},
    };
    for (const Row& row : rows) {
        // A fresh container and dialog per row, so rowAccounts.size() counts only this row's
        // sign-in.
        bvACC::VPN::AccountsContainer rowAccounts;
        bvUI::OnboardingDialog rowDialog(&rowAccounts, nullptr);
        rowDialog.setAffiliateId("aff1");
        serveOnboarding(row.cookie);
        desktop.opened.clear();
        Events seen(rowDialog);
        rowDialog.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.has("loaded"); }, kWaitMs)) << row.name;
        // Cleared after "loaded", so each row's expected events start after it.
        seen.list.clear();
        auto* rowView = rowDialog.findChild<QWebView*>("onboardingView");
        for (const std::string& path : row.paths)
            ASSERT_TRUE(bvUITest::navigate(rowView, sites.siteUrl(path))) << row.name << ": " << path;
        if (row.closeAfter)
            rowDialog.close();
        QTest::qWait(50);  // zero-delay timers of the routing

        EXPECT_EQ(rowDialog.state(), row.state) << row.name;
        EXPECT_EQ(seen.list, row.events) << row.name << ": " << joined(seen.list);
        EXPECT_EQ(rowAccounts.size(), row.accountStored ? 1u : 0u) << row.name;
        EXPECT_EQ(rowDialog.isVisible(), row.visible) << row.name;
        EXPECT_EQ(desktop.opened, row.opened) << row.name;
    }
}

TEST_F(OnboardingDialogTest, SiteThatCannotBeReachedOrTrustedCancelsUnseen)
{
    bvTest::CertificateAuthority stranger("Unregistered CA");
    bvTest::HttpsServer::Options options;
    options.authority = &stranger;
    bvTest::HttpsServer untrusted(options);
    bvTest::HttpReply page;
    page.body = "<html><body>should not show</body></html>";
    untrusted.setReply("/onboarding", page);

    struct Row
    {
        const char* name;
        uint16_t port;
        bool sslErrorLogged;
    };
    // A refused connection logs no SSL error; only the certificate from the unregistered authority
    // does.
    const Row rows[] = {{"refused port", bvUITest::refusedPort(), false},
                        {"certificate of an unregistered authority", untrusted.port(), true}};
    bvTest::ScopedEnvironment testing("BV_TESTING", "1");
    for (const Row& row : rows) {
        bvUI::HostTable table = bvUI::hostTable();
        // Staging and the template are unset by the fixture, so the production entry decides where
        // the page is fetched.
        table.accountSiteProduction = "localhost:" + QString::number(row.port);
        bvUI::setHostTable(table);
        bvTest::LogCapture log;
        bvUI::OnboardingDialog rowDialog(&accounts, nullptr);
        Events seen(rowDialog);
        rowDialog.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.has("cancelled"); }, kWaitMs)) << row.name;
        // Gives any second, late cancel time to arrive before the list is compared.
        QTest::qWait(50);
        EXPECT_EQ(seen.list, std::vector<std::string>{"cancelled"}) << row.name;
        EXPECT_FALSE(rowDialog.isVisible()) << row.name;
        EXPECT_TRUE(rowDialog.isIdle()) << row.name;
        EXPECT_EQ(log.count("ui", "DEBUG", "SSL Error: ") > 0, row.sslErrorLogged) << row.name << log.dump();
    }
}

// A site that takes the request and never answers: the dialog gives its first
// page up at the limit, as a page that failed, and a start after that begins
// afresh.
TEST_F(OnboardingDialogTest, FirstPageThatNeverAnswersIsGivenUpAtTheLimit)
{
    // Uses the sites' own authority, so the certificate is accepted and only the stall keeps the
    // page from loading.
    auto silent = std::make_unique<bvTest::HttpsServer>([this] {
        bvTest::HttpsServer::Options options;
        options.authority = &sites.authority;
        return options;
    }());
    bvTest::HttpReply never;
    // The connection is accepted, but no response headers are ever sent.
    never.stall = bvTest::HttpReply::Stall::BeforeHeaders;
    silent->setReply("/onboarding", never);
    bvUI::HostTable table = bvUI::hostTable();
    table.accountSiteProduction = "localhost:" + QString::number(silent->port());
    bvUI::setHostTable(table);

    QTimer* limit = dialog.findChild<QTimer*>("firstPageLimit");
    ASSERT_TRUE(limit);
    EXPECT_FALSE(limit->isActive());
    Events seen(dialog);
    dialog.start();
    // The limit is checked only once the request has reached the server, by which time the name
    // has been resolved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !silent->requests().empty(); }, kWaitMs));
    EXPECT_TRUE(limit->isActive());
    EXPECT_TRUE(limit->isSingleShot());
    EXPECT_EQ(limit->interval(), 5000);
    EXPECT_EQ(bvUI::OnboardingDialog::kFirstPageLimitMs, limit->interval());
    EXPECT_TRUE(seen.list.empty()) << joined(seen.list);

    // Emits the timer's signal directly instead of waiting the full 5000 ms; the cancel is
    // expected at once.
    QMetaObject::invokeMethod(limit, "timeout");
    EXPECT_EQ(seen.list, std::vector<std::string>{"cancelled"});
    EXPECT_FALSE(limit->isActive());
    // What the given-up page reports afterwards, once its server has gone, is
    // not a second cancel.
    silent.reset();
    QTest::qWait(200);
    EXPECT_EQ(seen.list, std::vector<std::string>{"cancelled"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.isIdle());

    // The next start arms the limit again and shows a page that answers.
    table.accountSiteProduction = "127.0.0.1:" + QString::number(sites.site.port());
    bvUI::setHostTable(table);
    serveOnboarding(true);
    seen.list.clear();
    dialog.start();
    // With an address instead of a name there is nothing to look up, so start arms the limit
    // immediately.
    EXPECT_TRUE(limit->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible(); }, kWaitMs)) << joined(seen.list);
    EXPECT_EQ(seen.list, std::vector<std::string>{"loaded"});
}

// A first page that loads in time disarms the limit; its timer firing after
// all changes nothing. A stop disarms it as well.
TEST_F(OnboardingDialogTest, FirstPageInTimeDisarmsTheLimit)
{
    serveOnboarding(true);
    // A site named by its address has no name to look up: the limit runs at once.
    bvUI::HostTable table = bvUI::hostTable();
    table.accountSiteProduction = "127.0.0.1:" + QString::number(sites.site.port());
    bvUI::setHostTable(table);
    QTimer* limit = dialog.findChild<QTimer*>("firstPageLimit");
    ASSERT_TRUE(limit);
    Events seen(dialog);
    dialog.start();
    EXPECT_TRUE(limit->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible(); }, kWaitMs)) << joined(seen.list);
    // The limit is disarmed once the first page has loaded and the dialog shows.
    EXPECT_FALSE(limit->isActive());

    // A timeout that fires after the page is shown must neither cancel nor hide the dialog.
    QMetaObject::invokeMethod(limit, "timeout");
    QTest::qWait(50);
    EXPECT_EQ(seen.list, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.state(), bvUI::OnboardingDialog::Loaded);

    dialog.hide();
    dialog.start();
    EXPECT_TRUE(limit->isActive());
    dialog.stop();
    EXPECT_FALSE(limit->isActive());

    // A site named by a name: the limit waits for the name's lookup, which a
    // stop cancels; nothing of it is reported afterwards.
    table.accountSiteProduction = "localhost:" + QString::number(sites.site.port());
    bvUI::setHostTable(table);
    // The dialog's single lookup helper, found by type.
    auto* lookup = dialog.findChild<bvUI::HostLookup*>();
    ASSERT_TRUE(lookup);
    QSignalSpy lookedUp(lookup, &bvUI::HostLookup::finished);
    seen.list.clear();
    dialog.start();
    EXPECT_TRUE(lookup->isRunning());
    // While a name is being looked up, the limit stays off.
    EXPECT_FALSE(limit->isActive());
    dialog.stop();
    EXPECT_FALSE(lookup->isRunning());
    // Long enough for a lookup result to arrive if stop had not cancelled it; the spy must still
    // count none.
    QTest::qWait(500);
    EXPECT_EQ(0, lookedUp.count());
    EXPECT_FALSE(limit->isActive());
    EXPECT_TRUE(seen.list.empty()) << joined(seen.list);
}

// A site that answers at once but sends the rest of its first page only after
// longer than the limit: its page is kept and shows once whole. The page's own
// document arriving slowly is one road; a redirect answered at once to a
// document whose head comes late is the other (the redirect's reply is gone
// by the time the limit runs out).
TEST_F(OnboardingDialogTest, FirstPageThatStartedToArriveIsKeptPastTheLimit)
{
    // 8000 ms against the 5000 ms limit, so the rest of the page arrives only after the limit has
    // already run out.
    const int kRestAfterMs = 8000;  // longer than the limit
    static_assert(kRestAfterMs > bvUI::OnboardingDialog::kFirstPageLimitMs, "the rest must come after the limit");
    const std::string head = "<html><body><p>First part arrived</p><!-- " + std::string(2000, '.') + " -->";
    const std::string rest = "<p>The rest arrived</p></body></html>";
    bvTest::HttpReply slowDocument;
    slowDocument.headers = {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}};
    slowDocument.body = head + rest;
    // The head is sent as one chunk of head.size() bytes, and the rest only after delayMs.
    slowDocument.chunkBytes = head.size();
    slowDocument.delayMs = kRestAfterMs;
    bvTest::HttpReply lateDocument;
    lateDocument.headers = slowDocument.headers;
    lateDocument.body = head + rest;
    // The late document sends nothing until latencyMs has passed.
    lateDocument.latencyMs = kRestAfterMs;

    struct Row
    {
        const char* name;
        bool redirected;
    };
    for (const Row& row : {Row{"document arriving slowly", false}, Row{"redirect to a late document", true}}) {
        SCOPED_TRACE(row.name);
        if (row.redirected) {
            sites.setRedirect("/onboarding", sites.siteUrl("/onboarding/late"));
            sites.site.setReply("/onboarding/late", lateDocument);
        } else {
            sites.site.setReply("/onboarding", slowDocument);
        }
        sites.site.clearRequests();
        bvUI::OnboardingDialog rowDialog(&accounts, nullptr);
        QTimer* limit = rowDialog.findChild<QTimer*>("firstPageLimit");
        ASSERT_TRUE(limit);
        QWebView* rowView = rowDialog.findChild<QWebView*>("onboardingView");
        ASSERT_TRUE(rowView);
        bvTest::LogCapture log;
        Events seen(rowDialog);
        rowDialog.start();
        if (row.redirected) {
            // Two requests mean the redirect was answered and the late document was asked for.
            ASSERT_TRUE(QTest::qWaitFor([&] { return sites.site.requests().size() >= 2; }, kWaitMs));
            // Nothing of the redirect is left to look at: only its having come back counts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // No reply that is still alive has a status code yet, so only the redirect having come
            // back can keep the page.
            for (const QNetworkReply* reply : rowDialog.findChildren<QNetworkReply*>())
                ASSERT_FALSE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
                    << reply->url().toString().toStdString();
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return rowView->page()->mainFrame()->toPlainText().contains("First part arrived"); }, kWaitMs));
        }
        EXPECT_EQ(limit->interval(), bvUI::OnboardingDialog::kFirstPageLimitMs);
        // The page has started to arrive, so the timeout must neither cancel nor log a page that
        // gave no answer.
        QMetaObject::invokeMethod(limit, "timeout");
        EXPECT_TRUE(seen.list.empty()) << joined(seen.list);
        EXPECT_EQ(0u, log.count("ui", "INFO", "gave no answer")) << log.dump();

        // Waits past the delayed rest of the document plus the usual bound.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.list.empty(); }, kRestAfterMs + kWaitMs));
        EXPECT_EQ(seen.list, std::vector<std::string>{"loaded"});
        EXPECT_TRUE(rowDialog.isVisible());
        EXPECT_TRUE(rowView->page()->mainFrame()->toPlainText().contains("The rest arrived"));
        rowDialog.hide();
    }
}

TEST_F(OnboardingDialogTest, PaymentPopUpTakesThePlaceOfTheOnboardingView)
{
    serveOnboarding(true);
    sites.setPage("/pay", "<html><body><p id=\"first\">pay</p></body></html>");
    sites.setPage("/pay2", "<html><body><p>second</p></body></html>");
    ASSERT_TRUE(startAndWaitLoaded());
    QWebView* payment = paymentView();
    ASSERT_TRUE(payment);
    // Pop-ups must reuse the one payment view, so the count of web views must not grow.
    const int views = dialog.findChildren<QWebView*>().size();

    struct Row
    {
        const char* name;
        std::string path;
    };
    for (const Row& row : {Row{"first pop-up", "/pay"}, Row{"second pop-up", "/pay2"}}) {
        // Created before window.open, so it catches this row's load; the path check below
        // separates it from the previous pop-up.
        QSignalSpy loads(payment, &QWebView::loadFinished);
        view()->page()->mainFrame()->evaluateJavaScript("window.open('" + sites.siteUrl(row.path) + "');");
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() > 0 && payment->url().path() == row.path.c_str(); },
                                    kWaitMs))
            << row.name;
        EXPECT_TRUE(payment->isVisible()) << row.name;
        EXPECT_FALSE(view()->isVisible()) << row.name;
        EXPECT_EQ(dialog.findChildren<QWebView*>().size(), views) << row.name;

        // Closing the pop-up brings the onboarding view back and empties the payment view.
        payment->page()->mainFrame()->evaluateJavaScript("window.close();");
        ASSERT_TRUE(QTest::qWaitFor([&] { return view()->isVisible(); }, kWaitMs)) << row.name;
        EXPECT_FALSE(payment->isVisible()) << row.name;
        EXPECT_EQ(payment->page()->mainFrame()->toPlainText(), "") << row.name;
    }

    // A request for a modal dialog window is refused with a null view, and neither view changes
    // visibility.
    EXPECT_EQ(createWindow(view(), QWebPage::WebModalDialog), nullptr);
    EXPECT_TRUE(view()->isVisible());
    EXPECT_FALSE(payment->isVisible());
}

TEST(OnboardingDialog, InspectorSwitchOpensDeveloperExtrasInBothViews)
{
    for (const bool inspector : {false, true}) {
        // An empty value counts as set: the switch depends on the variable being present, not on
        // its value.
        bvTest::ScopedEnvironment env("BV_INSPECTOR", inspector ? "" : nullptr);
        bvACC::VPN::AccountsContainer accounts;
        bvUI::OnboardingDialog dialog(&accounts, nullptr);
        const QList<QWebView*> views = dialog.findChildren<QWebView*>();
        // The dialog always holds exactly two web views, the onboarding view and the payment view,
        // and both must follow the switch.
        ASSERT_EQ(views.size(), 2);
        for (QWebView* view : views) {
            EXPECT_EQ(view->settings()->testAttribute(QWebSettings::DeveloperExtrasEnabled), inspector) << inspector;
            EXPECT_EQ(view->contextMenuPolicy(), inspector ? Qt::DefaultContextMenu : Qt::PreventContextMenu)
                << inspector;
        }
    }
}

}  // namespace
