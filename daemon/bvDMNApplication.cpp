#include "daemon/bvDMNApplication.h"

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include "account/serialization/bvACCSaveRestore.h"
#include "application/bvAPPHelperRestart.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPServiceConnection.h"
#include "application/bvAPPVPNApplication.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "components/core/thread/bvCORLogSession.h"
#include "components/core/thread/bvCOROwnedThreads.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCMessageServer.h"
#include "components/ipc/bvIPCResponder.h"
#include "daemon/bvDMNEarlyStopSignals.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNDropFolder.h"
#include "vpn/bvVPNMemberProcess.h"
#include "vpn/bvVPNRequester.h"
#include "vpn/bvVPNService.h"
#include "vpn/bvVPNStagingRequestFolder.h"
#include "vpn/bvVPNStartedNotificationCommand.h"
#include "vpn/bvVPNUpdateStager.h"

namespace bvDMN {

namespace fs = boost::filesystem;

namespace {

using Notification = bvVPN::ConnectionStateNotificationCommand;

// Sessions stay well below the descriptor limit, and no one user can take
// them all: the client needs one connection, a test harness a few.
const unsigned long kMaxClients = 64;
const unsigned long kMaxClientsPerUser = 8;
// The client asks for its accounts as soon as it connects; a connection that
// says nothing for this long only holds a place.
const std::chrono::seconds kSilentClientLimit(30);
// How long queued notifications (update started, fatal error) may take to
// reach the clients when the helper ends.
const std::chrono::seconds kDrainLimit(2);

// Settings of the helper's unit that move its folders (tests point them at a
// tree of their own); unset, the installed layout applies.
const char* const kCacheFolderSetting = "BREVANTO_HELPER_CACHE_DIR";
const char* const kStateFolderSetting = "BREVANTO_HELPER_STATE_DIR";
const char* const kDataFolderSetting = "BREVANTO_HELPER_DATA_DIR";
// Names the system-wide mutex instead of the built-in name, so helpers run side
// by side (as tests do) never wait on each other's lock.
const char* const kMutexNameSetting = "BREVANTO_HELPER_MUTEX_NAME";
// The group whose members may use the helper besides root (the socket unit's
// SocketGroup); unset, the built-in "brevanto".
const char* const kGroupSetting = "BREVANTO_HELPER_GROUP";
// How long, in milliseconds, a connection attempt (and a reconnect) may take
// instead of the built-in limit.
const char* const kAttemptLimitSetting = "BREVANTO_HELPER_ATTEMPT_LIMIT_MS";
// The OpenVPN executable instead of the installed one (it must still be
// root-owned and writable by no one else).
const char* const kOpenVPNSetting = "BREVANTO_HELPER_OPENVPN";
// The folder where OpenVPN's up and down scripts leave what the helper restores
// when OpenVPN ends without them, as the helper sees it; unset, /run/brevanto-vpn,
// where the scripts keep it.
const char* const kDNSStateFolderSetting = "BREVANTO_HELPER_DNS_STATE_DIR";
// The resolver file that folder's copies are restored into, as the helper sees
// it; unset, /etc/resolv.conf, which the scripts write.
const char* const kResolvConfSetting = "BREVANTO_HELPER_RESOLV_CONF";

// An absolute path (a folder, or the resolver file) from the setting, or an empty path.
fs::path folderSetting(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value == '/' ? fs::path(value) : fs::path();
}

bvAI::AppInfo helperInfo(const std::string& name)
{
    bvAI::AppInfo info(bvAPP::code(), name, bvAPP::versionString());
    if (const fs::path cache = folderSetting(kCacheFolderSetting); !cache.empty())
        info.overridePath(bvAI::kLocalSystemCachePath, cache);
    if (const fs::path state = folderSetting(kStateFolderSetting); !state.empty())
        info.overridePath(bvAI::kLocalSystemApplicationSupportPath, state);
    return info;
}

// The log lives in the shared cache folder (0755), but only root reads it: it
// names every user's VPN account. Files an earlier version left readable are
// closed before logging starts; new ones are made private by the umask.
fs::path logFolder(const bvAI::AppInfo& info)
{
    const fs::path folder = info.pathForKey(bvAI::kLocalSystemCachePath);
    boost::system::error_code error;
    if (fs::create_directories(folder, error)) ::chmod(folder.c_str(), 0755);
    const std::string log = (folder / (info.name() + ".log")).native();
    for (const std::string& file : {log, log + ".1", log + ".2", log + ".3", log + ".4"}) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::chmod(file.c_str(), 0600);
    }
    return folder;
}

// Built once the frame made the helper's information the process default.
bvVPN::HelperSettings helperSettings()
{
    bvVPN::HelperSettings settings = bvVPN::HelperSettings::defaults();
    if (const fs::path data = folderSetting(kDataFolderSetting); !data.empty()) {
        settings.dataFolder = data;
        settings.updatePublicKey = data / "update-key.pem";
    }
    if (const fs::path openVPN = folderSetting(kOpenVPNSetting); !openVPN.empty()) settings.openVPNBinary = openVPN;
    if (const fs::path dnsState = folderSetting(kDNSStateFolderSetting); !dnsState.empty())
        settings.dnsStateFolder = dnsState;
    if (const fs::path resolvConf = folderSetting(kResolvConfSetting); !resolvConf.empty())
        settings.resolvConf = resolvConf;
    if (const char* limit = std::getenv(kAttemptLimitSetting); limit && *limit) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(limit, &end, 10);
        if (*end == '\0' && value >= 1000 && value <= 3600000) settings.attemptLimitMs = static_cast<unsigned int>(value);
    }
    // A lock name is one path component; anything else keeps the built-in name.
    if (const char* name = std::getenv(kMutexNameSetting); name && *name && !std::strchr(name, '/'))
        settings.mutexName = name;
    return settings;
}

}  // namespace

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("daemon");
}

