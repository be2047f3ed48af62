/*
 * Keeps the tray menu of VPN regions. A repeating timer with a randomly drawn period requests the
 * region list from the geo service, and each successful reply replaces the cached list and
 * rebuilds the menu. Replies arrive on a worker and reach the GUI thread through the Impl's
 * dispatcher, behind a weak pointer, so a destroyed controller drops them. Choosing an entry, by
 * click or through switchToRegion, goes to onGeoRegionSelection, which shows switching notices and
 * emits regionSelected with the chosen country code. The menu is rebuilt whenever it is about to
 * show, so its enabled state follows the latest connectivity, over-limit and switching-disabled
 * values.
 */
#include "ui/menu/bvUIRegionController.h"

#include <algorithm>
#include <cstdlib>

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "account/bvACCVPNAccount.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "components/core/bvCORSha1.h"
#include "components/geo/api/bvGEORequest.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"
#include "ui/menu/bvUIMenuController.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/platform/bvUISettings.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui/widgets/bvUIServiceName.h"

namespace bvUI {

namespace {

// Country code of the torrent region. It is listed on its own above the separator, and choosing it
// is checked against isTorrentAllowed.
const char* const kTorrentRegionCode = "ZZ";
// Test hook: when set, drawRandom uses it instead of std::rand.
int (*s_randomSource)() = nullptr;

int drawRandom()
{
    return s_randomSource ? s_randomSource() : std::rand();
}

}  // namespace

class RegionController::Impl
{
public:
    Impl(RegionController* owner, bvACC::VPN::Account* account, NotificationManager* notificationManager,
         MenuController* menuController, SystemIconViewController* systemIconViewController,
         InAppNotifyController* inAppNotifyController)
        : inAppNotifyController(inAppNotifyController),
          menuController(menuController),
          owner(owner),
          account(account),
          notificationManager(notificationManager),
          systemIconViewController(systemIconViewController)
    {
    }

    // Stops the timer before the actions go, so no timeout is delivered while the members are torn
    // down.
    ~Impl()
    {
        refreshTimer.stop();
        clearActions();
    }

    void drawInterval()
    {
        refreshIntervalSec = refreshIntervalFor(drawRandom());
        refreshTimer.setInterval(refreshIntervalSec * 1000);
    }

    // Actions are removed from the menu at once but deleted later by the event loop, so one still
    // referenced by a running triggered handler stays valid. optimizedAction is not in the list
    // and survives. The separator from createMenu is in the list, so it goes on the first rebuild.
    void clearActions()
    {
        for (QAction* action : actions) {
            menu.removeAction(action);
            action->deleteLater();
        }
        actions.clear();
    }

    // The region pointer is stored in the action's data, which actionForCountry and
    // onGeoRegionSelection read back.
    void addEntry(const bvGEO::RegionPtr& region, bool checked, bool enabled)
    {
        QAction* action = menu.addAction(QString::fromStdString(region->name()));
        action->setData(QVariant::fromValue(region));
        action->setCheckable(true);
        action->setEnabled(enabled);
        action->setChecked(checked);
        actions.push_back(action);
    }

    // An empty country code stands for the optimized choice. Otherwise this returns the first
    // action whose region has that code, or null.
    QAction* actionForCountry(const std::string& countryCode)
    {
        if (countryCode.empty())
            return optimizedAction;
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const bvGEO::RegionPtr region = action->data().value<bvGEO::RegionPtr>();
            if (region && region->countryCode() == countryCode)
                return action;
        }
        BV_LOG_INFO(getLogger(), "NO ACTION FOR REGION FOUND");
        return nullptr;
    }

    void setRegionList(bvGEO::Request& request)
    {
        BV_LOG_INFO(getLogger(), "===setRegionList====");
        // Only a reply the service answered without error replaces the list: an
        // API error or a reply that could not be read says nothing about regions.
        if (request.request().status() != bvAPI::kStatusSuccess) {
            BV_LOG_INFO(getLogger(), "Region list empty -- using previous results.");
            return;
        }
        regions = request.regions();
        owner->initMenu();
        emit owner->setRegionListComplete();
    }

