// The plan tabs, the two graphs, the quota and upgrade pages, the torrent pages
// and the add-device pages, against a mock web API.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QUrlQuery>

#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/mainwindow/bvUIMainMenuPagesFixture.h"
#include "tests/ui/platform/bvUIExternalOpenerTestSupport.h"
#include "ui/mainwindow/bvUIBarGraph.h"
#include "ui/mainwindow/bvUILightMaps.h"

namespace bvUIPagesTest {
namespace {

// Both graphs request this one path; the tests set a single reply for it and count the calls made
// to it.
const char* const kCountersPath = "/v2/feature_counters";
const char* const kTokenPath = "/v2/get_auto_login_token";

// Each range gets a round step and a top at or above the range. For example, 25 gives step 10 and
// top 30, 61 gives step 100 and top 100, and 1234 gives step 1000 and top 2000.
TEST(GraphAxis, StepsAreRoundAndTheTopCoversTheRange)
{
    struct Row
    {
        double range, step, top;
    };
    const Row rows[] = {{0.5, 10, 10}, {3, 1, 3}, {2.5, 1, 3}, {25, 10, 30}, {61, 100, 100}, {1234, 1000, 2000}};
    for (const Row& row : rows) {
        const bvUI::GraphAxis axis = bvUI::graphAxis(row.range);
        EXPECT_EQ(row.step, axis.step) << "range " << row.range;
        EXPECT_EQ(row.top, axis.top) << "range " << row.range;
    }
}

// A counters answer whose newest day carries `newest` and the day before 1.
std::string countersJson(const char* key, std::int64_t newest)
{
    // Builds 30 entries, with index 29 as the newest day. Index 28 gets 1, so a total is always
    // newest plus one, and newest 0 still leaves one day that is not zero.
    std::string days;
    for (int day = 0; day < 30; ++day) {
        const std::int64_t value = day == 29 ? newest : day == 28 ? 1 : 0;
        days += std::string(day ? "," : "") + "{\"" + key + "\":" + std::to_string(value) + "}";
    }
    // The top-level key follows the field: "blocked" goes under ad_tracker_blocking, and any other
    // field goes under usage.
    return std::string("{\"") + (std::string(key) == "blocked" ? "ad_tracker_blocking" : "usage") + "\":[" + days +
           "]}";
}

// A counters answer carrying `value` on every day.
std::string everyDayJson(const char* key, std::int64_t value)
{
    std::string days;
    for (int day = 0; day < 30; ++day)
        days += std::string(day ? "," : "") + "{\"" + key + "\":" + std::to_string(value) + "}";
    return std::string("{\"") + (std::string(key) == "blocked" ? "ad_tracker_blocking" : "usage") + "\":[" + days +
           "]}";
}

// The contrast ratio of two colours, as readability guidelines measure it.
double contrast(const QColor& a, const QColor& b)
{
    // Each channel is taken from its gamma-encoded value to a linear one before the weighted sum.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance goes over the darker one, each plus 0.05, so the ratio runs from 1 for
    // equal colours to 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Graphs : public PagesTest
{
protected:
    // Stores the answer through the tab's request, then draws it with a second click.
    void loadUsage(std::int64_t newestBytes)
    {
        reply(kCountersPath, countersJson("total_bytes", newestBytes));
        // The count is taken before the request so that the wait in repeated loads looks for the
        // next call and not one already answered.
        const size_t before = callsTo(kCountersPath).size();
        menu.updateUsageGraph();
        ASSERT_TRUE(waitForCalls(kCountersPath, before + 1));
        // Requesting only stores the answer; nothing is drawn until drawGraph runs.
        menu.drawGraph();
    }
    QImage usageImage() { return ui.graph_usage_graph->pixmap(Qt::ReturnByValue).toImage(); }
};

TEST_F(Graphs, UsageLabelsPickTheUnitAndTheTop)
{
    struct Row
    {
        std::int64_t newestBytes;
        const char* top;
    };
    // The first value is one byte under 1 << 30, which stays in MB. Like 1234 in graphAxis, it
    // gets step 1000 and top 2000 MB. Exactly 1 << 30 switches the unit to GB with top 1, and 3 <<
    // 30 gives 3 GB.
    const Row rows[] = {
        {1073741823LL, "2000 MB"}, {1073741824LL, "1 GB"}, {3LL << 30, "3 GB"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.top);
        loadUsage(row.newestBytes);
        EXPECT_EQ(row.top, ui.graph_usage_max_scale->text());
        // The foot of the scale keeps the top's unit with a value of zero.
        EXPECT_EQ(QString("0 ") + QString(row.top).section(' ', 1), ui.graph_usage_min_scale->text());
    }
    // Exactly 3 GB reaches the top: the newest bar fills its whole column.
    const QImage image = usageImage();
    // The 30 columns are 11 px apart and each bar is 8 px wide. The newest bar therefore spans x
    // 319 to 326 (29 × 11 = 319), and x 318 is the empty gap before it.
    EXPECT_EQ(QSize(328, 175), image.size());
    for (int x = 319; x <= 326; ++x)
        for (int y : {0, 100, 174})
            EXPECT_EQ(qRgb(55, 178, 234), image.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(0, qAlpha(image.pixel(318, 100)));
    // Seven vertical grid lines split the 328 px width into six spans of about 54.5 px. x 53, just
    // left of the second line, is empty.
    for (int x : {0, 54, 109, 163, 218, 272, 327})
        EXPECT_EQ(qRgb(201, 201, 201), image.pixel(x, 20)) << x;
    EXPECT_EQ(0, qAlpha(image.pixel(53, 20)));

    // The three date labels read today, 15 days back and 30 days back, in year/month/day form.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(today.toString("yyyy/MM/dd"), ui.graph_usage_today->text());
    EXPECT_EQ(today.addDays(-15).toString("yyyy/MM/dd"), ui.graph_usage_15_days->text());
    EXPECT_EQ(today.addDays(-30).toString("yyyy/MM/dd"), ui.graph_usage_last_month->text());

    // From the last request, start_date sits a fixed span before end_date, end_date is within a
    // minute of now, and device_id is a fixed value this test pins.
    const bvTest::MockWebApi::Call call = callsTo(kCountersPath).back();
    const std::uint64_t end = std::stoull(call.field("end_date"));
    EXPECT_EQ(end - 2505600, std::stoull(call.field("start_date")));
    EXPECT_NEAR(static_cast<double>(QDateTime::currentSecsSinceEpoch()), static_cast<double>(end), 60);
    EXPECT_EQ("A9993E364706816ABA3E25717850C26C9CD0D89D", call.field("device_id"));
}

// Bars are scaled to the axis top the label shows, not to the largest day:
// 250 MB under a 300 MB top stands five sixths high.
TEST_F(Graphs, BarHeightsAreMeasuredAgainstTheAxisTop)
{
    // 250 MB takes step 100 and top 300, as 25 takes 10 and 30.
    loadUsage(250LL << 20);
    ASSERT_EQ("300 MB", ui.graph_usage_max_scale->text());
    const QImage image = usageImage();
    const int height = 250 * 175 / 300;  // 145 rows above the bottom one
    for (int x = 319; x <= 326; ++x) {
        // The bar's top row is 174 − 145 = 29, and row 28 above it stays empty in all eight
        // columns.
        EXPECT_EQ(qRgb(55, 178, 234), image.pixel(x, 174 - height)) << x;
        EXPECT_EQ(0, qAlpha(image.pixel(x, 173 - height))) << x;
    }
}

// Without a reply, or with one of zeroes only, the grid is empty and its
// scale reads 0 GB at the top, 0 MB at the foot (0 and 0 for ad trackers).
TEST_F(Graphs, NoDataDrawsTheGridAloneUnderAScaleOfZero)
{
    // The first pass draws with no reply ever received, and the second draws a reply of zeroes;
    // both must give the same output.
    for (bool replied : {false, true}) {
        SCOPED_TRACE(replied ? "a reply of zeroes" : "no reply");
        if (replied) {
            reply(kCountersPath, everyDayJson("total_bytes", 0));
            menu.updateUsageGraph();
            ASSERT_TRUE(waitForCalls(kCountersPath, 1));
        }
        menu.drawGraph();
        EXPECT_EQ("0 GB", ui.graph_usage_max_scale->text());
        EXPECT_EQ("0 MB", ui.graph_usage_min_scale->text());
        // A pixel near the foot of the newest column is empty, so no bar was drawn there.
        EXPECT_EQ(0, qAlpha(usageImage().pixel(322, 170)));

        menu.drawAdTrackerGraph();
        EXPECT_EQ("0", ui.paid_graph_adtracker_blocked->text());
        EXPECT_EQ("0", ui.paid_graph_adtracker_max_scale->text());
        EXPECT_EQ("0", ui.paid_graph_adtracker_min_scale->text());
        // Drawing the ad-tracker graph also switches the paid stack to its page, even with no
        // data.
        EXPECT_EQ(ui.paid_graph_adtracker, ui.paid_stackedWidget->currentWidget());
    }
}

// A day of one byte is data: the bars are drawn, none visible, under the
// smallest scale the axis takes.
TEST_F(Graphs, OneByteDrawsUnderAScaleOfTen)
{
    // Newest 0 still leaves the 1 byte on day 28. That tiny range gets the smallest step, 10, as
    // graphAxis gives for 0.5.
    loadUsage(0);
    EXPECT_EQ("10 MB", ui.graph_usage_max_scale->text());
    EXPECT_EQ("0 MB", ui.graph_usage_min_scale->text());
    // Day 28's column spans x 308 to 315. One byte under a 10 MB top rounds to no visible pixel at
    // its foot.
    EXPECT_EQ(0, qAlpha(usageImage().pixel(311, 173)));
}

TEST_F(Graphs, AdTrackerTotalsAndBars)
{
    struct Row
    {
        std::int64_t newest;
        const char* total;
    };
    // The total sums all days: 16541 + 1 = 16542, and 1234566 + 1 = 1234567, which is shown with
    // six significant digits as 1.23457e+06.
    for (const Row& row : {Row{16541, "16542"}, Row{1234566, "1.23457e+06"}}) {
        reply(kCountersPath, countersJson("blocked", row.newest));
        const size_t before = callsTo(kCountersPath).size();
        menu.updateAdTrackerGraphCall();
        ASSERT_TRUE(waitForCalls(kCountersPath, before + 1));
        menu.drawAdTrackerGraph();
        EXPECT_EQ(row.total, ui.paid_graph_adtracker_blocked->text());
    }
    // The scale comes from the last row: a range near 1.23e6 gets step 1e6 and top 2e6, as 1234
    // gets 2000.
    EXPECT_EQ("2e+06", ui.paid_graph_adtracker_max_scale->text());
    EXPECT_EQ("0", ui.paid_graph_adtracker_min_scale->text());
    const QImage image = ui.paid_graph_adtracker_graph->pixmap(Qt::ReturnByValue).toImage();
    // (322, 174) lies in the foot row of the newest bar, which spans x 319 to 326.
    EXPECT_EQ(qRgb(253, 165, 40), image.pixel(322, 174));
    // No antialiasing: the bar's edge is sharp.
    EXPECT_EQ(0, qAlpha(image.pixel(318, 170)));
    EXPECT_EQ(qRgb(253, 165, 40), image.pixel(319, 170));
}

// The scale's two ends are written over the oldest bars. With every day full,
// each reads against what rims its letters (#777777 on a bare bar is under
// 2.3:1), the bars show around its text, and those under the foot's label
// reach down to the axis.
TEST_F(Graphs, TheScaleReadsOverFullBarsThatShowDownToTheAxis)
{
    // Every day is full in both graphs, so bars stand under both scale labels.
    reply(kCountersPath, everyDayJson("total_bytes", 3LL << 30));
    menu.updateUsageGraph();
    ASSERT_TRUE(waitForCalls(kCountersPath, 1));
    menu.drawGraph();
    reply(kCountersPath, everyDayJson("blocked", 500));
    menu.updateAdTrackerGraphCall();
    ASSERT_TRUE(waitForCalls(kCountersPath, 2));
    menu.drawAdTrackerGraph();
    ui.free_stackedWidget->setCurrentWidget(ui.free_graph_usage_page);

    struct Row
    {
        QLabel* scale;
        QLabel* graph;
        QRgb bar;
        bool foot;
    };
    const Row rows[] = {{ui.graph_usage_max_scale, ui.graph_usage_graph, qRgb(55, 178, 234), false},
                        {ui.graph_usage_min_scale, ui.graph_usage_graph, qRgb(55, 178, 234), true},
                        {ui.paid_graph_adtracker_max_scale, ui.paid_graph_adtracker_graph, qRgb(253, 165, 40), false},
                        {ui.paid_graph_adtracker_min_scale, ui.paid_graph_adtracker_graph, qRgb(253, 165, 40), true}};
    const QColor text(0x77, 0x77, 0x77);
    // A tolerance of 16 per channel also accepts the softened shades at letter edges around
    // #777777.
    const auto isText = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - 0x77) < 16 && std::abs(qGreen(pixel) - 0x77) < 16 && std::abs(qBlue(pixel) - 0x77) < 16;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scale->objectName().toStdString());
        // The parent is grabbed so that the label's and the graph's geometries share the image's
        // coordinates.
        const QImage page = row.scale->parentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place = row.scale->geometry();
        // What the letters stand on: the pixels two steps from a letter's pixel
        // that touch none (past the soft edge the letters are drawn with).
        const auto touchesText = [&](const QPoint& at) {
            for (const QPoint step : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                if (isText(page.pixel(at + step)))
                    return true;
            return false;
        };
        std::map<QRgb, int> around;
        int letters = 0;
        // A 3 px margin inside the label's box is skipped, so the box edge is not scanned.
        for (int y = place.top() + 3; y < place.bottom() - 2; ++y) {
            for (int x = place.left() + 3; x < place.right() - 2; ++x) {
                if (!isText(page.pixel(x, y)))
                    continue;
                ++letters;
                for (const QPoint step : {QPoint(2, 0), QPoint(-2, 0), QPoint(0, 2), QPoint(0, -2)}) {
                    // Only pixels two steps away that touch no letter pixel are counted, so the
                    // count measures the ground and not the letters' rim.
                    if (!touchesText(QPoint(x, y) + step))
                        ++around[page.pixel(QPoint(x, y) + step)];
                }
            }
        }
        // More than 20 letter pixels must be found; otherwise there is no text to judge the ground
        // against.
        ASSERT_GT(letters, 20);
        // The most frequent colour around the letters is taken as the ground they are read
        // against.
        const QRgb ground = std::max_element(around.begin(), around.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
        EXPECT_GE(contrast(text, QColor(ground)), 3.0) << QColor(ground).name().toStdString();

        // Past the text the bars show again, across the rim and at most the 3 pixels between two.
        const int textEnd = place.x() + row.scale->contentsRect().x() + 2 +
                            row.scale->fontMetrics().horizontalAdvance(row.scale->text());
        int firstBar = textEnd;
        while (firstBar < page.width() && page.pixel(firstBar, place.center().y()) != row.bar)
            ++firstBar;
        // A gap of at most 5 px past the text allows the 2 px rim plus the 3 px between two bars.
        EXPECT_LE(firstBar - textEnd, 5);

        if (!row.foot)
            continue;
        // Every bar under the label stands on the axis: its bottom row shows whole.
        const QRect graph = row.graph->geometry();
        // Bars start every 11 px from the graph's left edge. Each bar that starts left of the
        // label's right edge must fill all 8 px of its bottom row, y 174.
        for (int bar = 0; 11 * bar + graph.x() < place.right(); ++bar) {
            for (int x = graph.x() + 11 * bar; x < graph.x() + 11 * bar + 8; ++x)
                EXPECT_EQ(row.bar, page.pixel(x, graph.y() + 174)) << "bar " << bar << ", x " << x;
        }
    }
}

TEST_F(Graphs, AFailedAnswerKeepsTheCounters)
{
    loadUsage(3LL << 30);
    bvTest::MockWebApi::Reply broken = bvTest::MockWebApi::success("{}");
    broken.status = 500;
    // A 500 status makes the window keep the counters from the earlier answer, so the top still
    // reads 3 GB.
    mock.setReply(kCountersPath, broken);
    menu.updateUsageGraph();
    ASSERT_TRUE(waitForCalls(kCountersPath, 2));
    menu.drawGraph();
    EXPECT_EQ("3 GB", ui.graph_usage_max_scale->text());
}

using Tabs = PagesTest;

TEST_F(Tabs, UsageOnItsOwnPageDoesNothingAndHomeWaitsForTheInternet)
{
    reply(kCountersPath, countersJson("total_bytes", 5));
    QSignalSpy dataUsage(&menu, SIGNAL(updateDataUsage()));
    // The first click on Usage emits updateDataUsage once, shows the usage page and sends one
    // counters request.
    invoke("on_free_usage_clicked");
    EXPECT_EQ(1, dataUsage.count());
    EXPECT_EQ(ui.free_graph_usage_page, ui.free_stackedWidget->currentWidget());
    ASSERT_TRUE(waitForCalls(kCountersPath, 1));
    // A second click while that page is shown emits nothing and sends no request; the 200 ms wait
    // gives any stray request time to show up.
    invoke("on_free_usage_clicked");
    QTest::qWait(200);
    EXPECT_EQ(1, dataUsage.count());
    EXPECT_EQ(1u, callsTo(kCountersPath).size());

    // While the no-internet page is shown, Home leaves the free stack and the Usage tab's style as
    // they were.
    ui.plan_menus->setCurrentWidget(ui.no_internet_page);
    const QString usageStyle = ui.free_usage->styleSheet();
    menu.on_free_home_clicked();
    EXPECT_EQ(ui.free_graph_usage_page, ui.free_stackedWidget->currentWidget());
    EXPECT_EQ(usageStyle, ui.free_usage->styleSheet());

    ui.paid_adtracker->setStyleSheet("selected");
    ui.paid_stackedWidget->setCurrentWidget(ui.paid_graph_adtracker);
    // On the paid side with no internet, the page stays on the ad-tracker graph, but the Home tab
    // is underlined and the ad-tracker tab is not.
    menu.on_paid_home_clicked();
    EXPECT_EQ(ui.paid_graph_adtracker, ui.paid_stackedWidget->currentWidget());
    EXPECT_TRUE(ui.paid_home->styleSheet().contains("underline"));
    EXPECT_FALSE(ui.paid_adtracker->styleSheet().contains("underline"));
}

TEST_F(Tabs, TheMapsUpgradeButtonDependsOnThePlan)
{
    QSignalSpy adtracker(&menu, SIGNAL(adtrackerClicked()));
    // Before the free-plan flag is set, the map's upgrade button emits adtrackerClicked and leaves
    // the upgrade page unshown.
    invoke("on_map_page_adtracker_upgrade_clicked");
    EXPECT_EQ(1, adtracker.count());
    EXPECT_NE(ui.free_upgrade_page, ui.free_stackedWidget->currentWidget());

    menu.isFreePlan = true;
    // On the free plan it shows the upgrade page instead, and the signal count stays at 1.
    invoke("on_map_page_adtracker_upgrade_clicked");
    EXPECT_EQ(1, adtracker.count());
    EXPECT_EQ(ui.free_upgrade_page, ui.free_stackedWidget->currentWidget());
}

using AutoLogin = PagesTest;

TEST_F(AutoLogin, TheAddressIsSignedInAndTaggedByWhereItLeads)
{
    struct Row
    {
        const char* token;
        QString url;
        bool freePlan;  // for the upgrade button; unused when url is given
        QString opened;
    };
    const QString root = "https://account.test/";
    // The utm_campaign follows the address: the account root gives Accounts_Menu_Link, /upgrade
    // gives Upgrade_Menu_Link, and another host gives an empty value. An empty token leaves the
    // address unchanged.
    const Row rows[] = {
        {"tok123", root, false,
         root + "?token=tok123&utm_source=Mac_Desktop&utm_campaign=Accounts_Menu_Link&utm_medium=Brevanto_Product"},
        {"tok123", "https://account.test/upgrade", false,
         "https://account.test/upgrade?token=tok123&utm_source=Mac_Desktop&utm_campaign=Upgrade_Menu_Link"
         "&utm_medium=Brevanto_Product"},
        {"tok123", "https://other.test/x", false,
         "https://other.test/x?token=tok123&utm_source=Mac_Desktop&utm_campaign=&utm_medium=Brevanto_Product"},
        {"", root, false, root},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.opened.toStdString());
        desktop.opened.clear();
        reply(kTokenPath, std::string(R"({"auto_login_token":")") + row.token + "\"}");
        menu.openAutoLoginUrl(row.url);
        ASSERT_EQ(1, desktop.opened.size());
        // The fully encoded form compares the query exactly as it is handed to the desktop.
        EXPECT_EQ(row.opened, desktop.opened[0].toString(QUrl::FullyEncoded));
    }

    // A token with query characters stays one value.
    desktop.opened.clear();
    reply(kTokenPath, R"({"auto_login_token":"a&b#c"})");
    menu.openAutoLoginUrl(root);
    ASSERT_EQ(1, desktop.opened.size());
    const QUrlQuery query(desktop.opened[0]);
    // The value decodes back to a&b#c, so the & and # were encoded, and the utm fields after it
    // still parse as their own items.
    EXPECT_EQ("a&b#c", query.queryItemValue("token", QUrl::FullyDecoded));
    EXPECT_EQ("Brevanto_Product", query.queryItemValue("utm_medium"));

    // A failed token call: the address as it is.
    desktop.opened.clear();
    mock.setReply(kTokenPath, bvTest::MockWebApi::apiError(500, "no"));
    menu.openAutoLoginUrl(root);
    ASSERT_EQ(1, desktop.opened.size());
    EXPECT_EQ(root, desktop.opened[0].toString());
}

// With no browser to take the signed-in address, Qt's complaint names it on
// standard error: the token must not be in it, and the user reads on screen
// where to go.
TEST_F(AutoLogin, NoBrowserKeepsTheTokenOffStandardErrorAndSaysWhereToGo)
{
    // Only the https handler is removed, so the address goes to the platform's own opener, which
    // the test expects to fail and raise a notice.
    QDesktopServices::unsetUrlHandler("https");
    reply(kTokenPath, R"({"auto_login_token":"SECRET-TOKEN-42"})");
    // Standard error is captured only around the one call that would name the address.
    testing::internal::CaptureStderr();
    menu.openAutoLoginUrl("https://account.test/upgrade");
    const std::string standardError = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string::npos, standardError.find("SECRET-TOKEN-42")) << standardError;
    const QList<QMessageBox*> notices = bvUITest::openerNotices();
    ASSERT_EQ(1, notices.size());
    EXPECT_EQ("No web browser could be opened. Please visit https://account.test/upgrade in your browser.",
              notices[0]->text().toStdString());
    // The notice is closed so it does not stay open after the test.
    bvUITest::closeOpenerNotices();
}

TEST_F(AutoLogin, UpgradeButtonsLeadByPlan)
{
    // With the token call failing, both addresses open without a token and can be compared whole.
    mock.setReply(kTokenPath, bvTest::MockWebApi::apiError(500, "no"));
    // Before the free-plan flag is set, the upgrade button leads to the torrenting upgrade page.
    // After the flag is set, the over-bandwidth button leads to the plain upgrade page, in that
    // order in opened.
    invoke("on_upgrade_btn_clicked");
    menu.isFreePlan = true;
    invoke("on_over_bandwidth_upgrade_btn_clicked");
    ASSERT_EQ(2, desktop.opened.size());
    EXPECT_EQ("https://account.test/upgrade/quenta-vpn-torrenting", desktop.opened[0].toString());
    EXPECT_EQ("https://account.test/upgrade", desktop.opened[1].toString());
}

using QuotaPages = PagesTest;

TEST_F(QuotaPages, TheWarningHidesTheMenuAndKeepsTheSwitchUsable)
{
    struct Row
    {
        bool status;
        const char* offWord;
        const char* onWord;
        bool switchEnabled;
    };
    // Three rows with status false have the OFF word, the ON word and neither; the last row has
    // status true.
    const Row rows[] = {
        {false, "OFF", "", true}, {false, "", "ON", true}, {false, "", "", false}, {true, "OFF", "", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.status ? "true " : "false ") + row.offWord + "/" + row.onWord);
        ui.menu_vpn_status_off->setText(row.offWord);
        ui.menu_vpn_status_on->setText(row.onWord);
        menu.mapView->show();
        menu.bandwidthWarning(row.status);
        EXPECT_EQ(row.status ? "QStackedWidget{padding-top: 50px; background-color: transparent;}"
                             : "QStackedWidget{background-color: transparent;}",
                  ui.free_stackedWidget->styleSheet());
        // The map is hidden in every row, whatever the status.
        EXPECT_TRUE(menu.mapView->isHidden());
        for (QWidget* widget : {static_cast<QWidget*>(ui.free_home), static_cast<QWidget*>(ui.free_usage),
                                static_cast<QWidget*>(ui.free_rewards), static_cast<QWidget*>(ui.free_upgrade)}) {
            // The free tabs are enabled and shown only when status is true. The menu box and the
            // bottom bar are hidden when it is false.
            EXPECT_EQ(row.status, widget->isEnabled()) << widget->objectName().toStdString();
            EXPECT_EQ(!row.status, widget->isHidden()) << widget->objectName().toStdString();
        }
        EXPECT_EQ(!row.status, ui.free_menu_box->isHidden());
        EXPECT_EQ(!row.status, ui.free_bottom_bar->isHidden());
        // The switch and the OFF label are usable unless both words are empty and status is false.
        // The ON label's enabled state is the opposite.
        EXPECT_EQ(row.switchEnabled, ui.menu_vpn_btn->isEnabled());
        EXPECT_EQ(row.switchEnabled, ui.menu_vpn_status_off->isEnabled());
        EXPECT_EQ(!row.switchEnabled, ui.menu_vpn_status_on->isEnabled());
    }
}

TEST_F(QuotaPages, TorrentPagesShowTheRegionAndTheApplicationAsText)
{
    ui.stackedWidget->setCurrentWidget(ui.menuPage);
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, kWaitMs));
    // Showing the region page sets the flag, the name, the IP and "Exit " plus the name, and
    // switches the window to the paid plan's torrent page.
    menu.showTorrentRegionPage("Torrent", "1.2.3.4");
    EXPECT_TRUE(menu.torrentRegionShown);
    EXPECT_EQ("Torrent", ui.torrent_region_name->text());
    EXPECT_EQ("1.2.3.4", ui.torrent_public_ip->text());
    EXPECT_EQ("Exit Torrent", ui.torrent_button_exit_region->text());
    EXPECT_EQ(ui.torrent_within_region, ui.paid_stackedWidget->currentWidget());
    EXPECT_EQ(ui.paid_plans, ui.plan_menus->currentWidget());
    EXPECT_TRUE(menu.isTorrentPageVisible());
    // While the torrent page is up, the home page cannot be shown.
    EXPECT_FALSE(menu.canShowHomePage());

    // The application name is escaped, so markup in it shows as text.
    menu.showTorrentAppStillOpenPage("<b>x</b>");
    ASSERT_EQ(ui.torrent_without_region, ui.paid_stackedWidget->currentWidget());
    EXPECT_TRUE(ui.to_open_app_description->text().contains("&lt;b&gt;x&lt;/b&gt;"));
    const QString first = ui.to_open_app_description->text();
    menu.showTorrentAppStillOpenPage("Other");
    // A second call with another name leaves the first description in place.
    EXPECT_EQ(first, ui.to_open_app_description->text());

    // Clearing the flag does not move the stack; it stays on the page without a region.
    menu.clearTorrentRegionShown();
    EXPECT_FALSE(menu.torrentRegionShown);
    EXPECT_EQ(ui.torrent_without_region, ui.paid_stackedWidget->currentWidget());
    // Once the window is hidden, the torrent page no longer counts as visible.
    menu.hide();
    EXPECT_FALSE(menu.isTorrentPageVisible());
}

