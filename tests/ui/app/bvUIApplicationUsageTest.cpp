// When the usage and feature pollers are restarted, and what a change of the
// account's torrent feature does.
#include <string>
#include <vector>

#include <QTimer>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/geo/api/bvGEORegion.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationWebApiRig.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui_bvUIMainMenu.h"

using bvTest::MockWebApi;
using bvUI::BandwidthUsageEvent;

namespace {

// Endpoint paths the mock web API answers; the tests count calls to each one.
const char* const kUsagePath = "/v2/subscriber_usage";
const char* const kFeaturesPath = "/v2/subscriber_features";
// Upper bound for each wait on a poll or on detection, well under the shortest poll period set
// here (90 s), so a pass means the first request went out at once rather than after a full period.
const int kUsageWaitMs = 10000;

// Builds a feature record holding only the "bittorrent" entry, switched on or off as asked.
bvACC::FeatureRequest torrentFeature(bool on)
{
    bvACC::FeatureRequest features;
    features.feature("bittorrent").on = on;
    return features;
}

class ApplicationUsage : public ::testing::Test
{
protected:
    // Each test starts with canned success replies for both paths and with both pollers bound to
    // the application's account, so an armed poller can complete its request against the mock.
    ApplicationUsage()
    {
        web.api.setReply(kUsagePath, MockWebApi::success(R"({"cycle_up":5})", MockWebApi::kAccountCall));
        web.api.setReply(kFeaturesPath, MockWebApi::success(R"({"features":[]})", MockWebApi::kAccountCall));
        app().bandwidthController.setAccount(&app().account);
        app().featureController.setAccount(&app().account);
    }
    // bandwidthRefreshInterval is global and some tests change it; putting back 60 keeps later
    // tests, such as the one-minute-period test, on the default.
    ~ApplicationUsage() override { bvUI::bandwidthRefreshInterval = 60; }

    bvUI::Application::Impl& app() { return web.app(); }
    // Each poller's timer is found as a child object named "pollTimer"; findChild returns null if
    // no such child exists.
    QTimer* usageTimer() { return app().bandwidthController.findChild<QTimer*>("pollTimer"); }
    QTimer* featureTimer() { return app().featureController.findChild<QTimer*>("pollTimer"); }

    bvUITest::WebApiApplicationRig web;
};

// Each row pairs a login state with a usage event; sends says whether both pollers should be armed
// and both endpoints called.
TEST_F(ApplicationUsage, EventsRestartBothPollersOnlyWhileSigningInOrSignedIn)
{
    bvUI::LoginStateMachine& login = app().loginStateMachine;
    struct Row
    {
        const char* name;
        QState* state;
        BandwidthUsageEvent event;
        bool sends;
    };
    const Row rows[] = {
        {"loggedIn, LoggedIn", login.getLoggedInState(), BandwidthUsageEvent::LoggedIn, true},
        {"loggedIn, VPNConnected", login.getLoggedInState(), BandwidthUsageEvent::VPNConnected, true},
        {"loggedIn, StatusWindowShown", login.getLoggedInState(), BandwidthUsageEvent::StatusWindowShown, true},
        {"signingIn, StatusWindowHidden", login.getSigningInState(), BandwidthUsageEvent::StatusWindowHidden, true},
        {"loggedIn, SignedOut", login.getLoggedInState(), BandwidthUsageEvent::SignedOut, false},
        {"loggedOut, VPNConnected", login.getLoggedOutState(), BandwidthUsageEvent::VPNConnected, false},
        {"offline, LoggedIn", login.getOfflineState(), BandwidthUsageEvent::LoggedIn, false},
        {"hotspot, StatusWindowShown", login.getHotspotState(), BandwidthUsageEvent::StatusWindowShown, false},
        {"waiting, VPNConnected", login.getWaitingState(), BandwidthUsageEvent::VPNConnected, false},
    };
    // Both machines must be running before restartIn can move the login machine into each row's
    // state.
    web.rig.startMachinesIn(login.getLoggedOutState(), app().connectionStateMachine.getDisconnectedState());
    // Jitter starts above 142 seconds: the delay is the interval exactly.
    bvUI::bandwidthRefreshInterval = 120;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(bvUITest::WebApiApplicationRig::restartIn(login.getStateMachine(), row.state));
        // Stopping both pollers and clearing recorded calls keeps an earlier row's armed timers or
        // requests from satisfying this row's checks.
        app().bandwidthController.stop();
        app().featureController.stop();
        web.api.clearCalls();
        // Capturing per row means only log lines produced by this row's event are searched.
        bvTest::LogCapture log;

        app().updateBandWidthUsage(row.event);

        if (row.sends) {
            EXPECT_TRUE(usageTimer()->isActive());
            EXPECT_TRUE(featureTimer()->isActive());
            // 120 s becomes 120000 ms on each timer.
            EXPECT_EQ(120000, usageTimer()->interval());
            EXPECT_EQ(120000, featureTimer()->interval());
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return web.callsTo(kUsagePath) == 1 && web.callsTo(kFeaturesPath) == 1; }, kUsageWaitMs));
            // The feature poller is restarted first.
            const std::vector<bvTest::LogLine> lines = log.find(" - Random Start timer:", "ui", "DEBUG");
            // Exactly two start lines are expected, one from each poller; the order checked below
            // is the order they were logged.
            ASSERT_EQ(2u, lines.size()) << log.dump();
            EXPECT_EQ("Feature stats - Random Start timer:120000", lines[0].message);
            EXPECT_EQ("Bandwidth usages - Random Start timer:120000", lines[1].message);
        } else {
            EXPECT_FALSE(usageTimer()->isActive());
            EXPECT_FALSE(featureTimer()->isActive());
            // The 300 ms wait gives any wrongly sent request time to reach the mock before the
            // call list is checked for being empty.
            QTest::qWait(300);
            EXPECT_TRUE(web.api.calls().empty());
        }
    }
}

