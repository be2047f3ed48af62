/*
 * Runs one OpenVPN management session. Impl owns an io_context and a line server, and start drives
 * that service on the caller's thread until the session ends. Lines from OpenVPN arrive through
 * onLineRead and go one of two ways: a line starting with '>' is a real-time message, routed by
 * name to a handler that raises a signal; any other line is output of the active command. Commands
 * wait in one queue guarded by m_mutex, and only the front one is on the wire at a time; the next
 * is written when the current one reports complete. ManagementInterface's own methods only forward
 * to the shared Impl.
 */
#include "openvpn/bvOVPNManagementInterface.h"

#include <vector>

#include <boost/algorithm/string/split.hpp>
#include <boost/asio/post.hpp>
#include <boost/make_shared.hpp>

#include "openvpn/bvOVPNLogText.h"
#include "components/core/bvCORStartsWith.h"
#include "openvpn/bvOVPNLogging.h"
#include "openvpn/bvOVPNManagementInterfaceImpl.h"
#include "openvpn/commands/bvOVPNCredential.h"
#include "openvpn/commands/bvOVPNEnableLoggingCommand.h"
#include "openvpn/commands/bvOVPNEnableStateCommand.h"
#include "openvpn/commands/bvOVPNPasswordCommand.h"
#include "openvpn/commands/bvOVPNQuitCommand.h"
#include "openvpn/commands/bvOVPNSignalCommand.h"
#include "openvpn/commands/bvOVPNUsernameCommand.h"
#include "openvpn/commands/bvOVPNVersionCommand.h"

