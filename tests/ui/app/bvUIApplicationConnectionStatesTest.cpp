// What each connection state does to the main window, the banner and the tunnel.
#include <string>
#include <vector>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "components/net/state/bvNETWiFiNetwork.h"
#include "tests/components/net/state/bvNETTestNetworkManager.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationScreensTestSupport.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui_bvUIMainMenu.h"

namespace {

using bvUITest::ScreensRig;

const char* const kRegions = R"({"geos":[
    {"country_code":"NL","country":"Netherlands"},
    {"country_code":"DE","country":"Germany"},
    {"country_code":"XM","country":"<i>Markup</i> & Co"}]})";
constexpr int kQuietMs = 1500;

enum class Controls { Enabled, Disabled, Untouched };
enum class Regions { Unlocked, Locked, Untouched };

const char* name(Controls c)
{
    return c == Controls::Enabled ? "enabled" : c == Controls::Disabled ? "disabled" : "untouched";
}

const char* name(Regions r)
{
    return r == Regions::Unlocked ? "unlocked" : r == Regions::Locked ? "locked" : "untouched";
}

// The banner's title before a slot runs, to tell "left alone" from "written".
const char* const kBannerBefore = "New update available!";

struct Row
{
    const char* slot;
    void (bvUI::Application::Impl::*handler)();
    const char* banner;  // the title afterwards
    Controls controls;
    Regions regions;
    const char* look;  // "grey", "red" (", switched on"), "none" (left alone) or "any" (the map's business)
};

// Each slot's banner, connect controls, region lock and look, from a window set
// to the opposite of what the slot should leave. An attempt under way shows the
// switch on and lets it end the attempt; a stop or cancel waiting for the helper
// says so, with the switch off and out of reach, and is not yet "Disconnected".
const std::vector<Row> kStateRows{
    {"onConnectingEntered", &bvUI::Application::Impl::onConnectingEntered, "Connecting...", Controls::Enabled,
     Regions::Locked, "grey, switched on"},
    {"onConnectingExited", &bvUI::Application::Impl::onConnectingExited, kBannerBefore, Controls::Enabled,
     Regions::Untouched, "none"},
    {"onReconnectingEntered", &bvUI::Application::Impl::onReconnectingEntered, "Reconnecting...", Controls::Enabled,
     Regions::Locked, "grey, switched on"},
    {"onReconnectingExited", &bvUI::Application::Impl::onReconnectingExited, kBannerBefore, Controls::Enabled,
     Regions::Untouched, "none"},
    {"onConnectedEntered", &bvUI::Application::Impl::onConnectedEntered, "", Controls::Enabled, Regions::Untouched,
     "any"},
    {"onConnectedExited", &bvUI::Application::Impl::onConnectedExited, kBannerBefore, Controls::Disabled,
     Regions::Locked, "none"},
    {"onDisconnectingEntered", &bvUI::Application::Impl::onDisconnectingEntered, "Disconnecting...",
     Controls::Disabled, Regions::Locked, "grey"},
    {"onCancellingEntered", &bvUI::Application::Impl::onCancellingEntered, "Disconnecting...", Controls::Disabled,
     Regions::Untouched, "grey"},
    {"onDisconnectedEntered", &bvUI::Application::Impl::onDisconnectedEntered, "Disconnected", Controls::Enabled,
     Regions::Unlocked, "any"},
    {"onDisconnectedExited", &bvUI::Application::Impl::onDisconnectedExited, kBannerBefore, Controls::Disabled,
     Regions::Untouched, "none"},
    {"onNoInternetEntered", &bvUI::Application::Impl::onNoInternetEntered, "No internet connection",
     Controls::Untouched, Regions::Untouched, "none"},
    {"onHotspotEntered", &bvUI::Application::Impl::onHotspotEntered, "No internet connection", Controls::Untouched,
     Regions::Untouched, "none"},
    {"onWaitingForProxyAuthEntered", &bvUI::Application::Impl::onWaitingForProxyAuthEntered,
     "No internet connection", Controls::Untouched, Regions::Untouched, "none"},
};

