// A client that never asks for a web page sets up nothing of the web engine:
// its views, pages and network threads cost tens of megabytes and wake-ups.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "tests/ui/support/bvUIApplicationVPNTestSupport.h"

namespace {

// Class names of every web view and web page reachable from the application's
// objects and windows.
QStringList webObjects()
{
    QStringList found;
    QObjectList roots = qApp->children();
    for (QWidget* widget : QApplication::topLevelWidgets())
        roots << widget;
    for (QObject* root : roots) {
        QList<QObject*> objects = root->findChildren<QObject*>();
        objects << root;
        for (QObject* object : objects) {
            if (object->inherits("QWebView") || object->inherits("QWebPage") || object->inherits("QWebFrame"))
                found << QString::fromLatin1(object->metaObject()->className());
        }
    }
    return found;
}

TEST(ApplicationWebKit, StartedAndSignedInWithNoWebPageAskedForHoldsNoWebObject)
{
    bvUITest::VPNActionRig vpn;  // the calls that follow a sign-in stay on loopback
    bvUI::Application::Impl& app = vpn.app();
    app.menuController.createMenu();
    app.connectLoginMachine();
    app.connectLoginStates();
    vpn.rig().startMachinesIn(app.loginStateMachine.getSigningInState(),
                              app.connectionStateMachine.getDisconnectedState());
    emit app.loginController.successful();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.loginStateMachine.isLoggedIn(); }, 5000));

    // The user opens the window and its pages, as after any start.
    app.mainMenu.show();
    app.mainMenu.showMap(true);
    QApplication::processEvents();

    EXPECT_EQ(QStringList(), webObjects());
}

}  // namespace
