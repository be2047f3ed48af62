// The drop-down menu: what it shows signed out and in, the connection states,
// the tray click, the switches, the links and the features against the mock API.
#include <fstream>

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "account/api/bvACCFeatureRequest.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/ui/menu/bvUIMenuTestFixture.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILaunchAtStartUp.h"

using bvTest::MockWebApi;
using bvUITest::MenuFixture;

namespace {

// Upper bound in milliseconds for each QTest::qWaitFor below that waits on the mock web API or on
// a caught URL. A wait that runs out returns false, and the assertion around it fails.
const int kWaitMs = 20000;

// Turns the label's pixmap into a QImage so it can be compared by value with the bubble resources.
// A label without a pixmap gives a null image.
QImage pictureOf(QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Adds one shortcut to MenuFixture, which supplies the controller, region menu, window, settings
// and caught URLs, and starts signed out with the update entry hidden.
class MenuControllerTest : public MenuFixture
{
protected:
    // Finds the Help submenu by its title through the recursive actionNamed search and lists its
    // visible entries.
    QStringList helpTexts() { return visibleTexts(action("Help")->menu()); }
};

// In the expected lists, "--" stands for a separator, as visibleTexts writes it. Hidden entries
// are left out.
TEST_F(MenuControllerTest, SignedOutShowsOnlyWifiHelpAndQuit)
{
    EXPECT_EQ((QStringList{"Wi-Fi Security", "--", "Help", "--", "Q&uit Brevanto VPN"}),
              visibleTexts(controller.menu()));
    EXPECT_EQ((QStringList{"Enable Protection", "Disable Warnings"}), visibleTexts(action("Wi-Fi Security")->menu()));
    EXPECT_EQ((QStringList{"About", "--", "Accounts", "Terms of Service", "Privacy Policy", "Contact Support", "--",
                           "Show troubleshooting logs"}),
              helpTexts());
    // The update entry exists even while hidden. Because the fixture called hideUpdate, it carries
    // its "Up to date" text and is neither visible nor enabled.
    QAction* update = action("Up to date");
    ASSERT_TRUE(update);
    EXPECT_FALSE(update->isVisible());
    EXPECT_FALSE(update->isEnabled());
    // The same style sheet is expected on the main menu, the region menu and the Help submenu.
    for (QMenu* menu : {controller.menu(), regions.menu(), action("Help")->menu()})
        EXPECT_EQ("QMenu{font-size: 13px;}", menu->styleSheet());
}

// Signing in adds the connection, status, usage, upgrade and region entries. They show placeholder
// texts until a state or usage record arrives.
TEST_F(MenuControllerTest, SignedInShowsConnectionUsageRegionsAndSettings)
{
    controller.setLoggedIn(true);
    // visibleTexts skips hidden actions, so positions in this list match menu()->actions() only up
    // to the upgrade entry. The tests reach the hidden data compression and ad tracker actions at
    // indexes 5 and 6.
    EXPECT_EQ((QStringList{"Loading...", "--", "Loading...", "Your usage: loading...", "Loading...", "Select a region",
                           "--", "Wi-Fi Security", "--", "Settings", "Help", "--", "Q&uit Brevanto VPN"}),
              visibleTexts(controller.menu()));
    EXPECT_EQ((QStringList{"Launch at startup", "--", "Sign out"}), visibleTexts(action("Settings")->menu()));
}

// showUpdate comes before the sign-out and sign-in, so the pending update must survive both and be
// found under its "Update available" text.
TEST_F(MenuControllerTest, PendingUpdateSurvivesSignOutAndSignIn)
{
    controller.showUpdate();
    controller.setLoggedIn(false);
    controller.setLoggedIn(true);
    QAction* update = action("Update available");
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->isVisible());
    EXPECT_TRUE(update->isEnabled());
}

// Each row calls one state slot, then checks the status text, the connection action and every
// account-dependent entry. All rows run on one controller, so each state is entered from the row
// above it; for example, "connecting" follows "disconnected".
TEST_F(MenuControllerTest, ConnectionStatesSetTextsAndTheSwitchableActions)
{
    struct Row
    {
        // A pointer to a slot without arguments, called below as (controller.*row.slot)().
        void (bvUI::MenuController::*slot)();
        const char* name;
        const char* status;
        const char* action;
        bool actionEnabled;
        // othersEnabled covers the help links, Sign out, the "Brevanto Optimized" region entry and
        // the upgrade entry at index 4.
        bool othersEnabled;
    };
    const Row rows[] = {
        {&bvUI::MenuController::disconnecting, "disconnecting", "Disconnecting...", "Cancel disconnecting", false, false},
        {&bvUI::MenuController::disconnected, "disconnected", "Brevanto protection: off", "Connect", true, true},
        {&bvUI::MenuController::connecting, "connecting", "Connecting...", "Cancel connecting", true, true},
        {&bvUI::MenuController::connected, "connected", "Brevanto protection: on", "Disconnect", true, true},
        {&bvUI::MenuController::noInternet, "noInternet", "No internet connection", "Connect", false, false},
        {&bvUI::MenuController::hotspot, "hotspot", "Waiting for Wi-Fi hotspot sign in", "Connect", false, false},
        {&bvUI::MenuController::waitingForProxyAuth, "waitingForProxyAuth", "Waiting for proxy authentication",
         "Connect", false, false},
    };
    // initMenu fills the region menu, so that action("Brevanto Optimized") below finds an entry
    // rather than null.
    account.setDevice(bvACC::Device(bvACC::DeviceID("dev"), bvACC::Password("pw")));
    controller.setLoggedIn(true);
    regions.initMenu();
    // These indexes count separators: 0 is the connection action and 2 is the status line.
    QAction* connection = controller.menu()->actions().at(0);
    QAction* status = controller.menu()->actions().at(2);
    for (const Row& row : rows) {
        // Labels every failure inside the loop with the row's state name.
        SCOPED_TRACE(row.name);
        (controller.*row.slot)();
        EXPECT_EQ(row.status, status->text().toStdString());
        EXPECT_FALSE(status->isEnabled());
        EXPECT_EQ(row.action, connection->text().toStdString());
        EXPECT_EQ(row.actionEnabled, connection->isEnabled());
        for (const char* text : {"Accounts", "Terms of Service", "Privacy Policy", "Contact Support", "Sign out",
                                 "Brevanto Optimized"})
            EXPECT_EQ(row.othersEnabled, action(text)->isEnabled()) << text;
        // The upgrade entry is reached by index because its text changes with the plan.
        EXPECT_EQ(row.othersEnabled, controller.menu()->actions().at(4)->isEnabled()) << "upgrade";
    }
}

// showUpdate makes the update entry appear as "Update available". Each action is triggered once,
// so each spy must count exactly one emission.
TEST_F(MenuControllerTest, ActionsRaiseTheirSignals)
{
    controller.setLoggedIn(true);
    controller.showUpdate();
    QSignalSpy connect(&controller, &bvUI::MenuController::connectionActionClicked);
    QSignalSpy update(&controller, &bvUI::MenuController::updateClicked);
    QSignalSpy signOut(&controller, &bvUI::MenuController::signOutClicked);
    QSignalSpy about(&controller, &bvUI::MenuController::aboutClicked);
    QSignalSpy quit(&controller, &bvUI::MenuController::quitClicked);
    controller.menu()->actions().at(0)->trigger();
    action("Update available")->trigger();
    action("Sign out")->trigger();
    action("About")->trigger();
    // The "&" is Qt's mnemonic marker and is part of the action's text, so the lookup must include
    // it.
    action("Q&uit Brevanto VPN")->trigger();
    EXPECT_EQ(1, connect.count());
    EXPECT_EQ(1, update.count());
    EXPECT_EQ(1, signOut.count());
    EXPECT_EQ(1, about.count());
    EXPECT_EQ(1, quit.count());
}

// 600000000 bytes against a 500 MB limit: isOverbandwidth still reports false. Torrents are not
// allowed until a feature map with "bittorrent" switched on arrives.
TEST_F(MenuControllerTest, NothingIsRefusedForDataAndTorrentsWaitForTheFeatureMap)
{
    bvACC::BandwidthUsage usage;
    usage.setPlanName("Free");
    usage.setDataLimit(500);
    usage.setDataLimitUnit("mb");
    usage.setCycleDown(600000000);
    controller.onUpdateBandwidthStatus(usage);
    EXPECT_FALSE(controller.isOverbandwidth());
    EXPECT_FALSE(controller.isTorrentAllowed());

    bvACC::FeatureRequest features;
    features.feature("bittorrent").on = true;
    controller.onUpdateFeatureStatus(features);
    EXPECT_TRUE(controller.isTorrentAllowed());
}

// The first tray click, while the window is shown, hides the window and both open menus without
// asking for a new position. The second click shows the window and emits updateWidgetPosition
// once.
TEST_F(MenuControllerTest, TrayClickTogglesTheWindow)
{
    controller.setLoggedIn(true);
    window.show();
    controller.menu()->popup(QPoint(0, 0));
    regions.menu()->popup(QPoint(0, 0));
    QSignalSpy position(&controller, &bvUI::MenuController::updateWidgetPosition);

    controller.onWidgetShowClicked();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(controller.menu()->isVisible());
    EXPECT_FALSE(regions.menu()->isVisible());
    EXPECT_EQ(0, position.count());

    // The map view is shown before the second click so the test can prove that opening the window
    // hides it.
    window.mapView->show();
    controller.onWidgetShowClicked();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(1, position.count());
    EXPECT_FALSE(window.mapView->isVisible());
}

// With no window attached, these slots must all return. The usage line in the menu is still
// written.
TEST_F(MenuControllerTest, SlotsThatNeedTheWindowWaitForIt)
{
    controller.m_mainMenu = nullptr;
    bvACC::BandwidthUsage usage;
    usage.setPlanName("Free");
    usage.setDataLimit(500);
    controller.onWidgetShowClicked();
    controller.onUpdateBandwidthStatus(usage);
    controller.setSignoutEmail();
    controller.onUpdateFeatureStatus(bvACC::FeatureRequest());
    // No unit was set, so the amounts read in MB. Nothing was used, so the share is 0%.
    EXPECT_EQ("Your usage: 0\u00a0MB of 500\u00a0MB (0%)", controller.menu()->actions().at(3)->text().toStdString());
}

// Turning protection on stores it, hides Disable Warnings and emits the change signal once.
// Turning it off and triggering Disable Warnings both leave the count at 1.
TEST_F(MenuControllerTest, EnableProtectionStoresItAndHidesDisableWarnings)
{
    QSignalSpy changed(&controller, &bvUI::MenuController::wifiSecurityProtectionSettingsChanged);
    QAction* protection = action("Enable Protection");
    QAction* warnings = action("Disable Warnings");

    protection->trigger();
    // The default is the opposite of the expected value, so a missing key fails the check.
    EXPECT_TRUE(settings.getBool("wifiSecurity", "enableProtection", false));
    EXPECT_FALSE(warnings->isVisible());
    EXPECT_EQ(1, changed.count());

    protection->trigger();
    EXPECT_FALSE(settings.getBool("wifiSecurity", "enableProtection", true));
    EXPECT_TRUE(warnings->isVisible());
    EXPECT_EQ(1, changed.count());

    warnings->trigger();
    EXPECT_TRUE(settings.getBool("wifiSecurity", "disableNotifications", false));
    EXPECT_EQ(1, changed.count());
}

// The reported statuses set only the check marks and the visibility. No settings key is written.
TEST_F(MenuControllerTest, ReportedWifiStatusChangesMarksButNoSetting)
{
    controller.setWifiSecurityEncryptStatus(true);
    controller.setWifiSecurityNotificationStatus(true);
    EXPECT_TRUE(action("Enable Protection")->isChecked());
    EXPECT_FALSE(action("Disable Warnings")->isVisible());
    EXPECT_TRUE(action("Disable Warnings")->isChecked());
    // A default QSettings reads the user-scope store that the fixture redirected into the test
    // folder.
    QSettings stored;
    EXPECT_FALSE(stored.contains("wifiSecurity/enableProtection"));
    EXPECT_FALSE(stored.contains("wifiSecurity/disableNotifications"));
}

// A second controller, built after the values are stored, must take its marks from the settings in
// createMenu. It shares the fixture's region menu and collaborators.
TEST_F(MenuControllerTest, StoredWifiSettingsGiveTheMarksOfANewMenu)
{
    settings.setBool("wifiSecurity", "enableProtection", true);
    settings.setBool("wifiSecurity", "disableNotifications", true);
    bvUI::MenuController fresh(&regions, regions.menu(), &account, &settings, &cards, &icon);
    fresh.createMenu();
    QAction* protection = actionNamed(fresh.menu(), "Enable Protection");
    QAction* warnings = actionNamed(fresh.menu(), "Disable Warnings");
    EXPECT_TRUE(protection->isChecked());
    EXPECT_TRUE(warnings->isChecked());
    EXPECT_FALSE(warnings->isVisible());
}

// XDG_CONFIG_HOME names a regular file, so the autostart folder below it cannot be created. The
// mark must then agree with what isLaunchAtStartUp reads, which is false.
TEST_F(MenuControllerTest, FailedLaunchAtLoginPutsTheMarkBackToWhatIsOnDisk)
{
    // An autostart folder that cannot be made: a file stands where its parent should be.
    const auto blocker = m_dir.path() / "config";
    // The temporary stream closes at the end of the statement, so the file exists before the
    // variable is set.
    std::ofstream(blocker.string()) << "not a folder";
    bvTest::ScopedEnvironment config("XDG_CONFIG_HOME", blocker.string());
    QAction* launch = action("Launch at startup");
    launch->trigger();
    EXPECT_FALSE(launch->isChecked());
    EXPECT_EQ(bvUI::isLaunchAtStartUp(), launch->isChecked());
}

// In a writable folder, the first trigger turns launch at startup on and the second turns it off.
// Each state is checked against what isLaunchAtStartUp reads.
TEST_F(MenuControllerTest, LaunchAtLoginWritesTheAutostartEntry)
{
    bvTest::ScopedEnvironment config("XDG_CONFIG_HOME", (m_dir.path() / "xdg").string());
    QAction* launch = action("Launch at startup");
    launch->trigger();
    EXPECT_TRUE(launch->isChecked());
    EXPECT_TRUE(bvUI::isLaunchAtStartUp());
    launch->trigger();
    EXPECT_FALSE(bvUI::isLaunchAtStartUp());
}

// Test hosts make the URLs predictable. The built-in table is restored before any ASSERT can leave
// the test early and keep the test hosts in place.
TEST_F(MenuControllerTest, HelpLinksOpenTheirSites)
{
    bvUI::HostTable hosts = bvUI::HostTable::builtIn();
    hosts.publicWebSite = "www.example.test";
    hosts.supportSite = "help.example.test";
    bvUI::setHostTable(hosts);
    action("Terms of Service")->trigger();
    action("Privacy Policy")->trigger();
    action("Contact Support")->trigger();
    bvUI::setHostTable(bvUI::HostTable::builtIn());
    ASSERT_EQ(3, urls.opened.size());
    EXPECT_EQ("https://www.example.test/terms_of_service", urls.opened[0].toString().toStdString());
    EXPECT_EQ("https://www.example.test/privacy_policy", urls.opened[1].toString().toStdString());
    // Support opens the root of its own host with a trailing slash. The other two links are paths
    // on the public site.
    EXPECT_EQ("https://help.example.test/", urls.opened[2].toString().toStdString());
}

TEST_F(MenuControllerTest, SignOutTextCarriesTheAddressAsUtf8)
{
    // The subscriber ID holds non-ASCII UTF-8 bytes. The Sign out entry is found only if those
    // bytes were read as UTF-8.
    account.setSubscriberID(bvACC::SubscriberID("\xc3\xa9@x.y"));
    controller.setLoggedIn(true);
    controller.setSignoutEmail();
    EXPECT_TRUE(action(QString::fromUtf8("Sign out (\xc3\xa9@x.y)")));
}

// The feature calls against the mock web API.
class MenuFeatureTest : public MenuControllerTest
{
protected:
    // Members are built in declaration order, so mock exists before host routes the API to it and
    // before the session is registered.
    MenuFeatureTest() : host(mock.host()), session(mock.addSession("session-1")) {}

