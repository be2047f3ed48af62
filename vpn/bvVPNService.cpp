#include "vpn/bvVPNService.h"
#include "vpn/bvVPNServiceImpl.h"

#include <unistd.h>

#include <chrono>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <boost/bind/bind.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <boost/optional.hpp>
#include <boost/signals2/shared_connection_block.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>
#include <boost/thread/thread.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "components/core/thread/bvCORLogSession.h"
#include "components/core/thread/bvCOROwnedThreads.h"
#include "components/filesystem/bvFSPrivateFile.h"
#include "components/filesystem/bvFSQuotedPath.h"
#include "components/ipc/bvIPCProcess.h"
#include "components/os/bvOSKext.h"
#include "openvpn/bvOVPNLog.h"
#include "openvpn/bvOVPNLogText.h"
#include "openvpn/bvOVPNManagementInterface.h"
#include "vpn/bvVPNConnectTask.h"
#include "vpn/bvVPNDNSRestore.h"
#include "vpn/bvVPNDaemonLock.h"
#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNOpenVPNRecord.h"
#include "vpn/bvVPNPathKeys.h"
#include "vpn/bvVPNRouteRestore.h"
#include "vpn/bvVPNUpdateInstaller.h"

namespace bvVPN {

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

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

const char* const kUpdateErrorText = "Update process Failed. Unable to start installer binary.";
const char* const kAttemptNotOver = "VPNService: The previous connection attempt has not ended yet.";

using bvFS::quotedPath;

// A server OpenVPN can be pointed at: a real address, a port, TCP or UDP.
bool isConnectableRemote(const bvNET::Endpoint& remote)
{
    const bool knownProtocol =
        remote.protocol() == bvNET::IPProtocol::TCP || remote.protocol() == bvNET::IPProtocol::UDP;
    return knownProtocol && remote.port() >= 1 && remote.port() <= 65535 && remote.ip().toString() != "0.0.0.0";
}

}  // namespace

Service::Impl::Impl(const HelperSettings& settings)
    : m_settings(settings), m_daemonLock(settings.lockFolder, settings.mutexName)
{
    endOpenVPNLeftBehind();
}

void Service::Impl::endOpenVPNLeftBehind()
{
    // Without the lock another helper may be alive, and the OpenVPN noted its own.
    if (!m_daemonLock.held()) return;
    const OpenVPNRecord record(m_settings.connectionFolder, m_settings.openVPNBinary);
    if (!record.endLeftBehind(static_cast<int>(m_settings.stopLimitMs))) return;
    // Killed, it could not give back what it changed.
    restoreDNSLeftBehind(m_settings.dnsStateFolder, m_settings.resolvConf);
    removeRoutesLeftBehind(m_settings.dnsStateFolder);
}

Service::Impl::~Impl() = default;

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
    // OpenVPN's text only ever goes into the log: escaped, it cannot forge a line there.
    // An OpenVPN that fails because we are ending it (its credentials query cut off by
    // a cancel) is the stop the client asked for, not a fault to report to it.
    m_management.sigFatalError().connect(bvOVPN::ManagementInterface::TextSignal::slot_type([this](const std::string& text) {
                                             if (m_state == Stopping || m_state == Cancelling) {
                                                 BV_LOG_INFO(getLogger(), "OpenVPN ended while being stopped: "
                                                                              << bvOVPN::escapeForLog(text));
                                                 return;
                                             }
                                             sigFatalError(bvOVPN::escapeForLog(text));
                                         }).track(self));
    m_management.sigInfoMessage().connect(
        bvOVPN::ManagementInterface::TextSignal::slot_type([this](const std::string& text) { sigInfoMessage(text); }).track(self));
    m_management.sigAuthFailed().connect(
        bvOVPN::ManagementInterface::EventSignal::slot_type([this] { sigAuthFailed(); }).track(self));
}

