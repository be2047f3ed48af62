// GoogleTest entry point of the client's widget and controller tests: one
// QApplication for the whole run, offscreen unless the caller chose a platform
// (the tray tests run under Xvfb with "xcb"). A string connection that Qt could
// not make only prints a warning; here it fails the test that made it.
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <boost/filesystem.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include "components/core/thread/bvCORProgramEnd.h"
#include "tests/support/bvTestTempDirsLeft.h"
#include "ui/app/bvUIResources.h"

namespace {

QtMessageHandler g_previousHandler = nullptr;

void failOnBrokenConnections(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QObject::connect:")))
        ADD_FAILURE() << "Qt refused a connection: " << message.toStdString();
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    // The build lists each program's tests: that run shows nothing and tests
    // nothing, so it makes no application. One would say things on the build's
    // terminal and leave Qt's runtime folder behind (/tmp/runtime-<user> for
    // root without a runtime folder): the build makes nothing outside its folders.
    if (GTEST_FLAG_GET(list_tests))
        return bvCOR::finishBeforeExit(RUN_ALL_TESTS());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto root = log4cxx::Logger::getRootLogger();
    root->setLevel(log4cxx::Level::getTrace());
    if (std::getenv("BV_TEST_LOG")) {
        auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%d [%-5t] %5p %c{1} - %m%n"));
        root->addAppender(std::make_shared<log4cxx::ConsoleAppender>(layout, LOG4CXX_STR("System.err")));
    }
    // Settings a test makes without choosing a folder land in a folder of this run's
    // own, never in the user's real settings, which parallel tests would share.
    char folder[] = "/tmp/bvgui-settings-XXXXXX";
    const bool haveFolder = ::mkdtemp(folder) != nullptr;
    if (haveFolder)
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(folder));
    QApplication application(argc, argv);
    bvUI::initResources();
    bvUI::registerMetaTypes();
    g_previousHandler = qInstallMessageHandler(failOnBrokenConnections);
    const int result = RUN_ALL_TESTS();
    if (haveFolder) {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(folder, ignored);
    }
    // Kept by static objects, and the end may leave without destroying them.
    bvTest::removeTempDirsLeft();
    // The pool's tasks end while logging and the application are still whole.
    return bvCOR::finishBeforeExit(result);
}
