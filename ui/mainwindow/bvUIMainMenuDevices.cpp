// The add-device page and its ways to get the client onto another device, the
// SMS page, and changing the account's e-mail address.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

#include "account/api/bvACCEmailRequest.h"
#include "account/api/bvACCRequestDownloadLinkEmail.h"
#include "account/api/bvACCSMSDownloadLinks.h"
#include "account/api/bvACCUpdateSubscriber.h"
#include "account/bvACCVPNAccount.h"
#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenuRequests.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// Returns true when the field has no validator, or when its validator judges the whole text
// Acceptable; Intermediate input counts as not acceptable. QValidator::validate takes its text and
// cursor position by reference, so both are local copies and the field itself is left alone.
bool acceptable(QLineEdit* edit)
{
    QString text = edit->text();
    int position = 0;
    return !edit->validator() || edit->validator()->validate(text, position) == QValidator::Acceptable;
}

// The label, the enabled state and the style sheet always change together, so a button never looks
// ready while disabled or the reverse.
void setReady(QPushButton* button, const QString& text)
{
    button->setText(text);
    button->setEnabled(true);
    button->setStyleSheet(kReadyButtonStyle);
}

// A busy button is disabled, so it cannot be clicked again while its request is still out.
void setBusy(QPushButton* button, const QString& text)
{
    button->setText(text);
    button->setEnabled(false);
    button->setStyleSheet(kBusyButtonStyle);
}

}  // namespace

// The description is rebuilt before the page is shown, and the icon is scrolled into view with a
// 50-pixel margin on each side, so the page opens at its top part.
void MainMenu::on_free_rewards_add_device_v3()
{
    BV_LOG_INFO(getLogger(), "User navigated back to add device v3");
    updateAddDeviceDescription();
    showRewardPage(ui->free_reward_add_device_v3);
    ui->free_reward_add_device_v3_scrollArea->ensureWidgetVisible(ui->free_reward_add_device_v3_icon, 50, 50);
}

// The button turns busy right after the request starts and stays disabled until the completion
// handler or resetEmailButton makes it ready again.
void MainMenu::on_free_reward_add_device_v3_email_clicked()
{
    BV_LOG_INFO(getLogger(), "User clicked on download links via email...");
    const QPointer<MainMenu> window(this);
    launchRequest(boost::make_shared<bvACC::RequestDownloadLinkEmail>(account->apiToken(), std::string(),
                                                                      account->subscriberID().toString()),
                  [window](bvACC::RequestDownloadLinkEmail& request) {
                      onRequestDownloadLinkEmailComplete(window, request);
                  });
    setBusy(ui->free_reward_add_device_v3_email, tr("Sending..."));
    showRewardPage(ui->free_reward_add_device_v3);
}

void MainMenu::onRequestDownloadLinkEmailComplete(QPointer<MainMenu> window, bvACC::RequestDownloadLinkEmail& request)
{
    // A true result means the request failed; nothing else in this handler runs then.
    if (checkRequestOnWorker(window, request.networkCode(), request.request())) {
        // Nothing was sent: the button is ready for another try.
        postToWindow(window, [](MainMenu& menu) {
            setReady(menu.ui->free_reward_add_device_v3_email, tr("Email me the download links"));
        });
        return;
    }
    // On success the button is not reset here: timerDone posts the reset through the dispatcher,
    // so it happens on a later pass of the GUI event loop.
    postToWindow(window, [](MainMenu& menu) { menu.timerDone(); });
    BV_LOG_INFO(getLogger(), "RequestDownloadLinkEmail completed successfully.");
}

void MainMenu::timerDone()
{
    BV_LOG_INFO(getLogger(), "Reset timer done");
    // Posting instead of calling resetEmailButton directly defers the reset until the current
    // event has been handled.
    dispatcher.post([this] { resetEmailButton(); });
}

void MainMenu::resetEmailButton()
{
    // All four changeable buttons are reset together, whichever of them was busy.
    BV_LOG_INFO(getLogger(), "Resetting changeable UI button states");
    setReady(ui->free_reward_add_device_v3_email, tr("Email me the download links"));
    setReady(ui->free_reward_love_copy_and_paste, tr("Copy && Paste the link"));
    // The ready sheet first: the fit shrinks its font size, a sheet set later would undo it.
    setReady(ui->free_reward_email_resend, tr("Resend Confirmation Email"));
    applyFontScale(ui->free_reward_email_resend, fontScaleToFit(ui->free_reward_email_resend));
    setReady(ui->free_reward_add_device_v3_resend, tr("Resend Confirmation Email"));
}

void MainMenu::restoreResendButton(QPushButton* button)
{
    // Only the label, enabled state and style are restored; unlike resetEmailButton, the font is
    // not refitted to the text.
    setReady(button, tr("Resend Confirmation Email"));
}

void MainMenu::on_free_reward_add_device_v3_sms_clicked()
{
    BV_LOG_INFO(getLogger(), "User clicked on download links via SMS...");
    showRewardPage(ui->free_reward_send_sms);
    ui->free_reward_send_sms_phone->clear();
    // The field was just cleared, so the send button starts disabled; the textChanged handler
    // enables it once the number is acceptable.
    ui->free_reward_send_sms_send->setEnabled(false);
}

void MainMenu::on_free_reward_send_sms_phone_textChanged(QString)
{
    // With no validator on the field, any text, even an empty one, enables the button.
    ui->free_reward_send_sms_send->setEnabled(acceptable(ui->free_reward_send_sms_phone));
}

void MainMenu::on_free_reward_send_sms_phone_returnPressed()
{
    on_free_reward_send_sms_send_clicked();
}

