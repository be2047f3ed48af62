/*
 * Holds the state behind RegisterController: the pointers it was given, the page logic it drives,
 * a main-thread dispatcher and the affiliate id for the next account. Each server step, subscriber
 * creation and then device registration, is declared as a perform method paired with a handler
 * that gets the finished request and an Account carried by value, apart from the client's own
 * account behind the pointer. Through enable_shared_from_this its own code can get a shared_ptr to
 * itself, which works only while a shared_ptr owns it, as RegisterController's m_impl does.
 */
#pragma once

#include <string>

#include <QObject>
#include <QString>
#include <boost/enable_shared_from_this.hpp>

#include "account/api/bvACCDeviceRegistrationRequest.h"
#include "account/api/bvACCSubscriberRegisterRequest.h"
#include "account/bvACCVPNAccount.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"
#include "ui/signin/bvUIRegisterController.h"
#include "ui/signin/bvUIRegisterDialog.h"

class QTimer;

namespace bvAPI {
class Request;
}

namespace bvUI {

class RegisterController::Impl : public QObject, public boost::enable_shared_from_this<RegisterController::Impl>
{
    Q_OBJECT
public:
    Impl(RegisterController* owner, bvACC::VPN::Account* account, NotificationManager* notificationManager,
         SystemIconViewController* statusIcon);
    ~Impl() override;

    // The controller's child that waits for the new device password to take hold.
    QTimer* credentialsTimer = nullptr;
    HostNameSource hostNameSource;

    void start(MainMenu& mainWindow);
    void startRegistration();
    void performSubscriberRegistration(const bvACC::Subscriber& subscriber, const std::string& displayName,
                                       bvACC::VPN::Account account);
    void onSubscriberRegister(bvACC::SubscriberRegisterRequest& request, bvACC::SubscriberID id,
                              bvACC::VPN::Account account);
    void performDeviceRegistration(const bvACC::VPN::Account& account);
    void onDeviceRegistration(bvACC::DeviceRegistrationRequest& request, bvACC::VPN::Account account);
    void waitForCredentials(bvACC::VPN::Account account);
    void showError(const QString& text);
    void postMessage(const QString& title, const QString& text, bool clearFirst, int priority);
    void showMessage(const QString& title, const QString& text, bool clearFirst, int priority);
    QString errorText(const bvAPI::Request& request);

private slots:
    void onSuccessful();

private:
    // The creation failed: the page is usable again.
    void restorePage(const QString& error);
    void setPageEnabled(bool enabled);
    template <class T, class Handler>
    void submit(const boost::shared_ptr<T>& request, Handler handler);

    RegisterController* owner;
    // Null until start() binds a window; the page's widgets are looked up under it.
    MainMenu* mainWindow = nullptr;
    bvACC::VPN::Account* account;
    NotificationManager* notificationManager;
    SystemIconViewController* statusIcon;
    MainThreadDispatcher dispatcher;
    // Its m_mainMenu has to point at the bound window before any of its slots runs.
    RegisterDialog form;
    // Read again by startRegistration, so each new account uses the value current at that time.
    std::string affiliateId;
};

}  // namespace bvUI
