// What the application does about a torrent client and about an open Wi-Fi
// network: the tunnel stopped, started or moved, the torrent pop-up, the
// onboarding of a new user and the notices. The helper is a message server of
// the test, discovery the mock web API over TLS, the process table a folder of
// the test's own.
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QStackedWidget>
#include <QUrl>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationReactionsTestSupport.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "ui/platform/bvUIHosts.h"

namespace {

constexpr int kTorrentWifiWaitMs = 15000;
constexpr int kTorrentWifiQuietMs = 400;
const char* const kTorrentClient = "Tribler";
const char* const kPublicIp = "198.18.44.5";
const char* const kRegions = R"({"geos":[
    {"country_code":"DE","country":"Germany"},
    {"country_code":"ZZ","country":"Torrents"}]})";

// The tunnel commands the helper received: the one expected (waited for, up to
// a time-out) and nothing more within a quiet time.
::testing::AssertionResult tunnelCommandsAre(bvUITest::HelperDouble& helper, const std::string& expected)
{
    // Collects the tunnel commands in arrival order: the expected one first, then whatever arrives
    // within the quiet time.
    std::vector<std::string> seen;
    if (!expected.empty()) {
        // Only when a command is expected is the first one waited for, for up to 15000 ms. With
        // none expected, only the 400 ms quiet time is read, so checking for silence stays short.
        const auto first = helper.nextCommand(kTorrentWifiWaitMs);
        if (first)
            seen.push_back(*first);
    }
    // Any command arriving within the quiet time is kept, so an extra Start after an expected Stop
    // makes the comparison fail.
    for (const std::string& command : helper.commandsWithin(kTorrentWifiQuietMs))
        seen.push_back(command);
    // Only Start, Stop and Cancel count. For example, received {"Stop", "Ping", "Start"} with
    // "Stop" expected becomes {"Stop", "Start"}, which fails.
    seen.erase(std::remove_if(seen.begin(), seen.end(),
                              [](const std::string& c) { return c != "Start" && c != "Stop" && c != "Cancel"; }),
               seen.end());
    // An empty expectation means no tunnel command at all, so the wanted list is empty rather than
    // holding one empty string.
    const std::vector<std::string> wanted = expected.empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{expected};
    if (seen == wanted)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << "the helper got:";
    for (const std::string& command : seen)
        failure << " " << command;
    return failure << " (wanted: " << (expected.empty() ? "nothing" : expected) << ")";
}

// Members are built in declaration order. The helper double takes its socket from the rig, and the
// tunnel rig takes both, so rig must stay first and helper before tunnel.
class ReactionTest : public ::testing::Test
{
protected:
    bvUI::Application::Impl& app() { return rig.app(); }

    QString label(QWidget& window, const char* name)
    {
        // A missing label yields "(no name)" instead of a null dereference, so the failed
        // comparison shows which child was absent.
        const auto* found = window.findChild<QLabel*>(name);
        return found ? found->text() : QString("(no %1)").arg(name);
    }

    bvUITest::ApplicationRig rig;
    bvUITest::HelperDouble helper{rig.environment().helperSocket()};
    bvTest::LogCapture log;
    bvUITest::TunnelRig tunnel{rig, helper};
};

// One detection case: the starting state, what the application must do on detection, and what it
// must do once the client quits.
struct TorrentRow
{
    const char* name;
    bool signedIn;
    bool torrentPlan;
    const char* tunnelRegion;  // "" while the tunnel is down
    const char* atDetection;   // the helper's command, "" for none
    const char* popUpTitle;    // "" for no pop-up
    // Compared with regionController.switchingToTorrentRegion right after detection.
    bool asksForTorrentRegion;
    // When set, the paid stack must show the torrent page naming the "ZZ" region and the stored
    // public IP.
    bool torrentPage;
    bool vpnEnabledAfter;
    // The tunnel command expected after the client quits; "" for none.
    const char* whenClientQuits;
};

// Prints only the row's name in failure messages.
std::ostream& operator<<(std::ostream& out, const TorrentRow& row)
{
    return out << row.name;
}

// Example row NoPlanTunnelUp: signed in, no torrent plan, tunnel up in DE. Detection sends Stop
// and shows the disconnected pop-up, and the client's quit sends Start again.
const TorrentRow kTorrentRows[] = {
    // Signed out the tunnel is left alone, whatever runs.
    {"SignedOutTunnelUp", false, false, "DE", "", "Protect yourself while torrenting", false, false, false, ""},
    {"NoPlanTunnelUp", true, false, "DE", "Stop", "Brevanto is disconnected", false, false, false, "Start"},
    {"NoPlanTunnelDown", true, false, "", "", "Protect yourself while torrenting", false, false, false, ""},
    {"PlanOnTorrentRegion", true, true, "ZZ", "", "", false, true, false, ""},
    {"PlanInOtherRegion", true, true, "DE", "", "Torrent Optimized Enabled", true, false, false, ""},
    {"PlanTunnelDown", true, true, "", "Start", "Torrent Optimized Enabled", false, false, true, ""},
};

