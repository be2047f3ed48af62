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
#include <QState>
#include <QStateMachine>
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

// Each row's limit, ten seconds, for its effect to show. quits() and showsBox() also use it as the
// deadline for the loop's guard timer and for the box's answer, so a row that never sees its
// effect fails after this long rather than hanging.
constexpr int kEffectWaitMs = 10000;

// Where the row's application stands when the signal is raised.
enum class Start { Wired, Online, SignedIn, Connecting };

// The row's text runs from its first character to its first space, as in "A1" or "C23", and that
// part becomes the test's name when the suite is instantiated. That part must therefore differ
// between any two rows, since googletest needs distinct parameter names.
struct WiringRow
{
    const char* row;  // table and row, sender, signal, receiver
    // The test brings a fresh rig to this point before the log capture starts and before
    // raiseAndSee runs.
    Start start;
    // Raises the signal and tells whether the receiver's effect showed.
    std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> raiseAndSee;
};

// googletest prints a row through this operator, and so does the failure message in the test. Only
// the row's text is printed; the function in the row is not.
std::ostream& operator<<(std::ostream& out, const WiringRow& row)
{
    return out << row.row;
}

// Raising `send` makes the effect `text` show in the log.
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> logs(std::function<void(App&)> send,
                                                                       const std::string& text)
{
    // send and text are captured by value so the returned function can outlive the arguments.
    // qWaitFor keeps processing events while it polls, so slots on queued connections run before
    // the timeout. The result is false once kEffectWaitMs passes without the text appearing in the
    // log.
    return [send, text](WiredApplicationRig& wired, bvTest::LogCapture& log) {
        send(wired.app());
        return QTest::qWaitFor([&] { return log.containsText(text); }, kEffectWaitMs);
    };
}

// Raising `send` inside a running event loop ends it, as the application's quit() does.
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> quits(std::function<void(App&)> send)
{
    // The nested loop gives quit() something to end. send is posted at 0 ms so it runs only once
    // exec() is under way. The guard timer ends the loop with 1, so exec() returns 0 only when
    // something else ends the loop with code 0.
    return [send](WiredApplicationRig& wired, bvTest::LogCapture&) {
        QEventLoop loop;
        // Both timers take the loop as their context object. If the loop is gone, they are
        // dropped, so they cannot fire after the function returns.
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
        // The answerer is made before send. If the receiver opens the box in a loop of its own
        // inside send, only an answerer that already waits can close it and let send return.
        // Cancel is the button it presses.
        bvUITest::ModalBoxAnswer answer(QMessageBox::Cancel, kEffectWaitMs);
        send(wired.app());
        // The answerer has to see a box within the time limit, and that box's title must also
        // equal the expected one. A box with any other title makes the row fail.
        return QTest::qWaitFor([&] { return answer.seen(); }, kEffectWaitMs) && answer.title() == title;
    };
}

// Reads the text of the main window's notification header label, found by its object name. A26 and
// A28 compare it with the restart banner's title.
QString bannerTitle(App& app)
{
    return app.mainMenu.findChild<QLabel*>("notification_header_text")->text();
}

// The state before and the effect after raising `send`.
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> changes(std::function<void(App&)> arrange,
                                                                          std::function<void(App&)> send,
                                                                          std::function<bool(App&)> effect)
{
    return [arrange, send, effect](WiredApplicationRig& wired, bvTest::LogCapture&) {
        // The arrange step runs and then events are pumped, so that the arranged state has settled
        // before the effect is tested for the first time.
        arrange(wired.app());
        wired.pump();
        if (effect(wired.app()))
            return false;  // shown before the signal: proves nothing
        // The signal is raised only after the effect was shown to be false. A receiver that does
        // nothing then cannot pass.
        send(wired.app());
        return QTest::qWaitFor([&] { return effect(wired.app()); }, kEffectWaitMs);
    };
}

