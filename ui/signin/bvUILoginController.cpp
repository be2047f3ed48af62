/*
 * Drives sign-in for the main window's login page through Impl. start binds the page's widgets to
 * the form once. startLogin either replays the stored token with a device login or leaves the page
 * for the user to type. Each step submits an API request task whose completion handler calls the
 * next step, and handlers hand their UI work and follow-up steps to the dispatcher. A failure ends
 * in restorePage or onDeviceLoginFailed, which show one sentence and enable the fields again; a
 * success stores a fresh copy of the account as latest and ends in onSuccessful, at once or after
 * a wait for new device credentials.
 */
#include "ui/signin/bvUILoginController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <boost/make_shared.hpp>

#include "account/bvACCVPNAccountsContainer.h"
#include "components/api/bvAPIRequest.h"
#include "components/api/bvAPIRequestTask.h"
#include "ui/signin/bvUIAPIErrorText.h"
#include "ui/signin/bvUILoginControllerImpl.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

// Shown in the disabled password field while a stored token is replayed, so the field does not
// look empty; onDeviceLoginFailed clears it when that sign-in fails.
const char* const kLoadingPassword = "***********";
// Wait after a device gets new credentials before success is reported: 5000 ms, the 5 seconds the
// debug log names.
const int kCredentialsWaitMs = 5000;
// Passed to the notification manager with each card: 1000000 ms is about 16.7 minutes.
const int kCardTimeoutMs = 1000000;
// Priority given to both the sign-in error cards and the signed-out cards.
const int kErrorPriority = 2;

// The first error code of the answer; 0 when it has none.
int firstErrorCode(const bvAPI::Request& request)
{
    // Only the first error decides which branch the callers take; a request with no errors yields
    // 0, which matches none of the codes they test.
    return request.errors().empty() ? 0 : request.errors().front().code();
}

}  // namespace

// The form's register click becomes the owner's registerUser signal and its close click cancels;
// hostNameSource starts from systemHostNameSource() and setHostNameSource can replace it before a
// device registration reads it.
LoginController::Impl::Impl(LoginController* owner, bvACC::VPN::AccountsContainer* accounts,
                            NotificationManager* notificationManager, SystemIconViewController* statusIcon)
    : hostNameSource(systemHostNameSource()),
      owner(owner),
      accounts(accounts),
      notificationManager(notificationManager),
      statusIcon(statusIcon)
{
    form.sigRegisterClicked().connect([this] { emit this->owner->registerUser(); });
    form.sigCloseClicked().connect([this] { onCancel(); });
}

LoginController::Impl::~Impl() = default;

// Runs one API request and calls handler(impl, request) once it completes. shared_from_this needs
// Impl to be owned by a boost::shared_ptr already, as the LoginController constructor makes it, so
// this cannot be called from Impl's constructor.
template <class T, class Handler>
void LoginController::Impl::submit(const boost::shared_ptr<T>& request, Handler handler)
{
    // The task holds the request and hands it back to the completion handler by reference as done.
    auto task = boost::make_shared<bvAPI::RequestTask<T>>(request);
    // A handler that outlives the controller finds nothing to report to.
    const boost::weak_ptr<Impl> self = shared_from_this();
    task->sigCompleted.connect([self, handler](T& done) {
        if (const boost::shared_ptr<Impl> impl = self.lock())
            handler(*impl, done);
    });
    task->submit();
}