// The characters a label draws: its text read as it reads it, markup or plain.
QString drawnText(const QLabel* label)
{
    // An AutoText label counts as markup when Qt::mightBeRichText says so, the same test QLabel
    // applies.
    const bool markup = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!markup)
        return label->text();
    // The document drops tags and turns entities into characters, giving what a markup label would
    // draw.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The torrent region's name is the service's text: the page draws its
// characters, left to right and right to left alike, never reading it as markup.
TEST_F(QuotaPages, TorrentRegionNameIsDrawnAsItsCharacters)
{
    struct Row
    {
        const char* name;
        Qt::LayoutDirection direction;
    };
    const Row rows[] = {{"left to right", Qt::LeftToRight}, {"right to left", Qt::RightToLeft}};
    // The name mixes tags, an ampersand and an unclosed tag. Read as markup, it would lose the
    // tags, so the drawn text would no longer equal the name.
    const QString region = QStringLiteral("<i>Torrent</i> & Co <b>x");
    for (const Row& row : rows) {
        ui.torrent_region_name->setLayoutDirection(row.direction);
        menu.showTorrentRegionPage(region, "1.2.3.4");
        EXPECT_EQ(region, drawnText(ui.torrent_region_name)) << row.name;
    }
    // The direction is set back to left to right after the loop, since the label belongs to the
    // shared window.
    ui.torrent_region_name->setLayoutDirection(Qt::LeftToRight);
}

