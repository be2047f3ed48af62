// Torrent clients and open Wi-Fi networks.
#include <unistd.h>

#include <string>

#include <boost/filesystem/path.hpp>

#include "application/bvAPPServiceConnection.h"
#include "components/core/bvAIAppInfo.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

// Appended to the https origin of the account site in onTorrentNotificationButtonPressed.
const char* const kTorrentingUpgradePath = "/upgrade/quenta-vpn-torrenting";

}  // namespace

// A client found while handling is in progress is ignored. Otherwise one of three things happens:
// when logged out it only notifies; when logged in without torrents allowed it stops the VPN and
// notifies; when torrents are allowed it moves the tunnel to the torrent region.
void Application::Impl::onTorrentClientDetected()
{
    BV_LOG_INFO(getLogger(), "===onTorrentClientDetected====");
    BV_LOG_DEBUG(getLogger(), "Torrent detected" << (torrentHandling ? " already" : ""));
    // torrentHandling stays true until onTorrentClientVanished clears it, so repeated detections
    // of the same client return here.
    if (torrentHandling)
        return;

    // UniqueConnection keeps repeated detections from stacking the handler;
    // onTorrentClientVanished disconnects it again.
    connect(&btCheckerController, &BTCheckerController::torrentClientNotFound, this,
            &Application::Impl::onTorrentClientVanished, Qt::UniqueConnection);
    torrentHandling = true;
    // Kept so onTorrentClientVanished knows whether a tunnel was up when the client appeared.
    connectedAtDetection = connectionStateMachine.isConnected();

    // Logged out: the tunnel is left alone and the notification reports nothing connected or
    // optimised.
    if (!loginStateMachine.isLoggedIn()) {
        BV_LOG_DEBUG(getLogger(), "Torrent detected: user not logged in");
        torrentNotification.setTorrentOptimized(false);
        torrentNotification.setLoggedIn(false);
        torrentNotification.setConnected(false);
        torrentNotification.showNotification();
        return;
    }

    BV_LOG_DEBUG(getLogger(), "Torrent detected: User logged in");
    torrentNotification.setLoggedIn(true);
    if (!torrentAllowed) {
        BV_LOG_DEBUG(getLogger(), "Torrent detected: no torrent plan");
        torrentNotification.setTorrentOptimized(false);
        // Read before stopVPN, so the notification reports the connection as it was at detection.
        torrentNotification.setConnected(connectionStateMachine.isConnected());
        stopVPN();
        torrentNotification.showNotification();
        return;
    }

    BV_LOG_DEBUG(getLogger(), "Torrent detected: torrent allowed");
    const std::string torrentRegion = regionController.getTorrentRegionCode();
    if (connectionStateMachine.isConnected()) {
        // Already in the torrent region: the torrent region page is shown instead of a
        // notification.
        if (vpnConnectionController.getConnectedRegion().countryCode() == torrentRegion) {
            BV_LOG_DEBUG(getLogger(), "Torrent detected: already connected to torrent region");
            const bvGEO::RegionPtr region = regionController.regionForCountry(torrentRegion);
            mainMenu.showTorrentRegionPage(QString::fromStdString(region->name()), lastUnprotectedIP);
            return;
        }
        BV_LOG_DEBUG(getLogger(), "Torrent detected: switching to torrent region");
        // The result is only logged; the code goes on to the optimised notification either way.
        const bool switched = regionController.switchToTorrentRegion();
        BV_LOG_DEBUG(getLogger(), "Switch to torrent region failed? " << (switched ? "no" : "yes"));
    } else {
        BV_LOG_DEBUG(getLogger(), "Torrent detected: connecting to torrent region");
        settings.setVPNEnabled(true);
        // Starting while a client runs and torrents are allowed picks the
        // torrent region; the start must not count as the user's own choice.
        torrentHandling = false;
        // torrentHandling is false just for this call and set back to true straight after, so the
        // guard above still holds once startVPN returns.
        startVPN();
        torrentHandling = true;
    }
    // Both the switching and the starting branch end with the same notification.
    torrentNotification.setTorrentOptimized(true);
    torrentNotification.setConnected(true);
    torrentNotification.showNotification();
}

