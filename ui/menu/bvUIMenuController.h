#pragma once

#include <cstdint>

#include <QObject>
#include <boost/shared_ptr.hpp>

#include "account/api/bvACCBandwidthUsage.h"
#include "account/api/bvACCFeatureRequest.h"
#include "account/api/bvACCFeatureToggle.h"
#include "components/filesystem/bvFSOperations.h"

class QMenu;

namespace bvACC {
namespace VPN {
class Account;
}  // namespace VPN
}  // namespace bvACC

namespace bvUI {

class MainMenu;
class NotificationManager;
class RegionController;
class Settings;
class SystemIconViewController;

// Seconds between two usage requests: the last usage record says, the
// application's usage poll reads it. GUI thread only.
extern std::int64_t bandwidthRefreshInterval;

// The client's one drop-down menu, shared by the status icon and the main
// window's settings button: connection status and action, usage line, region
// submenu, Wi-Fi switches, launch at login, help links, troubleshooting logs,
// sign out and quit. Choices leave as signals; the application reports the
// connection and sign-in state through the slots.
class MenuController : public QObject
{
    Q_OBJECT
public:
    enum ActionType { ActionConnect = 1, ActionUpgrade = 2 };

    MenuController(RegionController* regionController, QMenu* regionMenu, bvACC::VPN::Account* account,
                   Settings* settings, NotificationManager* notificationManager,
                   SystemIconViewController* systemIcon, QObject* parent = nullptr);
    ~MenuController() override;

    void createMenu();
    QMenu* menu();
    QMenu* regionMenu();
    void setLoggedIn(bool loggedIn);
    void setLaunchAtStartUp(bool checked);
    // Data is never refused for an exhausted plan: the limit is only shown.
    bool isOverbandwidth();
    void setConnectionFlag(bool connected);

    // Appends `file` to the zip archive (made when missing) as a stored entry.
    static void addToArchive(const bvFS::Path& archive, const std::string& entryName, const bvFS::Path& file);

    // The main window, assigned by the application once the menu is built.
    MainMenu* m_mainMenu = nullptr;
    int m_actionType = 0;

signals:
    void connectionActionClicked();
    void showStatusWindow();
    void hideStatusWindow();
    void updateClicked();
    void signOutClicked();
    void quitClicked();
    void aboutClicked();
    void updateWidgetPosition();
    void turnOnVPN();
    void testClicked();
    void wifiSecurityProtectionSettingsChanged();
    void testOnboardingClicked();
    void overbandwidth();

public slots:
    void showSignOut();
    void hideSignOut();
    void showUpdate();
    void hideUpdate();
    void showConnectionStatus();
    void hideConnectionStatus();
    void disconnected();
    void connecting();
    void connected();
    void disconnecting();
    void noInternet();
    void hotspot();
    void waitingForProxyAuth();
    void onAbout();
    void onTroubleshootingInfo();
    void onActionGrowlClicked();
    void hideMenu();
    void setWifiSecurityNotificationStatus(bool status);
    void setWifiSecurityEncryptStatus(bool status);
    void onUpdateBandwidthStatus(bvACC::BandwidthUsage usage);
    void onUpdateFeatureStatus(bvACC::FeatureRequest request);
    void onWidgetShowClicked();
    void onWidgetHideClicked();
    void setSignoutEmail();
    void showOnboarding();
    bool isTorrentAllowed();

private slots:
    void onWindowToggleClicked();
    void onLaunchAtStartUp();
    void onCloseAction();
    void onTermOfService();
    void onPrivacyPolicy();
    void onContactSupport();
    void onAccounts();
    void onDiagnosticInfo();
    void onUpgrade();
    void onDataCompressionClicked();
    void onAdTrackerClicked();
    void onWifiSecurityStatus();
    void onWifiSecurityNotifications();
    void onDataCompressionCompleted(bvACC::FeatureToggle request);
    void onAdTrackerCompleted(bvACC::FeatureToggle request);

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
