#pragma once

#include <string>

#include <QObject>
#include <QString>
#include <boost/shared_ptr.hpp>

#include "ui/platform/bvUIComputerName.h"

namespace bvACC {
namespace VPN {
class AccountsContainer;
}
}  // namespace bvACC

namespace bvUI {

class MainMenu;
class NotificationManager;
class SystemIconViewController;

// Signs the user in: again with the stored token and device, or with the e-mail
// address and password typed on the main window's login page, registering the
// computer as a new device on the way when the service no longer knows it. Ends
// in successful() with a signed-in latest account, or in one sentence on the
// login page (and a card while the window is hidden).
class LoginController : public QObject
{
    Q_OBJECT
public:
    LoginController(bvACC::VPN::AccountsContainer* accounts, NotificationManager* notificationManager,
                    SystemIconViewController* statusIcon);
    ~LoginController() override;

    // Binds the login page on the first call; later calls refill the e-mail
    // address and bring the window up.
    void start(MainMenu& mainWindow);
    // Signs in with the stored account; the window comes up when the user must type.
    void startLogin();
    void startLoginHidden();
    // Any thread.
    void showSignedOut(const QString& reason);
    void setEmail(const std::string& email);
    void setHostNameSource(const HostNameSource& source);

signals:
    void successful();
    void aborted();
    void registerUser();

public slots:
    void onAccountsChanged();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