class AddDevice : public PagesTest
{
protected:
    static bool acceptable(QLineEdit* edit, const QString& text)
    {
        // validate takes its text and position by reference, so the caller's text is copied first.
        QString copy = text;
        int position = 0;
        return edit->validator()->validate(copy, position) == QValidator::Acceptable;
    }
};

TEST_F(AddDevice, PhoneAndAddressFieldsAcceptOnlyWhatCanBeSent)
{
    struct Row
    {
        bool phone;
        const char* text;
        bool acceptable;
    };
    // Phone rows: four characters are rejected, five accepted, and 16 digits rejected. Of the
    // dashed numbers, first groups 012, 112 and 292 fail while 212 passes, and an extension is
    // accepted. Address rows: a one-letter ending, an ending with a digit, or no dot at all is
    // rejected.
    const Row rows[] = {
        {true, "+123", false},          {true, "+1234", true},
        {true, "0049 30 1234", true}, {true, "+1234567890123456", false},
        {true, "(212) 555-1234", true}, {true, "1-212-555-1234", true},
        {true, "012-555-1234", false},  {true, "112-555-1234", false},
        {true, "292-555-1234", false},  {true, "212-555-1234 x12", true},
        {false, "me@example.online", true}, {false, "me@example.com", true},
        {false, "me@example.c", false}, {false, "me@example.c0m", false},
        {false, "me@example", false},
    };
    for (const Row& row : rows) {
        QLineEdit* edit = row.phone ? ui.free_reward_send_sms_phone : ui.free_reward_update_email_address;
        EXPECT_EQ(row.acceptable, acceptable(edit, row.text)) << row.text;
    }
}