void Service::Impl::setStateAndOwner(State state, const TunnelOwner& owner)
{
    boost::lock_guard<boost::mutex> lock(m_ownerMutex);
    m_owner = state == Stopped ? TunnelOwner() : owner;
    m_state = state;
}

TunnelOwner Service::Impl::owner() const
{
    boost::lock_guard<boost::mutex> lock(m_ownerMutex);
    return m_state == Stopped ? TunnelOwner() : m_owner;
}

TunnelOwner Service::Impl::lastOwner() const
{
    boost::lock_guard<boost::mutex> lock(m_ownerMutex);
    return m_lastOwner;
}

void Service::Impl::start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
                          const boost::shared_ptr<bvAI::AppInfo>& info, const TunnelOwner& owner)
{
    boost::unique_lock<boost::recursive_mutex> lock(m_stateMutex);
    // The tunnel or attempt before this one is still being ended: refused, as a
    // Start while that attempt still runs is once the service is stopped.
    if (isCancelling() || isStopping()) {
        refuseStart(kAttemptNotOver);
        return;
    }
    if (!isStopped()) return;
    {
        // Even a refusal below is news for this user alone.
        boost::lock_guard<boost::mutex> ownerLock(m_ownerMutex);
        m_lastOwner = owner;
    }
    if (remotes.empty()) {
        refuseStart("VPNService: No VPN servers to connect to.");
        return;
    }
    // Never two attempts at once: they would write, and remove, the same files.
    if (const boost::shared_ptr<ConnectToVPNServerTask> previous = m_lastAttempt.lock()) {
        if (!previous->isOver()) {
            refuseStart(kAttemptNotOver);
            return;
        }
    }
    for (const bvNET::Endpoint& remote : remotes) {
        if (!isConnectableRemote(remote)) {
            refuseStart("VPNService: Refusing the VPN server " + bvOVPN::escapeForLog(remote.toString()) +
                        " with protocol " + std::to_string(remote.protocol()) + ".");
            return;
        }
    }
    // The management socket lives there, out of every other user's reach.
    std::string reason;
    if (!InstallData::ensurePrivateFolder(m_settings.connectionFolder, reason)) {
        refuseStart("VPNService: Cannot prepare the connection folder: " + reason);
        return;
    }
    m_management.setSocketPath(m_settings.connectionFolder / HelperSettings::managementSocketName());
    setLocalAppInfo(info);
    setStateAndOwner(Starting, owner);
    m_reconnectWatch = 0;
    m_remotes = remotes;
    if (!startManagementInterface(user)) {
        setStateAndOwner(Stopped, TunnelOwner());
        setLocalAppInfo(nullptr);
        sigDisconnected();
        sigStopped();
        return;
    }
    startConnectingToVPN(remotes);
}

void Service::Impl::refuseStart(const std::string& why)
{
    BV_LOG_ERROR(getLogger(), why);
    sigDisconnected();
    sigStopped();
}

bool Service::Impl::startManagementInterface(const User& user)
{
    boost::unique_lock<boost::mutex> lock(m_startMutex);
    m_startFailed = false;
    m_startReported = false;
    ++m_session;
    m_threads.start([self = shared_from_this(), session = m_session, management = m_management,
                     username = user.id().toString(), password = user.password().toString(),
                     logSession = bvCOR::LogSession::current()] {
        self->runManagementInterface(session, management, username, password, logSession);
    });
    while (!m_started && !m_startFailed) m_startCondition.wait(lock);
    if (!m_startFailed) return true;

    // The interface that failed stays in its listening state; a fresh one serves
    // the next start.
    m_management = bvOVPN::ManagementInterface();
    initSignals();
    return false;
}