// For receivers whose slot has no effect anybody can see: the connection is there.
template <class Sender, class Signal, class Receiver, class Slot>
std::function<bool(WiredApplicationRig&, bvTest::LogCapture&)> connected(Sender* (*sender)(App&), Signal signal,
                                                                            Receiver* (*receiver)(App&), Slot slot)
{
    // QObject::disconnect with member pointers returns true only when such a connection exists, so
    // the row proves the hook-up is there, not what the slot does. The connection is gone
    // afterwards, which matters to no other row because each row gets a fresh rig.
    return [=](WiredApplicationRig& wired, bvTest::LogCapture&) {
        return QObject::disconnect(sender(wired.app()), signal, receiver(wired.app()), slot);
    };
}

// Looks up the button by object name among the main window's descendants. click() emits clicked()
// at once, so the receiver runs within this call.
void click(App& app, const char* name)
{
    app.mainMenu.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

// The page the main window's stacked widget shows now. Rows tell pages apart by object name, such
// as "aboutPage" or "menuPage".
QWidget* page(App& app)
{
    return app.mainMenu.findChild<QStackedWidget*>("stackedWidget")->currentWidget();
}

// Searches only the menu's own entries, not its submenus. It returns the first entry whose text
// starts with `text`, so a longer label still matches. It returns nullptr when no entry matches.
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
    // Searches depth first. The menu's own entries come before a submenu's entries only up to the
    // point where that submenu's entry is met, and the first match in that order is returned.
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
    // The arrange step gives the account a subscriber and resets the entry to the bare "Sign out".
    // The effect is then false before the signal. It turns true only once the receiver appends the
    // subscriber in parentheses, which is the form the effect compares against.
    return changes(
        [](App& app) {
            app.account.setSubscriberID(bvACC::SubscriberID("row@example.com"));
            entryStartingWith(app.menuController.menu(), "Sign out")->setText("Sign out");
        },
        send, [](App& app) { return entryStartingWith(app.menuController.menu(), "Sign out")->text() == "Sign out (row@example.com)"; });
}

// Matches top-level widgets by class name through the meta-object, so a subclass also counts. Any
// visible one is enough.
bool appletShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("bvUI::AppletDialog") && widget->isVisible())
            return true;
    return false;
}

// Compares every label of every visible top-level widget with `text`. Only an exact match counts.
bool windowWithTextShown(const QString& text)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            for (QLabel* label : widget->findChildren<QLabel*>())
                if (label->text() == text)
                    return true;
    return false;
}

// Looks for an exact title among the cards that bvUITest::aliveCards() reports. C13 and C49 hide
// the main window first and then wait for their card here.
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
    // Rows that use this effect start SignedIn. From the Wired start it would already be true, and
    // changes() would reject the row before raising the signal.
    return !app.loginStateMachine.isLoggedIn();
}

// Builds a container whose latest signed-in account carries `subscriber`. Its token, device,
// password and empty region code are fixed, so the rows that use it differ only in the subscriber.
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
    // Registering a handler for the https scheme makes QDesktopServices::openUrl call this
    // object's open slot, by name, instead of opening a browser. The handler is removed in the
    // destructor, so nothing that outlives the row is called. The slot needs Q_OBJECT, which is
    // why the file includes its own moc output at its end.
    UrlCatcher() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    // Holds the last URL opened, and stays empty until one is. A25 waits for it to become
    // non-empty.
    QString last;
public slots:
    void open(const QUrl& url) { last = url.toString(); }
};

// A18 and C3 to C6 all wait for this same line. Each of them passes once its signal has led to
// that point of the start path.
const QString kStartLine = "==============startVPN=================";

