#pragma once

#include <string>

#include <boost/signals2/signal.hpp>

#include "account/api/bvACCSubscriber.h"
#include "ui/widgets/bvUIAnimatedDialog.h"
#include "ui/widgets/bvUIWindowDrag.h"

namespace bvUI {

// The logic of the main window's sign-in page: checks the typed e-mail address and
// password, shows on the page what is wrong with them, and tells the owner when the
// user signs in or asks for a new account. Its own window is never shown.
class LoginDialog : public AnimatedDialog
{
    Q_OBJECT
public:
    using CredentialsSignal = boost::signals2::signal<void(const bvACC::Subscriber&)>;
    using Signal = boost::signals2::signal<void()>;

    explicit LoginDialog(QWidget* parent = nullptr);
    ~LoginDialog() override;

    CredentialsSignal& sigConnectClicked() { return m_connectClicked; }
    Signal& sigRegisterClicked() { return m_registerClicked; }
    Signal& sigCloseClicked() { return m_closeClicked; }

    // Fills the e-mail field and moves the focus to the password.
    void setEmail(const std::string& email);
    void setLoginState(int state) { m_loginState = state; }
    int loginState() const { return m_loginState; }
    void hideSignUp();

    // The main window whose sign-in page this drives (any widget tree whose
    // widgets carry the form's names); set by the owner before any slot runs.
    QWidget* m_mainMenu = nullptr;

public slots:
    void onConnectClicked();
    void onRegisterClicked();
    void onCloseClicked();
    void onTextChanged(const QString& text);
    void onEmailTextChanged(const QString& text);
    void onPasswordTextChanged(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool isEmailValid() const;

    int m_loginState = 0;
    WindowDrag m_drag;
    CredentialsSignal m_connectClicked;
    Signal m_registerClicked;
    Signal m_closeClicked;
};

// The sign-in pages' e-mail rule: not empty, and as a whole "something@something.something".
bool isAcceptableEmail(const QString& email);

}  // namespace bvUI
