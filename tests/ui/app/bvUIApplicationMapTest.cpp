// The map beside the connection status: the location lookup, its answer, the
// retries after a failed protected lookup, and answers that come too late.
#include <string>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationWebApiRig.h"
#include "ui/connection/bvUIConnectionStateMachine.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUISlippyMap.h"
#include "ui_bvUIMainMenu.h"

using bvTest::MockWebApi;

namespace {

const char* const kGeoPath = "/v2/geo_lookup";
const int kMapWaitMs = 10000;
const int kProtected = 3;
const int kUnprotected = 5;

struct Place
{
    std::string city;
    std::string region;
    std::string country;
    std::string ip;
    double latitude;
    double longitude;
    std::string countryCode = "DE";
};

MockWebApi::Reply geoReply(const Place& place, int latencyMs = 0)
{
    const std::string geo = R"({"country_code":")" + place.countryCode + R"(","country_name":")" + place.country +
                            R"(","continent_code":"EU","region_name":")" + place.region + R"(","city_name":")" +
                            place.city + R"(","ip":")" + place.ip + R"(","latitude":)" +
                            std::to_string(place.latitude) + R"(,"longitude":)" + std::to_string(place.longitude) + "}";
    MockWebApi::Reply reply = MockWebApi::success(R"({"geo":)" + geo + "}", MockWebApi::kAccountCall);
    reply.latencyMs = latencyMs;
    return reply;
}

MockWebApi::Reply failedReply()
{
    MockWebApi::Reply reply = MockWebApi::success("{}", MockWebApi::kAccountCall);
    reply.status = 503;
    return reply;
}

// The answer is handled on the GUI thread: its events run while waiting.
bool logged(const bvTest::LogCapture& log, const char* logger, const char* level, const char* text)
{
    return QTest::qWaitFor([&] { return log.contains(logger, level, text); }, kMapWaitMs);
}

class ApplicationMap : public ::testing::Test
{
protected:
    bvUI::Application::Impl& app() { return web.app(); }
    Ui::bvUIMainMenu& form() { return *app().mainMenu.ui; }
    QString ipText() { return form().ip_address_text_value->text(); }
    QString placeText() { return form().internet_text_value->text(); }
    bvUI::SlippyMap& map() { return *app().mainMenu.mapView->slippyMap; }

    bvUITest::WebApiApplicationRig web;
};

// A successful answer is handled once the address it names is shown.
bool lookUpAndWaitForIp(bvUI::Application::Impl& app, int kind, const char* ip)
{
    app.mainMenu.ui->ip_address_text_value->setText("(before)");
    app.updateMap(kind);
    return QTest::qWaitFor([&] { return app.mainMenu.ui->ip_address_text_value->text() == ip; }, kMapWaitMs);
}