TEST_F(ApplicationUsage, SignInRestartsThePollersWithTheLastIntervalTheServiceGave)
{
    web.rig.startMachinesIn(app().loginStateMachine.getLoggedInState(),
                            app().connectionStateMachine.getDisconnectedState());
    // updateBandwidthUsageOnLogin reads this global, so a 90 s period arms both timers at 90000
    // ms.
    bvUI::bandwidthRefreshInterval = 90;
    app().updateBandwidthUsageOnLogin();
    EXPECT_EQ(90000, usageTimer()->interval());
    EXPECT_EQ(90000, featureTimer()->interval());
    EXPECT_TRUE(QTest::qWaitFor([&] { return web.callsTo(kUsagePath) == 1 && web.callsTo(kFeaturesPath) == 1; },
                                kUsageWaitMs));
}

// Before the service has named a period, both pollers run once a minute (60 s
// has no jitter), read from their armed timers.
TEST_F(ApplicationUsage, PollersStartWithAOneMinutePeriod)
{
    web.rig.startMachinesIn(app().loginStateMachine.getLoggedInState(),
                            app().connectionStateMachine.getDisconnectedState());
    // No interval is set here, so the fixture's default of 60 applies.
    app().updateBandwidthUsageOnLogin();
    ASSERT_TRUE(usageTimer()->isActive());
    ASSERT_TRUE(featureTimer()->isActive());
    EXPECT_EQ(60000, usageTimer()->interval());
    EXPECT_EQ(60000, featureTimer()->interval());
}

TEST_F(ApplicationUsage, TurningOffOverQuotaReturnsToTheMap)
{
    // The starting state is the reverse of what the call should leave: the over-bandwidth page
    // shown, the graph page current and the map hidden.
    Ui::bvUIMainMenu& form = *app().mainMenu.ui;
    form.free_over_bandwidth_page->show();
    form.free_stackedWidget->setCurrentWidget(form.free_graph_usage_page);
    app().mainMenu.mapView->hide();

    // onOverBandwidthOff has to undo all three: hide the over-bandwidth page, make the map page
    // current and show the map view.
    app().onOverBandwidthOff();

    EXPECT_TRUE(form.free_over_bandwidth_page->isHidden());
    EXPECT_EQ(form.free_map_page, form.free_stackedWidget->currentWidget());
    EXPECT_FALSE(app().mainMenu.mapView->isHidden());
}