// Runs DetectionThenTheClientQuits once per row of kTorrentRows.
class TorrentReactionTest : public ReactionTest, public ::testing::WithParamInterface<TorrentRow>
{
};

TEST_P(TorrentReactionTest, DetectionThenTheClientQuits)
{
    const TorrentRow& row = GetParam();
    const std::string tunnelRegion = row.tunnelRegion;
    ASSERT_TRUE(tunnel.connect());
    ASSERT_TRUE(tunnel.loadRegions(kRegions)) << log.dump();
    if (!tunnelRegion.empty()) {
        ASSERT_TRUE(tunnel.bringUp(tunnelRegion)) << log.dump();
    }
    // A plan user is offered servers in ZZ only, so a Start at detection can be checked to have
    // asked for that region.
    tunnel.offerServersIn(row.torrentPlan ? "ZZ" : "DE");
    // The login and connection machines start in the row's states; a non-empty tunnel region means
    // connected.
    rig.startMachinesIn(row.signedIn ? app().loginStateMachine.getLoggedInState()
                                     : app().loginStateMachine.getLoggedOutState(),
                        tunnelRegion.empty() ? app().connectionStateMachine.getDisconnectedState()
                                             : app().connectionStateMachine.getConnectedState());
    // The VPN-enabled setting starts false, so vpnEnabledAfter can only be true if the detection
    // itself sets it.
    app().torrentAllowed = row.torrentPlan;
    app().lastUnprotectedIP = kPublicIp;
    app().settings.setVPNEnabled(false);
    // Whatever the pop-up said last must not show through.
    app().torrentNotification.setLoggedIn(true);
    app().torrentNotification.setConnected(true);
    app().torrentNotification.setTorrentOptimized(true);
    // The client is already in the process table when detected, so the later endAll is a real
    // change for the checker.
    tunnel.processes().run(kTorrentClient);
    // The API calls and the log are cleared so requestedRegions and the log counts see only the
    // detection's effects.
    tunnel.api().clearCalls();
    log.clear();

    app().onTorrentClientDetected();

    EXPECT_TRUE(tunnelCommandsAre(helper, row.atDetection));
    // A Start at detection must have requested the torrent region; the last region request has to
    // contain "ZZ".
    if (std::string(row.atDetection) == "Start") {
        const auto regions = tunnel.requestedRegions();
        ASSERT_FALSE(regions.empty());
        EXPECT_NE(std::string::npos, regions.back().find("ZZ")) << regions.back();
    }
    // The pop-up must be visible exactly when the row names a title.
    EXPECT_EQ(*row.popUpTitle != '\0', app().torrentNotification.isVisible());
    if (*row.popUpTitle) {
        EXPECT_EQ(row.popUpTitle, label(app().torrentNotification, "label_title").toStdString());
    }
    EXPECT_EQ(row.asksForTorrentRegion, app().regionController.switchingToTorrentRegion);
    if (row.torrentPage) {
        const auto* pages = app().mainMenu.findChild<QStackedWidget*>("paid_stackedWidget");
        ASSERT_TRUE(pages);
        EXPECT_EQ("torrent_within_region", pages->currentWidget()->objectName().toStdString());
        EXPECT_EQ("Torrents", label(app().mainMenu, "torrent_region_name").toStdString());
        EXPECT_EQ(kPublicIp, label(app().mainMenu, "torrent_public_ip").toStdString());
    }
    EXPECT_EQ(row.vpnEnabledAfter, app().settings.isVPNEnabled());

    // One detection is handled at a time.
    log.clear();
    // A second detection while the first is still handled must only log "already", start no new
    // handling and send no tunnel command.
    app().onTorrentClientDetected();
    EXPECT_EQ(1u, log.count("ui", "DEBUG", "Torrent detected already")) << log.dump();
    EXPECT_TRUE(log.find("Torrent detected:").empty()) << log.dump();
    EXPECT_TRUE(tunnelCommandsAre(helper, ""));

    // A row that stopped the tunnel has it reported down first, so the quit meets a disconnected
    // tunnel.
    if (std::string(row.atDetection) == "Stop") {
        ASSERT_TRUE(tunnel.reportDown()) << log.dump();
    }
    tunnel.processes().endAll();
    log.clear();
    // The checker's signal is emitted directly after the process table is emptied, as the checker
    // would on finding no client.
    emit app().btCheckerController.torrentClientNotFound();

    EXPECT_TRUE(tunnelCommandsAre(helper, row.whenClientQuits));
    // Handling must be over after the quit, whether or not a command was sent.
    EXPECT_FALSE(app().torrentHandling);
}

