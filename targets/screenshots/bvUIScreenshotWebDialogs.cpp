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
    loadHtml(dialog->findChild<QWebView*>("onboardingView"), kLandingPage);
    return dialog;
}

std::unique_ptr<QWidget> buildSocialSignInDialogLoading()
{
    auto dialog = std::make_unique<FacebookLoginDialog>();
    loadHtml(dialog->findChild<QWebView*>(), kLoginPage);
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
    waitForContent(dialog->findChild<QWebView*>(), [&] { dialog->setHtml(kPlainPage); });
    return dialog;
}

}  // namespace bvUI
