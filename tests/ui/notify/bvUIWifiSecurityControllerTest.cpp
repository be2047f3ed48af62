/*
 * Drives the unsecure Wi-Fi controller against a NetworkManager double on a private D-Bus. The
 * login and connection state machines are forced into chosen states, and the clock and
 * account-file lookup are replaced with fixture values. The cache folder and QSettings path are
 * the test's own. Controller signals and menu callbacks are recorded as strings in seen and log
 * output is captured, so each test compares what was emitted, logged, stored in settings and
 * written to ssids.txt. Tests cover the decision table of doWifiCheck, the 48-hour rule, file
 * creation and escaping, and how the alert is answered, withdrawn and re-entered.
 */
#include <ctime>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QState>
#include <QStateMachine>
#include <QtTest/QTest>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "components/net/state/bvNETWiFiNetwork.h"
#include "tests/components/net/state/bvNETTestNetworkManager.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/connection/bvUIConnectionStateMachine.h"
#include "ui/connection/bvUILoginStateMachine.h"
#include "ui/platform/bvUISettings.h"
#include "ui/notify/bvUIUnsecureNetworkAlert.h"
#include "ui/notify/bvUIWifiSecurityController.h"

namespace {

using bvNETTest::NetworkManagerDouble;

// This is the fixed value the controller's clock returns, so any stamp it writes can be compared
// against it exactly.
const std::time_t kNow = 1800000000;
// These flags are passed to addAccessPoint so that the double reports Office as protected; Lobby
// gets zeros and counts as open.
const unsigned kPrivacy = 0x1, kPairCcmp = 0x8, kGroupCcmp = 0x80, kPsk = 0x100;

// The two logged-out values share one login state and differ only in what the account-file hook
// reports.
enum class SignIn { LoggedOutWithAccount, LoggedOutNewUser, LoggedIn, Initializing };
enum class Vpn { Down, Connecting, Connected };
// Outcome names what a row should observe: no effect, the logged-out notification signal, the
// protection trigger with a stamp, or an alert left pending.
enum class Outcome { Nothing, Notification, Protected, Alert };

// The trailing "?" keeps every path returning a value; each enumerator has its own case.
const char* name(Outcome o)
{
    switch (o) {
    case Outcome::Nothing: return "nothing";
    case Outcome::Notification: return "notification";
    case Outcome::Protected: return "protected";
    case Outcome::Alert: return "alert";
    }
    return "?";
}

// QStateMachine::start is asynchronous, so the function spins the event loop until the state is in
// the active configuration. It returns false after 5 seconds so that the caller's ASSERT fails.
bool enter(QStateMachine* machine, QState* state)
{
    machine->setInitialState(state);
    machine->start();
    return QTest::qWaitFor([&] { return machine->configuration().contains(state); }, 5000);
}

// A Wi-Fi device on the NetworkManager double with an open network "Lobby" and a
// protected "Office", the client's cache folder and settings of the test's own, and
// the two state machines put where each case needs them.
class WifiSecurity : public ::testing::Test
{
protected:
    // A missing bus or double stops the test at once. The application's cache path is pointed into
    // the temp dir, and the adapter wlan0 gets Lobby and Office with Lobby joined.
    void SetUp() override
    {
        ASSERT_TRUE(bus.isReady()) << "dbus-daemon did not start";
        ASSERT_TRUE(nm.isReady()) << "the NetworkManager double did not come up";
        bvAI::AppInfo info("code", "name", "1.0");
        info.overridePath(bvAI::kUserCachePath, dir / "cache");
        bvAI::AppInfo::setDefault(info);
        boost::filesystem::create_directories(dir / "cache");
        device = nm.addWiFiDevice("wlan0");
        lobby = nm.addAccessPoint(device, "ap0", "Lobby", "00:11:22:33:44:55", 0, 0, 0);
        office = nm.addAccessPoint(device, "ap1", "Office", "00:11:22:33:44:66", kPrivacy, 0,
                                   kPairCcmp | kGroupCcmp | kPsk);
        nm.setActiveAccessPoint(device, lobby);
    }
    // Settings written by one test are cleared, so they don't carry into the next test that uses
    // the same settings file.
    void TearDown() override { settings.clear(); }

