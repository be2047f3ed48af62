#include "vpn/bvVPNService.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <boost/algorithm/string/split.hpp>
#include <boost/bind/bind.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/interprocess/sync/named_mutex.hpp>
#include <boost/make_shared.hpp>
#include <boost/optional.hpp>
#include <boost/signals2/shared_connection_block.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>
#include <boost/thread/thread.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "components/filesystem/bvFSPrivateFile.h"
#include "components/filesystem/bvFSQuotedPath.h"
#include "components/ipc/bvIPCProcess.h"
#include "components/os/bvOSKext.h"
#include "openvpn/bvOVPNLog.h"
#include "openvpn/bvOVPNManagementInterface.h"
#include "openvpn/bvOVPNOptions.h"
#include "vpn/bvVPNCipherConfig.h"
#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNUpdateVerifier.h"

namespace bvVPN {

using boost::placeholders::_1;
using boost::placeholders::_2;

// Where the tunnel driver lies, as the application information names it.
inline constexpr const char* kTUNDriverPath = "kTUNDriverPath";

namespace {

using State = bvOVPN::Model::State;

// The application information of the running connection; empty between connections.
boost::shared_ptr<bvAI::AppInfo> localAppInfo;
boost::mutex localAppInfoMutex;

void setLocalAppInfo(const boost::shared_ptr<bvAI::AppInfo>& info)
{
    boost::lock_guard<boost::mutex> lock(localAppInfoMutex);
    localAppInfo = info;
}

boost::optional<bvAI::AppInfo> currentAppInfo()
{
    {
        boost::lock_guard<boost::mutex> lock(localAppInfoMutex);
        if (localAppInfo) return *localAppInfo;
    }
    try {
        return bvAI::AppInfo::Default();
    } catch (const std::logic_error&) {
        return boost::none;
    }
}

// A cipher file larger than this is not what the client's discovery writes.
constexpr std::size_t kMaxCipherFileBytes = 16 * 1024;

const char* const kUpdateErrorText = "Update process Failed. Unable to start installer binary.";

using bvFS::quotedPath;

// True when the child has ended; it stays waitable for whoever collects its status.
bool hasExited(int pid)
{
    siginfo_t info {};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// One connection attempt on a worker of the pool: writes the configuration,
// starts OpenVPN and waits until it connected, ended, or was cancelled.
class ConnectToVPNServerTask : public bvCOR::AsyncTask
{
public:
    typedef boost::signals2::signal<void(const bvNET::Endpoint&)> ConnectedSignal;
    typedef boost::signals2::signal<void()> NoConnectableServersSignal;

    ConnectToVPNServerTask(const std::vector<bvNET::Endpoint>& remotes, bvOVPN::ManagementInterface& management,
                           const HelperSettings& settings)
        : m_remotes(remotes), m_management(management), m_settings(settings)
    {
    }

    // Tracks the management interface's events for as long as the task exists.
    void connectTo(bvOVPN::ManagementInterface& management)
    {
        typedef boost::weak_ptr<ConnectToVPNServerTask> Weak;
        const Weak self = boost::static_pointer_cast<ConnectToVPNServerTask>(shared_from_this());
        management.sigOpenVPNStateText().connect(
            bvOVPN::ManagementInterface::StateTextSignal::slot_type(
                &ConnectToVPNServerTask::onOpenVPNStateChanged, this, _1, _2)
                .track(self));
        management.sigClientDisconnected().connect(
            bvOVPN::ManagementInterface::EventSignal::slot_type(&ConnectToVPNServerTask::onOpenVPNTerminated, this)
                .track(self));
        management.sigAuthFailed().connect(
            bvOVPN::ManagementInterface::EventSignal::slot_type(&ConnectToVPNServerTask::onAuthFailed, this)
                .track(self));
        management.sigFatalError().connect(
            bvOVPN::ManagementInterface::TextSignal::slot_type(&ConnectToVPNServerTask::onFatalError, this, _1)
                .track(self));
        management.sigClientConnected().connect(
            bvOVPN::ManagementInterface::EventSignal::slot_type(&ConnectToVPNServerTask::onManagementReached, this)
                .track(self));
    }

    void run() override;

    // Called by the service while it holds its state mutex.
    void cancel()
    {
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            m_finished = true;
            m_failed = true;
        }
        m_outcome.notify_all();
    }

    // Hands the OpenVPN process over to the service.
    boost::shared_ptr<bvIPC::Process> takeProcess()
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        boost::shared_ptr<bvIPC::Process> process;
        process.swap(m_process);
        return process;
    }