TEST_F(ApplicationMap, PlaceNameTakesTheSmallerFontFromFifteenCharacters)
{
    struct Row
    {
        const char* city;
        const char* region;
        const char* style;
    };
    const Row rows[] = {
        {"Kiel", "Saarland", "QLabel{color:#fff; font-size: 12px;}"},    // 14 characters
        {"Kiel", "Schleswig", "QLabel{color:#fff; font-size: 11px;}"},   // 15 characters
        {"Köln", "Saarland", "QLabel{color:#fff; font-size: 12px;}"},    // 14 characters, 15 bytes
        {"Ulm", "Baden-Wurttemberg", "QLabel{color:#fff; font-size: 11px;}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.city) + ", " + row.region);
        web.api.setReply(kGeoPath, geoReply({row.city, row.region, "Germany", "198.18.4.2", 54.3, 10.1}));
        ASSERT_TRUE(lookUpAndWaitForIp(app(), kProtected, "198.18.4.2"));
        EXPECT_EQ(QString::fromUtf8(row.city) + ", " + QString::fromUtf8(row.region), placeText());
        EXPECT_EQ(row.style, form().internet_text_value->styleSheet().toStdString());
        EXPECT_EQ("198.18.4.2", ipText().toStdString());
        EXPECT_EQ("198.18.4.2", form().torrent_public_ip->text().toStdString());
        EXPECT_EQ(kProtected, map().zoom);
        EXPECT_DOUBLE_EQ(54.3, map().latitude);
        EXPECT_DOUBLE_EQ(10.1, map().longitude);
    }

    // Without a city the country is named and the style stays as it was.
    form().internet_text_value->setStyleSheet("QLabel{color:#abc;}");
    web.api.setReply(kGeoPath, geoReply({"", "", "Germany", "198.18.4.3", 51.0, 9.0}));
    ASSERT_TRUE(lookUpAndWaitForIp(app(), kProtected, "198.18.4.3"));
    EXPECT_EQ("Germany", placeText().toStdString());
    EXPECT_EQ("QLabel{color:#abc;}", form().internet_text_value->styleSheet().toStdString());
}

// The tunnel is up once the protected lookup comes back: answered or not (its
// place then reads "Loading..." until a retry answers), the region controls the
// connection locked are open again. Coming back once the tunnel is going down,
// it leaves them locked.
TEST_F(ApplicationMap, ProtectedLookupOpensTheRegionControlsAgain)
{
    struct Row
    {
        const char* name;
        bool answered;
        bool connected;  // else disconnecting
    };
    const Row rows[] = {{"answered", true, true},
                        {"failed", false, true},
                        {"answered while disconnecting", true, false},
                        {"failed while disconnecting", false, false}};
    bvUI::ConnectionStateMachine& machine = app().connectionStateMachine;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(bvUITest::WebApiApplicationRig::restartIn(
            machine.getStateMachine(), row.connected ? machine.getConnectedState() : machine.getDisconnectingState()));
        app().mapRefreshTimer.stop();
        app().regionController.setSwitchingDisabled(true);
        form().regions->setEnabled(false);
        form().region_arrow->setEnabled(false);
        app().menuController.regionMenu()->setEnabled(false);

        if (row.answered) {
            web.api.setReply(kGeoPath, geoReply({"Kiel", "Saarland", "Germany", "198.18.4.2", 54.3, 10.1}));
            ASSERT_TRUE(lookUpAndWaitForIp(app(), kProtected, "198.18.4.2"));
        } else {
            web.api.setReply(kGeoPath, failedReply());
            form().ip_address_text_value->setText("(marker)");
            app().updateMap(kProtected);
            ASSERT_TRUE(QTest::qWaitFor([&] { return ipText() == "Loading..."; }, kMapWaitMs));
        }
        EXPECT_EQ("Secure", form().connection_text_value->text().toStdString());
        EXPECT_EQ("ON", form().menu_vpn_status_on->text().toStdString());
        EXPECT_TRUE(form().menu_vpn_status_off->text().isEmpty());
        EXPECT_EQ(row.connected, form().regions->isEnabled());
        EXPECT_EQ(row.connected, form().region_arrow->isEnabled());
        EXPECT_EQ(row.connected, app().menuController.regionMenu()->isEnabled());
    }
}