void Service::Impl::runManagementInterface(unsigned int session, bvOVPN::ManagementInterface management,
                                           const std::string& username, const std::string& password,
                                           const std::string& logSession)
{
    // Its lines are part of the Start that made it: charged to that client.
    const bvCOR::LogSession charged(logSession);
    bool failed = false;
    try {
        management.start(username, password);
    } catch (const std::exception& e) {
        BV_LOG_ERROR(getLogger(), "VPNService: The management interface failed: " << e.what());
        failed = true;
    }
    {
        boost::lock_guard<boost::mutex> lock(m_startMutex);
        // It never listened: the waiting start fails. A session that ended while the
        // next one was starting must not fail that one.
        if (session == m_session && !m_startReported) {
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
        boost::make_shared<ConnectToVPNServerTask>(remotes, m_management, m_settings, owner());
    task->connectTo(m_management);
    m_connectTask = task;
    m_lastAttempt = task;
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
    // The management thread runs no I/O any more: waiting for OpenVPN here holds up
    // nothing that OpenVPN could be waiting for.
    finishOpenVPN();
    waitForTheLastAttempt();
    {
        boost::lock_guard<boost::mutex> lock(m_startMutex);
        m_started = false;
    }
    m_stateConnection.reset();
    m_disconnectConnection.reset();
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
        setStateAndOwner(Stopped, TunnelOwner());
        m_stopUnderWay = false;
        // Raised before a stop or cancel waiting for it goes on: a helper that ends
        // once its stop has returned has handed "stopped" to its clients first.
        sigStopped();
        m_stateCondition.notify_all();
    }
    setLocalAppInfo(nullptr);
}

void Service::Impl::finishOpenVPN()
{
    boost::shared_ptr<OpenVPNChild> openVPN;
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
        openVPN = m_openVPNProcess;
    }
    if (!openVPN) return;
    const int limit = static_cast<int>(m_settings.stopLimitMs);
    boost::optional<int> status = openVPN->reapWithin(limit);
    if (!status) {
        BV_LOG_WARN(getLogger(), "VPNService: OpenVPN left its management connection but did not end; stopping it.");
        status = openVPN->stop(limit);
    }
    if (status)
        BV_LOG_INFO(getLogger(), "OpenVPN disconnected with status " << *status);
    else
        BV_LOG_ERROR(getLogger(), "VPNService: OpenVPN did not end even after SIGKILL.");
    restoreDNSLeftBehind(m_settings.dnsStateFolder, m_settings.resolvConf);
    removeRoutesLeftBehind(m_settings.dnsStateFolder);
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    m_openVPNProcess.reset();
    m_connectedEndpoint.reset();
    sigDisconnected();
}

void Service::Impl::waitForTheLastAttempt()
{
    boost::shared_ptr<ConnectToVPNServerTask> attempt;
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
        attempt = m_lastAttempt.lock();
    }
    // Without the state lock: the attempt takes it to report its end.
    unsigned int waited = 0;
    if (attempt && !waitUntilOver(attempt, waited) && waited != 0)
        BV_LOG_WARN(getLogger(), "VPNService: The connection attempt did not end within " << waited
                                                                                         << " milliseconds.");
}

bool Service::Impl::waitUntilOver(const boost::shared_ptr<ConnectToVPNServerTask>& attempt, unsigned int& waited,
                                  bool evenIfGivenUp)
{
    waited = 0;
    {
        // A cancel does not wait again for what the stop before it gave up on.
        boost::lock_guard<boost::mutex> lock(m_stuckMutex);
        if (attempt == m_stuckAttempt && !evenIfGivenUp) return attempt->isOver();
    }
    const unsigned int limit = m_settings.stopLimitMs;
    waited = limit;
    bool over = attempt->waitUntilOver(limit);
    // Its OpenVPN is being ended (SIGTERM, then SIGKILL, a stop limit each): the
    // attempt is waited for until that OpenVPN has been reaped.
    if (!over && attempt->openVPN()) {
        waited += 2 * limit;
        over = attempt->waitUntilOver(2 * limit);
    }
    if (!over) {
        boost::lock_guard<boost::mutex> lock(m_stuckMutex);
        m_stuckAttempt = attempt;
    }
    return over;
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
    m_stateConnection.emplace(m_management.sigOpenVPNStateText().connect(
        boost::bind(&Impl::onOpenVPNStateChanged, this, _1, _2)));
    m_disconnectConnection.emplace(
        m_management.sigClientDisconnected().connect(boost::bind(&Impl::onOpenVPNTerminated, this)));
    m_connectedEndpoint = endpoint;
    m_state = Started;
    sigConnected(*m_connectedEndpoint);
}