    ConnectedSignal sigConnected;
    NoConnectableServersSignal sigNoConnectableServers;

private:
    bool prepare(bvOVPN::Options& options, unsigned short port);
    bool prepareCipherConfig(const boost::filesystem::path& merged);
    void waitForOutcome(boost::unique_lock<boost::mutex>& lock);
    void endUnreachedOpenVPN(boost::unique_lock<boost::mutex>& lock, const char* why);
    bvNET::Endpoint reachedRemote(const std::string& stateText) const;

    void onOpenVPNStateChanged(State::Value state, const std::string& text);
    void onOpenVPNTerminated();
    void onAuthFailed();
    void onFatalError(const std::string& text);
    void onManagementReached();

    std::vector<bvNET::Endpoint> m_remotes;
    bvOVPN::ManagementInterface& m_management;  // the service's; outlives the task's use
    const HelperSettings m_settings;
    boost::shared_ptr<bvIPC::Process> m_process;  // guarded by m_mutex
    boost::mutex m_mutex;                          // guards the flags and the process
    boost::condition_variable m_outcome;
    bool m_finished = false;
    bool m_failed = false;
    bool m_connected = false;
    bool m_managementReached = false;
    boost::optional<bvNET::Endpoint> m_reached;
};

bool ConnectToVPNServerTask::prepareCipherConfig(const boost::filesystem::path& merged)
{
    ::unlink(merged.c_str());  // never merge a copy left from an earlier attempt
    const boost::filesystem::path dropped = m_settings.dropFolder / HelperSettings::cipherFileName();
    boost::system::error_code ec;
    if (!boost::filesystem::exists(boost::filesystem::symlink_status(dropped, ec))) return true;

    std::string text;
    std::string reason;
    if (!InstallData::readUntrustedFile(dropped, kMaxCipherFileBytes, text, reason)) {
        BV_LOG_ERROR(getLogger(), "Cannot use the cipher configuration: " << reason);
        return false;
    }
    std::string accepted;
    std::string badLine;
    if (!sanitizeCipherConfig(text, accepted, badLine)) {
        BV_LOG_ERROR(getLogger(), "Refusing cipher configuration line: '" << badLine << "'");
        return false;
    }
    if (!bvFS::writeFileAtomically(merged, accepted, 0600)) {
        BV_LOG_ERROR(getLogger(), "Cannot write the cipher configuration to " << merged.native());
        return false;
    }
    return true;
}

bool ConnectToVPNServerTask::prepare(bvOVPN::Options& options, unsigned short port)
{
    std::string reason;
    const boost::filesystem::path& executable = m_settings.openVPNBinary;
    if (!InstallData::isTrustedExecutable(executable, reason)) {
        BV_LOG_ERROR(getLogger(), "Refusing to run OpenVPN: " << reason);
        return false;
    }
    for (const char* script : {HelperSettings::upScriptName(), HelperSettings::downScriptName()}) {
        if (!InstallData::isTrustedExecutable(m_settings.dataFolder / script, reason)) {
            BV_LOG_ERROR(getLogger(), "Refusing to run OpenVPN's script: " << reason);
            return false;
        }
    }
    if (!InstallData::ensurePrivateFolder(m_settings.connectionFolder, reason)) {
        BV_LOG_ERROR(getLogger(), "Cannot write the OpenVPN configuration: " << reason);
        return false;
    }
    const boost::filesystem::path cipherConfig = m_settings.connectionFolder / HelperSettings::cipherFileName();
    if (!prepareCipherConfig(cipherConfig)) return false;

    options.setCWD(m_settings.dataFolder);
    options.setTemplateConfigFile(m_settings.dataFolder / HelperSettings::templateFileName());
    options.setConfigFile(m_settings.connectionFolder / HelperSettings::templateFileName());
    options.setcipherConfigFile(cipherConfig);
    options.setPluginDir(executable.parent_path());
    options.setUpScriptFile(HelperSettings::upScriptName());
    options.setDownScriptFile(HelperSettings::downScriptName());
    options.setManagement(bvNET::Endpoint(bvNET::IPv4Address::LocalHost, port, bvNET::IPProtocol::TCP));
    options.setManagementClient(true);
    options.setManagementQueryPassword(true);
    options.setSingleSession(true);
    options.setHandshakeWindow(15);
    options.setPing(10);
    options.setPingRestart(15);
    options.setConnectRetry(3);
    options.setConnectTimeout(12);
    options.setConnectRetryMax(2);
    return true;
}

void ConnectToVPNServerTask::run()
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    if (m_finished) {  // cancelled before a worker took the task
        lock.unlock();
        sigNoConnectableServers();
        return;
    }
    const unsigned short port = m_management.port();