// The unprotected look keeps the last place it learnt and shows it when a later
// lookup fails; before any success there is nothing to show.
TEST_F(ApplicationMap, FailedUnprotectedLookupShowsTheLastKnownPlace)
{
    web.api.setReply(kGeoPath, failedReply());
    form().ip_address_text_value->setText("(marker)");
    form().internet_text_value->setText("(marker)");
    bvTest::LogCapture log;
    app().updateMap(kUnprotected);
    ASSERT_TRUE(logged(log, "ui", "INFO", "Map api failed for zoom = 5 (offline) -- using cached values"))
        << log.dump();
    EXPECT_TRUE(ipText().isEmpty());
    EXPECT_TRUE(placeText().isEmpty());

    web.api.setReply(kGeoPath, geoReply({"", "", "Portugal", "198.18.9.9", 38.7, -9.1}));
    ASSERT_TRUE(lookUpAndWaitForIp(app(), kUnprotected, "198.18.9.9"));
    EXPECT_EQ(kUnprotected, map().zoom);

    web.api.setReply(kGeoPath, failedReply());
    log.clear();
    map().latitude = 0;
    map().longitude = 0;
    form().ip_address_text_value->setText("(marker)");
    app().updateMap(kUnprotected);
    ASSERT_TRUE(logged(log, "ui", "INFO", "Map api failed for zoom = 5 (offline) -- using cached values"));
    EXPECT_EQ("198.18.9.9", ipText().toStdString());
    EXPECT_EQ("Portugal", placeText().toStdString());
    EXPECT_EQ(kUnprotected, map().zoom);
    EXPECT_DOUBLE_EQ(38.7, map().latitude);
    EXPECT_DOUBLE_EQ(-9.1, map().longitude);
    EXPECT_FALSE(app().mapRefreshTimer.isActive());
}

// Disconnected before any unprotected lookup answered (one that fails, or has
// not answered yet), the grey map shows the place the blue one showed, closer,
// and not the sea at 0°, 0°.
TEST_F(ApplicationMap, GreyMapStaysOnThePlaceShownUntilItsOwnLookupAnswers)
{
    web.api.setReply(kGeoPath, geoReply({"Lisbon", "Lisboa", "Portugal", "198.18.9.9", 38.7, -9.1}));
    ASSERT_TRUE(lookUpAndWaitForIp(app(), kProtected, "198.18.9.9"));
    ASSERT_EQ(kProtected, map().zoom);

    web.api.setReply(kGeoPath, failedReply());
    bvTest::LogCapture log;
    app().updateMap(kUnprotected);
    const auto expectLisbon = [&](const char* when) {
        EXPECT_EQ(kUnprotected, map().zoom) << when;
        EXPECT_DOUBLE_EQ(38.7, map().latitude) << when;
        EXPECT_DOUBLE_EQ(-9.1, map().longitude) << when;
    };
    expectLisbon("as the lookup starts");
    ASSERT_TRUE(logged(log, "ui", "INFO", "Map api failed for zoom = 5 (offline) -- using cached values"));
    expectLisbon("after the lookup failed");
}

TEST_F(ApplicationMap, FailedProtectedLookupIsRetriedFiveTimesAtMost)
{
    web.api.setReply(kGeoPath, failedReply());
    bvTest::LogCapture log;
    app().updateMap(kProtected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().mapRefreshTimer.isActive(); }, kMapWaitMs));
    EXPECT_EQ("Loading...", ipText().toStdString());
    EXPECT_EQ("Loading...", placeText().toStdString());

    for (int retry = 1; retry <= 5; ++retry) {
        SCOPED_TRACE("retry " + std::to_string(retry));
        ASSERT_TRUE(app().mapRefreshTimer.isActive());
        EXPECT_EQ(5000, app().mapRefreshTimer.interval());
        // What the timer's expiry runs.
        app().mapRefresh();
        EXPECT_FALSE(app().mapRefreshTimer.isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return web.callsTo(kGeoPath) == size_t(1 + retry); }, kMapWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return app().mapRefreshTimer.isActive(); }, kMapWaitMs));
    }
    // Every retry was a protected lookup: the protected look stayed.
    EXPECT_EQ("Secure", form().connection_text_value->text().toStdString());

    app().mapRefresh();
    EXPECT_FALSE(app().mapRefreshTimer.isActive());
    QTest::qWait(300);
    EXPECT_EQ(6u, web.callsTo(kGeoPath));
    EXPECT_FALSE(app().mapRefreshTimer.isActive());
    EXPECT_TRUE(log.contains("ui", "INFO", "Map update failed, refreshing map location. Retry Count: 5")) << log.dump();

    // A success gives the retries back.
    web.api.setReply(kGeoPath, geoReply({"Kiel", "Saarland", "Germany", "198.18.4.2", 54.3, 10.1}));
    ASSERT_TRUE(lookUpAndWaitForIp(app(), kProtected, "198.18.4.2"));
    EXPECT_EQ(0, app().mapRetryCount);
}

