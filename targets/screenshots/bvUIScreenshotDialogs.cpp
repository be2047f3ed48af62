/*
 * Builds screenshot entries for the welcome tour, the sign-in and account-creation pages in their
 * error states, and the Wi-Fi security windows and alert. Each builder makes the real widget,
 * drives it into the state the entry names (a slide shown, texts typed and the page's button
 * pressed) and returns its picture through pictureOf. The widgets are locals of the builders, so
 * every picture is taken before they are destroyed.
 */
#include "targets/screenshots/bvUIScreenshotDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/mainwindow/bvUIDeferredPictures.h"
#include "ui/signin/bvUILoginDialog.h"
#include "ui/mainwindow/bvUIMainMenuTextFit.h"
#include "ui/signin/bvUIRegisterDialog.h"
#include "ui/notify/bvUIUnsecureNetworkAlert.h"
#include "ui/signin/bvUIWelcomeDialog.h"
#include "ui/notify/bvUIWifiSecurityController.h"
#include "ui/notify/bvUIWifiSecurityOnboarding.h"
#include "ui/notify/bvUIWifiSecurityWarning.h"
#include "targets/screenshots/bvUIScreenshotPicture.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// Slides are counted from 0 here, while the entry names count them from 1.
std::unique_ptr<QWidget> welcomeSlide(int slide)
{
    WelcomeDialog dialog;
    dialog.showSlide(slide);
    return pictureOf(&dialog);
}

// The main window's sign-in or account-creation page after the user typed `texts`
// into its line edits and pressed the page's button.
std::unique_ptr<QWidget> signInPage(const std::vector<std::pair<const char*, const char*>>& texts, bool signUp)
{
    // The main window's form is set up on a plain widget, and the login and register dialogs are
    // pointed at it through m_mainMenu, so their button handlers act on this window's pages.
    QWidget window;
    Ui::bvUIMainMenu form;
    form.setupUi(&window);
    // The form's pictures are decoded as its labels show, and its long
    // translations fitted, as in the window.
    DeferredPictures::watch(&window);
    fitTranslatedTexts(form);
    placeForLayoutDirection(&window, form);
    LoginDialog login;
    RegisterDialog registration;
    login.m_mainMenu = &window;
    registration.m_mainMenu = &window;
    form.stackedWidget->setCurrentWidget(signUp ? form.registerPage : form.loginPage);
    for (const auto& text : texts)
        window.findChild<QLineEdit*>(text.first)->setText(QString::fromUtf8(text.second));
    if (signUp)
        registration.onRegisterClicked();
    else
        login.onConnectClicked();
    return pictureOf(&window);
}

std::unique_ptr<QWidget> alert()
{
    // The callback ignores the choice: only the alert's look is needed.
    UnsecureNetworkAlert alert(WifiSecurityController::alertTexts(), [](int) {});
    alert.show();
    // The picture is taken of the alert's box, not of the alert object.
    return pictureOf(alert.box());
}

}  // namespace

std::vector<ScreenshotWindow> dialogScreenshotWindows()
{
    std::vector<ScreenshotWindow> windows;
    // Five slides, numbered 0 to 4 for showSlide and named welcome-slide1 to welcome-slide5.
    for (int slide = 0; slide < 5; ++slide)
        windows.push_back({QString("welcome-slide%1").arg(slide + 1), [slide] { return welcomeSlide(slide); }, {}});
    // Each page names its entry, the texts typed and whether it is the account-creation page. The
    // inputs are an incomplete address, a three-letter password, two passwords that differ only in
    // case, and a repeated-letter password.
    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts;
        bool signUp;
    } pages[] = {
        {"signin-empty", {}, false},
        {"signin-bad-email", {{"email_edit", "a@b"}, {"password_edit", "secret"}}, false},
        {"signin-short-password", {{"email_edit", "user@example.com"}, {"password_edit", "abc"}}, false},
        {"signup-empty", {}, true},
        {"signup-mismatch",
         {{"register_email_edit", "user@example.com"},
          {"register_password1_edit", "secret"},
          {"register_password2_edit", "Secret"}},
         true},
        {"signup-repeated",
         {{"register_email_edit", "user@example.com"},
          {"register_password1_edit", "aaaa"},
          {"register_password2_edit", "aaaa"}},
         true},
    };
    // The page is copied into the builder because pages is local to this function and the builders
    // run after it returns.
    for (const auto& page : pages)
        windows.push_back({page.name, [page] { return signInPage(page.texts, page.signUp); }, {}});
    windows.push_back({"wifi-onboarding", [] { return std::unique_ptr<QWidget>(new WifiSecurityOnboarding); }, {}});
    windows.push_back({"wifi-warning", [] { return std::unique_ptr<QWidget>(new WifiSecurityWarning); }, {}});
    // alert is passed as the builder itself, since it already takes no arguments.
    windows.push_back({"wifi-alert", alert, {}});
    return windows;
}

}  // namespace bvUI
