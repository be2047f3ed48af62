// Start-up: first use, the wiring of every part, installation, placement under the status icon.
#include <cstdlib>
#include <ctime>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStateMachine>
#include <QStringList>
#include <boost/bind/bind.hpp>

#include "application/bvAPPInstallPrivilegedHelper.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/api/bvAPIRootCertificate.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/app/bvUIClientInfo.h"
#include "ui/app/bvUICommandBox.h"
#include "ui/app/bvUICommandBoxText.h"
#include "ui/notify/bvUIConnectionStatusController.h"
#include "ui/platform/bvUILogging.h"
#include "ui/widgets/bvUIScreenPlacement.h"
#include "ui/app/bvUIStateTransitions.h"
#include "ui/notify/bvUIWifiSecurityOnboarding.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// A bundle in the mounted disk image would be gone once the image is ejected.
const char* const kDiskImageFolder = "/Volumes/Brevanto VPN";
// Starts the client: initApp reads the command line for a first-use request, wires the message
// client, application, controllers and form widgets to the Impl's handlers, and starts the login
// and connection state machines. It then stops start-up when the bundle sits in the disk image or
// the helper cannot be installed, posting a handler that shows a box and quits. Only past those
// checks does it register the certificates, show the status icon, build the menus and start the
// update timer and reachability monitor. setWidgetPosition places the main window beneath the
// status icon and runs again whenever an update is ready or the menu asks.
const char* const kFirstUseArgument = "BV_FIRSTUSE";
// The two roads to a helper: the source folder's run command, which installs it
// and starts the client, and the client's install step, an administrator's.
const char* const kRunCommand = "./scripts/run.sh";
// Shown only in the missing-install-tool message, next to the run command, as the way for an
// administrator working in the source folder.
const char* const kAdministratorInstallCommand = "cmake --install build --component client";

// Exactly two arguments after the program: "BV_FIRSTUSE" and "TRUE" or "1".
bool asksForFirstUse(const QStringList& arguments)
{
    // The comparison is exact and case-sensitive: {"BV_FIRSTUSE", "1"} gives true, while
    // {"BV_FIRSTUSE", "true"} or a third argument of any kind gives false.
    return arguments.size() == 2 && arguments[0] == kFirstUseArgument &&
           (arguments[1] == "TRUE" || arguments[1] == "1");
}

}  // namespace

// Both failure checks post their handler to the dispatcher instead of calling it, so the box and
// the quit come after initApp has returned, with every connection and both machines already in
// place.
void Application::Impl::initApp(int& argc, char** argv)
{
    BV_LOG_INFO(getLogger(), "===initApp===");
    // The pollers draw their timer jitter from rand().
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // Starts at 1 so the program path in argv[0] is left out; each argument is decoded with the
    // local 8-bit encoding.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    firstUse = asksForFirstUse(arguments);

    // Runs before the install checks, so the machines are started and every signal is connected
    // even when start-up stops below.
    wireAndStartMachines();

    // An exact path match: a copy of the bundle anywhere else, or a volume with another name,
    // passes this check.
    if (appInfo.pathForKey(bvAI::kApplicationBundleContainerPath) == kDiskImageFolder) {
        dispatcher.post([this] { handleBadInstallLocationFailure(); });
        return;
    }

    // On false, the posted handler picks its message from noAdministratorAsked and
    // installToolMissing, the flags onPkexecEnded records.
    if (!installHelperWhenNeeded()) {
        dispatcher.post([this] { handleServiceInstallFailure(); });
        return;
    }

    // The root certificate's file is derived from both the resource and the cache folders; both
    // certificates are added before the update timer and the reachability monitor start below.
    const boost::filesystem::path resources = appInfo.pathForKey(bvAI::kApplicationResourcePath);
    bvNET::CertificateManager& certificates = bvNET::CertificateManager::instance();
    certificates.addCertificate(
        bvAPI::rootCertificateName(),
        bvAPI::rootCertificateFile(resources, appInfo.pathForKey(bvAI::kApplicationCachePath)).string());
    certificates.addCertificate("cacert", (resources / "cacert.pem").string());

    // The status icon, the window and the menus appear only once both checks above have passed.
    prepareWindowAndMenus();

    updateController.startTimer();
    reachabilityMonitor.startMonitoring();

    // The window opens on the page shown while the API is being reached.
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->connectingToAPIProxy);
}

