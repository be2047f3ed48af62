#include "targets/screenshots/bvUIScreenshotWindows.h"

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

}  // namespace

std::vector<ScreenshotWindow> screenshotWindows()
{
    return {
        {"mainmenu", buildMainMenuForm, {"welcomePage"}},
        {"onboarding", buildOnboardingDialogOnLandingPage, {}},
        {"sociallogin", buildSocialSignInDialogLoading, {}},
        {"webpage", buildWebPageDialog, {}},
    };
}

}  // namespace bvUI
