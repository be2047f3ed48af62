/*
 * Creates an account from the main window's register page. start() binds the form to the window's
 * widgets. A click submits a subscriber registration; its token is used for a device registration,
 * and when that succeeds the account is stored and success is reported 5 s later. Failures show
 * the service's error on the page, and also as a notification card when the window is hidden.
 * Request handlers hold only a weak pointer to Impl, and page updates after a request run through
 * dispatcher posts. start() must run before the first register click, because it sets mainWindow.
 */
#include "ui/signin/bvUIRegisterController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <boost/make_shared.hpp>

#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "ui/signin/bvUIAPIErrorText.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/signin/bvUIRegisterControllerImpl.h"
#include "ui/platform/bvUISettings.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

const int kCredentialsWaitMs = 5000;
// This is 1,000,000 ms, or about 16.7 minutes on screen.
const int kCardTimeoutMs = 1000000;
const int kErrorPriority = 2;

}  // namespace

RegisterController::Impl::Impl(RegisterController* owner, bvACC::VPN::Account* account,
                               NotificationManager* notificationManager, SystemIconViewController* statusIcon)
    : hostNameSource(systemHostNameSource()),
      owner(owner),
      account(account),
      notificationManager(notificationManager),
      statusIcon(statusIcon)
{
    credentialsTimer = new QTimer(owner);
    // Single shot: each completed registration leads to one onSuccessful call.
    credentialsTimer->setSingleShot(true);
    credentialsTimer->setInterval(kCredentialsWaitMs);
    connect(credentialsTimer, &QTimer::timeout, this, &Impl::onSuccessful);
    // A click on sign-in is only passed on as the owner's loginUser signal.
    form.sigLoginClicked().connect([this] { emit this->owner->loginUser(); });
    // Closing hides the form with its animation and reports the flow as aborted.
    form.sigCloseClicked().connect([this] {
        form.hideAnimated();
        emit this->owner->aborted();
    });
}

RegisterController::Impl::~Impl() = default;

template <class T, class Handler>
void RegisterController::Impl::submit(const boost::shared_ptr<T>& request, Handler handler)
{
    auto task = boost::make_shared<bvAPI::RequestTask<T>>(request);
    // A handler that outlives the controller finds nothing to report to.
    const boost::weak_ptr<Impl> self = shared_from_this();
    task->sigCompleted.connect([self, handler](T& done) {
        if (const boost::shared_ptr<Impl> impl = self.lock())
            handler(*impl, done);
    });
    // Submitted only after the completion handler is connected, so no completion is missed.
    task->submit();
}

void RegisterController::Impl::start(MainMenu& window)
{
    BV_LOG_INFO(getLogger(), "In start for RegisterController.");
    mainWindow = &window;
    form.m_mainMenu = &window;
    Ui::bvUIMainMenu* ui = window.ui;
    // Everything is disconnected before it is connected again, so calling start() more than once
    // still runs each slot once per click.
    disconnect(ui->register_signup_btn, &QPushButton::clicked, &form, &RegisterDialog::onRegisterClicked);
    disconnect(ui->register_signin_btn, &QPushButton::clicked, &form, &RegisterDialog::onLoginClicked);
    for (QLineEdit* edit : {ui->register_email_edit, ui->register_password1_edit, ui->register_password2_edit})
        disconnect(edit, &QLineEdit::textChanged, &form, &RegisterDialog::onTextChanged);
    connect(ui->register_signup_btn, &QPushButton::clicked, &form, &RegisterDialog::onRegisterClicked);
    connect(ui->register_signin_btn, &QPushButton::clicked, &form, &RegisterDialog::onLoginClicked);
    for (QLineEdit* edit : {ui->register_email_edit, ui->register_password1_edit, ui->register_password2_edit})
        connect(edit, &QLineEdit::textChanged, &form, &RegisterDialog::onTextChanged);

    // Fields the creation does not set keep what the account held when the page was bound.
    const bvACC::VPN::Account bound(*account);
    // Dropping earlier slots makes a click use only the account copy taken by the latest start().
    form.sigRegisterClicked().disconnect_all_slots();
    form.sigRegisterClicked().connect(
        [this, bound](const bvACC::Subscriber& subscriber, const std::string& displayName) {
            performSubscriberRegistration(subscriber, displayName, bound);
        });
    // The affiliate id is read at bind time; startRegistration reads it again.
    affiliateId = Settings::getAffiliateId();
}

void RegisterController::Impl::startRegistration()
{
    BV_LOG_INFO(getLogger(), "In startRegistration for RegisterController.");
    affiliateId = Settings::getAffiliateId();
}

void RegisterController::Impl::performSubscriberRegistration(const bvACC::Subscriber& subscriber,
                                                             const std::string& displayName,
                                                             bvACC::VPN::Account bound)
{
    // The page stays disabled until restorePage or onSuccessful enables it again.
    mainWindow->ui->register_signup_btn->setText(tr("Creating account..."));
    setPageEnabled(false);
    const bvACC::SubscriberID id = subscriber.login();
    submit(boost::make_shared<bvACC::SubscriberRegisterRequest>(subscriber, displayName, affiliateId),
           [id, bound](Impl& impl, bvACC::SubscriberRegisterRequest& request) {
               impl.onSubscriberRegister(request, id, bound);
           });
}

void RegisterController::Impl::onSubscriberRegister(bvACC::SubscriberRegisterRequest& request,
                                                    bvACC::SubscriberID id, bvACC::VPN::Account copy)
{
    // A valid token means the subscriber exists. The copy takes the token and the new id, and
    // device registration follows with it.
    if (request.apiToken().isValid()) {
        copy.setAPIToken(request.apiToken());
        BV_LOG_WARN(getLogger(), "User has logged in with a new email address. Overwriting previous credentials.");
        copy.setSubscriberID(id);
        performDeviceRegistration(copy);
        return;
    }
    BV_LOG_ERROR(getLogger(), "Subscriber log in failed.");
    bvAPI::log(request.request());
    // The page gets the service's error text and is enabled again.
    restorePage(errorText(request.request()));
}

