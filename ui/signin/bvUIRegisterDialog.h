#pragma once

#include <string>

#include <boost/signals2/signal.hpp>

#include "account/api/bvACCSubscriber.h"
#include "ui/widgets/bvUIAnimatedDialog.h"
#include "ui/widgets/bvUIWindowDrag.h"

namespace bvUI {

// The logic of the main window's account-creation page: checks the typed e-mail
// address, password and confirmation, shows on the page what is wrong with them,
// and tells the owner when the user creates the account or goes back to sign-in.
// Its own window is never shown.
class RegisterDialog : public AnimatedDialog
{
    Q_OBJECT
public:
    using SignUpSignal = boost::signals2::signal<void(const bvACC::Subscriber&, const std::string&)>;
    using Signal = boost::signals2::signal<void()>;

    explicit RegisterDialog(QWidget* parent = nullptr);
    ~RegisterDialog() override;

    SignUpSignal& sigRegisterClicked() { return m_registerClicked; }
    Signal& sigLoginClicked() { return m_loginClicked; }
    Signal& sigCloseClicked() { return m_closeClicked; }

    // The main window whose account-creation page this drives (any widget tree
    // whose widgets carry the form's names); set by the owner before any slot runs.
    QWidget* m_mainMenu = nullptr;

public slots:
    void onLoginClicked();
    void onRegisterClicked();
    void onCloseClicked();
    void onTextChanged(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool isEmailValid() const;
    bool isPasswordValid() const;
    bool isPasswordConfirmed() const;

    WindowDrag m_drag;
    SignUpSignal m_registerClicked;
    Signal m_loginClicked;
    Signal m_closeClicked;
};

// The account-creation password rule: at least four characters, and four of one
// same character are refused (five are accepted).
bool isAcceptableNewPassword(const QString& password);

}  // namespace bvUI