    // The map carries the mock session's token and a device ID, so a toggle's request is made for
    // that session. The two switches start as given.
    bvACC::FeatureRequest featureMap(bool dataCompression, bool adTracker)
    {
        bvACC::FeatureRequest features{bvACC::APIToken(session), bvACC::DeviceID("device-1")};
        features.feature("data_compression").on = dataCompression;
        features.feature("ad_tracker_blocking").on = adTracker;
        return features;
    }

    // Triggers the hidden action and waits (bounded) for its text to change.
    bool toggleAndWait(QAction* feature)
    {
        const QString before = feature->text();
        feature->trigger();
        // Succeeds once the mock has seen a call and the text differs from before. After kWaitMs
        // it returns false.
        return QTest::qWaitFor([&] { return mock.calls().size() > 0 && feature->text() != before; }, kWaitMs);
    }

    // Indexes into menu()->actions(). Both actions can be triggered even while they are hidden.
    QAction* dataCompression() { return controller.menu()->actions().at(5); }
    QAction* adTracker() { return controller.menu()->actions().at(6); }

    MockWebApi mock{&bvAPITest::ClientEnvironment::authority()};
    bvAPITest::ScopedAPIHost host;
    std::string session;
};

// A map without data_compression shows it as off. A full map is then applied, so the next toggle
// has an entry to flip, and the mock echoes on=true.
TEST_F(MenuFeatureTest, MapWithoutDataCompressionShowsItOffAndGainsTheEntry)
{
    bvACC::FeatureRequest features;
    features.feature("ad_tracker_blocking").on = true;
    controller.onUpdateFeatureStatus(features);
    EXPECT_EQ("Data compression: off", dataCompression()->text().toStdString());
    EXPECT_EQ("Ad tracker blocking: on", adTracker()->text().toStdString());
    // The map kept now has the entry: a toggle asks to switch it on.
    mock.setReply("/v2/feature_configure",
                  MockWebApi::success(R"({"feature":{"feature_id":"data_compression","on":true}})",
                                      MockWebApi::kAccountCall));
    controller.onUpdateFeatureStatus(featureMap(false, false));
    ASSERT_TRUE(toggleAndWait(dataCompression()));
    EXPECT_EQ("Data compression: on", dataCompression()->text().toStdString());
}

// One toggle of a switch that is off must send exactly one feature_configure call with "true" and
// a device ID. The menu text must follow the reply's echo.
TEST_F(MenuFeatureTest, ToggleSendsTheWishAndAppliesTheEcho)
{
    mock.setReply("/v2/feature_configure",
                  MockWebApi::success(R"({"feature":{"feature_id":"data_compression","on":true}})",
                                      MockWebApi::kAccountCall));
    controller.onUpdateFeatureStatus(featureMap(false, false));
    ASSERT_TRUE(toggleAndWait(dataCompression()));
    const std::vector<MockWebApi::Call> calls = mock.calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("/v2/feature_configure", calls[0].path);
    EXPECT_EQ("data_compression", calls[0].field("feature_id"));
    EXPECT_EQ("true", calls[0].field("on"));
    EXPECT_FALSE(calls[0].field("device_id").empty());
    EXPECT_EQ("Data compression: on", dataCompression()->text().toStdString());
}

// Both toggles get an error reply, and both switches must stay on. The recorded call still carries
// the flipped value, "false".
TEST_F(MenuFeatureTest, FailedToggleKeepsTheFeature)
{
    mock.setReply("/v2/feature_configure", MockWebApi::apiError(500, "Internal error"));
    controller.onUpdateFeatureStatus(featureMap(true, true));
    adTracker()->trigger();
    dataCompression()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mock.calls().size() == 2; }, kWaitMs));
    // Let the completions reach the GUI thread.
    QTest::qWait(200);
    EXPECT_EQ("Data compression: on", dataCompression()->text().toStdString());
    EXPECT_EQ("Ad tracker blocking: on", adTracker()->text().toStdString());
    EXPECT_EQ("false", mock.calls()[0].field("on"));
}