    bvOVPN::Options options;
    bool launched = false;
    if (prepare(options, port)) {
        BV_LOG_INFO(getLogger(), "Attempting to connect to " << m_remotes.front().toString());
        options.addRemotes(m_remotes);
        // Whatever configuration is in place now was written by this attempt, or
        // there is none: OpenVPN never starts on an old file.
        ::unlink(options.configFile().c_str());
        const std::vector<std::string> arguments = options.toArgumentList();
        struct stat st {};
        if (::lstat(options.configFile().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            BV_LOG_ERROR(getLogger(), "Could not write the OpenVPN configuration " << options.configFile().native());
        } else {
            m_process = boost::make_shared<bvIPC::Process>(m_settings.openVPNBinary, arguments);
            m_process->launch();
            launched = m_process->id() != bvIPC::Process::kInvalidId;
            if (!launched) m_process.reset();
        }
    }
    if (!launched) {
        m_failed = true;
        m_finished = true;
    }
    waitForOutcome(lock);

    const bool failed = m_failed;
    const bool connected = m_connected;
    const bvNET::Endpoint reached = m_reached ? *m_reached : m_remotes.front();
    lock.unlock();

    if (failed) {
        m_remotes.clear();
        sigNoConnectableServers();
    } else if (connected) {
        sigConnected(reached);
    } else {
        sigNoConnectableServers();
    }
}

void ConnectToVPNServerTask::waitForOutcome(boost::unique_lock<boost::mutex>& lock)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_settings.managementConnectLimitMs);
    while (!m_finished) {
        // An interruption point of the worker: an interrupted pool ends the wait.
        m_outcome.wait_for(lock, boost::chrono::milliseconds(100));
        if (m_finished || m_managementReached || !m_process) continue;
        if (hasExited(m_process->id()))
            endUnreachedOpenVPN(lock, "OpenVPN ended before it reached the management interface.");
        else if (std::chrono::steady_clock::now() >= limit)
            endUnreachedOpenVPN(lock, "OpenVPN did not reach the management interface in time.");
    }
}

void ConnectToVPNServerTask::endUnreachedOpenVPN(boost::unique_lock<boost::mutex>& lock, const char* why)
{
    BV_LOG_ERROR(getLogger(), why);
    boost::shared_ptr<bvIPC::Process> process;
    process.swap(m_process);
    m_failed = true;
    m_finished = true;
    lock.unlock();
    if (hasExited(process->id()))
        BV_LOG_INFO(getLogger(), "OpenVPN disconnected with status " << process->wait());
    else
        process->terminate();
    lock.lock();
}