    // The login state is entered before the connection state. hasAccount is set last and is read
    // only through the hook installed by makeController.
    void prepare(SignIn signIn, Vpn vpn)
    {
        QState* loginState = signIn == SignIn::LoggedIn       ? login.getLoggedInState()
                             : signIn == SignIn::Initializing ? login.getInitializingState()
                                                              : login.getLoggedOutState();
        // An ASSERT inside this void helper only returns from prepare; the calling test carries
        // on.
        ASSERT_TRUE(enter(login.getStateMachine(), loginState));
        QState* connectionState = vpn == Vpn::Down         ? connection.getDisconnectedState()
                                  : vpn == Vpn::Connecting ? connection.getConnectingState()
                                                           : connection.getConnectedState();
        ASSERT_TRUE(enter(connection.getStateMachine(), connectionState));
        hasAccount = signIn == SignIn::LoggedOutWithAccount;
    }

    // The controller is built with null first and last arguments. Its clock reads the fixture's
    // now, so a test can move time between calls.
    std::unique_ptr<bvUI::WifiSecurityController> makeController()
    {
        auto controller = std::make_unique<bvUI::WifiSecurityController>(nullptr, &settings, &login, &connection,
                                                                          nullptr);
        controller->setClock([this] { return now; });
        controller->setAccountFileExists([this] { return hasAccount; });
        QObject::connect(controller.get(), &bvUI::WifiSecurityController::wifiSecurityTriggered,
                         [this] { seen.push_back("triggered"); });
        QObject::connect(controller.get(), &bvUI::WifiSecurityController::wifiSecurityNotification,
                         [this] { seen.push_back("notification"); });
        controller->sigWifiSecurityEncryptStatus().connect(
            [this](bool on) { seen.push_back(std::string("menu encrypt ") + (on ? "on" : "off")); });
        // The string says "off" when the callback is given true and "on" when it is given false.
        controller->sigWifiSecurityNotificationStatus().connect(
            [this](bool on) { seen.push_back(std::string("menu notifications ") + (on ? "off" : "on")); });
        return controller;
    }

    // Runs a check that must open the alert; on failure says what the check saw.
    static ::testing::AssertionResult checkOpensAlert(bvUI::WifiSecurityController& controller)
    {
        // Capture starts before the check so that the check's own lines can go into the failure
        // message.
        bvTest::LogCapture log;
        controller.doWifiCheck();
        if (controller.pendingAlert())
            return ::testing::AssertionSuccess();
        // On failure, the adapter is enumerated again to report which network and security level
        // the check would have seen.
        bvNET::WiFiNetworkEnumerator interfaces;
        auto failure = ::testing::AssertionFailure() << "no alert; the Wi-Fi interface ";
        if (!interfaces.isValid())
            failure << "is not there";
        else
            failure << "is on \"" << interfaces.current()->ssid() << "\", security "
                    << interfaces.current()->security();
        for (const bvTest::LogLine& line : log.lines())
            failure << "\n  " << line.logger << " " << line.level << " " << line.message;
        return failure;
    }

    // The whole of ssids.txt is returned, so tests compare exact file contents including newlines.
    std::string knownFile() const { return bvTest::readFile(dir / "cache" / "ssids.txt"); }

    // Answers the alert on screen as the user would.
    static void answer(bvUI::WifiSecurityController& controller, const QString& button, bool remember)
    {
        // The checkbox is set before the click so the answer sees the remember choice.
        // pendingAlert is dereferenced unchecked, so an alert must be open.
        QMessageBox* box = controller.pendingAlert()->box();
        box->checkBox()->setChecked(remember);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button)
                QTest::mouseClick(b, Qt::LeftButton);
    }

