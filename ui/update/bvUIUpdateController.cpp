/*
 * Drives the updater from the GUI thread. A single-shot timer calls performUpdateCheck; the
 * updater's check, download and unpack reports are posted through m_dispatcher to the Impl, and
 * each path ends by arming the timer again or, once unpacked, by stopping it. A check result is
 * first tested against refused versions, then leads to an announcement, a download or just the
 * next check; a failed unpack discards the package and stored offer. Announcing goes through the
 * updateReady signal, whose queued slot shows the card, the settings alert icon and the in-app
 * banner.
 */
#include "ui/update/bvUIUpdateController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>

#include "account/bvACCVPNAccount.h"
#include "components/core/bvAIAppInfo.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "components/update_framework/bvUPVersion.h"
#include "ui/platform/bvUILogging.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/menu/bvUIMenuController.h"
#include "ui/notify/bvUIPopupCards.h"
#include "ui/widgets/bvUIBrandText.h"
#include "ui/widgets/bvUILetterRoom.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "updater/bvUPVPNRefusedUpdate.h"
#include "updater/bvUPVPNUpdater.h"

namespace bvUI {

namespace {

// Intervals are kept in minutes; 480 minutes gives 28,800,000 ms, well within int.
const int kMillisecondsPerMinute = 60000;

}  // namespace

// enable_shared_from_this lets connectUpdater give the updater's listeners a weak_ptr; it works
// only once the shared_ptr made in the controller's constructor owns the Impl, hence the separate
// call.
class UpdateController::Impl : public boost::enable_shared_from_this<UpdateController::Impl>
{
public:
    Impl(UpdateController* owner, bvACC::VPN::Account* account, NotificationManager* notificationManager,
         SystemIconViewController* systemIcon, MenuController* menuController, InAppNotifyController* inAppNotify)
        : m_owner(owner),
          m_account(account),
          m_notificationManager(notificationManager),
          m_systemIcon(systemIcon),
          m_menuController(menuController),
          m_inAppNotify(inAppNotify),
          m_timer(new QTimer(owner))
    {
        // Each expiry runs one check; the next is armed only when that check's path reaches
        // startTimer().
        m_timer->setSingleShot(true);
        // Routes through the public slot, which forwards back to this Impl.
        QObject::connect(m_timer, &QTimer::timeout, owner, &UpdateController::performUpdateCheck);
    }

    // After construction: the listeners hold the Impl weakly.
    void connectUpdater();

    void startTimer();
    void performUpdateCheck();
    void onCheckResult(bool updateDownloaded, bool needsDownload, bool mandatory);
    void onDownloadFinished();
    void onUnarchiveStatus(bvUP::VPN::Signals::UnarchiveStatusTypes status);
    void applyUpdate();
    void showUpdateNotification();
    void showMustApplyUpdate();
    void showCard(const QString& title, const QString& text, bool clearFirst, int priority);
    // Announces an offer an earlier run downloaded completely, unless refused.
    void announceDownloadedOffer();
    // Whether `version` was refused for good before.
    bool isRefused(const std::string& version);
    void forgetRefusedUpdate();
    // The menu entry, the status icon's mark, the settings icon and the banner's
    // reason to come back are gone.
    void withdrawOffer();
    // Null when there is no menu controller; every caller checks the result.
    MainMenu* mainWindow() const { return m_menuController ? m_menuController->m_mainMenu : nullptr; }
    void setUpdateAvailable(bool available)
    {
        if (MainMenu* window = mainWindow())
            window->updateAvailable = available;
    }