void RegisterController::Impl::performDeviceRegistration(const bvACC::VPN::Account& copy)
{
    // The name comes from hostNameSource, which setHostNameSource can replace before this runs.
    const std::string name = computerName(hostNameSource);
    const bvACC::VPN::Account bound(copy);
    submit(boost::make_shared<bvACC::DeviceRegistrationRequest>(copy.apiToken(), name),
           [bound](Impl& impl, bvACC::DeviceRegistrationRequest& request) {
               impl.onDeviceRegistration(request, bound);
           });
    BV_LOG_INFO(getLogger(), "performDeviceRegistration end");
}

void RegisterController::Impl::onDeviceRegistration(bvACC::DeviceRegistrationRequest& request,
                                                    bvACC::VPN::Account copy)
{
    const bvACC::Device device(request.deviceID(), request.password());
    // A valid device is stored together with the token from this response, which replaces the one
    // from the subscriber step.
    if (device.isValid()) {
        copy.setDevice(device);
        copy.setAPIToken(request.apiToken());
        // Posted, so the shared account is written from the dispatcher and not from inside the
        // request handler.
        dispatcher.post([this, copy] { waitForCredentials(copy); });
        return;
    }
    BV_LOG_ERROR(getLogger(), "Device registration failed.");
    bvAPI::log(request.request());
    restorePage(errorText(request.request()));
}

void RegisterController::Impl::waitForCredentials(bvACC::VPN::Account copy)
{
    *account = copy;
    BV_LOG_DEBUG(getLogger(), "Set account.  Waiting 5 seconds for password to propogate.");
    // The account is already written; onSuccessful runs when the 5 s timer ends.
    credentialsTimer->start();
}

void RegisterController::Impl::onSuccessful()
{
    Ui::bvUIMainMenu* ui = mainWindow->ui;
    // The Wi-Fi security page stays if it is showing; any other page gives way to the menu.
    if (ui->stackedWidget->currentWidget() != ui->wifiSecurityPage)
        ui->stackedWidget->setCurrentWidget(ui->menuPage);
    ui->register_signup_btn->setText(tr("CREATE ACCOUNT"));
    setPageEnabled(true);
    // The flag is cleared before the signals, so their handlers see onboarding as done.
    mainWindow->onboardingPending = false;
    emit owner->successful();
    emit owner->setSignoutEmail();
}

void RegisterController::Impl::restorePage(const QString& error)
{
    // Both the error and the page reset run later through dispatcher, in the order they were
    // posted.
    dispatcher.post([this, error] {
        showError(error);
        mainWindow->ui->register_signup_btn->setText(tr("CREATE ACCOUNT"));
        setPageEnabled(true);
    });
}

void RegisterController::Impl::setPageEnabled(bool enabled)
{
    Ui::bvUIMainMenu* ui = mainWindow->ui;
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->register_email_edit, ui->register_password1_edit,
                                                           ui->register_password2_edit, ui->register_signup_btn,
                                                           ui->register_signin_btn})
        widget->setEnabled(enabled);
}

void RegisterController::Impl::showError(const QString& text)
{
    // The card appears only when the window is hidden, and it replaces other cards; the status
    // label always gets the text.
    if (!mainWindow->isVisible())
        postMessage(tr("Create account error"), text, true, kErrorPriority);
    // Plain text: whatever the service wrote is shown as its characters.
    setTextWithRoomForMarks(mainWindow->ui->register_status, text, TextKind::Plain);
}

void RegisterController::Impl::postMessage(const QString& title, const QString& text, bool clearFirst, int priority)
{
    dispatcher.post([this, title, text, clearFirst, priority] { showMessage(title, text, clearFirst, priority); });
}

void RegisterController::Impl::showMessage(const QString& title, const QString& text, bool clearFirst, int priority)
{
    // The card's label guesses the format: the escaped text marked as markup shows literally.
    const NotificationWidgetPtr card =
        NotificationWidget::create(title, "<qt>" + text.toHtmlEscaped() + "</qt>", priority);
    // The card is centred under the icon: with icon left 100, width 20 and a card 300 wide, x =
    // 100 + 10 - 150 = -40. y is the screen's top plus the icon's height.
    const QRect icon = statusIcon->getGeometry();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    // The screen under the cursor is used, then the primary screen, and a top of 0 when neither
    // exists.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int top = screen ? screen->geometry().top() : 0;
    card->move(icon.left() + icon.width() / 2 - card->rect().width() / 2, top + icon.height());
    if (clearFirst)
        notificationManager->clear();
    notificationManager->show(card, kCardTimeoutMs);
}

QString RegisterController::Impl::errorText(const bvAPI::Request& request)
{
    return accountCreationErrorText(request);
}

RegisterController::RegisterController(bvACC::VPN::Account* account, NotificationManager* notificationManager,
                                       SystemIconViewController* statusIcon)
    : m_impl(boost::make_shared<Impl>(this, account, notificationManager, statusIcon))
{
}

RegisterController::~RegisterController() = default;

void RegisterController::start(MainMenu& mainWindow) { m_impl->start(mainWindow); }
// Only emits online; no other state changes.
void RegisterController::notifyOnline() { emit online(); }
void RegisterController::startRegistration() { m_impl->startRegistration(); }
// The new source is used by the next device registration.
void RegisterController::setHostNameSource(const HostNameSource& source) { m_impl->hostNameSource = source; }

}  // namespace bvUI
