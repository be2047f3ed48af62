/*
 * Runs the listening end of the channel: one Server per protocol (loopback TCP and Unix socket)
 * accepts connections, checks Unix peers' credentials and per-user limits, takes a client id from
 * the SessionIDAllocator both servers share through ServerShared, and runs one Session per client.
 * Each Session's signals return to its Server, which maps the session back to its id and raises
 * its own signals; Impl forwards both servers' signals into the ones MessageServer exposes.
 * Accepting pauses while the allocator has no free id and resumes when its availability signal
 * fires. Impl::stop takes each server out of its member and shuts it down, counting client drains
 * so the caller's callback runs once.
 */
#include "components/ipc/bvIPCMessageServer.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include "components/core/bvCORAccountDatabase.h"
#include "components/core/thread/bvCORLogSession.h"
#include "components/ipc/bvIPCLogger.h"
#include "components/ipc/bvIPCSessionImpl.h"

namespace bvIPC {

namespace {

using ClientID = MessageServer::ClientID;

// Pause before accepting again after an accept error (EMFILE and the like),
// so a listener that keeps failing does not spin.
constexpr std::chrono::milliseconds kAcceptRetryDelay(100);

// Hands out client ids and enforces the optional client limit, shared by the
// TCP and the Unix-socket listener. An id is never handed out twice in the
// server's life: an answer addressed to a client that has gone must not reach
// whoever connects next.
class SessionIDAllocator
{
public:
    using AvailabilitySignal = boost::signals2::signal<void(bool available)>;

    // Fires only on a change: false when an allocation fills the limit, true when a release or a
    // raised limit frees a place. It is raised while the mutex is held, and the mutex is
    // recursive, so a slot that calls available() on the same thread does not deadlock.
    AvailabilitySignal& sigSessionAvailabilityChanged() { return m_sigSessionAvailabilityChanged; }

    bool available() const
    {
        boost::recursive_mutex::scoped_lock lock(m_mutex);
        // With m_limit 0 this is always true; otherwise it holds while fewer ids are in use than
        // the limit.
        return availableLocked();
    }

    // 0 when no id can be given.
    ClientID allocSessionID()
    {
        boost::recursive_mutex::scoped_lock lock(m_mutex);
        if (!availableLocked())
            return 0;
        // Pre-increment means the first id is 1, so 0 stays free to mean failure.
        const ClientID id = ++m_lastIssued;
        m_inUse.insert(id);
        // Example with limit 2 and id 1 in use: id 2 is issued, two are in use, nothing more is
        // available, and subscribers hear false.
        if (!availableLocked())
            m_sigSessionAvailabilityChanged(false);
        return id;
    }

    void releaseSessionID(ClientID id)
    {
        boost::recursive_mutex::scoped_lock lock(m_mutex);
        // Checked before erasing, so true is raised only on the step from full to not full.
        // Erasing an id that is not in use changes nothing.
        const bool wasAvailable = availableLocked();
        m_inUse.erase(id);
        if (!wasAvailable && availableLocked())
            m_sigSessionAvailabilityChanged(true);
    }

    void setMaxClients(unsigned long count)
    {
        boost::recursive_mutex::scoped_lock lock(m_mutex);
        const bool wasAvailable = availableLocked();
        // Example: three clients in use and the limit lowered to 2. availableLocked turns false
        // and false is signalled, but nobody is closed; ids free up only as clients leave. The
        // value is narrowed to 32 bits.
        m_limit = static_cast<std::uint32_t>(count);
        const bool nowAvailable = availableLocked();
        if (wasAvailable != nowAvailable)
            m_sigSessionAvailabilityChanged(nowAvailable);
    }

    unsigned long maxClients() const
    {
        boost::recursive_mutex::scoped_lock lock(m_mutex);
        return m_limit;
    }

    std::size_t numInUse() const
    {
        boost::recursive_mutex::scoped_lock lock(m_mutex);
        return m_inUse.size();
    }