bvCOR::Logger Logging::getLogger()
{
    return bvDMN::getLogger();
}

class Application::Impl
{
public:
    enum RunState
    {
        Starting = 0,
        Running = 1,
        Stopping = 2,
        Stopped = 3,
    };

    explicit Impl(const std::string& name)
        : info(helperInfo(name)),
          frame(info, logFolder(info)),
          settings(helperSettings()),
          service(settings),
          updateStager(settings.updateStagingFolder, settings.updatePublicKey),
          staleFolders(settings.dropFolder),
          restart(bvAPP::runningProgramFile(), bvAPP::versionString(), [this] { makeWayForReplacement(); })
    {
        // A member's process an earlier life gave up on may still be held in
        // their file system: it counts against them here too.
        std::string reason;
        if (!bvVPN::MemberProcess::keepRecordIn(settings.memberChildrenFolder, reason))
            BV_LOG_ERROR(getLogger(), "Processes given up on are counted in this life only: " << reason);
        // What an earlier life could not empty is tried again, and what one
        // ended while copying an update package in is removed.
        staleFolders.sweep();
        bvVPN::StagingRequestFolder::removeLeftBehind(settings.updateStagingFolder);
        service.sigConnected().connect([this](const bvNET::Endpoint& endpoint) { onVPNServiceConnected(endpoint); });
        service.sigDisconnected().connect([this] { sendConnectionStateCommand(Notification::Disconnected); });
        service.sigReconnecting().connect([this] { sendConnectionStateCommand(Notification::Reconnecting); });
        service.sigStopped().connect([this] {
            sendConnectionStateCommand(Notification::Stopped);
            // Behind the notification: its clients hear it before the end it may decide.
            boost::asio::post(io, [this] { onTunnelStopped(); });
        });
        service.sigTunnelDriverLoadError().connect(
            [this] { sendConnectionStateCommand(Notification::TunnelDriverLoadError); });
        service.sigFatalError().connect([this](const std::string& message) { onVPNServiceFatalError(message); });
        service.sigAuthFailed().connect([this] { sendConnectionStateCommand(Notification::AuthFailed); });
        service.sigUpdateStarted().connect([this] { onVPNUpdateStarted(); });
        service.sigUpdateError().connect([this](const std::string& message) { onVPNUpdateError(message); });
        setSettingsDirectory();
    }