// For each machine its transitions and states are connected first, then setInitialState is called
// before start, since a QStateMachine started with no initial state fails to run.
void Application::Impl::wireAndStartMachines()
{
    connectServiceSignals();

    connectLoginMachine();
    connectLoginStates();
    loginStateMachine.getStateMachine()->setInitialState(loginStateMachine.getInitializingState());
    loginStateMachine.getStateMachine()->start();

    connectConnectionMachine();
    connectConnectionStates();
    connectionStateMachine.getStateMachine()->setInitialState(connectionStateMachine.getDisconnectedState());
    connectionStateMachine.getStateMachine()->start();

    // Last, because the reachability transitions join states of both machines, which must already
    // exist.
    connectReachabilitySignals();
}

void Application::Impl::prepareWindowAndMenus()
{
    // The icon is shown before setWidgetPosition, which reads the icon's geometry.
    systemIconViewController.show();
    setWidgetPosition();
    // fitTranslatedTexts runs after retranslateUi so it sizes the texts actually shown.
    mainMenu.ui->retranslateUi(&mainMenu);
    mainMenu.fitTranslatedTexts();
    // The form's texts carry a placeholder title; this one is what window managers show.
    mainMenu.setWindowTitle(MainMenu::tr("Brevanto VPN"));

    regionController.createMenu();
    menuController.createMenu();
    // Attached before the first click: a tray opens on a right-click only a menu it already has.
    systemIconViewController.setContextMenu(menuController.menu());
    // The update entry stays hidden until updateReady calls showUpdate.
    menuController.hideUpdate();
    mainMenu.setSettingsMenu(menuController.menu());
    mainMenu.setRegionsMenu(menuController.regionMenu());
    // The menu starts in the signed-out state whatever the stored accounts hold.
    menuController.setLoggedIn(false);
    // A plain pointer: the menu controller does not own the main window.
    menuController.m_mainMenu = &mainMenu;

    bandwidthController.setAccount(&account);
    featureController.setAccount(&account);
    mainMenu.updateAddDeviceDescription();
}

void Application::Impl::connectServiceSignals()
{
    using namespace boost::placeholders;
    messageClient.sigMessageReceived().connect(boost::bind(&Impl::onMessageReceived, this, _1));
    messageClient.sigConnected().connect(boost::bind(&Impl::onConnectedToService, this));
    // Only the error reaches the handler; the string passed with it is dropped.
    messageClient.sigConnectFailed().connect(
        [this](const std::string&, const boost::system::error_code& error) { onFailedToConnectToService(error); });
    // Raised on the I/O thread; the Qt signal carries the accounts to the GUI thread.
    application.sigStateRestored().connect(
        [this](const bvACC::VPN::AccountsContainer& restored) { emit aboutToRestore(restored); });
    application.sigStateRestoreFailed().connect([this] { emit restoreFailed(); });
    // The version is captured by value, so the posted call keeps its own copy after the signal's
    // argument is gone.
    application.sigHelperVersion().connect(
        [this](const std::string& version) { dispatcher.post([this, version] { onHelperVersion(version); }); });
    // On the I/O thread, in order with the helper's "stopped" it may still send.
    application.sigNoStopOwed().connect([this] { vpnConnectionController.helperOwesNoStop(); });

    // Registered by name so that the queued Qt signals below can carry these types between
    // threads; this must happen before either signal is emitted.
    qRegisterMetaType<bvACC::VPN::Account>("bvACC::VPN::Account");
    qRegisterMetaType<bvACC::VPN::AccountsContainer>("bvACC::VPN::AccountsContainer");

    // With the default connection type, an emission from the I/O thread is queued and
    // onAccountsRestored runs on Impl's thread.
    connect(this, &Impl::aboutToRestore, this, &Impl::onAccountsRestored);
    connect(this, &Impl::restoreFailed, this, &Impl::onAccountsRestoreFailed);
    accounts.addChangedListener(boost::bind(&Impl::onAccountsChanged, this, _1));
    account.addChangedListener(boost::bind(&Impl::onAccountChanged, this, _1));
    connect(&regionController, &RegionController::setRegionListComplete, this, &Impl::onVPNAfterLogin);
    connect(&regionController, &RegionController::regionSelected, this, &Impl::startVPNforSelectedRegion);
    // Aborting the login, welcome or register flow quits the whole application.
    connect(&loginController, &LoginController::aborted, qApp, &QCoreApplication::quit);
    connect(&welcomeController, &WelcomeController::aborted, qApp, &QCoreApplication::quit);
    connect(&registerController, &RegisterController::aborted, qApp, &QCoreApplication::quit);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Impl::onAboutToQuit);
    connect(&vpnConnectionController, &VPNConnectionController::updateStarted, this, &Impl::updateStarted);
    connect(&vpnConnectionController, &VPNConnectionController::updateError, this, &Impl::updateRefused);
    // connected has two receivers: onVPNStarted here, and the main window's close slot connected
    // below.
    connect(&vpnConnectionController, &VPNConnectionController::connected, this, &Impl::onVPNStarted);
    connect(&vpnConnectionController, &VPNConnectionController::disconnected, this, &Impl::onVPNStopped);
    connect(&vpnConnectionController, &VPNConnectionController::serviceUnresponsive, this,
            &Impl::onHelperUnresponsive);
    connect(&vpnConnectionController, &VPNConnectionController::updateUnanswered, this, &Impl::updateUnanswered);
    connect(&vpnConnectionController, &VPNConnectionController::overdueStopConfirmed, this,
            &Impl::onOverdueStopConfirmed);
    connect(appletController.connectionStatusController(), &ConnectionStatusController::buttonClicked, this,
            &Impl::onConnectionStatusButtonClicked);
    connect(&updateController, &UpdateController::updateStarted, this, &Impl::updateApplied);
    connect(&updateController, &UpdateController::updateError, this, &Impl::updateError);
    // Declining a mandatory update quits the application.
    connect(&updateController, &UpdateController::declinedMandatoryUpdate, qApp, &QCoreApplication::quit);
    connectUpdateRestart();
    connect(&btCheckerController, &BTCheckerController::torrentClientDetected, this, &Impl::onTorrentClientDetected);
    connect(&mapRefreshTimer, &QTimer::timeout, this, &Impl::mapRefresh);
    // A successful VPN connection closes the main window, after onVPNStarted since that slot was
    // connected first.
    connect(&vpnConnectionController, &VPNConnectionController::connected, &mainMenu, &MainMenu::on_closeButton_clicked);

    connectControllerSignals();

    connect(&torrentNotification, &TorrentNotification::executionButtonPressed, this,
            &Impl::onTorrentNotificationButtonPressed);
}

