/*
 * Drives the web-view dialog against local test servers. A page that fails to load, for any of
 * four reasons, must emit closed once and never show. A page that loads shows the dialog only when
 * its load finishes. After the user closes it, neither navigation inside the view nor HTML set
 * afterwards brings it back; only a new openUrl does. HTML set on a fresh dialog shows at once,
 * and the error path reports closed exactly once.
 */
#include <QSignalSpy>
#include <QTest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <gtest/gtest.h>

#include "tests/fixtures/bvTestCertificateAuthority.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/ui/support/bvUIWebPageDriver.h"
#include "tests/ui/support/bvUIWebTestSites.h"
#include "ui/signin/bvUIWebViewDialog.h"

namespace {

// Upper bound for each wait; qWaitFor returns as soon as its condition holds, so passing runs end
// well before it.
const int kPageWaitMs = 20000;

class WebViewDialogTest : public ::testing::Test
{
protected:
    QWebView* view() { return dialog.findChild<QWebView*>(); }

    bvUITest::WebSites sites;
    bvUI::WebViewDialog dialog;
    // The spy lives as long as the fixture, so it counts every closed signal since the dialog was
    // built; the table test clears it for each row.
    QSignalSpy closed{&dialog, &bvUI::WebViewDialog::closed};
};

TEST_F(WebViewDialogTest, PageThatDoesNotLoadNeverShows)
{
    // An authority that the test sites are not built on, so certificates it issues fail
    // verification.
    bvTest::CertificateAuthority stranger("Unregistered CA");
    bvTest::HttpsServer::Options options;
    options.authority = &stranger;
    bvTest::HttpsServer untrusted(options);
    // Trusted, but naming another host than the one the page is asked from.
    bvTest::HttpsServer::Options foreignOptions;
    foreignOptions.authority = &sites.authority;
    foreignOptions.foreignHost = "pages.other.example";
    bvTest::HttpsServer foreign(foreignOptions);
    bvTest::HttpReply page;
    page.body = "<html><body>page</body></html>";
    page.headers = {{"Content-Type", "text/html"}};
    foreign.setReply("/", page);
    bvTest::HttpsServer::Options plainOptions;
    // A server without TLS: a page served over plain HTTP must count as a failed load.
    plainOptions.tls = false;
    bvTest::HttpsServer plain(plainOptions);
    plain.setReply("/", page);
    struct Row
    {
        const char* name;
        std::string url;
    };
    const Row rows[] = {
        {"refused port", "https://localhost:" + std::to_string(bvUITest::refusedPort()) + "/"},
        {"certificate of an unregistered authority", untrusted.localhostUrl("/")},
        {"certificate naming another host", foreign.url("/")},
        {"plain HTTP", plain.url("/")},
    };
    // All rows share one dialog, so each failure must leave it hidden and ready for the next
    // openUrl.
    for (const Row& row : rows) {
        closed.clear();
        dialog.openUrl(QString::fromStdString(row.url));
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() > 0; }, kPageWaitMs)) << row.name;
        // The extra wait lets a second closed signal arrive, which count() > 0 alone would not
        // catch.
        QTest::qWait(50);
        EXPECT_EQ(closed.count(), 1) << row.name;
        EXPECT_FALSE(dialog.isVisible()) << row.name;
    }
}

TEST_F(WebViewDialogTest, ShownOnceAfterTheFirstLoad)
{
    sites.setPage("/page", "<html><body>first</body></html>");
    sites.setPage("/next", "<html><body>next</body></html>");
    EXPECT_EQ(dialog.size(), QSize(973, 578));
    dialog.openUrl(sites.siteUrl("/page"));
    // openUrl alone does not show the dialog; showing waits for the load to finish.
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible(); }, kPageWaitMs));

    dialog.close();
    EXPECT_EQ(closed.count(), 1);
    // The view loads another page after the user closed the dialog; that load must not reopen it.
    ASSERT_TRUE(bvUITest::navigate(view(), sites.siteUrl("/next")));
    QTest::qWait(50);
    EXPECT_FALSE(dialog.isVisible());

    dialog.setHtml("<html><body>replaced</body></html>");
    EXPECT_FALSE(dialog.isVisible());
    // The content is replaced even though the dialog stays hidden.
    EXPECT_EQ(view()->page()->mainFrame()->toPlainText(), "replaced");

    // Another URL is another content: shown again once it loads.
    dialog.openUrl(sites.siteUrl("/page"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible(); }, kPageWaitMs));
}

TEST_F(WebViewDialogTest, HtmlShowsAtOnce)
{
    dialog.setHtml("<html><body>hello</body></html>");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(WebViewDialogTest, ErrorDialogReportsClosedOnce)
{
    dialog.setHtml("<html><body>hello</body></html>");
    // Invoked by name through the meta-object; invokeMethod returns false when no such invokable
    // member exists, which fails the assertion.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "showErrorDialog"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
