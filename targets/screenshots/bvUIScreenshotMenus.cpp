/*
 * Builds screenshot entries for the tray menu signed in and out, the region menu, the usage and
 * update cards, the main window and box of a waiting update, and the about dialog. withMenu makes
 * on its own stack every object the menu needs (accounts, main window, banner, settings,
 * notification manager, tray icon and the region and menu controllers) and hands the controllers
 * to a `look` callback, which takes the picture before those objects are destroyed.
 * withUpdateController adds an UpdateController on top. Pictures are taken only after
 * processEvents has let posted work run.
 */
#include "targets/screenshots/bvUIScreenshotMenus.h"

#include <functional>
#include <stdexcept>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "application/bvAPPInitLogging.h"
#include "components/core/bvAIAppInfo.h"
#include "ui/menu/bvUIAboutDialog.h"
#include "ui/notify/bvUIActionGrowlWidget.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/menu/bvUIMenuController.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/menu/bvUIRegionController.h"
#include "ui/platform/bvUISettings.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui/update/bvUIUpdateController.h"
#include "targets/screenshots/bvUIScreenshotPicture.h"

namespace bvUI {

namespace {

void ensureAppInfo()
{
    try {
        // The catch sets a default app info whenever asking for it throws std::logic_error, so
        // later calls find one.
        bvAI::AppInfo::Default();
    } catch (const std::logic_error&) {
        bvAI::AppInfo::setDefault(bvAI::AppInfo("bv0212", "Brevanto VPN", bvAPP::versionStringDisplay()));
    }
}

std::unique_ptr<QWidget> grabMenu(QMenu* menu)
{
    // The menu is popped up at the origin, shown through processEvents, grabbed and hidden again.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QPixmap picture = grabShown(menu);
    menu->hide();
    return pictureOf(picture);
}

// The menu as the application wires it, signed in or out, with a plan and
// three regions, handed to `look` for the picture.
template <class Look>
std::unique_ptr<QWidget> withMenu(bool signedIn, Look look)
{
    ensureAppInfo();
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    account.setRegionCountryCode(bvACC::RegionCountryCode("AT"));
    MainMenu window(&accounts, &account);
    InAppNotifyController banner(&window);
    Settings settings;
    NotificationManager cards;
    SystemIconViewController icon("3.9.665", &cards);
    icon.setGeometryForTesting(QRect(300, 0, 22, 22), true);
    // Each controller refers to the other. Members are built in declaration order, so regions is
    // built first, given only menu's address, and regions.menu() already exists when menu is built
    // from it; swapping the two members would break this.
    struct Controllers
    {
        Controllers(bvACC::VPN::Account* account, NotificationManager* cards, SystemIconViewController* icon,
                    InAppNotifyController* banner, Settings* settings)
            : regions(account, cards, &menu, icon, banner),
              menu(&regions, regions.menu(), account, settings, cards, icon)
        {
        }
        RegionController regions;
        MenuController menu;
    } controllers(&account, &cards, &icon, &banner, &settings);
    controllers.regions.createMenu();
    controllers.menu.createMenu();
    controllers.menu.hideUpdate();
    controllers.menu.setLoggedIn(signedIn);
    controllers.menu.m_mainMenu = &window;
    // Signed in, the menu is marked connected and given a Free plan of 500 mb with 123456789 used.
    if (signedIn) {
        controllers.menu.connected();
        bvACC::BandwidthUsage usage;
        usage.setPlanName("Free");
        usage.setDataLimit(500);
        usage.setDataLimitUnit("mb");
        usage.setCycleDown(123456789);
        controllers.menu.onUpdateBandwidthStatus(usage);
    }
    // look runs while all the objects above still exist; only the picture it returns outlives
    // them.
    return look(controllers.menu, controllers.regions, cards);
}

std::unique_ptr<QWidget> shownCard()
{
    // The first visible ActionGrowlWidget found is grabbed; with none visible the picture is an
    // empty pixmap.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* card = qobject_cast<ActionGrowlWidget*>(widget))
            if (card->isVisible())
                return pictureOf(grabShown(card->window()));
    return pictureOf(QPixmap());
}

// usage-card-warning passes 397500000 used against 500 mb, and usage-card-overlimit 1989999999
// against 2 gb.
std::unique_ptr<QWidget> usageCard(std::uint64_t limit, const char* unit, std::uint64_t used)
{
    return withMenu(true, [&](MenuController& menu, RegionController&, NotificationManager& cards) {
        bvACC::BandwidthUsage usage;
        usage.setPlanName("Free");
        usage.setDataLimit(limit);
        usage.setDataLimitUnit(unit);
        usage.setCycleDown(used);
        menu.onUpdateBandwidthStatus(usage);
        // Lets the card that the bandwidth update raised be shown before it is looked for.
        QApplication::processEvents();
        std::unique_ptr<QWidget> picture = shownCard();
        // The manager's cards are cleared before withMenu's objects are destroyed.
        cards.setSuppressed(false);
        cards.clear();
        return picture;
    });
}

// The update controller wired to the menu's parts, handed to `look` for the picture.
template <class Look>
std::unique_ptr<QWidget> withUpdateController(Look look)
{
    return withMenu(true, [&](MenuController& menu, RegionController&, NotificationManager& cards) {
        // A tray icon, banner and account of the update controller's own, separate from those
        // withMenu built.
        SystemIconViewController icon("3.9.665", &cards);
        icon.setGeometryForTesting(QRect(300, 0, 22, 22), true);
        InAppNotifyController banner(menu.m_mainMenu);
        bvACC::VPN::Account account;
        UpdateController updates(&account, &cards, &icon, &menu, &banner);
        std::unique_ptr<QWidget> picture = look(updates, *menu.m_mainMenu);
        cards.setSuppressed(false);
        cards.clear();
        return picture;
    });
}

std::unique_ptr<QWidget> updateCard()
{
    return withUpdateController([](UpdateController& updates, MainMenu&) {
        updates.showUpdateNotification();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();  // the card is posted to the GUI thread
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* card = qobject_cast<GrowlWidget*>(widget))
                if (card->isVisible())
                    return pictureOf(grabShown(card->window()));
        return pictureOf(QPixmap());
    });
}

// The main window once an update waits: the banner and the settings button's alert.
std::unique_ptr<QWidget> updateWindow()
{
    return withUpdateController([](UpdateController& updates, MainMenu& window) {
        updates.showUpdateNotification();
        window.show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // Grabbed after five rounds of events, so the banner and the settings button's alert that
        // the notification raised are drawn.
        std::unique_ptr<QWidget> picture = pictureOf(grabShown(&window));
        window.hide();
        return picture;
    });
}

// The box of a mandatory update, grabbed while it is up and then closed.
std::unique_ptr<QWidget> mandatoryUpdateBox()
{
    return withUpdateController([](UpdateController& updates, MainMenu&) {
        QPixmap picture;
        int tries = 0;
        // The timer is armed before showMustApplyUpdate, so grabBox runs from the event loop while
        // that call is under way. When a modal QMessageBox is active it is grabbed and its Close
        // button clicked; otherwise grabBox tries again 20 ms later, up to 100 tries. With no box
        // found the picture stays empty.
        std::function<void()> grabBox = [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                picture = grabShown(box);
                box->button(QMessageBox::Close)->click();
            } else if (++tries < 100) {
                QTimer::singleShot(20, grabBox);
            }
        };
        QTimer::singleShot(20, grabBox);
        updates.showMustApplyUpdate();
        return pictureOf(picture);
    });
}

}  // namespace