// Qt calls a signal's receivers in the order they were connected, which is what the order of the
// steps below relies on.
void Application::Impl::connectReachabilitySignals()
{
    ReachabilityMonitor* monitor = &reachabilityMonitor;
    connect(monitor, &ReachabilityMonitor::connectionAvailable, this, &Impl::onReachabilityConnectionAvailable);
    connect(monitor, &ReachabilityMonitor::connectionUnavailable, this, &Impl::onReachabilityConnectionUnavailable);
    connect(monitor, &ReachabilityMonitor::connectionHTTPProxyDetected, this,
            &Impl::onReachabilityConnectionHTTPProxyDetected);
    connect(monitor, &ReachabilityMonitor::connectionHotspotDetected, this,
            &Impl::onReachabilityConnectionHotspotDetected);

    // Between the two receivers of connectionAvailable(): the machines move after
    // the first has run and before the second does.
    TransitionSenders senders;
    senders.application = this;
    senders.loginController = &loginController;
    senders.registerController = &registerController;
    senders.welcomeController = &welcomeController;
    senders.menuController = &menuController;
    senders.vpnController = &vpnConnectionController;
    senders.reachabilityMonitor = monitor;
    // Receives the senders whose signals drive the transitions of both machines.
    addReachabilityTransitions(loginStateMachine, connectionStateMachine, senders, this);

    // Kept after addReachabilityTransitions: connected above it, this handler would run before the
    // machines move.
    connect(monitor, &ReachabilityMonitor::connectionAvailable, this, &Impl::onInternetConnectionAvailable);
    connect(monitor, &ReachabilityMonitor::connectionUnblockingStarted, this, &Impl::onConnectionUnblockingStarted);
    connect(monitor, &ReachabilityMonitor::connectionUnblockingFinished, this, &Impl::onConnectionUnblockingFinished);
}

