/*
 * Tests LoginDialog and RegisterDialog against a small widget tree built by Pages, which carries
 * the object names the dialogs look up through m_mainMenu. Each fixture points m_mainMenu at that
 * tree, wires the edit signals it needs and records what the dialog's submit signal delivers. It
 * stores the login, the password digest and, for sign-up, the name. Tests call the dialogs'
 * handlers directly. They then compare status text, field contents, icon pixmaps (by decoded
 * image) and the stack's current page.
 */
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "components/core/bvCORSha1.h"
#include "ui/signin/bvUILoginDialog.h"
#include "ui/signin/bvUIRegisterDialog.h"

namespace {

// Resource paths of the icons; shows compares the labels' pixmaps against these.
const char* const kEmailBlue = ":/email-blue.png";
const char* const kEmailRed = ":/email-red.png";
const char* const kLockBlue = ":/blue-lock.png";
const char* const kLockRed = ":/red-lock.png";

// The sign-in and account-creation pages as the main window's form names them.
class Pages
{
public:
    // Everything is parented under window, so findChild from window reaches every named widget.
    // The icon labels start blue, as a fresh page would.
    Pages()
    {
        auto* stack = new QStackedWidget(&window);
        stack->setObjectName("stackedWidget");
        loginPage = addPage(stack, "loginPage");
        registerPage = addPage(stack, "registerPage");
        for (const char* name : {"email_edit", "password_edit"})
            edit(loginPage, name);
        for (const char* name : {"register_email_edit", "register_password1_edit", "register_password2_edit"})
            edit(registerPage, name);
        label(loginPage, "email_image", kEmailBlue);
        label(loginPage, "password_image", kLockBlue);
        label(loginPage, "login_status");
        label(loginPage, "login_signup_label")->setText("Don't have an account?");
        (new QPushButton("Sign up", loginPage))->setObjectName("signup_btn");
        label(registerPage, "register_email_image", kEmailBlue);
        label(registerPage, "register_password1_image", kLockBlue);
        label(registerPage, "register_password2_image", kLockBlue);
        label(registerPage, "register_status");
    }

    // Searches the whole window recursively; it returns nullptr when no child of type T has that
    // name.
    template <class T = QWidget>
    T* get(const char* name) const
    {
        return window.findChild<T*>(name);
    }
    // Reads an edit's text when the name belongs to a QLineEdit, otherwise the label's text.
    QString text(const char* name) const
    {
        if (auto* e = get<QLineEdit>(name))
            return e->text();
        return get<QLabel>(name)->text();
    }
    // Compares decoded images rather than pixmap objects, since a fresh QPixmap of the same
    // resource is a different object; a label without a pixmap gives false.
    bool shows(const char* labelName, const char* resource) const
    {
        const QPixmap p = get<QLabel>(labelName)->pixmap(Qt::ReturnByValue);
        return !p.isNull() && p.toImage() == QPixmap(resource).toImage();
    }
    QWidget* currentPage() const { return get<QStackedWidget>("stackedWidget")->currentWidget(); }

    QWidget window;
    QWidget* loginPage;
    QWidget* registerPage;

private:
    // The stack takes ownership of the page it is given.
    static QWidget* addPage(QStackedWidget* stack, const char* name)
    {
        auto* page = new QWidget;
        page->setObjectName(name);
        stack->addWidget(page);
        return page;
    }
    static QLineEdit* edit(QWidget* page, const char* name)
    {
        auto* e = new QLineEdit(page);
        e->setObjectName(name);
        return e;
    }
    static QLabel* label(QWidget* page, const char* name, const char* picture = nullptr)
    {
        auto* l = new QLabel(page);
        l->setObjectName(name);
        if (picture)
            l->setPixmap(QPixmap(picture));
        return l;
    }
};

// The fixtures record s.password().digest().str(), so expected digests are built the same way.
std::string upperSha1(const std::string& text)
{
    return bvCOR::Sha1(text).str();
}

// -- sign-in -------------------------------------------------------------------------------

struct SignInFixture
{
    // Only textEdited is wired, which fires for user typing and not for setText. So type() and
    // setEmail fill fields without turning icons blue. The submit signal records the login and
    // password digest.
    SignInFixture()
    {
        dialog.m_mainMenu = &pages.window;
        QObject::connect(pages.get<QLineEdit>("email_edit"), &QLineEdit::textEdited, &dialog,
                         &bvUI::LoginDialog::onEmailTextChanged);
        QObject::connect(pages.get<QLineEdit>("password_edit"), &QLineEdit::textEdited, &dialog,
                         &bvUI::LoginDialog::onPasswordTextChanged);
        dialog.sigConnectClicked().connect([this](const bvACC::Subscriber& s) {
            logins.push_back(s.login().toString());
            passwords.push_back(s.password().digest().str());
        });
    }
    void type(const QString& email, const QString& password)
    {
        pages.get<QLineEdit>("email_edit")->setText(email);
        pages.get<QLineEdit>("password_edit")->setText(password);
    }