bvNET::Endpoint ConnectToVPNServerTask::reachedRemote(const std::string& stateText) const
{
    // time,CONNECTED,SUCCESS,local address,remote address,remote port,...
    std::vector<std::string> fields;
    boost::algorithm::split(fields, stateText, [](char c) { return c == ','; });
    if (fields.size() >= 6) {
        for (const bvNET::Endpoint& remote : m_remotes) {
            if (remote.ip().toString() == fields[4] && std::to_string(remote.port()) == fields[5]) return remote;
        }
    }
    return m_remotes.front();
}

void ConnectToVPNServerTask::onOpenVPNStateChanged(State::Value state, const std::string& text)
{
    BV_LOG_INFO(getLogger(), "OpenVPN state: " << State::toString(state));
    if (state != State::Connected) return;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_reached = reachedRemote(text);
        m_connected = true;
        m_finished = true;
    }
    m_outcome.notify_all();
}

void ConnectToVPNServerTask::onOpenVPNTerminated()
{
    boost::shared_ptr<bvIPC::Process> process;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        process.swap(m_process);
    }
    if (process)
        BV_LOG_INFO(getLogger(), "OpenVPN disconnected with status " << process->wait());
    else
        BV_LOG_DEBUG(getLogger(), "OpenVPN's management connection ended; its process is not this attempt's.");
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_outcome.notify_all();
}

void ConnectToVPNServerTask::onAuthFailed()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_failed = true;
}

void ConnectToVPNServerTask::onFatalError(const std::string&)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_failed = true;
}

void ConnectToVPNServerTask::onManagementReached()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_managementReached = true;
}

}  // namespace

class Service::Impl : public boost::enable_shared_from_this<Service::Impl>
{
public:
    enum State { Starting = 0, Started = 1, Stopping = 2, Stopped = 3, Cancelling = 4 };

    explicit Impl(const HelperSettings& settings);
    ~Impl();

    void initSignals();
    void start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
               const boost::shared_ptr<bvAI::AppInfo>& info);
    void stop(unsigned int milliseconds);
    void stopAsync();
    void cancel();
    void performUpdate(const boost::filesystem::path& installer, const boost::filesystem::path& configFile);

    bool isStarting() const { return m_state == Starting; }
    bool isStarted() const { return m_state == Started; }
    bool isStopping() const { return m_state == Stopping; }
    bool isStopped() const { return m_state == Stopped; }
    bool isCancelling() const { return m_state == Cancelling; }

    bool loadDriver();
    bool unloadDriver();

    EndpointSignal sigConnected;
    EventSignal sigDisconnected;
    EventSignal sigReconnecting;
    EventSignal sigStopped;
    EventSignal sigUpdateStarted;
    TextSignal sigUpdateError;
    EventSignal sigTunnelDriverLoadError;
    // The management interface's own events, forwarded: a replaced interface keeps
    // the receivers.
    TextSignal sigFatalError;
    TextSignal sigInfoMessage;
    EventSignal sigAuthFailed;

private:
    bool startManagementInterface(const User& user);
    void startConnectingToVPN(const std::vector<bvNET::Endpoint>& remotes);
    void runManagementInterface(bvOVPN::ManagementInterface management, const std::string& username,
                                const std::string& password);
    void failUpdate(const boost::filesystem::path& installer);

    void onManagementInterfaceStarted(unsigned short port);
    void onManagementInterfaceReadyForCommands();
    void onManagementInterfaceStopped();
    void onNoConnectableServers(ConnectToVPNServerTask* from);
    void onOpenVPNConnected(ConnectToVPNServerTask* from, const bvNET::Endpoint& endpoint);
    void onOpenVPNStateChanged(bvOVPN::Model::State::Value state);
    void onOpenVPNTerminated();

    const HelperSettings m_settings;
    bvOVPN::ManagementInterface m_management;
    boost::shared_ptr<boost::thread> m_managementThread;
    boost::mutex m_startMutex;
    boost::condition_variable m_startCondition;
    bool m_started = false;          // guarded by m_startMutex
    bool m_startFailed = false;      // guarded by m_startMutex
    bool m_startReported = false;    // guarded by m_startMutex; this session listened
    boost::shared_ptr<ConnectToVPNServerTask> m_connectTask;
    boost::shared_ptr<bvIPC::Process> m_openVPNProcess;
    boost::optional<boost::signals2::scoped_connection> m_stateConnection;
    boost::optional<boost::signals2::scoped_connection> m_disconnectConnection;
    std::atomic<State> m_state{Stopped};
    boost::optional<bvNET::Endpoint> m_connectedEndpoint;
    boost::recursive_mutex m_stateMutex;
    boost::condition_variable_any m_stateCondition;
    boost::shared_ptr<boost::interprocess::named_mutex> m_daemonMutex;
};

