#include "vpn/bvVPNConnectTask.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <boost/algorithm/string/split.hpp>
#include <boost/bind/bind.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <boost/scope_exit.hpp>

#include "components/core/thread/bvCORLogSession.h"
#include "components/filesystem/bvFSPrivateFile.h"
#include "openvpn/bvOVPNLogText.h"
#include "openvpn/bvOVPNOptions.h"
#include "vpn/bvVPNCipherConfig.h"
#include "vpn/bvVPNDNSRestore.h"
#include "vpn/bvVPNDropFolder.h"
#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNRouteRestore.h"

namespace bvVPN {

namespace {

using boost::placeholders::_1;
using boost::placeholders::_2;
using State = bvOVPN::Model::State;

// A cipher file larger than this is not what the client's discovery writes.
constexpr std::size_t kMaxCipherFileBytes = 16 * 1024;
constexpr int kPollMs = 100;
// Enough of a refused line to tell what it is.
constexpr std::size_t kLoggedLineBytes = 80;
// Enough of the suites left out of a list to name a handful of them.
constexpr std::size_t kLoggedSuitesBytes = 400;

}  // namespace

ConnectToVPNServerTask::ConnectToVPNServerTask(const std::vector<bvNET::Endpoint>& remotes,
                                               bvOVPN::ManagementInterface& management,
                                               const HelperSettings& settings, const TunnelOwner& owner)
    : m_remotes(remotes),
      m_management(management),
      m_settings(settings),
      m_owner(owner),
      m_logSession(bvCOR::LogSession::current())
{
}

void ConnectToVPNServerTask::connectTo(bvOVPN::ManagementInterface& management)
{
    typedef boost::weak_ptr<ConnectToVPNServerTask> Weak;
    const Weak self = boost::static_pointer_cast<ConnectToVPNServerTask>(shared_from_this());
    management.sigOpenVPNStateText().connect(bvOVPN::ManagementInterface::StateTextSignal::slot_type(
                                                 &ConnectToVPNServerTask::onOpenVPNStateChanged, this, _1, _2)
                                                 .track(self));
    management.sigClientDisconnected().connect(
        bvOVPN::ManagementInterface::EventSignal::slot_type(&ConnectToVPNServerTask::onOpenVPNTerminated, this)
            .track(self));
    management.sigAuthFailed().connect(
        bvOVPN::ManagementInterface::EventSignal::slot_type(&ConnectToVPNServerTask::onAuthFailed, this).track(self));
    management.sigFatalError().connect(
        bvOVPN::ManagementInterface::TextSignal::slot_type(&ConnectToVPNServerTask::onFatalError, this, _1)
            .track(self));
    management.sigClientConnected().connect(
        bvOVPN::ManagementInterface::EventSignal::slot_type(&ConnectToVPNServerTask::onManagementReached, this)
            .track(self));
}

void ConnectToVPNServerTask::cancel()
{
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_finished = true;
        m_failed = true;
    }
    m_outcome.notify_all();
}

boost::shared_ptr<OpenVPNChild> ConnectToVPNServerTask::openVPN()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_process;
}

boost::shared_ptr<OpenVPNChild> ConnectToVPNServerTask::takeProcess()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    boost::shared_ptr<OpenVPNChild> process;
    process.swap(m_process);
    return process;
}

bool ConnectToVPNServerTask::isOver()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_over;
}

bool ConnectToVPNServerTask::waitUntilOver(unsigned int milliseconds)
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    return m_outcome.wait_for(lock, boost::chrono::milliseconds(milliseconds), [this] { return m_over; });
}

