// Handing addresses to the desktop: nothing to open them is said on screen, and
// no address's query reaches standard error.
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <gtest/gtest.h>

#include "tests/ui/platform/bvUIExternalOpenerTestSupport.h"
#include "ui/platform/bvUIExternalOpener.h"

using bvUITest::openerNotices;

namespace {

// Registers itself with QDesktopServices as the https handler, so opening such an address calls
// open() instead of any browser; the destructor unregisters it so other tests see no handler.
class HttpsCatcher : public QObject
{
    Q_OBJECT
public:
    HttpsCatcher() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~HttpsCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

TEST(ExternalOpener, NothingToOpenAnAddressIsSaidOnScreenAndItsQueryStaysOffStandardError)
{
    struct Row
    {
        const char* name;
        QUrl url;
        // An empty failure text makes the opener write its own notice, and any other text is shown
        // as given.
        QString failure;
        QString shown;
    };
    // The opener's own text shows a web address without its query or fragment, and a file by its
    // local path.
    const Row rows[] = {
        {"web page with a token", QUrl("https://account.test/upgrade?token=SECRET-7#top"), QString(),
         "No web browser could be opened. Please visit https://account.test/upgrade in your browser."},
        {"file", QUrl::fromLocalFile("/var/tmp/LogFiles.zip"), QString(),
         "No program could be opened to show /var/tmp/LogFiles.zip."},
        {"the caller's words", QUrl("https://maker.test/terms?token=SECRET-7"), "Saved in /x.", "Saved in /x."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Standard error is captured only around the call, so only its output is searched for the
        // token.
        testing::internal::CaptureStderr();
        const bool opened = bvUI::ExternalOpener::open(row.url, row.failure);
        const std::string standardError = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened);
        EXPECT_EQ(std::string::npos, standardError.find("SECRET-7")) << standardError;
        const QList<QMessageBox*> notices = openerNotices();
        // Exactly one notice per call, because the previous row's notice is closed before the
        // next.
        ASSERT_EQ(1, notices.size());
        EXPECT_TRUE(notices[0]->isVisible());
        // Non-modal, so open() returns while the notice is still shown.
        EXPECT_FALSE(notices[0]->isModal());
        EXPECT_EQ(row.shown, notices[0]->text());
        notices[0]->close();
        // Runs any deletion posted by the close now, before the next row looks for notices.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(openerNotices().empty());
    }
}

TEST(ExternalOpener, AnAddressAHandlerTakesShowsNothing)
{
    HttpsCatcher browser;
    EXPECT_TRUE(bvUI::ExternalOpener::open(QUrl("https://account.test/?token=t")));
    // The handler gets the full address with its query; only messages shown or printed are cut.
    EXPECT_EQ(QList<QUrl>{QUrl("https://account.test/?token=t")}, browser.opened);
    EXPECT_TRUE(openerNotices().empty());
}

TEST(ExternalOpener, CutsTheQueryAndFragmentOfEveryAddress)
{
    const struct
    {
        const char* text;
        const char* cut;
    } rows[] = {
        {"Unable to detect a web browser to launch 'https://a.test/x?token=abc&b=1'",
         "Unable to detect a web browser to launch 'https://a.test/x'"},
        {"for 'file:///tmp/a#frag' and \"http://b.test:8080/?q\" too", "for 'file:///tmp/a' and \"http://b.test:8080/\" too"},
        {"no address? none#here", "no address? none#here"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(QString(row.cut), bvUI::ExternalOpener::withoutSecrets(row.text)) << row.text;
}

#include "bvUIExternalOpenerTest.moc"