    bool inUse(ClientID id) const
    {
        boost::recursive_mutex::scoped_lock lock(m_mutex);
        // Counts the ids of both listeners, so this answers for a client on either one.
        return m_inUse.count(id) != 0;
    }

private:
    bool availableLocked() const { return m_limit == 0 || m_inUse.size() < m_limit; }

    AvailabilitySignal m_sigSessionAvailabilityChanged;
    std::uint32_t m_limit = 0;
    // 64 bits: counting up one a connection, it never comes round again.
    ClientID m_lastIssued = 0;
    std::set<ClientID> m_inUse;
    mutable boost::recursive_mutex m_mutex;
};

// What both listeners share with the message server; it outlives whichever of
// them a pending handler still holds.
struct ServerShared
{
    // Shared by pointer; each Server and the Impl hold a reference, so it lives as long as any of
    // them. Impl setters change it in place, and a change reaches both listeners at their next
    // accept or close.
    SessionIDAllocator allocator;
    std::string authorisedGroup = MessageServer::kDefaultAuthorisedGroup;
    unsigned long maxClientsPerUser = 0;
    // Zero leaves new clients without a silence timer (onAccept arms one only above zero).
    std::chrono::milliseconds silentClientLimit{0};
    std::chrono::milliseconds drainLimit{2000};
    std::size_t maxQueuedBytes = kDefaultMaxQueuedBytes;
};

// A local user's connections are charged to that user, whatever they make the
// server log; a peer of no known user is charged to whoever the caller is.
std::string logSessionOf(const PeerCredentials& peer)
{
    return peer.known() ? bvCOR::LogSession::ofUser(peer.uid) : std::string();
}

// TCP peers are on the loopback address; there is no credential to check.
bool peerAuthorised(boost::asio::ip::tcp::socket&, const std::string&, PeerCredentials&)
{
    // Leaves `peer` default, so a TCP client's credentials are never known(); the per-user limit
    // and peerCredentials skip it.
    return true;
}

// The peer's supplementary groups as they were when it connected.
bool peerGroups(int fd, std::vector<gid_t>& groups)
{
    // Starts with room for 64 groups. A peer in more of them makes the first call fail with
    // ERANGE, and the code takes the length that failed call reports as the size to resize to
    // before asking again.
    groups.resize(64);
    socklen_t length = static_cast<socklen_t>(groups.size() * sizeof(gid_t));
    if (getsockopt(fd, SOL_SOCKET, SO_PEERGROUPS, groups.data(), &length) != 0) {
        if (errno != ERANGE)
            return false;
        groups.resize(length / sizeof(gid_t));
        if (getsockopt(fd, SOL_SOCKET, SO_PEERGROUPS, groups.data(), &length) != 0)
            return false;
    }
    // Shrinks to the count actually written, so the vector holds only the peer's groups.
    groups.resize(length / sizeof(gid_t));
    return true;
}

bool peerInGroup(const PeerCredentials& credentials, const std::string& groupName)
{
    gid_t allowed = 0;
    // An authorised group name that does not resolve admits nobody here; root is still let in by
    // the caller.
    if (!bvCOR::findGroupId(groupName, allowed))
        return false;
    // Both the primary gid and the supplementary groups count as membership.
    return credentials.gid == allowed ||
           std::find(credentials.groups.begin(), credentials.groups.end(), allowed) != credentials.groups.end();
}

bool peerAuthorised(boost::asio::local::stream_protocol::socket& socket, const std::string& groupName,
                    PeerCredentials& peer)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    const int fd = socket.native_handle();
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        BV_LOG_WARN(getLogger(), "Refused a connection: its peer's credentials cannot be read: "
                                 << std::strerror(errno));
        return false;
    }
    peer.pid = credentials.pid;
    peer.uid = credentials.uid;
    peer.gid = credentials.gid;
    const bool groupsKnown = peerGroups(fd, peer.groups);
    // Root is let in even when its groups cannot be read. Anyone else needs readable groups that
    // include the authorised group, so a failed group read refuses the peer even when its primary
    // gid matches.
    if (credentials.uid == 0 || (groupsKnown && peerInGroup(peer, groupName)))
        return true;
    // Charges the refusal warning to the refused user's log session.
    const bvCOR::LogSession charged(logSessionOf(peer));
    BV_LOG_WARN(getLogger(), "Refused a connection from uid " << credentials.uid << " pid "
                             << credentials.pid << ": neither root nor in group \"" << groupName
                             << "\".");
    return false;
}

