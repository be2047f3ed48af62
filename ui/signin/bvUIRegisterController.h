#pragma once

#include <QObject>
#include <boost/shared_ptr.hpp>

#include "ui/platform/bvUIComputerName.h"

namespace bvACC {
namespace VPN {
class Account;
}
}  // namespace bvACC

namespace bvUI {

class MainMenu;
class NotificationManager;
class SystemIconViewController;

// Creates a service account from the main window's account-creation page and
// signs this computer in with it as a new device. The client's account changes
// only when both calls succeeded.
class RegisterController : public QObject
{
    Q_OBJECT
public:
    RegisterController(bvACC::VPN::Account* account, NotificationManager* notificationManager,
                       SystemIconViewController* statusIcon);
    ~RegisterController() override;

    // Binds the page again on every call, with the account as it is now.
    void start(MainMenu& mainWindow);
    void notifyOnline();
    // Reads the affiliate id again, for the next account the page creates.
    void startRegistration();
    void setHostNameSource(const HostNameSource& source);

signals:
    void successful();
    void aborted();
    void loginUser();
    void offline();
    void online();
    void setSignoutEmail();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