    // Every thread that works for the helper has ended before logging and the
    // crash handler go: the service's own threads, then the worker pool's (whose
    // statics would otherwise be torn down after main(), as logging is). What
    // is stuck where nothing reaches it can be neither ended nor joined: each
    // wait has its bound, and the helper ends without what outlived it, but
    // only once the service has ended, so that the tunnel, its resolver and
    // its routes are given back in this life whatever else is given up on.
    ~Impl()
    {
        // No staging hands a package on from here; one handing over already may
        // yet start its installer, which is why it is waited for below.
        updateStager.close();
        const bool serviceEnded = service.shutdown();
        if (!updateStager.finish(std::chrono::duration_cast<std::chrono::milliseconds>(
                bvVPN::UpdateStager::kEndWait))) {
            BV_LOG_ERROR(getLogger(), "Terminating daemon without the update staging that did not end.");
            std::_Exit(0);
        }
        if (!serviceEnded) {
            // A connection attempt stuck in the kernel (a file system that never
            // answers) can be neither ended nor joined, and the worker pool would
            // wait for it at exit: the helper ends here, and that thread with it.
            BV_LOG_ERROR(getLogger(), "Terminating daemon without the connection attempt that did not end.");
            std::_Exit(0);
        }
        if (!bvCOR::finishWithin(bvCOR::kProgramEndLimit)) {
            BV_LOG_ERROR(getLogger(), "Terminating daemon without the worker pool's task that did not end.");
            std::_Exit(0);
        }
        // A thread whose owner went on it (it could not join itself) is waited for too.
        bvCOR::OwnedThreads::joinLeftBehind();
    }

    void start()
    {
        {
            boost::mutex::scoped_lock lock(mutex);
            if (runState != Stopped) return;
            runState = Starting;
        }
        run();
    }

    void startAsync()
    {
        boost::mutex::scoped_lock lock(mutex);
        if (runState != Stopped) return;
        runState = Starting;
        thread = boost::make_shared<boost::thread>([this] { run(); });
    }

    void stop()
    {
        BV_LOG_DEBUG(getLogger(), "Application::Impl::stop");
        boost::mutex::scoped_lock lock(mutex);
        if (runState != Running) return;
        runState = Stopping;
        if (!server) {
            io.stop();
            return;
        }
        // What was queued for the clients (an update-started notification) still
        // reaches them, for a bounded time, before the I/O service ends.
        server->stop([this] { io.stop(); });
    }

private:
    void run()
    {
        {
            boost::mutex::scoped_lock lock(mutex);
            runState = Running;
        }
        server = std::make_unique<bvIPC::MessageServer>(io);
        server->sigMessageReceived().connect(
            [this](bvIPC::MessageServer::ClientID id, const std::string& body) { onMessageReceived(id, body); });
        server->sigClientConnected().connect([this](bvIPC::MessageServer::ClientID id) { onClientConnected(id); });
        server->sigClientDisconnected().connect(
            [this](bvIPC::MessageServer::ClientID id) { onClientDisconnected(id); });
        if (const char* group = std::getenv(kGroupSetting); group && *group) server->setAuthorisedGroup(group);
        server->setMaxClients(kMaxClients);
        server->setMaxClientsPerUser(kMaxClientsPerUser);
        server->setSilentClientLimit(kSilentClientLimit);
        server->setDrainLimit(kDrainLimit);
        if (!bvAPP::listenWithService(*server)) server.reset();
        // The system's stop (systemctl stop, shutdown) ends the helper as its last
        // client's leaving does. Caught from here to the helper's end; one that
        // came while the helper was setting up was noted then and is acted on now.
        if (server) {
            stopSignals.add(SIGTERM);
            stopSignals.add(SIGINT);
            stopSignals.async_wait([this](const boost::system::error_code& error, int number) {
                if (!error) onStopSignal(number);
            });
            if (const int early = EarlyStopSignals::takeNoted())
                boost::asio::post(io, [this, early] { onStopSignal(early); });
        }

        io.run();
        BV_LOG_INFO(getLogger(), "io_service run completed.");
        {
            boost::mutex::scoped_lock lock(mutex);
            runState = Stopped;
        }
        server.reset();
        io.restart();
        thread.reset();
        BV_LOG_DEBUG(getLogger(), "Application::Impl::run fully complete.");
    }

    void setSettingsDirectory()
    {
        const fs::path folder = info.pathForKey(bvAI::kLocalSystemApplicationSupportPath);
        boost::system::error_code error;
        const fs::file_status status = fs::status(folder, error);
        if (status.type() == fs::file_not_found || status.type() == fs::status_error) {
            // It holds the account file: private to the helper.
            fs::create_directories(folder, error);
            if (error)
                BV_LOG_ERROR(getLogger(), "Could not create settings directory " << folder.string());
            else
                ::chmod(folder.c_str(), 0700);
        }
        info.overridePath(bvACC::kAccountSettingsPath, folder / "account_info.bv");
    }