// One listener and its clients.
template <typename Protocol>
class Server : public boost::enable_shared_from_this<Server<Protocol>>
{
public:
    using SessionT = Session<Protocol>;
    using SessionPtr = boost::shared_ptr<SessionT>;
    using Acceptor = typename Protocol::acceptor;

    // Does not start accepting: begin() must follow once a shared pointer owns the server.
    Server(boost::asio::io_context& ioContext, boost::shared_ptr<ServerShared> shared, Acceptor acceptor)
        : m_ioContext(ioContext),
          m_acceptor(std::move(acceptor)),
          m_shared(std::move(shared)),
          m_retryTimer(ioContext)
    {
    }

    ~Server() { shutdown(); }

    MessageServer::ClientSignal sigClientConnected;
    MessageServer::ClientSignal sigClientDisconnected;
    MessageServer::MessageSignal sigMessageReceived;

    // Called once the server is owned by a shared pointer.
    void begin()
    {
        using Slot = SessionIDAllocator::AvailabilitySignal::slot_type;
        // Tracking shared_from_this disconnects the slot automatically once the server is
        // destroyed, so the allocator never calls into a freed server. It cannot be done in the
        // constructor because shared_from_this needs an owning pointer.
        m_availability = m_shared->allocator.sigSessionAvailabilityChanged().connect(
            Slot([this](bool available) { onSessionAvailabilityChanged(available); })
                .track(this->shared_from_this()));
        startAccept();
    }

    Acceptor& acceptor() { return m_acceptor; }

    // Closes every client (each raises sigClientDisconnected) and the listener.
    // Each client's queued output drains for a bounded time; `drained` is called
    // once for every client whose connection has then been shut down.
    void shutdown(const std::function<void()>& drained = nullptr)
    {
        if (m_shutDown)
            return;
        m_shutDown = true;
        // Disconnected first, so the releases below, which may make the allocator available again,
        // do not restart accepting on a server that is going away.
        m_availability.disconnect();
        while (!m_clients.empty()) {
            auto entry = m_clients.begin();
            const ClientID id = entry->first;
            // Moved out and erased before any signal is raised, so a subscriber calling back in
            // sees the client already gone and the loop never visits it twice.
            Client client = std::move(entry->second);
            m_clients.erase(entry);
            m_ids.erase(client.session.get());
            const bvCOR::LogSession charged(client.session->logSession());
            // With these slots gone, the session's own close later does not reach
            // onClientDisconnected, so each client is reported exactly once, here.
            client.disconnected.disconnect();
            client.messageReceived.disconnect();
            if (client.silence)
                client.silence->cancel();
            // The session keeps itself going while it drains; `drained` is passed on unchanged and
            // called once per client, which Impl::stop counts on.
            client.session->closeAfterDrain(m_shared->drainLimit, drained);
            m_shared->allocator.releaseSessionID(id);
            sigClientDisconnected(id);
        }
        // Dropping the pending session and closing the acceptor aborts any accept in flight; its
        // handler holds its own copy of the session and only frees it.
        m_pending.reset();
        m_retryTimer.cancel();
        boost::system::error_code ignored;
        m_acceptor.close(ignored);
    }

    std::size_t numSessions() const { return m_clients.size(); }

    bool holds(ClientID id) const { return m_clients.count(id) != 0; }

    bool sendMessage(ClientID id, const std::string& body)
    {
        auto found = m_clients.find(id);
        if (found == m_clients.end())
            return false;
        // The session may refuse the body; its result is passed through.
        return found->second.session->sendMessage(body);
    }

    PeerCredentials peerCredentials(ClientID id) const
    {
        auto found = m_clients.find(id);
        return found == m_clients.end() ? PeerCredentials() : found->second.credentials;
    }