// Test names come from the row names, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Rows, TorrentReactionTest, ::testing::ValuesIn(kTorrentRows),
                         [](const ::testing::TestParamInfo<TorrentRow>& info) { return info.param.name; });

// Leaving the torrent region waits until the client has quit; then the
// optimized choice is asked for.
TEST_F(ReactionTest, LeavingTheTorrentRegionWaitsForTheClientToQuit)
{
    struct Row
    {
        bool clientRunning;
        // Records the region chosen through regionSelected, if any.
        std::vector<std::string> chosen;  // country codes; "" is the optimized choice
        bool clientPage;
    };
    // The region menu is built before any choice is made through it.
    app().regionController.createMenu();
    std::vector<std::string> chosen;
    // Records each region chosen through regionSelected by country code; the optimized choice
    // shows as "".
    QObject::connect(&app().regionController, &bvUI::RegionController::regionSelected, &app(),
                     [&](bvGEO::Region& region) { chosen.push_back(region.countryCode()); });
    const auto* pages = app().mainMenu.findChild<QStackedWidget*>("paid_stackedWidget");
    ASSERT_TRUE(pages);
    // In this order: the client's page stays once shown.
    const std::vector<Row> rows{{false, {""}, false}, {true, {}, true}};
    // Each row starts from an empty process table, then adds the client only where the row says it
    // runs.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clientRunning ? "client running" : "client gone");
        tunnel.processes().endAll();
        if (row.clientRunning)
            tunnel.processes().run(kTorrentClient);
        chosen.clear();

        app().onWillingLeaveTorrentRegion();

        EXPECT_EQ(row.chosen, chosen);
        // With the client running, no region is chosen and the page waiting for the client is
        // shown instead.
        EXPECT_EQ(row.clientPage, pages->currentWidget()->objectName() == "torrent_without_region");
        if (row.clientPage) {
            // The waiting page names the client the user must quit.
            EXPECT_TRUE(label(app().mainMenu, "to_open_app_description").contains(kTorrentClient));
        }
    }
}

// Records the pages the upgrade button would open in the browser.
// The onboarding window's button, wired as the application wires it. With
// nothing pending the main window comes (a pending onboarding would open its
// web page, which no test reaches).
TEST_F(ReactionTest, WifiOnboardingContinueClosesItAndOpensTheMainWindow)
{
    // Wires the onboarding button as the application does; without it the click would do nothing.
    app().connectControllerSignals();
    app().mainMenu.onboardingPending = false;
    app().wifiSecurityOnboarding.show();
    // The window must be exposed before the click, or the simulated click may not reach the
    // button.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app().wifiSecurityOnboarding, kTorrentWifiWaitMs));
    auto* button = app().wifiSecurityOnboarding.findChild<QPushButton*>("wifiOnboarding_button");
    ASSERT_TRUE(button);
    // The main window starts hidden, so its visibility after the click can only come from the
    // button.
    ASSERT_FALSE(app().mainMenu.isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(app().wifiSecurityOnboarding.isVisible());
    EXPECT_TRUE(app().mainMenu.isVisible());
    EXPECT_EQ(1u, log.count("ui", "INFO", "Show Brevanto VPN window...")) << log.dump();
}

// Registers itself as the handler of https URLs, so an opened https page is recorded instead of
// reaching a browser. The handler is removed on destruction, so the double must outlive every
// press.
class BrowserDouble : public QObject
{
    Q_OBJECT
public:
    BrowserDouble() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~BrowserDouble() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(ReactionTest, UpgradeButtonOpensTheAccountSitesTorrentingPage)
{
    struct Row
    {
        bool staging;
        QString host;
    };
    const bvUI::HostTable hosts = bvUI::hostTable();
    // Production and staging each map to their own account-site host from the platform's host
    // table.
    const std::vector<Row> rows{{false, hosts.accountSiteProduction}, {true, hosts.accountSiteStaging}};
    BrowserDouble browser;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.staging ? "staging" : "production");
        // BV_STAGING is "1" for the staging row and unset (nullptr) otherwise, only for this row's
        // scope.
        const bvTest::ScopedEnvironment staging("BV_STAGING", row.staging ? "1" : nullptr);
        browser.opened.clear();

        app().onTorrentNotificationButtonPressed();

        // Each press must open exactly one page.
        ASSERT_EQ(1, browser.opened.size());
        const QUrl& page = browser.opened.front();
        EXPECT_EQ("https", page.scheme().toStdString());
        EXPECT_EQ(row.host.toStdString(), page.host().toStdString());
        EXPECT_EQ("/upgrade/quenta-vpn-torrenting", page.path().toStdString());
    }
}

