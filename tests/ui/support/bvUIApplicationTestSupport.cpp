/*
 * Plays the helper's end of the client's IPC channel and builds the application object in a
 * private folder for tests. HelperDouble runs a message server on its own I/O thread, and every
 * server call goes through m_io.call. Received messages are decoded on that thread and queued by
 * name, for the test's GUI thread to pop while Qt events keep flowing. ClientEnvironmentRig points
 * the client's environment variables and QSettings at a temporary folder; it is ApplicationRig's
 * first member, so it is built before the application. ApplicationRig's destructor tears the
 * application down and restarts the shared worker pool for the next case.
 */
#include "tests/ui/support/bvUIApplicationTestSupport.h"

#include "components/core/thread/bvCORAsyncTask.h"

#include <unistd.h>

#include <atomic>
#include <sstream>

#include <QCoreApplication>
#include <QSettings>
#include <QState>
#include <QStateMachine>
#include <QTest>
#include <gtest/gtest.h>
#include <boost/filesystem/operations.hpp>

#include "application/commands/bvAPPRestartHelperCommand.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "tests/support/bvTestOwnGroup.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace bvUITest {

namespace {

// Turns a command into the text body a message carries, using the same encoding that onMessage
// decodes with bvAPP::restore.
std::string save(const bvIPC::Command& command)
{
    std::ostringstream out;
    bvAPP::save(command, out);
    return out.str();
}

}  // namespace

HelperDouble::HelperDouble(const boost::filesystem::path& socketPath) : m_socketPath(socketPath)
{
    listen();
}

void HelperDouble::listen()
{
    // The group name is read on the calling thread; the server is told to admit clients of this
    // group.
    const std::string group = bvTest::ownGroupName();
    // The server is built, wired and started inside the lambda that m_io.call runs on the I/O
    // thread.
    m_io.call([&] {
        m_server = std::make_unique<bvIPC::MessageServer>(m_io.io());
        // The count is kept under m_mutex because this signal fires on the I/O thread while
        // clientsSeen() reads from the test's thread.
        m_server->sigClientConnected().connect([this](bvIPC::MessageServer::ClientID) {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_clientsSeen;
        });
        m_server->sigMessageReceived().connect(
            [this](bvIPC::MessageServer::ClientID, const std::string& body) { onMessage(body); });
        m_server->setAuthorisedGroup(group);
        m_server->startLocal(m_socketPath.string());
    });
}

void HelperDouble::restart()
{
    // goAway removes the old socket file before listen() starts a fresh server at the same path.
    goAway();
    listen();
}

void HelperDouble::goAway()
{
    m_io.call([this] {
        // The check is needed because goAway can run when no server exists, for example twice
        // without comeBack in between.
        if (m_server) m_server->stop();
        m_server.reset();
    });
    // The old listener's socket file is left behind by the stop.
    boost::system::error_code ignored;
    // The error-code overload keeps a file that is already gone from throwing.
    boost::filesystem::remove(m_socketPath, ignored);
}

void HelperDouble::comeBack() { listen(); }

HelperDouble::~HelperDouble()
{
    // The server is stopped, then destroyed on the I/O thread it lives on, and only after that is
    // the thread itself stopped.
    stop();
    m_io.call([this] { m_server.reset(); });
    m_io.stop();
}