    void sendMessage(const std::string& body)
    {
        // Results are ignored: a refused body on one client does not stop the broadcast to the
        // rest.
        for (auto& entry : m_clients)
            entry.second.session->sendMessage(body);
    }

private:
    struct Client
    {
        SessionPtr session;
        PeerCredentials credentials;
        boost::signals2::connection disconnected;
        boost::signals2::connection messageReceived;
        // Armed until the client's first message; closes a client that never speaks.
        boost::shared_ptr<boost::asio::steady_timer> silence;
    };

    std::size_t clientsOfUser(uid_t uid) const
    {
        // Counts only this listener's clients; the per-user limit is enforced per listener.
        return std::count_if(m_clients.begin(), m_clients.end(),
                             [uid](const auto& entry) { return entry.second.credentials.uid == uid; });
    }

    void startAccept()
    {
        // At most one accept is in flight. While a retry timer is armed or the server is shut
        // down, the next accept is left to the timer or not started at all.
        if (m_shutDown || m_pending || m_retrying)
            return;
        // Nothing is accepted while the allocator is full; onSessionAvailabilityChanged restarts
        // accepting once an id is released or the limit rises.
        if (!m_shared->allocator.available()) {
            BV_LOG_INFO(getLogger(), "Not accepting new connections since no more sessions available");
            return;
        }
        // The session is built first so the accept can fill its socket directly.
        m_pending = boost::make_shared<SessionT>(m_ioContext);
        // A completion queued before this server went away must only free its session.
        boost::weak_ptr<Server> weak = this->weak_from_this();
        SessionPtr session = m_pending;
        m_acceptor.async_accept(session->socket(), [weak, session](const boost::system::error_code& error) {
            if (auto self = weak.lock())
                self->onAccept(session, error);
        });
    }

    void onAccept(const SessionPtr& session, const boost::system::error_code& error)
    {
        // Returns before touching m_pending: a cancel from onSessionAvailabilityChanged has
        // already cleared it, and a cancel during shutdown needs nothing.
        if (error == boost::asio::error::operation_aborted) {
            BV_LOG_INFO(getLogger(), "Detected accept cancelled.");
            return;
        }
        if (m_shutDown)
            return;
        // Only the accept this server still waits on clears the pending state; a
        // completion queued before a cancel belongs to an accept already given up.
        if (m_pending == session)
            m_pending.reset();
        if (error) {
            BV_LOG_WARN(getLogger(), "Server<Protocol>::onAccept: " << error.message());
            // Any other accept error waits kAcceptRetryDelay before trying again instead of
            // looping on the failure.
            retryAcceptLater();
            return;
        }
        PeerCredentials credentials;
        // Runs before the session starts, so a refused peer's bytes are never read. Each refusal
        // path below closes the socket and goes straight back to accepting.
        if (!peerAuthorised(session->socket(), m_shared->authorisedGroup, credentials)) {
            boost::system::error_code ignored;
            session->socket().close(ignored);
            startAccept();
            return;
        }
        // From the accept on, what this connection makes us log is its peer's.
        session->setLogSession(logSessionOf(credentials));
        const bvCOR::LogSession charged(session->logSession());
        // One user holding many connections must not use up the others' places.
        if (credentials.known() && m_shared->maxClientsPerUser != 0 &&
            clientsOfUser(credentials.uid) >= m_shared->maxClientsPerUser) {
            BV_LOG_WARN(getLogger(), "Refused a connection from uid " << credentials.uid << " pid "
                                     << credentials.pid << ": it already holds "
                                     << m_shared->maxClientsPerUser << " connections.");
            boost::system::error_code ignored;
            session->socket().close(ignored);
            startAccept();
            return;
        }
        const ClientID id = m_shared->allocator.allocSessionID();
        // Reached only when the limit filled between startAccept's check and now. The session is
        // stopped and startAccept, finding nothing available, returns until an id comes back.
        if (id == 0) {
            BV_LOG_WARN(getLogger(), "No session IDs available.");
            session->stop();
            startAccept();
            return;
        }
        auto self = this->shared_from_this();
        using DisconnectedSlot = typename SessionT::DisconnectedSignal::slot_type;
        using MessageSlot = typename SessionT::MessageReceivedSignal::slot_type;
        Client client;
        client.session = session;
        client.credentials = credentials;
        // Set before start() so the first reply is already bounded.
        session->setMaxQueuedBytes(m_shared->maxQueuedBytes);
        if (m_shared->silentClientLimit.count() > 0)
            client.silence = armSilenceTimer(session);
        // Both slots are tracked to this server, so a session that outlives it signals nobody.
        client.disconnected = session->sigDisconnected().connect(
            DisconnectedSlot([this](SessionPtr s) { onClientDisconnected(s); }).track(self));
        client.messageReceived = session->sigMessageReceived().connect(
            MessageSlot([this](SessionPtr s, const std::string& body) { onMessageReceived(s, body); })
                .track(self));
        // m_ids and m_clients are filled together and emptied together in shutdown and
        // onClientDisconnected; onClientDisconnected relies on an id found in m_ids being in
        // m_clients.
        m_ids[session.get()] = id;
        m_clients[id] = std::move(client);
        // Started only after the maps are filled, so its first signal already finds its id.
        session->start();
        startAccept();
        // Raised last, so a subscriber that answers with sendMessage(id) finds the client
        // registered.
        sigClientConnected(id);
    }

