/*
 * Holds the state that LoginController's sign-in steps share: the bound main window, the form that
 * reads the typed credentials, the account container, and the dispatcher that steps hand their UI
 * work to. Impl is owned through a boost::shared_ptr, so request handlers can test whether it
 * still lives before they call it.
 */
#pragma once

#include <QObject>
#include <QString>
#include <boost/enable_shared_from_this.hpp>

#include "account/api/bvACCDeviceGeneratePasswordRequest.h"
#include "account/api/bvACCDeviceLoginRequest.h"
#include "account/api/bvACCDeviceRegistrationRequest.h"
#include "account/api/bvACCSubscriberLoginRequest.h"
#include "account/bvACCVPNAccount.h"
#include "ui/signin/bvUILoginController.h"
#include "ui/signin/bvUILoginDialog.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"

namespace bvAPI {
class Request;
}

namespace bvUI {

class LoginController::Impl : public QObject, public boost::enable_shared_from_this<LoginController::Impl>
{
    Q_OBJECT
public:
    Impl(LoginController* owner, bvACC::VPN::AccountsContainer* accounts, NotificationManager* notificationManager,
         SystemIconViewController* statusIcon);
    ~Impl() override;

    // Read at each device registration; setHostNameSource can replace it.
    HostNameSource hostNameSource;

    void startLogin(bool showWindow);
    void start(MainMenu& mainWindow);
    void onCancel();
    void performSubscriberLogin(const bvACC::Subscriber& subscriber);
    void onSubscriberLogin(bvACC::SubscriberLoginRequest& request, bvACC::SubscriberID id);
    void afterSubscriberLogin(bvACC::APIToken token, bvACC::SubscriberID id);
    void onDeviceLogin(const bvACC::DeviceLoginRequest& request);
    void onDeviceLoginFailed(const bvACC::DeviceLoginRequest& request);
    void loginFinished(bvACC::APIToken token);
    void renewDevice();
    void performPasswordGeneration(const bvACC::VPN::Account& account);
    void onPasswordGenerated(bvACC::DeviceGeneratePasswordRequest& request, bvACC::VPN::Account account);
    void performDeviceRegistration(const bvACC::VPN::Account& account);
    void onDeviceRegistration(bvACC::DeviceRegistrationRequest& request, bvACC::VPN::Account account);
    void waitForCredentials(bvACC::VPN::Account account);
    void showSignInError(const QString& text);
    void showSignedOut(const QString& reason);
    void postMessage(const QString& title, const QString& text, bool clearFirst, int priority);
    void showMessage(const QString& title, const QString& text, bool clearFirst, int priority);
    QString errorText(const bvAPI::Request& request);

    void setEmail(const std::string& email);
    void onAccountsChanged();

private slots:
    void onSuccessful();

private:
    // The typed sign-in failed: the page is usable again, the typed password kept.
    void restorePage(const QString& error);
    void setFieldsEnabled(bool enabled);
    template <class T, class Handler>
    void submit(const boost::shared_ptr<T>& request, Handler handler);

    LoginController* owner;
    // Null until start; startLogin returns early while it is null.
    MainMenu* mainWindow = nullptr;
    LoginDialog form;
    bvACC::VPN::AccountsContainer* accounts;
    NotificationManager* notificationManager;
    SystemIconViewController* statusIcon;
    MainThreadDispatcher dispatcher;
    // Set when no subscriber id is stored; while it is set, sign-up stays visible.
    bool noStoredEmail = false;
    bool signUpHidden = false;
    // Set by onAccountsChanged; start falls back to the container while it is null.
    bvACC::VPN::AccountPtr cachedAccount;
    // Starts at -1 and becomes 0 once start binds the page.
    int startMarker = -1;
};

}  // namespace bvUI
