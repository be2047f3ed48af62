#pragma once

#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QTimer>
#include <boost/asio/io_service.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/optional.hpp>
#include <boost/scoped_ptr.hpp>
#include <boost/thread/thread.hpp>

#include "account/api/bvACCFeatureRequest.h"
#include "account/api/bvACCGeoRequest.h"
#include "account/bvACCTypes.h"
#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "application/bvAPPInstallPrivilegedHelper.h"
#include "application/bvAPPSocketGroupRefusal.h"
#include "application/bvAPPVPNApplication.h"
#include "components/core/bvAIAppInfo.h"
#include "components/geo/api/bvGEORegion.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCProcess.h"
#include "ui/notify/bvUIAppletController.h"
#include "ui/app/bvUIApplication.h"
#include "ui/usage/bvUIBTCheckerController.h"
#include "ui/usage/bvUIBandwidthController.h"
#include "ui/connection/bvUIConnectionStateMachine.h"
#include "ui/connection/bvUIHelperAnswerDeadline.h"
#include "ui/usage/bvUIFeatureController.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/signin/bvUILoginController.h"
#include "ui/connection/bvUILoginStateMachine.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"
#include "ui/menu/bvUIMenuController.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/platform/bvUIPowerEventWatcher.h"
#include "ui/connection/bvUIReachabilityMonitor.h"
#include "ui/menu/bvUIRegionController.h"
#include "ui/signin/bvUIRegisterController.h"
#include "ui/platform/bvUISettings.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui/notify/bvUITorrentNotification.h"
#include "ui/update/bvUIRunningProgram.h"
#include "ui/update/bvUIUpdateController.h"
#include "ui/update/bvUIUpdateMonitorWatch.h"
#include "ui/update/bvUIUpdateRestart.h"
#include "ui/connection/bvUIVPNConnectionController.h"
#include "ui/signin/bvUIWelcomeController.h"
#include "ui/widgets/bvUIReturnPressesButtons.h"
#include "ui/notify/bvUIWifiSecurityController.h"
#include "ui/notify/bvUIWifiSecurityOnboarding.h"
#include "ui/notify/bvUIWifiSecurityWarning.h"
#include "vpn/bvVPNServiceInterface.h"

namespace bvUI {

// Why the usage and feature pollers are restarted.
enum class BandwidthUsageEvent
{
    StatusWindowShown,
    StatusWindowHidden,
    LoggedIn,
    SignedOut,
    VPNConnected,
};

// The client's application controller: builds every part of the client in a
// fixed order, hands each the others it needs, owns them all, and carries the
// reactions between them in its slots. Everything lives on the GUI thread but
// the I/O service's work (the helper channel), which runs on the I/O thread.
//
// The private part of bvUI::Application; its members are open so that the
// program's pieces and their tests can reach the parts directly.
class Application::Impl : public QObject
{
    Q_OBJECT
public:
    Impl();
    ~Impl() override;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // The one application object of the process (null before and after it).
    static Impl* instance();

    void initApp(int& argc, char** argv);