    boost::shared_ptr<boost::asio::steady_timer> armSilenceTimer(const SessionPtr& session)
    {
        // Constructed with a duration, the timer expires that long after the accept.
        auto timer = boost::make_shared<boost::asio::steady_timer>(m_ioContext, m_shared->silentClientLimit);
        // A weak reference: the timer does not keep a closed client alive, and a client that
        // already went away is ignored when the timer fires.
        boost::weak_ptr<SessionT> weak = session;
        const auto limit = m_shared->silentClientLimit;
        timer->async_wait([weak, limit](const boost::system::error_code& error) {
            // A cancel, from the first message or a disconnect, arrives as an error and closes
            // nothing.
            if (error)
                return;
            if (SessionPtr silent = weak.lock()) {
                const bvCOR::LogSession charged(silent->logSession());
                BV_LOG_INFO(getLogger(), "Closing a client that sent nothing within " << limit.count() << " ms.");
                // stop() can throw here; the exception is caught and logged so it does not escape
                // from the I/O context's handler.
                try {
                    silent->stop();
                } catch (const boost::system::system_error& closeError) {
                    BV_LOG_WARN(getLogger(), "Closing a client's socket failed: " << closeError.what());
                }
            }
        });
        return timer;
    }

    void retryAcceptLater()
    {
        // Blocks startAccept and the availability handler from starting an accept until the timer
        // has fired.
        m_retrying = true;
        boost::weak_ptr<Server> weak = this->weak_from_this();
        m_retryTimer.expires_after(kAcceptRetryDelay);
        m_retryTimer.async_wait([weak](const boost::system::error_code& error) {
            if (error)
                return;
            if (auto self = weak.lock()) {
                // Cleared before startAccept so it does not see itself still retrying.
                self->m_retrying = false;
                self->startAccept();
            }
        });
    }

    void onSessionAvailabilityChanged(bool available)
    {
        if (available) {
            // Restarts only an idle live listener; an accept already pending or a retry already
            // armed is left alone.
            if (!m_pending && !m_retrying && !m_shutDown) {
                BV_LOG_INFO(getLogger(), "Detected sessions available again, accepting connections.");
                startAccept();
            }
            return;
        }
        if (!m_pending)
            return;
        BV_LOG_INFO(getLogger(), "No more sessions available, closing accepting socket.");
        // Cleared before the cancel, so the aborted completion, which onAccept drops at its
        // operation_aborted check, does not find itself still pending.
        m_pending.reset();
        boost::system::error_code error;
        m_acceptor.cancel(error);
        if (error)
            BV_LOG_WARN(getLogger(), "Error while cancelling accept: " << error.message());
    }