// startMarker below zero means the page is not bound yet: the first call connects the buttons and
// line edits to the form. Later calls only refill the e-mail from the latest account and bring the
// window forward.
void LoginController::Impl::start(MainMenu& window)
{
    mainWindow = &window;
    form.m_mainMenu = &window;
    if (startMarker >= 0) {
        form.setEmail(accounts->getLatestLoggedIn()->subscriberID().toString());
        window.show();
        window.raise();
        return;
    }
    Ui::bvUIMainMenu* ui = window.ui;
    connect(ui->login_signin_btn, &QPushButton::clicked, &form, &LoginDialog::onConnectClicked);
    connect(ui->signup_btn, &QPushButton::clicked, &form, &LoginDialog::onRegisterClicked);
    connect(ui->email_edit, &QLineEdit::textEdited, &form, &LoginDialog::onEmailTextChanged);
    connect(ui->password_edit, &QLineEdit::textEdited, &form, &LoginDialog::onPasswordTextChanged);
    // Cleared first so that only this handler reacts to a connect click, and each click sends one
    // sign-in.
    form.sigConnectClicked().disconnect_all_slots();
    form.sigConnectClicked().connect([this](const bvACC::Subscriber& subscriber) { performSubscriberLogin(subscriber); });
    // From here on, a later start takes the short path above.
    startMarker = 0;
    // Before the first accounts notice the container is all there is to go by.
    const bvACC::VPN::AccountPtr account = cachedAccount ? cachedAccount : accounts->getLatestLoggedIn();
    form.setEmail(account->subscriberID().toString());
}

// A valid stored token skips typing: the fields are locked and a device login is sent, or a new
// device is registered when the stored device is invalid. Without a token the login page is shown,
// and with no stored subscriber id the window is left as it is and noStoredEmail is set. Sign-up
// is hidden once a stored e-mail is known; signUpHidden makes hideSignUp run at most once.
void LoginController::Impl::startLogin(bool showWindow)
{
    if (!mainWindow) {
        BV_LOG_WARN(getLogger(), "Sign-in asked for before the login page was bound.");
        return;
    }
    Ui::bvUIMainMenu* ui = mainWindow->ui;
    noStoredEmail = false;
    ui->login_status->clear();
    const bvACC::VPN::AccountPtr account = accounts->getLatestLoggedIn();
    if (account->apiToken().isValid()) {
        BV_LOG_INFO(getLogger(), "Verified account credentials are valid.");
        ui->password_edit->setEnabled(false);
        ui->password_edit->setText(kLoadingPassword);
        ui->email_edit->setEnabled(false);
        ui->login_signin_btn->setEnabled(false);
        ui->login_signin_btn->setText(tr("LOADING YOUR ACCOUNT..."));
        ui->forgot_btn->setEnabled(false);
        if (account->device().isValid()) {
            submit(boost::make_shared<bvACC::DeviceLoginRequest>(account->apiToken(), account->device()),
                   [](Impl& impl, bvACC::DeviceLoginRequest& request) { impl.onDeviceLogin(request); });
        } else {
            renewDevice();
        }
        form.setLoginState(1);
    } else {
        ui->stackedWidget->setCurrentWidget(ui->loginPage);
        if (!account->subscriberID().isValid()) {
            noStoredEmail = true;
        } else if (showWindow) {
            mainWindow->show();
            mainWindow->raise();
        }
    }
    if (!noStoredEmail) {
        if (!signUpHidden)
            form.hideSignUp();
        signUpHidden = true;
    }
}

void LoginController::Impl::onCancel()
{
    BV_LOG_DEBUG(getLogger(), "Cancelling Login...");
    emit owner->aborted();
}

// Locks the page while the typed credentials are checked; the login id is captured now so the
// answer is matched to the account it was typed for.
void LoginController::Impl::performSubscriberLogin(const bvACC::Subscriber& subscriber)
{
    Ui::bvUIMainMenu* ui = mainWindow->ui;
    ui->login_signin_btn->setText(tr("LOADING YOUR ACCOUNT..."));
    ui->email_edit->setEnabled(false);
    ui->password_edit->setEnabled(false);
    ui->login_signin_btn->setEnabled(false);
    const bvACC::SubscriberID id = subscriber.login();
    submit(boost::make_shared<bvACC::SubscriberLoginRequest>(subscriber),
           [id](Impl& impl, bvACC::SubscriberLoginRequest& request) { impl.onSubscriberLogin(request, id); });
}

// The step after a token is posted through the dispatcher; a failure logs the request and restores
// the page with the service's error text.
void LoginController::Impl::onSubscriberLogin(bvACC::SubscriberLoginRequest& request, bvACC::SubscriberID id)
{
    if (request.apiToken().isValid()) {
        const bvACC::APIToken token = request.apiToken();
        dispatcher.post([this, token, id] { afterSubscriberLogin(token, id); });
        return;
    }
    BV_LOG_ERROR(getLogger(), "Subscriber log in failed.");
    bvAPI::log(request.request());
    restorePage(errorText(request.request()));
}

