// The reward list of the free plan: fetching, drawing and acting on rewards,
// and the check every web-API completion of the window goes through.
#include <QBrush>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>
#include <QUrlQuery>

#include "account/api/bvACCEmailRequest.h"
#include "account/api/bvACCReferralLink.h"
#include "account/api/bvACCRewardComplete.h"
#include "account/bvACCVPNAccount.h"
#include "components/api/bvAPIRequest.h"
#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/mainwindow/bvUIMarkRoom.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenuRequests.h"
#include "ui/mainwindow/bvUIMainMenuStyles.h"
#include "ui/mainwindow/bvUIRewardKinds.h"
#include "ui_bvUIMainMenu.h"
#include "ui/platform/bvUIExternalOpener.h"

namespace bvUI {

const char* const kRewardReferringSubscriber = "referring_subscriber";
const char* const kRewardAddDevice = "add_device";
const char* const kRewardUseFor5Days = "use_for_5_days";
const char* const kRewardDifferentRegion = "different_region";
const char* const kRewardTwitterFollow = "twitter_follow";
const char* const kRewardConfirmedSubscriber = "confirmed_subscriber";
const char* const kRewardLoveBrevanto = "love_brevanto";
const char* const kRewardFacebookLike = "facebook_like";

namespace {

// The API errors that mean the session is gone: the user must sign in again.
bool endsSession(int apiError)
{
    // Any other API error fails the call without ending the session.
    return apiError == 20 || apiError == 21 || apiError == 3304;
}

// Looks for the resource ":/" + code + "_blue" or "_grey". If it is missing, a generic picture is
// picked by code length parity: a code of length 3 gives ":/generic_reward2_blue".
QIcon rewardIcon(const std::string& code, bool completed)
{
    const QString suffix = completed ? "_grey" : "_blue";
    QPixmap pixmap(":/" + QString::fromStdString(code) + suffix);
    if (pixmap.isNull()) {
        // One of the two generic pictures, chosen by the code so it stays the same.
        const int number = 1 + static_cast<int>(code.size() % 2);
        pixmap = QPixmap(":/generic_reward" + QString::number(number) + suffix);
    }
    QIcon icon(pixmap);
    if (!pixmap.isNull()) {
        // A completed entry is disabled; it shows its grey picture as drawn.
        icon.addPixmap(pixmap, QIcon::Disabled, QIcon::On);
        icon.addPixmap(pixmap, QIcon::Disabled, QIcon::Off);
    }
    return icon;
}

}  // namespace

// Checks run in order. A nonzero network code fails with no session message. Success passes. Any
// non-API status, or an API error with no entries, fails. Only the first API error decides whether
// the session ended.
bool requestFailed(int networkCode, const bvAPI::Request& request, QString* invalidSession)
{
    // name() is not const in the request's interface, though it only reports a name.
    auto& named = const_cast<bvAPI::Request&>(request);
    if (networkCode != 0) {
        BV_LOG_INFO(getLogger(), named.name() << " API failed with error code: " << networkCode);
        return true;
    }
    if (request.status() == bvAPI::kStatusSuccess)
        return false;
    // An HTTP failure or an unreadable answer fails too: it must not wipe what was shown.
    if (request.status() != bvAPI::kStatusAPIError || request.errors().empty())
        return true;
    const bvAPI::Error& error = request.errors().front();
    if (endsSession(error.code())) {
        BV_LOG_INFO(getLogger(), named.name() << " API call failed with API error: " << error.code());
        if (invalidSession)
            *invalidSession = QString::fromStdString(error.message());
    }
    return true;
}

// invalidSession starts null and requestFailed writes it only for an ended session, so the signal
// is emitted on the GUI thread for that case alone.
bool MainMenu::checkForRequestErrors(int networkCode, const bvAPI::Request& request)
{
    QString invalidSession;
    const bool failed = requestFailed(networkCode, request, &invalidSession);
    if (!invalidSession.isNull())
        emit invalidAPISession(invalidSession);
    return failed;
}

// Same check as checkForRequestErrors, but the signal is emitted from a job queued to the GUI
// thread, and only if the window still exists.
bool checkRequestOnWorker(QPointer<MainMenu> window, int networkCode, const bvAPI::Request& request)
{
    QString invalidSession;
    const bool failed = requestFailed(networkCode, request, &invalidSession);
    if (!invalidSession.isNull())
        postToWindow(window, [invalidSession](MainMenu& menu) { emit menu.invalidAPISession(invalidSession); });
    return failed;
}

// mapView is checked for null; the overlay and the notification are assumed to exist.
void MainMenu::hideMapAndOverlays()
{
    if (mapView)
        mapView->hide();
    ui->map_overlay_page->hide();
    ui->in_app_notification->hide();
}

void MainMenu::showRewardPage(QWidget* page)
{
    ui->free_stackedWidget->setCurrentWidget(ui->free_reward_page);
    ui->free_reward_stackedWidget->setCurrentWidget(page);
}

// Starts fresh requests but draws the rewards already held in lastRewards. The selection is
// cleared and the intro page shown.
void MainMenu::on_free_rewards_clicked()
{
    BV_LOG_INFO(getLogger(), "User clicked on rewards tab...");
    updateRewards();
    drawRewards();
    hideMapAndOverlays();
    ui->free_home->setStyleSheet(kTabStyle);
    ui->free_plans->setStyleSheet(kTabStyle);
    ui->free_rewards->setStyleSheet(kSelectedTabStyle);
    ui->free_upgrade->setStyleSheet(kTabStyle);
    ui->free_usage->setStyleSheet(kTabStyle);
    ui->free_reward_list->setCurrentRow(-1);
    showRewardPage(ui->free_reward_intro_page);
}

// Two independent calls with their own handlers; either may complete first.
void MainMenu::updateRewards()
{
    BV_LOG_INFO(getLogger(), "Calling Rewards API...");
    const QPointer<MainMenu> window(this);
    launchRequest(boost::make_shared<bvACC::SubscriberRewardsRequest>(account->apiToken()),
                  [window](bvACC::SubscriberRewardsRequest& request) { updateRewardsHelper(window, request); });
    launchRequest(boost::make_shared<bvACC::ReferralLink>(account->apiToken(), account->device()),
                  [window](bvACC::ReferralLink& request) { updateReferralLinkHelper(window, request); });
}

// A failed call leaves lastRewards unchanged. A success replaces it on the GUI thread.
void MainMenu::updateRewardsHelper(QPointer<MainMenu> window, bvACC::SubscriberRewardsRequest& request)
{
    if (checkRequestOnWorker(window, request.networkCode(), request.request()))
        return;
    BV_LOG_INFO(getLogger(), "Rewards API Successful.");
    const bvACC::SubscriberRewardsRequest rewards = request.rewards();
    postToWindow(window, [rewards](MainMenu& menu) { menu.lastRewards = rewards; });
}

// The link and its email template are replaced together in one posted job, so the two never come
// from different calls.
void MainMenu::updateReferralLinkHelper(QPointer<MainMenu> window, bvACC::ReferralLink& request)
{
    if (checkRequestOnWorker(window, request.networkCode(), request.request()))
        return;
    const std::string link = request.referralLink();
    const std::string emailTemplate = request.referralEmailTemplate();
    postToWindow(window, [link, emailTemplate](MainMenu& menu) {
        menu.referralLink = link;
        menu.referralEmailTemplate = emailTemplate;
    });
}

// List rows are added in rewardList order, and the generic handler relies on row numbers matching
// that order. emailConfirmed stays false when no confirmed_subscriber entry arrives, and then the
// resend button is shown.
void MainMenu::drawRewards()
{
    BV_LOG_INFO(getLogger(), "Updating Rewards UI");
    ui->free_reward_list->clear();
    bool emailConfirmed = false;
    const std::vector<bvACC::Reward>& rewards = lastRewards.rewardList();
    for (const bvACC::Reward& reward : rewards) {
        if (reward.code == kRewardConfirmedSubscriber)
            emailConfirmed = reward.completed;
        auto* item = new QListWidgetItem;
        item->setData(Qt::DecorationRole, rewardIcon(reward.code, reward.completed));
        item->setData(Qt::DisplayRole, QString::fromStdString(reward.menuTitle));
        item->setData(Qt::ForegroundRole,
                      QBrush(reward.completed ? QColor(193, 193, 193) : QColor(119, 119, 119), Qt::SolidPattern));
        // A completed entry gets no flags, so it is neither enabled nor selectable, and the click
        // handler ignores it.
        item->setFlags(reward.completed ? Qt::NoItemFlags : Qt::ItemIsEnabled);
        // The reward code is kept in the item's status tip role, and the click handler reads it
        // back from there.
        item->setData(Qt::StatusTipRole, QString::fromStdString(reward.code));
        ui->free_reward_list->addItem(item);
    }
    // Only rewards not yet completed update their title and description labels. Codes with no
    // label in the maps, or a null label, are skipped.
    for (const bvACC::Reward& reward : rewards) {
        if (reward.completed)
            continue;
        const auto title = rewardTitleLabels.find(reward.code);
        if (title != rewardTitleLabels.end() && title->second) {
            title->second->setText(QString::fromStdString(reward.rewardTitle));
            applyFontScale(title->second, fontScaleToFit(title->second));
        }
        const auto description = rewardDescriptionLabels.find(reward.code);
        if (description != rewardDescriptionLabels.end() && description->second) {
            description->second->setText(QString::fromStdString(reward.rewardDescription));
            description->second->updateGeometry();
            // The referring-subscriber description is pinned to its size hint after the text
            // changes.
            if (reward.code == kRewardReferringSubscriber)
                description->second->setFixedSize(description->second->sizeHint());
        }
    }
    ui->free_reward_love_scrollArea->setWidgetResizable(true);
    ui->free_reward_add_device_v3_scrollArea->setWidgetResizable(true);
    ui->free_reward_email_scrollArea->setWidgetResizable(true);
    ui->free_reward_add_device_v3_email->setVisible(emailConfirmed);
    ui->free_reward_add_device_v3_resend->setVisible(!emailConfirmed);
    ui->free_reward_love_facebook->show();
}

// Dispatches on the stored code. Codes with no dedicated page fall through to the generic page by
// row number.
void MainMenu::on_free_reward_list_itemClicked(QListWidgetItem* item)
{
    if (!item || item->flags() == Qt::NoItemFlags)
        return;
    const std::string code = item->data(Qt::StatusTipRole).toString().toStdString();
    if (code == kRewardReferringSubscriber) {
        ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_love);
    } else if (code == kRewardAddDevice) {
        updateAddDeviceDescription();
        ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_add_device_v3);
    } else if (code == kRewardUseFor5Days) {
        ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_use);
    } else if (code == kRewardConfirmedSubscriber) {
        ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_email);
    } else if (code == kRewardDifferentRegion) {
        ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_region);
    } else if (code == kRewardTwitterFollow) {
        on_free_reward_twitter_follow_clicked();
    } else if (code == kRewardFacebookLike) {
        on_free_reward_facebook_like_clicked();
    } else {
        // The row matches rewardList only as long as lastRewards has not changed since the last
        // drawRewards.
        on_free_reward_generic_clicked(ui->free_reward_list->row(item));
    }
}

