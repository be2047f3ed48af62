#pragma once

#include <map>
#include <memory>
#include <string>

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "account/api/bvACCFeatureCounter.h"
#include "account/api/bvACCSubscriberRewardsRequest.h"
#include "ui/platform/bvUIMainThreadDispatcher.h"

class QLabel;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace Ui {
class bvUIMainMenu;
}

namespace bvAPI {
class Request;
}

namespace bvACC {
class ReferralLink;
class RequestDownloadLinkEmail;
class SMSDownloadLinks;
class UpdateSubscriber;
namespace VPN {
class Account;
class AccountsContainer;
}  // namespace VPN
}  // namespace bvACC

namespace bvUI {

class FacebookLoginDialog;
class LightMaps;
class OnboardingDialog;

// The panel shown under the status icon: the form with its pages, the world map,
// the about page and the onboarding flow. The application and the controllers
// read and write its public state fields directly.
class MainMenu : public QWidget
{
    Q_OBJECT
public:
    MainMenu(bvACC::VPN::AccountsContainer* accountsContainer, bvACC::VPN::Account* account,
             QWidget* parent = nullptr);
    ~MainMenu() override;

    void showMap(bool show);
    void setRegionIcon(const std::string& countryCode);
    void setSettingsMenu(QMenu* menu);
    void setRegionsMenu(QMenu* menu);
    void updateAddDeviceDescription();
    // Fits the form's translated texts that may run past their widgets.
    void fitTranslatedTexts();
    // Puts the keyboard focus where a user of the current page starts: the
    // e-mail field of a sign-in or sign-up page (the password field once the
    // e-mail is filled in), the switch on the menu page.
    void focusWhereTypingStarts();
    // Moves the arrow on the panel's top edge over `screenX` (the status icon's
    // middle), within the panel's width.
    void pointTopArrowAt(int screenX);

    // True when the finished request failed; reports a sign-in the service no
    // longer accepts through invalidAPISession.
    bool checkForRequestErrors(int networkCode, const bvAPI::Request& request);
    void drawRewards();
    void drawGraph();
    void drawAdTrackerGraph();
    bool canShowHomePage();
    void openUpgradePage();
    void openAutoLoginUrl(const QString& url);
    void showTorrentRegionPage(const QString& region, const QString& publicIp);
    void showTorrentAppStillOpenPage(const QString& applicationName);
    void clearTorrentRegionShown();
    bool isTorrentPageVisible();
    void postStatusOnFacebook();

    Ui::bvUIMainMenu* ui;
    LightMaps* mapView;