    UpdateController* m_owner;
    bvACC::VPN::Account* m_account;
    NotificationManager* m_notificationManager;
    SystemIconViewController* m_systemIcon;
    MenuController* m_menuController;
    InAppNotifyController* m_inAppNotify;
    MainThreadDispatcher m_dispatcher;
    // True until the first startTimer(), which then waits one minute instead of the interval and
    // announces a stored offer.
    bool m_firstCheck = true;
    bool m_offerAnnounced = false;  // updateReady was emitted in this run
    int m_checkIntervalMinutes = 480;
    // Parented to the owner, so Qt deletes it with the controller rather than with the Impl.
    QTimer* m_timer;
    bvUP::VPN::Updater m_updater;
};

void UpdateController::Impl::connectUpdater()
{
    // Reports arrive on worker threads: they are copied and posted, no more.
    // Posted work dies with the dispatcher, that is with this Impl.
    const boost::weak_ptr<Impl> self = shared_from_this();
    // The posted work captures the raw pointer, not the shared one: a shared one stored in the
    // Impl's own dispatcher would keep the Impl alive through itself.
    m_updater.sigUpdateCheckResult().connect([self](bool updateDownloaded, bool needsDownload, bool mandatory) {
        if (const auto impl = self.lock()) {
            Impl* raw = impl.get();
            impl->m_dispatcher.post([raw, updateDownloaded, needsDownload, mandatory] {
                raw->onCheckResult(updateDownloaded, needsDownload, mandatory);
            });
        }
    });
    m_updater.sigUnarchiveStatus().connect([self](bvUP::VPN::Signals::UnarchiveStatusTypes status) {
        if (const auto impl = self.lock()) {
            Impl* raw = impl.get();
            impl->m_dispatcher.post([raw, status] { raw->onUnarchiveStatus(status); });
        }
    });
    m_updater.sigDownloadFinished().connect([self] {
        if (const auto impl = self.lock()) {
            Impl* raw = impl.get();
            impl->m_dispatcher.post([raw] { raw->onDownloadFinished(); });
        }
    });
}

void UpdateController::Impl::startTimer()
{
    // Every check path ends here, so an armed timer is left alone; restarting it would push the
    // next check later.
    if (m_timer->isActive())
        return;
    if (m_firstCheck)
        announceDownloadedOffer();
    // First call: 1 minute, 60,000 ms; later, with the default 480 minutes, 28,800,000 ms.
    const int minutes = m_firstCheck ? 1 : m_checkIntervalMinutes;
    qDebug().nospace() << "interval: " << minutes;
    m_timer->setInterval(minutes * kMillisecondsPerMinute);
    m_timer->start();
    m_firstCheck = false;
}

void UpdateController::Impl::performUpdateCheck()
{
    BV_LOG_INFO(getLogger(), "Performing update check...");
    // Without an account the check is sent with an empty device id.
    const std::string deviceId = m_account ? m_account->device().id().toString() : std::string();
    m_updater.startUpdateCheck(bvAI::AppInfo::Default().version(), deviceId);
}

void UpdateController::Impl::announceDownloadedOffer()
{
    // An offer downloaded in this run was announced as it arrived.
    if (m_offerAnnounced)
        return;
    // What an earlier run stored, read once.
    const bvUP::Config offer = m_updater.config();
    // Stays quiet when the stored download is incomplete, when its version is not newer than the
    // running one, or when that version was refused.
    if (!offer.isDownloadComplete() ||
        bvUP::Version(offer.newVersion()) <= bvUP::Version(bvAI::AppInfo::Default().version()) ||
        isRefused(offer.newVersion()))
        return;
    BV_LOG_INFO(getLogger(), "The update to version " << offer.newVersion() << " is downloaded already.");
    // Emitting also sets m_offerAnnounced through the connection made in the controller's
    // constructor.
    emit m_owner->updateReady();
}

bool UpdateController::Impl::isRefused(const std::string& version)
{
    // The refused versions are read from the folder of the updater's data file on each call.
    return bvUP::VPN::RefusedUpdate(m_updater.datafile().folder()).isRefused(version);
}

void UpdateController::Impl::forgetRefusedUpdate()
{
    // The version is taken from the config before resetAndSaveConfig below.
    const std::string version = m_updater.config().newVersion();
    BV_LOG_INFO(getLogger(), "The update to version " << version << " is refused; it is not offered again.");
    // A failed write is only logged; the package, the config and the offer's marks are still
    // cleared.
    if (!bvUP::VPN::RefusedUpdate(m_updater.datafile().folder()).refuse(version))
        BV_LOG_ERROR(getLogger(), "Could not keep the refused update's version " << version << ".");
    m_updater.cleanUp();
    m_updater.resetAndSaveConfig();
    withdrawOffer();
}

void UpdateController::Impl::withdrawOffer()
{
    setUpdateAvailable(false);
    if (m_menuController)
        m_menuController->hideUpdate();
    if (m_systemIcon)
        m_systemIcon->clearUpdateMessage();
    // Puts back the plain settings picture that showUpdateNotification swapped for the alert one.
    if (QWidget* window = mainWindow()) {
        if (auto* settings = window->findChild<QPushButton*>("settings"))
            settings->setIcon(QIcon(":/settings.png"));
    }
}

void UpdateController::Impl::onCheckResult(bool updateDownloaded, bool needsDownload, bool mandatory)
{
    // Either kind of offer is first checked against refused versions; a refused one only arms the
    // timer again, with no download and no announcement.
    if (updateDownloaded || needsDownload) {
        const std::string version = m_updater.config().newVersion();
        if (isRefused(version)) {
            BV_LOG_INFO(getLogger(), "The update to version " << version
                                                               << " was refused before; it is not offered again.");
            startTimer();
            return;
        }
    }
    if (updateDownloaded) {
        emit m_owner->updateReady();
        // Both slots are queued, so the announcement runs before the mandatory box opens.
        if (mandatory)
            emit m_owner->mustApplyUpdate();
        startTimer();
    } else if (needsDownload) {
        BV_LOG_INFO(getLogger(), "Downloading update file...");
        m_updater.config();  // reloads what the check stored
        // No startTimer here: onDownloadFinished arms the timer when the download ends.
        m_updater.startDownload();
    } else {
        startTimer();
    }
}

void UpdateController::Impl::onDownloadFinished()
{
    // Reloads what the download stored before asking whether the package is complete and
    // mandatory.
    m_updater.config();
    if (m_updater.isUpdateDownloaded()) {
        emit m_owner->updateReady();
        if (m_updater.isMandatory())
            emit m_owner->mustApplyUpdate();
    }
    // Armed again whether or not the download produced a package.
    startTimer();
}

void UpdateController::Impl::onUnarchiveStatus(bvUP::VPN::Signals::UnarchiveStatusTypes status)
{
    if (status == bvUP::VPN::Signals::Unpacked) {
        // This path never calls startTimer, so no further checks run after the unpack.
        m_timer->stop();
        emit m_owner->updateStarted();
        return;
    }
    BV_LOG_ERROR(getLogger(), "Update could not be unpacked (status " << static_cast<int>(status) << ").");
    // Any other status throws the package and stored offer away, takes the update mark off the
    // main window, reports updateError and goes back to checking.
    m_updater.cleanUp();
    m_updater.resetAndSaveConfig();
    setUpdateAvailable(false);
    emit m_owner->updateError();
    startTimer();
}

void UpdateController::Impl::applyUpdate()
{
    // Guards both the call posted from the mandatory box and direct slot calls.
    if (!m_updater.isUpdateDownloaded()) {
        BV_LOG_WARN(getLogger(), "Could not apply update: an update is not available.");
        return;
    }
    // The context is the class's meta-object name, spelled out for lupdate.
    showCard(QCoreApplication::translate("bvUI::UpdateController", "Preparing update..."),
             QCoreApplication::translate("bvUI::UpdateController", "Please wait while we prepare the new update."),
             false, 1);
    BV_LOG_INFO(getLogger(), "Unarchiving update file...");
    m_updater.startUnarchive();
}

void UpdateController::Impl::showUpdateNotification()
{
    showCard(QCoreApplication::translate("bvUI::UpdateController", "New update available!"),
             QCoreApplication::translate("bvUI::UpdateController",
                                         "Please update to the latest version of Brevanto VPN."),
             false, 1);
    if (QWidget* window = mainWindow()) {
        if (auto* settings = window->findChild<QPushButton*>("settings"))
            settings->setIcon(QIcon(":/SettingsAlert.png"));
    }
    if (m_inAppNotify)
        m_inAppNotify->showUpdateAvailable();
    // Set last; withdrawOffer and a failed unpack set it back to false.
    setUpdateAvailable(true);
}

void UpdateController::Impl::showMustApplyUpdate()
{
    // exec() blocks in a nested event loop until a button is chosen; posted and queued work can
    // run meanwhile.
    QMessageBox box;
    box.setText(QCoreApplication::translate("QObject",
                                            "A critical update of the Brevanto VPN has been downloaded and must be "
                                            "installed before continuing to use the Brevanto network."));
    box.setWindowTitle(QCoreApplication::translate("QObject", "Update required"));
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Apply | QMessageBox::Close);
    // Qt's own catalogue is not shipped: the box's buttons come from ours.
    box.button(QMessageBox::Apply)->setText(QCoreApplication::translate("QObject", "Apply"));
    box.button(QMessageBox::Close)->setText(QCoreApplication::translate("QObject", "Close"));
    box.setDefaultButton(QMessageBox::Apply);
    box.setWindowModality(Qt::ApplicationModal);
    // Right to left a line's leading letter reaches past the text's room.
    if (box.isRightToLeft())
        giveLettersRoomAtTheSides(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
    // Anything but Apply, closing the box included, counts as declining.
    if (box.exec() == QMessageBox::Apply) {
        if (m_menuController)
            m_menuController->hideUpdate();
        // After the box has gone: the unpack shows a card of its own.
        m_dispatcher.post([this] { applyUpdate(); });
        return;
    }
    emit m_owner->declinedMandatoryUpdate();
}

void UpdateController::Impl::showCard(const QString& title, const QString& text, bool clearFirst, int priority)
{
    // The dispatcher keeps the order of posted work behind whatever is pending.
    m_dispatcher.post([this, title, text, clearFirst, priority] {
        // The window is checked when the posted work runs, not when the card was asked for.
        const QWidget* window = mainWindow();
        if (window && window->isVisible())
            return;  // the banner tells the same news
        // Example: applyUpdate and showUpdateNotification pass priority 1, so their cards last
        // 3000 ms; any other priority gets 5000 ms.
        showPopupCard(m_notificationManager, m_systemIcon, title, keepBrandWhole(text), priority, clearFirst,
                      priority == 1 ? 3000 : 5000);
    });
}

UpdateController::UpdateController(bvACC::VPN::Account* account, NotificationManager* notificationManager,
                                   SystemIconViewController* systemIcon, MenuController* menuController,
                                   InAppNotifyController* inAppNotify)
    : m_impl(boost::make_shared<Impl>(this, account, notificationManager, systemIcon, menuController, inAppNotify))
{
    // Must follow make_shared: shared_from_this needs the Impl already owned by m_impl.
    m_impl->connectUpdater();
    // Connected first and direct on this thread, so every emission, from any path, marks the offer
    // announced before the queued slots run; announceDownloadedOffer then stays silent.
    connect(this, &UpdateController::updateReady, this, [this] { m_impl->m_offerAnnounced = true; });
    // Queued: a ready update is announced, and a mandatory one insisted on,
    // once the handler that found it has returned.
    connect(this, &UpdateController::updateReady, this, &UpdateController::showUpdateNotification,
            Qt::QueuedConnection);
    connect(this, &UpdateController::mustApplyUpdate, this, &UpdateController::showMustApplyUpdate,
            Qt::QueuedConnection);
}

// Once m_impl releases the Impl, the updater's listeners fail to lock their weak pointers and
// later reports are dropped.
UpdateController::~UpdateController() = default;

void UpdateController::startTimer() { m_impl->startTimer(); }
bool UpdateController::saveInstallerConfigFile(bvFS::Path& path, int port)
{
    return m_impl->m_updater.saveInstallerConfigFile(path, port);
}
bool UpdateController::isUpdateDownloaded() const { return m_impl->m_updater.isUpdateDownloaded(); }
int UpdateController::checkInterval() const { return m_impl->m_checkIntervalMinutes; }
void UpdateController::setCheckInterval(int minutes) { m_impl->m_checkIntervalMinutes = minutes; }
bvUP::VPN::Updater& UpdateController::updater() { return m_impl->m_updater; }
void UpdateController::showUpdateNotification() { m_impl->showUpdateNotification(); }
void UpdateController::showMustApplyUpdate() { m_impl->showMustApplyUpdate(); }
void UpdateController::applyUpdate() { m_impl->applyUpdate(); }
void UpdateController::forgetRefusedUpdate() { m_impl->forgetRefusedUpdate(); }
// The timer's target; only starts the check, whose result arrives later through
// sigUpdateCheckResult.
void UpdateController::performUpdateCheck() { m_impl->performUpdateCheck(); }

}  // namespace bvUI