    // The service; who sent the command (state commands keep accounts per user,
    // the tunnel has an owner); how to answer that client later; and what brings
    // an update in with that user's rights.
    void addInterfaces(bvCOR::TypeContainer& container, bvIPC::PeerCredentials* caller, bvVPN::Requester* requester)
    {
        container.addInterface(&service);
        container.addInterface(caller);
        container.addInterface(requester);
        container.addInterface(&updateStager);
        container.addInterface(&restart);
    }

    // Answers that come after the command was performed reach its client only.
    bvVPN::Requester requesterFor(bvIPC::MessageServer::ClientID id)
    {
        return bvVPN::Requester([this, id](const boost::shared_ptr<bvIPC::Command>& command) {
            boost::asio::post(io, [this, id, command] {
                if (!server) return;
                server->sendMessage(id, bvIPC::CommandSerializer(&bvAPP::save)(*command));
            });
        });
    }

    // What a client makes the helper log, here and on the threads that work for
    // it, counts against one budget per user: more connections buy no more.
    static std::string logSessionOf(const bvIPC::PeerCredentials& caller, bvIPC::MessageServer::ClientID id)
    {
        return caller.known() ? bvCOR::LogSession::ofUser(caller.uid) : "client " + std::to_string(id);
    }

    void onMessageReceived(bvIPC::MessageServer::ClientID id, const std::string& body)
    {
        // One client's bad message or failing command must not end the helper
        // for everyone: it is logged and the connection stays.
        try {
            std::istringstream in(body);
            boost::shared_ptr<bvIPC::Command> command;
            if (!bvAPP::restore(command, in) || !command) {
                BV_LOG_ERROR(getLogger(), "Could not deserialize command.");
                return;
            }
            bvIPC::MessageServerResponder responder(*server, id, bvIPC::CommandSerializer(&bvAPP::save));
            bvIPC::PeerCredentials caller = server->peerCredentials(id);
            bvVPN::Requester requester = requesterFor(id);
            addInterfaces(responder.interfaces(), &caller, &requester);
            const bvCOR::LogSession session(logSessionOf(caller, id));
            command->perform(responder);
        } catch (const std::exception& error) {
            BV_LOG_ERROR(getLogger(), "Command failed: " << error.what());
        }
    }

    void onClientConnected(bvIPC::MessageServer::ClientID id)
    {
        const bvIPC::PeerCredentials caller = server->peerCredentials(id);
        const std::string logSession = logSessionOf(caller, id);
        // This life of the helper is for the member whose connection started it:
        // its banner and ending lines are theirs to pay for, or leaving and
        // coming back would grow the log at no cost to them.
        if (caller.known()) bvAPP::chargeLifeTo(logSession);
        const bvCOR::LogSession session(logSession);
        BV_LOG_INFO(getLogger(), "Client connected.");
        ++clientCount;
        clients.insert(id);
        logSessions[id] = logSession;
        // The user's own drop folder is there before their client writes to it.
        std::string reason;
        if (caller.known() &&
            !bvVPN::DropFolder::prepare(settings.dropFolder, caller.uid, caller.gid, staleFolders, reason))
            BV_LOG_ERROR(getLogger(), "No drop folder for uid " << caller.uid << ": " << reason);
    }

    void onClientDisconnected(bvIPC::MessageServer::ClientID id)
    {
        const auto logged = logSessions.find(id);
        const bvCOR::LogSession session(logged != logSessions.end() ? logged->second : std::string());
        if (logged != logSessions.end()) logSessions.erase(logged);
        BV_LOG_INFO(getLogger(), "Client disconnected.");
        --clientCount;
        clients.erase(id);
        if (clientCount != 0) {
            endTunnelOfAbsentOwner();
            return;
        }
        // The helper is ending already (a stop signal, an update) and the server's
        // stop is what closes this client: that end was said and is on its way.
        if (ending) {
            endTunnel();
            return;
        }
        // The helper ends once the tunnel has; meanwhile this thread serves whoever
        // comes (an OpenVPN that hangs is given the stop limit, twice).
        if (!beginTunnelEnd()) endHelper();
    }