    void onClientDisconnected(const SessionPtr& session)
    {
        // A session that shutdown already removed, or one that never reached the maps, is not in
        // m_ids and is ignored.
        auto found = m_ids.find(session.get());
        if (found == m_ids.end())
            return;
        const ClientID id = found->second;
        m_ids.erase(found);
        auto entry = m_clients.find(id);
        Client client = std::move(entry->second);
        m_clients.erase(entry);
        client.disconnected.disconnect();
        client.messageReceived.disconnect();
        if (client.silence)
            client.silence->cancel();
        // Released before the signal; if this frees the last place, accepting resumes through
        // onSessionAvailabilityChanged.
        m_shared->allocator.releaseSessionID(id);
        // Last: a subscriber may stop or destroy the message server.
        sigClientDisconnected(id);
    }

    void onMessageReceived(const SessionPtr& session, const std::string& body)
    {
        auto found = m_ids.find(session.get());
        if (found == m_ids.end())
            return;
        const ClientID id = found->second;
        auto client = m_clients.find(id);
        // Only the first message cancels and drops the silence timer; later messages find it
        // already reset.
        if (client != m_clients.end() && client->second.silence) {
            client->second.silence->cancel();
            client->second.silence.reset();
        }
        sigMessageReceived(id, body);
    }

    boost::asio::io_context& m_ioContext;
    Acceptor m_acceptor;
    boost::shared_ptr<ServerShared> m_shared;
    // Also the session whose socket the pending accept fills.
    SessionPtr m_pending;  // set while an accept is pending
    boost::signals2::connection m_availability;
    boost::asio::steady_timer m_retryTimer;
    bool m_retrying = false;
    bool m_shutDown = false;
    std::map<ClientID, Client> m_clients;
    // Session signals carry the session, not its id; this maps it back.
    std::map<SessionT*, ClientID> m_ids;
};

using TCPServer = Server<boost::asio::ip::tcp>;
using LocalServer = Server<boost::asio::local::stream_protocol>;

// Unix socket paths on Linux hold up to 107 bytes (108 with the NUL).
constexpr std::size_t kMaxSocketPathLength = sizeof(sockaddr_un::sun_path) - 1;

}  // namespace

class MessageServer::Impl
{
public:
    // ServerShared is created here, not per listener, so both listeners draw on one id space and
    // one set of limits.
    explicit Impl(boost::asio::io_context& ioContext)
        : m_ioContext(ioContext), m_shared(boost::make_shared<ServerShared>())
    {
    }

    ~Impl()
    {
        // Called without a drain callback; each client's queued output still drains for the drain
        // limit.
        stopServer(m_localServer, nullptr);
        stopServer(m_tcpServer, nullptr);
    }

    ClientSignal sigClientConnected;
    ClientSignal sigClientDisconnected;
    MessageSignal sigMessageReceived;