// Stores a copy of the account for id, with the new token, as latest. When that copy has a device
// id and the same subscriber id, a stored device password leads to a token-based startLogin and a
// missing one to password generation for that device. Otherwise the id is set on the copy and a
// new device is registered.
void LoginController::Impl::afterSubscriberLogin(bvACC::APIToken token, bvACC::SubscriberID id)
{
    mainWindow->onboardingPending = false;
    bvACC::VPN::Account copy(*accounts->getAccount(id));
    copy.setAPIToken(token);
    accounts->setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(copy));
    if (copy.device().id().isValid() && id == copy.subscriberID()) {
        BV_LOG_INFO(getLogger(), "User email address matches stored credentials.");
        if (copy.device().password().isValid())
            startLogin(true);
        else
            performPasswordGeneration(copy);
        return;
    }
    copy.setSubscriberID(id);
    performDeviceRegistration(copy);
}

// A logged-in answer finishes with its token. Codes 20 or 21 invalidate the latest account on the
// dispatcher and still report the failure. Codes 8 or 9 renew the device instead and report
// nothing.
void LoginController::Impl::onDeviceLogin(const bvACC::DeviceLoginRequest& request)
{
    if (request.isLoggedIn()) {
        const bvACC::APIToken token = request.apiToken();
        dispatcher.post([this, token] { loginFinished(token); });
        return;
    }
    const int code = firstErrorCode(request.request());
    if (code == 20 || code == 21) {
        BV_LOG_WARN(getLogger(), "API session expired. Re-starting login to get new session.");
        dispatcher.post([this] { accounts->getLatestLoggedIn()->invalidate(); });
    } else if (code == 8 || code == 9) {
        BV_LOG_WARN(getLogger(), "The stored device serial number is not registered any more. Acquiring a new one.");
        dispatcher.post([this] { renewDevice(); });
        return;
    }
    onDeviceLoginFailed(request);
}

// Logs the answer and unlocks the page. The error text is worked out before posting, so the posted
// work needs only the text and not the request.
void LoginController::Impl::onDeviceLoginFailed(const bvACC::DeviceLoginRequest& request)
{
    bvAPI::log(request.request());
    const QString text = errorText(request.request());
    dispatcher.post([this, text] {
        Ui::bvUIMainMenu* ui = mainWindow->ui;
        showSignInError(text);
        ui->login_signin_btn->setText(tr("SIGN IN"));
        // The asterisks stood for the stored password, which did not work.
        ui->password_edit->clear();
        setFieldsEnabled(true);
        ui->forgot_btn->setEnabled(true);
        // Disabled, the fields gave the focus away: the user tries again from them.
        mainWindow->focusWhereTypingStarts();
    });
}

// Sets the token on the shared latest account, then stores a new copy of it, so the container is
// handed a separate object as latest.
void LoginController::Impl::loginFinished(bvACC::APIToken token)
{
    BV_LOG_DEBUG(getLogger(), "Login finished successfully.");
    const bvACC::VPN::AccountPtr latest = accounts->getLatestLoggedIn();
    latest->setAPIToken(token);
    accounts->setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(*latest));
    onSuccessful();
}

// Clears the device on the latest account itself, not on a copy, before a new one is registered
// with its token.
void LoginController::Impl::renewDevice()
{
    const bvACC::VPN::AccountPtr latest = accounts->getLatestLoggedIn();
    latest->setDevice(bvACC::Device());
    performDeviceRegistration(*latest);
}

// The account is copied into the handler, so the step after the answer works on this state and not
// on whatever the container holds then.
void LoginController::Impl::performPasswordGeneration(const bvACC::VPN::Account& account)
{
    const bvACC::VPN::Account bound(account);
    submit(boost::make_shared<bvACC::DeviceGeneratePasswordRequest>(account.apiToken(), account.device().id()),
           [bound](Impl& impl, bvACC::DeviceGeneratePasswordRequest& request) {
               impl.onPasswordGenerated(request, bound);
           });
}

