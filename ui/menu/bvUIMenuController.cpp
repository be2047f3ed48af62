/*
 * Builds the drop-down menu and drives its rows from the application's connection and sign-in
 * reports. createMenu must run first: it creates every action, connects each one to a
 * MenuController signal or slot, and ends in the signed-out state. Until then the Impl action
 * pointers are null and the state setters return early. Each connection state passes a status
 * line, an action label and an enabled flag through Impl::showConnectionState. onWidgetShowClicked
 * toggles the main window that the application stores in m_mainMenu, and showOnboarding defers its
 * work through the Impl's main-thread dispatcher.
 */
#include "ui/menu/bvUIMenuController.h"

#include <cstdlib>

#include <QAction>
#include <QCoreApplication>
#include <QMetaObject>
#include <QStackedWidget>
#include <QVariant>
#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "ui/menu/bvUIAboutController.h"
#include "ui/platform/bvUILaunchAtStartUp.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/menu/bvUIMenuControllerImpl.h"
#include "ui/menu/bvUIRegionController.h"
#include "ui/platform/bvUISettings.h"

namespace bvUI {

// Starts at 60 seconds and keeps that value until a usage record sets another.
std::int64_t bandwidthRefreshInterval = 60;

namespace {

// One stylesheet serves the main menu, each submenu and the region menu, so every level draws
// 13-pixel text.
const char* const kMenuStyle = "QMenu{font-size: 13px;}";

}  // namespace

// Only stores the collaborators; no action exists until createMenu runs. regionMenu may be null,
// and createMenu and the other region code check for that. The initializers follow the member
// declaration order in the Impl header.
MenuController::Impl::Impl(MenuController* owner, RegionController* regionController, QMenu* regionMenu,
                           bvACC::VPN::Account* account, Settings* settings,
                           NotificationManager* notificationManager, SystemIconViewController* systemIcon)
    : account(account),
      owner(owner),
      settings(settings),
      notificationManager(notificationManager),
      systemIcon(systemIcon),
      regionMenu(regionMenu),
      regionController(regionController)
{
}

void MenuController::Impl::createMenu()
{
    // Styles are applied before any action is added, and the region menu is styled only when the
    // caller supplied one.
    menu.setStyleSheet(kMenuStyle);
    wifiMenu.setStyleSheet(kMenuStyle);
    settingsMenu.setStyleSheet(kMenuStyle);
    helpMenu.setStyleSheet(kMenuStyle);
    if (regionMenu)
        regionMenu->setStyleSheet(kMenuStyle);

    // Rows appear in the order they are added, because each addAction appends; moving a line moves
    // the row. The Loading... texts stay until the first connection state arrives.
    connectionAction = menu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Loading..."));
    connect(connectionAction, &QAction::triggered, owner, &MenuController::connectionActionClicked);
    // Repainting on changed makes a new label or enabled state show at once, even while the menu
    // is open.
    connect(connectionAction, &QAction::changed, &menu, qOverload<>(&QWidget::repaint));
    connectionSeparator = menu.addSeparator();

    // Status and usage are information rows: they are disabled so they show text but cannot be
    // chosen.
    statusAction = menu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Loading..."));
    statusAction->setEnabled(false);
    usageAction = menu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Your usage: loading..."));
    usageAction->setEnabled(false);
    // The upgrade, data compression and ad tracker rows start hidden. setLoggedIn later sets the
    // upgrade row's visibility, and it keeps the two feature rows hidden.
    upgradeAction = menu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Loading..."));
    upgradeAction->setVisible(false);
    connect(upgradeAction, &QAction::triggered, owner, &MenuController::onUpgrade);
    dataCompressionAction = menu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Loading..."));
    dataCompressionAction->setVisible(false);
    connect(dataCompressionAction, &QAction::triggered, owner, &MenuController::onDataCompressionClicked);
    adTrackerAction = menu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Loading..."));
    adTrackerAction->setVisible(false);
    connect(adTrackerAction, &QAction::triggered, owner, &MenuController::onAdTrackerClicked);
    // Hidden along with the feature rows it would separate.
    usageSeparator = menu.addSeparator();
    usageSeparator->setVisible(false);

    // Without a region submenu, a blank action holds the place so that regionMenuAction is never
    // null; setLoggedIn calls setVisible on it without a check.
    if (regionMenu)
        regionMenuAction = menu.addMenu(regionMenu);
    else
        regionMenuAction = menu.addAction(QString());
    regionSeparator = menu.addSeparator();

    wifiMenu.setTitle(QCoreApplication::translate("bvUI::MenuController::Impl", "Wi-Fi Security"));
    wifiMenuAction = menu.addMenu(&wifiMenu);
    enableProtectionAction = wifiMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Enable Protection"));
    enableProtectionAction->setCheckable(true);
    // Both Wi-Fi switches start from the saved settings in the wifiSecurity group and default to
    // off when the keys are missing.
    const bool protection = settings->getBool("wifiSecurity", "enableProtection", false);
    enableProtectionAction->setChecked(protection);
    connect(enableProtectionAction, &QAction::triggered, owner, &MenuController::onWifiSecurityStatus);
    disableWarningsAction = wifiMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Disable Warnings"));
    disableWarningsAction->setCheckable(true);
    disableWarningsAction->setChecked(settings->getBool("wifiSecurity", "disableNotifications", false));
    // Warnings can be turned off only while protection is off. For example, enableProtection saved
    // as true leaves only Enable Protection visible in the submenu.
    disableWarningsAction->setVisible(!protection);
    connect(disableWarningsAction, &QAction::triggered, owner, &MenuController::onWifiSecurityNotifications);
    menu.addSeparator();

    // This initial text also serves as the "available" marker that setLoggedIn compares against.
    updateAction = menu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Update available"));
    connect(updateAction, &QAction::triggered, owner, &MenuController::updateClicked);

    settingsMenu.setTitle(QCoreApplication::translate("bvUI::MenuController::Impl", "Settings"));
    settingsMenuAction = menu.addMenu(&settingsMenu);
    launchAtStartupAction = settingsMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Launch at startup"));
    launchAtStartupAction->setCheckable(true);
    // The checked state comes from the current launch-at-login registration, not from saved
    // settings.
    launchAtStartupAction->setChecked(isLaunchAtStartUp());
    connect(launchAtStartupAction, &QAction::triggered, owner, &MenuController::onLaunchAtStartUp);
    settingsMenu.addSeparator();
    signOutAction = settingsMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Sign out"));
    connect(signOutAction, &QAction::triggered, owner, &MenuController::signOutClicked);

    helpMenu.setTitle(QCoreApplication::translate("bvUI::MenuController::Impl", "Help"));
    helpMenuAction = menu.addMenu(&helpMenu);
    aboutAction = helpMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "About"));
    connect(aboutAction, &QAction::triggered, owner, &MenuController::aboutClicked);
    helpMenu.addSeparator();
    accountsAction = helpMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Accounts"));
    connect(accountsAction, &QAction::triggered, owner, &MenuController::onAccounts);
    termsAction = helpMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Terms of Service"));
    connect(termsAction, &QAction::triggered, owner, &MenuController::onTermOfService);
    privacyAction = helpMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Privacy Policy"));
    connect(privacyAction, &QAction::triggered, owner, &MenuController::onPrivacyPolicy);
    supportAction = helpMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Contact Support"));
    connect(supportAction, &QAction::triggered, owner, &MenuController::onContactSupport);
    helpMenu.addSeparator();
    troubleshootingAction = helpMenu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Show troubleshooting logs"));
    connect(troubleshootingAction, &QAction::triggered, owner, &MenuController::onTroubleshootingInfo);
    menu.addSeparator();

    // The & makes u the mnemonic, and %1 takes the application name from AppInfo.
    quitAction = menu.addAction(QCoreApplication::translate("bvUI::MenuController::Impl", "Q&uit %1")
                                    .arg(QString::fromStdString(bvAI::AppInfo::Default().name())));
    connect(quitAction, &QAction::triggered, owner, &MenuController::quitClicked);

    // The menu starts signed out, which hides the account rows until the application reports a
    // sign-in.
    setLoggedIn(false);
}