    Pages pages;
    bvUI::LoginDialog dialog;
    std::vector<std::string> logins, passwords;
};

// For each bad input, the test checks the message, which icons turn red and what stays in each
// field. An address judged invalid is cleared, and so is a password that fails. For "a@b" with a
// long password, only the email is cleared and turned red. No row may send a login.
TEST(SignInPage, ChecksTheTypedCredentials)
{
    struct Row
    {
        const char* email;
        const char* password;
        const char* message;
        bool emailRed, lockRed;
        const char* emailAfter;
        const char* passwordAfter;
    };
    const Row rows[] = {
        {"", "", "Please enter an email address.", true, true, "", ""},
        {"not-an-address", "abc", "Invalid email and password. Please try again.", true, true, "", ""},
        {"a@b.c", "", "Password is required.", false, true, "a@b.c", ""},
        {"a@b.c", "abc", "This password is too short", false, true, "a@b.c", ""},
        {"a@b", "long enough", "Invalid email. Please try again.", true, false, "", "long enough"},
    };
    for (const Row& row : rows) {
        SignInFixture f;
        f.type(row.email, row.password);
        f.dialog.onConnectClicked();
        const std::string where = std::string("\"") + row.email + "\" / \"" + row.password + "\"";
        EXPECT_EQ(row.message, f.pages.text("login_status")) << where;
        EXPECT_TRUE(f.pages.shows("email_image", row.emailRed ? kEmailRed : kEmailBlue)) << where;
        EXPECT_TRUE(f.pages.shows("password_image", row.lockRed ? kLockRed : kLockBlue)) << where;
        EXPECT_EQ(row.emailAfter, f.pages.text("email_edit")) << where;
        EXPECT_EQ(row.passwordAfter, f.pages.text("password_edit")) << where;
        EXPECT_TRUE(f.logins.empty()) << where;
    }
}

// Blanks around the address are trimmed, while the password is hashed exactly as typed, blanks and
// non-ASCII letters included. A sent login leaves loginState at 2 and an empty status.
TEST(SignInPage, SendsTheTrimmedAddressAndTheDigestOfThePasswordAsTyped)
{
    struct Row
    {
        const char* email;
        const char* password;
        const char* login;
    };
    const Row rows[] = {
        {" a@b.c ", "pass", "a@b.c"},
        {"a@b.c", " aaaa", "a@b.c"},  // no repeated-character rule here, spaces kept
        {"ü@b.de", "pässwort", "ü@b.de"},
    };
    for (const Row& row : rows) {
        SignInFixture f;
        f.type(QString::fromUtf8(row.email), QString::fromUtf8(row.password));
        f.dialog.onConnectClicked();
        ASSERT_EQ(1u, f.logins.size()) << row.email;
        EXPECT_EQ(row.login, f.logins[0]) << row.email;
        EXPECT_EQ(upperSha1(row.password), f.passwords[0]) << row.email;
        EXPECT_EQ(2, f.dialog.loginState());
        EXPECT_EQ("", f.pages.text("login_status"));
    }
    // Pins the helper to one fixed digest, so it is checked against a known value and not only
    // against itself.
    EXPECT_EQ("9D4E1E23BD5B727046A9E3B4B7DB57BD8D6EE684", upperSha1("pass"));
}

// keyClicks emits textEdited, so only the edited field's icon turns blue and the status message
// stays.
TEST(SignInPage, TypingTurnsOnlyThatFieldsIconBlue)
{
    SignInFixture f;
    f.dialog.onConnectClicked();  // both red
    QTest::keyClicks(f.pages.get<QLineEdit>("email_edit"), "x");
    EXPECT_TRUE(f.pages.shows("email_image", kEmailBlue));
    EXPECT_TRUE(f.pages.shows("password_image", kLockRed));
    EXPECT_EQ("Please enter an email address.", f.pages.text("login_status"));
    QTest::keyClicks(f.pages.get<QLineEdit>("password_edit"), "y");
    EXPECT_TRUE(f.pages.shows("password_image", kLockBlue));

    // Text the program sets is no typing.
    f.dialog.onConnectClicked();
    // setEmail fills the field but leaves the icon red, because program-set text emits no
    // textEdited.
    f.dialog.setEmail("a@b.c");
    EXPECT_EQ("a@b.c", f.pages.text("email_edit"));
    EXPECT_TRUE(f.pages.shows("email_image", kEmailRed));
}

// An empty address leaves the field as it was. A dialog with no m_mainMenu accepts setEmail
// without touching any page.
TEST(SignInPage, SetEmailWithNothingChangesNothing)
{
    SignInFixture f;
    f.type("kept@b.c", "");
    f.dialog.setEmail("");
    EXPECT_EQ("kept@b.c", f.pages.text("email_edit"));
    bvUI::LoginDialog unwired;
    unwired.setEmail("a@b.c");  // no main window yet: nothing, and no crash
}

// Going to sign-up emits once, empties the status and both fields, turns both icons blue and
// switches the stack to registerPage.
TEST(SignInPage, SignUpLeavesTheSignInPageCleanAndSwitchesPages)
{
    SignInFixture f;
    int signUps = 0;
    f.dialog.sigRegisterClicked().connect([&] { ++signUps; });
    f.type("bad", "x");
    f.dialog.onConnectClicked();
    f.type("typed", "typed");
    f.dialog.onRegisterClicked();
    EXPECT_EQ(1, signUps);
    EXPECT_EQ("", f.pages.text("login_status"));
    EXPECT_EQ("", f.pages.text("email_edit"));
    EXPECT_EQ("", f.pages.text("password_edit"));
    EXPECT_TRUE(f.pages.shows("email_image", kEmailBlue));
    EXPECT_TRUE(f.pages.shows("password_image", kLockBlue));
    EXPECT_EQ(f.pages.registerPage, f.pages.currentPage());
}

// The window is shown first so isVisible reflects hideSignUp rather than an unshown parent.
TEST(SignInPage, HideSignUpLeavesAnEmptyLabelAndNoButton)
{
    SignInFixture f;
    f.pages.window.show();
    f.dialog.hideSignUp();
    EXPECT_FALSE(f.pages.get<QPushButton>("signup_btn")->isVisible());
    EXPECT_FALSE(f.pages.get<QPushButton>("signup_btn")->isEnabled());
    EXPECT_EQ("", f.pages.text("login_signup_label"));
}

// Escape reports one close request while the dialog stays visible, leaving the closing to whoever
// handles the signal.
TEST(SignInPage, EscapeInItsOwnWindowAsksToClose)
{
    bvUI::LoginDialog dialog;
    int closes = 0;
    dialog.sigCloseClicked().connect([&] { ++closes; });
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(1, closes);
    EXPECT_TRUE(dialog.isVisible());
}

// -- account creation -----------------------------------------------------------------------

struct SignUpFixture
{
    // Starts on registerPage so a switch back to loginPage can be seen; the submit signal also
    // records the name.
    SignUpFixture()
    {
        dialog.m_mainMenu = &pages.window;
        pages.get<QStackedWidget>("stackedWidget")->setCurrentWidget(pages.registerPage);
        dialog.sigRegisterClicked().connect([this](const bvACC::Subscriber& s, const std::string& name) {
            logins.push_back(s.login().toString());
            passwords.push_back(s.password().digest().str());
            names.push_back(name);
        });
    }
    void type(const char* email, const char* password1, const char* password2)
    {
        pages.get<QLineEdit>("register_email_edit")->setText(QString::fromUtf8(email));
        pages.get<QLineEdit>("register_password1_edit")->setText(QString::fromUtf8(password1));
        pages.get<QLineEdit>("register_password2_edit")->setText(QString::fromUtf8(password2));
    }

