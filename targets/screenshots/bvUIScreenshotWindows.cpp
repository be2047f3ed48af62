#include "targets/screenshots/bvUIScreenshotWindows.h"

#include <QStackedWidget>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "components/core/bvAIAppInfo.h"
#include "ui/bvUILightMaps.h"
#include "ui/bvUIMainMenu.h"
#include "ui/bvUISlippyMap.h"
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
    return window;
}

// The window reads its map from the tile databases of the source tree.
void useSourceMaps()
{
    bvAI::AppInfo info("bvscreenshots", "Brevanto VPN", "3.9.665");
    info.overridePath(bvAI::kApplicationResourcePath, BV_MAP_FOLDER);
    bvAI::AppInfo::setDefault(info);
}

// The panel on the free plan with the map of the connected (zoom 3) or the
// disconnected (zoom 5) state, centred on the default point.
std::unique_ptr<QWidget> buildMainMenu(int zoom)
{
    static bvACC::VPN::AccountsContainer accounts;
    static bvACC::VPN::Account account;
    useSourceMaps();
    auto window = std::make_unique<MainMenu>(&accounts, &account);
    window->ui->stackedWidget->setCurrentWidget(window->ui->menuPage);
    window->ui->plan_menus->setCurrentWidget(window->ui->free_plans);
    window->showMap(true);
    window->mapView->slippyMap->zoom = zoom;
    window->mapView->setCenter(48.858222, 2.2945);
    return window;
}

}  // namespace

std::vector<ScreenshotWindow> screenshotWindows()
{
    return {
        {"mainmenu", buildMainMenuForm, {"welcomePage"}},
        {"mainwindow-zoom3", [] { return buildMainMenu(3); }, {}},
        {"mainwindow-zoom5", [] { return buildMainMenu(5); }, {"welcomePage"}},
        {"onboarding", buildOnboardingDialogOnLandingPage, {}},
        {"sociallogin", buildSocialSignInDialogLoading, {}},
        {"webpage", buildWebPageDialog, {}},
    };
}

}  // namespace bvUI