Service::Impl::Impl(const HelperSettings& settings) : m_settings(settings)
{
    using boost::interprocess::named_mutex;
    named_mutex::remove(m_settings.mutexName.c_str());
    boost::interprocess::permissions permissions(0644);
    m_daemonMutex = boost::make_shared<named_mutex>(boost::interprocess::open_or_create, m_settings.mutexName.c_str(),
                                                    permissions);
    m_daemonMutex->lock();
}

Service::Impl::~Impl()
{
    m_daemonMutex->unlock();
}

void Service::Impl::initSignals()
{
    const boost::weak_ptr<Impl> self = shared_from_this();
    m_management.sigStarted().connect(bvOVPN::ManagementInterface::StartedSignal::slot_type(
                                          &Impl::onManagementInterfaceStarted, this, _1)
                                          .track(self));
    m_management.sigStopped().connect(
        bvOVPN::ManagementInterface::EventSignal::slot_type(&Impl::onManagementInterfaceStopped, this).track(self));
    m_management.sigReadyForCommands().connect(
        bvOVPN::ManagementInterface::EventSignal::slot_type(&Impl::onManagementInterfaceReadyForCommands, this)
            .track(self));
    m_management.sigLogMessage().connect(&bvOVPN::log);
    m_management.sigFatalError().connect(
        bvOVPN::ManagementInterface::TextSignal::slot_type([this](const std::string& text) { sigFatalError(text); }).track(self));
    m_management.sigInfoMessage().connect(
        bvOVPN::ManagementInterface::TextSignal::slot_type([this](const std::string& text) { sigInfoMessage(text); }).track(self));
    m_management.sigAuthFailed().connect(
        bvOVPN::ManagementInterface::EventSignal::slot_type([this] { sigAuthFailed(); }).track(self));
}

void Service::Impl::start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
                          const boost::shared_ptr<bvAI::AppInfo>& info)
{
    boost::unique_lock<boost::recursive_mutex> lock(m_stateMutex);
    if (!isStopped()) return;
    if (remotes.empty()) {
        BV_LOG_ERROR(getLogger(), "VPNService: No VPN servers to connect to.");
        sigDisconnected();
        sigStopped();
        return;
    }
    setLocalAppInfo(info);
    m_state = Starting;
    if (!startManagementInterface(user)) {
        m_state = Stopped;
        setLocalAppInfo(nullptr);
        sigDisconnected();
        sigStopped();
        return;
    }
    startConnectingToVPN(remotes);
}

bool Service::Impl::startManagementInterface(const User& user)
{
    boost::unique_lock<boost::mutex> lock(m_startMutex);
    m_startFailed = false;
    m_startReported = false;
    m_managementThread = boost::make_shared<boost::thread>(&Impl::runManagementInterface, shared_from_this(),
                                                           m_management, user.id().toString(),
                                                           user.password().toString());
    while (!m_started && !m_startFailed) m_startCondition.wait(lock);
    if (!m_startFailed) return true;

    // The interface that failed stays in its listening state; a fresh one serves
    // the next start.
    m_managementThread->detach();
    m_managementThread.reset();
    m_management = bvOVPN::ManagementInterface();
    initSignals();
    return false;
}