bool ConnectToVPNServerTask::prepareCipherConfig(const boost::filesystem::path& merged)
{
    ::unlink(merged.c_str());  // never merge a copy left from an earlier attempt
    if (!m_owner.known()) return true;
    const boost::filesystem::path dropped =
        DropFolder::forUser(m_settings.dropFolder, m_owner.uid) / HelperSettings::cipherFileName();
    std::string text;
    std::string reason;
    bool found = false;
    if (!DropFolder::readAsUser(dropped, m_owner.uid, m_owner.gid, kMaxCipherFileBytes, text, found, reason)) {
        BV_LOG_ERROR(getLogger(), "Cannot use the cipher configuration: " << bvOVPN::escapeForLog(reason));
        return false;
    }
    if (!found) return true;
    std::string accepted;
    std::string badLine;
    std::string leftOut;
    if (!sanitizeCipherConfig(text, m_settings.dataFolder, accepted, badLine, &leftOut)) {
        BV_LOG_ERROR(getLogger(), "Refusing cipher configuration line: '"
                                      << bvOVPN::excerptForLog(badLine, kLoggedLineBytes) << "'");
        return false;
    }
    if (!leftOut.empty())
        BV_LOG_WARN(getLogger(), "Leaving out weak TLS cipher suites: '"
                                     << bvOVPN::excerptForLog(leftOut, kLoggedSuitesBytes) << "'");
    if (!bvFS::writeFileAtomically(merged, accepted, 0600)) {
        BV_LOG_ERROR(getLogger(), "Cannot write the cipher configuration to " << merged.native());
        return false;
    }
    return true;
}

bool ConnectToVPNServerTask::prepare(bvOVPN::Options& options)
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
    // A Unix socket in the root-only connection folder, served only to the process
    // launched below: a loopback port would hand the credentials to any local user.
    options.setManagementSocket(m_management.socketPath());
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
    // Marked however run() leaves, once it holds the task mutex no more.
    BOOST_SCOPE_EXIT_ALL(this)
    {
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            m_over = true;
        }
        m_outcome.notify_all();
    };
    const bvCOR::LogSession charged(m_logSession);
    boost::unique_lock<boost::mutex> lock(m_mutex);
    if (m_finished) {  // cancelled before a worker took the task
        lock.unlock();
        sigNoConnectableServers();
        return;
    }
    // Files are checked and written without the lock, so that a Cancel never
    // waits for them; it is looked for again just before OpenVPN would start.
    lock.unlock();

    bvOVPN::Options options;
    std::vector<std::string> arguments;
    bool written = false;
    if (prepare(options)) {
        BV_LOG_INFO(getLogger(), "Attempting to connect to " << m_remotes.front().toString());
        options.addRemotes(m_remotes);
        // Whatever configuration is in place now was written by this attempt, or
        // there is none: OpenVPN never starts on an old file.
        ::unlink(options.configFile().c_str());
        arguments = options.toArgumentList();
        struct stat st {};
        written = ::lstat(options.configFile().c_str(), &st) == 0 && S_ISREG(st.st_mode);
        if (!written)
            BV_LOG_ERROR(getLogger(), "Could not write the OpenVPN configuration " << options.configFile().native());
    }

    lock.lock();
    bool launched = false;
    if (written && !m_finished) {
        // Launched under the lock: a Cancel either finds the process or stops it here.
        m_process = boost::make_shared<OpenVPNChild>(m_settings.openVPNBinary, arguments, m_settings.connectionFolder);
        launched = m_process->launch();
        if (launched)
            m_management.setExpectedPeer(m_process->pid());
        else
            m_process.reset();
    }
    if (!launched) {
        if (written) {
            if (m_finished) BV_LOG_INFO(getLogger(), "The attempt was cancelled before OpenVPN started.");
            ::unlink(options.configFile().c_str());
        }
        m_failed = true;
        m_finished = true;
    }
    waitForOutcome(lock);
    // Cancelled with OpenVPN running: the attempt is over only once that OpenVPN
    // has left (its down script run) or been killed, and reaped, so that it never
    // runs beside the next attempt's.
    if (!m_connected && m_process) endOpenVPN(lock, true);

    const bool failed = m_failed;
    const bool connected = m_connected;
    const bvNET::Endpoint reached = m_reached ? *m_reached : m_remotes.front();
    lock.unlock();

    if (failed) {
        m_remotes.clear();
        sigNoConnectableServers();
    } else if (connected) {
        sigConnected(reached);
        // Not taken over (the attempt was cancelled as OpenVPN connected): ended
        // here as well.
        lock.lock();
        if (m_process) endOpenVPN(lock, true);
    } else {
        sigNoConnectableServers();
    }
}

