#include "targets/screenshots/bvUIScreenshotWindows.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "components/core/bvAIAppInfo.h"
#include "ui/mainwindow/bvUIDeferredPictures.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/mainwindow/bvUISlippyMap.h"
#include "ui/notify/bvUIInAppNotifyController.h"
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

}  // namespace

std::vector<ScreenshotWindow> screenshotWindows()
{
    std::vector<ScreenshotWindow> windows = {
        {"mainmenu", buildMainMenuForm, {"welcomePage"}},
        {"mainwindow", [] { return std::unique_ptr<QWidget>(buildMainMenu()); }, {"welcomePage"}},
        {"mainwindow-map-zoom3", [] { return buildMapPanel(3); }, {}},
        {"mainwindow-map-zoom5", [] { return buildMapPanel(5); }, {}},
        {"mainwindow-filled", buildFilledMainWindow, {}},
        {"onboarding", buildOnboardingDialogOnLandingPage, {}},
        {"sociallogin", buildSocialSignInDialogLoading, {}},
        {"webpage", buildWebPageDialog, {}},
    };
    for (ScreenshotWindow& popup : popupScreenshotWindows())
        windows.push_back(std::move(popup));
    for (ScreenshotWindow& menu : menuScreenshotWindows())
        windows.push_back(std::move(menu));
    for (ScreenshotWindow& dialog : dialogScreenshotWindows())
        windows.push_back(std::move(dialog));
    return windows;
}

}  // namespace bvUI