    // dir comes first among the members because the settings-path lambda and SetUp both use it,
    // and members are built in declaration order.
    bvTest::TempDir dir{"bvwifisecurity"};
    // The settings member below reads its file when it is made: the folder must be
    // the test's own before then, never the user's real settings.
    bool settingsFolderSet = [this] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        return true;
    }();
    bvNETTest::PrivateSystemBus bus;
    // The double needs the bus, so it is declared after it.
    NetworkManagerDouble nm{bus};
    std::string device, lobby, office;
    bvUI::Settings settings;
    bvUI::LoginStateMachine login;
    bvUI::ConnectionStateMachine connection;
    bool hasAccount = false;
    // Tests move now forward to give later stamps a different time.
    std::time_t now = kNow;
    std::vector<std::string> seen;
};

// Each row starts from cleared settings, an empty ssids.txt, the row's network and newly built
// state machines, and then makes a new controller. Open Lobby rows act, while Office rows stay
// silent. A running or connecting VPN stops the check, except for a logged-out user with an
// account, who gets the notification. Turning notifications off stops the check unless
// auto-protect is on. Initializing does nothing, because the network counts as known.
TEST_F(WifiSecurity, CheckActsByNetworkSignInVpnAndSettings)
{
    struct Row
    {
        const char* network;  // "Lobby" open, "Office" protected
        SignIn signIn;
        Vpn vpn;
        bool enableProtection, disableNotifications;
        Outcome outcome;
        const char* logLine;  // the last line the check logs; nullptr for none
    };
    const char* const kLoggedOut = "Unsecure Wi-Fi check stopped since user is logged out.";
    const char* const kVpnUp = "Unsecure Wi-Fi check stopped since VPN is already up.";
    const char* const kOff = "Unsecure Wi-Fi check stopped since Wi-Fi Security feature is turned off.";
    const char* const kKnown =
        "Connected to previously known network \"Lobby\" < 48hrs, and we have shown the dialog before - do nothing.";
    const char* const kAuto = "AUTO-ENCRYPT is ON, starting the VPN.";
    const char* const kAsk = "AUTO-ENCRYPT is OFF, showing unsecure Wi-Fi notification.";
    const char* const kNotify = "Notify user that they're connected unsecurely, and to sign out";
    const Row rows[] = {
        {"Office", SignIn::LoggedIn, Vpn::Down, false, false, Outcome::Nothing, nullptr},
        {"Office", SignIn::LoggedIn, Vpn::Down, true, false, Outcome::Nothing, nullptr},
        {"Lobby", SignIn::LoggedIn, Vpn::Down, false, false, Outcome::Alert, kAsk},
        {"Lobby", SignIn::LoggedIn, Vpn::Down, true, false, Outcome::Protected, kAuto},
        {"Lobby", SignIn::LoggedIn, Vpn::Down, true, true, Outcome::Protected, kAuto},
        {"Lobby", SignIn::LoggedIn, Vpn::Down, false, true, Outcome::Nothing, kOff},
        {"Lobby", SignIn::LoggedIn, Vpn::Connecting, false, false, Outcome::Nothing, kVpnUp},
        {"Lobby", SignIn::LoggedIn, Vpn::Connected, true, false, Outcome::Nothing, kVpnUp},
        {"Lobby", SignIn::LoggedOutWithAccount, Vpn::Down, false, false, Outcome::Notification, kNotify},
        {"Lobby", SignIn::LoggedOutWithAccount, Vpn::Connected, false, false, Outcome::Notification, kNotify},
        {"Lobby", SignIn::LoggedOutWithAccount, Vpn::Down, true, true, Outcome::Protected, kAuto},
        {"Lobby", SignIn::LoggedOutWithAccount, Vpn::Down, false, true, Outcome::Nothing, kOff},
        {"Lobby", SignIn::LoggedOutNewUser, Vpn::Down, false, false, Outcome::Alert, kAsk},
        {"Lobby", SignIn::LoggedOutNewUser, Vpn::Down, true, false, Outcome::Protected, kAuto},
        {"Lobby", SignIn::LoggedOutNewUser, Vpn::Connecting, false, false, Outcome::Nothing, kVpnUp},
        {"Lobby", SignIn::Initializing, Vpn::Down, false, false, Outcome::Nothing, kKnown},
        {"Lobby", SignIn::Initializing, Vpn::Down, true, false, Outcome::Nothing, kKnown},
    };
    int rowNumber = 0;
    for (const Row& row : rows) {
        const std::string where = "row " + std::to_string(rowNumber++) + " expecting " + name(row.outcome);
        settings.clear();
        settings.setBool("wifiSecurity", "enableProtection", row.enableProtection);
        settings.setBool("wifiSecurity", "disableNotifications", row.disableNotifications);
        // An empty file makes Lobby a never-seen network for each row.
        bvTest::writeFile(dir / "cache" / "ssids.txt", "");
        nm.setActiveAccessPoint(device, std::string(row.network) == "Lobby" ? lobby : office);
        // Freshly built machines are assigned to the fixture's login and connection, so states
        // entered for one row don't carry into the next.
        bvUI::LoginStateMachine freshLogin;
        bvUI::ConnectionStateMachine freshConnection;
        login = freshLogin;
        connection = freshConnection;
        prepare(row.signIn, row.vpn);
        seen.clear();
        auto controller = makeController();
        bvTest::LogCapture log;

        controller->doWifiCheck();

        // stamped holds only if the file is exactly one Lobby line with kNow. Only the Protected
        // rows expect it; an opened alert does not stamp.
        const bool stamped = knownFile() == "Lobby," + std::to_string(kNow) + "\n";
        switch (row.outcome) {
        case Outcome::Nothing:
            EXPECT_TRUE(seen.empty()) << where;
            break;
        case Outcome::Notification:
            EXPECT_EQ(std::vector<std::string>{"notification"}, seen) << where;
            break;
        case Outcome::Protected:
            EXPECT_EQ(std::vector<std::string>{"triggered"}, seen) << where;
            break;
        // An alert emits no signal; it shows up through pendingAlert below.
        case Outcome::Alert:
            EXPECT_TRUE(seen.empty()) << where;
            break;
        }
        EXPECT_EQ(row.outcome == Outcome::Alert, controller->pendingAlert() != nullptr) << where;
        EXPECT_EQ(row.outcome == Outcome::Protected, stamped) << where << ": " << knownFile();
        if (row.logLine)
            EXPECT_TRUE(log.containsText(row.logLine)) << where << ": " << row.logLine;
        else
            EXPECT_TRUE(log.find("Network ").empty()) << where;
        const bool loggedOut = row.signIn == SignIn::LoggedOutWithAccount || row.signIn == SignIn::LoggedOutNewUser;
        // Every Lobby row logs the debug start line. The logged-out INFO line and a "PATH: " debug
        // line appear exactly when the row is logged out.
        if (std::string(row.network) == "Lobby") {
            EXPECT_TRUE(log.contains("ui", "DEBUG", "Network \"Lobby\" is not secure. Starting unsecure Wi-Fi check..."))
                << where;
            EXPECT_EQ(loggedOut, log.contains("ui", "INFO", kLoggedOut)) << where;
            EXPECT_EQ(loggedOut, !log.find("PATH: ", "ui", "DEBUG").empty()) << where;
        }
        // Withdrawing any alert keeps it from remaining open into the next row.
        controller->hideUnsecureNetworkWarning();
    }
}

