// The region menu: its entries from the stored list, the choice of a region
// with its notice and banner, the list request against the mock web API and the
// refresh interval.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "account/api/bvACCFeatureRequest.h"
#include "components/core/bvCORSha1.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/ui/menu/bvUIMenuTestFixture.h"
#include "ui/notify/bvUIGrowlWidget.h"

using bvTest::MockWebApi;
using bvUITest::MenuFixture;

namespace {

// The bound on waiting for the mock to record a request; the completion wait in fetch has its own
// bound of 2000 ms.
const int kRegionWaitMs = 20000;
const char* const kGeoListPath = "/v2/geo_list";
// The expected menus put "Torrents" (code ZZ) in the top part next to the optimized entry, and put
// Austria before Canada below the separator, which is not the order given here.
const char* const kThreeRegions = R"({"geos":[
    {"country_code":"CA","country":"Canada"},
    {"country_code":"ZZ","country":"Torrents"},
    {"country_code":"AT","country":"Austria"}]})";

// What a menu entry looks like: its text, "[x]" when checked, "(off)" when disabled.
QStringList entries(QMenu* menu)
{
    QStringList texts;
    // Actions are read in menu order, so tests compare whole lists position by position; a
    // separator reads "--".
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            texts << "--";
            continue;
        }
        // The marks add up: a checked, disabled Austria would read "Austria [x] (off)".
        texts << action->text() + (action->isChecked() ? " [x]" : "") + (action->isEnabled() ? "" : " (off)");
    }
    return texts;
}

// The chosen regions as "countryCode/name/third/fourth".
class Choices : public QObject
{
public:
    // Only emissions after construction are recorded, so tests build it just before triggering an
    // entry.
    explicit Choices(bvUI::RegionController& regions)
    {
        QObject::connect(&regions, &bvUI::RegionController::regionSelected, this, [this](bvGEO::Region& region) {
            // The four parts are joined with "/", so an empty region reads "///" and Canada, with
            // no state or qualifier, reads "CA/Canada//".
            seen << QString::fromStdString(region.countryCode() + "/" + region.name() + "/" + region.stateCode() +
                                           "/" + region.qualifier());
        });
    }
    QStringList seen;
};

class RegionControllerTest : public MenuFixture
{
protected:
    // host is built from mock, which works only because mock is declared first and so is
    // constructed first.
    RegionControllerTest() : host(mock.host())
    {
        // The plain device ID whose SHA-1 the request test expects in device_id.
        account.setDevice(bvACC::Device(bvACC::DeviceID("device-7"), bvACC::Password("pw")));
        controller.setLoggedIn(true);
    }
    ~RegionControllerTest() override
    {
        // Lifts suppression and clears the cards, so that notices raised by one test do not stay
        // up for the next.
        cards.setSuppressed(false);
        cards.clear();
    }

    // Requests the list and waits (bounded) for the request to complete.
    bool fetch(const char* reply)
    {
        // The reply is set for the path; fetch() with no argument sends whatever reply the path
        // was last given.
        mock.setReply(kGeoListPath, MockWebApi::success(reply));
        return fetch();
    }
    bool fetch()
    {
        bool done = false;
        // Connected before the request, so that a completion emitted during performGeoListRequest
        // is not missed.
        QMetaObject::Connection connection =
            QObject::connect(&regions, &bvUI::RegionController::setRegionListComplete, [&] { done = true; });
        // Only calls made after this count, so a request that is never sent makes fetch return
        // false after kRegionWaitMs.
        const std::size_t before = mock.calls().size();
        regions.performGeoListRequest();
        const bool answered = QTest::qWaitFor([&] { return mock.calls().size() > before; }, kRegionWaitMs);
        // The completion travels to the GUI thread after the reply.
        (void)QTest::qWaitFor([&] { return done; }, 2000);
        // The lambda writes to the local done by reference, so it must not outlive this call.
        QObject::disconnect(connection);
        return answered;
    }

    void allowTorrents(bool allowed)
    {
        bvACC::FeatureRequest features;
        // Only the "bittorrent" feature is set before the status is passed to the controller.
        features.feature("bittorrent").on = allowed;
        controller.onUpdateFeatureStatus(features);
    }

    // Matches the action's own text, which has none of the "[x]" or "(off)" marks that entries()
    // adds.
    QAction* entry(const QString& text) { return actionNamed(regions.menu(), text); }

    // Texts of the plain cards on screen.
    static QStringList noticeTitles()
    {
        QStringList titles;
        // Scans every widget of the application, so a visible card from any source counts; each
        // non-empty label gives its own entry.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* card = qobject_cast<bvUI::GrowlWidget*>(widget))
                if (card->isVisible())
                    for (QLabel* label : card->findChildren<QLabel*>())
                        if (!label->text().isEmpty())
                            titles << label->text();
        return titles;
    }