TEST_F(AddDevice, MailedLinksShowSendingAndComeBackAlsoAfterAFailure)
{
    const char* const path = "/v2/request_download_link_email";
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        if (succeeds)
            reply(path, "{}");
        else
            mock.setReply(path, bvTest::MockWebApi::apiError(500, "no"));
        const size_t before = callsTo(path).size();
        invoke("on_free_reward_add_device_v3_email_clicked");
        // The button shows the sending state at once, disabled, and the page stays on add-device.
        EXPECT_EQ("Sending...", ui.free_reward_add_device_v3_email->text());
        EXPECT_FALSE(ui.free_reward_add_device_v3_email->isEnabled());
        EXPECT_EQ(ui.free_reward_add_device_v3, ui.free_reward_stackedWidget->currentWidget());
        // In both cases the button is enabled again with its usual text once the reply arrives.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui.free_reward_add_device_v3_email->isEnabled(); }, kWaitMs));
        EXPECT_EQ("Email me the download links", ui.free_reward_add_device_v3_email->text());
        ASSERT_EQ(before + 1, callsTo(path).size());
        const bvTest::MockWebApi::Call call = callsTo(path).back();
        EXPECT_EQ(kSubscriber, call.field("email"));
        // The form sends the account's subscriber as email and never includes a client_type field.
        for (const auto& field : call.form)
            EXPECT_NE("client_type", field.first);
    }
}