// One open-network case: the protection setting, the sign-in state, whether an account was used
// before, and the expected start, notice and onboarding.
struct WifiRow
{
    const char* name;
    bool protectionOn;
    bool signedIn;
    bool previousUser;
    // Whether Start is sent and the VPN setting ends up enabled.
    bool starts;
    const char* notice;  // "" for none
    bool onboarding;
};

std::ostream& operator<<(std::ostream& out, const WifiRow& row)
{
    return out << row.name;
}

const char* const kSecured = "We've secured your unsecure Wi-Fi network.";
const char* const kSignInReminder =
    "You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.";

// Only NewUser, with protection on and no earlier account, gets onboarding and no notice.
const WifiRow kWifiRows[] = {
    {"NewUser", true, false, false, false, "", true},
    {"PreviousUserSignedIn", true, true, true, true, kSecured, false},
    {"PreviousUserSignedOut", true, false, true, false, kSignInReminder, false},
    // With protection off the trigger is the user's answer to the alert.
    {"AlertAnsweredSignedIn", false, true, false, true, kSecured, false},
    {"AlertAnsweredSignedOut", false, false, false, false, kSignInReminder, false},
};

class WifiReactionTest : public ReactionTest, public ::testing::WithParamInterface<WifiRow>
{
};

TEST_P(WifiReactionTest, OpenNetwork)
{
    const WifiRow& row = GetParam();
    ASSERT_TRUE(tunnel.connect());
    rig.startMachinesIn(row.signedIn ? app().loginStateMachine.getLoggedInState()
                                     : app().loginStateMachine.getLoggedOutState(),
                        app().connectionStateMachine.getDisconnectedState());
    bvUI::Settings& settings = app().settings;
    // Notifications stay enabled and the first-time screen counts as shown, so protectionOn and
    // the sign-in state decide the outcome.
    settings.setBool("wifiSecurity", "enableProtection", row.protectionOn);
    settings.setBool("wifiSecurity", "disableNotifications", false);
    settings.setBool("wifiSecurity", "showedWifiSecurityScreenAlready", true);
    settings.setVPNEnabled(false);
    // A previous user is a stored latest-logged-in account with a subscriber ID.
    if (row.previousUser) {
        auto account = boost::make_shared<bvACC::VPN::Account>();
        account->setSubscriberID(bvACC::SubscriberID("subscriber-31"));
        app().accounts.setLatestLoggedIn(account);
    }
    // The tray view is shown first, so the onboarding row can be checked to hide it. The main menu
    // is also shown there, so its hiding is checked too.
    app().systemIconViewController.show();
    if (row.onboarding)
        app().mainMenu.show();
    log.clear();

    app().onWifiSecurity();

    // Read before anything else runs: the connection's own card, once the
    // discovery is back, takes the place of every card before it.
    const std::vector<bvUITest::SeenCard> cards = bvUITest::aliveCards();
    if (*row.notice) {
        ASSERT_EQ(1u, cards.size());
        EXPECT_EQ("Wi-Fi Security", cards[0].title.toStdString());
        EXPECT_EQ(row.notice, cards[0].text.toStdString());
        // A shown notice stays up for 5000 ms.
        EXPECT_EQ(5000, app().notificationManager.displayTimeMs());
    } else {
        EXPECT_TRUE(cards.empty());
    }
    EXPECT_TRUE(tunnelCommandsAre(helper, row.starts ? "Start" : ""));
    EXPECT_EQ(row.starts, settings.isVPNEnabled());
    EXPECT_EQ(row.onboarding, app().wifiSecurityOnboarding.isVisible());
    // Onboarding also marks the VPN to start after sign-in; no other row sets startAfterSignIn.
    EXPECT_EQ(row.onboarding, app().startAfterSignIn);
    EXPECT_EQ(!row.onboarding, app().systemIconViewController.isVisible());
    EXPECT_FALSE(app().mainMenu.isVisible());
    // With protection on, the helper's account file path is logged once; for example, uid 1000
    // gives ".../1000/account_info.bv".
    if (row.protectionOn) {
        // The file the helper keeps this user's accounts in.
        const std::string helperFile =
            "/com.brevanto.TarrokService/" + std::to_string(::getuid()) + "/account_info.bv";
        EXPECT_EQ(1u, log.count("ui", "DEBUG", "PATH: ")) << log.dump();
        EXPECT_TRUE(log.containsText(helperFile)) << log.dump();
    }
    // Drops the notices shown, so no card outlives this row.
    bvUITest::dropCards(app().notificationManager);
}

INSTANTIATE_TEST_SUITE_P(Rows, WifiReactionTest, ::testing::ValuesIn(kWifiRows),
                         [](const ::testing::TestParamInfo<WifiRow>& info) { return info.param.name; });

}  // namespace

#include "bvUIApplicationTorrentWifiTest.moc"