    void startTCP(unsigned short port)
    {
        if (m_tcpServer)
            return;
        using boost::asio::ip::tcp;
        // Binds the loopback address only. With port 0 the system picks one, which tcpPort reads
        // back from the acceptor. Any failing step throws before m_tcpServer is set, so a later
        // call may try again.
        const tcp::endpoint endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), port);
        tcp::acceptor acceptor(m_ioContext);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(boost::asio::socket_base::max_listen_connections);
        m_tcpServer = boost::make_shared<TCPServer>(m_ioContext, m_shared, std::move(acceptor));
        connectServerSignals(*m_tcpServer);
        m_tcpServer->begin();
        BV_LOG_INFO(getLogger(), "Started TCP Message Server on port " << tcpPort() << ".");
    }

    void startLocal(const std::string& path)
    {
        if (m_localServer)
            return;
        using boost::asio::local::stream_protocol;
        // Example: a 108-byte path throws ENAMETOOLONG here, before a socket is opened.
        if (path.size() > kMaxSocketPathLength)
            throw boost::system::system_error(
                boost::system::error_code(ENAMETOOLONG, boost::system::system_category()),
                "socket path longer than " + std::to_string(kMaxSocketPathLength) + " bytes");
        const stream_protocol::endpoint endpoint(path);
        stream_protocol::acceptor acceptor(m_ioContext);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(stream_protocol::acceptor::reuse_address(true));
        acceptor.bind(endpoint);  // an existing file at path fails here
        acceptor.listen(boost::asio::socket_base::max_listen_connections);
        startLocalServer(std::move(acceptor));
    }

    void startWithListeningSocket(int socket)
    {
        if (m_localServer)
            return;
        using boost::asio::local::stream_protocol;
        stream_protocol::acceptor acceptor(m_ioContext);
        boost::system::error_code error;
        // Wraps a descriptor that is already listening; no bind or listen is done here.
        acceptor.assign(stream_protocol(), socket, error);
        if (error)
            throw boost::system::system_error(error, "assign");
        startLocalServer(std::move(acceptor));
    }

    void stop(const std::function<void()>& drained)
    {
        // Without a callback there is nothing to count: both servers are shut down and drains run
        // on their own.
        if (!drained) {
            stopServer(m_tcpServer, nullptr);
            stopServer(m_localServer, nullptr);
            return;
        }
        // One count for each client plus one for this call, so `drained` runs
        // once, after the last connection was shut down, and never inside stop().
        auto remaining = boost::make_shared<std::size_t>(1);
        boost::asio::io_context& io = m_ioContext;
        auto oneDone = [remaining, drained, &io] {
            if (--*remaining == 0)
                boost::asio::post(io, drained);
        };
        // Counted before stopServer, which empties the client maps.
        if (m_tcpServer)
            *remaining += m_tcpServer->numSessions();
        if (m_localServer)
            *remaining += m_localServer->numSessions();
        stopServer(m_tcpServer, oneDone);
        stopServer(m_localServer, oneDone);
        oneDone();
    }

    unsigned short tcpPort() const
    {
        if (!m_tcpServer)
            return 0;
        boost::system::error_code error;
        const auto endpoint = m_tcpServer->acceptor().local_endpoint(error);
        // Any failure to read the bound endpoint is reported as 0, the same as having no TCP
        // listener.
        return error ? 0 : endpoint.port();
    }

    // Takes effect at once through the allocator's signal: a lowered limit cancels a pending
    // accept and a raised one restarts accepting.
    void setMaxClients(unsigned long count) { m_shared->allocator.setMaxClients(count); }
    unsigned long maxClients() const { return m_shared->allocator.maxClients(); }
    // Read at each accept, so only later connections are checked against the new group.
    void setAuthorisedGroup(const std::string& group) { m_shared->authorisedGroup = group; }
    void setMaxClientsPerUser(unsigned long count) { m_shared->maxClientsPerUser = count; }
    void setSilentClientLimit(std::chrono::milliseconds limit) { m_shared->silentClientLimit = limit; }
    void setDrainLimit(std::chrono::milliseconds limit) { m_shared->drainLimit = limit; }
    void setMaxQueuedBytes(std::size_t bytes) { m_shared->maxQueuedBytes = bytes; }

    PeerCredentials peerCredentials(ClientID clientID) const
    {
        // Only Unix-socket clients carry credentials; a TCP or unknown id gets a default value
        // that is not known().
        if (m_localServer && m_localServer->holds(clientID))
            return m_localServer->peerCredentials(clientID);
        return PeerCredentials();
    }
    std::string authorisedGroup() const { return m_shared->authorisedGroup; }

    bool sendMessage(ClientID clientID, const std::string& body)
    {
        // Ids come from one shared allocator, so an id is held by at most one of the two servers;
        // TCP is asked first.
        if (m_tcpServer && m_tcpServer->holds(clientID))
            return m_tcpServer->sendMessage(clientID, body);
        return m_localServer && m_localServer->sendMessage(clientID, body);
    }

    void sendMessage(const std::string& body)
    {
        if (m_tcpServer)
            m_tcpServer->sendMessage(body);
        if (m_localServer)
            m_localServer->sendMessage(body);
    }

    // Counted by the allocator under its mutex, across both listeners.
    std::size_t numClients() const { return m_shared->allocator.numInUse(); }
    bool isConnected(ClientID clientID) const { return m_shared->allocator.inUse(clientID); }

