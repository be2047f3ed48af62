// The accounts the helper keeps for this user: restored once, saved after every change.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <boost/make_shared.hpp>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/mainwindow/bvUIMarkRoom.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/platform/bvUILogging.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

// The answer is not awaited here. accountsRestored stays false until onAccountsRestored or
// onAccountsRestoreFailed runs, so saves requested before then are dropped.
void Application::Impl::restoreAccountsSettings()
{
    BV_LOG_DEBUG(getLogger(), "Restoring account settings.");
    messageClient.sendMessage(bvIPC::CommandSerializer(&bvAPP::save)(bvAPP::RestoreStateCommand()));
}

void Application::Impl::saveAccountsSettings()
{
    // Until the helper's accounts were taken over, what is here is not the
    // user's accounts: saving it would write over the account file.
    if (!accountsRestored) {
        BV_LOG_DEBUG(getLogger(), "Not saving account settings before they were restored.");
        return;
    }
    BV_LOG_DEBUG(getLogger(), "Saving account settings.");
    // The whole container is sent, not only the entry that changed.
    messageClient.sendMessage(bvIPC::CommandSerializer(&bvAPP::save)(bvAPP::SaveStateCommand(accounts)));
}

void Application::Impl::onAccountsChanged(bool notify)
{
    BV_LOG_DEBUG(getLogger(), "onAccountsChanged");
    // The current account is a copy of the container's latest logged-in entry. The returned
    // pointer is dereferenced as it is, so the container is expected to have one.
    account = *accounts.getLatestLoggedIn();
    // Saving happens either way; notify only decides whether the signal is emitted.
    saveAccountsSettings();
    if (notify)
        emit accountsChanged();
}

void Application::Impl::onAccountChanged(bool)
{
    BV_LOG_DEBUG(getLogger(), "onAccountChanged");
    // This is the reverse of onAccountsChanged. A new shared copy of the edited current account
    // becomes the container's latest logged-in entry.
    accounts.setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(account));
    menuController.setSignoutEmail();
}

void Application::Impl::clearAccount()
{
    BV_LOG_DEBUG(getLogger(), "Invalidating account.");
    // Only the copy in account is invalidated; the container's entries are left as they are.
    account.invalidate();
}

void Application::Impl::updateAccounts(bvACC::VPN::AccountsContainer restored)
{
    BV_LOG_DEBUG(getLogger(), "Updating account model.");
    accounts = restored;
    account = *restored.getLatestLoggedIn();
}

void Application::Impl::onAccountsRestored(bvACC::VPN::AccountsContainer restored)
{
    updateAccounts(restored);
    accountsRestored = true;
    // While the Wi-Fi security page is showing, the welcome flow is not started and that page
    // stays up.
    if (mainMenu.ui->stackedWidget->currentWidget() != mainMenu.ui->wifiSecurityPage)
        welcome();
}

void Application::Impl::onAccountsRestoreFailed()
{
    BV_LOG_WARN(getLogger(), "The helper could not restore the account settings; asking to sign in.");
    // Whatever the helper could not read it has put aside: what the user signs
    // in with from here on is saved.
    updateAccounts(bvACC::VPN::AccountsContainer());
    // The flag is set even on failure, so what the user signs in with from here on goes through
    // saveAccountsSettings.
    accountsRestored = true;
    if (mainMenu.ui->stackedWidget->currentWidget() == mainMenu.ui->wifiSecurityPage)
        return;
    showSignInPage(false);
    mainMenu.show();
    mainMenu.raise();
    mainMenu.activateWindow();
}

void Application::Impl::onRegisterUser()
{
    BV_LOG_DEBUG(getLogger(), "Showing the register dialog");
    mainMenu.ui->stackedWidget->setCurrentWidget(mainMenu.ui->registerPage);
    // registerController.start runs only on the first choice of the page while registerChosen
    // stays set; later choices only switch the page.
    if (!mainMenu.registerChosen)
        registerController.start(mainMenu);
    mainMenu.registerChosen = true;
    mainMenu.loginChosen = false;
}

void Application::Impl::onSignOutClicked()
{
    Ui::bvUIMainMenu& form = *mainMenu.ui;
    // Set before stopVPN. The disconnect state handlers check it and skip the map update while it
    // is set.
    mainMenu.onboardingPending = true;
    stopVPN();
    updateBandWidthUsage(BandwidthUsageEvent::SignedOut);
    bandwidthController.stop();
    featureController.stop();
    mainMenu.bandwidthWarning(true);
    form.regions->hide();
    form.region_arrow->hide();
    useSelectedRegion = true;
    signOutRequested = true;
    // The next sign-in starts its count of no-connectable-server retries from zero.
    noConnectableServersRetries = 0;
    mainMenu.isFreePlan = false;
    mainMenu.homePageShown = false;
    mainMenu.bandwidthWarningCount = 0;
    mainMenu.show();
    mainMenu.clearTorrentRegionShown();
    mainMenu.showMap(false);
    form.login_signin_btn->setText(tr("SIGN IN"));
    form.password_edit->clear();
    form.menu_planname->setText(tr("Loading..."));
    makeRoomForMarks(form.menu_planname);
    alignToPageStart(form.menu_planname);
    // Both home handlers run, so the free and the paid home pages are each put back to their
    // start.
    mainMenu.on_free_home_clicked();
    mainMenu.on_paid_home_clicked();
    for (QLabel* label : {form.connection_text_value, form.ad_tracker_text_value, form.internet_text_value,
                          form.ip_address_text_value})
        label->setText(tr("Loading..."));
    menuController.setLoggedIn(false);
    form.regions->hide();
    form.region_arrow->hide();
    form.settings->show();
}

void Application::Impl::handleInvalidAPISession(QString error)
{
    // A second invalid-session report during or after a sign-out does nothing, so the sign-out,
    // its message and the signal happen once.
    if (loginStateMachine.isLoggedOut() || loginStateMachine.isSigningOut())
        return;
    onSignOutClicked();
    // The signed-out message is shown after onSignOutClicked has reset the main menu.
    loginController.showSignedOut(error);
    emit sessionInvalidated();
}

}  // namespace bvUI