TEST(ApplicationConnectionStates, EachStateSetsBannerControlsRegionLockAndLook)
{
    ScreensRig screens;
    auto& app = screens.app();
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getDisconnectedState());
    Ui::bvUIMainMenu* form = app.mainMenu.ui;

    for (const Row& row : kStateRows) {
        const bool controlsBefore = row.controls != Controls::Enabled;
        const bool regionsBefore = row.regions != Regions::Unlocked;
        for (QWidget* control : {static_cast<QWidget*>(form->menu_vpn_btn), static_cast<QWidget*>(form->menu_vpn_status_on),
                                 static_cast<QWidget*>(form->menu_vpn_status_off)})
            control->setEnabled(controlsBefore);
        form->regions->setEnabled(regionsBefore);
        form->region_arrow->setEnabled(regionsBefore);
        app.menuController.regionMenu()->setEnabled(regionsBefore);
        app.regionController.setSwitchingDisabled(!regionsBefore);
        app.inAppNotifyController.showUpdateAvailable();
        screens.clearLook();

        (app.*row.handler)();

        EXPECT_EQ(row.banner, screens.bannerTitle()) << row.slot;
        const bool controlsAfter = row.controls == Controls::Untouched ? controlsBefore
                                                                       : row.controls == Controls::Enabled;
        EXPECT_EQ(controlsAfter, screens.connectControlsEnabled())
            << row.slot << ": controls should be " << name(row.controls);
        const bool unlocked = row.regions == Regions::Unlocked ||
                              (row.regions == Regions::Untouched && regionsBefore);
        EXPECT_EQ(unlocked, screens.regionControlsEnabled()) << row.slot << ": regions should be " << name(row.regions);
        EXPECT_EQ(unlocked, screens.regionChoiceOffered()) << row.slot << ": region menu entries";
        if (std::string(row.look) != "any") {
            const std::string look = std::string(row.look) == "none" ? "other" : row.look;
            EXPECT_EQ(look, screens.look()) << row.slot;
        }
    }
}

// A region picked while connected: the tunnel goes down, comes back once in the
// new region, and the banner tells of the switch rather than of a disconnection.
TEST(ApplicationConnectionStates, RegionSwitchWhileConnectedRestartsOnceInTheNewRegion)
{
    ScreensRig screens;
    auto& app = screens.app();
    auto& connection = app.connectionStateMachine;
    QState* loggedIn = app.loginStateMachine.getLoggedInState();
    ASSERT_TRUE(screens.loadRegions(kRegions));
    ASSERT_TRUE(screens.connectToHelper());
    // Discovery outlasts the steps into Connecting, as it does outside tests:
    // its end clears the switching mark.
    screens.slowDiscovery(2000);
    app.mainMenu.onboardingPending = false;
    app.lastUnprotectedIP = "198.18.3.4";
    // What picking "Netherlands" in the region menu left behind.
    app.account.setRegionCountryCode(bvACC::RegionCountryCode("NL"));
    app.mainMenu.regionSwitching = true;
    app.regionSwitchPending = true;

    screens.enterStates(loggedIn, connection.getDisconnectingState());
    app.onConnectedExited();
    app.onDisconnectingEntered();
    EXPECT_EQ("Disconnecting...", screens.bannerTitle());
    EXPECT_EQ("grey", screens.look());
    const int lookupsBefore = screens.locationLookups();
    app.onDisconnectingExited();
    EXPECT_EQ("198.18.3.4", app.mainMenu.ui->ip_address_text_value->text().toStdString())
        << "the not-connected map shows the last unprotected address";
    EXPECT_TRUE(QTest::qWaitFor([&] { return screens.locationLookups() > lookupsBefore; }, 10000))
        << "no location lookup after leaving Disconnecting";

    app.inAppNotifyController.showConnected();
    screens.enterStates(loggedIn, connection.getDisconnectedState());
    app.onDisconnectedEntered();
    EXPECT_EQ("", screens.bannerTitle()) << "no Disconnected banner in the middle of a switch";
    EXPECT_FALSE(screens.regionControlsEnabled());

    app.onDisconnectedExited();
    screens.enterStates(loggedIn, connection.getConnectingState());
    app.onConnectingEntered();
    EXPECT_EQ("Switching regions", screens.bannerTitle());
    EXPECT_EQ(QString::fromUtf8("Please wait while we switch you to <b>\u2068Netherlands\u2069</b>."),
              screens.bannerText());

    EXPECT_TRUE(screens.awaitStart());
    EXPECT_EQ(0, screens.startsWithin(kQuietMs)) << "one switch, one start";
    EXPECT_EQ(std::vector<std::string>{"NL"}, screens.requestedRegions());
}

// The switching banner names the region of the account's code; a code the list
// does not know, like no code at all, reads as the optimized choice.
TEST(ApplicationConnectionStates, ConnectingBannerNamesTheRegionSwitchedTo)
{
    struct Case
    {
        bool switching;
        const char* code;
        const char* title;
        const char* text;
    };
    // The name stands isolated in its own direction (U+2068 .. U+2069).
    const std::vector<Case> cases{
        {false, "NL", "Connecting...", "Just one sec! We're encrypting your internet connection."},
        {true, "NL", "Switching regions", "Please wait while we switch you to <b>\u2068Netherlands\u2069</b>."},
        {true, "", "Switching regions", "Please wait while we switch you to <b>\u2068Brevanto Optimized\u2069</b>."},
        {true, "QQ", "Switching regions", "Please wait while we switch you to <b>\u2068Brevanto Optimized\u2069</b>."},
        // The name is the service's: shown as its characters, never read as markup,
        // and no line breaks after the slash of its "</i>" (U+2060 joins it).
        {true, "XM", "Switching regions",
         "Please wait while we switch you to <b>\u2068&lt;i&gt;Markup&lt;/\u2060i&gt; &amp; Co\u2069</b>."},
    };
    ScreensRig screens;
    auto& app = screens.app();
    ASSERT_TRUE(screens.loadRegions(kRegions));
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getConnectingState());
    for (const Case& c : cases) {
        app.mainMenu.regionSwitching = c.switching;
        app.account.setRegionCountryCode(bvACC::RegionCountryCode(c.code));
        app.onConnectingEntered();
        EXPECT_EQ(c.title, screens.bannerTitle()) << "code \"" << c.code << "\"";
        EXPECT_EQ(c.text, screens.bannerText()) << "code \"" << c.code << "\"";
        EXPECT_TRUE(app.reconnectPending);
    }
}

