#include "components/ipc/bvIPCMessageClient.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/optional.hpp>

#include "components/ipc/bvIPCLogger.h"
#include "components/ipc/bvIPCSessionImpl.h"

namespace bvIPC {

namespace {
// Unix socket paths on Linux hold up to 107 bytes (108 with the NUL).
constexpr std::size_t kMaxSocketPathLength = sizeof(sockaddr_un::sun_path) - 1;
}  // namespace

class MessageClient::Impl : public boost::enable_shared_from_this<MessageClient::Impl>
{
public:
    using TCPSession = Session<boost::asio::ip::tcp>;
    using LocalSession = Session<boost::asio::local::stream_protocol>;

    explicit Impl(boost::asio::io_context& ioContext) : m_ioContext(ioContext) {}

    ~Impl() { releaseSessions(); }

    ConnectFailedSignal sigConnectFailed;
    StateSignal sigConnected;
    StateSignal sigDisconnected;
    MessageSignal sigMessageReceived;

    void connectLocal(const std::string& path)
    {
        if (hasSession() || m_closing)
            return;
        // Checked before a session is kept, so a bad path leaves the client idle.
        if (path.size() > kMaxSocketPathLength)
            throw boost::system::system_error(
                boost::system::error_code(ENAMETOOLONG, boost::system::system_category()),
                "socket path longer than " + std::to_string(kMaxSocketPathLength) + " bytes");
        m_localSession = boost::make_shared<LocalSession>(m_ioContext);
        m_localPath = path;
        std::string refusal;
        if (socketFileRefused(path, refusal)) {
            // Never even connected to; reported from the I/O thread like any failed connect.
            boost::weak_ptr<Impl> weak = shared_from_this();
            auto session = m_localSession;
            boost::asio::post(m_ioContext, [weak, session, refusal] {
                auto self = weak.lock();
                if (self && !self->m_closing && self->m_localSession == session)
                    self->refuse(self->m_localSession, refusal);
            });
            return;
        }
        connect(m_localSession, boost::asio::local::stream_protocol::endpoint(path), m_localSession);
    }

    void requirePeerUid(uid_t uid) { m_requiredPeerUid = uid; }

    void holdUntilConnected()
    {
        boost::weak_ptr<Impl> weak = shared_from_this();
        boost::asio::dispatch(m_ioContext, [weak] {
            if (auto self = weak.lock())
                self->m_holding = true;
        });
    }

    void closeAfterDrain(std::chrono::milliseconds limit, std::function<void()> drained)
    {
        boost::weak_ptr<Impl> weak = shared_from_this();
        boost::asio::dispatch(m_ioContext, [weak, limit, drained] {
            if (auto self = weak.lock())
                self->drainOnIOThread(limit, drained);
            else if (drained)
                drained();
        });
    }

    void connectTCP(unsigned short port)
    {
        if (hasSession() || m_closing)
            return;
        m_tcpSession = boost::make_shared<TCPSession>(m_ioContext);
        const boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), port);
        connect(m_tcpSession, endpoint, m_tcpSession);
    }

    // Once closing, the drain ends the session: a disconnect then (a reconnect
    // timer firing during the quit) would drop what the drain still delivers.
    void disconnect()
    {
        if (m_closing)
            return;
        releaseSessions();
    }

    // Callable from any thread: the session belongs to the I/O thread, so the
    // body is handed there (at once when already on it, keeping the order of
    // sends and disconnects made on that thread).
    void sendMessage(const std::string& body)
    {
        boost::weak_ptr<Impl> weak = shared_from_this();
        boost::asio::dispatch(m_ioContext, [weak, body] {
            if (auto self = weak.lock())
                self->sendOnIOThread(body);
        });
    }