void MainMenu::on_free_reward_generic_clicked(int rewardIndex)
{
    const std::vector<bvACC::Reward>& rewards = lastRewards.rewardList();
    // row() returns -1 for an item not in the list; the bounds check turns that, or a stale index,
    // into no action.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(rewards.size()))
        return;
    const bvACC::Reward& reward = rewards[static_cast<size_t>(rewardIndex)];
    ui->free_reward_generic_title->setText(QString::fromStdString(reward.rewardTitle));
    ui->free_reward_generic_description->setText(QString::fromStdString(reward.rewardDescription));
    makeRoomForMarks(ui->free_reward_generic_description);
    ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_generic);
}

void MainMenu::on_free_reward_twitter_follow_clicked()
{
    const HostTable hosts = hostTable();
    QUrl url;
    url.setScheme("https");
    url.setAuthority(hosts.twitterIntentHost);
    url.setPath("/intent/follow");
    QUrlQuery query;
    query.addQueryItem("screen_name", hosts.twitterAccount);
    url.setQuery(query);
    ExternalOpener::open(url);
    runRequestNow(boost::make_shared<bvACC::RewardComplete>(account->apiToken(), kRewardTwitterFollow));
}

void MainMenu::on_free_reward_facebook_like_clicked()
{
    ExternalOpener::open(QUrl(hostTable().facebookPage, QUrl::StrictMode));
    runRequestNow(boost::make_shared<bvACC::RewardComplete>(account->apiToken(), kRewardFacebookLike));
}

// The email request runs on the calling thread. On failure the button is restored at once. On
// success it is disabled with the busy style, and resetTimer is started once for kButtonResetMs,
// 3000 ms.
void MainMenu::on_free_reward_email_resend_clicked()
{
    const auto call = boost::make_shared<bvACC::EmailRequest>(account->apiToken());
    runRequestNow(call);
    if (checkForRequestErrors(call->networkCode(), call->request())) {
        // Nothing was sent: the button is ready for another try at once.
        restoreResendButton(ui->free_reward_email_resend);
        return;
    }
    ui->free_reward_email_resend->setText(tr("Confirmation email sent!"));
    ui->free_reward_email_resend->setEnabled(false);
    ui->free_reward_email_resend->setStyleSheet(kBusyButtonStyle);
    resetTimer.setSingleShot(true);
    resetTimer.start(kButtonResetMs);
}

}  // namespace bvUI