void Service::Impl::runManagementInterface(bvOVPN::ManagementInterface management, const std::string& username,
                                           const std::string& password)
{
    bool failed = false;
    try {
        management.start(username, password);
    } catch (const std::exception& e) {
        BV_LOG_ERROR(getLogger(), "VPNService: The management interface failed: " << e.what());
        failed = true;
    }
    {
        boost::lock_guard<boost::mutex> lock(m_startMutex);
        if (!m_startReported) {  // it never listened: the waiting start fails
            m_startFailed = true;
            m_startCondition.notify_all();
            return;
        }
    }
    // A session that listened and then broke did not report its end.
    if (failed) onManagementInterfaceStopped();
}

void Service::Impl::startConnectingToVPN(const std::vector<bvNET::Endpoint>& remotes)
{
    m_management.setListenAfterDisconnect(true);
    boost::shared_ptr<ConnectToVPNServerTask> task =
        boost::make_shared<ConnectToVPNServerTask>(remotes, m_management, m_settings);
    task->connectTo(m_management);
    m_connectTask = task;
    const boost::weak_ptr<Impl> self = shared_from_this();
    ConnectToVPNServerTask* const from = task.get();
    task->sigNoConnectableServers.connect(ConnectToVPNServerTask::NoConnectableServersSignal::slot_type(
                                              &Impl::onNoConnectableServers, this, from)
                                              .track(self));
    task->sigConnected.connect(
        ConnectToVPNServerTask::ConnectedSignal::slot_type(&Impl::onOpenVPNConnected, this, from, _1).track(self));
    bvCOR::AsyncTask::submit(task);
}

void Service::Impl::onManagementInterfaceStarted(unsigned short)
{
    BV_LOG_DEBUG(getLogger(), "Service::Impl::onManagementInterfaceStarted");
    {
        boost::lock_guard<boost::mutex> lock(m_startMutex);
        m_started = true;
        m_startReported = true;
    }
    m_startCondition.notify_one();
}

void Service::Impl::onManagementInterfaceReadyForCommands()
{
    BV_LOG_DEBUG(getLogger(), "Service::Impl::onManagementInterfaceReadyForCommands");
    m_management.enableLogging();
}

void Service::Impl::onManagementInterfaceStopped()
{
    BV_LOG_DEBUG(getLogger(), "Service::Impl::onManagementInterfaceStopped");
    boost::shared_ptr<boost::thread> thread;
    {
        boost::lock_guard<boost::mutex> lock(m_startMutex);
        m_started = false;
        thread.swap(m_managementThread);
    }
    if (thread) thread->detach();
    m_stateConnection.reset();
    m_disconnectConnection.reset();
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
        m_state = Stopped;
        m_stateCondition.notify_one();
    }
    sigStopped();
    setLocalAppInfo(nullptr);
}

void Service::Impl::onNoConnectableServers(ConnectToVPNServerTask* from)
{
    BV_LOG_INFO(getLogger(), "No connectable VPN servers!");
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    // A report from an attempt the service already gave up (cancelled) is old news.
    if (from != m_connectTask.get()) return;
    if (isStarting() || isStarted()) {
        m_connectTask.reset();
        sigDisconnected();
        m_management.stop();
    }
}

void Service::Impl::onOpenVPNConnected(ConnectToVPNServerTask* from, const bvNET::Endpoint& endpoint)
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    if (from != m_connectTask.get() || !(isStarting() || isStarted())) return;
    m_openVPNProcess = m_connectTask->takeProcess();
    m_connectTask.reset();
    m_management.setListenAfterDisconnect(false);
    m_stateConnection.emplace(m_management.sigOpenVPNState().connect(
        boost::bind(&Impl::onOpenVPNStateChanged, this, _1)));
    m_disconnectConnection.emplace(
        m_management.sigClientDisconnected().connect(boost::bind(&Impl::onOpenVPNTerminated, this)));
    m_connectedEndpoint = endpoint;
    m_state = Started;
    sigConnected(*m_connectedEndpoint);
}