TEST_F(AddDevice, SmsSendsTheNumberAsTypedAndReturnsOnSuccess)
{
    reply("/v2/send_sms", "{}");
    invoke("on_free_reward_add_device_v3_sms_clicked");
    EXPECT_EQ(ui.free_reward_send_sms, ui.free_reward_stackedWidget->currentWidget());
    // Send stays disabled until a phone number is typed.
    EXPECT_FALSE(ui.free_reward_send_sms_send->isEnabled());
    QTest::keyClicks(ui.free_reward_send_sms_phone, "+49 30-1234");
    EXPECT_TRUE(ui.free_reward_send_sms_send->isEnabled());
    invoke("on_free_reward_send_sms_send_clicked");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ui.free_reward_stackedWidget->currentWidget() == ui.free_reward_add_device_v3; }, kWaitMs));
    const bvTest::MockWebApi::Call call = callsTo("/v2/send_sms").at(0);
    // The number is sent exactly as typed, with its spaces and dash, along with a locale that is
    // not empty.
    EXPECT_EQ("+49 30-1234", call.field("phone_number"));
    EXPECT_FALSE(call.field("locale").empty());
}

TEST_F(AddDevice, AnUpdatedAddressChangesTheAccountOnlyOnSuccess)
{
    const char* const path = "/v2/update_subscriber";
    // The first submit fails, so the account must keep its old subscriber.
    mock.setReply(path, bvTest::MockWebApi::apiError(500, "no"));
    invoke("on_free_reward_add_device_v3_update_clicked");
    QTest::keyClicks(ui.free_reward_update_email_address, "new@example.org");
    EXPECT_TRUE(ui.free_reward_update_email_ok->isEnabled());
    invoke("on_free_reward_update_email_ok_clicked");
    EXPECT_EQ(ui.free_reward_update_email_confirm, ui.free_reward_stackedWidget->currentWidget());
    invoke("on_free_reward_update_email_confirm_submit_clicked");
    // The address field is disabled while the submit is in flight and enabled again when the reply
    // arrives.
    EXPECT_FALSE(ui.free_reward_update_email_address->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.free_reward_update_email_address->isEnabled(); }, kWaitMs));
    // A short extra wait lets any handling after the reply finish before the account and page are
    // checked.
    QTest::qWait(100);
    EXPECT_EQ(kSubscriber, account.subscriberID().toString());
    EXPECT_EQ(ui.free_reward_update_email_confirm, ui.free_reward_stackedWidget->currentWidget());

    // The second submit succeeds: the account takes the new address, and the page returns to
    // add-device with the new address in the description.
    reply(path, "{}");
    invoke("on_free_reward_update_email_confirm_submit_clicked");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ui.free_reward_stackedWidget->currentWidget() == ui.free_reward_add_device_v3; }, kWaitMs));
    EXPECT_EQ("new@example.org", account.subscriberID().toString());
    EXPECT_TRUE(ui.free_reward_add_device_v3_description->text().contains("new@example.org"));
    const bvTest::MockWebApi::Call call = callsTo(path).back();
    // The form carries only the new email and no other field.
    EXPECT_EQ(1u, call.form.size());
    EXPECT_EQ("new@example.org", call.field("email"));
}