// The bubble turns green only while the connection reads "Secure", the connect button is enabled
// and ad tracker blocking is on. Otherwise it stays red. The window's blocking labels follow the
// map.
TEST_F(MenuFeatureTest, AdTrackerOnWhileSecureTurnsTheBubbleGreen)
{
    auto* connection = window.findChild<QLabel*>("connection_text_value");
    auto* button = window.findChild<QPushButton*>("menu_vpn_btn");
    auto* bubble = window.findChild<QLabel*>("bubble_bottom_right_image");
    ASSERT_TRUE(connection && button && bubble);
    const QImage green = QPixmap(":/green_bottomright").toImage();
    const QImage red = QPixmap(":/red_bottomright").toImage();
    // Guards against a missing resource: two null images would compare equal and let the test
    // pass.
    ASSERT_FALSE(green.isNull());

    connection->setText("Secure");
    button->setEnabled(true);
    controller.onUpdateFeatureStatus(featureMap(false, true));
    EXPECT_EQ(green, pictureOf(bubble));
    EXPECT_EQ("Enabled", window.findChild<QLabel*>("torrent_tracker_blocking_state")->text().toStdString());

    controller.onUpdateFeatureStatus(featureMap(false, false));
    EXPECT_EQ(red, pictureOf(bubble));
    EXPECT_EQ("Disabled", window.findChild<QLabel*>("ad_tracker_text_value")->text().toStdString());

    // A disabled connect button leaves the bubble alone.
    button->setEnabled(false);
    controller.onUpdateFeatureStatus(featureMap(false, true));
    EXPECT_EQ(red, pictureOf(bubble));
}