// With the active network removed and then the whole adapter removed, neither check signals
// anything or writes any line from the ui logger.
TEST_F(WifiSecurity, NoNetworkOrNoInterfaceEndsTheCheckSilently)
{
    prepare(SignIn::LoggedIn, Vpn::Down);
    settings.setBool("wifiSecurity", "enableProtection", true);
    auto controller = makeController();
    bvTest::LogCapture log;
    nm.removeObject(lobby);  // the joined network went away
    controller->doWifiCheck();
    nm.removeObject(device);  // no Wi-Fi interface at all
    controller->doWifiCheck();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.find("", "ui").empty());
}

// Protection is on, so the re-enabled check triggers. The disabled check shows that the switch
// alone held it back.
TEST_F(WifiSecurity, DisabledCheckDoesNothingUntilEnabledAgain)
{
    prepare(SignIn::LoggedIn, Vpn::Down);
    settings.setBool("wifiSecurity", "enableProtection", true);
    auto controller = makeController();
    controller->setWifiCheckEnabled(false);
    controller->doWifiCheck();
    EXPECT_TRUE(seen.empty());
    controller->setWifiCheckEnabled(true);
    controller->doWifiCheck();
    EXPECT_EQ(std::vector<std::string>{"triggered"}, seen);
}

// The boundary is 48 h, or 172800 s. A stamp exactly that old is not due, one a second older is
// due, and a future stamp is due. A fresh stamp is due only with auto-protect on. A network that
// has never been seen is due in every row.
TEST_F(WifiSecurity, NetworkIsDueFortyEightHoursAfterItsStamp)
{
    struct Row
    {
        const char* what;
        std::int64_t stampFromNow;  // seconds relative to now
        bool enableProtection;
        bool due;
    };
    const Row rows[] = {
        {"exactly 48 hours ago", -172800, false, false},
        {"one second more", -172801, false, true},
        {"just now", 0, false, false},
        {"just now, auto-protect on", 0, true, true},
        {"in the future (clock set back)", 60, false, true},
    };
    prepare(SignIn::LoggedIn, Vpn::Down);
    for (const Row& row : rows) {
        settings.setBool("wifiSecurity", "enableProtection", row.enableProtection);
        // The stamp is written before each controller is made, so the new controller starts from
        // this file content.
        bvTest::writeFile(dir / "cache" / "ssids.txt", "Lobby," + std::to_string(kNow + row.stampFromNow) + "\n");
        auto controller = makeController();
        EXPECT_EQ(row.due, controller->determineWifiStatus("Lobby")) << row.what;
        EXPECT_TRUE(controller->determineWifiStatus("never seen")) << row.what;
    }
}

