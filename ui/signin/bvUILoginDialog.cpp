/*
 * Drives the main window's sign-in page through widgets that pageWidget finds by name under
 * m_mainMenu. It checks the typed e-mail and password, marks each faulty field with a red icon and
 * clears it, and emits the connect signal with the credentials once both checks pass. Register
 * resets the form, shows the register page and emits the register signal; the close button and
 * Escape emit the close signal. Typing in a field turns its icon back to blue, and mouse events
 * move the dialog through m_drag. m_mainMenu must be set before any slot runs, since only setEmail
 * checks it for null.
 */
#include "ui/signin/bvUILoginDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegExp>
#include <QStackedWidget>

#include "ui/widgets/bvUILineSpacing.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/widgets/bvUIPageWidget.h"

namespace bvUI {

namespace {

const char* const kEmailBlue = ":/email-blue.png";
const char* const kEmailRed = ":/email-red.png";
const char* const kLockBlue = ":/blue-lock.png";
const char* const kLockRed = ":/red-lock.png";
// Passwords shorter than this many QString units are refused before any request, e.g. "abc" has
// size 3, which is less than 4.
const int kShortestPassword = 4;

}  // namespace

bool isAcceptableEmail(const QString& email)
{
    if (email.isEmpty())
        return false;
    QRegExp rule(QStringLiteral(".+@.+\\..+"), Qt::CaseSensitive, QRegExp::RegExp);
    return rule.exactMatch(email);
}

LoginDialog::LoginDialog(QWidget* parent) : AnimatedDialog(parent)
{
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::setEmail(const std::string& email)
{
    // An empty address leaves the field as it is.
    if (email.empty() || !m_mainMenu)
        return;
    pageWidget<QLineEdit>(m_mainMenu, "email_edit")->setText(QString::fromStdString(email));
    pageWidget<QLabel>(m_mainMenu, "email_image")->repaint();
    // The focus moves so the user types the password next.
    pageWidget<QLineEdit>(m_mainMenu, "password_edit")->setFocus(Qt::OtherFocusReason);
}

void LoginDialog::hideSignUp()
{
    auto* signUp = pageWidget<QPushButton>(m_mainMenu, "signup_btn");
    signUp->setEnabled(false);
    signUp->hide();
    pageWidget<QLabel>(m_mainMenu, "login_signup_label")->setText(QString());
}

bool LoginDialog::isEmailValid() const
{
    return isAcceptableEmail(pageWidget<QLineEdit>(m_mainMenu, "email_edit")->text());
}

void LoginDialog::onConnectClicked()
{
    auto* status = pageWidget<QLabel>(m_mainMenu, "login_status");
    auto* emailEdit = pageWidget<QLineEdit>(m_mainMenu, "email_edit");
    auto* passwordEdit = pageWidget<QLineEdit>(m_mainMenu, "password_edit");
    auto* emailImage = pageWidget<QLabel>(m_mainMenu, "email_image");
    auto* passwordImage = pageWidget<QLabel>(m_mainMenu, "password_image");

    status->clear();
    const bool emailValid = isEmailValid();
    // The length is the QString size, so it counts UTF-16 units rather than bytes.
    const bool passwordLongEnough = passwordEdit->text().size() >= kShortestPassword;

    // When both checks fail, the message depends only on whether the e-mail field is empty, and
    // both fields are cleared and marked red.
    if (!emailValid && !passwordLongEnough) {
        setTextWithRoomForMarks(status,
                                emailEdit->text().isEmpty() ? tr("Please enter an email address.")
                                                            : tr("Invalid email and password. Please try again."),
                                TextKind::Plain);
        showPicture(emailImage, kEmailRed);
        emailEdit->clear();
        showPicture(passwordImage, kLockRed);
        passwordEdit->clear();
        return;
    }
    // With a valid e-mail but a password like "ab", only the password is marked and cleared; the
    // e-mail is kept for the next try.
    if (emailValid) {
        if (passwordLongEnough) {
            // The e-mail is trimmed of surrounding whitespace only here, after the untrimmed text
            // has passed the check. The password is sent exactly as typed.
            const bvACC::Subscriber credentials(
                bvACC::SubscriberID(emailEdit->text().trimmed().toStdString()),
                bvACC::SubscriberPassword(passwordEdit->text().toStdString()));
            // Set before the signal fires, so slots connected to it already read the new value
            // through loginState().
            m_loginState = 2;
            m_connectClicked(credentials);
            return;
        }
        setTextWithRoomForMarks(status,
                                passwordEdit->text().isEmpty() ? tr("Password is required.")
                                                               : tr("This password is too short"),
                                TextKind::Plain);
        showPicture(passwordImage, kLockRed);
        passwordEdit->clear();
        return;
    }
    // This is reached only when the e-mail is invalid and the password is long enough, so only the
    // e-mail field is cleared.
    setTextWithRoomForMarks(status, tr("Invalid email. Please try again."), TextKind::Plain);
    showPicture(emailImage, kEmailRed);
    emailEdit->clear();
}

void LoginDialog::onRegisterClicked()
{
    pageWidget<QLabel>(m_mainMenu, "login_status")->clear();
    pageWidget<QLineEdit>(m_mainMenu, "email_edit")->clear();
    pageWidget<QLineEdit>(m_mainMenu, "password_edit")->clear();
    showPicture(pageWidget<QLabel>(m_mainMenu, "email_image"), kEmailBlue);
    showPicture(pageWidget<QLabel>(m_mainMenu, "password_image"), kLockBlue);
    auto* pages = pageWidget<QStackedWidget>(m_mainMenu, "stackedWidget");
    // The form is reset before the switch, so the sign-in page is blank when the user comes back
    // to it.
    pages->setCurrentWidget(pageWidget<QWidget>(m_mainMenu, "registerPage"));
    m_registerClicked();
}

void LoginDialog::onCloseClicked()
{
    m_closeClicked();
}

// Nothing on the page depends on the checks while the user types.
void LoginDialog::onTextChanged(const QString&)
{
}

// Typing after a failed attempt drops the red mark at the first keystroke.
void LoginDialog::onEmailTextChanged(const QString&)
{
    showPicture(pageWidget<QLabel>(m_mainMenu, "email_image"), kEmailBlue);
}

void LoginDialog::onPasswordTextChanged(const QString&)
{
    showPicture(pageWidget<QLabel>(m_mainMenu, "password_image"), kLockBlue);
}

void LoginDialog::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event keeps the press from propagating to the parent, so the dialog itself is
    // dragged.
    m_drag.press(this, event);
    event->accept();
}

void LoginDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    event->accept();
}

void LoginDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    event->accept();
}

void LoginDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is handled here and never reaches the base handler, so it only emits the close
    // signal.
    if (event->key() == Qt::Key_Escape) {
        m_closeClicked();
        return;
    }
    AnimatedDialog::keyPressEvent(event);
}

void LoginDialog::showEvent(QShowEvent* event)
{
    AnimatedDialog::showEvent(event);
    // Spontaneous show events come from the window system; the window is raised only when the
    // program shows it.
    if (!event->spontaneous())
        raise();
}

}  // namespace bvUI