// The rows are grouped under the connect function named in each separator. C3 to C6 come before
// C1, and A13 is placed last. The order only sets the instances' order, since each instance builds
// its own rig.
const WiringRow kRows[] = {
    // ---- connectServiceSignals -------------------------------------------
    {"A1 message client sigMessageReceived -> onMessageReceived", Start::Online,
     [](WiredApplicationRig& wired, bvTest::LogCapture& log) {
         // A body that cannot be read as a command still reaches the receiver. Its error line in
         // the log is therefore the proof that the message arrived.
         wired.helper().sendBody("not a command");
         return QTest::qWaitFor([&] { return log.containsText("Could not deserialize command."); }, kEffectWaitMs);
     }},
    {"A2 message client sigConnected -> onConnectedToService", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture& log) {
         // Entering loggedOut connects to the helper.
         emit wired.app().reachabilityMonitor.connectionAvailable();
         // The helper's first command is read only after the log line shows, because && stops at
         // the first false. The row needs both the log line and a restore_state request.
         return QTest::qWaitFor([&] { return log.containsText("Connected to service."); }, kEffectWaitMs) &&
                wired.nextCommand() == "restore_state";
     }},
    {"A3 message client sigConnectFailed -> onFailedToConnectToService", Start::Wired,
     showsBox([](App& app) { app.messageClient.sigConnectFailed()("refused", boost::system::error_code()); }, "Brevanto error")},
    {"A4 application frame sigStateRestored -> aboutToRestore", Start::Online,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         // Counts raises through a connection of its own. The wait ends as soon as the count
         // reaches exactly one.
         int raised = 0;
         QObject::connect(&wired.app(), &App::aboutToRestore, &wired.app(), [&] { ++raised; });
         // The restored state from the helper is what makes the application frame raise
         // aboutToRestore.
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
                 // A6 checks this link the other way. Here, changing the account's subscriber has
                 // to show in the container's latest signed-in account, and a null latest counts
                 // as no effect.
                 const auto latest = app.accounts.getLatestLoggedIn();
                 return latest && latest->subscriberID().toString() == "a7@example.com";
             })},
    {"A8 region controller setRegionListComplete -> onVPNAfterLogin", Start::Wired,
     logs([](App& app) { emit app.regionController.setRegionListComplete(); }, "===onVPNAfterLogin===")},
    {"A9 region controller regionSelected -> startVPNforSelectedRegion", Start::Wired,
     logs(
         [](App& app) {
             // Only the region's code and name are given. The log text the row waits for ends with
             // that same code.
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
     // The client that asked hands over to its monitor; with none waiting it
     // starts the new program itself.
     logs(
         [](App& app) {
             // The flag is set before the signal, as it is in A15, so that the receiver runs with
             // an update marked as being applied.
             app.updateApplying = true;
             emit app.vpnConnectionController.updateStarted();
         },
         "The update started and no monitor of this client's waits for it")},
    {"A15 connection controller updateError -> updateError", Start::Wired,
     showsBox(
         [](App& app) {
             app.updateApplying = true;
             emit app.vpnConnectionController.updateError();
         },
         "Update error")},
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
         // The Ok answerer is made before the signal, because the error box appears within the
         // update's handling.
         emit wired.app().updateController.updateStarted();
         // The log is read once, after the box has been seen, not polled. The port line must
         // therefore already be in the log by the time the box shows.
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
         // The catcher stays alive for the whole row, so a URL the receiver opens lands in `last`
         // rather than in a browser.
         UrlCatcher browser;
         emit wired.app().torrentNotification.executionButtonPressed();
         return QTest::qWaitFor([&] { return !browser.last.isEmpty(); }, kEffectWaitMs);
     }},
    {"A26 update restart begun -> showRestartingForUpdate", Start::Wired,
     changes([](App&) {}, [](App& app) { emit app.updateRestart.begun(); },
             [](App& app) { return bannerTitle(app) == "Brevanto VPN was updated: restarting"; })},
    {"A27 update restart readyToEnd -> endForUpdate", Start::Wired,
     quits([](App& app) { emit app.updateRestart.readyToEnd(); })},
    {"A28 update restart gaveUp -> stayAfterUpdateRestart", Start::Wired,
     changes([](App& app) { app.inAppNotifyController.showRestartingForUpdate(); },
             [](App& app) { emit app.updateRestart.gaveUp(); },
             [](App& app) { return bannerTitle(app) != "Brevanto VPN was updated: restarting"; })},
    {"A29 update monitor watch told -> endForMonitor", Start::Wired,
     quits([](App& app) { emit app.monitorWatch.told(); })},
    {"A30 update monitor watch notTold -> startInPlaceWithoutMonitor", Start::Wired,
     logs([](App& app) { emit app.monitorWatch.notTold(); },
          "The client starts the new program itself once it is in place.")},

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
                 // The entry must exist and be visible. A missing entry makes the effect false,
                 // not a crash.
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
         // This row is written out by hand rather than through changes(). The same signal opens a
         // modal box, and the box must be answered while the row waits.
         App& app = wired.app();
         const auto updateShown = [&app] {
             QAction* update = actionStartingWith(app.menuController.menu(), "Update available");
             return update && update->isVisible();
         };
         // The entry is shown first. If it does not show, the row fails, just as changes() fails
         // an effect that is already true before the signal.
         app.menuController.showUpdate();
         if (!updateShown())
             return false;
         // The answerer is made before the signal. The wait then needs both the box to have been
         // seen and the entry to be hidden.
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
    // The menu's entry also shows or hides the status window, whose report
    // (C22) restarts the pollers too: that road is closed first, so that only
    // the row's own connection can.
    {"C23 menu showStatusWindow -> onConnectionWndActive", Start::SignedIn,
     logs(
         [](App& app) {
             QObject::disconnect(&app.appletController, &bvUI::AppletController::windowOpened, &app,
                                 &App::showConnectionWindow);
             // With the status window's own report no longer hooked up, the "Bandwidth timer:"
             // line can only come from the menu's connection to onConnectionWndActive.
             emit app.menuController.showStatusWindow();
         },
         "Bandwidth timer:")},
    {"C24 menu hideStatusWindow -> onConnectionWndInactive", Start::SignedIn,
     logs(
         [](App& app) {
             QObject::disconnect(&app.appletController, &bvUI::AppletController::windowOpened, &app,
                                 &App::showConnectionWindow);
             // The same blocking as in C23 applies here, so the log line is laid to the menu's
             // connection to onConnectionWndInactive.
             emit app.menuController.hideStatusWindow();
         },
         "Bandwidth timer:")},
    {"C25 main window updateDataUsage -> usage poller performBandwidthRequest", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         // The effect is looked for at the mock web API. The row passes once any call to the usage
         // path has been recorded there.
         emit wired.app().mainMenu.updateDataUsage();
         return QTest::qWaitFor([&] { return !wired.callsTo("/v2/subscriber_usage").empty(); }, kEffectWaitMs);
     }},
    {"C26 main window updateDataUsage -> feature poller performFeatureRequest", Start::Wired,
     [](WiredApplicationRig& wired, bvTest::LogCapture&) {
         // This is the same signal as C25. A second row checks its other receiver, which shows as
         // a call to the features path.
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
         // The receiver's effect shows only as a call to the feature configuration path on the
         // mock web API.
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
             // The banner is first put into its update-available form, so the button's click goes
             // to applyUpdate. With no update offered, the refusal line in the log is the proof
             // that applyUpdate ran.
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
             // With onboarding no longer pending and the about page showing, the effect is false
             // before the click. The click must then lead to the menu page.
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
             // Protection is turned on before the signal, and the row then waits for the
             // onboarding line. C50 does the same for the warning's signal.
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
                 // The button is looked up in the onboarding window, which click() could not find
                 // because it searches only the main window.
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

// Takes one instance per row of kRows, each named by its row's first word.
class Wiring : public ::testing::TestWithParam<WiringRow>
{
};

// Every instance builds its own rig. A connection that one row removes, or a state that one row
// leaves behind, therefore never reaches another row.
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
        // The discovery reply is held back for three seconds. The attempt stays in "connecting"
        // for that long, and rows C40 and C57 must stop it within that time.
        bvTest::MockWebApi::Reply late = bvTest::MockWebApi::success(R"({"current_time":1800000000,"ips":[]})");
        late.latencyMs = 3000;
        wired.api().setReply(WiredApplicationRig::kDiscoverPath, late);
        // Starts the attempt from the signed-in client. The wait that follows makes sure the
        // attempt has entered "connecting" before the row's signal is raised.
        wired.toggle();
        ASSERT_TRUE(wired.waitForConnectionState("connecting"));
        break;
    }
    }
    // The capture is made only after the rig reaches its start. A line that the setup logs
    // therefore does not satisfy a row that waits for the same text.
    bvTest::LogCapture log;
    // On failure, the message gives the row's full text through operator<< and then the captured
    // log.
    EXPECT_TRUE(row.raiseAndSee(wired, log)) << row << "\n" << log.dump();
}