void Service::Impl::onOpenVPNStateChanged(bvOVPN::Model::State::Value state)
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    switch (state) {
    case bvOVPN::Model::State::Connected:
        BV_LOG_INFO(getLogger(), "OpenVPN reported Connected");
        m_state = Started;
        if (m_connectedEndpoint) sigConnected(*m_connectedEndpoint);
        break;
    case bvOVPN::Model::State::ReconnectingRestart:
        BV_LOG_INFO(getLogger(), "OpenVPN reported Reconnecting");
        m_state = Starting;
        sigReconnecting();
        break;
    case bvOVPN::Model::State::ReconnectingInitInstance:
        BV_LOG_INFO(getLogger(), "OpenVPN reported reconnecting init-instance... shutting down OpenVPN.");
        m_management.signal(bvOVPN::Model::Signal::SigTerm);
        break;
    case bvOVPN::Model::State::Exiting:
        BV_LOG_INFO(getLogger(), "OpenVPN reported Exiting.  We should see disconnected soon.");
        break;
    default:
        break;
    }
}

void Service::Impl::onOpenVPNTerminated()
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    if (m_openVPNProcess)
        BV_LOG_INFO(getLogger(), "OpenVPN disconnected with status " << m_openVPNProcess->wait());
    m_openVPNProcess.reset();
    m_connectedEndpoint.reset();
    sigDisconnected();
}

void Service::Impl::stop(unsigned int milliseconds)
{
    boost::unique_lock<boost::recursive_mutex> lock(m_stateMutex);
    if (!isStarted()) return;
    m_state = Stopping;
    BV_LOG_INFO(getLogger(), "VPNService: Requesting VPN Shutdown...");
    const boost::posix_time::ptime deadline =
        boost::posix_time::microsec_clock::universal_time() + boost::posix_time::milliseconds(milliseconds);
    m_management.stop();
    if (milliseconds == 0) {
        while (!isStopped()) m_stateCondition.wait(lock);
        BV_LOG_INFO(getLogger(), "VPNService: VPN Shutdown properly");
        return;
    }
    while (!isStopped()) {
        if (!m_stateCondition.timed_wait(lock, deadline) && !isStopped()) {
            BV_LOG_WARN(getLogger(), "VPNService: VPN did not shutdown properly after "
                                         << milliseconds << " milliseconds. We're probably going to crash now.");
            return;
        }
    }
    BV_LOG_INFO(getLogger(), "VPNService: VPN Shutdown properly within " << milliseconds << " milliseconds.");
}

void Service::Impl::stopAsync()
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    if (!isStarted()) return;
    m_state = Stopping;
    m_management.stop();
}

void Service::Impl::cancel()
{
    boost::unique_lock<boost::recursive_mutex> lock(m_stateMutex);
    if (isStopped()) return;
    if (isStarted()) {
        lock.unlock();
        stop(0);
        return;
    }
    m_state = Cancelling;
    BV_LOG_INFO(getLogger(), "VPNService: Requesting VPN Connection Cancellation...");
    const boost::shared_ptr<ConnectToVPNServerTask> task = m_connectTask;
    if (task) task->cancel();
    m_management.stop();
    while (!isStopped()) m_stateCondition.wait(lock);
    if (task) {
        m_openVPNProcess = task->takeProcess();
        if (m_openVPNProcess && m_openVPNProcess->isRunning()) m_openVPNProcess->terminate();
        m_openVPNProcess.reset();
    }
    m_connectTask.reset();
    BV_LOG_INFO(getLogger(), "VPNService: VPN Connection Cancelled properly");
}