void Application::Impl::onTorrentClientVanished()
{
    torrentHandling = false;
    // The tunnel was cut for the client alone: it comes back now.
    if (!torrentAllowed && connectedAtDetection)
        startVPN();
    // Removed so the next detection's UniqueConnection connect starts from no connection.
    disconnect(&btCheckerController, &BTCheckerController::torrentClientNotFound, this,
               &Application::Impl::onTorrentClientVanished);
}

void Application::Impl::onTorrentNotificationButtonPressed()
{
    // The staging account site while BV_STAGING is set, as for onboarding.
    mainMenu.openAutoLoginUrl("https://" + onboardingAccountSite() + kTorrentingUpgradePath);
}

// Leaving is refused while a client still runs; otherwise switchToRegion gets an empty region
// code.
void Application::Impl::onWillingLeaveTorrentRegion()
{
    if (btCheckerController.isTorrentClientRunning()) {
        mainMenu.showTorrentAppStillOpenPage(QString::fromStdString(btCheckerController.runningAppName()));
        return;
    }
    regionController.switchToRegion(std::string());
}

void Application::Impl::onWifiSecurity()
{
    // Both default to false, so with nothing stored protectionEnabled is false and the first
    // branch is taken.
    const bool notificationsDisabled = settings.getBool("wifiSecurity", "disableNotifications", false);
    const bool protectionEnabled = settings.getBool("wifiSecurity", "enableProtection", false);
    if (notificationsDisabled || !protectionEnabled) {
        if (loginStateMachine.isLoggedIn()) {
            settings.setVPNEnabled(true);
            // Cleared before startVPN as in onTorrentClientDetected, but not set back afterwards.
            torrentHandling = false;
            startVPN();
            showWifiSecurity();
        } else {
            showWifiSecurityNotLoggedIn();
        }
        return;
    }

    // The helper keeps each user's account file in a folder only it may read;
    // the path is logged, the question is answered from the restored accounts.
    const boost::filesystem::path accountFile =
        appInfo.pathForKey(bvAI::kLocalSystemApplicationSupportPath).parent_path() / bvAPP::privilegedHelperName() /
        std::to_string(::getuid()) / "account_info.bv";
    BV_LOG_DEBUG(getLogger(), "PATH: " << accountFile);

    if (hasPreviousUser()) {
        BV_LOG_DEBUG(getLogger(), "Previous user triggered Wi-Fi security. Show wifi security widget");
        if (loginStateMachine.isLoggedIn()) {
            settings.setVPNEnabled(true);
            torrentHandling = false;
            startVPN();
            // Also clears startAfterSignIn, since the onboarding path is not taken.
            showWifiSecurityPageOnce();
            showWifiSecurity();
        } else {
            showWifiSecurityNotLoggedIn();
        }
        return;
    }

    BV_LOG_DEBUG(getLogger(), "New user triggered Wi-Fi security. Show them onboarding flow");
    // New user: the tray icon and menu are hidden behind the onboarding window. startAfterSignIn
    // makes the next login show the Wi-Fi security page.
    systemIconViewController.hide();
    mainMenu.hide();
    wifiSecurityOnboarding.show();
    startAfterSignIn = true;
}

void Application::Impl::showWifiSecurityNotLoggedIn()
{
    // No notification while the main menu is visible.
    if (mainMenu.isVisible())
        return;
    showNotification(tr("Wi-Fi Security"),
                     tr("You've connected to an unsecure Wi-Fi network. Sign in to secure your connection."), false,
                     0);
}

void Application::Impl::showWifiSecurity()
{
    if (mainMenu.isVisible())
        return;
    showNotification(tr("Wi-Fi Security"), tr("We've secured your unsecure Wi-Fi network."), false, 0);
}

void Application::Impl::onWifiSecurityProtectionStatusChanged()
{
    // Turns the check on and runs it at once, so a changed protection setting is applied to the
    // current network.
    wifiSecurityController.setWifiCheckEnabled(true);
    wifiSecurityController.doWifiCheck();
}

void Application::Impl::onTestOnboardingClicked()
{
    BV_LOG_DEBUG(getLogger(), "Show test onboarding dialog");
    mainMenu.launchOnboarding();
}

bool Application::Impl::hasPreviousUser() const
{
    // True once any account has been restored; the Wi-Fi handling treats that as a returning user.
    return accounts.size() > 0;
}

}  // namespace bvUI
