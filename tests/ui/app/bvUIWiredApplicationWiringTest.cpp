// Every connection the application makes at start-up, one row each: the
// sender's signal is raised as the sender raises it and the receiver's effect
// is looked for, on an application wired as the program wires it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <boost/make_shared.hpp>

#include "account/api/bvACCFeatureRequest.h"
#include "ui/notify/bvUIConnectionStatusController.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationReactionsTestSupport.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"

namespace {

using bvUITest::WiredApplicationRig;
using App = bvUI::Application::Impl;

constexpr int kEffectWaitMs = 10000;

// Where the row's application stands when the signal is raised.
enum class Start { Wired, Online, SignedIn, Connecting };

struct WiringRow
{
    const char* row;  // table and row, sender, signal, receiver
    Start start;
    // Raises the signal and tells whether the receiver's effect showed.
    std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> raiseAndSee;
};

std::ostream& operator<<(std::ostream& out, const WiringRow& row)
{
    return out << row.row;
}

// Raising `send` makes the effect `text` show in the log.
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> logs(std::function<void(App&)> send,
                                                                       const std::string& text)
{
    return [send, text](WiredApplicationRig& wired, bvTest::LogCapture& log) {
        send(wired.app());
        return QTest::qWaitFor([&] { return log.containsText(text); }, kEffectWaitMs);
    };
}

// Raising `send` inside a running event loop ends it, as the application's quit() does.
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> quits(std::function<void(App&)> send)
{
    return [send](WiredApplicationRig& wired, bvTest::LogCapture&) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { send(wired.app()); });
        QTimer::singleShot(kEffectWaitMs, &loop, [&] { loop.exit(1); });
        return loop.exec() == 0;
    };
}

// Raising `send` brings up a modal box with this title (answered, so that it ends).
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> showsBox(std::function<void(App&)> send,
                                                                           const QString& title)
{
    return [send, title](WiredApplicationRig& wired, bvTest::LogCapture&) {
        bvUITest::ModalBoxAnswer answer(QMessageBox::Cancel, kEffectWaitMs);
        send(wired.app());
        return QTest::qWaitFor([&] { return answer.seen(); }, kEffectWaitMs) && answer.title() == title;
    };
}

// The state before and the effect after raising `send`.
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> changes(std::function<void(App&)> arrange,
                                                                          std::function<void(App&)> send,
                                                                          std::function<bool(App&)> effect)
{
    return [arrange, send, effect](WiredApplicationRig& wired, bvTest::LogCapture&) {
        arrange(wired.app());
        wired.pump();
        if (effect(wired.app()))
            return false;  // shown before the signal: proves nothing
        send(wired.app());
        return QTest::qWaitFor([&] { return effect(wired.app()); }, kEffectWaitMs);
    };
}

// For receivers whose slot has no effect anybody can see: the connection is there.
template <class Sender, class Signal, class Receiver, class Slot>
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> connected(Sender* (*sender)(App&), Signal signal,
                                                                            Receiver* (*receiver)(App&), Slot slot)
{
    return [=](WiredApplicationRig& wired, bvTest::LogCapture&) {
        return QObject::disconnect(sender(wired.app()), signal, receiver(wired.app()), slot);
    };
}

void click(App& app, const char* name)
{
    app.mainMenu.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

QWidget* page(App& app)
{
    return app.mainMenu.findChild<QStackedWidget*>("stackedWidget")->currentWidget();
}

QAction* actionStartingWith(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text().startsWith(text))
            return action;
    return nullptr;
}

// The menu's entry starting with `text`, in the menu or any of its submenus.
QAction* entryStartingWith(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(text))
            return action;
        if (action->menu())
            if (QAction* inner = entryStartingWith(action->menu(), text))
                return inner;
    }
    return nullptr;
}

// The sign-out entry names the account once it is told to.
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> namesTheAccountOnSignOut(std::function<void(App&)> send)
{
    return changes(
        [](App& app) {
            app.account.setSubscriberID(bvACC::SubscriberID("row@example.com"));
            entryStartingWith(app.menuController.menu(), "Sign out")->setText("Sign out");
        },
        send, [](App& app) { return entryStartingWith(app.menuController.menu(), "Sign out")->text() == "Sign out (row@example.com)"; });
}