    Pages pages;
    bvUI::RegisterDialog dialog;
    std::vector<std::string> logins, passwords, names;
};

// Every failing row clears both password fields and turns both locks red. Only rows with a bad
// address clear the address and turn its icon red. Four of one character are refused ("\\\\\\\\"
// in C is four backslashes). A difference in case or a trailing blank counts as a mismatch.
TEST(SignUpPage, ChecksAddressPasswordAndConfirmation)
{
    struct Row
    {
        const char* email;
        const char* password1;
        const char* password2;
        const char* message;
        bool emailCleared;
    };
    const Row rows[] = {
        {"", "", "", "Invalid email and password length. Please try again.", true},
        {"bad", "good1", "good1", "Please enter a valid email.", true},
        {"bad", "good1", "other", "Invalid email and password mismatch. Please try again.", true},
        {"bad", "aaaa", "aaaa", "Invalid email and password length. Please try again.", true},
        {"a@b.c", "abc", "abc", "Password must be at least four characters.", false},
        {"a@b.c", "aaaa", "aaaa", "Invalid password. Please try again.", false},
        {"a@b.c", "^^^^", "^^^^", "Invalid password. Please try again.", false},
        {"a@b.c", "]]]]", "]]]]", "Invalid password. Please try again.", false},
        {"a@b.c", "\\\\\\\\", "\\\\\\\\", "Invalid password. Please try again.", false},
        {"a@b.c", "Secret", "secret", "Passwords do not match. Please try again.", false},
        {"a@b.c", "Secret", "Secret ", "Passwords do not match. Please try again.", false},
    };
    for (const Row& row : rows) {
        SignUpFixture f;
        f.type(row.email, row.password1, row.password2);
        f.dialog.onRegisterClicked();
        const std::string where = std::string(row.email) + " / " + row.password1 + " / " + row.password2;
        EXPECT_EQ(row.message, f.pages.text("register_status")) << where;
        EXPECT_TRUE(f.pages.shows("register_email_image", row.emailCleared ? kEmailRed : kEmailBlue)) << where;
        EXPECT_TRUE(f.pages.shows("register_password1_image", kLockRed)) << where;
        EXPECT_TRUE(f.pages.shows("register_password2_image", kLockRed)) << where;
        EXPECT_EQ(row.emailCleared ? "" : row.email, f.pages.text("register_email_edit")) << where;
        EXPECT_EQ("", f.pages.text("register_password1_edit")) << where;
        EXPECT_EQ("", f.pages.text("register_password2_edit")) << where;
        EXPECT_TRUE(f.logins.empty()) << where;
    }
}

// Unlike sign-in, the address is sent untrimmed. Five of one character and "abab" pass, and the
// name sent is always empty.
TEST(SignUpPage, SendsTheAddressAsTypedWithAnEmptyName)
{
    struct Row
    {
        const char* email;
        const char* password;
    };
    const Row rows[] = {
        {"a@b.c", "aaaaa"},  // five of one character pass
        {" a@b.c ", "^^^^^"},
        {"a@b.c", "abab"},
    };
    for (const Row& row : rows) {
        SignUpFixture f;
        f.type(row.email, row.password, row.password);
        f.dialog.onRegisterClicked();
        ASSERT_EQ(1u, f.logins.size()) << row.email << " / " << row.password;
        EXPECT_EQ(row.email, f.logins[0]);
        EXPECT_EQ(upperSha1(row.password), f.passwords[0]);
        EXPECT_EQ("", f.names[0]);
        EXPECT_EQ("", f.pages.text("register_status"));
    }
}

// After a failed submit, editing the address does not restore its blue icon; only going back to
// sign-in resets fields, status and icons and shows loginPage.
TEST(SignUpPage, RedIconsStayUntilGoingBackToSignIn)
{
    SignUpFixture f;
    int signIns = 0;
    f.dialog.sigLoginClicked().connect([&] { ++signIns; });
    f.type("bad", "", "");
    f.dialog.onRegisterClicked();
    f.type("a@b.c", "good1", "good1");
    f.dialog.onTextChanged("a@b.c");
    EXPECT_TRUE(f.pages.shows("register_email_image", kEmailRed));

    f.dialog.onLoginClicked();
    EXPECT_EQ(1, signIns);
    EXPECT_EQ(f.pages.loginPage, f.pages.currentPage());
    for (const char* edit : {"register_email_edit", "register_password1_edit", "register_password2_edit"})
        EXPECT_EQ("", f.pages.text(edit)) << edit;
    EXPECT_EQ("", f.pages.text("register_status"));
    EXPECT_TRUE(f.pages.shows("register_email_image", kEmailBlue));
    EXPECT_TRUE(f.pages.shows("register_password1_image", kLockBlue));
    EXPECT_TRUE(f.pages.shows("register_password2_image", kLockBlue));
}

// An empty main window has none of the named page widgets, and submitting must then throw
// std::logic_error.
TEST(SignUpPage, MissingPageWidgetIsReportedNotDereferenced)
{
    bvUI::RegisterDialog dialog;
    QWidget empty;
    dialog.m_mainMenu = &empty;
    EXPECT_THROW(dialog.onRegisterClicked(), std::logic_error);
}

}  // namespace