    // Skipped while the main window is visible or when there is no manager. The card is centred
    // under the tray icon, one icon height below the top of the cursor's screen. Priority 1 lasts
    // 3000 ms and any other priority 5000 ms.
    void showNotification(const QString& title, const QString& text, bool cancelPrevious, int priority)
    {
        if (menuController && menuController->m_mainMenu && menuController->m_mainMenu->isVisible())
            return;
        if (!notificationManager)
            return;
        NotificationWidgetPtr card = NotificationWidget::create(title, text, priority);
        const QRect icon = systemIconViewController ? systemIconViewController->getGeometry() : QRect();
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect screenRect = screen ? screen->geometry() : QRect();
        card->move(icon.left() + icon.width() / 2 - card->rect().width() / 2, screenRect.top() + icon.height());
        if (cancelPrevious)
            notificationManager->clear();
        notificationManager->show(card, priority == 1 ? 3000 : 5000);
    }

    // Runs through the dispatcher, so the card is built on the GUI thread. The notice has priority
    // 1 and leaves earlier cards in place.
    void postNotification(const QString& title, const QString& text)
    {
        dispatcher.post([this, title, text] { showNotification(title, text, false, 1); });
    }

    InAppNotifyController* inAppNotifyController;
    MenuController* menuController;
    RegionController* owner;
    bvACC::VPN::Account* account;
    std::vector<bvGEO::RegionPtr> regions;
    NotificationManager* notificationManager;
    SystemIconViewController* systemIconViewController;
    MainThreadDispatcher dispatcher;
    QMenu menu;
    QTimer refreshTimer;
    // In seconds, as drawn by refreshIntervalFor; the timer is given this value times 1000.
    int refreshIntervalSec = 0;
    QVector<QAction*> actions;
    QAction* optimizedAction = nullptr;
    // Both flags only feed the enabled state computed in initMenu, so a change shows at the next
    // rebuild.
    bool switchingDisabled = false;
    bool internetAvailable = true;
};

RegionController::RegionController(bvACC::VPN::Account* account, NotificationManager* notificationManager,
                                   MenuController* menuController,
                                   SystemIconViewController* systemIconViewController,
                                   InAppNotifyController* inAppNotifyController, QObject* parent)
    : QObject(parent),
      m_impl(boost::make_shared<Impl>(this, account, notificationManager, menuController, systemIconViewController,
                                      inAppNotifyController))
{
    // Registered so Region values can pass through queued signal connections.
    qRegisterMetaType<bvGEO::Region>("bvGEO::Region");
    connect(&m_impl->menu, &QMenu::triggered, this, &RegionController::onGeoRegionSelection);
    connect(&m_impl->refreshTimer, &QTimer::timeout, this, &RegionController::performGeoListRequest);
    // aboutToShow rebuilds the menu from the cached list before every display.
    connect(&m_impl->menu, &QMenu::aboutToShow, this, &RegionController::initMenu);
    // A child of the controller so that tests find it; it still dies with the Impl first.
    m_impl->refreshTimer.setParent(this);
    m_impl->refreshTimer.setSingleShot(false);
    // The first period is drawn here; later ones are drawn in performGeoListRequest on each tick.
    m_impl->drawInterval();
    m_impl->refreshTimer.start();
}

RegionController::~RegionController() = default;

int RegionController::refreshIntervalFor(int randomValue)
{
    // Maps a random draw onto a period that starts at 83380 s and grows by up to 6040 s across 0
    // to 2147483647. Example: 1073741823 is just under half the range, so it adds just under 3020,
    // and the cast truncates the total to 86399 s.
    return static_cast<int>((randomValue / 2147483647.0) * 6040 + 83380);
}

void RegionController::setRandomSourceForTesting(int (*source)())
{
    s_randomSource = source;
}

void RegionController::createMenu()
{
    m_impl->menu.setTitle(QCoreApplication::translate("RegionController::Impl", "Select a region"));
    m_impl->optimizedAction =
        m_impl->menu.addAction(QCoreApplication::translate("RegionController::Impl", "Brevanto Optimized"));
    m_impl->optimizedAction->setData(0);
    m_impl->optimizedAction->setCheckable(true);
    m_impl->optimizedAction->setChecked(true);
    m_impl->actions.push_back(m_impl->menu.addSeparator());
}