TEST_F(AddDevice, AFailedResendNeverSaysSentAndAPressRestartsTheTimer)
{
    const char* const path = "/v2/request_confirmation_email";
    mock.setReply(path, bvTest::MockWebApi::apiError(500, "no"));
    invoke("on_free_reward_add_device_v3_resend_clicked");
    EXPECT_NE("Confirmation email sent!", ui.free_reward_add_device_v3_resend->text());
    EXPECT_TRUE(ui.free_reward_add_device_v3_resend->isEnabled());
    // After a failure the reset timer is not started and the button stays enabled.
    EXPECT_FALSE(buttonResetTimer()->isActive());

    // A coarse timer may end up to 5% (150 ms) early or late, enough to hide
    // the restart read below; a precise one ends when it was set to.
    buttonResetTimer()->setTimerType(Qt::PreciseTimer);
    reply(path, "{}");
    invoke("on_free_reward_add_device_v3_resend_clicked");
    EXPECT_EQ("Confirmation email sent!", ui.free_reward_add_device_v3_resend->text());
    // The timer is found by being single shot with a 3000 ms interval.
    QTimer* timer = buttonResetTimer();
    ASSERT_TRUE(timer && timer->isActive());
    // After 300 ms about 2700 ms remain. A new press restarts the timer, so its remaining time
    // grows back toward 3000 while the interval stays the same.
    QTest::qWait(300);
    const int remaining = timer->remainingTime();
    invoke("on_free_reward_add_device_v3_resend_clicked");
    EXPECT_GT(timer->remainingTime(), remaining);
    EXPECT_EQ(kResetMs, timer->interval());
    // The timer is stopped so it cannot fire during teardown.
    timer->stop();
}

}  // namespace
}  // namespace bvUIPagesTest