std::vector<ScreenshotWindow> menuScreenshotWindows()
{
    return {
        {"menu-signedout", [] {
             return withMenu(false, [](MenuController& menu, RegionController&, NotificationManager&) {
                 return grabMenu(menu.menu());
             });
         }, {}},
        {"menu-signedin", [] {
             return withMenu(true, [](MenuController& menu, RegionController&, NotificationManager&) {
                 return grabMenu(menu.menu());
             });
         }, {}},
        {"menu-regions", [] {
             return withMenu(true, [](MenuController&, RegionController& regions, NotificationManager&) {
                 // initMenu fills the regions menu before it is grabbed.
                 regions.initMenu();
                 return grabMenu(regions.menu());
             });
         }, {}},
        {"usage-card-warning", [] { return usageCard(500, "mb", 397500000); }, {}},
        {"usage-card-overlimit", [] { return usageCard(2, "gb", 1989999999); }, {}},
        {"update-card", [] { return updateCard(); }, {}},
        {"update-window", [] { return updateWindow(); }, {}},
        {"update-mandatory", [] { return mandatoryUpdateBox(); }, {}},
        {"about", [] {
             // The about dialog is built only after a default app info is in place, as withMenu
             // also ensures.
             ensureAppInfo();
             return std::unique_ptr<QWidget>(new AboutDialog);
         }, {}},
    };
}

}  // namespace bvUI