TEST(ApplicationConnectionStates, DisconnectedAtFullUsageTurnsTheOverQuotaScreenOff)
{
    struct Case
    {
        bool signedIn;
        int usage;
        int turnOffs;
    };
    const std::vector<Case> cases{{true, 100, 1}, {true, 130, 1}, {true, 99, 0}, {false, 100, 0}};
    ScreensRig screens;
    auto& app = screens.app();
    bvTest::LogCapture log;
    for (const Case& c : cases) {
        screens.enterStates(c.signedIn ? app.loginStateMachine.getLoggedInState()
                                       : app.loginStateMachine.getLoggedOutState(),
                            app.connectionStateMachine.getDisconnectedState());
        app.mainMenu.usagePercentage = c.usage;
        log.clear();
        app.onDisconnectedEntered();
        EXPECT_EQ(static_cast<size_t>(c.turnOffs),
                  log.count("ui", "DEBUG", "Over bandwidth screen shown - turn off button clicked."))
            << (c.signedIn ? "signed in" : "signed out") << " at " << c.usage << "%";
    }
}

// An open action card keeps the screen: reaching Connected clears the pop-ups
// only when no card holds them back.
TEST(ApplicationConnectionStates, ConnectedClearsPopupsUnlessSuppressed)
{
    ScreensRig screens;
    auto& app = screens.app();
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getConnectedState());
    for (const bool suppressed : {true, false}) {
        app.notificationManager.show(bvUI::NotificationWidget::create(QString("Waiting"), QString("card"), 1), 60000);
        ASSERT_EQ(1u, screens.cards().size());
        app.notificationManager.setSuppressed(suppressed);
        app.onConnectedEntered();
        EXPECT_EQ(suppressed ? 1u : 0u, screens.cards().size()) << (suppressed ? "suppressed" : "not suppressed");
        screens.dropCards();
    }
}

TEST(ApplicationConnectionStates, CancellingEndsTheRegionSwitchMark)
{
    ScreensRig screens;
    auto& app = screens.app();
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getCancellingState());
    app.mainMenu.regionSwitching = true;
    app.reconnectPending = true;
    app.onCancellingEntered();
    EXPECT_FALSE(app.mainMenu.regionSwitching);
    EXPECT_FALSE(app.reconnectPending);
}

// Leaving Disconnecting for a quit, a sign-out or an update asks for no location.
TEST(ApplicationConnectionStates, DisconnectingExitLooksUpTheLocationOnlyWhenStaying)
{
    struct Case
    {
        bool backToWelcome;
        bool updating;
        bool lookup;
    };
    ScreensRig screens;
    auto& app = screens.app();
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getDisconnectedState());
    for (const Case& c : std::vector<Case>{{true, false, false}, {false, true, false}, {false, false, true}}) {
        app.mainMenu.onboardingPending = c.backToWelcome;
        app.updateApplying = c.updating;
        const int before = screens.locationLookups();
        app.onDisconnectingExited();
        const bool asked = QTest::qWaitFor([&] { return screens.locationLookups() > before; }, c.lookup ? 10000 : 1000);
        EXPECT_EQ(c.lookup, asked) << "back to welcome " << c.backToWelcome << ", updating " << c.updating;
    }
}

// On an open Wi-Fi network with automatic protection on, each unsecured Wi-Fi
// check asks for protection once: entering Disconnected with nothing pending
// checks exactly once.
TEST(ApplicationConnectionStates, DisconnectedWithNothingPendingChecksTheWifiOnce)
{
    bvNETTest::PrivateSystemBus bus;
    ASSERT_TRUE(bus.isReady()) << "dbus-daemon did not start";
    bvNETTest::NetworkManagerDouble networkManager(bus);
    ASSERT_TRUE(networkManager.isReady()) << "the NetworkManager double did not come up";
    const std::string device = networkManager.addWiFiDevice("wlan0");
    networkManager.setActiveAccessPoint(
        device, networkManager.addAccessPoint(device, "ap0", "Lobby", "00:11:22:33:44:55", 0, 0, 0));

    ScreensRig screens;
    auto& app = screens.app();
    app.settings.setBool("wifiSecurity", "enableProtection", true);
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getDisconnectedState());
    QSignalSpy checks(&app.wifiSecurityController, &bvUI::WifiSecurityController::wifiSecurityTriggered);
    app.onDisconnectedEntered();
    QTest::qWait(200);
    EXPECT_EQ(1, checks.count());
}

}  // namespace