    MockWebApi mock{&bvAPITest::ClientEnvironment::authority()};
    bvAPITest::ScopedAPIHost host;
};

TEST_F(RegionControllerTest, EntriesFollowTheStoredRegion)
{
    account.setRegionCountryCode(bvACC::RegionCountryCode("AT"));
    ASSERT_TRUE(fetch(kThreeRegions));
    EXPECT_EQ((QStringList{"Brevanto Optimized", "Torrents", "--", "Austria [x]", "Canada"}), entries(regions.menu()));
    EXPECT_EQ("Select a region", regions.menu()->title().toStdString());

    // With an empty stored code, the rebuilt menu checks the optimized entry instead.
    account.setRegionCountryCode(bvACC::RegionCountryCode(""));
    regions.initMenu();
    EXPECT_EQ((QStringList{"Brevanto Optimized [x]", "Torrents", "--", "Austria", "Canada"}), entries(regions.menu()));
}

TEST_F(RegionControllerTest, RequestSendsTheDeviceDigestAndLocale)
{
    bvTest::ScopedEnvironment locale("BV_LOCALE", "de");
    ASSERT_TRUE(fetch(kThreeRegions));
    const std::vector<MockWebApi::Call> calls = mock.calls();
    ASSERT_EQ(1u, calls.size());
    // device_id carries the SHA-1 of the device ID as 40 characters, not the plain "device-7".
    EXPECT_EQ(bvCOR::Sha1("device-7").str(), calls[0].field("device_id"));
    EXPECT_EQ(40u, calls[0].field("device_id").size());
    EXPECT_EQ("de", calls[0].field("locale"));
}

TEST_F(RegionControllerTest, NoDeviceNoRequest)
{
    account.setDevice(bvACC::Device());
    regions.performGeoListRequest();
    // Gives a queued request time to reach the mock before checking that none did.
    QTest::qWait(100);
    EXPECT_TRUE(mock.calls().empty());
}

TEST_F(RegionControllerTest, FailedRepliesKeepTheEntries)
{
    ASSERT_TRUE(fetch(kThreeRegions));
    const QStringList before = entries(regions.menu());
    struct Row
    {
        const char* name;
        MockWebApi::Reply reply;
    };
    MockWebApi::Reply notJson = MockWebApi::success();
    notJson.json = "<html>not json</html>";
    MockWebApi::Reply serverError = MockWebApi::success(kThreeRegions);
    serverError.status = 500;
    const Row rows[] = {
        {"API error with HTTP 200", MockWebApi::apiError(1001, "Service unavailable")},
        {"no JSON", notJson},
        {"HTTP 500", serverError},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mock.setReply(kGeoListPath, row.reply);
        // fetch still returns true because the request was sent; the failure shows only as an
        // unchanged menu and list.
        ASSERT_TRUE(fetch());
        // Lets any late rebuild of the menu happen before comparing.
        QTest::qWait(100);
        EXPECT_EQ(before, entries(regions.menu()));
        EXPECT_EQ(3u, regions.regions().size());
    }
    // An empty list that the service did send does replace the old one.
    ASSERT_TRUE(fetch(R"({"geos":[]})"));
    // With an empty list, only the checked optimized entry and the separator remain.
    EXPECT_EQ((QStringList{"Brevanto Optimized [x]", "--"}), entries(regions.menu()));
}

TEST_F(RegionControllerTest, NoInternetOrSwitchingDisabledGreysEveryEntry)
{
    ASSERT_TRUE(fetch(kThreeRegions));
    regions.noInternet();
    regions.initMenu();
    for (QAction* action : regions.menu()->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
    }

    // Leaves the no-internet state; the last check, with Canada enabled again, shows that
    // disconnected() ended it.
    regions.disconnected();
    regions.setSwitchingDisabled(true);
    regions.initMenu();
    for (QAction* action : regions.menu()->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
    }

    regions.setSwitchingDisabled(false);
    regions.initMenu();
    EXPECT_TRUE(entry("Canada")->isEnabled());
}

TEST_F(RegionControllerTest, OptimizedEmitsAnEmptyRegionWithNoticeAndBanner)
{
    ASSERT_TRUE(fetch(kThreeRegions));
    // A stored CA leaves the optimized entry unchecked; triggering a checked entry emits nothing,
    // as the next test shows.
    account.setRegionCountryCode(bvACC::RegionCountryCode("CA"));
    regions.initMenu();
    Choices choices(regions);
    entry("Brevanto Optimized")->trigger();
    EXPECT_EQ((QStringList{"///"}), choices.seen);
    EXPECT_TRUE(window.regionSwitching);
    ASSERT_TRUE(QTest::qWaitFor([] { return !noticeTitles().isEmpty(); }, 2000));
    EXPECT_TRUE(noticeTitles().contains("Switching regions...")) << noticeTitles().join("|").toStdString();
    EXPECT_EQ(3000, cards.displayTimeMs());
}