    // Called once nobody is left and no tunnel runs.
    void endHelper()
    {
        BV_LOG_INFO(getLogger(), "Terminating daemon.");
        // A client that connected meanwhile is served and the helper stays: the
        // timer's handler runs after connections already accepted have been
        // counted.
        const auto shutdown = boost::make_shared<boost::asio::steady_timer>(io, std::chrono::milliseconds(0));
        shutdown->async_wait([this, shutdown](const boost::system::error_code& error) {
            if (!error && clientCount == 0) stop();
        });
    }

    // Stops a running tunnel, or cancels one being made, without waiting; true
    // when an end (this one, or a Stop or Cancel a client asked for) is under
    // way, whose "stopped" onTunnelStopped() then hears. A Start meanwhile is
    // refused, as during any Stop: to the tunnel's owner with "disconnected"
    // and "stopped", to anyone else as the tunnel of another user.
    bool beginTunnelEnd()
    {
        if (service.isStarted()) {
            BV_LOG_INFO(getLogger(), "VPN Service still running.  Terminating...");
            tunnelEndSaid = "Finished terminating VPN service.";
            service.stopAsync();
        } else if (service.isStarting()) {
            BV_LOG_INFO(getLogger(), "VPN Service is connecting.  Canceling...");
            tunnelEndSaid = "Finished canceling VPN service.";
            service.cancelAsync();
        } else if (!tunnelEnding && !service.stopUnderWay()) {
            return false;
        }
        // Even when the service stopped on its own just now: its "stopped" was
        // raised after this, or is queued here already.
        tunnelEnding = true;
        return true;
    }

    // On the I/O thread, for each "stopped" the service raised.
    void onTunnelStopped()
    {
        // A Start refused while the end is under way is told "stopped" too.
        if (!tunnelEnding || service.stopUnderWay()) return;
        tunnelEnding = false;
        if (!tunnelEndSaid.empty()) BV_LOG_INFO(getLogger(), tunnelEndSaid);
        tunnelEndSaid.clear();
        // A client who came meanwhile is served, and the helper stays for them.
        if (clientCount != 0 || ending) return;
        if (!beginTunnelEnd()) endHelper();
    }

    void onStopSignal(int number)
    {
        // A signal noted while setting up and another caught since are one stop.
        if (ending) return;
        ending = true;
        BV_LOG_INFO(getLogger(), "Asked to stop by " << (number == SIGTERM ? "SIGTERM" : "SIGINT")
                                                    << ": ending the tunnel and the helper.");
        endTunnel();
        BV_LOG_INFO(getLogger(), "Terminating daemon.");
        // Behind the notifications the tunnel's end queued: the clients hear them.
        boost::asio::post(io, [this] { stop(); });
    }

    // A running tunnel is stopped, one being made cancelled.
    void endTunnel()
    {
        if (service.isStarted()) {
            BV_LOG_INFO(getLogger(), "VPN Service still running.  Terminating...");
            service.stop();
            BV_LOG_INFO(getLogger(), "Finished terminating VPN service.");
        } else if (service.isStarting()) {
            BV_LOG_INFO(getLogger(), "VPN Service is connecting.  Canceling...");
            service.cancel();
            BV_LOG_INFO(getLogger(), "Finished canceling VPN service.");
        }
    }

    // Only its owner (and root) may stop a tunnel: once the owner's last
    // connection has closed, nobody connected could, and no one else could start
    // their own. It ends as it would if the owner's client had been the last.
    void endTunnelOfAbsentOwner()
    {
        const bvVPN::TunnelOwner owner = service.owner();
        if (!owner.known()) return;
        for (const bvIPC::MessageServer::ClientID id : clients) {
            const bvIPC::PeerCredentials peer = server->peerCredentials(id);
            if (peer.known() && peer.uid == owner.uid) return;
        }
        BV_LOG_INFO(getLogger(), "The tunnel's owner, uid " << owner.uid << ", has no connection left.");
        beginTunnelEnd();
    }

    void onVPNServiceConnected(const bvNET::Endpoint& endpoint)
    {
        sendNotification(boost::make_shared<bvVPN::StartedNotificationCommand>(endpoint));
    }

    void onVPNServiceFatalError(const std::string& message)
    {
        BV_LOG_ERROR(getLogger(), "VPN Fatal Error:" << message);
        sendConnectionStateCommand(Notification::FatalError);
    }