bool appletShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("bvUI::AppletDialog") && widget->isVisible())
            return true;
    return false;
}

bool windowWithTextShown(const QString& text)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            for (QLabel* label : widget->findChildren<QLabel*>())
                if (label->text() == text)
                    return true;
    return false;
}

bool cardTitled(const QString& title)
{
    for (const bvUITest::SeenCard& card : bvUITest::aliveCards())
        if (card.title == title)
            return true;
    return false;
}

// The session ends: the sign-in machine leaves loggedIn.
bool signsOut(App& app)
{
    return !app.loginStateMachine.isLoggedIn();
}

bvACC::VPN::AccountsContainer accountsOf(const std::string& subscriber)
{
    bvACC::VPN::AccountsContainer accounts;
    accounts.setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(
        bvACC::APIToken("token-row"), bvACC::Device(bvACC::DeviceID("device-row"), bvACC::Password("pw")),
        bvACC::SubscriberID(subscriber), bvACC::RegionCountryCode("")));
    return accounts;
}

// Takes the URLs the application would open in the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    QString last;
public slots:
    void open(const QUrl& url) { last = url.toString(); }
};

const QString kStartLine = "==============startVPN=================";

const WiringRow kRows[] = {
    // ---- connectServiceSignals -------------------------------------------
    {"A1 message client sigMessageReceived -> onMessageReceived", Start::Online,
     [](WiredApplicationRig& wired, bvTest::LogCapture& log) {
         wired.helper().sendBody("not a command");
         return QTest::qWaitFor([&] { return log.containsText("Could not deserialize command."); }, kEffectWaitMs);
     }},
    {"A2 message client sigConnected -> onConnectedToService", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture& log) {
         // Entering loggedOut connects to the helper.
         emit wired.app().reachabilityMonitor.connectionAvailable();
         return QTest::qWaitFor([&] { return log.containsText("Connected to service."); }, kEffectWaitMs) &&
                wired.nextCommand() == "restore_state";
     }},
    {"A3 message client sigConnectFailed -> onFailedToConnectToService", Start::Wired,
     showsBox([](App& app) { app.messageClient.sigConnectFailed()("refused"); }, "Brevanto error")},
    {"A4 application frame sigStateRestored -> aboutToRestore", Start::Online,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         int raised = 0;
         QObject::connect(&wired.app(), &App::aboutToRestore, &wired.app(), [&] { ++raised; });
         wired.helper().sendRestoredState(accountsOf("a4@example.com"));
         return QTest::qWaitFor([&] { return raised == 1; }, kEffectWaitMs);
     }},
    {"A5 aboutToRestore -> onAccountsRestored", Start::Wired,
     changes([](App&) {}, [](App& app) { emit app.aboutToRestore(accountsOf("a5@example.com")); },
             [](App& app) { return app.accountsRestored && app.account.subscriberID().toString() == "a5@example.com"; })},
    {"A6 accounts change listener -> onAccountsChanged", Start::Wired,
     changes([](App&) {},
             [](App& app) { app.accounts.setLatestLoggedIn(accountsOf("a6@example.com").getLatestLoggedIn()); },
             [](App& app) { return app.account.subscriberID().toString() == "a6@example.com"; })},
    {"A7 account change listener -> onAccountChanged", Start::Wired,
     changes([](App&) {}, [](App& app) { app.account.setSubscriberID(bvACC::SubscriberID("a7@example.com")); },
             [](App& app) {
                 const auto latest = app.accounts.getLatestLoggedIn();
                 return latest && latest->subscriberID().toString() == "a7@example.com";
             })},
    {"A8 region controller setRegionListComplete -> onVPNAfterLogin", Start::Wired,
     logs([](App& app) { emit app.regionController.setRegionListComplete(); }, "===onVPNAfterLogin===")},
    {"A9 region controller regionSelected -> startVPNforSelectedRegion", Start::Wired,
     logs(
         [](App& app) {
             bvGEO::Region region("NL", "Netherlands", "", "");
             emit app.regionController.regionSelected(region);
         },
         "startVPNforSelectedRegion:Selected region is NL")},
    {"A10 sign-in controller aborted -> quit", Start::Wired,
     quits([](App& app) { emit app.loginController.aborted(); })},
    {"A11 welcome controller aborted -> quit", Start::Wired,
     quits([](App& app) { emit app.welcomeController.aborted(); })},
    {"A12 account-creation controller aborted -> quit", Start::Wired,
     quits([](App& app) { emit app.registerController.aborted(); })},
    {"A14 connection controller updateStarted -> updateStarted", Start::Wired,
     quits([](App& app) { emit app.vpnConnectionController.updateStarted(); })},
    {"A15 connection controller updateError -> updateError", Start::Wired,
     showsBox([](App& app) { emit app.vpnConnectionController.updateError(); }, "Update error")},
    {"A16 connection controller connected -> onVPNStarted", Start::Wired,
     logs([](App& app) { emit app.vpnConnectionController.connected(); }, "=========onVPNStarted==========")},
    {"A17 connection controller disconnected -> onVPNStopped", Start::Wired,
     logs([](App& app) { emit app.vpnConnectionController.disconnected(); }, "VPN Stopped")},
    {"A18 status window buttonClicked -> onConnectionStatusButtonClicked", Start::Wired,
     logs([](App& app) { emit app.appletController.connectionStatusController()->buttonClicked(); },
          kStartLine.toStdString())},
    {"A19 update controller updateStarted -> updateApplied", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture& log) {
         // No installer was unpacked: the update ends in its error box.
         bvUITest::ModalBoxAnswer answer(QMessageBox::Ok, kEffectWaitMs);
         emit wired.app().updateController.updateStarted();
         return QTest::qWaitFor([&] { return answer.seen(); }, kEffectWaitMs) &&
                log.containsText("available port for BVUpdMonitor");
     }},
    {"A20 update controller updateError -> updateError", Start::Wired,
     showsBox([](App& app) { emit app.updateController.updateError(); }, "Update error")},
    {"A21 update controller declinedMandatoryUpdate -> quit", Start::Wired,
     quits([](App& app) { emit app.updateController.declinedMandatoryUpdate(); })},
    {"A22 torrent checker torrentClientDetected -> onTorrentClientDetected", Start::Wired,
     logs([](App& app) { emit app.btCheckerController.torrentClientDetected(); }, "===onTorrentClientDetected====")},
    {"A23 map-refresh timer timeout -> mapRefresh", Start::Wired,
     logs([](App& app) { app.mapRefreshTimer.start(0); }, "Map update failed, refreshing map location")},
    {"A24 connection controller connected -> main window on_closeButton_clicked", Start::Wired,
     changes([](App& app) { app.mainMenu.about(); }, [](App& app) { emit app.vpnConnectionController.connected(); },
             [](App& app) { return page(app)->objectName() != "aboutPage"; })},
    {"A25 torrent pop-up executionButtonPressed -> onTorrentNotificationButtonPressed", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         UrlCatcher browser;
         emit wired.app().torrentNotification.executionButtonPressed();
         return QTest::qWaitFor([&] { return !browser.last.isEmpty(); }, kEffectWaitMs);
     }},

    // ---- connectReachabilitySignals --------------------------------------
    {"B1 monitor connectionAvailable -> onReachabilityConnectionAvailable", Start::Wired,
     logs([](App& app) { emit app.reachabilityMonitor.connectionAvailable(); },
          "==== onReachabilityConnectionAvailable ====")},
    {"B2 monitor connectionUnavailable -> onReachabilityConnectionUnavailable", Start::Wired,
     logs([](App& app) { emit app.reachabilityMonitor.connectionUnavailable(); },
          "==== onReachabilityConnectionUnavailable ====")},
    {"B3 monitor connectionHTTPProxyDetected -> onReachabilityConnectionHTTPProxyDetected", Start::Wired,
     logs([](App& app) { emit app.reachabilityMonitor.connectionHTTPProxyDetected(); },
          "==== onReachabilityConnectionHTTPProxyDetected ====")},
    {"B4 monitor connectionHotspotDetected -> onReachabilityConnectionHotspotDetected", Start::Wired,
     logs([](App& app) { emit app.reachabilityMonitor.connectionHotspotDetected(); },
          "==== onReachabilityConnectionHotspotDetected ====")},
    {"B5 monitor connectionAvailable -> onInternetConnectionAvailable", Start::Wired,
     logs([](App& app) { emit app.reachabilityMonitor.connectionAvailable(); }, "Internet connection detected.")},
    {"B6 monitor connectionUnblockingStarted -> onConnectionUnblockingStarted", Start::Wired,
     logs([](App& app) { emit app.reachabilityMonitor.connectionUnblockingStarted(); }, "Started API unblocking...")},
    {"B7 monitor connectionUnblockingFinished -> onConnectionUnblockingFinished", Start::Wired,
     logs([](App& app) { emit app.reachabilityMonitor.connectionUnblockingFinished(); }, "Finished API unblocking.")},

    // ---- connectControllerSignals ----------------------------------------
    {"C3 menu connectionActionClicked -> onConnectionStatusMenuClicked", Start::Wired,
     logs([](App& app) { emit app.menuController.connectionActionClicked(); }, kStartLine.toStdString())},
    {"C4 menu_vpn_btn clicked -> onConnectionStatusChangeRequested", Start::Wired,
     logs([](App& app) { click(app, "menu_vpn_btn"); }, kStartLine.toStdString())},
    {"C5 menu_vpn_status_on clicked -> onConnectionStatusChangeRequested", Start::Wired,
     logs([](App& app) { click(app, "menu_vpn_status_on"); }, kStartLine.toStdString())},
    {"C6 menu_vpn_status_off clicked -> onConnectionStatusChangeRequested", Start::Wired,
     logs([](App& app) { click(app, "menu_vpn_status_off"); }, kStartLine.toStdString())},
    {"C1 sign-in controller successful -> menu setSignoutEmail", Start::Wired,
     namesTheAccountOnSignOut([](App& app) { emit app.loginController.successful(); })},
    {"C2 account-creation controller setSignoutEmail -> menu setSignoutEmail", Start::Wired,
     namesTheAccountOnSignOut([](App& app) { emit app.registerController.setSignoutEmail(); })},
    {"C7 main window hideMenu -> menu hideMenu", Start::Wired,
     changes([](App& app) { app.menuController.menu()->popup(QPoint(10, 10)); },
             [](App& app) { emit app.mainMenu.hideMenu(); },
             [](App& app) { return !app.menuController.menu()->isVisible(); })},
    {"C8 menu updateClicked -> performUpdate", Start::Wired,
     showsBox([](App& app) { emit app.menuController.updateClicked(); }, "Update Brevanto VPN")},
    {"C9 menu quitClicked -> quit", Start::Wired, quits([](App& app) { emit app.menuController.quitClicked(); })},
    {"C10 update controller updateReady -> menu showUpdate", Start::Wired,
     changes([](App&) {}, [](App& app) { emit app.updateController.updateReady(); },
             [](App& app) {
                 QAction* update = actionStartingWith(app.menuController.menu(), "Update available");
                 return update && update->isVisible();
             })},
    {"C11 update controller updateReady -> status icon showUpdateMessage", Start::Wired,
     changes([](App&) {}, [](App& app) { emit app.updateController.updateReady(); },
             [](App& app) { return app.systemIconViewController.currentIconPath().contains("warning"); })},
    {"C12 update controller updateReady -> setWidgetPosition", Start::Wired,
     changes([](App& app) { app.mainMenu.move(0, 500); }, [](App& app) { emit app.updateController.updateReady(); },
             [](App& app) { return app.mainMenu.y() != 500; })},
    {"C13 update controller updateReady -> showUpdateNotification", Start::Wired,
     changes([](App& app) { app.mainMenu.hide(); }, [](App& app) { emit app.updateController.updateReady(); },
             [](App&) { return cardTitled("New update available!"); })},
    {"C14 feature poller updateFeatureStatus -> menu onUpdateFeatureStatus", Start::Wired,
     connected(+[](App& app) { return &app.featureController; }, &bvUI::FeatureController::updateFeatureStatus,
               +[](App& app) { return &app.menuController; }, &bvUI::MenuController::onUpdateFeatureStatus)},
    {"C15 feature poller updateFeatureStatus -> onUpdateFeatureStatus", Start::Wired,
     logs([](App& app) { emit app.featureController.updateFeatureStatus(bvACC::FeatureRequest()); },
          "====onUpdateFeatureStatus===")},
    {"C16 feature poller invalidAPISession -> handleInvalidAPISession", Start::SignedIn,
     changes([](App&) {}, [](App& app) { emit app.featureController.invalidAPISession("expired"); }, signsOut)},
    {"C17 update controller mustApplyUpdate -> showMustApplyUpdate", Start::Wired,
     showsBox([](App& app) { emit app.updateController.mustApplyUpdate(); }, "Update required")},
    // The same signal also brings up the application's error box (A20): answered.
    {"C18 update controller updateError -> menu hideUpdate", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         App& app = wired.app();
         const auto updateShown = [&app] {
             QAction* update = actionStartingWith(app.menuController.menu(), "Update available");
             return update && update->isVisible();
         };
         app.menuController.showUpdate();
         if (!updateShown())
             return false;
         bvUITest::ModalBoxAnswer answer(QMessageBox::Ok, kEffectWaitMs);
         emit app.updateController.updateError();
         return QTest::qWaitFor([&] { return answer.seen() && !updateShown(); }, kEffectWaitMs);
     }},
    {"C19 menu showStatusWindow -> status window show", Start::Wired,
     changes([](App&) {}, [](App& app) { emit app.menuController.showStatusWindow(); },
             [](App&) { return appletShown(); })},
    {"C20 menu signOutClicked -> onSignOutClicked", Start::SignedIn,
     changes([](App&) {}, [](App& app) { emit app.menuController.signOutClicked(); }, signsOut)},
    {"C21 menu hideStatusWindow -> status window hide", Start::Wired,
     changes([](App& app) { app.appletController.show(); },
             [](App& app) { emit app.menuController.hideStatusWindow(); }, [](App&) { return !appletShown(); })},
    {"C22 status window windowOpened -> showConnectionWindow", Start::SignedIn,
     logs([](App& app) { emit app.appletController.windowOpened(true); }, "Bandwidth timer:")},
    {"C23 menu showStatusWindow -> onConnectionWndActive", Start::SignedIn,
     logs([](App& app) { emit app.menuController.showStatusWindow(); }, "Bandwidth timer:")},
    {"C24 menu hideStatusWindow -> onConnectionWndInactive", Start::SignedIn,
     logs([](App& app) { emit app.menuController.hideStatusWindow(); }, "Bandwidth timer:")},
    {"C25 main window updateDataUsage -> usage poller performBandwidthRequest", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         emit wired.app().mainMenu.updateDataUsage();
         return QTest::qWaitFor([&] { return !wired.callsTo("/v2/subscriber_usage").empty(); }, kEffectWaitMs);
     }},
    {"C26 main window updateDataUsage -> feature poller performFeatureRequest", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         emit wired.app().mainMenu.updateDataUsage();
         return QTest::qWaitFor([&] { return !wired.callsTo("/v2/subscriber_features").empty(); }, kEffectWaitMs);
     }},
    {"C27 usage poller updateBandwidthStatus -> menu onUpdateBandwidthStatus", Start::Wired,
     connected(+[](App& app) { return &app.bandwidthController; }, &bvUI::BandwidthController::updateBandwidthStatus,
               +[](App& app) { return &app.menuController; }, &bvUI::MenuController::onUpdateBandwidthStatus)},
    {"C28 usage poller invalidAPISession -> handleInvalidAPISession", Start::SignedIn,
     changes([](App&) {}, [](App& app) { emit app.bandwidthController.invalidAPISession("expired"); }, signsOut)},
    {"C29 menu aboutClicked -> main window about", Start::Wired,
     changes([](App&) {}, [](App& app) { emit app.menuController.aboutClicked(); },
             [](App& app) { return page(app)->objectName() == "aboutPage"; })},
    {"C30 main window adtrackerClicked -> menu onAdTrackerClicked", Start::SignedIn,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         emit wired.app().mainMenu.adtrackerClicked();
         return QTest::qWaitFor([&] { return !wired.callsTo("/v2/feature_configure").empty(); }, kEffectWaitMs);
     }},
    {"C31 application invalidAPISession -> handleInvalidAPISession", Start::SignedIn,
     changes([](App&) {}, [](App& app) { emit app.invalidAPISession("expired"); }, signsOut)},
    {"C32 main window invalidAPISession -> handleInvalidAPISession", Start::SignedIn,
     changes([](App&) {}, [](App& app) { emit app.mainMenu.invalidAPISession("expired"); }, signsOut)},
    {"C33 loginButton clicked -> login", Start::Wired,
     logs([](App& app) { click(app, "loginButton"); }, "Showing the login dialog")},
    {"C34 registerButton clicked -> onRegisterUser", Start::Wired,
     logs([](App& app) { click(app, "registerButton"); }, "Showing the register dialog")},
    {"C35 login_signin_btn clicked -> login", Start::Wired,
     logs([](App& app) { click(app, "login_signin_btn"); }, "Showing the login dialog")},
    {"C36 register_signin_btn clicked -> login", Start::Wired,
     logs([](App& app) { click(app, "register_signin_btn"); }, "Showing the login dialog")},
    {"C37 signup_btn clicked -> onRegisterUser", Start::Wired,
     logs([](App& app) { click(app, "signup_btn"); }, "Showing the register dialog")},
    {"C38 notification_button clicked -> applyUpdate", Start::Wired,
     logs(
         [](App& app) {
             app.inAppNotifyController.showUpdateAvailable();
             click(app, "notification_button");
         },
         "Could not apply update: an update is not available.")},
    {"C39 main window hideWidget -> menu onWidgetHideClicked", Start::Wired,
     connected(+[](App& app) { return &app.mainMenu; }, &bvUI::MainMenu::hideWidget,
               +[](App& app) { return &app.menuController; }, &bvUI::MenuController::onWidgetHideClicked)},
    {"C40 over_bandwidth_turnoff_btn clicked -> stopVPN", Start::Connecting,
     logs([](App& app) { click(app, "over_bandwidth_turnoff_btn"); }, "Stopping VPN -- was connecting...")},
    {"C41 over_bandwidth_turnoff_btn clicked -> onOverBandwidthOff", Start::Wired,
     logs([](App& app) { click(app, "over_bandwidth_turnoff_btn"); },
          "Over bandwidth screen shown - turn off button clicked.")},
    {"C42 wifiSecurity_button clicked -> transitionUI", Start::Wired,
     changes(
         [](App& app) {
             app.mainMenu.onboardingPending = false;
             app.mainMenu.about();
         },
         [](App& app) { click(app, "wifiSecurity_button"); },
         [](App& app) { return page(app)->objectName() == "menuPage"; })},
    {"C43 menu updateWidgetPosition -> setWidgetPosition", Start::Wired,
     changes([](App& app) { app.mainMenu.move(0, 500); },
             [](App& app) { emit app.menuController.updateWidgetPosition(); },
             [](App& app) { return app.mainMenu.y() != 500; })},
    {"C44 status icon showWidget -> onWidgetShowClicked", Start::Wired,
     logs([](App& app) { emit app.systemIconViewController.showWidget(); }, "==== onWidgetShowClicked ====")},
    {"C45 status icon hideWidget -> main window hide", Start::Wired,
     changes([](App& app) { app.mainMenu.show(); }, [](App& app) { emit app.systemIconViewController.hideWidget(); },
             [](App& app) { return !app.mainMenu.isVisible(); })},
    {"C46 status icon setMenu -> setContextMenu", Start::Wired,
     logs([](App& app) { emit app.systemIconViewController.setMenu(); }, "==== setContextMenu ====")},
    {"C47 menu turnOnVPN -> performUserInitiatedVPNConnect", Start::Wired,
     changes([](App& app) { app.settings.setVPNEnabled(false); },
             [](App& app) { emit app.menuController.turnOnVPN(); },
             [](App& app) { return app.settings.isVPNEnabled() && app.connectionStateMachine.isConnecting(); })},
    {"C48 Wi-Fi security controller wifiSecurityTriggered -> onWifiSecurity", Start::Wired,
     logs(
         [](App& app) {
             app.settings.setBool("wifiSecurity", "enableProtection", true);
             emit app.wifiSecurityController.wifiSecurityTriggered();
         },
         "New user triggered Wi-Fi security. Show them onboarding flow")},
    {"C49 Wi-Fi security controller wifiSecurityNotification -> showWifiSecurityNotLoggedIn", Start::Wired,
     changes([](App& app) { app.mainMenu.hide(); },
             [](App& app) { emit app.wifiSecurityController.wifiSecurityNotification(); },
             [](App&) { return cardTitled("Wi-Fi Security"); })},
    {"C50 unsecured Wi-Fi warning wifiWarningTriggered -> onWifiSecurity", Start::Wired,
     logs(
         [](App& app) {
             app.settings.setBool("wifiSecurity", "enableProtection", true);
             emit app.wifiSecurityWarning.wifiWarningTriggered();
         },
         "New user triggered Wi-Fi security. Show them onboarding flow")},
    {"C51 wifiOnboarding_button clicked -> onboarding window hide", Start::Wired,
     changes([](App& app) { app.wifiSecurityOnboarding.show(); },
             [](App& app) {
                 app.wifiSecurityOnboarding.findChild<QPushButton*>("wifiOnboarding_button")->click();
             },
             [](App& app) { return !app.wifiSecurityOnboarding.isVisible(); })},
    {"C52 wifiOnboarding_button clicked -> main window showOnboardingDialog", Start::Wired,
     logs([](App& app) { app.wifiSecurityOnboarding.findChild<QPushButton*>("wifiOnboarding_button")->click(); },
          "Show Brevanto VPN window...")},
    {"C53 menu wifiSecurityProtectionSettingsChanged -> onWifiSecurityProtectionStatusChanged", Start::Wired,
     connected(+[](App& app) { return &app.menuController; },
               &bvUI::MenuController::wifiSecurityProtectionSettingsChanged, +[](App& app) { return &app; },
               &App::onWifiSecurityProtectionStatusChanged)},
    {"C54 menu testClicked -> Wi-Fi security controller showUnsecureNetworkWarning", Start::Wired,
     changes([](App&) {}, [](App& app) { emit app.menuController.testClicked(); },
             [](App&) { return windowWithTextShown("Warning - Wi-Fi not secure"); })},
    {"C55 menu testOnboardingClicked -> onTestOnboardingClicked", Start::Wired,
     logs([](App& app) { emit app.menuController.testOnboardingClicked(); }, "Show test onboarding dialog")},
    {"C56 main window authenticated -> onboarded", Start::Wired,
     logs([](App& app) { emit app.mainMenu.authenticated("c56@example.com", "token"); },
          "User onboarded successfully")},
    {"C57 menu overbandwidth -> stopVPN", Start::Connecting,
     logs([](App& app) { emit app.menuController.overbandwidth(); }, "Stopping VPN -- was connecting...")},
    {"C58 torrent_button_no_exit clicked -> onWillingLeaveTorrentRegion", Start::Wired,
     logs([](App& app) { click(app, "torrent_button_no_exit"); }, "startVPNforSelectedRegion:Selected region is ")},
    {"C59 torrent_button_exit_region clicked -> onWillingLeaveTorrentRegion", Start::Wired,
     logs([](App& app) { click(app, "torrent_button_exit_region"); },
          "startVPNforSelectedRegion:Selected region is ")},

    // Last: the client winds down.
    {"A13 application aboutToQuit -> onAboutToQuit", Start::Wired,
     logs([](App&) { QMetaObject::invokeMethod(qApp, "aboutToQuit"); }, "Quitting Brevanto VPN...")},
};