QMenu* RegionController::menu()
{
    return &m_impl->menu;
}

void RegionController::setSwitchingDisabled(bool disabled)
{
    m_impl->switchingDisabled = disabled;
}

// Never returns null: an unknown code gives a default-constructed region.
bvGEO::RegionPtr RegionController::regionForCountry(const std::string& countryCode)
{
    for (const bvGEO::RegionPtr& region : m_impl->regions)
        if (region && region->countryCode() == countryCode)
            return region;
    return boost::make_shared<bvGEO::Region>();
}

std::string RegionController::getTorrentRegionCode()
{
    return kTorrentRegionCode;
}

// The torrent flag is set before the selection runs, so onGeoRegionSelection emits the torrent
// region early. Returns false when no menu entry has that code, including before the list arrives.
bool RegionController::switchToRegion(const std::string& countryCode)
{
    QAction* action = m_impl->actionForCountry(countryCode);
    if (!action)
        return false;
    switchingToTorrentRegion = countryCode == kTorrentRegionCode;
    action->setChecked(true);
    onGeoRegionSelection(action);
    return true;
}

bool RegionController::switchToTorrentRegion()
{
    return switchToRegion(kTorrentRegionCode);
}

std::vector<bvGEO::RegionPtr> RegionController::regions()
{
    return m_impl->regions;
}

// Nothing is sent without an account or a device id. A running timer is restarted with a fresh
// random period, so a manual request also pushes back the next automatic one. The service gets the
// locale and the SHA-1 of the device id.
void RegionController::performGeoListRequest()
{
    BV_LOG_INFO(getLogger(), "===performGeoListRequest===");
    if (!m_impl->account)
        return;
    const std::string device = m_impl->account->device().id().toString();
    if (device.empty())
        return;
    if (m_impl->refreshTimer.isActive()) {
        m_impl->refreshTimer.stop();
        m_impl->drawInterval();
        m_impl->refreshTimer.start();
    }
    auto request = boost::make_shared<bvGEO::Request>(Settings::getLocale(), bvCOR::Sha1(device));
    auto task = boost::make_shared<bvAPI::RequestTask<bvGEO::Request>>(request);
    const boost::weak_ptr<Impl> weakImpl = m_impl;
    // The reply is copied on the worker and posted to the GUI thread. Once the Impl is gone, the
    // lock fails and the reply is dropped.
    task->sigCompleted.connect([weakImpl](bvGEO::Request& done) {
        if (const boost::shared_ptr<Impl> impl = weakImpl.lock()) {
            Impl* const target = impl.get();
            bvGEO::Request copy = done;
            target->dispatcher.post([target, copy]() mutable { target->setRegionList(copy); });
        }
    });
    bvCOR::AsyncTask::submit(task);
}

// Sorts the cached list by name in place, then lays out Optimized, the torrent region if listed, a
// separator and the other regions. An entry is checked when its code equals the account's chosen
// code; an empty code checks Optimized instead.
void RegionController::initMenu()
{
    BV_LOG_DEBUG(getLogger(), "====initMenu()====");
    std::vector<bvGEO::RegionPtr>& regions = m_impl->regions;
    std::sort(regions.begin(), regions.end(),
              [](const bvGEO::RegionPtr& a, const bvGEO::RegionPtr& b) { return a->name() < b->name(); });
    m_impl->clearActions();
    // Entries are disabled while switching is disabled, without internet, or while the menu
    // controller reports being over the limit.
    const bool enabled = !m_impl->switchingDisabled && m_impl->internetAvailable &&
                         !(m_impl->menuController && m_impl->menuController->isOverbandwidth());
    const std::string selected = m_impl->account ? m_impl->account->regionCountryCode().toString() : std::string();
    if (m_impl->optimizedAction) {
        m_impl->optimizedAction->setChecked(selected.empty());
        m_impl->optimizedAction->setEnabled(enabled);
    }
    // The search runs from the end, so with duplicate torrent entries the last one in name order
    // is listed.
    for (auto it = regions.rbegin(); it != regions.rend(); ++it) {
        if ((*it)->countryCode() == kTorrentRegionCode) {
            m_impl->addEntry(*it, selected == kTorrentRegionCode, enabled);
            break;
        }
    }
    m_impl->actions.push_back(m_impl->menu.addSeparator());
    for (const bvGEO::RegionPtr& region : regions)
        if (region->countryCode() != kTorrentRegionCode)
            m_impl->addEntry(region, selected == region->countryCode(), enabled);
}