// Losing the torrent feature moves a tunnel that is on, or coming up, in the
// torrent region to the optimized choice; anywhere else it changes nothing.
TEST_F(ApplicationUsage, LosingTheTorrentFeatureLeavesOnlyTheTorrentRegion)
{
    // Every row expects torrentAllowed to follow only the feature record, so the test runs only
    // when no known client is detected on the host.
    if (app().btCheckerController.isTorrentClientRunning())
        GTEST_SKIP() << "a known torrent client runs on this machine";
    bvUI::ConnectionStateMachine& connection = app().connectionStateMachine;
    struct Row
    {
        const char* region;
        QState* state;
        bool switches;
    };
    // Only the two "ZZ" rows with the tunnel connected or connecting expect a switch; "DE", a
    // disconnected tunnel and a reconnecting tunnel each expect none.
    const Row rows[] = {
        {"ZZ", connection.getConnectedState(), true},
        {"ZZ", connection.getConnectingState(), true},
        {"DE", connection.getConnectedState(), false},
        {"ZZ", connection.getDisconnectedState(), false},
        {"ZZ", connection.getReconnectingState(), false},
    };
    app().regionController.createMenu();
    std::vector<std::string> selected;
    // Records the country code of every region selected, so both the number of switches and the
    // choice made can be checked.
    QObject::connect(&app().regionController, &bvUI::RegionController::regionSelected, &app(),
                     [&](bvGEO::Region& region) { selected.push_back(region.countryCode()); });
    web.rig.startMachinesIn(app().loginStateMachine.getLoggedInState(), connection.getDisconnectedState());
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.region) + " in " + row.state->objectName().toStdString());
        ASSERT_TRUE(bvUITest::WebApiApplicationRig::restartIn(connection.getStateMachine(), row.state));
        app().account.setRegionCountryCode(bvACC::RegionCountryCode(row.region));
        // Turning the feature on first gives each row the same starting point, torrentAllowed
        // true, before it is taken away.
        app().onUpdateFeatureStatus(torrentFeature(true));
        ASSERT_TRUE(app().torrentAllowed);
        // Selections caused by turning the feature on are dropped, so only those caused by losing
        // it are counted.
        selected.clear();

        app().onUpdateFeatureStatus(torrentFeature(false));

        EXPECT_FALSE(app().torrentAllowed);
        if (row.switches) {
            ASSERT_EQ(1u, selected.size());
            // The optimized choice shows up as a region with an empty country code.
            EXPECT_EQ("", selected[0]);
        } else {
            EXPECT_TRUE(selected.empty());
        }
        // The same record again changes nothing.
        app().onUpdateFeatureStatus(torrentFeature(false));
        // The count after the repeated record must equal the count before it: one for switching
        // rows, none otherwise.
        EXPECT_EQ(row.switches ? 1u : 0u, selected.size());
    }
    // Every record makes sure the detector runs.
    EXPECT_TRUE(app().btCheckerController.isTorrentClientCheckActive());
}

TEST_F(ApplicationUsage, FirstTorrentFeatureWithAClientRunningStartsTheTorrentReaction)
{
    web.rig.startMachinesIn(app().loginStateMachine.getLoggedOutState(),
                            app().connectionStateMachine.getDisconnectedState());
    // A process table of the test's own in which a known client runs.
    bvTest::TempDir processes("bvtorrentfeature");
    // The checker reads process names from proc/<pid>/comm under its process root, so one
    // directory with a "Tribler" comm file stands for a single running client.
    boost::filesystem::create_directories(processes.path() / "proc" / "4242");
    bvTest::writeFile(processes.path() / "proc" / "4242" / "comm", "Tribler\n");
    // The root is set before the check starts so the first scan reads this table and not the
    // machine's own.
    app().btCheckerController.setProcessRoot(processes.path());
    app().btCheckerController.startTorrentClientCheck();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().btCheckerController.isTorrentClientRunning(); }, kUsageWaitMs));
    // Capture starts only after detection, so the count covers only what the feature record sets
    // off.
    bvTest::LogCapture log;

    app().onUpdateFeatureStatus(torrentFeature(true));
    EXPECT_TRUE(app().torrentAllowed);
    EXPECT_TRUE(app().torrentHandling);
    // The reaction runs once when torrent becomes allowed while a client is already detected,
    // setting torrentHandling and logging its marker.
    EXPECT_EQ(1u, log.count("ui", "INFO", "===onTorrentClientDetected====")) << log.dump();

    // A record that repeats the value does not run the reaction again.
    app().onUpdateFeatureStatus(torrentFeature(true));
    // The count stays at one because the feature value did not change.
    EXPECT_EQ(1u, log.count("ui", "INFO", "===onTorrentClientDetected===="));
}

}  // namespace