// While sign-in is initializing, even a network that has never been seen is not due.
TEST_F(WifiSecurity, NothingIsDueWhileSignInIsInitializing)
{
    prepare(SignIn::Initializing, Vpn::Down);
    auto controller = makeController();
    EXPECT_FALSE(controller->determineWifiStatus("never seen"));
}

// The temp cache folder has no ssids.txt, so constructing the controller alone must create an
// empty one and log that it did.
TEST_F(WifiSecurity, MissingFileIsCreatedEmpty)
{
    bvTest::LogCapture log;
    auto controller = makeController();
    EXPECT_TRUE(log.contains("ui", "INFO", "CREATING FILE...."));
    EXPECT_EQ("", knownFile());
    EXPECT_TRUE(controller->knownSSIDs().empty());
}

TEST_F(WifiSecurity, AnswersSetTheChoiceAndStampTheNetwork)
{
    struct Row
    {
        const char* button;
        bool remember;
        std::vector<std::string> seen;
        bool enableProtection, disableNotifications;
        const char* logLine;
    };
    // Remember with Encrypt sets enableProtection and reports the menu first. Remember with
    // Dismiss sets disableNotifications. The one-time answers change no setting. Every answer
    // stamps Lobby at kNow and clears the pending alert.
    const Row rows[] = {
        {"Encrypt", true, {"menu encrypt on", "triggered"}, true, false, "Encrypt + Remember..."},
        {"Dismiss", true, {"menu notifications off"}, false, true, "Dismiss + Remember..."},
        {"Encrypt", false, {"triggered"}, false, false, "One-time encrypt..."},
        {"Dismiss", false, {}, false, false, "One-time dismiss..."},
    };
    prepare(SignIn::LoggedIn, Vpn::Down);
    for (const Row& row : rows) {
        const std::string where = std::string(row.button) + (row.remember ? " + remember" : "");
        settings.clear();
        bvTest::writeFile(dir / "cache" / "ssids.txt", "");
        seen.clear();
        auto controller = makeController();
        ASSERT_TRUE(checkOpensAlert(*controller)) << where;
        // Opening the alert alone leaves the file empty; the stamp waits for the answer.
        EXPECT_EQ("", knownFile()) << where << ": stamped only when answered";
        bvTest::LogCapture log;
        answer(*controller, row.button, row.remember);
        EXPECT_EQ(row.seen, seen) << where;
        EXPECT_EQ(row.enableProtection, settings.getBool("wifiSecurity", "enableProtection", false)) << where;
        EXPECT_EQ(row.disableNotifications, settings.getBool("wifiSecurity", "disableNotifications", false)) << where;
        EXPECT_EQ("Lobby," + std::to_string(kNow) + "\n", knownFile()) << where;
        EXPECT_TRUE(log.contains("ui", "DEBUG", row.logLine)) << where;
        EXPECT_EQ(nullptr, controller->pendingAlert()) << where;
    }
}