void MainMenu::on_free_reward_send_sms_send_clicked()
{
    const QPointer<MainMenu> window(this);
    // The number is sent exactly as typed, and no button is set busy while the request is out.
    launchRequest(boost::make_shared<bvACC::SMSDownloadLinks>(account->apiToken(),
                                                              ui->free_reward_send_sms_phone->text().toStdString()),
                  [window](bvACC::SMSDownloadLinks& request) { onSMSDownloadLinkRequestComplete(window, request); });
}

void MainMenu::onSMSDownloadLinkRequestComplete(QPointer<MainMenu> window, bvACC::SMSDownloadLinks& request)
{
    // On failure the SMS page stays up with the number still in its field, so the user can correct
    // it and send again.
    if (checkRequestOnWorker(window, request.networkCode(), request.request()))
        return;
    BV_LOG_INFO(getLogger(), "SMSDownloadLink completed successfully.");
    postToWindow(window, [](MainMenu& menu) { menu.on_free_rewards_add_device_v3(); });
}

namespace {

void openUpdateEmailPage(Ui::bvUIMainMenu* ui)
{
    BV_LOG_INFO(getLogger(), "User clicked on update email...");
    // The outer stack must show the reward page first; otherwise switching only the inner stack
    // would change a page that is not visible.
    ui->free_stackedWidget->setCurrentWidget(ui->free_reward_page);
    ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_update_email);
}

}  // namespace

void MainMenu::on_free_reward_add_device_v3_update_clicked()
{
    openUpdateEmailPage(ui);
    // Origin 0 means the return button goes back to the add-device page.
    updateEmailOrigin = 0;
    ui->free_reward_update_email_address->clear();
    ui->free_reward_update_email_ok->setEnabled(false);
}

void MainMenu::on_free_reward_email_update_email_clicked()
{
    openUpdateEmailPage(ui);
    // Origin 1 means the return button goes back to the e-mail page instead of the add-device
    // page.
    updateEmailOrigin = 1;
    ui->free_reward_update_email_address->clear();
    ui->free_reward_update_email_ok->setEnabled(false);
}

void MainMenu::on_free_reward_update_email_address_textChanged(QString)
{
    ui->free_reward_update_email_ok->setEnabled(acceptable(ui->free_reward_update_email_address));
}

void MainMenu::on_free_reward_update_email_address_returnPressed()
{
    on_free_reward_update_email_ok_clicked();
}

void MainMenu::on_free_reward_update_email_ok_clicked()
{
    // The typed address is HTML-escaped because the label renders rich text; for example, an
    // address containing "<b>" is shown as literal characters instead of turning on bold.
    ui->free_reward_update_email_confirm_info->setText(
        tr("<html><p>Your email will be changed to<p><b>%1</b><p>Please note: you may be asked to sign in after "
           "updating your email.</html>")
            .arg(ui->free_reward_update_email_address->text().toHtmlEscaped()));
    ui->free_reward_add_device_v3_scrollArea->setWidgetResizable(true);
    ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_update_email_confirm);
}

void MainMenu::on_free_reward_update_email_return_clicked()
{
    // Any origin value other than 0 or 1 makes the return button do nothing.
    if (updateEmailOrigin == 1)
        ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_email);
    else if (updateEmailOrigin == 0)
        on_free_rewards_add_device_v3();
}

void MainMenu::on_free_rewards_update_email()
{
    BV_LOG_INFO(getLogger(), "User navigated back to update email");
    showRewardPage(ui->free_reward_update_email);
}

void MainMenu::on_free_reward_update_email_confirm_submit_clicked()
{
    // The address is read once and captured by value, so the completion handler still has it after
    // this function returns. The field is disabled so it cannot be edited while the request is
    // out.
    const std::string address = ui->free_reward_update_email_address->text().toStdString();
    ui->free_reward_update_email_address->setEnabled(false);
    const QPointer<MainMenu> window(this);
    launchRequest(boost::make_shared<bvACC::UpdateSubscriber>(account->apiToken(), std::string(), address,
                                                              std::string()),
                  [window, address](bvACC::UpdateSubscriber& request) {
                      onUpdateSubscriberComplete(window, request, address);
                  });
}

void MainMenu::onUpdateSubscriberComplete(QPointer<MainMenu> window, bvACC::UpdateSubscriber& request,
                                          const std::string& address)
{
    // The field is enabled again first, whether the request succeeded or failed.
    postToWindow(window, [](MainMenu& menu) { menu.ui->free_reward_update_email_address->setEnabled(true); });
    if (checkRequestOnWorker(window, request.networkCode(), request.request()))
        return;
    BV_LOG_INFO(getLogger(), "UpdateSubscriber completed successfully.");
    // The account belongs to the GUI thread: it changes there, before the page that shows it.
    postToWindow(window, [address](MainMenu& menu) {
        // The new e-mail address becomes the account's subscriber ID.
        menu.account->setSubscriberID(bvACC::SubscriberID(address));
        menu.on_free_rewards_add_device_v3();
    });
}

void MainMenu::on_free_reward_add_device_v3_resend_clicked()
{
    const auto call = boost::make_shared<bvACC::EmailRequest>(account->apiToken());
    // Unlike the other senders, this one checks the reply on the GUI thread right after
    // runRequestNow returns, using checkForRequestErrors instead of a completion handler.
    runRequestNow(call);
    if (checkForRequestErrors(call->networkCode(), call->request())) {
        restoreResendButton(ui->free_reward_add_device_v3_resend);
        return;
    }
    setBusy(ui->free_reward_add_device_v3_resend, tr("Confirmation email sent!"));
    // The button stays busy. QTimer::start restarts a running timer, so the kButtonResetMs
    // interval is counted from the latest send.
    resetTimer.setSingleShot(true);
    resetTimer.start(kButtonResetMs);
}

}  // namespace bvUI