TEST_F(ApplicationMap, SessionErrorsEndTheSessionAndLeaveTheLabels)
{
    struct Row
    {
        int code;
        bool endsSession;
    };
    const Row rows[] = {{20, true}, {21, true}, {3304, false}};
    QSignalSpy sessions(&app(), SIGNAL(invalidAPISession(QString)));
    for (const Row& row : rows) {
        SCOPED_TRACE("API error " + std::to_string(row.code));
        sessions.clear();
        app().mapRefreshTimer.stop();
        form().ip_address_text_value->setText("(ip)");
        form().internet_text_value->setText("(place)");
        web.api.setReply(kGeoPath, MockWebApi::apiError(row.code, "Session gone " + std::to_string(row.code)));
        bvTest::LogCapture log;
        app().updateMap(kProtected);
        ASSERT_TRUE(logged(log, "ui", "DEBUG", "MAP API RETURNED WITH ERROR CODE: 0 and API Status Code: 1"))
            << log.dump();
        QCoreApplication::processEvents();
        if (row.endsSession) {
            ASSERT_EQ(1, sessions.count());
            EXPECT_EQ("Session gone " + std::to_string(row.code), sessions.at(0).at(0).toString().toStdString());
            EXPECT_EQ("(ip)", ipText().toStdString());
            EXPECT_EQ("(place)", placeText().toStdString());
            EXPECT_FALSE(app().mapRefreshTimer.isActive());
        } else {
            EXPECT_EQ(0, sessions.count());
            EXPECT_EQ("Loading...", ipText().toStdString());
            EXPECT_TRUE(app().mapRefreshTimer.isActive());
        }
    }
}

// A new place brings the map back only where the user is looking at the map,
// and never for the torrent region, whose page stands in the map's place.
TEST_F(ApplicationMap, AnswerShowsTheMapAgainOnlyOnTheMapPage)
{
    struct Row
    {
        const char* name;
        bool limitedPlan;
        bool onMapPage;
        const char* countryCode;
        bool mapShown;
    };
    const Row rows[] = {
        {"paid plan, map page", false, true, "DE", true},
        {"limited plan, map page", true, true, "DE", true},
        {"paid plan, usage graph", false, false, "DE", false},
        {"limited plan, rewards", true, false, "DE", false},
        {"paid plan, torrent region", false, true, "ZZ", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app().mainMenu.isFreePlan = row.limitedPlan;
        form().paid_stackedWidget->setCurrentWidget(row.onMapPage ? form().paid_map_page : form().paid_graph_adtracker);
        form().free_stackedWidget->setCurrentWidget(row.onMapPage ? form().free_map_page : form().free_reward_page);
        app().mainMenu.mapView->hide();
        const Place place{"Kiel", "Saarland", "Germany", "198.18.4.2", 54.3, 10.1, row.countryCode};
        web.api.setReply(kGeoPath, geoReply(place));

        ASSERT_TRUE(lookUpAndWaitForIp(app(), kProtected, "198.18.4.2"));

        EXPECT_EQ(row.mapShown, !app().mainMenu.mapView->isHidden());
    }
}

// The tunnel came up while the unprotected lookup was still on its way: its
// late answer must not paint the unprotected place over the protected one.
TEST_F(ApplicationMap, LateAnswerOfAnEarlierLookupIsDropped)
{
    web.api.setReply(kGeoPath, geoReply({"Porto", "Norte", "Portugal", "198.18.9.9", 41.1, -8.6}, 1500));
    bvTest::LogCapture log;
    app().updateMap(kUnprotected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return web.callsTo(kGeoPath) == 1; }, kMapWaitMs));

    web.api.setReply(kGeoPath, geoReply({"Kiel", "Saarland", "Germany", "198.18.4.2", 54.3, 10.1}));
    ASSERT_TRUE(lookUpAndWaitForIp(app(), kProtected, "198.18.4.2"));
    ASSERT_TRUE(logged(log, "ui", "DEBUG", "Location reply of an earlier lookup dropped")) << log.dump();
    QCoreApplication::processEvents();

    EXPECT_EQ("Kiel, Saarland", placeText().toStdString());
    EXPECT_EQ("198.18.4.2", ipText().toStdString());
    EXPECT_EQ("Secure", form().connection_text_value->text().toStdString());
    EXPECT_EQ(kProtected, map().zoom);
    EXPECT_DOUBLE_EQ(54.3, map().latitude);
    // Nor is it kept as the last unprotected place.
    EXPECT_TRUE(app().lastUnprotectedIP.isEmpty());
}

}  // namespace