    // ---- Members, in the order they are built -------------------------------
    bool firstUse = false;
    bvAI::AppInfo appInfo;
    bvAPP::VPN::Application application;
    Settings settings;
    LoginStateMachine loginStateMachine;
    ConnectionStateMachine connectionStateMachine;
    ReachabilityMonitor reachabilityMonitor;
    bvACC::VPN::Account account;
    bvACC::VPN::AccountsContainer accounts;
    boost::scoped_ptr<boost::thread> ioThread;
    boost::scoped_ptr<PowerEventWatcher> powerEventThread;
    MainMenu mainMenu;
    boost::asio::io_service ioService;
    // Keeps the I/O thread running between a lost helper and the next attempt
    // to reach it; dropped when the channel is stopped.
    std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_service::executor_type>> ioWork;
    // Paces the attempts to reach a helper that went away. I/O thread only.
    boost::asio::steady_timer helperReconnectTimer{ioService};
    bvIPC::MessageClient messageClient;
    bvVPN::ServiceInterface serviceInterface;
    MainThreadDispatcher dispatcher;
    InAppNotifyController inAppNotifyController;
    SystemIconViewController systemIconViewController;
    NotificationManager notificationManager;
    UpdateController updateController;
    BTCheckerController btCheckerController;
    VPNConnectionController vpnConnectionController;
    LoginController loginController;
    WelcomeController welcomeController;
    RegisterController registerController;
    RegionController regionController;
    MenuController menuController;
    AppletController appletController;
    BandwidthController bandwidthController;
    FeatureController featureController;
    WifiSecurityController wifiSecurityController;
    WifiSecurityOnboarding wifiSecurityOnboarding;
    ::WifiSecurityWarning wifiSecurityWarning;
    TorrentNotification torrentNotification;
    // In every window of the client, Return and Enter press the focused button.
    ReturnPressesButtons returnPressesButtons;
    bool regionSwitchPending = false;
    bvACC::RegionCountryCode previousRegionCode;
    int monitorPort = 0;
    // The monitor's listening socket from getAvailablePort() until the monitor has it.
    int monitorListener = -1;
    // The monitor started for the update under way; ended when the update fails.
    std::unique_ptr<bvIPC::Process> updateMonitor;
    // The inode of the listening socket the monitor was handed.
    ino_t monitorSocket = 0;
    // An update started while this client's request was out: the installer may
    // be another member's, which tells only that member's monitor. The client
    // ends for its monitor once it was told, else it starts the new program itself.
    bool updateHandingOver = false;
    UpdateMonitorWatch monitorWatch;
    // The monitor was told and starts the new program: the client only ends.
    bool endingForMonitor = false;
    // The update stopped a tunnel that was up or on its way: a failure brings it back.
    bool updateStoppedTunnel = false;
    // What another user's update must have replaced for this client to end for it.
    RunningProgram runningProgram;
    // Ends the client when an update of its installation left it behind.
    UpdateRestart updateRestart{runningProgram, [this] { return installedClient(); }};
    // The program started in this one's place once it has ended; empty: none.
    boost::filesystem::path programToStartAfterEnd;
    // The helper went away while this client's update request was out: the
    // helper that answers next tells by its version whether the update ran.
    bool updateAwaitsHelper = false;
    bool signOutRequested = false;
    bool accountsRestored = false;
    bool useSelectedRegion = true;
    int noConnectableServersRetries = 0;
    bool stoppedOnSleep = false;
    bool restartWhenDisconnected = false;
    // Why the last attempt ended, when the Disconnected state's banner must say
    // so rather than a plain "Disconnected".
    enum class AttemptEnd {
        Plain,
        RefusedForAnotherUser,
        CouldNotConnect,
        ServiceFault,
        HelperRestarting,     // the helper failed; the tunnel comes back once it answers
        HelperNotResponding,  // the helper failed too often; nothing more until the user connects
        StopUnconfirmed,      // the helper let its answer to a Stop or Cancel wait past its limit: the tunnel may be up
    };
    AttemptEnd attemptEnd = AttemptEnd::Plain;
    QTimer mapRefreshTimer;
    int mapRetryCount = 0;
    bool updateApplying = false;
    QString lastUnprotectedCountry;
    QString lastUnprotectedIP;
    double lastUnprotectedLatitude = 0;
    double lastUnprotectedLongitude = 0;
    // Until an unprotected lookup answers, the two above name no place.
    bool unprotectedPlaceKnown = false;
    bool reconnectPending = false;
    bool serviceStarted = false;
    bool startAfterSignIn = false;
    bool torrentHandling = false;
    bool torrentAllowed = false;
    bool connectedAtDetection = false;

    // ---- Start-up and wiring -------------------------------------------------
    // Every connection and both machines started with their transitions: what
    // initApp does before it checks or installs anything.
    void wireAndStartMachines();
    // The status icon shown, the main window placed with its menus built, the
    // account handed to the pollers.
    void prepareWindowAndMenus();
    void connectServiceSignals();
    void connectReachabilitySignals();
    void connectControllerSignals();
    void handleBadInstallLocationFailure();
    void handleServiceInstallFailure();
    // The command with which an administrator installs what this client would
    // have asked pkexec for, one option with its value to a line.
    QStringList installCommandForAdministrator() const;