// Every hook-up of a state's entered() or exited() to its receiver, one row
// each, as the application makes them: 23 of the sign-in machine's states and 46
// of the connection machine's.
struct HookUpRow
{
    // Used as the failure message of every check that belongs to this row.
    const char* row;
    bool signIn;           // the sign-in machine's state, else the connection machine's
    // The state is found by object name with findChild, searching only within the machine that
    // signIn selects.
    const char* state;     // the state's name
    // This is the bare signal name, without parentheses. The test adds "()" to it, so only signals
    // without arguments can be named here.
    const char* signal;    // "entered" or "exited"
    // hookUpReceiver maps this key to an object. Any key it does not know falls through to the
    // application.
    const char* receiver;  // app, icon, menu, regions, statusWindow
    // Named without arguments, like the signal. The slot must take none for the string signature
    // the test builds to match it.
    const char* slot;
};

// One state and signal can appear in several rows with different receivers. For example, loggedIn
// entered reaches the icon, the menu twice and the app three times. Each row removes its own
// connection, so no two rows may name the same connection.
const HookUpRow kHookUps[] = {
    {"sign-in 1: loggedOut exited -> app onLoggedOutExited", true, "loggedOut", "exited", "app", "onLoggedOutExited"},
    {"sign-in 2: signingIn entered -> app onSigningInEntered", true, "signingIn", "entered", "app", "onSigningInEntered"},
    {"sign-in 3: signingIn exited -> app onSigningInExited", true, "signingIn", "exited", "app", "onSigningInExited"},
    {"sign-in 4: loggedIn exited -> app onLoggedInExited", true, "loggedIn", "exited", "app", "onLoggedInExited"},
    {"sign-in 5: signingOut entered -> app onSigningOutEntered", true, "signingOut", "entered", "app", "onSigningOutEntered"},
    {"sign-in 6: signingOut exited -> app onSigningOutExited", true, "signingOut", "exited", "app", "onSigningOutExited"},
    {"sign-in 7: loggedOut entered -> app onLoggedOutEntered", true, "loggedOut", "entered", "app", "onLoggedOutEntered"},
    {"sign-in 8: loggedIn entered -> app onLoggedInEntered", true, "loggedIn", "entered", "app", "onLoggedInEntered"},
    {"sign-in 9: loggedIn entered -> app initVPNAfterLogin", true, "loggedIn", "entered", "app", "initVPNAfterLogin"},
    {"sign-in 10: offline entered -> app onOfflineEntered", true, "offline", "entered", "app", "onOfflineEntered"},
    {"sign-in 11: offline exited -> app onOfflineExited", true, "offline", "exited", "app", "onOfflineExited"},
    {"sign-in 12: hotspot entered -> app onLoginHotspotEntered", true, "hotspot", "entered", "app", "onLoginHotspotEntered"},
    {"sign-in 13: hotspot exited -> app onLoginHotspotExited", true, "hotspot", "exited", "app", "onLoginHotspotExited"},
    {"sign-in 14: waiting entered -> app onLoginWaitingForProxyAuthEntered", true, "waiting", "entered", "app", "onLoginWaitingForProxyAuthEntered"},
    {"sign-in 15: waiting exited -> app onLoginWaitingForProxyAuthExited", true, "waiting", "exited", "app", "onLoginWaitingForProxyAuthExited"},
    {"sign-in 16: loggedIn entered -> icon show", true, "loggedIn", "entered", "icon", "show"},
    {"sign-in 17: loggedIn entered -> menu showSignOut", true, "loggedIn", "entered", "menu", "showSignOut"},
    {"sign-in 18: loggedIn exited -> menu hideSignOut", true, "loggedIn", "exited", "menu", "hideSignOut"},
    {"sign-in 19: loggedIn entered -> menu showConnectionStatus", true, "loggedIn", "entered", "menu", "showConnectionStatus"},
    {"sign-in 20: loggedIn exited -> menu hideConnectionStatus", true, "loggedIn", "exited", "menu", "hideConnectionStatus"},
    {"sign-in 21: signingOut entered -> app clearAccount", true, "signingOut", "entered", "app", "clearAccount"},
    {"sign-in 22: loggedOut entered -> app onLoggedOut", true, "loggedOut", "entered", "app", "onLoggedOut"},
    {"sign-in 23: loggedIn entered -> app updateBandwidthUsageOnLogin", true, "loggedIn", "entered", "app", "updateBandwidthUsageOnLogin"},
    {"connection 1: disconnected entered -> app onDisconnectedEntered", false, "disconnected", "entered", "app", "onDisconnectedEntered"},
    {"connection 2: disconnected exited -> app onDisconnectedExited", false, "disconnected", "exited", "app", "onDisconnectedExited"},
    {"connection 3: connecting entered -> app onConnectingEntered", false, "connecting", "entered", "app", "onConnectingEntered"},
    {"connection 4: connecting exited -> app onConnectingExited", false, "connecting", "exited", "app", "onConnectingExited"},
    {"connection 5: reconnecting entered -> app onReconnectingEntered", false, "reconnecting", "entered", "app", "onReconnectingEntered"},
    {"connection 6: reconnecting exited -> app onReconnectingExited", false, "reconnecting", "exited", "app", "onReconnectingExited"},
    {"connection 7: connected entered -> app onConnectedEntered", false, "connected", "entered", "app", "onConnectedEntered"},
    {"connection 8: connected exited -> app onConnectedExited", false, "connected", "exited", "app", "onConnectedExited"},
    {"connection 9: disconnecting entered -> app onDisconnectingEntered", false, "disconnecting", "entered", "app", "onDisconnectingEntered"},
    {"connection 10: disconnecting exited -> app onDisconnectingExited", false, "disconnecting", "exited", "app", "onDisconnectingExited"},
    {"connection 11: cancelling entered -> app onCancellingEntered", false, "cancelling", "entered", "app", "onCancellingEntered"},
    {"connection 12: cancelling exited -> app onCancellingExited", false, "cancelling", "exited", "app", "onCancellingExited"},
    {"connection 13: noInternet entered -> app onNoInternetEntered", false, "noInternet", "entered", "app", "onNoInternetEntered"},
    {"connection 14: noInternet exited -> app onNoInternetExited", false, "noInternet", "exited", "app", "onNoInternetExited"},
    {"connection 15: hotspot entered -> app onHotspotEntered", false, "hotspot", "entered", "app", "onHotspotEntered"},
    {"connection 16: hotspot exited -> app onHotspotExited", false, "hotspot", "exited", "app", "onHotspotExited"},
    {"connection 17: waiting entered -> app onWaitingForProxyAuthEntered", false, "waiting", "entered", "app", "onWaitingForProxyAuthEntered"},
    {"connection 18: waiting exited -> app onWaitingForProxyAuthExited", false, "waiting", "exited", "app", "onWaitingForProxyAuthExited"},
    {"connection 19: connected entered -> icon setConnected", false, "connected", "entered", "icon", "setConnected"},
    {"connection 20: disconnected entered -> icon setDisconnected", false, "disconnected", "entered", "icon", "setDisconnected"},
    {"connection 21: connecting entered -> icon setConnecting", false, "connecting", "entered", "icon", "setConnecting"},
    {"connection 22: reconnecting entered -> icon setConnecting", false, "reconnecting", "entered", "icon", "setConnecting"},
    {"connection 23: disconnecting entered -> icon setDisconnecting", false, "disconnecting", "entered", "icon", "setDisconnecting"},
    {"connection 24: noInternet entered -> icon setNoInternet", false, "noInternet", "entered", "icon", "setNoInternet"},
    {"connection 25: connecting entered -> statusWindow connecting", false, "connecting", "entered", "statusWindow", "connecting"},
    {"connection 26: reconnecting entered -> statusWindow connecting", false, "reconnecting", "entered", "statusWindow", "connecting"},
    {"connection 27: connected entered -> statusWindow connected", false, "connected", "entered", "statusWindow", "connected"},
    {"connection 28: disconnecting entered -> statusWindow disconnecting", false, "disconnecting", "entered", "statusWindow", "disconnecting"},
    {"connection 29: disconnected entered -> statusWindow disconnected", false, "disconnected", "entered", "statusWindow", "disconnected"},
    {"connection 30: cancelling entered -> statusWindow cancelling", false, "cancelling", "entered", "statusWindow", "cancelling"},
    {"connection 31: connecting entered -> menu connecting", false, "connecting", "entered", "menu", "connecting"},
    {"connection 32: reconnecting entered -> menu connecting", false, "reconnecting", "entered", "menu", "connecting"},
    {"connection 33: connected entered -> menu connected", false, "connected", "entered", "menu", "connected"},
    {"connection 34: disconnecting entered -> menu disconnecting", false, "disconnecting", "entered", "menu", "disconnecting"},
    {"connection 35: disconnected entered -> menu disconnected", false, "disconnected", "entered", "menu", "disconnected"},
    {"connection 36: noInternet entered -> menu noInternet", false, "noInternet", "entered", "menu", "noInternet"},
    {"connection 37: hotspot entered -> menu hotspot", false, "hotspot", "entered", "menu", "hotspot"},
    {"connection 38: waiting entered -> menu waitingForProxyAuth", false, "waiting", "entered", "menu", "waitingForProxyAuth"},
    {"connection 39: connecting entered -> regions connecting", false, "connecting", "entered", "regions", "connecting"},
    {"connection 40: reconnecting entered -> regions connecting", false, "reconnecting", "entered", "regions", "connecting"},
    {"connection 41: connected entered -> regions connected", false, "connected", "entered", "regions", "connected"},
    {"connection 42: disconnecting entered -> regions disconnecting", false, "disconnecting", "entered", "regions", "disconnecting"},
    {"connection 43: disconnected entered -> regions disconnected", false, "disconnected", "entered", "regions", "disconnected"},
    {"connection 44: noInternet entered -> regions noInternet", false, "noInternet", "entered", "regions", "noInternet"},
    {"connection 45: hotspot entered -> regions noInternet", false, "hotspot", "entered", "regions", "noInternet"},
    {"connection 46: waiting entered -> regions noInternet", false, "waiting", "entered", "regions", "noInternet"},
};

