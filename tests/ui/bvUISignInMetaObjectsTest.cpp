/*
 * Checks the Qt meta-object of WelcomeController: its class name, that its direct base is QObject,
 * and that its own methods are exactly three public signals in declared order. Each signal must
 * also accept a string-based SIGNAL/SLOT connection to a receiver's slot. The meta-object is read
 * and compared as strings, so any change in kind, access, signature or order makes the test fail.
 */
#include <string>
#include <vector>

#include <QMetaMethod>
#include <QObject>
#include <gtest/gtest.h>

#include "ui/bvUIWelcomeController.h"

namespace {

struct Method
{
    QMetaMethod::MethodType kind;
    QMetaMethod::Access access;
    const char* signature;
};

// Kind and access are written as their enum integer values, so the actual and expected lists
// compare as plain strings.
std::string describe(const QMetaMethod& method)
{
    return std::to_string(method.methodType()) + " " + std::to_string(method.access()) + " " +
           method.methodSignature().toStdString();
}

// The class's own methods, in index order, as "<kind> <access> <signature>".
std::vector<std::string> ownMethods(const QMetaObject& meta)
{
    std::vector<std::string> methods;
    // Starting at methodOffset skips everything inherited from QObject, so a new slot or signal on
    // the class lengthens the list and fails the comparison.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods.push_back(describe(meta.method(i)));
    return methods;
}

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
public slots:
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
    // The string form of connect returns false when the signature names no signal of the class, so
    // each of the three is checked to be connectable by name.
    for (const char* signal : {SIGNAL(aborted()), SIGNAL(registerUser()), SIGNAL(loginUser())})
        EXPECT_TRUE(QObject::connect(&controller, signal, &receiver, SLOT(react()))) << signal;
}

}  // namespace

#include "bvUISignInMetaObjectsTest.moc"