void Service::Impl::onOpenVPNStateChanged(bvOVPN::Model::State::Value state, const std::string& text)
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    switch (state) {
    case bvOVPN::Model::State::Connected:
        BV_LOG_INFO(getLogger(), "OpenVPN reported Connected");
        m_state = Started;
        m_reconnectWatch = 0;
        if (m_connectedEndpoint) {
            // After a reconnect OpenVPN may have reached another of the listed servers.
            m_connectedEndpoint = reachedRemote(m_remotes, text).value_or(*m_connectedEndpoint);
            sigConnected(*m_connectedEndpoint);
        }
        break;
    case bvOVPN::Model::State::ReconnectingRestart:
        BV_LOG_INFO(getLogger(), "OpenVPN reported Reconnecting");
        m_state = Starting;
        watchReconnect();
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

void Service::Impl::watchReconnect()
{
    if (m_reconnectWatch != 0) return;  // the first reconnect of a series starts the clock
    m_reconnectWatch = ++m_reconnectWatches;
    const unsigned int watch = m_reconnectWatch;
    const unsigned int limit = m_settings.attemptLimitMs;
    const boost::weak_ptr<Impl> self = shared_from_this();
    // Only a weak reference sleeps: a service that went meanwhile is not woken.
    m_sleepers.start([self, watch, limit] {
        try {
            boost::this_thread::sleep_for(boost::chrono::milliseconds(limit));
        } catch (const boost::thread_interrupted&) {
            return;  // the service is going
        }
        if (const boost::shared_ptr<Impl> impl = self.lock()) impl->onReconnectOverdue(watch);
    });
}

void Service::Impl::onReconnectOverdue(unsigned int watch)
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    if (watch != m_reconnectWatch || !isStarting()) return;
    m_reconnectWatch = 0;
    BV_LOG_ERROR(getLogger(), "VPNService: OpenVPN did not reconnect within " << m_settings.attemptLimitMs
                                                                             << " milliseconds; ending it.");
    // As for a failed re-initialisation: OpenVPN's end reports the tunnel down.
    m_management.signal(bvOVPN::Model::Signal::SigTerm);
}

void Service::Impl::onOpenVPNTerminated()
{
    // On the management thread: OpenVPN's end is awaited once the session is over.
    BV_LOG_DEBUG(getLogger(), "VPNService: OpenVPN's management connection ended.");
}

bool Service::Impl::stopUnderWay() const
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    return m_stopUnderWay;
}

void Service::Impl::requestStop()
{
    m_stopUnderWay = true;
    m_management.stop();
    watchStop(m_openVPNProcess);
}

void Service::Impl::watchStop(const boost::shared_ptr<OpenVPNChild>& openVPN)
{
    if (!openVPN) return;
    const int limit = static_cast<int>(m_settings.stopLimitMs);
    // A thread of its own, so that neither the caller nor the management thread
    // waits: OpenVPN that does not leave in time is ended by signal.
    m_threads.start([openVPN, limit] {
        if (openVPN->reapWithin(limit)) return;
        BV_LOG_WARN(getLogger(), "VPNService: OpenVPN did not stop within " << limit
                                                                           << " milliseconds; sending SIGTERM.");
        openVPN->stop(limit);
    });
}

bool Service::Impl::waitUntilStopped(boost::unique_lock<boost::recursive_mutex>& lock, unsigned int milliseconds)
{
    if (milliseconds == 0) {
        while (!isStopped()) m_stateCondition.wait(lock);
        return true;
    }
    const boost::posix_time::ptime deadline =
        boost::posix_time::microsec_clock::universal_time() + boost::posix_time::milliseconds(milliseconds);
    while (!isStopped()) {
        if (!m_stateCondition.timed_wait(lock, deadline) && !isStopped()) return false;
    }
    return true;
}