// The alert is a non-modal, stay-on-top warning with Encrypt as the default button and the
// remember box unchecked. Closing it with the box checked counts as dismiss-and-remember.
TEST_F(WifiSecurity, AlertCarriesTheTextsAndClosingItDismisses)
{
    prepare(SignIn::LoggedIn, Vpn::Down);
    auto controller = makeController();
    ASSERT_TRUE(checkOpensAlert(*controller));
    QMessageBox* box = controller->pendingAlert()->box();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(Qt::NonModal, box->windowModality());
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(QMessageBox::Warning, box->icon());
    EXPECT_EQ("Warning - Wi-Fi not secure", box->text());
    EXPECT_TRUE(box->informativeText().startsWith("You have connected to an unsecured Wi-Fi network."));
    EXPECT_EQ("Encrypt", box->defaultButton()->text());
    EXPECT_EQ("Remember my selection", box->checkBox()->text());
    EXPECT_FALSE(box->checkBox()->isChecked());

    box->checkBox()->setChecked(true);
    box->close();
    EXPECT_EQ(std::vector<std::string>{"menu notifications off"}, seen);
    EXPECT_TRUE(settings.getBool("wifiSecurity", "disableNotifications", false));
}

// While an alert is pending, neither a new check nor the menu's test warning replaces it. Counting
// the visible message boxes among the top-level widgets shows that no second one opened.
TEST_F(WifiSecurity, SecondCheckWhileAnAlertIsPendingOpensNone)
{
    prepare(SignIn::LoggedIn, Vpn::Down);
    auto controller = makeController();
    ASSERT_TRUE(checkOpensAlert(*controller));
    bvUI::UnsecureNetworkAlert* first = controller->pendingAlert();
    ASSERT_NE(nullptr, first);
    QMessageBox* box = first->box();
    controller->doWifiCheck();
    controller->showUnsecureNetworkWarning();
    EXPECT_EQ(first, controller->pendingAlert());
    EXPECT_EQ(box, controller->pendingAlert()->box());
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        boxes += qobject_cast<QMessageBox*>(w) && w->isVisible() ? 1 : 0;
    EXPECT_EQ(1, boxes);
}

TEST_F(WifiSecurity, AnswerStampsTheNetworkThatWasWarnedAbout)
{
    // Cafe is a third open network, used so that the joined network differs from the one warned
    // about when the answer comes.
    const std::string cafe = nm.addAccessPoint(device, "ap2", "Cafe", "00:11:22:33:44:77", 0, 0, 0);
    prepare(SignIn::LoggedIn, Vpn::Down);
    auto controller = makeController();
    ASSERT_TRUE(checkOpensAlert(*controller));  // warns about Lobby
    nm.setActiveAccessPoint(device, cafe);
    answer(*controller, "Dismiss", false);
    EXPECT_EQ("Lobby," + std::to_string(kNow) + "\n", knownFile());

    // The menu's test alert warns about no network in particular: the one joined
    // when the answer comes is stamped.
    now = kNow + 10;
    // now is ten seconds later here, so Office's stamp is distinguishable from Lobby's.
    controller->showUnsecureNetworkWarning();
    nm.setActiveAccessPoint(device, office);
    answer(*controller, "Dismiss", false);
    EXPECT_EQ("Lobby," + std::to_string(kNow) + "\nOffice," + std::to_string(kNow + 10) + "\n", knownFile());
}