    // ---- Helper channel ------------------------------------------------------
    // Set once the client is quitting, when the helper's going away is expected
    // and heard no more. GUI thread only.
    bool helperChannelClosing = false;
    // The helper went away and is being reached again, and how often that
    // failed so far. I/O thread only.
    bool reconnectingToService = false;
    int serviceReconnectFailures = 0;
    // One loss of the helper is under way: it went away, or let a request go
    // unanswered, and has not answered since. GUI thread only.
    bool helperAway = false;
    // The loss ended a tunnel the user wants: it is started once the helper answers.
    bool restartTunnelWhenHelperBack = false;
    // A helper that fails the tunnel (goes away with it, or leaves a request
    // unanswered) gets this many fresh Starts; then the client waits for the
    // user. Counted since the user last connected or a tunnel last came up.
    static constexpr int kHelperFaultRestarts = 2;
    int helperFaultStarts = 0;
    // Whether a tunnel the helper failed now is started again on its return.
    bool tunnelComesBackAfterHelperFault();
    // The attempt the helper failed is over: "Could not connect", and why.
    void endAttemptHelperFailed();
    // The first helper's answer to the accounts asked for at the first connect:
    // one that takes the connection and never answers is lost like any other.
    HelperAnswerDeadline restoreAnswer{this, QStringLiteral("restoreAnswerLimit"),
                                       [this] { onRestoreAnswerOverdue(); }};
    void onRestoreAnswerOverdue();
    void startServiceConnection();
    void reconnectToService();
    // An attempt to reach the lost helper came to nothing: the next one, or the end.
    void onReachAttemptFailed();
    // GUI thread: the helper is lost (once for each loss), and it answers again.
    void onHelperLost();
    void onHelperBack();
    // Tried long enough: the helper is gone for good.
    void handleServiceGone();
    // I/O thread: the reaching ends without the helper's answer; whatever it
    // armed is cancelled, and the client ends once.
    void giveUpReachingHelper();
    void runIoService();
    void onMessageReceived(const std::string& message);
    void onConnectedToService();
    // `error` is the connect's own: a socket that refuses this account for
    // want of the helper's group is told apart from a helper that is missing.
    void onFailedToConnectToService(const boost::system::error_code& error = boost::system::error_code());
    void handleServiceConnectionFailure(const boost::optional<bvAPP::SocketGroupRefusal>& refusal = boost::none);
    void showErrorBox(const QString& title, const QString& text, Qt::TextFormat format = Qt::PlainText);
    // Lets queued sends reach the helper, then stops the I/O service and joins its thread.
    void stopHelperChannel();
    // Installs the helper unless an intact one of this client's version is
    // installed; false (logged) when that fails.
    bool installHelperWhenNeeded();
    // The version the installed helper program carries; none when there is none.
    boost::optional<std::string> installedHelperVersion() const;
    // Runs the install tool as root: for a user who is not root, each run is an
    // administrator's prompt.
    bvAPP::InstallToolRunner installToolRunner =
        bvAPP::rootInstallToolRunner([this](bvAPP::PkexecOutcome outcome) { onPkexecEnded(outcome); });
    void onPkexecEnded(bvAPP::PkexecOutcome outcome);
    // The last install failed because pkexec found nobody to ask (no
    // authentication agent, no polkit): restarting cannot help, an
    // administrator's terminal can. GUI thread only.
    bool noAdministratorAsked = false;
    // The last install failed because the install tool pkexec was to run is
    // not there: a built client started without its helper, or an install
    // that lost its tool. GUI thread only.
    bool installToolMissing = false;
    // What the last install asked root for.
    bvAPP::PrivilegedHelperSettings installRequest;
    // How often this run asked a helper of another version to make way for the
    // installed one. GUI thread only.
    int helperRestartRequests = 0;
    // The helper that answered runs `version` ("" when too old to say): another
    // than the client's has the installed helper brought to the client's
    // version and the running one asked to make way for it.
    void onHelperVersion(const std::string& version);

    // ---- Accounts ------------------------------------------------------------
    void restoreAccountsSettings();
    void saveAccountsSettings();
    void onAccountsChanged(bool notify);
    void onAccountChanged(bool changed);

    // ---- State machines ------------------------------------------------------
    void connectLoginMachine();
    void connectLoginStates();
    void connectConnectionMachine();
    void connectConnectionStates();
    void showWifiSecurityPageOnce();
    void showSignInPageAgain();
    // The sign-in page, with the sign-in started when the network allows;
    // `hidden` signs in without raising the window.
    void showSignInPage(bool hidden);