void Service::Impl::stop(unsigned int milliseconds)
{
    boost::unique_lock<boost::recursive_mutex> lock(m_stateMutex);
    if (!isStarted()) return;
    m_state = Stopping;
    BV_LOG_INFO(getLogger(), "VPNService: Requesting VPN Shutdown...");
    requestStop();
    if (!waitUntilStopped(lock, milliseconds)) {
        BV_LOG_WARN(getLogger(), "VPNService: VPN did not shutdown properly after "
                                     << milliseconds << " milliseconds. We're probably going to crash now.");
        return;
    }
    if (milliseconds == 0)
        BV_LOG_INFO(getLogger(), "VPNService: VPN Shutdown properly");
    else
        BV_LOG_INFO(getLogger(), "VPNService: VPN Shutdown properly within " << milliseconds << " milliseconds.");
}

void Service::Impl::stopAsync()
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    // A Stop that comes before OpenVPN reported the connection (traffic may
    // already cross the tunnel) ends the attempt: dropped, it would leave the
    // tunnel up and its caller waiting for a "stopped" that never comes.
    if (isStarting()) {
        BV_LOG_INFO(getLogger(), "VPNService: A Stop while connecting is taken as a Cancel.");
        cancelAsync();
        return;
    }
    if (!isStarted()) return;
    m_state = Stopping;
    requestStop();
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
    const boost::shared_ptr<ConnectToVPNServerTask> task = m_connectTask;
    if (isStarting()) {
        BV_LOG_INFO(getLogger(), "VPNService: Requesting VPN Connection Cancellation...");
        beginCancel();
    }
    waitUntilStopped(lock, 0);
    m_connectTask.reset();
    lock.unlock();
    // The attempt may still be writing its files: it has ended, its OpenVPN
    // reaped, before the caller (a helper about to exit) goes on; one stuck past
    // the limit is left to the service's end.
    unsigned int waited = 0;
    if (task && !waitUntilOver(task, waited)) {
        if (waited != 0)
            BV_LOG_WARN(getLogger(), "VPNService: The connection attempt did not end within " << waited
                                                                                             << " milliseconds.");
        return;
    }
    BV_LOG_INFO(getLogger(), "VPNService: VPN Connection Cancelled properly");
}

void Service::Impl::cancelAsync()
{
    boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
    if (isStarted()) {
        stopAsync();
        return;
    }
    if (!isStarting()) return;
    BV_LOG_INFO(getLogger(), "VPNService: Requesting VPN Connection Cancellation...");
    beginCancel();
}

void Service::Impl::beginCancel()
{
    m_state = Cancelling;
    m_stopUnderWay = true;
    const boost::shared_ptr<ConnectToVPNServerTask> task = m_connectTask;
    // The attempt ends its own OpenVPN; one taken over already is watched here.
    if (task) task->cancel();
    m_management.stop();
    watchStop(m_openVPNProcess);
}

bool Service::Impl::shutdown()
{
    m_sleepers.interruptAll();
    m_sleepers.joinAll();
    boost::shared_ptr<ConnectToVPNServerTask> task;
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_stateMutex);
        // A tunnel still up or on its way (the helper ends for an update) is ended
        // here, or its management thread would run on.
        cancelAsync();
        task = m_lastAttempt.lock();
    }
    m_threads.joinAll();
    // Given one more limit even when the stop gave up on it: it may just be late.
    unsigned int waited = 0;
    if (!task || waitUntilOver(task, waited, true)) return true;
    // Stuck where nothing reaches it (a file that never answers): the worker
    // running it cannot be joined.
    BV_LOG_ERROR(getLogger(), "VPNService: The connection attempt did not end within "
                                  << waited << " milliseconds; the service ends without it.");
    return false;
}