// A valid device made from the old id and the new password is stored with the answer's token after
// the wait. Codes 9 or 8 drop the device and register a new one; any other failure restores the
// page.
void LoginController::Impl::onPasswordGenerated(bvACC::DeviceGeneratePasswordRequest& request,
                                                bvACC::VPN::Account account)
{
    const bvACC::Device device(account.device().id(), request.password());
    if (device.isValid()) {
        account.setDevice(device);
        account.setAPIToken(request.apiToken());
        dispatcher.post([this, account] { waitForCredentials(account); });
        return;
    }
    const int code = firstErrorCode(request.request());
    if (code == 9 || code == 8) {
        BV_LOG_WARN(getLogger(), "The stored device serial number is not registered any more. Acquiring a new one.");
        account.setDevice(bvACC::Device());
        performDeviceRegistration(account);
        return;
    }
    BV_LOG_ERROR(getLogger(), "Generate password request failed.");
    bvAPI::log(request.request());
    restorePage(errorText(request.request()));
}

// The device is registered under the computer name that hostNameSource gives at this moment.
void LoginController::Impl::performDeviceRegistration(const bvACC::VPN::Account& account)
{
    const std::string name = computerName(hostNameSource);
    const bvACC::VPN::Account bound(account);
    submit(boost::make_shared<bvACC::DeviceRegistrationRequest>(account.apiToken(), name),
           [bound](Impl& impl, bvACC::DeviceRegistrationRequest& request) {
               impl.onDeviceRegistration(request, bound);
           });
}

// Logs completion before the answer is checked. A valid id and password end in the wait; otherwise
// the latest account is invalidated and the page restored with the error text.
void LoginController::Impl::onDeviceRegistration(bvACC::DeviceRegistrationRequest& request,
                                                 bvACC::VPN::Account account)
{
    BV_LOG_INFO(getLogger(), "Device registration completed");
    const bvACC::Device device(request.deviceID(), request.password());
    if (device.isValid()) {
        account.setDevice(device);
        account.setAPIToken(request.apiToken());
        dispatcher.post([this, account] { waitForCredentials(account); });
        return;
    }
    BV_LOG_ERROR(getLogger(), "Device registration failed.");
    bvAPI::log(request.request());
    BV_LOG_WARN(getLogger(), "Re-starting login to get new session.");
    dispatcher.post([this] { accounts->getLatestLoggedIn()->invalidate(); });
    restorePage(errorText(request.request()));
}

// Stores the account as latest at once and reports success only when the single-shot timer fires;
// the timer then deletes itself.
void LoginController::Impl::waitForCredentials(bvACC::VPN::Account account)
{
    accounts->setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(account));
    BV_LOG_DEBUG(getLogger(), "Set account. Waiting 5 seconds for password to propogate.");
    // Each wait has its own timer: a second sign-in must not cut the first's short.
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setInterval(kCredentialsWaitMs);
    connect(timer, &QTimer::timeout, this, &Impl::onSuccessful);
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start();
}

// Emits successful first, then moves to the menu page unless the Wi-Fi security page is showing.
// It leaves the login page ready for a later sign-in, with sign-up disabled and its label hidden.
void LoginController::Impl::onSuccessful()
{
    BV_LOG_INFO(getLogger(), "Successful login of user account");
    emit owner->successful();
    Ui::bvUIMainMenu* ui = mainWindow->ui;
    if (ui->stackedWidget->currentWidget() != ui->wifiSecurityPage)
        ui->stackedWidget->setCurrentWidget(ui->menuPage);
    ui->login_signin_btn->setText(tr("SIGN IN"));
    ui->signup_btn->setEnabled(false);
    ui->login_signup_label->hide();
    setFieldsEnabled(true);
    ui->forgot_btn->setEnabled(true);
    mainWindow->onboardingPending = false;
    mainWindow->updateUsageGraph();
    mainWindow->updateRewards();
}