private:
    template <typename ServerT>
    void connectServerSignals(ServerT& server)
    {
        // Connecting the Impl's signal as a slot forwards every server signal to the Impl's
        // subscribers unchanged.
        server.sigClientConnected.connect(sigClientConnected);
        server.sigClientDisconnected.connect(sigClientDisconnected);
        server.sigMessageReceived.connect(sigMessageReceived);
    }

    void startLocalServer(boost::asio::local::stream_protocol::acceptor acceptor)
    {
        m_localServer = boost::make_shared<LocalServer>(m_ioContext, m_shared, std::move(acceptor));
        connectServerSignals(*m_localServer);
        m_localServer->begin();
    }

    // Closes the listener and its clients now, even while a handler still
    // holds the server for a moment.
    template <typename ServerT>
    static void stopServer(boost::shared_ptr<ServerT>& server, const std::function<void()>& drained)
    {
        // The member is emptied before shutdown runs, so a second stopServer or a subscriber
        // calling in during sigClientDisconnected finds no server; the local copy keeps the server
        // alive until shutdown returns.
        boost::shared_ptr<ServerT> stopping;
        stopping.swap(server);
        if (stopping)
            stopping->shutdown(drained);
    }

    boost::asio::io_context& m_ioContext;
    boost::shared_ptr<ServerShared> m_shared;
    boost::shared_ptr<TCPServer> m_tcpServer;
    boost::shared_ptr<LocalServer> m_localServer;
};

// Every public call forwards to the Impl, which is held by shared pointer.
MessageServer::MessageServer(boost::asio::io_context& ioContext)
    : m_impl(boost::make_shared<Impl>(ioContext))
{
}

void MessageServer::startTCP(unsigned short port) { m_impl->startTCP(port); }
void MessageServer::startLocal(const std::string& path) { m_impl->startLocal(path); }
void MessageServer::startWithListeningSocket(int socket) { m_impl->startWithListeningSocket(socket); }
void MessageServer::stop() { m_impl->stop(nullptr); }
void MessageServer::stop(const std::function<void()>& drained) { m_impl->stop(drained); }
unsigned short MessageServer::tcpPort() const { return m_impl->tcpPort(); }
void MessageServer::setMaxClients(unsigned long count) { m_impl->setMaxClients(count); }
unsigned long MessageServer::maxClients() const { return m_impl->maxClients(); }
void MessageServer::setAuthorisedGroup(const std::string& group) { m_impl->setAuthorisedGroup(group); }
std::string MessageServer::authorisedGroup() const { return m_impl->authorisedGroup(); }
void MessageServer::setMaxClientsPerUser(unsigned long count) { m_impl->setMaxClientsPerUser(count); }
void MessageServer::setSilentClientLimit(std::chrono::milliseconds limit) { m_impl->setSilentClientLimit(limit); }
void MessageServer::setDrainLimit(std::chrono::milliseconds limit) { m_impl->setDrainLimit(limit); }
void MessageServer::setMaxQueuedBytes(std::size_t bytes) { m_impl->setMaxQueuedBytes(bytes); }
PeerCredentials MessageServer::peerCredentials(ClientID clientID) const { return m_impl->peerCredentials(clientID); }
bool MessageServer::sendMessage(ClientID clientID, const std::string& body)
{
    return m_impl->sendMessage(clientID, body);
}
void MessageServer::sendMessage(const std::string& body) { m_impl->sendMessage(body); }
std::size_t MessageServer::numClients() const { return m_impl->numClients(); }
bool MessageServer::isConnected(ClientID clientID) const { return m_impl->isConnected(clientID); }
// These are the Impl's signals, fed by whichever listeners are running.
MessageServer::ClientSignal& MessageServer::sigClientConnected() { return m_impl->sigClientConnected; }
MessageServer::ClientSignal& MessageServer::sigClientDisconnected() { return m_impl->sigClientDisconnected; }
MessageServer::MessageSignal& MessageServer::sigMessageReceived() { return m_impl->sigMessageReceived; }

}  // namespace bvIPC