void ConnectToVPNServerTask::waitForOutcome(boost::unique_lock<boost::mutex>& lock)
{
    const auto start = std::chrono::steady_clock::now();
    const auto reachLimit = start + std::chrono::milliseconds(m_settings.managementConnectLimitMs);
    const auto attemptLimit = start + std::chrono::milliseconds(m_settings.attemptLimitMs);
    while (!m_finished) {
        // An interruption point of the worker: an interrupted pool ends the wait.
        m_outcome.wait_for(lock, boost::chrono::milliseconds(kPollMs));
        if (m_finished || !m_process) continue;
        const auto now = std::chrono::steady_clock::now();
        if (m_managementEnded) {
            endOpenVPN(lock, false);
        } else if (!m_managementReached && m_process->hasEnded()) {
            BV_LOG_ERROR(getLogger(), "OpenVPN ended before it reached the management interface.");
            endOpenVPN(lock, true);
        } else if (!m_managementReached && now >= reachLimit) {
            BV_LOG_ERROR(getLogger(), "OpenVPN did not reach the management interface in time.");
            endOpenVPN(lock, true);
        } else if (now >= attemptLimit) {
            BV_LOG_ERROR(getLogger(), "The connection attempt did not succeed within "
                                          << m_settings.attemptLimitMs << " milliseconds.");
            endOpenVPN(lock, true);
        }
    }
}

void ConnectToVPNServerTask::endOpenVPN(boost::unique_lock<boost::mutex>& lock, bool failed)
{
    const boost::shared_ptr<OpenVPNChild> process = m_process;
    lock.unlock();
    // OpenVPN leaves by itself once its management connection has ended; one that
    // does not is stopped. Either way this worker, not the management thread, waits.
    boost::optional<int> status = process->reapWithin(failed ? 0 : static_cast<int>(m_settings.stopLimitMs));
    if (!status) status = process->stop(static_cast<int>(m_settings.stopLimitMs));
    if (status)
        BV_LOG_INFO(getLogger(), "OpenVPN disconnected with status " << *status);
    else
        BV_LOG_ERROR(getLogger(), "OpenVPN did not end even after SIGKILL.");
    restoreDNSLeftBehind(m_settings.dnsStateFolder, m_settings.resolvConf);
    removeRoutesLeftBehind(m_settings.dnsStateFolder);
    lock.lock();
    if (m_process == process) m_process.reset();
    if (failed) m_failed = true;
    m_finished = true;
}

boost::optional<bvNET::Endpoint> reachedRemote(const std::vector<bvNET::Endpoint>& remotes,
                                               const std::string& stateText)
{
    std::vector<std::string> fields;
    boost::algorithm::split(fields, stateText, [](char c) { return c == ','; });
    if (fields.size() >= 6) {
        for (const bvNET::Endpoint& remote : remotes) {
            if (remote.ip().toString() == fields[4] && std::to_string(remote.port()) == fields[5]) return remote;
        }
    }
    return boost::none;
}

void ConnectToVPNServerTask::onOpenVPNStateChanged(State::Value state, const std::string& text)
{
    BV_LOG_INFO(getLogger(), "OpenVPN state: " << State::toString(state));
    if (state != State::Connected) return;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        if (m_finished) return;  // cancelled or out of time: too late to connect
        m_reached = reachedRemote(m_remotes, text).value_or(m_remotes.front());
        m_connected = true;
        m_finished = true;
    }
    m_outcome.notify_all();
}

void ConnectToVPNServerTask::onOpenVPNTerminated()
{
    // Runs on the management thread, which OpenVPN may still need: the worker waits.
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_managementEnded = true;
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

}  // namespace bvVPN
