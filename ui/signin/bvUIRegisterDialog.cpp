/*
 * Drives the account-creation page through widgets looked up by name under m_mainMenu, never
 * through widgets of the dialog itself. onRegisterClicked runs the checks, shows one reason with
 * red icons, clears the fields that failed, and emits the sign-up signal with the typed
 * credentials only when every check passes. onLoginClicked puts the page back to empty fields and
 * blue icons, then switches the stack to the sign-in page. The mouse handlers drag the dialog's
 * own window, and Escape counts as close.
 */
#include "ui/signin/bvUIRegisterDialog.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QStackedWidget>

#include "ui/widgets/bvUILineSpacing.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/signin/bvUILoginDialog.h"
#include "ui/widgets/bvUIPageWidget.h"

namespace bvUI {

namespace {

const char* const kEmailBlue = ":/email-blue.png";
const char* const kEmailRed = ":/email-red.png";
const char* const kLockBlue = ":/blue-lock.png";
const char* const kLockRed = ":/red-lock.png";
const int kShortestPassword = 4;

}  // namespace

bool isAcceptableNewPassword(const QString& password)
{
    // This guard also keeps front() below from being called on an empty string.
    if (password.size() < kShortestPassword)
        return false;
    // Compared character by character: a pattern built from the password would let
    // its characters ("^", "]", "\") change what the pattern means.
    const bool oneCharacterRepeated =
        std::all_of(password.begin(), password.end(), [&](QChar c) { return c == password.front(); });
    // "aaaa" is one repeated character and 4 > 4 is false, so it is refused; "aaaaa" passes on its
    // length, and "abca" passes because its characters differ.
    return !oneCharacterRepeated || password.size() > kShortestPassword;
}

RegisterDialog::RegisterDialog(QWidget* parent) : AnimatedDialog(parent)
{
}

RegisterDialog::~RegisterDialog() = default;

bool RegisterDialog::isEmailValid() const
{
    return isAcceptableEmail(pageWidget<QLineEdit>(m_mainMenu, "register_email_edit")->text());
}

bool RegisterDialog::isPasswordValid() const
{
    return isAcceptableNewPassword(pageWidget<QLineEdit>(m_mainMenu, "register_password1_edit")->text());
}

bool RegisterDialog::isPasswordConfirmed() const
{
    // Confirmation needs a valid password first, so confirmed implies valid; the branches in
    // onRegisterClicked rely on this.
    return isPasswordValid() && pageWidget<QLineEdit>(m_mainMenu, "register_password2_edit")->text() ==
                                    pageWidget<QLineEdit>(m_mainMenu, "register_password1_edit")->text();
}

void RegisterDialog::onLoginClicked()
{
    // Everything is reset, so coming back to this page later starts empty and blue.
    pageWidget<QLabel>(m_mainMenu, "register_status")->clear();
    showPicture(pageWidget<QLabel>(m_mainMenu, "register_email_image"), kEmailBlue);
    showPicture(pageWidget<QLabel>(m_mainMenu, "register_password1_image"), kLockBlue);
    showPicture(pageWidget<QLabel>(m_mainMenu, "register_password2_image"), kLockBlue);
    pageWidget<QLineEdit>(m_mainMenu, "register_email_edit")->clear();
    pageWidget<QLineEdit>(m_mainMenu, "register_password1_edit")->clear();
    pageWidget<QLineEdit>(m_mainMenu, "register_password2_edit")->clear();
    auto* pages = pageWidget<QStackedWidget>(m_mainMenu, "stackedWidget");
    // The sign-in page is current before listeners of the login signal run.
    pages->setCurrentWidget(pageWidget<QWidget>(m_mainMenu, "loginPage"));
    m_loginClicked();
}

void RegisterDialog::onRegisterClicked()
{
    auto* status = pageWidget<QLabel>(m_mainMenu, "register_status");
    auto* emailEdit = pageWidget<QLineEdit>(m_mainMenu, "register_email_edit");
    auto* password1Edit = pageWidget<QLineEdit>(m_mainMenu, "register_password1_edit");
    auto* password2Edit = pageWidget<QLineEdit>(m_mainMenu, "register_password2_edit");
    auto* emailImage = pageWidget<QLabel>(m_mainMenu, "register_email_image");
    auto* password1Image = pageWidget<QLabel>(m_mainMenu, "register_password1_image");
    auto* password2Image = pageWidget<QLabel>(m_mainMenu, "register_password2_image");

    status->clear();
    const bool passwordValid = isPasswordValid();
    const bool passwordConfirmed = isPasswordConfirmed();

    if (!isEmailValid()) {
        // Both true means only the email failed; valid alone means a mismatch; the last message
        // covers every invalid password, including one refused for repeated characters.
        if (passwordValid && passwordConfirmed)
            setTextWithRoomForMarks(status, tr("Please enter a valid email."), TextKind::Plain);
        else if (passwordValid)
            setTextWithRoomForMarks(status, tr("Invalid email and password mismatch. Please try again."),
                                    TextKind::Plain);
        else
            setTextWithRoomForMarks(status, tr("Invalid email and password length. Please try again."),
                                    TextKind::Plain);
        // A bad email resets all three fields and icons, even passwords that were fine.
        showPicture(emailImage, kEmailRed);
        showPicture(password1Image, kLockRed);
        showPicture(password2Image, kLockRed);
        emailEdit->clear();
        password1Edit->clear();
        password2Edit->clear();
        return;
    }
    if (!passwordValid || !passwordConfirmed) {
        // The raw length picks the message: "abc" gets the four-character message, while "aaaa"
        // (long enough, but refused) gets "Invalid password."
        if (password1Edit->text().size() < kShortestPassword)
            setTextWithRoomForMarks(status, tr("Password must be at least four characters."), TextKind::Plain);
        else if (!passwordValid)
            setTextWithRoomForMarks(status, tr("Invalid password. Please try again."), TextKind::Plain);
        else
            setTextWithRoomForMarks(status, tr("Passwords do not match. Please try again."), TextKind::Plain);
        showPicture(password1Image, kLockRed);
        showPicture(password2Image, kLockRed);
        // The email field is kept, since it passed its check.
        password1Edit->clear();
        password2Edit->clear();
        return;
    }
    // The address goes as typed: unlike sign-in, account creation does not trim it.
    const bvACC::Subscriber credentials(bvACC::SubscriberID(emailEdit->text().toStdString()),
                                        bvACC::SubscriberPassword(password1Edit->text().toStdString()));
    // The second argument of the sign-up signal is sent empty from this page.
    m_registerClicked(credentials, std::string());
}

void RegisterDialog::onCloseClicked()
{
    m_closeClicked();
}

// Nothing on the page depends on the checks while the user types.
void RegisterDialog::onTextChanged(const QString&)
{
}

void RegisterDialog::mousePressEvent(QMouseEvent* event)
{
    // The event is accepted so it does not reach the parent widget.
    m_drag.press(this, event);
    event->accept();
}

void RegisterDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    event->accept();
}

void RegisterDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    event->accept();
}

void RegisterDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // The base handler is skipped for Escape, so only the close signal reacts to the key.
        m_closeClicked();
        return;
    }
    AnimatedDialog::keyPressEvent(event);
}

void RegisterDialog::showEvent(QShowEvent* event)
{
    AnimatedDialog::showEvent(event);
    // spontaneous() is true for shows coming from the window system, so the window is raised only
    // when the program itself shows it.
    if (!event->spontaneous())
        raise();
}

}  // namespace bvUI