private:
    void releaseSessions()
    {
        m_open = false;
        release(m_tcpSession);
        release(m_localSession);
    }

    void drainOnIOThread(std::chrono::milliseconds limit, const std::function<void()>& drained)
    {
        // Quiet from here on: a close or a late connect completion signals nothing.
        m_closing = true;
        if (!m_held.empty()) {
            BV_LOG_WARN(getLogger(), "Closing with " << m_held.size() << " messages that found no peer.");
            m_held.clear();
        }
        for (auto& connection : m_connections)
            connection.disconnect();
        m_connections.clear();
        if (m_tcpSession)
            m_tcpSession->closeAfterDrain(limit, drained);
        else if (m_localSession)
            m_localSession->closeAfterDrain(limit, drained);
        else if (drained)
            drained();
    }

    // The socket file must belong to the required user before anything is sent
    // its way. A file that cannot be looked at is left to the connect to report.
    bool socketFileRefused(const std::string& path, std::string& reason) const
    {
        struct stat info{};
        if (!m_requiredPeerUid || ::stat(path.c_str(), &info) != 0 || info.st_uid == *m_requiredPeerUid)
            return false;
        reason = "the socket belongs to uid " + std::to_string(info.st_uid) + ", not " +
                 std::to_string(*m_requiredPeerUid);
        return true;
    }

    // Loopback TCP peers carry no credentials; only the local socket is checked.
    bool peerRefused(TCPSession&, std::string&) const { return false; }

    bool peerRefused(LocalSession& session, std::string& reason) const
    {
        if (!m_requiredPeerUid)
            return false;
        ucred credentials{};
        socklen_t length = sizeof(credentials);
        if (::getsockopt(session.socket().native_handle(), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
            reason = std::string("the peer's credentials cannot be read: ") + std::strerror(errno);
            return true;
        }
        if (credentials.uid == *m_requiredPeerUid)
            return false;
        reason = "the peer runs as uid " + std::to_string(credentials.uid) + ", not " +
                 std::to_string(*m_requiredPeerUid);
        return true;
    }

    // Drops the session unstarted, so nothing queued reaches that peer.
    template <typename SessionT>
    void refuse(boost::shared_ptr<SessionT>& slot, const std::string& reason)
    {
        BV_LOG_WARN(getLogger(), "Refused the peer at \"" << m_localPath << "\": " << reason << ".");
        boost::shared_ptr<SessionT> session;
        session.swap(slot);
        boost::system::error_code ignored;
        session->socket().close(ignored);
        sigConnectFailed(reason, boost::system::error_code());
    }

    void sendOnIOThread(const std::string& body)
    {
        if (m_holding && !m_open && !m_closing) {
            // The session a caller expects is not there (yet): the next one takes it.
            m_held.push_back(body);
            return;
        }
        if (m_tcpSession)
            m_tcpSession->sendMessage(body);
        else if (m_localSession)
            m_localSession->sendMessage(body);
    }

    bool hasSession() const { return m_tcpSession || m_localSession; }

    // `slot` is the member that holds the session, so a completion can tell
    // whether the session is still the client's own.
    template <typename SessionT, typename Endpoint>
    void connect(const boost::shared_ptr<SessionT>& session, const Endpoint& endpoint,
                 boost::shared_ptr<SessionT>& slot)
    {
        boost::weak_ptr<Impl> weak = shared_from_this();
        session->socket().async_connect(endpoint, [weak, session, &slot](const boost::system::error_code& error) {
            auto self = weak.lock();
            if (!self || slot != session || self->m_closing)
                return;  // the client let go of this attempt meanwhile
            std::string refusal;
            if (error)
                self->onConnectFailed(slot, error);
            else if (self->peerRefused(*session, refusal))
                self->refuse(slot, refusal);
            else
                self->onConnected(session);
        });
    }

    template <typename SessionT>
    void onConnectFailed(boost::shared_ptr<SessionT>& slot, const boost::system::error_code& error)
    {
        BV_LOG_WARN(getLogger(), "Connection failed: " << error.message());
        slot.reset();
        sigConnectFailed(error.message(), error);
    }

    template <typename SessionT>
    void onConnected(const boost::shared_ptr<SessionT>& session)
    {
        using DisconnectedSlot = typename SessionT::DisconnectedSignal::slot_type;
        using MessageSlot = typename SessionT::MessageReceivedSignal::slot_type;
        auto self = shared_from_this();
        m_connections.emplace_back(session->sigDisconnected().connect(
            DisconnectedSlot([this](boost::shared_ptr<SessionT>) {
                m_open = false;
                sigDisconnected();
            }).track(self)));
        m_connections.emplace_back(session->sigMessageReceived().connect(
            MessageSlot([this](boost::shared_ptr<SessionT>, const std::string& body) { sigMessageReceived(body); })
                .track(self)));
        m_open = true;
        // What waited for this session goes first, in the order it was given.
        std::vector<std::string> held;
        held.swap(m_held);
        for (const std::string& body : held)
            session->sendMessage(body);
        session->start();
        sigConnected();
    }

    template <typename SessionT>
    void release(boost::shared_ptr<SessionT>& slot)
    {
        if (!slot)
            return;
        for (auto& connection : m_connections)
            connection.disconnect();
        m_connections.clear();
        boost::shared_ptr<SessionT> session;
        session.swap(slot);
        try {
            session->stop();  // nothing is connected any more: quiet
        } catch (const boost::system::system_error& error) {
            BV_LOG_WARN(getLogger(), "Closing the connection failed: " << error.what());
        }
    }

    boost::asio::io_context& m_ioContext;
    boost::shared_ptr<TCPSession> m_tcpSession;
    boost::shared_ptr<LocalSession> m_localSession;
    std::vector<boost::signals2::connection> m_connections;  // to the current session's signals
    std::string m_localPath;                                  // for the log of a refused peer
    boost::optional<uid_t> m_requiredPeerUid;
    bool m_closing = false;  // closeAfterDrain was asked for
    bool m_holding = false;  // holdUntilConnected was asked for
    bool m_open = false;     // a session is connected and its peer has not left
    std::vector<std::string> m_held;  // given while no session was open
};

MessageClient::MessageClient(boost::asio::io_context& ioContext)
    : m_impl(boost::make_shared<Impl>(ioContext))
{
}

void MessageClient::connectLocal(const std::string& path) { m_impl->connectLocal(path); }
void MessageClient::connectTCP(unsigned short port) { m_impl->connectTCP(port); }
void MessageClient::disconnect() { m_impl->disconnect(); }
void MessageClient::requirePeerUid(uid_t uid) { m_impl->requirePeerUid(uid); }
void MessageClient::sendMessage(const std::string& body) { m_impl->sendMessage(body); }
void MessageClient::holdUntilConnected() { m_impl->holdUntilConnected(); }
void MessageClient::closeAfterDrain(std::chrono::milliseconds limit, std::function<void()> drained)
{
    m_impl->closeAfterDrain(limit, std::move(drained));
}
MessageClient::ConnectFailedSignal& MessageClient::sigConnectFailed() { return m_impl->sigConnectFailed; }
MessageClient::StateSignal& MessageClient::sigConnected() { return m_impl->sigConnected; }
MessageClient::StateSignal& MessageClient::sigDisconnected() { return m_impl->sigDisconnected; }
MessageClient::MessageSignal& MessageClient::sigMessageReceived() { return m_impl->sigMessageReceived; }

}  // namespace bvIPC
