#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include <boost/optional.hpp>
#include <boost/signals2/signal.hpp>

#include <QObject>

#include "ui/notify/bvUIKnownSSIDs.h"
#include "ui/notify/bvUIUnsecureNetworkAlert.h"

class WifiSecurityWarning;

namespace bvUI {

class ConnectionStateMachine;
class LoginStateMachine;
class MainMenu;
class Settings;

// Notices when the computer is on an open Wi-Fi network while the VPN is down, and
// then starts protection at once, asks the user in an alert, or asks the
// application to tell a signed-out user to sign in. Each network is left alone for
// 48 hours after it was dealt with, unless automatic protection is on.
class WifiSecurityController : public QObject
{
    Q_OBJECT
public:
    // Tells the status-bar menu about a choice the user made in the alert.
    using MenuStatusSignal = boost::signals2::signal<void(bool)>;
    using Clock = std::function<std::time_t()>;

    WifiSecurityController(MainMenu* mainMenu, Settings* settings, LoginStateMachine* loginStateMachine,
                           ConnectionStateMachine* connectionStateMachine, WifiSecurityWarning* warning);
    ~WifiSecurityController() override;

    void setWifiCheckEnabled(bool enabled);
    // Whether the signed-out user has an account file; none unless set.
    void setAccountFileExists(const std::function<bool()>& accountFileExists);
    void setClock(const Clock& clock);

    void processUnsecureNetworkWarning(bool encrypt, bool remember);
    void updateTimestampForSSID(const std::string& SSID);

    // Connect to the menu's setWifiSecurityEncryptStatus(bool) and
    // setWifiSecurityNotificationStatus(bool).
    MenuStatusSignal& sigWifiSecurityEncryptStatus() { return m_encryptStatus; }
    MenuStatusSignal& sigWifiSecurityNotificationStatus() { return m_notificationStatus; }

    const KnownSSIDs::Entries& knownSSIDs() const { return m_knownSSIDs.entries(); }
    // The alert's texts in the user's language.
    static UnsecureNetworkAlert::Texts alertTexts();
    // The alert on screen, unanswered; null when none.
    UnsecureNetworkAlert* pendingAlert() const;

signals:
    void wifiSecurityTriggered();
    void wifiSecurityNotification();

public slots:
    void showUnsecureNetworkWarning();
    void hideUnsecureNetworkWarning();
    void doWifiCheck();
    bool determineWifiStatus(std::string SSID);
    void onDismiss();
    void onEncrypt();

private:
    void showWarningFor(const boost::optional<std::string>& SSID);
    void unsecureNetworkWarningCallback(int responseFlags);
    std::int32_t now() const;

    MainMenu* m_mainMenu;
    Settings* m_settings;
    LoginStateMachine* m_loginStateMachine;
    ConnectionStateMachine* m_connectionStateMachine;
    WifiSecurityWarning* m_warning;
    std::unique_ptr<UnsecureNetworkAlert> m_pendingAlert;
    // The network the alert on screen warns about; none for the menu's test alert.
    boost::optional<std::string> m_warnedSSID;
    bool m_checkEnabled = true;
    std::function<bool()> m_accountFileExists;
    Clock m_clock;
    KnownSSIDs m_knownSSIDs;
    MenuStatusSignal m_encryptStatus;
    MenuStatusSignal m_notificationStatus;
};

}  // namespace bvUI