void Application::Impl::connectControllerSignals()
{
    Ui::bvUIMainMenu* form = mainMenu.ui;
    MenuController* menu = &menuController;
    connect(&loginController, &LoginController::successful, menu, &MenuController::setSignoutEmail);
    connect(&registerController, &RegisterController::setSignoutEmail, menu, &MenuController::setSignoutEmail);
    connect(menu, &MenuController::connectionActionClicked, this, &Impl::onConnectionStatusMenuClicked);
    // All three toggle buttons of the form lead to the same handler.
    for (QPushButton* toggle : {form->menu_vpn_btn, form->menu_vpn_status_on, form->menu_vpn_status_off})
        connect(toggle, &QPushButton::clicked, this, &Impl::onConnectionStatusChangeRequested);
    connect(&mainMenu, &MainMenu::hideMenu, menu, &MenuController::hideMenu);
    connect(menu, &MenuController::updateClicked, this, &Impl::performUpdate);
    connect(menu, &MenuController::quitClicked, qApp, &QCoreApplication::quit);
    // The update controller announces a ready update and insists on a mandatory
    // one itself (queued, once the finding handler returned): not connected again.
    connect(&updateController, &UpdateController::updateReady, menu, &MenuController::showUpdate);
    connect(&updateController, &UpdateController::updateReady, &systemIconViewController,
            &SystemIconViewController::showUpdateMessage);
    // Each ready update also places the window again under the icon.
    connect(&updateController, &UpdateController::updateReady, this, &Impl::setWidgetPosition);
    connect(&featureController, &FeatureController::updateFeatureStatus, menu, &MenuController::onUpdateFeatureStatus);
    connect(&featureController, &FeatureController::updateFeatureStatus, this, &Impl::onUpdateFeatureStatus);
    connect(&featureController, &FeatureController::invalidAPISession, this, &Impl::handleInvalidAPISession);
    connect(&updateController, &UpdateController::updateError, menu, &MenuController::hideUpdate);
    connect(menu, &MenuController::showStatusWindow, &appletController, &AppletController::show);
    connect(menu, &MenuController::signOutClicked, this, &Impl::onSignOutClicked);
    connect(menu, &MenuController::hideStatusWindow, &appletController, &AppletController::hide);
    connect(&appletController, &AppletController::windowOpened, this, &Impl::showConnectionWindow);
    connect(menu, &MenuController::showStatusWindow, this, &Impl::onConnectionWndActive);
    connect(menu, &MenuController::hideStatusWindow, this, &Impl::onConnectionWndInactive);
    connect(&mainMenu, &MainMenu::updateDataUsage, &bandwidthController, &BandwidthController::performBandwidthRequest);
    connect(&mainMenu, &MainMenu::updateDataUsage, &featureController, &FeatureController::performFeatureRequest);
    connect(&bandwidthController, &BandwidthController::updateBandwidthStatus, menu,
            &MenuController::onUpdateBandwidthStatus);
    connect(&bandwidthController, &BandwidthController::invalidAPISession, this, &Impl::handleInvalidAPISession);
    connect(menu, &MenuController::aboutClicked, &mainMenu, &MainMenu::about);
    // A private slot of the menu: reached by its signature.
    connect(&mainMenu, SIGNAL(adtrackerClicked()), menu, SLOT(onAdTrackerClicked()));
    connect(this, &Impl::invalidAPISession, this, &Impl::handleInvalidAPISession);
    connect(&mainMenu, &MainMenu::invalidAPISession, this, &Impl::handleInvalidAPISession);
    // Three buttons sign in: this one, the login page's and the register page's below.
    connect(form->loginButton, &QPushButton::clicked, this, &Impl::login);
    connect(form->registerButton, &QPushButton::clicked, this, &Impl::onRegisterUser);
    connect(form->login_signin_btn, &QPushButton::clicked, this, &Impl::login);
    // Return in either field signs in, as the page's default button promises.
    for (QLineEdit* field : {form->email_edit, form->password_edit})
        connect(field, &QLineEdit::returnPressed, form->login_signin_btn, &QPushButton::click);
    connect(form->register_signin_btn, &QPushButton::clicked, this, &Impl::login);
    connect(form->signup_btn, &QPushButton::clicked, this, &Impl::onRegisterUser);
    connect(form->notification_button, &QPushButton::clicked, this, &Impl::applyUpdate);
    connect(&mainMenu, &MainMenu::hideWidget, menu, &MenuController::onWidgetHideClicked);
    // Both slots run on one click, stopVPN first because it was connected first.
    connect(form->over_bandwidth_turnoff_btn, &QPushButton::clicked, this, &Impl::stopVPN);
    connect(form->over_bandwidth_turnoff_btn, &QPushButton::clicked, this, &Impl::onOverBandwidthOff);
    connect(form->wifiSecurity_button, &QPushButton::clicked, this, &Impl::transitionUI);
    connect(menu, &MenuController::updateWidgetPosition, this, &Impl::setWidgetPosition);
    connect(&systemIconViewController, &SystemIconViewController::showWidget, this, &Impl::onWidgetShowClicked);
    connect(&systemIconViewController, &SystemIconViewController::hideWidget, &mainMenu, &QWidget::hide);
    connect(&systemIconViewController, &SystemIconViewController::setMenu, this, &Impl::setContextMenu);
    connect(menu, &MenuController::turnOnVPN, this, &Impl::performUserInitiatedVPNConnect);
    connect(&wifiSecurityController, &WifiSecurityController::wifiSecurityTriggered, this, &Impl::onWifiSecurity);
    connect(&wifiSecurityController, &WifiSecurityController::wifiSecurityNotification, this,
            &Impl::showWifiSecurityNotLoggedIn);
    connect(&wifiSecurityWarning, &::WifiSecurityWarning::wifiWarningTriggered, this, &Impl::onWifiSecurity);
    // The onboarding window keeps its form to itself; its button is found by name.
    if (QPushButton* onboardingButton = wifiSecurityOnboarding.findChild<QPushButton*>("wifiOnboarding_button")) {
        connect(onboardingButton, &QPushButton::clicked, &wifiSecurityOnboarding, &QWidget::hide);
        connect(onboardingButton, &QPushButton::clicked, &mainMenu, &MainMenu::showOnboardingDialog);
    } else {
        BV_LOG_ERROR(getLogger(), "The Wi-Fi onboarding window has no wifiOnboarding_button.");
    }
    connect(menu, &MenuController::wifiSecurityProtectionSettingsChanged, this,
            &Impl::onWifiSecurityProtectionStatusChanged);
    connect(menu, &MenuController::testClicked, &wifiSecurityController,
            &WifiSecurityController::showUnsecureNetworkWarning);
    connect(menu, &MenuController::testOnboardingClicked, this, &Impl::onTestOnboardingClicked);
    connect(&mainMenu, &MainMenu::authenticated, this, &Impl::onboarded);
    // The sign-up pages come from the service's account site; without them the
    // window's own welcome page leads to signing in or creating an account.
    connect(&mainMenu, &MainMenu::cancelled, this, &Impl::showWelcomePage);
    connect(menu, &MenuController::overbandwidth, this, &Impl::stopVPN);
    connect(form->torrent_button_no_exit, &QPushButton::clicked, this, &Impl::onWillingLeaveTorrentRegion);
    connect(form->torrent_button_exit_region, &QPushButton::clicked, this, &Impl::onWillingLeaveTorrentRegion);

    // The Wi-Fi switches of the menu follow the protection's own settings.
    wifiSecurityController.sigWifiSecurityEncryptStatus().connect(
        [menu](bool status) { menu->setWifiSecurityEncryptStatus(status); });
    wifiSecurityController.sigWifiSecurityNotificationStatus().connect(
        [menu](bool status) { menu->setWifiSecurityNotificationStatus(status); });
    // The controller is given a callback, so it asks hasPreviousUser at the time it needs the
    // answer, not now.
    wifiSecurityController.setAccountFileExists([this] { return hasPreviousUser(); });
}

