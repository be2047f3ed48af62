// The main window's onboarding flow, about page and outside links.
#include <cstdlib>

#include <QStackedWidget>
#include <QUrl>

#include "account/bvACCVPNAccount.h"
#include "application/bvAPPInitLogging.h"
#include "ui/signin/bvUIFacebookLoginDialog.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/signin/bvUIOnboardingDialog.h"
#include "ui/platform/bvUISettings.h"
#include "ui_bvUIMainMenu.h"
#include "ui/platform/bvUIExternalOpener.h"

namespace bvUI {

namespace {

// Gates the onboarding debug lines: BV_TESTING must be set to any value and the logger must have
// debug enabled.
bool testingLines()
{
    return std::getenv("BV_TESTING") && getLogger().get()->isDebugEnabled();
}

}  // namespace

// Builds the dialog once and keeps it in builtOnboardingDialog. The signals are connected only at
// construction, so later calls never add duplicate connections. Both cancelled and rejected lead
// to onOnboardingCancelled.
OnboardingDialog& MainMenu::onboardingDialog()
{
    if (builtOnboardingDialog)
        return *builtOnboardingDialog;
    builtOnboardingDialog = std::make_unique<OnboardingDialog>(accountsContainer, account);
    OnboardingDialog* dialog = builtOnboardingDialog.get();
    dialog->setAffiliateId(QString::fromStdString(Settings::getAffiliateId()));
    connect(dialog, SIGNAL(authenticated(QString, QString)), this, SLOT(onOnboardingAuthenticated(QString, QString)));
    connect(dialog, SIGNAL(cancelled()), this, SLOT(onOnboardingCancelled()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(onOnboardingCancelled()));
    connect(dialog, SIGNAL(accepted()), this, SLOT(onOnboardingClosed()));
    connect(dialog, SIGNAL(loaded()), this, SLOT(onOnboardingLoaded()));
    return *dialog;
}

// Same build-once pattern as onboardingDialog: the app id comes from the host table and
// authenticated is connected a single time.
FacebookLoginDialog& MainMenu::facebookLoginDialog()
{
    if (builtFacebookLoginDialog)
        return *builtFacebookLoginDialog;
    builtFacebookLoginDialog = std::make_unique<FacebookLoginDialog>();
    builtFacebookLoginDialog->setAppId(hostTable().facebookAppId);
    builtFacebookLoginDialog->setPermissions(QStringList{"publish_actions"});
    connect(builtFacebookLoginDialog.get(), SIGNAL(authenticated(QString)), this, SLOT(facebookAuthenticated(QString)));
    return *builtFacebookLoginDialog;
}

// An already visible window is only raised. A pending onboarding takes precedence over showing the
// main window.
void MainMenu::showOnboardingDialog()
{
    BV_LOG_INFO(getLogger(), "Show Brevanto VPN window...");
    if (isVisible()) {
        raise();
        return;
    }
    if (onboardingPending) {
        BV_LOG_INFO(getLogger(), "Showing onboarding dialog");
        launchOnboarding();
        return;
    }
    BV_LOG_DEBUG(getLogger(), "... showing main window");
    show();
    // Clears only the minimized bit and adds active: a minimized and maximized window comes back
    // maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

// Does nothing when the API token is valid, unless BV_FIRSTUSE is set or firstUse is true. An idle
// dialog is started and onboardingStarted emitted; a dialog already running is brought to the
// front.
void MainMenu::launchOnboarding()
{
    if (account->apiToken().isValid() && !std::getenv("BV_FIRSTUSE") && !firstUse)
        return;
    OnboardingDialog& dialog = onboardingDialog();
    if (dialog.isIdle()) {
        emit onboardingStarted();
        dialog.start();
    } else {
        dialog.show();
        dialog.activateWindow();
        dialog.raise();
    }
}

void MainMenu::onOnboardingLoaded()
{
    if (testingLines())
        BV_LOG_DEBUG(getLogger(), "Onboarding loaded");
    emit onboardingStarted();
}

// authenticated is emitted before onboardingFinished, so listeners see the credentials before the
// flow is reported done.
void MainMenu::onOnboardingAuthenticated(QString subscriberID, QString apiToken)
{
    // The token is a credential: the test line shows only its length.
    if (testingLines())
        BV_LOG_DEBUG(getLogger(), "Onboarding finished, subscriber ID = " << subscriberID.toStdString()
                                                                          << ", api token length = " << apiToken.size());
    emit authenticated(subscriberID, apiToken);
    emit onboardingFinished();
}

// Reached from both cancelled and rejected: cancelled, then onboardingFinished.
void MainMenu::onOnboardingCancelled()
{
    if (testingLines())
        BV_LOG_DEBUG(getLogger(), "Onboarding cancelled");
    emit cancelled();
    emit onboardingFinished();
}

// Connected to the dialog's accepted signal: the main window is shown and raised.
void MainMenu::onOnboardingClosed()
{
    if (testingLines())
        BV_LOG_DEBUG(getLogger(), "Onboarding closed");
    raise();
    show();
}

// Never builds the dialog; it only stops one that already exists.
void MainMenu::stopOnboarding()
{
    if (builtOnboardingDialog)
        builtOnboardingDialog->stop();
}

// Records the page to return to only when leaving another page. A second call while on about keeps
// the first return target.
void MainMenu::about()
{
    ui->thirdparty_label->setStyleSheet("QLabel{color:#37b2ea; font-size:11px;}");
    ui->version_label->setText(QStringLiteral("Brevanto VPN ") + QString::fromUtf8(bvAPP::versionStringDisplay()));
    raise();
    show();
    if (ui->stackedWidget->currentWidget() != ui->aboutPage)
        pageBeforeAbout = ui->stackedWidget->currentWidget();
    ui->stackedWidget->setCurrentWidget(ui->aboutPage);
}

void MainMenu::on_closeButton_clicked()
{
    // Also wired to every new connection: only the about page is left this way, so
    // a connection never takes the user back to a page of an earlier session.
    if (ui->stackedWidget->currentWidget() != ui->aboutPage)
        return;
    if (testingLines())
        BV_LOG_DEBUG(getLogger(), "Hiding About Dialog");
    // Leaving about to the welcome page hides the window first. That way showOnboardingDialog
    // finds it invisible and either starts onboarding or shows it again.
    if (pageBeforeAbout == ui->welcomePage) {
        hide();
        showOnboardingDialog();
    }
    if (pageBeforeAbout)
        ui->stackedWidget->setCurrentWidget(pageBeforeAbout);
}

// Hides the main window before opening the notices outside the app.
void MainMenu::on_thirdparty_pushbutton_clicked()
{
    ui->thirdparty_label->setStyleSheet("QLabel{color:#2C8EBB; font-size:11px;}");
    hide();
    ExternalOpener::openThirdPartyNotices();
}

void MainMenu::on_signup_btn_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->registerPage);
}

void MainMenu::on_forgot_btn_clicked()
{
    ExternalOpener::open(QUrl(QStringLiteral("https://") + hostTable().accountSiteProduction +
                                   QStringLiteral("/lost_password")));
}

void MainMenu::on_register_terms_btn_clicked()
{
    ExternalOpener::open(publicWebSitePage(QStringLiteral("/terms_of_service")));
}

}  // namespace bvUI
