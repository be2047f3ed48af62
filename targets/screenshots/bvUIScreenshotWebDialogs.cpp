#include "targets/screenshots/bvUIScreenshotWebDialogs.h"

#include <functional>

#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>
#include <QWebView>

#include "account/bvACCVPNAccountsContainer.h"
#include "ui/signin/bvUIFacebookLoginDialog.h"
#include "ui/signin/bvUIOnboardingDialog.h"
#include "ui/signin/bvUIWebViewDialog.h"
#include "ui/signin/bvUIWebViewModule.h"
#include "targets/screenshots/bvUIScreenshotWindows.h"

namespace bvUI {

namespace {

const char* const kLandingPage =
    "<html><body style=\"font-family:sans-serif;text-align:center;margin-top:120px\">"
    "<h1>Online privacy starts here</h1><p>Create your free account or sign in.</p>"
    "<button>Get started</button></body></html>";
const char* const kLoginPage =
    "<html><body style=\"font-family:sans-serif;margin:40px\"><h3>Log in</h3>"
    "<p><input id=\"email\" placeholder=\"E-mail\"></p><p><input id=\"pass\" type=\"password\""
    " placeholder=\"Password\"></p><button>Log in</button></body></html>";
const char* const kPlainPage =
    "<html><body style=\"font-family:sans-serif;margin:40px\"><h2>A page</h2>"
    "<p>Shown in the client's own window.</p></body></html>";

// The dialog's web view. A program that found no web engine module (one of a
// build folder copied elsewhere: WebViewModule::searchFolders) has none, the
// dialog shows its notice instead, and there is no page to picture.
QWebView* webViewOf(QWidget* dialog, const char* name = nullptr)
{
    auto* view = dialog->findChild<QWebView*>(name ? QString(name) : QString());
    if (!view)
        throw ScreenshotUnavailable(WebViewModule::shared().loadError().toStdString());
    return view;
}

// Runs give(), which hands the view its content, and waits (bounded) until the
// engine has laid it out.
void waitForContent(QWebView* view, const std::function<void()>& give)
{
    QEventLoop loop;
    QObject::connect(view, &QWebView::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    give();
    loop.exec();
}

void loadHtml(QWebView* view, const QString& html)
{
    waitForContent(view, [&] { view->setHtml(html, QUrl()); });
}

// The dialog's owner outlives the screenshot: the accounts live as long as the program.
bvACC::VPN::AccountsContainer& screenshotAccounts()
{
    static bvACC::VPN::AccountsContainer accounts;
    return accounts;
}

}  // namespace

std::unique_ptr<QWidget> buildOnboardingDialogOnLandingPage()
{
    auto dialog = std::make_unique<OnboardingDialog>(&screenshotAccounts(), nullptr);
    loadHtml(webViewOf(dialog.get(), "onboardingView"), kLandingPage);
    return dialog;
}

std::unique_ptr<QWidget> buildSocialSignInDialogLoading()
{
    auto dialog = std::make_unique<FacebookLoginDialog>();
    loadHtml(webViewOf(dialog.get()), kLoginPage);
    // The loading row as it shows while a page arrives.
    auto* progress = dialog->findChild<QProgressBar*>();
    progress->setValue(40);
    progress->parentWidget()->show();
    return dialog;
}

std::unique_ptr<QWidget> buildWebPageDialog()
{
    auto dialog = std::make_unique<WebViewDialog>();
    dialog->setTitle("Brevanto VPN");
    waitForContent(webViewOf(dialog.get()), [&] { dialog->setHtml(kPlainPage); });
    return dialog;
}

}  // namespace bvUI