void Service::Impl::performUpdate(const boost::filesystem::path& installer, const boost::filesystem::path& configFile)
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    BV_LOG_DEBUG(getLogger(), "VPNService: Requesting Perform Update...");
    const boost::filesystem::path folder = installer.parent_path();
    boost::system::error_code ec;
    const boost::filesystem::file_status status = boost::filesystem::status(folder, ec);
    if (ec || !boost::filesystem::exists(status)) {
        BV_LOG_ERROR(getLogger(), "Installer binary dir does not exist: " << folder.native());
        return;
    }
    // Root runs only an installer whose signature verifies, and runs the checked copy.
    boost::filesystem::path staged;
    std::string reason;
    if (!UpdateVerifier(m_settings.updatePublicKey, m_settings.updateStagingFolder)
             .stageAndVerify(installer, staged, reason)) {
        BV_LOG_ERROR(getLogger(), "Refusing the update installer: " << reason);
        failUpdate(installer);
        return;
    }
    bvIPC::Process process(staged, bvIPC::ArgumentList{configFile.native()});
    process.setCWD(folder);
    process.launch();
    if (process.isRunning())
        sigUpdateStarted();
    else
        failUpdate(installer);
}

void Service::Impl::failUpdate(const boost::filesystem::path& installer)
{
    BV_LOG_ERROR(getLogger(), "Unable to run Installer binary: " << quotedPath(installer));
    sigUpdateError(kUpdateErrorText);
}

bool Service::Impl::loadDriver()
{
    const boost::optional<bvAI::AppInfo> info = currentAppInfo();
    if (!info || info->osVersion() != 21) return true;  // only one old system needed it
    int error = 0;
    if (!bvOS::Kext(info->pathForKey(kTUNDriverPath)).load(error)) {
        BV_LOG_ERROR(getLogger(), "Could not load driver.");
        return false;
    }
    return true;
}

bool Service::Impl::unloadDriver()
{
    const boost::optional<bvAI::AppInfo> info = currentAppInfo();
    if (!info || info->osVersion() != 21) return true;
    int error = 0;
    if (!bvOS::Kext(info->pathForKey(kTUNDriverPath)).unload(error)) {
        BV_LOG_ERROR(getLogger(), "Could not unload driver.");
        return false;
    }
    return true;
}

Service::Service() : Service(HelperSettings::defaults()) {}

Service::Service(const HelperSettings& settings) : m_impl(boost::make_shared<Impl>(settings))
{
    m_impl->initSignals();
}

void Service::start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
                    boost::shared_ptr<bvAI::AppInfo> info)
{
    m_impl->start(user, remotes, info);
}

void Service::stop()
{
    m_impl->stop(0);
}

void Service::stop(unsigned int milliseconds)
{
    m_impl->stop(milliseconds);
}

void Service::stopAsync()
{
    m_impl->stopAsync();
}

void Service::cancel()
{
    m_impl->cancel();
}

void Service::performUpdate(const boost::filesystem::path& installerBinary,
                            const boost::filesystem::path& installerConfigFile)
{
    m_impl->performUpdate(installerBinary, installerConfigFile);
}

bool Service::isStarted() const
{
    return m_impl->isStarted();
}

bool Service::isStarting() const
{
    return m_impl->isStarting();
}

Service::EndpointSignal& Service::sigConnected() { return m_impl->sigConnected; }
Service::EventSignal& Service::sigDisconnected() { return m_impl->sigDisconnected; }
Service::EventSignal& Service::sigReconnecting() { return m_impl->sigReconnecting; }
Service::EventSignal& Service::sigStopped() { return m_impl->sigStopped; }
Service::EventSignal& Service::sigUpdateStarted() { return m_impl->sigUpdateStarted; }
Service::TextSignal& Service::sigUpdateError() { return m_impl->sigUpdateError; }
Service::EventSignal& Service::sigTunnelDriverLoadError() { return m_impl->sigTunnelDriverLoadError; }
Service::TextSignal& Service::sigFatalError() { return m_impl->sigFatalError; }
Service::TextSignal& Service::sigInfoMessage() { return m_impl->sigInfoMessage; }
Service::EventSignal& Service::sigAuthFailed() { return m_impl->sigAuthFailed; }

}  // namespace bvVPN