// Greys out the rows that reach the service or change the account, including every region entry.
// Rows not listed here, such as quit, About, the Wi-Fi and startup switches and the logs, keep
// their current state.
void MenuController::Impl::setActionsEnabled(bool enabled)
{
    connectionAction->setEnabled(enabled);
    dataCompressionAction->setEnabled(enabled);
    adTrackerAction->setEnabled(enabled);
    if (regionMenu) {
        for (QAction* action : regionMenu->actions())
            action->setEnabled(enabled);
        // Repaints the region submenu so the change shows while it is open.
        regionMenu->update();
    }
    accountsAction->setEnabled(enabled);
    termsAction->setEnabled(enabled);
    privacyAction->setEnabled(enabled);
    supportAction->setEnabled(enabled);
    upgradeAction->setEnabled(enabled);
    signOutAction->setEnabled(enabled);
}

void MenuController::Impl::showConnectionState(const QString& status, const QString& action, bool enabled,
                                               bool repaint)
{
    // Before createMenu there is nothing to update.
    if (!connectionAction)
        return;
    statusAction->setText(status);
    connectionAction->setText(action);
    // The action is enabled here, and then setActionsEnabled sets it again from enabled, so it
    // ends in the same state as the other rows; disconnecting, for example, leaves it greyed.
    connectionAction->setEnabled(true);
    setActionsEnabled(enabled);
    // The network-blocked states pass false and leave the redraw to the next paint.
    if (repaint)
        menu.update();
}