// Maps the four receiver keys to their objects. Any other key, "app" included, yields the
// application itself, so a misspelled key is checked against the application.
QObject* hookUpReceiver(App& app, const std::string& name)
{
    if (name == "icon")
        return &app.systemIconViewController;
    if (name == "menu")
        return &app.menuController;
    if (name == "regions")
        return &app.regionController;
    if (name == "statusWindow")
        return app.appletController.connectionStatusController();
    return &app;
}

// One rig serves every row in turn. A missing state stops the test through ASSERT_TRUE, while a
// missing connection only fails its own row and the loop goes on.
TEST(StateHookUps, EachStateSignalReachesItsReceiver)
{
    WiredApplicationRig wired;
    App& app = wired.app();
    for (const HookUpRow& hookUp : kHookUps) {
        QStateMachine* machine = hookUp.signIn ? app.loginStateMachine.getStateMachine()
                                               : app.connectionStateMachine.getStateMachine();
        // "hotspot" and "waiting" exist in both machines. The search is confined to the selected
        // machine, so the two never clash.
        QState* state = machine->findChild<QState*>(QString::fromLatin1(hookUp.state));
        ASSERT_TRUE(state) << hookUp.row;
        // The hook-up is there exactly when it can be taken away.
        const std::string signal = std::string("2") + hookUp.signal + "()";
        const std::string slot = std::string("1") + hookUp.slot + "()";
        // A true result means the connection existed and has now been removed. A second row naming
        // the same connection would therefore fail even though the hook-up is there.
        EXPECT_TRUE(QObject::disconnect(state, signal.c_str(), hookUpReceiver(app, hookUp.receiver), slot.c_str()))
            << hookUp.row;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, Wiring, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<WiringRow>& info) {
                             // Cuts the row's text at its first space, so "A1 message client ..."
                             // yields the test name "A1".
                             const std::string name = info.param.row;
                             return name.substr(0, name.find(' '));
                         });

}  // namespace

#include "bvUIWiredApplicationWiringTest.moc"
