// The menu's switches, the account's features, the sign-out text and the links.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "account/bvACCVPNAccount.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILaunchAtStartUp.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/menu/bvUIMenuControllerImpl.h"
#include "ui/platform/bvUISettings.h"
#include "ui/platform/bvUIExternalOpener.h"

namespace bvUI {

namespace {

// Feature ids as the account's feature map and the toggle request name them. applyToggleReply
// compares its argument against kDataCompression to choose which menu line to update.
const char* const kDataCompression = "data_compression";
const char* const kAdTrackerBlocking = "ad_tracker_blocking";

// Builds an https address from a host-table host and a path that starts with a slash. StrictMode
// makes QUrl report a malformed result as invalid instead of quietly correcting it.
void openHttps(const QString& host, const QString& path)
{
    ExternalOpener::open(QUrl("https://" + host + path, QUrl::StrictMode));
}

}  // namespace

// The state packs feature and value together: 1 and 2 are data compression on and off and only
// relabel its action. 3 is ad tracker blocking on, and every other value (4 in practice) is off.
// For example, applyToggleReply passes 3 after a successful ad tracker reply of "true".
void MenuController::Impl::showFeatureState(int state)
{
    switch (state) {
    case 1:
        dataCompressionAction->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "Data compression: on"));
        return;
    case 2:
        dataCompressionAction->setText(QCoreApplication::translate("bvUI::MenuController::Impl", "Data compression: off"));
        return;
    default:
        break;
    }
    const bool on = state == 3;
    adTrackerAction->setText(on ? QCoreApplication::translate("bvUI::MenuController::Impl", "Ad tracker blocking: on") : QCoreApplication::translate("bvUI::MenuController::Impl", "Ad tracker blocking: off"));
    // From here on the main window's labels follow the ad tracker state. Without a window, only
    // the tray action has changed.
    if (!owner->m_mainMenu)
        return;
    const QString stateText = on ? QCoreApplication::translate("bvUI::MenuController::Impl", "Enabled") : QCoreApplication::translate("bvUI::MenuController::Impl", "Disabled");
    // On a data-limited plan the blocking is what an upgrade brings: that line
    // offers the upgrade, whenever the feature map comes.
    if (auto* value = mainMenuChild<QLabel>("ad_tracker_text_value"))
        value->setText(owner->m_mainMenu->isFreePlan
                           ? QCoreApplication::translate("bvUI::MenuController::Impl", "Upgrade Now")
                           : stateText);
    if (auto* blocking = mainMenuChild<QLabel>("torrent_tracker_blocking_state")) {
        blocking->setText(stateText);
        blocking->setStyleSheet(on ? "QLabel{color: #6ec572; font: bold 13px;}" : "QLabel{font: bold 13px;}");
    }
    // The corner bubble changes only while the connect button exists and is enabled. On turns it
    // green only when the connection label reads Secure. Off always turns it red. On while not
    // secure leaves it as it was.
    auto* connectButton = mainMenuChild<QPushButton>("menu_vpn_btn");
    auto* bubble = mainMenuChild<QLabel>("bubble_bottom_right_image");
    if (!connectButton || !connectButton->isEnabled() || !bubble)
        return;
    if (on) {
        auto* connection = mainMenuChild<QLabel>("connection_text_value");
        if (connection && connection->text() == QCoreApplication::translate("bvUI::MenuController::Impl", "Secure"))
            showPicture(bubble, ":/green_bottomright");
    } else {
        showPicture(bubble, ":/red_bottomright");
    }
}

void MenuController::Impl::toggleFeature(const char* featureId,
                                         void (MenuController::*completed)(bvACC::FeatureToggle))
{
    // The request asks for the opposite of the cached state, sent as the string true or false. The
    // cache changes only in applyToggleReply on success, so two clicks before a reply both ask for
    // the same value.
    const bool current = features.feature(featureId).on;
    auto toggle = boost::make_shared<bvACC::FeatureToggle>(features.token(), features.deviceID(), featureId,
                                                           current ? "false" : "true");
    auto task = boost::make_shared<bvAPI::RequestTask<bvACC::FeatureToggle>>(toggle);
    // The reply is copied on the worker and handed to the GUI thread; a menu
    // destroyed meanwhile takes the pending call with its dispatcher.
    const boost::weak_ptr<Impl> weakSelf = owner->m_impl;
    // completed is a MenuController member such as onDataCompressionCompleted. It is called on the
    // owner when the dispatcher runs the posted call.
    task->sigCompleted.connect([weakSelf, completed](bvACC::FeatureToggle& reply) {
        if (const boost::shared_ptr<Impl> self = weakSelf.lock()) {
            Impl* const impl = self.get();
            const bvACC::FeatureToggle copy = reply;
            impl->dispatcher.post([impl, completed, copy] { (impl->owner->*completed)(copy); });
        }
    });
    bvCOR::AsyncTask::submit(task);
}