namespace bvOVPN {

namespace {

// The mutex is recursive because locked methods call others that lock again, such as
// dispatchCommandOutput calling sendOutgoingCommand or onClientConnected calling stop.
typedef boost::recursive_mutex::scoped_lock Lock;

// Prefixes of a PASSWORD message's text. dispatchRealTimeCommand has already removed the
// ">PASSWORD:" part, and startsWith compares what is left against these.
const std::string kNeedAuth = "Need 'Auth'";
const std::string kVerificationFailed = "Verification Failed: 'Auth'";
// OpenVPN hands a session token pushed by the server over in this message.
const std::string kAuthToken = "Auth-Token:";

using bvCOR::startsWith;

}  // namespace

// The line server is bound to ioService. Signals and handlers are wired here once and serve every
// later start.
ManagementInterface::Impl::Impl() : m_lineServer(ioService)
{
    initSignals();
    initHandlers();
}

void ManagementInterface::Impl::initSignals()
{
    m_lineServer.sigClientConnected().connect([this] { onClientConnected(); });
    m_lineServer.sigClientDisconnected().connect([this] { onClientDisconnected(); });
    m_lineServer.sigLineRead().connect([this](const std::string& line) { onLineRead(line); });
    // Connected before any user can connect a slot, so that "state on" is the first
    // command queued on every credential query.
    sigReadyForCommands.connect([this] { enableState(true); });
}

// A handler's name is the text between '>' and the first ':' of a real-time line. PASSWORD is not
// registered here: start adds it for each session, since its handler needs that session's
// credentials.
void ManagementInterface::Impl::initHandlers()
{
    registerHandler("FATAL", [this](const std::string& text) { onFatalErrorReceived(text); });
    registerHandler("INFO", [this](const std::string& text) { onInfoReceived(text); });
    registerHandler("STATE", [this](const std::string& text) { onStateReceived(text); });
    registerHandler("HOLD", [this](const std::string& text) { onHoldReceived(text); });
    registerHandler("LOG", [this](const std::string& text) { onLogReceived(text); });
    registerHandler("ECHO", [this](const std::string& text) { onEchoReceived(text); });
}

void ManagementInterface::Impl::start(const std::string& username, const std::string& password)
{
    {
        Lock lock(m_mutex);
        // A second start while a session runs or is stopping returns at once and does nothing.
        if (m_state != Stopped) return;
        m_state = Listening;
    }
    // The handler keeps references to the caller's strings. That holds only because start does not
    // return before endSession has removed the handler. registerHandler keeps an existing entry,
    // so removing it at the end is what lets the next start install fresh references.
    registerHandler("PASSWORD", [this, &username, &password](const std::string& text) {
        onPasswordReceived(text, username, password);
    });
    try {
        // This is applied on the caller's thread before the I/O service runs, so the stored
        // setting reaches the line server for this session.
        m_lineServer.setListenAfterDisconnect(m_listenAfterDisconnect);
        const boost::filesystem::path local = socketPath();
        // An empty socket path selects TCP on m_listeningPort with no peer check. Any other path
        // selects a Unix socket whose peers are judged by process id.
        if (local.empty()) {
            m_lineServer.setPeerCheck(bvIPC::LineServer::PeerCheck());
            m_lineServer.start(m_listeningPort);
        } else {
            m_lineServer.setPeerCheck([this](const bvIPC::LineServer::PeerCredentials& peer) {
                const pid_t expected = m_expectedPeer;
                // The expected pid is read at each connection attempt, so a pid set after start
                // still applies. While it is 0 the verdict stays open and the peer waits. Once it
                // is 4712, a peer with pid 4711 is refused.
                if (expected == 0) return bvIPC::LineServer::PeerVerdict::Undecided;
                return peer.pid == expected ? bvIPC::LineServer::PeerVerdict::Accept
                                            : bvIPC::LineServer::PeerVerdict::Refuse;
            });
            m_lineServer.startLocal(local);
        }
        // This is the port the line server reports after starting, and it is passed on to
        // sigStarted's slots.
        m_serverPort = m_lineServer.port();
        sigStarted(m_serverPort);
        // An io_context whose run has returned stays stopped, so restart is needed. Without it, a
        // second start would return from run at once.
        ioService.restart();
        // Blocks until the I/O service has no more work or is stopped. Every connection event and
        // line of the session is handled inside this call.
        ioService.run();
    } catch (...) {
        // Leave the interface ready for another start rather than stuck in Listening.
        endSession();
        throw;
    }
    // The normal path uses the same teardown. sigStopped is raised only after the state is already
    // Stopped.
    endSession();
    sigStopped();
}

// The PASSWORD handler is removed first, so no message can reach the caller's credential
// references after start returns. The expected peer is cleared so the next session waits for its
// own pid.
void ManagementInterface::Impl::endSession()
{
    unregisterHandler("PASSWORD");
    m_lineServer.stop();
    m_serverPort = 0;
    m_expectedPeer = 0;
    Lock lock(m_mutex);
    // A connection whose end went unheard (the server was stopped under it) must not
    // leave its commands waiting for a session that will never answer them.
    if (m_clientConnected) {
        // Clearing the flag before draining also keeps sendOutgoingCommand from writing anything
        // more.
        m_clientConnected = false;
        drainCommandQueue();
    }
    m_state = Stopped;
}

// Only changes state and posts or queues work, so it may be called from any thread. start returns
// later, when the session really ends.
void ManagementInterface::Impl::stop()
{
    Lock lock(m_mutex);
    switch (m_state) {
    // With no client there is nothing to tell OpenVPN; the line server is stopped on its own
    // thread.
    case Listening:
        m_state = Stopping;
        runOnIOThread([this] { m_lineServer.stop(); });
        break;
    case ClientConnected:
        // Only this session stops listening; the stored setting applies to the next start.
        runOnIOThread([this] { m_lineServer.setListenAfterDisconnect(false); });
        BV_LOG_DEBUG(getLogger(), "Sending SIGTERM command to OpenVPN.");
        // SIGTERM goes first and quit after it. Because the queue writes one command at a time,
        // quit is written only once SIGTERM's answer has come. sendOutgoingCommand still sends in
        // Stopping, which lets both go out.
        enqueueOutgoingCommand(boost::make_shared<Command::Signal>(Model::Signal::SigTerm));
        BV_LOG_DEBUG(getLogger(), "Sending quit command to OpenVPN.");
        enqueueOutgoingCommand(boost::make_shared<Command::Quit>());
        m_state = Stopping;
        break;
    // A repeated stop changes nothing.
    case Stopped:
    case Stopping:
        break;
    }
}

// Unlike stop, it queues nothing for OpenVPN, and it sets the state at once instead of waiting for
// the session to end.
void ManagementInterface::Impl::performStop()
{
    runOnIOThread([this] { m_lineServer.stop(); });
    setState(Stopped);
    sigStopped();
}

void ManagementInterface::Impl::setState(State state)
{
    Lock lock(m_mutex);
    m_state = state;
}

unsigned short ManagementInterface::Impl::port() const
{
    unsigned short listening = m_listeningPort;
    // A set listening port wins. With none set, this is the port the running line server reported,
    // or 0 outside a session.
    return listening != 0 ? listening : m_serverPort.load();
}

void ManagementInterface::Impl::setListeningPort(unsigned short port)
{
    m_listeningPort = port;
}

// A path cannot be atomic like the other settings, so a lock of its own guards it.
boost::filesystem::path ManagementInterface::Impl::socketPath() const
{
    Lock lock(m_socketPathMutex);
    return m_socketPath;
}

void ManagementInterface::Impl::setSocketPath(const boost::filesystem::path& path)
{
    Lock lock(m_socketPathMutex);
    m_socketPath = path;
}

void ManagementInterface::Impl::setExpectedPeer(pid_t pid)
{
    m_expectedPeer = pid;
}

bool ManagementInterface::Impl::getListenAfterDisconnect() const
{
    return m_listenAfterDisconnect;
}

void ManagementInterface::Impl::setListenAfterDisconnect(bool listen)
{
    m_listenAfterDisconnect = listen;
    // The value is stored for the next start and also handed to the line server on its thread.
    // When no session runs, the posted call waits in the I/O service until it next runs.
    runOnIOThread([this, listen] { m_lineServer.setListenAfterDisconnect(listen); });
}

ManagementInterface::State ManagementInterface::Impl::getState() const
{
    Lock lock(m_mutex);
    return m_state;
}

// Each command operation returns the command's promise at once. The promise is settled by the
// command once OpenVPN answers, or through cancel when the queue is drained.
ManagementInterface::VersionPromise ManagementInterface::Impl::version()
{
    auto command = boost::make_shared<Command::Version>();
    enqueueOutgoingCommand(command);
    return command->promise();
}

ManagementInterface::BoolPromise ManagementInterface::Impl::enableLogging(bool enable)
{
    auto command = boost::make_shared<Command::EnableLogging>(enable);
    enqueueOutgoingCommand(command);
    return command->promise();
}

ManagementInterface::BoolPromise ManagementInterface::Impl::enableState(bool enable)
{
    auto command = boost::make_shared<Command::EnableState>(enable);
    enqueueOutgoingCommand(command);
    return command->promise();
}

ManagementInterface::BoolPromise ManagementInterface::Impl::signal(Model::Signal::Value signal)
{
    auto command = boost::make_shared<Command::Signal>(signal);
    enqueueOutgoingCommand(command);
    return command->promise();
}

// Because a name already present keeps its first handler, the per-session PASSWORD handler must be
// unregistered before the next start.
void ManagementInterface::Impl::registerHandler(const std::string& name, const Handler& handler)
{
    Lock lock(m_mutex);
    m_handlers.insert(std::make_pair(name, handler));  // an existing entry stays
}

void ManagementInterface::Impl::unregisterHandler(const std::string& name)
{
    Lock lock(m_mutex);
    m_handlers.erase(name);
}

void ManagementInterface::Impl::runOnIOThread(const std::function<void()>& call)
{
    // This is true only while run is executing on the current thread. Calls made from the
    // session's own handlers therefore go through at once, and all others are posted.
    if (ioService.get_executor().running_in_this_thread())
        call();
    else
        boost::asio::post(ioService, call);
}

void ManagementInterface::Impl::enqueueOutgoingCommand(const CommandPtr& command)
{
    Lock lock(m_mutex);
    m_commandQueue.push_back(command);
    // Sends only when nothing is outstanding. Otherwise the command waits until
    // dispatchCommandOutput completes the one ahead of it.
    if (!m_activeCommand) sendOutgoingCommand();
}

void ManagementInterface::Impl::sendOutgoingCommand()
{
    // The line server is written only from the I/O thread, so calls from elsewhere come back here
    // through a post.
    if (!ioService.get_executor().running_in_this_thread()) {
        boost::asio::post(ioService, [this] { sendOutgoingCommand(); });
        return;
    }
    Lock lock(m_mutex);
    // Commands queued before OpenVPN connects stay in the queue, and onClientConnected posts
    // another call that sends them. Stopping still sends, so that SIGTERM and quit can go out.
    if (!m_clientConnected || (m_state != ClientConnected && m_state != Stopping)) return;
    if (m_commandQueue.empty() || m_activeCommand) return;
    // The command stays at the front of the queue while it is active. dispatchCommandOutput pops
    // it once it is complete.
    m_activeCommand = m_commandQueue.front();
    BV_LOG_DEBUG(getLogger(), "Command sent: " << m_activeCommand->loggedCommand());
    m_lineServer.sendLine(m_activeCommand->command());
}

// Cancels every queued command, including the active one, since it is still the front. Callers
// holding their promises thereby learn that no answer will come.
void ManagementInterface::Impl::drainCommandQueue()
{
    BV_LOG_DEBUG(getLogger(), "Draining command queue.");
    Lock lock(m_mutex);
    m_activeCommand.reset();
    while (!m_commandQueue.empty()) {
        CommandPtr command = m_commandQueue.front();
        m_commandQueue.pop_front();
        command->cancel();
    }
}

void ManagementInterface::Impl::onClientConnected()
{
    {
        Lock lock(m_mutex);
        State previous = m_state;
        m_state = ClientConnected;
        m_clientConnected = true;
        // A client that connects after stop was called while Listening is told to go at once. The
        // state was set to ClientConnected just above, so stop takes its ClientConnected branch
        // and queues SIGTERM and quit.
        if (previous == Stopping) {
            // A stop is under way: this OpenVPN is told to go at once.
            stop();
            return;
        }
    }
    // Raised after the lock is released.
    sigClientConnected();
    // Written from a later handler: the line server takes lines for a new client only
    // once its connected signal has returned.
    boost::asio::post(ioService, [this] { sendOutgoingCommand(); });
}

void ManagementInterface::Impl::onClientDisconnected()
{
    {
        Lock lock(m_mutex);
        m_clientConnected = false;
        switch (m_state) {
        case Stopping:
            BV_LOG_DEBUG(getLogger(), "ManagementInterface onClientDisconnected: Stopping");
            // OpenVPN may leave before a stop from another thread has reached the line
            // server; no new client may be awaited once stopping.
            m_lineServer.setListenAfterDisconnect(false);
            break;
        case ClientConnected:
            // Whether the line server will accept another client decides between waiting again and
            // ending the session.
            if (m_lineServer.listenAfterDisconnect()) {
                BV_LOG_DEBUG(getLogger(), "ManagementInterface onClientDisconnected: Listening again.");
                m_state = Listening;
            } else {
                BV_LOG_DEBUG(getLogger(), "ManagementInterface onClientDisconnected: m_server not set up "
                                          "to continue listening.  Stopping.");
                m_state = Stopping;
            }
            break;
        case Stopped:
        case Listening:
            break;
        }
        // Every case drains the queue, because commands written to the closed connection can no
        // longer be answered.
        drainCommandQueue();
    }
    sigClientDisconnected();
}

void ManagementInterface::Impl::onLineRead(const std::string& line)
{
    // Real-time messages start with '>'. Every other line, including the empty one, belongs to the
    // active command.
    if (!line.empty() && line[0] == '>')
        dispatchRealTimeCommand(line);
    else
        dispatchCommandOutput(line);
}

void ManagementInterface::Impl::dispatchRealTimeCommand(const std::string& line)
{
    // For example, ">STATE:12,CONNECTED,SUCCESS" has its colon at 6. That gives the name STATE and
    // the text "12,CONNECTED,SUCCESS".
    size_t colon = line.find(':');
    if (colon == std::string::npos) {
        BV_LOG_WARN(getLogger(), "Could not find ':' delimiter in OpenVPN real time message: " << escapeForLog(line));
        return;
    }
    // A colon at position 1, as in ">:x", would leave an empty name.
    if (colon <= 1) {
        BV_LOG_WARN(getLogger(), "No command name found in OpenVPN real time message: " << escapeForLog(line));
        return;
    }
    std::string name = line.substr(1, colon - 1);
    // The handler is copied out under the lock and called after the lock is released.
    Handler handler;
    {
        Lock lock(m_mutex);
        auto found = m_handlers.find(name);
        if (found != m_handlers.end()) handler = found->second;
    }
    if (!handler) {
        BV_LOG_WARN(getLogger(), "Could not find handler for OpenVPN real time message: " << escapeForLog(line));
        return;
    }
    handler(line.substr(colon + 1));
}

void ManagementInterface::Impl::dispatchCommandOutput(const std::string& line)
{
    Lock lock(m_mutex);
    // Output that arrives with no command on the wire is logged and dropped. When m_activeCommand
    // is set, it is always the front of the queue.
    if (m_commandQueue.empty() || !m_activeCommand) {
        BV_LOG_WARN(getLogger(), "Received command output line from management console, but no active "
                                 "command.  line was '"
                                     << escapeForLog(line) << "'");
        return;
    }
    // The command decides from its own lines when its answer is complete. A multi-line answer
    // keeps it active across several calls.
    m_activeCommand->acceptLine(line);
    if (!m_activeCommand->isComplete()) return;
    BV_LOG_DEBUG(getLogger(), "Command answered: " << m_activeCommand->loggedCommand());
    m_activeCommand.reset();
    m_commandQueue.pop_front();
    // m_mutex is held here, and the recursive mutex lets sendOutgoingCommand lock it again. Since
    // this runs on the I/O thread, the next command is written at once.
    if (!m_commandQueue.empty()) sendOutgoingCommand();
}

void ManagementInterface::Impl::onFatalErrorReceived(const std::string& text)
{
    sigFatalError(text);
}

void ManagementInterface::Impl::onInfoReceived(const std::string& text)
{
    sigInfoMessage(text);
}

void ManagementInterface::Impl::onStateReceived(const std::string& text)
{
    std::vector<std::string> fields;
    // For example, "12,CONNECTED,SUCCESS,local,remote" gives five fields, and fields 1 and 2 pick
    // the state and its reason. Text with three fields or fewer is refused.
    boost::algorithm::split(fields, text, [](char c) { return c == ','; });
    if (fields.size() <= 3) {
        BV_LOG_WARN(getLogger(), "Unexpected state response: '" << escapeForLog(text) << "'");
        return;
    }
    Model::State::Value value = Model::State::fromString(fields[1], fields[2]);
    if (value == Model::State::Unknown) {
        BV_LOG_WARN(getLogger(), "Got back Unknown OpenVPN state from: '" << escapeForLog(text) << "'");
        return;
    }
    // Both signals fire for each known state; unknown ones are only logged.
    sigOpenVPNState(value);
    sigOpenVPNStateText(value, text);
}

void ManagementInterface::Impl::onHoldReceived(const std::string& text)
{
    onUnimplementedCommand("hold", text);
}

void ManagementInterface::Impl::onLogReceived(const std::string& text)
{
    bool ok = false;
    // Lines that fail to parse are dropped without a log entry.
    Model::Log::Line line = Model::Log::Line::fromString(text, ok);
    if (ok) sigLogMessage(line);
}

void ManagementInterface::Impl::onEchoReceived(const std::string& text)
{
    onUnimplementedCommand("echo", text);
}

void ManagementInterface::Impl::onUnimplementedCommand(const std::string& name, const std::string& text)
{
    BV_LOG_WARN(getLogger(), "Unimplemented command '" << name << "' " << escapeForLog(text));
}

void ManagementInterface::Impl::onPasswordReceived(const std::string& text, const std::string& username,
                                                   const std::string& password)
{
    // For example, the text "Need 'Auth' username/password" asks for both. The two words are
    // searched for only after the prefix.
    if (startsWith(text, kNeedAuth)) {
        // Raised before anything is queued, so the enableState(true) connected in initSignals is
        // queued ahead of the credentials.
        sigReadyForCommands();
        bool wantsUsername = text.find("username", kNeedAuth.size()) != std::string::npos;
        bool wantsPassword = text.find("password", kNeedAuth.size()) != std::string::npos;
        bool refused = false;
        // A credential that was asked for but is empty or cannot be sent aborts the attempt. A
        // credential that was not asked for is never checked.
        if (wantsUsername && username.empty()) {
            BV_LOG_WARN(getLogger(), "Username requested from OpenVPN, but not provided");
            refused = true;
        } else if (wantsUsername && !Command::isSendableCredential(username)) {
            BV_LOG_WARN(getLogger(), "Username requested from OpenVPN cannot be sent as one management line; not sent");
            refused = true;
        }
        if (wantsPassword && password.empty()) {
            BV_LOG_WARN(getLogger(), "Password requested from OpenVPN, but not provided");
            refused = true;
        } else if (wantsPassword && !Command::isSendableCredential(password)) {
            BV_LOG_WARN(getLogger(), "Password requested from OpenVPN cannot be sent as one management line; not sent");
            refused = true;
        }
        if (refused) {
            // OpenVPN would wait for ever for what we cannot give: fail the attempt.
            sigAuthFailed();
            stop();
            return;
        }
        // The username is queued before the password, and each waits for the previous command's
        // answer.
        if (wantsUsername) enqueueOutgoingCommand(boost::make_shared<Command::Username>(username));
        if (wantsPassword) enqueueOutgoingCommand(boost::make_shared<Command::Password>(password));
    } else if (startsWith(text, kVerificationFailed)) {
        sigAuthFailed();
    } else if (startsWith(text, kAuthToken)) {
        BV_LOG_WARN(getLogger(), "Unknown contents for PASSWORD message: " << kAuthToken << "[...]");
    } else {
        BV_LOG_WARN(getLogger(), "Unknown contents for PASSWORD message: " << escapeForLog(text));
    }
}

// Every public method forwards to the Impl. The signal accessors return Impl's members, so slots
// connected to them stay connected across sessions.
ManagementInterface::ManagementInterface() : m_impl(boost::make_shared<Impl>()) {}

void ManagementInterface::start(const std::string& username, const std::string& password)
{
    m_impl->start(username, password);
}

void ManagementInterface::stop()
{
    m_impl->stop();
}

unsigned short ManagementInterface::port() const
{
    return m_impl->port();
}

void ManagementInterface::setListeningPort(unsigned short port)
{
    m_impl->setListeningPort(port);
}

boost::filesystem::path ManagementInterface::socketPath() const
{
    return m_impl->socketPath();
}

void ManagementInterface::setSocketPath(const boost::filesystem::path& path)
{
    m_impl->setSocketPath(path);
}

void ManagementInterface::setExpectedPeer(pid_t pid)
{
    m_impl->setExpectedPeer(pid);
}

bool ManagementInterface::listenAfterDisconnect() const
{
    return m_impl->getListenAfterDisconnect();
}

void ManagementInterface::setListenAfterDisconnect(bool listen)
{
    m_impl->setListenAfterDisconnect(listen);
}

ManagementInterface::State ManagementInterface::state() const
{
    return m_impl->getState();
}

ManagementInterface::VersionPromise ManagementInterface::version()
{
    return m_impl->version();
}

ManagementInterface::BoolPromise ManagementInterface::enableLogging()
{
    return m_impl->enableLogging(true);
}

ManagementInterface::BoolPromise ManagementInterface::disableLogging()
{
    return m_impl->enableLogging(false);
}

ManagementInterface::BoolPromise ManagementInterface::signal(Model::Signal::Value signal)
{
    return m_impl->signal(signal);
}

ManagementInterface::StartedSignal& ManagementInterface::sigStarted() { return m_impl->sigStarted; }
ManagementInterface::EventSignal& ManagementInterface::sigStopped() { return m_impl->sigStopped; }
ManagementInterface::EventSignal& ManagementInterface::sigClientConnected() { return m_impl->sigClientConnected; }
ManagementInterface::EventSignal& ManagementInterface::sigClientDisconnected() { return m_impl->sigClientDisconnected; }
ManagementInterface::EventSignal& ManagementInterface::sigReadyForCommands() { return m_impl->sigReadyForCommands; }
ManagementInterface::TextSignal& ManagementInterface::sigFatalError() { return m_impl->sigFatalError; }
ManagementInterface::TextSignal& ManagementInterface::sigInfoMessage() { return m_impl->sigInfoMessage; }
ManagementInterface::LogSignal& ManagementInterface::sigLogMessage() { return m_impl->sigLogMessage; }
ManagementInterface::EventSignal& ManagementInterface::sigAuthFailed() { return m_impl->sigAuthFailed; }
ManagementInterface::StateSignal& ManagementInterface::sigOpenVPNState() { return m_impl->sigOpenVPNState; }
ManagementInterface::StateTextSignal& ManagementInterface::sigOpenVPNStateText()
{
    return m_impl->sigOpenVPNStateText;
}

}  // namespace bvOVPN