TEST_F(RegionControllerTest, CheckedEntryEmitsNothing)
{
    account.setRegionCountryCode(bvACC::RegionCountryCode("AT"));
    ASSERT_TRUE(fetch(kThreeRegions));
    Choices choices(regions);
    entry("Austria")->trigger();
    EXPECT_TRUE(choices.seen.isEmpty());
    EXPECT_FALSE(window.regionSwitching);
}

TEST_F(RegionControllerTest, WithoutTorrentsARegionIsChosenSilently)
{
    ASSERT_TRUE(fetch(kThreeRegions));
    allowTorrents(false);
    Choices choices(regions);
    entry("Canada")->trigger();
    EXPECT_EQ((QStringList{"CA/Canada//"}), choices.seen);
    // Gives a queued notice time to appear before checking that none did.
    QTest::qWait(100);
    EXPECT_TRUE(noticeTitles().isEmpty());
    EXPECT_TRUE(window.regionSwitching);

    // The torrent region without torrents does not mark a switch.
    window.regionSwitching = false;
    // Triggering the torrent region still emits it, but regionSwitching stays false.
    entry("Torrents")->trigger();
    EXPECT_EQ((QStringList{"CA/Canada//", "ZZ/Torrents//"}), choices.seen);
    EXPECT_FALSE(window.regionSwitching);
}

TEST_F(RegionControllerTest, RegionNamesAreShownLiterally)
{
    ASSERT_TRUE(fetch(R"({"geos":[{"country_code":"XX","country":"<img src=x>"}]})"));
    allowTorrents(true);
    QAction* odd = entry("<img src=x>");
    ASSERT_TRUE(odd);
    odd->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return !noticeTitles().isEmpty(); }, 2000));
    const QString texts = noticeTitles().join("|");
    // Isolated in its own direction inside the sentence.
    EXPECT_TRUE(texts.contains(QString::fromUtf8("\u2068&lt;img src=x&gt;\u2069"))) << texts.toStdString();
    EXPECT_FALSE(texts.contains("<img")) << texts.toStdString();
}

TEST_F(RegionControllerTest, SwitchToTorrentRegionEmitsOnceBeforeTheNotice)
{
    ASSERT_TRUE(fetch(kThreeRegions));
    allowTorrents(true);
    Choices choices(regions);
    EXPECT_TRUE(regions.switchToTorrentRegion());
    EXPECT_EQ((QStringList{"ZZ/Torrents//"}), choices.seen);
    EXPECT_TRUE(regions.switchingToTorrentRegion);

    // An unknown code returns false and emits nothing, so the count stays at the single torrent
    // emission.
    EXPECT_FALSE(regions.switchToRegion("QQ"));
    EXPECT_EQ(1, choices.seen.size());
}

TEST_F(RegionControllerTest, RegionForCountryNeverAnswersEmpty)
{
    ASSERT_TRUE(fetch(kThreeRegions));
    EXPECT_EQ("Austria", regions.regionForCountry("AT")->name());
    // An unknown code gives a non-null pointer to a default-built Region, not a null one.
    const bvGEO::RegionPtr none = regions.regionForCountry("QQ");
    ASSERT_TRUE(none);
    EXPECT_EQ(bvGEO::Region(), *none);
    EXPECT_EQ("ZZ", regions.getTorrentRegionCode());
}

TEST_F(RegionControllerTest, ConnectedToChecksTheEntry)
{
    ASSERT_TRUE(fetch(kThreeRegions));
    // Checks the entry of the code now connected.
    regions.connectedTo("CA");
    EXPECT_TRUE(entry("Canada")->isChecked());
    regions.connectedTo("QQ");  // no entry: nothing changes
    EXPECT_TRUE(entry("Canada")->isChecked());
}

// Random sources pinned to the two ends of an int: 0 and 2147483647.
int zero() { return 0; }
int largest() { return 2147483647; }

TEST(RegionRefreshInterval, DrawnBetweenTheTwoBounds)
{
    struct Row
    {
        int (*source)();
        int seconds;
    };
    // 0 gives 83380 s and the largest int gives 89420 s, a span of 6040 s.
    const Row rows[] = {{&zero, 83380}, {&largest, 89420}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        bvUI::RegionController::setRandomSourceForTesting(row.source);
        bvUI::RegionController regions(nullptr, nullptr, nullptr, nullptr, nullptr);
        // Reset right after construction, so the pinned source reaches only this controller.
        bvUI::RegionController::setRandomSourceForTesting(nullptr);
        // The first QTimer child is taken as the refresh timer.
        QTimer* timer = regions.findChild<QTimer*>();
        ASSERT_TRUE(timer);
        EXPECT_TRUE(timer->isActive());
        EXPECT_FALSE(timer->isSingleShot());
        // Already running, repeating, and in milliseconds, hence seconds * 1000.
        EXPECT_EQ(row.seconds * 1000, timer->interval());
    }
}

}  // namespace