// Opening the window on the free plan refreshes its usage graph and rewards
// from the service.
TEST_F(MenuFeatureTest, TrayClickOnTheFreePlanAsksForCountersAndRewards)
{
    // With a free plan and a signed-in session, opening the window must request both the feature
    // counters and the rewards from the mock. The asked lambda scans every recorded call.
    account.setAPIToken(bvACC::APIToken(session));
    window.isFreePlan = true;
    controller.setLoggedIn(true);
    controller.onWidgetShowClicked();
    ASSERT_TRUE(window.isVisible());
    const auto asked = [&](const std::string& path) {
        for (const MockWebApi::Call& call : mock.calls())
            if (call.path == path)
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked("/v2/feature_counters") && asked("/v3/subscriber_rewards"); },
                                kWaitMs));
}

// Accounts opens the account site signed in: the window asks for a one-time
// token and puts it into the address it opens.
TEST_F(MenuFeatureTest, AccountsOpensTheAccountSiteSignedIn)
{
    account.setAPIToken(bvACC::APIToken(session));
    mock.setReply("/v2/get_auto_login_token",
                  MockWebApi::success(R"({"auto_login_token":"one-time"})", MockWebApi::kAccountCall));
    controller.setLoggedIn(true);
    action("Accounts")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !urls.opened.isEmpty(); }, kWaitMs));
    const QUrl opened = urls.opened.last();
    // The address is compared without its query, so only the token item is checked, and any other
    // query items do not matter.
    EXPECT_EQ(bvUI::accountSitePage("/"), opened.toString(QUrl::RemoveQuery));
    EXPECT_EQ("one-time", QUrlQuery(opened).queryItemValue("token").toStdString()) << opened.toString().toStdString();
}

}  // namespace