void MenuController::Impl::showUpdate(bool available)
{
    if (!updateAction)
        return;
    // With no update, the row is both disabled and hidden, so the Up to date text is set but not
    // seen.
    updateAction->setEnabled(available);
    updateAction->setVisible(available);
    updateAction->setText(available ? QCoreApplication::translate("bvUI::MenuController::Impl", "Update available") : QCoreApplication::translate("bvUI::MenuController::Impl", "Up to date"));
}

void MenuController::Impl::setLoggedIn(bool loggedIn)
{
    if (!connectionAction)
        return;
    // These account rows follow the sign-in state. The pointers in the list exist only after
    // createMenu, which the guard above ensures.
    for (QAction* action : {settingsMenuAction, connectionAction, connectionSeparator, statusAction, usageAction,
                            upgradeAction})
        action->setVisible(loggedIn);
    // The feature rows stay hidden here whichever way the sign-in goes.
    dataCompressionAction->setVisible(false);
    adTrackerAction->setVisible(false);
    regionMenuAction->setVisible(loggedIn);
    regionSeparator->setVisible(loggedIn);
    // Re-applies the update row from its own text, which keeps whichever state showUpdate last
    // set. Right after createMenu the text is still the initial marker, so the row is shown until
    // hideUpdate runs.
    showUpdate(updateAction->text() == QCoreApplication::translate("bvUI::MenuController::Impl", "Update available"));
    signOutAction->setVisible(loggedIn);
}

// The Impl is created here but builds nothing; call createMenu before showing menu().
MenuController::MenuController(RegionController* regionController, QMenu* regionMenu, bvACC::VPN::Account* account,
                               Settings* settings, NotificationManager* notificationManager,
                               SystemIconViewController* systemIcon, QObject* parent)
    : QObject(parent),
      m_impl(boost::make_shared<Impl>(this, regionController, regionMenu, account, settings, notificationManager,
                                      systemIcon))
{
}

MenuController::~MenuController() = default;

void MenuController::createMenu() { m_impl->createMenu(); }
// The menu is a member of the Impl, so the pointer stays valid as long as this controller lives.
QMenu* MenuController::menu() { return &m_impl->menu; }
// Hands back the caller's region menu, which may be null.
QMenu* MenuController::regionMenu() { return m_impl->regionMenu; }
void MenuController::setLoggedIn(bool loggedIn) { m_impl->setLoggedIn(loggedIn); }
bool MenuController::isOverbandwidth() { return false; }
void MenuController::setConnectionFlag(bool) {}

// This setter and the sign-out ones below do nothing before createMenu, while the action pointers
// are still null.
void MenuController::setLaunchAtStartUp(bool checked)
{
    if (m_impl->launchAtStartupAction)
        m_impl->launchAtStartupAction->setChecked(checked);
}

void MenuController::showSignOut()
{
    if (m_impl->signOutAction)
        m_impl->signOutAction->setVisible(true);
}

void MenuController::hideSignOut()
{
    if (m_impl->signOutAction)
        m_impl->signOutAction->setVisible(false);
}

void MenuController::showUpdate() { m_impl->showUpdate(true); }
void MenuController::hideUpdate() { m_impl->showUpdate(false); }

// The status row and the separator under the connection action are shown and hidden together.
void MenuController::showConnectionStatus()
{
    if (!m_impl->statusAction)
        return;
    m_impl->statusAction->setVisible(true);
    m_impl->connectionSeparator->setVisible(true);
}

void MenuController::hideConnectionStatus()
{
    if (!m_impl->statusAction)
        return;
    m_impl->statusAction->setVisible(false);
    m_impl->connectionSeparator->setVisible(false);
}

// Each connection state gives a status line, the connection action label, whether the account rows
// are enabled and whether to repaint. Connected, connecting and disconnected keep the rows usable.
void MenuController::disconnected()
{
    m_impl->showConnectionState(QCoreApplication::translate("bvUI::MenuController::Impl", "Brevanto protection: off"), QCoreApplication::translate("bvUI::MenuController::Impl", "Connect"), true, true);
}

void MenuController::connecting()
{
    m_impl->showConnectionState(QCoreApplication::translate("bvUI::MenuController::Impl", "Connecting..."), QCoreApplication::translate("bvUI::MenuController::Impl", "Cancel connecting"), true, true);
}