void Service::Impl::performUpdate(const boost::filesystem::path& stagedPackage, int monitorPort, uid_t monitorOwner)
{
    // Not under the state lock: the installer's start waits for its exec,
    // which nothing bounds, and a tunnel's stop or the service's end must not
    // wait with it.
    boost::lock_guard<boost::mutex> lock(m_updateMutex);
    BV_LOG_DEBUG(getLogger(), "VPNService: Requesting Perform Update...");
    std::string reason;
    UpdateInstaller installer(m_settings.updatePublicKey, m_settings.updateStagingFolder);
    // The programs this helper was installed with, never paths a client sent.
    boost::system::error_code error;
    const boost::filesystem::path self = boost::filesystem::read_symlink("/proc/self/exe", error);
    std::string problem;
    const boost::filesystem::path client = UpdateInstaller::installedClient(m_settings.dataFolder, problem);
    if (!problem.empty())
        BV_LOG_WARN(getLogger(), "The installer is told no client: " << problem);
    else if (client.empty())
        BV_LOG_WARN(getLogger(), "No installed client is recorded; the installer is told none.");
    installer.setPrograms(client, error ? boost::filesystem::path() : self);
    if (!installer.start(stagedPackage, monitorPort, reason, lastUpdateRefusal, monitorOwner)) {
        BV_LOG_ERROR(getLogger(), "Refusing the update installer: " << reason);
        failUpdate();
        return;
    }
    sigUpdateStarted();
}

void Service::Impl::failUpdate()
{
    BV_LOG_ERROR(getLogger(), "Unable to run the update installer.");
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

Service::~Service()
{
    m_impl->shutdown();
}

bool Service::shutdown()
{
    return m_impl->shutdown();
}

void Service::start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
                    boost::shared_ptr<bvAI::AppInfo> info)
{
    m_impl->start(user, remotes, info, TunnelOwner());
}

void Service::start(const User& user, const std::vector<bvNET::Endpoint>& remotes,
                    boost::shared_ptr<bvAI::AppInfo> info, const TunnelOwner& owner)
{
    m_impl->start(user, remotes, info, owner);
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

void Service::cancelAsync()
{
    m_impl->cancelAsync();
}

void Service::performUpdate(const boost::filesystem::path& stagedPackage, int monitorPort, uid_t monitorOwner)
{
    m_impl->performUpdate(stagedPackage, monitorPort, monitorOwner);
}

bool Service::isStarted() const
{
    return m_impl->isStarted();
}

bool Service::isStarting() const
{
    return m_impl->isStarting();
}

bool Service::stopUnderWay() const
{
    return m_impl->stopUnderWay();
}

TunnelOwner Service::owner() const
{
    return m_impl->owner();
}

TunnelOwner Service::lastOwner() const
{
    return m_impl->lastOwner();
}

Service::EndpointSignal& Service::sigConnected() { return m_impl->sigConnected; }
Service::EventSignal& Service::sigDisconnected() { return m_impl->sigDisconnected; }
Service::EventSignal& Service::sigReconnecting() { return m_impl->sigReconnecting; }
Service::EventSignal& Service::sigStopped() { return m_impl->sigStopped; }
Service::EventSignal& Service::sigUpdateStarted() { return m_impl->sigUpdateStarted; }
Service::TextSignal& Service::sigUpdateError() { return m_impl->sigUpdateError; }
UpdateRefusal Service::lastUpdateRefusal() const { return m_impl->lastUpdateRefusal; }
Service::EventSignal& Service::sigTunnelDriverLoadError() { return m_impl->sigTunnelDriverLoadError; }
Service::TextSignal& Service::sigFatalError() { return m_impl->sigFatalError; }
Service::TextSignal& Service::sigInfoMessage() { return m_impl->sigInfoMessage; }
Service::EventSignal& Service::sigAuthFailed() { return m_impl->sigAuthFailed; }

}  // namespace bvVPN
