#include "ui/app/bvUIApplication.h"

#include <cstdlib>
#include <limits>

#include "components/api/bvAPIEndpoint.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "application/bvAPPInitLogging.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "ui/app/bvUIApplicationImpl.h"
#include "ui/app/bvUIClientInfo.h"
#include "ui/platform/bvUIQtMainLoop.h"
#include "components/net/state/bvNETMainLoop.h"

namespace bvUI {

namespace {

// The client draws nothing with OpenGL. Left to itself, Qt's X11 platform sets
// up GLX at start, which on a machine without a GPU driver loads Mesa's software
// renderer and its compiler: some 50 MB resident for nothing. A user's own
// choice of the setting is kept. Runs before the QApplication base is built.
int& withoutOpenGL(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    return argc;
}

// Qt's bearer management re-reads every network interface every 10 s on a thread
// of its own for as long as a web page's network access manager exists, though
// nothing here asks it anything: requests do not depend on its online state. Its
// first reading is kept; the polls after it are put off for good. A user's own
// choice of the setting is kept.
int& withoutBearerPolling(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_BEARER_POLL_TIMEOUT"))
        qputenv("QT_BEARER_POLL_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max()));
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(withoutBearerPolling(withoutOpenGL(argc)), argv)
{
    m_impl = std::make_shared<Impl>();
}

Application::~Application()
{
    m_impl.reset();
}

void Application::initApp(int& argc, char** argv)
{
    m_impl->initApp(argc, argv);
}

std::string Application::getCachePath() const
{
    return m_impl->appInfo.pathForKey(kClientLockPath).string();
}

std::string Application::programToStart() const
{
    return m_impl->programToStartAfterEnd.string();
}

namespace {

Application::Impl* g_instance = nullptr;

}  // namespace

Application::Impl* Application::Impl::instance()
{
    return g_instance;
}

Application::Impl::Impl()
    : appInfo(clientAppInfo()),
      application(appInfo),
      reachabilityMonitor(true),
      mainMenu(&accounts, &account, nullptr),
      messageClient(ioService),
      serviceInterface(messageClient, bvIPC::CommandSerializer(&bvAPP::save)),
      inAppNotifyController(&mainMenu),
      systemIconViewController(bvAPP::versionString(), &notificationManager, nullptr),
      updateController(&account, &notificationManager, &systemIconViewController, &menuController,
                       &inAppNotifyController),
      btCheckerController(&notificationManager, &systemIconViewController, &account),
      vpnConnectionController(serviceInterface, &notificationManager, &systemIconViewController,
                              &inAppNotifyController, &reachabilityMonitor),
      loginController(&accounts, &notificationManager, &systemIconViewController),
      registerController(&account, &notificationManager, &systemIconViewController),
      regionController(&account, &notificationManager, &menuController, &systemIconViewController,
                       &inAppNotifyController, nullptr),
      menuController(&regionController, regionController.menu(), &account, &settings, &notificationManager,
                     &systemIconViewController, nullptr),
      appletController(nullptr),
      bandwidthController(&loginStateMachine, nullptr),
      featureController(nullptr),
      wifiSecurityController(&mainMenu, &settings, &loginStateMachine, &connectionStateMachine, nullptr),
      wifiSecurityOnboarding(nullptr),
      wifiSecurityWarning(nullptr),
      torrentNotification(nullptr, Qt::WindowFlags())
{
    g_instance = this;
    // The network watchers call back on the GUI thread through the event loop.
    bvNET::MainLoop::setInstance(std::make_shared<QtMainLoop>());
    const char* locale = std::getenv("BV_LOCALE");
    bvAPI::setClientLocale(locale ? std::string(locale) : Settings::getLocale());
    torrentNotification.setSystemIconViewController(&systemIconViewController);
}

Application::Impl::~Impl()
{
    reachabilityMonitor.stopMonitoring();
    // No worker task may run on into the parts it uses.
    bvCOR::finish();
    stopHelperChannel();
    // Sleep and wake handlers reach this object: their thread ends before it goes.
    powerEventThread.reset();
    bvNET::MainLoop::setInstance(nullptr);
    g_instance = nullptr;
}

}  // namespace bvUI
