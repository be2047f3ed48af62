// A client that never asks for a web page sets up nothing of the web engine:
// its libraries, views, pages and network threads cost tens of megabytes, a
// hundred milliseconds of every start and wake-ups. The first page asked for
// brings the engine in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "tests/support/bvTestEnvironment.h"
#include "tests/ui/support/bvUIApplicationVPNTestSupport.h"
#include "tests/ui/support/bvUIWebTestSites.h"
#include "ui/signin/bvUIOnboardingDialog.h"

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

// The files of this process's mappings that belong to the web engine: QtWebKit
// itself and the module that links it.
QStringList webEngineMappings()
{
    QFile maps("/proc/self/maps");
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString file = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && (file.contains("libQt5WebKit") || file.endsWith("/libbvwebview.so")) &&
            !found.contains(file))
            found << file;
    }
    return found;
}

TEST(ApplicationWebKit, StartedAndSignedInMapsNoWebEngineUntilAPageIsAskedFor)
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
    EXPECT_EQ("", webEngineMappings().join(' ').toStdString());

    // The onboarding flow asked for by hand shows its page from a loopback site.
    bvUITest::WebSites sites;
    bvUITest::DesktopUrls desktop;
    bvTest::ScopedEnvironment noStaging("BV_STAGING", nullptr);
    bvTest::ScopedEnvironment noTemplate("BV_ONBOARDING_URL", nullptr);
    sites.setPage("/onboarding", "<html><body><p>Landing</p></body></html>");
    app.mainMenu.firstUse = true;
    app.mainMenu.launchOnboarding();
    bvUI::OnboardingDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if ((dialog = qobject_cast<bvUI::OnboardingDialog*>(widget)) && dialog->isVisible())
                    return true;
            return false;
        },
        20000));

    const QStringList mapped = webEngineMappings();
    EXPECT_EQ(mapped.filter("/libbvwebview.so").size(), 1) << mapped.join(' ').toStdString();
    EXPECT_FALSE(mapped.filter("libQt5WebKitWidgets").isEmpty()) << mapped.join(' ').toStdString();
    EXPECT_FALSE(webObjects().isEmpty());
    dialog->hide();
}

}  // namespace