// Withdrawing clears pendingAlert and hides or deletes the box. qWait(0) runs posted events so
// that a deferred answer would show up in seen. No signal, stamp or setting may follow, and a
// second withdraw finds nothing left.
TEST_F(WifiSecurity, HideWithdrawsTheAlertWithoutAnAnswer)
{
    prepare(SignIn::LoggedIn, Vpn::Down);
    auto controller = makeController();
    ASSERT_TRUE(checkOpensAlert(*controller));
    QPointer<QMessageBox> box = controller->pendingAlert()->box();
    controller->hideUnsecureNetworkWarning();
    EXPECT_EQ(nullptr, controller->pendingAlert());
    EXPECT_TRUE(!box || !box->isVisible());
    QTest::qWait(0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ("", knownFile());
    EXPECT_FALSE(settings.contains("wifiSecurity/enableProtection"));
    EXPECT_FALSE(settings.contains("wifiSecurity/disableNotifications"));
    controller->hideUnsecureNetworkWarning();  // nothing left to withdraw

    // Nothing was stamped, so Lobby is still due and the check asks again.
    controller->doWifiCheck();  // the network is still due: asked again
    EXPECT_NE(nullptr, controller->pendingAlert());
}

// The application withdraws the alert when the VPN starts connecting, which may
// happen inside the answer's own handling.
TEST_F(WifiSecurity, WithdrawingTheAlertWhileItsAnswerIsHandledIsSafe)
{
    prepare(SignIn::LoggedIn, Vpn::Down);
    auto controller = makeController();
    // Tying triggered to the withdraw makes the alert disappear while its Encrypt answer is still
    // running. The order in seen, the cleared alert and the stamp must all come out as for a
    // normal answer.
    QObject::connect(controller.get(), &bvUI::WifiSecurityController::wifiSecurityTriggered, controller.get(),
                     &bvUI::WifiSecurityController::hideUnsecureNetworkWarning);
    ASSERT_TRUE(checkOpensAlert(*controller));
    answer(*controller, "Encrypt", true);
    QTest::qWait(0);
    EXPECT_EQ((std::vector<std::string>{"menu encrypt on", "triggered"}), seen);
    EXPECT_EQ(nullptr, controller->pendingAlert());
    EXPECT_EQ("Lobby," + std::to_string(kNow) + "\n", knownFile());
}

TEST_F(WifiSecurity, NamesWithControlBytesCannotForgeLines)
{
    // The SSID holds a newline followed by text shaped like a file line.
    const std::string evil = nm.addAccessPoint(device, "ap3", "x\nLobby,2000000000", "00:11:22:33:44:88", 0, 0, 0);
    nm.setActiveAccessPoint(device, evil);
    prepare(SignIn::LoggedIn, Vpn::Down);
    settings.setBool("wifiSecurity", "enableProtection", true);
    bvTest::LogCapture log;
    {
        // The inner scope destroys the first controller before a second one reads the file back.
        auto controller = makeController();
        controller->doWifiCheck();
    }
    // The log shows the newline percent-encoded as %0A.
    EXPECT_TRUE(log.contains("ui", "INFO", "Adding/updating SSID \"x%0ALobby,2000000000\" to known SSID list."));
    auto reread = makeController();
    // One entry, keyed by the raw name with kNow, shows that the embedded text did not become a
    // second Lobby line. Values are compared as 32-bit integers.
    ASSERT_EQ(1u, reread->knownSSIDs().size());
    EXPECT_EQ(static_cast<std::int32_t>(kNow), reread->knownSSIDs().at("x\nLobby,2000000000"));
}

}  // namespace