    // State since the last sign-in, kept here for the controllers.
    bool isFreePlan = false;
    bool homePageShown = false;
    bool registerChosen = false;
    bool loginChosen = false;
    bool onboardingPending = true;
    int bandwidthWarningCount = 0;
    bool torrentRegionShown = false;
    bool firstUse = false;
    bool regionSwitching = false;
    bool vpnReconnecting = false;
    bool updateAvailable = false;
    int usagePercentage = 0;

signals:
    void hideWidget();
    void hideMenu();
    void gracefulClose();
    void adtrackerClicked();
    void updateDataUsage();
    void invalidAPISession(QString);
    void onboardingStarted();
    void onboardingFinished();
    void onboardingLoaded();
    void authenticated(QString subscriberID, QString apiToken);
    void cancelled();

public slots:
    void on_thirdparty_pushbutton_clicked();
    void on_closeButton_clicked();
    void about();
    void on_free_home_clicked();
    void on_paid_home_clicked();
    void updateUsageGraph();
    void updateAdTrackerGraphCall();
    void updateRewards();
    void bandwidthWarning(bool status);
    void setLocation(int x, int y);
    void on_bandwidth_wait_btn_clicked();
    void on_bandwidth_upgrade_btn_clicked();
    void launchOnboarding();
    void onOnboardingAuthenticated(QString subscriberID, QString apiToken);
    void onOnboardingCancelled();
    void onOnboardingClosed();
    void onOnboardingLoaded();

private slots:
    void on_signup_btn_clicked();
    void on_forgot_btn_clicked();
    void on_free_upgrade_clicked();
    void on_free_rewards_clicked();
    void on_free_usage_clicked();
    void on_paid_adtracker_clicked();
    void on_upgrade_btn_clicked();
    void on_over_bandwidth_upgrade_btn_clicked();
    void on_free_reward_list_itemClicked(QListWidgetItem* item);
    void on_free_reward_email_resend_clicked();
    void on_free_reward_email_update_email_clicked();
    void on_free_reward_twitter_follow_clicked();
    void on_register_terms_btn_clicked();
    void on_map_page_adtracker_upgrade_clicked();
    void on_free_reward_add_device_v3_email_clicked();
    void on_free_reward_add_device_v3_sms_clicked();
    void on_free_reward_add_device_v3_update_clicked();
    void on_free_reward_send_sms_phone_textChanged(QString arg1);
    void on_free_reward_send_sms_send_clicked();
    void on_free_reward_send_sms_phone_returnPressed();
    void on_free_reward_update_email_address_textChanged(QString arg1);
    void on_free_reward_update_email_ok_clicked();
    void on_free_reward_update_email_address_returnPressed();
    void on_free_reward_update_email_confirm_submit_clicked();
    void on_free_reward_update_email_return_clicked();
    void on_free_reward_love_facebook_clicked();
    void on_free_reward_love_twitter_clicked();
    void on_free_reward_love_email_clicked();
    void on_free_reward_love_copy_and_paste_clicked();
    void on_free_reward_share_facebook_return_clicked();
    void on_free_reward_share_facebook_post_clicked();
    void on_free_reward_add_device_v3_resend_clicked();
    void on_ostrel_over_bandwidth_upgrade_btn_clicked();
    void on_ostrel_over_bandwidth_earn_free_data_btn_clicked();

public slots:
    void timerDone();
    void resetEmailButton();
    void facebookAuthenticated(QString);
    void delayedHide();
    void showOnboardingDialog();
    void stopOnboarding();

public:
    // Description and title label of each reward kind; null where a kind has none.
    std::map<std::string, QLabel*> rewardDescriptionLabels;
    std::map<std::string, QLabel*> rewardTitleLabels;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The panel is neither dragged nor clicked through on its background.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void moveEvent(QMoveEvent*) override {}
    void closeEvent(QCloseEvent*) override {}

private:
    // Named as the slots that the form binds to its objects' signals by name,
    // but no object of the form has such a signal: the window's own code calls
    // or connects them. Plain functions, where binding by name does not look.
    void on_free_reward_facebook_like_clicked();
    void on_free_reward_generic_clicked(int rewardIndex);
    void on_free_rewards_add_device_v3();
    void on_free_rewards_update_email();

    void buildPages();
    void styleWidgets();
    void connectWidgets();
    void setUpKeyboard();
    void onEscape();
    void fillRewardLabels();
    void hideMapAndOverlays();
    void showRewardPage(QWidget* page);
    void restoreResendButton(QPushButton* button);

    // Completion handlers: they run on the worker that performed the request and
    // reach the window only on the GUI thread, and only while it still exists.
    static void updateRewardsHelper(QPointer<MainMenu> window, bvACC::SubscriberRewardsRequest& request);
    static void updateReferralLinkHelper(QPointer<MainMenu> window, bvACC::ReferralLink& request);
    static void updateUsageHelper(QPointer<MainMenu> window, bvACC::FeatureCounter& counter);
    static void updateAdTrackerGraph(QPointer<MainMenu> window, bvACC::FeatureCounter& counter);
    static void onRequestDownloadLinkEmailComplete(QPointer<MainMenu> window, bvACC::RequestDownloadLinkEmail& request);
    static void onSMSDownloadLinkRequestComplete(QPointer<MainMenu> window, bvACC::SMSDownloadLinks& request);
    static void onUpdateSubscriberComplete(QPointer<MainMenu> window, bvACC::UpdateSubscriber& request,
                                           const std::string& address);
    void startCounterRequest(bool forUsage);
    // The web dialogs are built when first asked for: QtWebKit costs tens of
    // megabytes and a network-watching thread, which most starts never need.
    OnboardingDialog& onboardingDialog();
    FacebookLoginDialog& facebookLoginDialog();

    bvACC::FeatureCounter lastCounters;
    // Whether lastCounters came from a reply (a default value carries none).
    bool lastCountersParsed = false;
    bvACC::SubscriberRewardsRequest lastRewards;
    std::string referralLink;
    std::string referralEmailTemplate;
    bvACC::VPN::AccountsContainer* accountsContainer;
    bvACC::VPN::Account* account;
    QTimer resetTimer;
    MainThreadDispatcher dispatcher;
    std::unique_ptr<FacebookLoginDialog> builtFacebookLoginDialog;
    QString facebookAccessToken;
    std::unique_ptr<OnboardingDialog> builtOnboardingDialog;
    int updateEmailOrigin = 0;
    // The page the about page was opened from; guarded, as a page dies with its window.
    QPointer<QWidget> pageBeforeAbout;
};

}  // namespace bvUI