    void onVPNUpdateStarted()
    {
        // The helper itself is going: every client hears it.
        sendNotification(boost::make_shared<Notification>(Notification::UpdateStarted), bvVPN::TunnelOwner());
        // Raised on the stager's thread: the end is marked on the I/O thread, whose
        // state it is, behind the notification and charged to whom it was for.
        boost::asio::post(io, [this, session = bvCOR::LogSession::current()] {
            const bvCOR::LogSession charged(session);
            // A stop signal or the last client's leaving decided the end first:
            // it said so and posted the stop already.
            if (ending) return;
            ending = true;
            BV_LOG_INFO(getLogger(), "Terminating daemon.");
            stop();
        });
    }

    // The installed program is another version now: the tunnel ends as when the
    // last client leaves, and so does the helper. Its clients see it go and
    // connect again, which starts the installed program on the socket.
    void makeWayForReplacement()
    {
        // Asked again (two requests in one read), or the end was decided
        // already (a stop signal, an update): it was said and is on its way.
        if (ending) return;
        ending = true;
        endTunnel();
        BV_LOG_INFO(getLogger(), "Terminating daemon.");
        boost::asio::post(io, [this] { stop(); });
    }

    // Only the client that asked for the update hears of the failure, from the
    // command itself.
    void onVPNUpdateError(const std::string& message) { BV_LOG_ERROR(getLogger(), "VPN Fatal Error:" << message); }

    void sendConnectionStateCommand(Notification::Type type)
    {
        sendNotification(boost::make_shared<Notification>(type));
    }

    // News of the tunnel goes to the user whose tunnel it is, to each of their
    // sessions, and to nobody else: another user's client must neither take it
    // for its own tunnel nor report its failures. Taken now, on the service's
    // thread, so that a later Start does not redirect what this one raised.
    void sendNotification(const boost::shared_ptr<bvIPC::Command>& command)
    {
        sendNotification(command, service.lastOwner());
    }

    // The service reports from its own threads, while the server belongs to the
    // I/O thread: the sending is handed over there, in the order raised. An
    // unknown audience (the helper's own start, the update) is every client.
    void sendNotification(const boost::shared_ptr<bvIPC::Command>& command, const bvVPN::TunnelOwner& audience)
    {
        boost::asio::post(io, [this, command, audience] {
            if (!server) return;
            const std::string body = bvIPC::CommandSerializer(&bvAPP::save)(*command);
            if (!audience.known()) {
                server->sendMessage(body);
                return;
            }
            for (const bvIPC::MessageServer::ClientID id : clients) {
                const bvIPC::PeerCredentials peer = server->peerCredentials(id);
                if (peer.known() && peer.uid == audience.uid) server->sendMessage(id, body);
            }
        });
    }

    bvAI::AppInfo info;
    bvAPP::VPN::Application frame;
    boost::shared_ptr<boost::thread> thread;
    boost::asio::io_context io;
    boost::asio::signal_set stopSignals{io};
    std::unique_ptr<bvIPC::MessageServer> server;
    int runState = Stopped;
    boost::mutex mutex;
    const bvVPN::HelperSettings settings;
    bvVPN::Service service;
    bvVPN::UpdateStager updateStager;
    bvVPN::StaleFolders staleFolders;  // waited for at the end, before logging stops
    bvAPP::ReplacedHelperRestart restart;
    unsigned long long clientCount = 0;
    bool ending = false;  // I/O thread only: the helper's end was decided, for good
    bool tunnelEnding = false;  // I/O thread only: a tunnel's end is under way, its "stopped" awaited
    std::string tunnelEndSaid;  // I/O thread only: what is logged once it has ended
    std::set<bvIPC::MessageServer::ClientID> clients;  // I/O thread only
    std::map<bvIPC::MessageServer::ClientID, std::string> logSessions;  // whom each client's lines are charged to
};

Application::Application(const std::string& name) : m_impl(boost::make_shared<Impl>(name))
{
}

void Application::start()
{
    m_impl->start();
}

void Application::startAsync()
{
    m_impl->startAsync();
}

void Application::stop()
{
    m_impl->stop();
}

}  // namespace bvDMN

namespace bvDaemonApp {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("daemon_app");
}

bvCOR::Logger Logging::getLogger()
{
    return bvDaemonApp::getLogger();
}

}  // namespace bvDaemonApp
