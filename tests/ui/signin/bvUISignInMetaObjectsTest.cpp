/*
 * Checks the Qt meta-objects of the sign-in controllers and their Impl classes: the class name, a
 * direct QObject base, and the methods each class declares itself, in index order. ownMethods and
 * described render actual and expected methods as the same "<kind> <access> <signature>" strings.
 * A single vector comparison then reports any added, removed, renamed or reordered method.
 * Receiver gives a no-argument signal and slot to pair with string SIGNAL/SLOT connections, which
 * fail unless the names exist. The last test checks what qt_metacast returns for each Impl's own
 * name, for its enable_shared_from_this base name and for an unrelated name.
 */
#include <string>
#include <vector>

#include <QMetaMethod>
#include <QObject>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "ui/signin/bvUILoginController.h"
#include "ui/signin/bvUILoginControllerImpl.h"
#include "ui/notify/bvUINotificationManager.h"
#include "ui/signin/bvUIRegisterController.h"
#include "ui/signin/bvUIRegisterControllerImpl.h"
#include "ui/menu/bvUISystemIconViewController.h"
#include "ui/signin/bvUIWelcomeController.h"

namespace {

// One expected method; signature is the normalized form methodSignature returns, such as
// "successful()".
struct Method
{
    QMetaMethod::MethodType kind;
    QMetaMethod::Access access;
    const char* signature;
};

// The enums are printed as integers, so a public signal successful() becomes "1 2 successful()".
std::string describe(const QMetaMethod& method)
{
    return std::to_string(method.methodType()) + " " + std::to_string(method.access()) + " " +
           method.methodSignature().toStdString();
}

// The class's own methods, in index order, as "<kind> <access> <signature>".
std::vector<std::string> ownMethods(const QMetaObject& meta)
{
    std::vector<std::string> methods;
    // Starting at methodOffset skips the methods inherited from QObject, such as destroyed and
    // deleteLater.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods.push_back(describe(meta.method(i)));
    return methods;
}

// Builds the same text as describe, so expected and actual vectors compare element by element.
std::vector<std::string> described(const std::vector<Method>& expected)
{
    std::vector<std::string> methods;
    for (const Method& method : expected)
        methods.push_back(std::to_string(method.kind) + " " + std::to_string(method.access) + " " + method.signature);
    return methods;
}

// A receiver for string connections to each signal of the classes.
class Receiver : public QObject
{
    Q_OBJECT
signals:
    // Used as a sender when checking that a controller slot can be connected by name.
    void fired();
public slots:
    // Empty on purpose; it only has to exist for connect to accept it.
    void react() {}
};

TEST(SignInMetaObjects, WelcomeControllerOffersItsThreeSignalsInOrder)
{
    const QMetaObject& meta = bvUI::WelcomeController::staticMetaObject;
    EXPECT_STREQ("bvUI::WelcomeController", meta.className());
    EXPECT_EQ(&QObject::staticMetaObject, meta.superClass());
    const std::vector<Method> expected = {
        {QMetaMethod::Signal, QMetaMethod::Public, "aborted()"},
        {QMetaMethod::Signal, QMetaMethod::Public, "registerUser()"},
        {QMetaMethod::Signal, QMetaMethod::Public, "loginUser()"},
    };
    EXPECT_EQ(described(expected), ownMethods(meta));

    bvUI::WelcomeController controller;
    Receiver receiver;
    // SIGNAL yields the name string; connect returns false when the sender has no such signal.
    for (const char* signal : {SIGNAL(aborted()), SIGNAL(registerUser()), SIGNAL(loginUser())})
        EXPECT_TRUE(QObject::connect(&controller, signal, &receiver, SLOT(react()))) << signal;
}


// The controllers' own Qt interfaces: other parts connect to them by these strings.
TEST(SignInMetaObjects, ControllersAndTheirImplsOfferTheirMethodsInOrder)
{
    struct Row
    {
        const QMetaObject* meta;
        const char* className;
        std::vector<Method> methods;
    };
    const QMetaMethod::MethodType signal = QMetaMethod::Signal;
    const QMetaMethod::MethodType slot = QMetaMethod::Slot;
    const QMetaMethod::Access pub = QMetaMethod::Public;
    // Each Impl is expected to declare a single private slot, onSuccessful().
    const Row rows[] = {
        {&bvUI::LoginController::staticMetaObject,
         "bvUI::LoginController",
         {{signal, pub, "successful()"},
          {signal, pub, "aborted()"},
          {signal, pub, "registerUser()"},
          {slot, pub, "onAccountsChanged()"}}},
        {&bvUI::RegisterController::staticMetaObject,
         "bvUI::RegisterController",
         {{signal, pub, "successful()"},
          {signal, pub, "aborted()"},
          {signal, pub, "loginUser()"},
          {signal, pub, "offline()"},
          {signal, pub, "online()"},
          {signal, pub, "setSignoutEmail()"}}},
        {&bvUI::LoginController::Impl::staticMetaObject,
         "bvUI::LoginController::Impl",
         {{slot, QMetaMethod::Private, "onSuccessful()"}}},
        {&bvUI::RegisterController::Impl::staticMetaObject,
         "bvUI::RegisterController::Impl",
         {{slot, QMetaMethod::Private, "onSuccessful()"}}},
    };
    for (const Row& row : rows) {
        EXPECT_STREQ(row.className, row.meta->className());
        EXPECT_EQ(&QObject::staticMetaObject, row.meta->superClass()) << row.className;
        // The class name is streamed so a failing row can be told apart.
        EXPECT_EQ(described(row.methods), ownMethods(*row.meta)) << row.className;
    }
}

TEST(SignInMetaObjects, StringConnectionsReachEverySignalAndSlot)
{
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    bvUI::NotificationManager notifications;
    bvUI::SystemIconViewController statusIcon("3.9.665", &notifications);
    bvUI::LoginController login(&accounts, &notifications, &statusIcon);
    bvUI::RegisterController registration(&account, &notifications, &statusIcon);
    Receiver receiver;
    for (const char* signal : {SIGNAL(successful()), SIGNAL(aborted()), SIGNAL(registerUser())})
        EXPECT_TRUE(QObject::connect(&login, signal, &receiver, SLOT(react()))) << signal;
    for (const char* signal : {SIGNAL(successful()), SIGNAL(aborted()), SIGNAL(loginUser()), SIGNAL(offline()),
                               SIGNAL(online()), SIGNAL(setSignoutEmail())})
        EXPECT_TRUE(QObject::connect(&registration, signal, &receiver, SLOT(react()))) << signal;
    // onAccountsChanged is LoginController's only slot, so it is reached from Receiver's signal.
    EXPECT_TRUE(QObject::connect(&receiver, SIGNAL(fired()), &login, SLOT(onAccountsChanged())));
}

// Casting by the class's own name must give the object's address. Casting by the base name given
// here must give the address of the enable_shared_from_this base, which can differ. An unrelated
// class name must give nullptr.
TEST(SignInMetaObjects, ImplsCastToTheirSharedFromThisBase)
{
    bvACC::VPN::AccountsContainer accounts;
    bvACC::VPN::Account account;
    bvUI::NotificationManager notifications;
    bvUI::SystemIconViewController statusIcon("3.9.665", &notifications);
    bvUI::LoginController login(&accounts, &notifications, &statusIcon);
    bvUI::RegisterController registration(&account, &notifications, &statusIcon);
    bvUI::LoginController::Impl loginImpl(&login, &accounts, &notifications, &statusIcon);
    bvUI::RegisterController::Impl registrationImpl(&registration, &account, &notifications, &statusIcon);

    EXPECT_EQ(static_cast<void*>(&loginImpl), loginImpl.qt_metacast("bvUI::LoginController::Impl"));
    EXPECT_EQ(static_cast<void*>(static_cast<boost::enable_shared_from_this<bvUI::LoginController::Impl>*>(&loginImpl)),
              loginImpl.qt_metacast("boost::enable_shared_from_this<LoginController::Impl>"));
    EXPECT_EQ(static_cast<void*>(&registrationImpl), registrationImpl.qt_metacast("bvUI::RegisterController::Impl"));
    EXPECT_EQ(static_cast<void*>(
                  static_cast<boost::enable_shared_from_this<bvUI::RegisterController::Impl>*>(&registrationImpl)),
              registrationImpl.qt_metacast("boost::enable_shared_from_this<RegisterController::Impl>"));
    EXPECT_EQ(nullptr, loginImpl.qt_metacast("bvUI::RegisterController::Impl"));
}

}  // namespace

#include "bvUISignInMetaObjectsTest.moc"