// Reached from the disk-image check of initApp; it shows its box, then quits.
void Application::Impl::handleBadInstallLocationFailure()
{
    BV_LOG_ERROR(getLogger(), "User ran application from DMG file. Shutting down UI.");
    showErrorBox(tr("Brevanto error"),
                 tr("Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your "
                    "Applications folder and launch the application from there."));
    BV_LOG_ERROR(getLogger(), "Quitting UI.");
    QCoreApplication::quit();
}

void Application::Impl::handleServiceInstallFailure()
{
    BV_LOG_ERROR(getLogger(), "Could not install service. Shutting down UI.");
    // Checked before installToolMissing; since onPkexecEnded sets both from one outcome, at most
    // one of them is true.
    if (noAdministratorAsked) {
        // No password dialog can come up in this session however often it
        // starts: the way left is an administrator's terminal.
        showCommandBox(tr("Brevanto error"),
                       tr("Brevanto could not install a required system component: no administrator could be asked "
                          "for permission in this session. An administrator can install it by running this command "
                          "as root in a terminal (for example with sudo in front of it):\n\n%1\n\nThen start "
                          "Brevanto again.")
                           .arg(kCommandPlaceholder),
                       kCommandPlaceholder, installCommandForAdministrator());
    } else if (installToolMissing) {
        // Restarting cannot help either: what is missing has to be installed.
        showErrorBox(tr("Brevanto error"),
                     tr("Brevanto cannot start: its helper service is not installed, and the program that installs "
                        "it is missing:\n\n%1\n\nIn Brevanto's source folder, start it with this command, which "
                        "installs the helper service and then starts Brevanto:\n\n%2\n\nOr have an administrator "
                        "install Brevanto by running this command as root in the source folder, then start the "
                        "installed Brevanto:\n\n%3")
                         .arg(QString::fromStdString(installRequest.installTool.string()), kRunCommand,
                              kAdministratorInstallCommand));
    } else {
        // Every other failure, for example one with neither flag set, only asks for a restart.
        showErrorBox(tr("Brevanto error"),
                     tr("Brevanto could not install a required system component. Please restart Brevanto."));
    }
    BV_LOG_ERROR(getLogger(), "Quitting UI.");
    // The quit follows the box in all three cases.
    QCoreApplication::quit();
}