// Unlike onDeviceLoginFailed, this keeps the password field's text and leaves the forgot button as
// it is.
void LoginController::Impl::restorePage(const QString& error)
{
    dispatcher.post([this, error] {
        showSignInError(error);
        mainWindow->ui->login_signin_btn->setText(tr("SIGN IN"));
        setFieldsEnabled(true);
        mainWindow->focusWhereTypingStarts();
    });
}

// Covers the e-mail field, the password field and the sign-in button; callers handle the forgot
// button themselves.
void LoginController::Impl::setFieldsEnabled(bool enabled)
{
    Ui::bvUIMainMenu* ui = mainWindow->ui;
    ui->email_edit->setEnabled(enabled);
    ui->password_edit->setEnabled(enabled);
    ui->login_signin_btn->setEnabled(enabled);
}

// The text goes on as markup, unlike showSignedOut's escaped reason. It does not clear the cards
// already shown.
void LoginController::Impl::showSignInError(const QString& text)
{
    postMessage(tr("Sign in error"), text, false, kErrorPriority);
}

void LoginController::Impl::showSignedOut(const QString& reason)
{
    // The reason is the service's wording: shown as its characters, never as markup.
    postMessage(tr("Signed Out"), reason.toHtmlEscaped(), true, kErrorPriority);
}

// Defers showMessage to the dispatcher, which lets showSignedOut be called from any thread as its
// header states.
void LoginController::Impl::postMessage(const QString& title, const QString& text, bool clearFirst, int priority)
{
    dispatcher.post([this, title, text, clearFirst, priority] { showMessage(title, text, clearFirst, priority); });
}

// The message always goes on the login page's status label, with links opening externally; a card
// is shown only while the window is hidden. The card is centred on the status icon and placed one
// icon height below the top of the screen holding the cursor, or of the primary screen.
void LoginController::Impl::showMessage(const QString& title, const QString& text, bool clearFirst, int priority)
{
    if (!mainWindow)
        return;
    QLabel* status = mainWindow->ui->login_status;
    status->setTextInteractionFlags(Qt::TextBrowserInteraction);
    status->setOpenExternalLinks(true);
    setTextWithRoomForMarks(status, text, TextKind::Markup);
    if (mainWindow->isVisible())
        return;
    // The text is markup already; "<qt>" keeps the card from guessing otherwise.
    const NotificationWidgetPtr card = NotificationWidget::create(title, "<qt>" + text + "</qt>", priority);
    const QRect icon = statusIcon->getGeometry();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int top = screen ? screen->geometry().top() : 0;
    // Example: an icon at left 100 and width 24 with a card 300 wide gives x = 100 + 12 - 150 =
    // -38.
    card->move(icon.left() + icon.width() / 2 - card->rect().width() / 2, top + icon.height());
    if (clearFirst)
        notificationManager->clear();
    notificationManager->show(card, kCardTimeoutMs);
}

QString LoginController::Impl::errorText(const bvAPI::Request& request)
{
    return signInErrorText(request);
}

void LoginController::Impl::setEmail(const std::string& email)
{
    form.setEmail(email);
}

// Keeps the latest account for the first start, which reads it instead of the container when it is
// set.
void LoginController::Impl::onAccountsChanged()
{
    cachedAccount = accounts->getLatestLoggedIn();
}

// Impl is made shared here so that its request handlers can hold weak references to it.
LoginController::LoginController(bvACC::VPN::AccountsContainer* accounts, NotificationManager* notificationManager,
                                 SystemIconViewController* statusIcon)
    : m_impl(boost::make_shared<Impl>(this, accounts, notificationManager, statusIcon))
{
}

LoginController::~LoginController() = default;

void LoginController::start(MainMenu& mainWindow) { m_impl->start(mainWindow); }
void LoginController::startLogin() { m_impl->startLogin(true); }
void LoginController::startLoginHidden() { m_impl->startLogin(false); }
void LoginController::showSignedOut(const QString& reason) { m_impl->showSignedOut(reason); }
void LoginController::setEmail(const std::string& email) { m_impl->setEmail(email); }
void LoginController::setHostNameSource(const HostNameSource& source) { m_impl->hostNameSource = source; }
void LoginController::onAccountsChanged() { m_impl->onAccountsChanged(); }

}  // namespace bvUI