void MenuController::connected()
{
    m_impl->showConnectionState(QCoreApplication::translate("bvUI::MenuController::Impl", "Brevanto protection: on"), QCoreApplication::translate("bvUI::MenuController::Impl", "Disconnect"), true, true);
}

void MenuController::disconnecting()
{
    // While disconnecting, every listed row is greyed, the connection action included.
    m_impl->showConnectionState(QCoreApplication::translate("bvUI::MenuController::Impl", "Disconnecting..."), QCoreApplication::translate("bvUI::MenuController::Impl", "Cancel disconnecting"), false, true);
}

void MenuController::noInternet()
{
    // The network-blocked states keep Connect as the label but grey it out, and they skip the
    // repaint.
    m_impl->showConnectionState(QCoreApplication::translate("bvUI::MenuController::Impl", "No internet connection"), QCoreApplication::translate("bvUI::MenuController::Impl", "Connect"), false, false);
}

void MenuController::hotspot()
{
    m_impl->showConnectionState(QCoreApplication::translate("bvUI::MenuController::Impl", "Waiting for Wi-Fi hotspot sign in"), QCoreApplication::translate("bvUI::MenuController::Impl", "Connect"), false, false);
}

void MenuController::waitingForProxyAuth()
{
    m_impl->showConnectionState(QCoreApplication::translate("bvUI::MenuController::Impl", "Waiting for proxy authentication"), QCoreApplication::translate("bvUI::MenuController::Impl", "Connect"), false, false);
}

void MenuController::onAbout()
{
    // A fresh controller is made on each call. showDialog blocks until the dialog closes, and then
    // the controller is destroyed.
    AboutController controller;
    controller.showDialog();
}

void MenuController::hideMenu()
{
    // The region submenu is its own QMenu and may be open by itself, so it is hidden separately.
    m_impl->menu.hide();
    if (m_impl->regionMenu)
        m_impl->regionMenu->hide();
}

void MenuController::onWidgetShowClicked()
{
    // The click is logged only when BV_TESTING is set in the environment and debug logging is on.
    if (std::getenv("BV_TESTING") && getLogger().get()->isDebugEnabled())
        BV_LOG_DEBUG(getLogger(), "system tray icon clicked");
    MainMenu* window = m_mainMenu;
    // Nothing happens until the application assigns the main window.
    if (!window)
        return;
    // A click while the window is visible acts as a toggle: the menus close and the window hides.
    if (window->isVisible()) {
        hideMenu();
        window->hide();
        return;
    }
    // Showing, activating, raising and focusing bring the window to the front with keyboard focus.
    // updateWidgetPosition then lets a listener place it.
    window->show();
    window->activateWindow();
    window->raise();
    window->setFocus(Qt::OtherFocusReason);
    emit updateWidgetPosition();
    window->showMap(false);

    // Evaluated at each use, so the main window decides at that moment whether its home page may
    // replace the current page.
    const auto canShowHomePage = [window] { return window->canShowHomePage(); };
    // Free-plan windows refresh their usage graph and rewards first.
    if (window->isFreePlan) {
        window->updateUsageGraph();
        window->updateRewards();
        // The free-plan page stack is found by object name. If it is missing or has no current
        // page, the name is empty, which counts as not being a warning page.
        auto* pages = window->findChild<QStackedWidget*>("free_stackedWidget");
        const QString current = pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
        // A bandwidth warning or over-limit page stays in front; any other page switches to the
        // free home page.
        const bool onWarningPage = current == "free_bandwidth_warning_page" || current == "free_over_bandwidth_page" ||
                                   current == "free_ostrel_over_bandwidth_page";
        if (window->isFreePlan && !onWarningPage && canShowHomePage())
            window->on_free_home_clicked();
    } else if (canShowHomePage()) {
        // Paid plans go home whenever the window allows it.
        window->on_paid_home_clicked();
    }
}

void MenuController::onWidgetHideClicked() {}

void MenuController::showOnboarding()
{
    // The work is posted to the main-thread dispatcher and runs later. m_mainMenu is read at that
    // time, so the window assigned or cleared in the meantime is the one that counts.
    MenuController* const self = this;
    m_impl->dispatcher.post([self] {
        if (self->m_mainMenu)
            self->m_mainMenu->launchOnboarding();
    });
}

// Hiding the status window is left to whoever listens for hideStatusWindow.
void MenuController::onWindowToggleClicked() { emit hideStatusWindow(); }
void MenuController::onCloseAction() {}

void MenuController::onUpgrade()
{
    // Does nothing without a main window.
    if (m_mainMenu)
        m_mainMenu->openUpgradePage();
}

}  // namespace bvUI
