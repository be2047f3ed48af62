#pragma once

#include <QObject>
#include <boost/shared_ptr.hpp>

#include "components/filesystem/bvFSOperations.h"

namespace bvACC {
namespace VPN {
class Account;
}  // namespace VPN
}  // namespace bvACC

namespace bvUP {
namespace VPN {
class Updater;
}  // namespace VPN
}  // namespace bvUP

namespace bvUI {

class InAppNotifyController;
class MenuController;
class NotificationManager;
class SystemIconViewController;

// The updater's face in the client: checks one minute after start and then
// every checkInterval() minutes, downloads what the check offers, announces a
// ready update (card, settings icon, banner), insists on a mandatory one, and
// unpacks the update when it is to be applied. Lives on the GUI thread; the
// updater's reports are posted there before anything is done with them.
class UpdateController : public QObject
{
    Q_OBJECT
public:
    // No argument is owned; all must outlive the controller. The main window is
    // the menu controller's m_mainMenu.
    UpdateController(bvACC::VPN::Account* account, NotificationManager* notificationManager,
                     SystemIconViewController* systemIcon, MenuController* menuController,
                     InAppNotifyController* inAppNotify);
    ~UpdateController() override;

    // Arms the check timer unless it is armed already. The first time, an offer
    // an earlier run downloaded completely is announced at once.
    void startTimer();
    // The offer known now was refused for good (already tried, or not
    // signed): it is forgotten with its package and never offered again.
    void forgetRefusedUpdate();
    bool saveInstallerConfigFile(bvFS::Path& path, int port);
    bool isUpdateDownloaded() const;
    int checkInterval() const;
    // In minutes; takes effect the next time the timer is armed.
    void setCheckInterval(int minutes);
    bvUP::VPN::Updater& updater();

signals:
    void updateReady();
    void mustApplyUpdate();
    void declinedMandatoryUpdate();
    void updateError();
    void updateStarted();

public slots:
    void showUpdateNotification();
    void showMustApplyUpdate();
    void applyUpdate();
    void performUpdateCheck();

public:
    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUI
