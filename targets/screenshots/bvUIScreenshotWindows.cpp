#include "targets/screenshots/bvUIScreenshotWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "components/core/bvAIAppInfo.h"
#include "ui/mainwindow/bvUIDeferredPictures.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/mainwindow/bvUIMarkRoom.h"
#include "ui/mainwindow/bvUISlippyMap.h"
#include "ui/notify/bvUIInAppNotifyController.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "targets/screenshots/bvUIScreenshotCards.h"
#include "targets/screenshots/bvUIScreenshotPages.h"
#include "targets/screenshots/bvUIScreenshotPicture.h"
#include "targets/screenshots/bvUIScreenshotMenus.h"
#include "targets/screenshots/bvUIScreenshotDialogs.h"
#include "targets/screenshots/bvUIScreenshotPopups.h"
#include "targets/screenshots/bvUIScreenshotWebDialogs.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// The main window's form as setupUi leaves it, before the window class fills it.
std::unique_ptr<QWidget> buildMainMenuForm()
{
    auto window = std::make_unique<QWidget>();
    Ui::bvUIMainMenu form;
    form.setupUi(window.get());
    // The form's pictures are decoded as its labels show, as in the window.
    DeferredPictures::watch(window.get());
    return window;
}

// The window reads its map from the tile databases of the source tree.
void useSourceMaps()
{
    bvAI::AppInfo info("bvscreenshots", "Brevanto VPN", "3.9.665");
    info.overridePath(bvAI::kApplicationResourcePath, BV_MAP_FOLDER);
    bvAI::AppInfo::setDefault(info);
}

std::unique_ptr<MainMenu> buildMainMenu()
{
    static bvACC::VPN::AccountsContainer accounts;
    static bvACC::VPN::Account account;
    useSourceMaps();
    return std::make_unique<MainMenu>(&accounts, &account);
}

// The panel's home page on the free plan with the map and banner of the
// connected (zoom 3) or the disconnected (zoom 5) state around the default
// centre, as one picture.
std::unique_ptr<QWidget> buildMapPanel(int zoom)
{
    std::unique_ptr<MainMenu> window = buildMainMenu();
    InAppNotifyController banner(window.get());
    if (zoom == 3)
        banner.showConnected();
    else
        banner.showDisconnected();
    window->ui->stackedWidget->setCurrentWidget(window->ui->menuPage);
    window->ui->plan_menus->setCurrentWidget(window->ui->free_plans);
    window->showMap(true);
    window->mapView->slippyMap->zoom = zoom;
    window->mapView->setCenter(48.858222, 2.2945);
    // Shown as the user sees it: pictures are decoded once their labels show.
    window->show();
    QApplication::processEvents();
    auto picture = std::make_unique<QLabel>();
    picture->setPixmap(grabShown(window.get()));
    picture->setFixedSize(window->size());
    return picture;
}

// The map panel of the connected state as the user sees it once the usage
// arrived: the plan's name (a Latin name, also in a right-to-left language)
// beside the switch turned on.
std::unique_ptr<QWidget> buildConnectedPlanPanel()
{
    std::unique_ptr<MainMenu> window = buildMainMenu();
    InAppNotifyController banner(window.get());
    banner.showConnected();
    Ui::bvUIMainMenu* form = window->ui;
    form->stackedWidget->setCurrentWidget(form->menuPage);
    form->plan_menus->setCurrentWidget(form->free_plans);
    window->showMap(true);
    window->mapView->slippyMap->zoom = 3;
    window->mapView->setCenter(48.858222, 2.2945);
    // As the usage reply and the protected look leave them.
    form->menu_planname->setStyleSheet("QLabel{ color: #777777; font: bold 24px;}");
    form->menu_planname->setTextFormat(Qt::PlainText);
    form->menu_planname->setText("Pelko VPN");
    makeRoomForMarks(form->menu_planname);
    form->menu_vpn_btn->setIcon(iconFor(QStringLiteral(":/switch-on.png"), form->menu_vpn_btn));
    form->menu_vpn_status_off->setText(QString());
    form->menu_vpn_status_on->setText(QCoreApplication::translate("bvUI::Application::Impl", "ON"));
    form->map_pin_image->setPixmap(QPixmap(":/blue_pin"));
    showPicture(form->bubble_top_left_image, ":/green_topleft");
    showPicture(form->bubble_top_right_image, ":/green_topright");
    showPicture(form->bubble_bottom_left_image, ":/green_bottomleft");
    showPicture(form->bubble_bottom_right_image, ":/red_bottomright");
    window->fitTranslatedTexts();
    window->show();
    QApplication::processEvents();
    return pictureOf(grabShown(window.get()));
}

// The signed-in panel with the keyboard's focus on one of the blue header's buttons.
std::unique_ptr<QWidget> buildHeaderFocus(const char* button)
{
    std::unique_ptr<MainMenu> window = buildMainMenu();
    window->ui->stackedWidget->setCurrentWidget(window->ui->menuPage);
    window->ui->regions->show();
    window->setRegionIcon("DE");
    window->show();
    QApplication::setActiveWindow(window.get());
    // The ring shows from the user's first Tab in the window.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &tab);
    window->findChild<QWidget*>(button)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return pictureOf(grabShown(window.get()));
}

// The home page with the disconnected banner, Tab's ring on the banner.
std::unique_ptr<QWidget> buildBannerFocus()
{
    std::unique_ptr<MainMenu> window = buildMainMenu();
    InAppNotifyController banner(window.get());
    window->ui->stackedWidget->setCurrentWidget(window->ui->menuPage);
    window->showMap(true);
    banner.showDisconnected();
    window->show();
    QApplication::setActiveWindow(window.get());
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &tab);
    window->ui->notification_button->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return pictureOf(grabShown(window.get()));
}

}  // namespace

std::vector<ScreenshotWindow> screenshotWindows()
{
    std::vector<ScreenshotWindow> windows = {
        {"mainmenu", buildMainMenuForm, {"welcomePage"}},
        {"mainwindow", [] { return std::unique_ptr<QWidget>(buildMainMenu()); }, {"welcomePage"}},
        {"mainwindow-map-zoom3", [] { return buildMapPanel(3); }, {}},
        {"mainwindow-map-zoom5", [] { return buildMapPanel(5); }, {}},
        {"mainwindow-connected-plan", buildConnectedPlanPanel, {}},
        {"mainwindow-focus-settings", [] { return buildHeaderFocus("settings"); }, {}},
        {"mainwindow-focus-regions", [] { return buildHeaderFocus("regions"); }, {}},
        {"mainwindow-focus-banner", buildBannerFocus, {}},
        {"mainwindow-filled", buildFilledMainWindow, {}},
        {"onboarding", buildOnboardingDialogOnLandingPage, {}},
        {"sociallogin", buildSocialSignInDialogLoading, {}},
        {"webpage", buildWebPageDialog, {}},
    };
    for (ScreenshotWindow& card : cardScreenshotWindows())
        windows.push_back(std::move(card));
    for (ScreenshotWindow& popup : popupScreenshotWindows())
        windows.push_back(std::move(popup));
    for (ScreenshotWindow& menu : menuScreenshotWindows())
        windows.push_back(std::move(menu));
    for (ScreenshotWindow& dialog : dialogScreenshotWindows())
        windows.push_back(std::move(dialog));
    return windows;
}

}  // namespace bvUI