// Runs on the I/O thread for each message body. The body is decoded into a command, and the
// command's dynamic type is matched in order, first match wins, to the name pushed on m_commands.
// Start, PerformUpdate and SaveState also keep their payload for the last* accessors. A body that
// fails to decode, or decodes to null, is recorded as "(unreadable)".
void HelperDouble::onMessage(const std::string& body)
{
    std::istringstream in(body);
    boost::shared_ptr<bvIPC::Command> command;
    if (!bvAPP::restore(command, in) || !command) {
        m_commands.push("(unreadable)");
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (auto start = boost::dynamic_pointer_cast<bvVPN::StartCommand>(command)) {
        m_lastStart = *start;
        m_commands.push("Start");
    } else if (boost::dynamic_pointer_cast<bvVPN::StopCommand>(command)) {
        m_commands.push("Stop");
    } else if (boost::dynamic_pointer_cast<bvVPN::CancelCommand>(command)) {
        m_commands.push("Cancel");
    } else if (auto update = boost::dynamic_pointer_cast<bvVPN::PerformUpdateCommand>(command)) {
        m_lastUpdate = *update;
        m_commands.push("PerformUpdate");
    } else if (boost::dynamic_pointer_cast<bvAPP::RestoreStateCommand>(command)) {
        m_commands.push("restore_state");
    } else if (auto saved = boost::dynamic_pointer_cast<bvAPP::SaveStateCommand>(command)) {
        m_lastSaved = saved->container();
        m_commands.push("save_state");
    } else if (boost::dynamic_pointer_cast<bvAPP::RestartReplacedHelperCommand>(command)) {
        m_commands.push("restart_replaced_helper");
    } else {
        m_commands.push("(other)");
    }
}

boost::optional<std::string> HelperDouble::nextCommand(int timeoutMs)
{
    boost::optional<std::string> command;
    // The queue is polled without blocking inside qWaitFor, so Qt events are processed between
    // polls; the assignment in the predicate keeps the popped command. With nothing queued and a
    // timeoutMs of 5000, none is returned after about five seconds.
    if (!QTest::qWaitFor([&] { return bool(command = m_commands.pop(std::chrono::milliseconds(0))); }, timeoutMs))
        return boost::none;
    return command;
}

std::vector<std::string> HelperDouble::commandsWithin(int quietMs)
{
    // The full quietMs always elapses, with events processed; after that the queue is drained,
    // including commands that arrived before the call.
    QTest::qWait(quietMs);
    std::vector<std::string> commands;
    while (auto command = m_commands.pop(std::chrono::milliseconds(0)))
        commands.push_back(*command);
    return commands;
}

boost::optional<bvVPN::StartCommand> HelperDouble::lastStart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastStart;
}

boost::optional<bvVPN::PerformUpdateCommand> HelperDouble::lastUpdate()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastUpdate;
}

boost::optional<bvACC::VPN::AccountsContainer> HelperDouble::lastSaved()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastSaved;
}

int HelperDouble::clientsSeen() const
{
    // The const_cast lets a const accessor lock a mutex that is not declared mutable.
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(m_mutex));
    return m_clientsSeen;
}

void HelperDouble::sendRestoredState(const bvACC::VPN::AccountsContainer& accounts)
{
    // Each notification is serialised like the client's commands and goes out to the clients
    // through sendBody.
    sendBody(save(bvAPP::RestoredStateNotification(accounts)));
}

void HelperDouble::sendConnected(const bvNET::Endpoint& endpoint)
{
    sendBody(save(bvVPN::StartedNotificationCommand(endpoint)));
}

void HelperDouble::sendState(int type)
{
    // The int is cast straight to the notification's Type enumeration, so callers pass values of
    // that enumeration.
    sendBody(save(bvVPN::ConnectionStateNotificationCommand(
        static_cast<bvVPN::ConnectionStateNotificationCommand::Type>(type))));
}

void HelperDouble::sendUpdateRefusal(bvVPN::UpdateRefusal refusal)
{
    sendBody(save(bvVPN::ConnectionStateNotificationCommand(bvVPN::ConnectionStateNotificationCommand::UpdateError,
                                                            refusal)));
}

void HelperDouble::sendBody(const std::string& body)
{
    // Dispatched on the I/O thread; m_server is dereferenced unchecked, so a server must exist at
    // the time of the call.
    m_io.call([&] { m_server->sendMessage(body); });
}

void HelperDouble::stop()
{
    // Unlike goAway, this keeps the server object and leaves the socket file in place.
    m_io.call([this] {
        if (m_server) m_server->stop();
    });
}