// Each call overwrites both flags: ToolMissing sets installToolMissing and clears
// noAdministratorAsked, and any other outcome but these two clears both.
void Application::Impl::onPkexecEnded(bvAPP::PkexecOutcome outcome)
{
    noAdministratorAsked = outcome == bvAPP::PkexecOutcome::NoAdministratorAsked;
    installToolMissing = outcome == bvAPP::PkexecOutcome::ToolMissing;
}

// As pkexec would have run it, less what root's own run takes by default: one
// line for the tool and one for each option with its value, each line but the
// last continued, so the lines pasted into a shell are one command.
QStringList Application::Impl::installCommandForAdministrator() const
{
    // The first line is the install tool alone, passed through shellWord.
    QStringList lines{shellWord(QString::fromStdString(installRequest.installTool.string()))};
    // The options follow in this fixed order; an option whose path is empty is left out.
    const std::pair<const char*, boost::filesystem::path> options[] = {
        {"--helper", installRequest.helperProgram},
        {"--data", installRequest.helperData},
        {"--client", installRequest.clientProgram},
    };
    for (const auto& [option, value] : options) {
        if (!value.empty())
            lines << QString("    ") + option + " " + shellWord(QString::fromStdString(value.string()));
    }
    // Every line but the last gets a trailing backslash: with the tool, --helper and --client
    // given and --data empty there are three lines, and the first two are continued.
    for (int i = 0; i + 1 < lines.size(); ++i)
        lines[i] += " \\";
    return lines;
}

// Centres the window horizontally under the status icon and sets its top just below the icon's
// height, measured from the top of the screen holding the icon.
void Application::Impl::setWidgetPosition()
{
    const QRect icon = systemIconViewController.getGeometry();
    const QSize size = mainMenu.size();
    const QScreen* screen = screenHolding(icon);
    // With no screen found for the icon, the top of the virtual desktop, 0, is used.
    const int screenTop = screen ? screen->geometry().top() : 0;
    // For an icon at left 1000, width 24 and height 24, a 300-wide window and a screen top of 0: x
    // = 1000 + 12 - 150 = 862 and y = 0 + 24 = 24.
    const QPoint underIcon(icon.left() + icon.width() / 2 - size.width() / 2, screenTop + icon.height());
    // keptOnScreenOf may move the point so the whole window fits on the icon's screen.
    const QPoint at = keptOnScreenOf(icon, underIcon, size);
    mainMenu.setLocation(at.x(), at.y());
    // Kept on screen, the panel may not be centred under the icon.
    mainMenu.pointTopArrowAt(icon.left() + icon.width() / 2);
}

// Called through the applet's windowOpened signal: true reports the status window shown, false
// reports it hidden.
void Application::Impl::showConnectionWindow(bool opened)
{
    updateBandWidthUsage(opened ? BandwidthUsageEvent::StatusWindowShown : BandwidthUsageEvent::StatusWindowHidden);
}

// Reports the same event as showConnectionWindow(true), here on the menu's showStatusWindow
// signal, which also shows the applet.
void Application::Impl::onConnectionWndActive()
{
    updateBandWidthUsage(BandwidthUsageEvent::StatusWindowShown);
}

// The hidden counterpart, on the menu's hideStatusWindow signal, which also hides the applet.
void Application::Impl::onConnectionWndInactive()
{
    updateBandWidthUsage(BandwidthUsageEvent::StatusWindowHidden);
}

}  // namespace bvUI