class Wiring : public ::testing::TestWithParam<WiringRow>
{
};

TEST_P(Wiring, TheSendersSignalReachesItsReceiver)
{
    const WiringRow& row = GetParam();
    WiredApplicationRig wired;
    switch (row.start) {
    case Start::Wired:
        break;
    case Start::Online:
        ASSERT_TRUE(wired.comeOnline());
        break;
    case Start::SignedIn:
        ASSERT_TRUE(wired.signIn());
        break;
    case Start::Connecting: {
        // Discovery answers late: the attempt is still connecting meanwhile.
        ASSERT_TRUE(wired.signIn());
        bvTest::MockWebApi::Reply late = bvTest::MockWebApi::success(R"({"current_time":1800000000,"ips":[]})");
        late.latencyMs = 3000;
        wired.api().setReply(WiredApplicationRig::kDiscoverPath, late);
        wired.toggle();
        ASSERT_TRUE(wired.waitForConnectionState("connecting"));
        break;
    }
    }
    bvTest::LogCapture log;
    EXPECT_TRUE(row.raiseAndSee(wired, log)) << row << "\n" << log.dump();
}

INSTANTIATE_TEST_SUITE_P(EveryRow, Wiring, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<WiringRow>& info) {
                             const std::string name = info.param.row;
                             return name.substr(0, name.find(' '));
                         });

}  // namespace

#include "bvUIWiredApplicationWiringTest.moc"