    // ---- Connection states and screens ---------------------------------------
    void showConnectingStatus();
    void showUnprotectedStatus();
    void lockRegionControls();
    void setConnectControlsEnabled(bool enabled);
    // The switch, the status panel's pictures and text of a not-connected look;
    // the switch shows on while an attempt the user asked for goes on.
    void showNotConnectedLook(const char* colour, bool switchedOn = false);
    // A stop or cancel waiting for the helper: grey, the switch off.
    void showStoppingStatus();
    // The name the switching banner gives the account's region.
    QString switchingRegionName();
    void showErrorPopup(const QString& title, const QString& text);
    // The attempt ended without a tunnel: the "could not connect" banner, kept
    // through the Disconnected state, and a popup saying `text`.
    void endAttemptCouldNotConnect(const QString& text);

    // ---- Region list and map -------------------------------------------------
    // The location lookup's kinds, which are also the map's zoom levels.
    static const int kProtectedMap = 3;
    static const int kUnprotectedMap = 5;
    // The latest location lookup and its task; an answer to any earlier one is dropped.
    boost::shared_ptr<bvACC::GeoRequest> currentLocationRequest;
    boost::shared_ptr<bvCOR::AsyncTask> currentLocationTask;
    void centreMap(int zoom, double latitude, double longitude);
    void centreOnUnprotectedPlace();
    void showPlaceName(const bvACC::GeoLocation& location);
    void enableRegionControls();
    void showMapAgainUnlessTorrentRegion(const std::string& countryCode);
    // Looks up where the user appears to be: kind 3 connected, 5 not connected.
    void updateMap(int kind);
    void showProtectedStatus();
    void updateMapHelper(bvACC::GeoRequest& request, int kind);

    // ---- Usage and features --------------------------------------------------
    void updateBandWidthUsage(BandwidthUsageEvent event);
    bool isTorrentAllowed() const { return torrentAllowed; }

    // ---- Updates -------------------------------------------------------------
    // Ends the update: what it started is ended, the tunnel it stopped comes
    // back, and the failure is shown in a critical box.
    void failUpdate(const QString& text);
    // The same for an update that is never to be offered again.
    void refuseUpdate(const QString& text);
    void endUpdateMonitor();
    void restoreTunnelAfterUpdate();
    // The client program the helper's installation records (what an update
    // replaces); empty when it records none that only root can change.
    boost::filesystem::path installedClient() const;
    // An update of the installation left this client behind: it says so and
    // ends for the installed program, installing and asking nothing.
    // `helperVersion`: the newer helper met, empty for news of an update start.
    void restartForUpdate(const std::string& helperVersion = std::string());
    void connectUpdateRestart();
    // The update this client asked for started, or another member's did.
    void handOverToMonitor();
    void endForMonitor();
    void startInPlaceWithoutMonitor();
    void showRestartingForUpdate();
    void endForUpdate();
    void stayAfterUpdateRestart();
    int getAvailablePort();
    void closeMonitorListener();

    // ---- Torrent clients and open Wi-Fi ---------------------------------------
    // Whether a user signed in on this computer before: the helper restored an
    // account for them.
    bool hasPreviousUser() const;

    // ---- Sleep and wake ------------------------------------------------------
    // Called on the power-event thread; everything else runs on the GUI thread.
    void onPrepareForSleep(bool sleeping);
    void handlePowerEvent(bool sleeping);
    // Lets the system sleep once the commands sent so far have left for the helper.
    void releaseSleepDelayAfterSends();

signals:
    void vpnStarting();
    void vpnStopping();
    void vpnCancelling();
    void aboutToRestore(const bvACC::VPN::AccountsContainer& accounts);
    void restoreFailed();
    void accountsChanged();
    void invalidAPISession(const QString& error);
    void sessionInvalidated();
    void reachabilityConnectionUnavailable();
    void hideMenu();

public slots:
    // Start-up and the floating status window.
    void onConnectionWndActive();
    void onConnectionWndInactive();
    void showConnectionWindow(bool opened);
    void setWidgetPosition();

    // Sleep and wake.
    void onSleep();
    void onWake();

    // Helper channel.
    void onAboutToQuit();
    void onInitialized();
    void anotherICS();
    void onServiceDisconnected();
    void handleServiceDisconnection();
    void onHelperUnresponsive();

    // Accounts.
    void clearAccount();
    void updateAccounts(bvACC::VPN::AccountsContainer accounts);
    void onAccountsRestored(bvACC::VPN::AccountsContainer accounts);
    void onAccountsRestoreFailed();
    void onSignOutClicked();
    void onRegisterUser();
    void handleInvalidAPISession(QString error);