void RegionController::disconnected() { m_impl->internetAvailable = true; }
void RegionController::connecting() { m_impl->internetAvailable = true; }
void RegionController::connected() { m_impl->internetAvailable = true; }
void RegionController::disconnecting() { m_impl->internetAvailable = true; }
// Only noInternet clears the flag; every other connection state sets it.
void RegionController::noInternet() { m_impl->internetAvailable = false; }

// Marks the entry for the code the VPN connected to. An empty code marks Optimized, and an unknown
// code marks nothing.
void RegionController::connectedTo(std::string countryCode)
{
    if (QAction* action = m_impl->actionForCountry(countryCode))
        action->setChecked(true);
}

void RegionController::onOptimizedRegionClicked()
{
    if (m_impl->optimizedAction) {
        m_impl->optimizedAction->setChecked(true);
        onGeoRegionSelection(m_impl->optimizedAction);
    }
}

// Unchecked actions are ignored, so a click that unchecks the current entry does nothing.
// Optimized carries the integer 0 as data and is sent with an empty code and name. For any region,
// the notices appear only when isTorrentAllowed holds. When switchToRegion chose the torrent
// region, regionSelected is emitted early and the final emit is skipped, leaving the flag set.
// Every other choice emits at the end and clears the flag.
void RegionController::onGeoRegionSelection(QAction* action)
{
    if (!action || !action->isChecked())
        return;
    const QString title = QCoreApplication::translate("bvUI::RegionController", "Switching regions...");
    action->setChecked(true);
    std::string code;
    std::string name;
    bool allowed = true;
    if (action->data() == QVariant(0)) {
        m_impl->postNotification(
            title, QCoreApplication::translate("bvUI::RegionController",
                                               "Please wait while we switch you to <b>Brevanto Optimized</b>."));
        if (m_impl->inAppNotifyController)
            m_impl->inAppNotifyController->showSwitchingRegions(
                QCoreApplication::translate("bvUI::RegionController", "<b>Brevanto Optimized</b>"));
    } else {
        const bvGEO::RegionPtr region = action->data().value<bvGEO::RegionPtr>();
        if (!region)
            return;
        code = region->countryCode();
        name = region->name();
        if (code == kTorrentRegionCode && switchingToTorrentRegion) {
            bvGEO::Region chosen(code, name, "", "");
            emit regionSelected(chosen);
        }
        allowed = m_impl->menuController && m_impl->menuController->isTorrentAllowed();
        if (allowed) {
            // The service's region name is shown, never read as markup.
            const QString shownName = serviceNameForRichText(QString::fromStdString(name));
            m_impl->postNotification(
                title, QCoreApplication::translate("bvUI::RegionController",
                                                   "Please wait while we switch you to the <b>%1</b> region.")
                           .arg(shownName));
            if (m_impl->inAppNotifyController)
                m_impl->inAppNotifyController->showSwitchingRegions("<b>" + shownName + "</b>");
        }
    }
    MainMenu* window = m_impl->menuController ? m_impl->menuController->m_mainMenu : nullptr;
    // regionSwitching is left unset only for the torrent region when torrent use is not allowed.
    if (window && !(!allowed && code == kTorrentRegionCode))
        window->regionSwitching = true;
    if (!(code == kTorrentRegionCode && switchingToTorrentRegion)) {
        bvGEO::Region chosen(code, name, "", "");
        emit regionSelected(chosen);
        switchingToTorrentRegion = false;
    }
}

}  // namespace bvUI