void MenuController::Impl::applyToggleReply(const char* featureId, const bvACC::FeatureToggle& reply)
{
    // A failed call leaves what was shown: the next feature map settles it.
    if (reply.request().status() != bvAPI::kStatusSuccess) {
        BV_LOG_WARN(getLogger(), "Switching feature " << featureId << " failed; keeping its state.");
        return;
    }
    // The reply carries the state as text, and anything other than exactly true counts as off. The
    // new state is written into the cached map so the next toggle asks for its opposite.
    const bool on = reply.feature().on == "true";
    features.feature(featureId).on = on;
    const bool dataCompression = std::string(featureId) == kDataCompression;
    showFeatureState(dataCompression ? (on ? 1 : 2) : (on ? 3 : 4));
}

void MenuController::onWifiSecurityStatus()
{
    // The checkbox has already flipped when this slot runs. Its state is saved under
    // wifiSecurity/enableProtection, and the option to silence warnings is shown only while
    // protection is off. Only turning protection on is announced.
    const bool enabled = m_impl->enableProtectionAction->isChecked();
    m_impl->settings->setBool("wifiSecurity", "enableProtection", enabled);
    m_impl->enableProtectionAction->setChecked(enabled);
    m_impl->disableWarningsAction->setVisible(!enabled);
    if (enabled)
        emit wifiSecurityProtectionSettingsChanged();
}

void MenuController::onWifiSecurityNotifications()
{
    const bool disabled = m_impl->disableWarningsAction->isChecked();
    m_impl->settings->setBool("wifiSecurity", "disableNotifications", disabled);
    m_impl->disableWarningsAction->setChecked(disabled);
}

void MenuController::setWifiSecurityEncryptStatus(bool status)
{
    // Mirrors a state set elsewhere, without writing settings or emitting anything. A null action
    // means the menu is not built yet, so nothing happens.
    if (!m_impl->enableProtectionAction)
        return;
    m_impl->enableProtectionAction->setChecked(status);
    m_impl->disableWarningsAction->setVisible(!status);
}

void MenuController::setWifiSecurityNotificationStatus(bool status)
{
    if (m_impl->disableWarningsAction)
        m_impl->disableWarningsAction->setChecked(status);
}

void MenuController::onLaunchAtStartUp()
{
    QAction* const action = m_impl->launchAtStartupAction;
    if (bvUI::setLaunchAtStartUp(action->isChecked())) {
        BV_LOG_INFO(getLogger(), "Launch at start setting updated successfully");
    } else {
        BV_LOG_ERROR(getLogger(), "Error in updating the launch start up setting");
        // The mark tells what is on disk, not what was wished for.
        action->setChecked(isLaunchAtStartUp());
    }
}

void MenuController::onUpdateFeatureStatus(bvACC::FeatureRequest request)
{
    // The map is cached even before the menu exists, so isTorrentAllowed and later toggles can
    // read it. The labels update only once the actions are built.
    m_impl->features = request;
    if (!m_impl->dataCompressionAction)
        return;
    m_impl->showFeatureState(m_impl->features.feature(kDataCompression).on ? 1 : 2);
    m_impl->showFeatureState(m_impl->features.feature(kAdTrackerBlocking).on ? 3 : 4);
}

void MenuController::onDataCompressionClicked()
{
    m_impl->toggleFeature(kDataCompression, &MenuController::onDataCompressionCompleted);
}

void MenuController::onAdTrackerClicked()
{
    m_impl->toggleFeature(kAdTrackerBlocking, &MenuController::onAdTrackerCompleted);
}

void MenuController::onDataCompressionCompleted(bvACC::FeatureToggle request)
{
    m_impl->applyToggleReply(kDataCompression, request);
}

void MenuController::onAdTrackerCompleted(bvACC::FeatureToggle request)
{
    m_impl->applyToggleReply(kAdTrackerBlocking, request);
}

bool MenuController::isTorrentAllowed()
{
    // Reads the cached feature map, so it reflects the last map from onUpdateFeatureStatus or a
    // successful toggle.
    return m_impl->features.feature("bittorrent").on;
}

void MenuController::setSignoutEmail()
{
    // Needs both the action and the account, and inserts the subscriber id as given. Onboarding in
    // the main window stops either way.
    if (m_impl->signOutAction && m_impl->account)
        m_impl->signOutAction->setText(
            QCoreApplication::translate("bvUI::MenuController::Impl", "Sign out (%1)").arg(QString::fromStdString(m_impl->account->subscriberID().toString())));
    if (m_mainMenu)
        m_mainMenu->stopOnboarding();
}

void MenuController::onTermOfService()
{
    // Both legal pages live on the public web site from the host table; support uses its own host
    // at the root path.
    openHttps(hostTable().publicWebSite, "/terms_of_service");
}

void MenuController::onPrivacyPolicy()
{
    openHttps(hostTable().publicWebSite, "/privacy_policy");
}

void MenuController::onContactSupport()
{
    openHttps(hostTable().supportSite, "/");
}

void MenuController::onAccounts()
{
    // The window signs the user in on the site before opening it.
    if (m_mainMenu)
        m_mainMenu->openAutoLoginUrl(accountSitePage("/"));
}

}  // namespace bvUI