ClientEnvironmentRig::ClientEnvironmentRig()
{
    namespace fs = boost::filesystem;
    // Every variable is set through a ScopedEnvironment kept in m_settings, so all of them are
    // restored when the rig is destroyed.
    const auto set = [this](const char* name, const fs::path& value) {
        m_settings.push_back(std::make_unique<bvTest::ScopedEnvironment>(name, value.string().c_str()));
    };
    // Of the client's folders, only config is created here.
    fs::create_directories(folder() / "config");
    set("XDG_CACHE_HOME", userCache());
    set("XDG_CONFIG_HOME", folder() / "config");
    set("XDG_DATA_HOME", folder() / "data");
    set("BREVANTO_CLIENT_LOCK_DIR", lockFolder());
    set("BREVANTO_CLIENT_HELPER_SOCKET", helperSocket());
    set("BREVANTO_CLIENT_INSTALL_ROOT", folder() / "root");
    // Set to the test process's own uid, written as a decimal string.
    m_settings.push_back(
        std::make_unique<bvTest::ScopedEnvironment>("BREVANTO_CLIENT_HELPER_UID", std::to_string(::getuid()).c_str()));
    // Settings the client makes land here, never in the user's real ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((folder() / "settings").string()));
}

ClientEnvironmentRig::~ClientEnvironmentRig() = default;

ApplicationRig::ApplicationRig() : m_app(std::make_unique<bvUI::Application::Impl>())
{
    const boost::filesystem::path processes = m_environment.folder() / "processes";
    // The checker's process root is an empty proc folder inside the rig.
    boost::filesystem::create_directories(processes / "proc");
    m_app->btCheckerController.setProcessRoot(processes);
}

void ApplicationRig::useRealProcessTable()
{
    m_app->btCheckerController.setProcessRoot("/");
}

ApplicationRig::~ApplicationRig()
{
    // The application is destroyed first and pending events are processed, and only then is the
    // pool restarted.
    m_app.reset();
    QCoreApplication::processEvents();
    // The application's end finished the process-wide pool; the next case's
    // application needs one that runs its requests.
    bvCOR::restartAfterFinish();
}

void ApplicationRig::startMachinesIn(QState* login, QState* connection)
{
    // The login machine is started before the connection machine. A time-out marks the test failed
    // through ADD_FAILURE without aborting it, so the caller carries on.
    m_app->loginStateMachine.getStateMachine()->setInitialState(login);
    m_app->loginStateMachine.getStateMachine()->start();
    m_app->connectionStateMachine.getStateMachine()->setInitialState(connection);
    m_app->connectionStateMachine.getStateMachine()->start();
    if (!QTest::qWaitFor([&] { return login->active() && connection->active(); }, 2000))
        ADD_FAILURE() << "the machines did not enter their starting states";
}

void ApplicationRig::placeStatusIcon()
{
    m_app->systemIconViewController.setGeometryForTesting(QRect(QPoint(600, 0), QPoint(621, 21)), true);
}

bool ApplicationRig::connectToHelper()
{
    // The flag is held by a shared_ptr because the slot stays connected after this method returns
    // and may still fire; it is atomic because the I/O thread writes it while the GUI thread polls
    // it.
    auto connected = std::make_shared<std::atomic<bool>>(false);
    m_app->messageClient.sigConnected().connect([connected] { *connected = true; });
    m_app->messageClient.connectLocal(m_environment.helperSocket().string());
    // connectLocal is called before this thread starts running the io_service, which carries out
    // the connection.
    m_app->ioThread.reset(new boost::thread([this] { m_app->ioService.run(); }));
    return QTest::qWaitFor([&] { return connected->load(); }, 5000);
}

void ApplicationRig::pump(int ms)
{
    // Pending events are always processed once; when ms > 0, it also waits that long while
    // processing events.
    QCoreApplication::processEvents();
    if (ms > 0) QTest::qWait(ms);
}

}  // namespace bvUITest
