/*
 * Declares the menu's private state: the menus, every action pointer, the collaborators passed in
 * at construction, and the cached usage and feature state. The QMenu members are held by value.
 * The actions are created by createMenu through addAction and belong to the menus that hold them.
 * MenuController reaches all of it through m_impl, and the controller's code reads and writes
 * these fields directly.
 */
#pragma once

#include <string>

#include <QMenu>
#include <QObject>
#include <QString>

#include "account/api/bvACCBandwidthUsage.h"
#include "account/api/bvACCFeatureRequest.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"
#include "ui/menu/bvUIMenuController.h"

class QAction;
class QWidget;

namespace bvUI {

// The menu's private part, spread over the controller's .cpp files by concern:
// building and connection states, usage, settings and features, logs.
class MenuController::Impl : public QObject
{
public:
    Impl(MenuController* owner, RegionController* regionController, QMenu* regionMenu,
         bvACC::VPN::Account* account, Settings* settings, NotificationManager* notificationManager,
         SystemIconViewController* systemIcon);

    void createMenu();
    void setLoggedIn(bool loggedIn);
    void setActionsEnabled(bool enabled);
    // One row of the connection-state table.
    void showConnectionState(const QString& status, const QString& action, bool enabled, bool repaint);
    void showUpdate(bool available);

    void updateBandwidthStatus(const bvACC::BandwidthUsage& usage);
    void showActionNotification(const QString& title, const QString& text, const QString& buttonText,
                                const QString& iconPath, int kind);

    void showFeatureState(int state);
    // completed is a MenuController member taking a FeatureToggle, the same shape as
    // onDataCompressionCompleted and onAdTrackerCompleted.
    void toggleFeature(const char* featureId, void (MenuController::*completed)(bvACC::FeatureToggle));
    void applyToggleReply(const char* featureId, const bvACC::FeatureToggle& reply);

    // A child of the main window by object name; null without a window.
    template <class T>
    T* mainMenuChild(const char* name) const;

    // The collaborator pointers are borrowed; the default destructor never deletes them.
    bvACC::VPN::Account* account;
    MenuController* owner;
    Settings* settings;
    NotificationManager* notificationManager;
    SystemIconViewController* systemIcon;
    // Runs posted work later on the main thread; showOnboarding relies on it.
    MainThreadDispatcher dispatcher;
    bvACC::BandwidthUsage lastUsage;
    // The top-level menu that menu() hands out; createMenu adds wifiMenu, settingsMenu and
    // helpMenu to it as submenus.
    QMenu menu;
    // Supplied by the caller, not owned, and possibly null; every use checks it.
    QMenu* regionMenu;
    QMenu wifiMenu;
    QMenu settingsMenu;
    QMenu helpMenu;
    // All action pointers stay null until createMenu, and the guards in the setters test for that.
    QAction* connectionAction = nullptr;
    QAction* connectionSeparator = nullptr;
    QAction* statusAction = nullptr;
    QAction* usageAction = nullptr;
    QAction* upgradeAction = nullptr;
    QAction* dataCompressionAction = nullptr;
    QAction* adTrackerAction = nullptr;
    QAction* usageSeparator = nullptr;
    // Either the region submenu's action or a blank placeholder when regionMenu is null.
    QAction* regionMenuAction = nullptr;
    QAction* regionSeparator = nullptr;
    QAction* wifiMenuAction = nullptr;
    QAction* enableProtectionAction = nullptr;
    QAction* disableWarningsAction = nullptr;
    QAction* launchAtStartupAction = nullptr;
    QAction* updateAction = nullptr;
    QAction* settingsMenuAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* accountsAction = nullptr;
    QAction* termsAction = nullptr;
    QAction* privacyAction = nullptr;
    QAction* supportAction = nullptr;
    QAction* troubleshootingAction = nullptr;
    QAction* helpMenuAction = nullptr;
    QAction* signOutAction = nullptr;
    QAction* quitAction = nullptr;
    bvACC::FeatureRequest features;
    std::string lastPlanName;
    RegionController* regionController;
};

template <class T>
T* MenuController::Impl::mainMenuChild(const char* name) const
{
    // Returns null before the application sets m_mainMenu. findChild searches all descendants for
    // the object name.
    if (!owner->m_mainMenu)
        return nullptr;
    return owner->m_mainMenu->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace bvUI