namespace {

// Land or sea in either palette of the map's tiles (scripts/make-map-tiles.py);
// borders and their blend into the land count as neither.
enum class Ground { Land, Sea, Other };

Ground groundAt(const QImage& map, int x, int y)
{
    const QRgb pixel = map.pixel(x, y) & 0xffffff;
    if (pixel == 0x9cd5f1 || pixel == 0xcccccc)
        return Ground::Land;
    if (pixel == 0xddf0fa || pixel == 0xececec)
        return Ground::Sea;
    return Ground::Other;
}

// Connected and not, the map shows the same place at its centre: the grey map
// is the blue one's middle, four times closer (zoom 5 against zoom 3). Sampled
// over the grey map, land and sea lie where the blue map has them at a quarter
// of the distance from the centre. 0°, 0° is where a lookup without a place
// puts the map: closer, only the coast north of it shows, along the top.
TEST_F(ApplicationMap, GreyMapIsTheBlueMapsMiddleForTheSamePlace)
{
    bvUI::MainMenu& window = app().mainMenu;
    form().stackedWidget->setCurrentWidget(form().menuPage);
    form().plan_menus->setCurrentWidget(form().free_plans);
    window.showMap(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<Place> places = {
        {"Lisbon", "Lisboa", "Portugal", "198.18.9.30", 38.72, -9.14},
        {"Nice", "Provence", "France", "198.18.9.31", 43.70, 7.27},
        {"Tallinn", "Harju", "Estonia", "198.18.9.32", 59.44, 24.75},
        {"Accra", "Greater Accra", "Ghana", "198.18.9.33", 5.6, -0.19},
        {"", "", "", "198.18.9.34", 0.0, 0.0},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.ip);
        web.api.setReply(kGeoPath, geoReply(place));
        ASSERT_TRUE(lookUpAndWaitForIp(app(), kProtected, place.ip.c_str()));
        const QImage blue = window.mapView->grab().toImage();
        ASSERT_TRUE(lookUpAndWaitForIp(app(), kUnprotected, place.ip.c_str()));
        const QImage grey = window.mapView->grab().toImage();
        ASSERT_EQ(blue.size(), grey.size());
        const QPoint centre(blue.width() / 2, blue.height() / 2);

        int compared = 0, agreeing = 0, land = 0, sea = 0;
        for (int dy = -centre.y() + 1; dy < centre.y(); dy += 6) {
            for (int dx = -centre.x() + 1; dx < centre.x(); dx += 6) {
                const Ground near = groundAt(grey, centre.x() + dx, centre.y() + dy);
                const Ground far = groundAt(blue, centre.x() + dx / 4, centre.y() + dy / 4);
                if (near == Ground::Other || far == Ground::Other)
                    continue;
                ++compared;
                agreeing += near == far ? 1 : 0;
                (near == Ground::Land ? land : sea) += 1;
            }
        }
        ASSERT_GT(compared, 1000);
        EXPECT_GT(land, compared / 20) << "no coast to compare";
        EXPECT_GT(sea, compared / 20) << "no coast to compare";
        EXPECT_GE(agreeing * 100, compared * 95) << agreeing << " of " << compared << " agree";
    }
}

}  // namespace