    // Sign-in states.
    void onLoggedOut();
    void onLoggedOutEntered();
    void onLoggedOutExited();
    void onSigningInEntered();
    void onSigningInExited();
    void onLoggedInEntered();
    void onLoggedInExited();
    void onSigningOutEntered();
    void onSigningOutExited();
    void onOfflineEntered();
    void onOfflineExited();
    void onLoginHotspotEntered();
    void onLoginHotspotExited();
    void onLoginWaitingForProxyAuthEntered();
    void onLoginWaitingForProxyAuthExited();

    // VPN actions.
    void performUserInitiatedVPNConnect();
    void onConnectionStatusButtonClicked();
    void onConnectionStatusMenuClicked();
    void onConnectionStatusChangeRequested();
    void onVPNStarted();
    void onVPNStopped();
    void onVPNRestarting();
    void onTunnelRediscovering();
    void initVPNAfterLogin();
    void onVPNAfterLogin();
    void startVPN();
    void stopVPN();
    void cancelVPN();
    void startVPNforSelectedRegion(bvGEO::Region& region);
    void login();
    void onboarded();
    void welcome();
    // The main window's own welcome page, for when the sign-up pages cannot be had.
    void showWelcomePage();
    void transitionUI();
    void reconnectVPN();
    void connectionDropped();
    void showTorrentClientRegionError();
    void performUserInitiatedVPNDisconnect();
    void performUserInitiatedVPNCancel();

    // Connection states.
    void onDisconnectedEntered();
    void onDisconnectedExited();
    void onConnectingEntered();
    void onConnectingExited();
    void onReconnectingEntered();
    void onReconnectingExited();
    void onConnectedEntered();
    void onConnectedExited();
    void onDisconnectingEntered();
    void onDisconnectingExited();
    void onCancellingEntered();
    void onCancellingExited();
    void onNoInternetEntered();
    void onNoInternetExited();
    void onHotspotEntered();
    void onHotspotExited();
    void onWaitingForProxyAuthEntered();
    void onWaitingForProxyAuthExited();

    // Error and status screens.
    void showNoInternetDetectedError();
    void showHotspotDetectedError();
    void showProxyDetectedError();
    void showNoInternetReconnecting();
    void hideNoInternetDetectedError();
    void showHotspotError();
    void showHTTPProxyError();
    void showNoServersFoundError();
    void showTunnelDriverLoadError();
    void showAuthFailedError();
    void showVPNFatalError();
    void showConnectedByAnotherUserError();
    void showNoConnectableServersError();
    void showTunnelLostError();
    void showHelperUnresponsiveError();
    void showTunnelLostWithHelperError();
    void onStopUnanswered();
    void onOverdueStopConfirmed();
    void onWidgetShowClicked();
    void setContextMenu();
    void onUpgradeAccount();

    // Reachability.
    void onInternetConnectionAvailable();
    void onConnectionUnblockingStarted();
    void onConnectionUnblockingFinished();
    void onReachabilityConnectionAvailable();
    void onReachabilityConnectionUnavailable();
    void onReachabilityConnectionHTTPProxyDetected();
    void onReachabilityConnectionHotspotDetected();

    // Region list and map.
    void updateRegionList();
    void mapRefresh();

    // Usage and features.
    void updateBandwidthUsageOnLogin();
    void onOverBandwidthOff();
    void onUpdateFeatureStatus(const bvACC::FeatureRequest& request);

    // Updates.
    void performUpdate();
    void updateApplied();
    void updateStarted();
    void updateError();
    // The helper would not start the installer; it says why.
    void updateRefused();
    // The helper let the update request go unanswered: no installer runs.
    void updateUnanswered();
    void applyUpdate();

    // Torrent clients and open Wi-Fi.
    void onTorrentClientDetected();
    void onTorrentClientVanished();
    void onTorrentNotificationButtonPressed();
    void onWifiSecurity();
    void onWifiSecurityProtectionStatusChanged();
    void showWifiSecurity();
    void showWifiSecurityNotLoggedIn();
    void onTestOnboardingClicked();
    void onWillingLeaveTorrentRegion();

    // Pop-up notifications.
    void showNotification(QString msg, QString details = QString(), bool cancelPrevious = false, int priority = 1);
    void showActionNotification(QString msg, QString details, QString actionText);
};

}  // namespace bvUI
