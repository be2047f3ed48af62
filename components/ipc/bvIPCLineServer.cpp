#include "components/ipc/bvIPCLineServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>

#include <boost/asio/generic/stream_protocol.hpp>
#include <boost/asio/basic_socket_acceptor.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "components/core/thread/bvCORStrnstr.h"
#include "components/ipc/bvIPCLogger.h"

namespace bvIPC {

namespace {

using boost::asio::ip::tcp;
using Protocol = boost::asio::generic::stream_protocol;
using PeerCredentials = LineServer::PeerCredentials;
using PeerVerdict = LineServer::PeerVerdict;

typedef std::function<void(const std::string&)> LineHandler;

constexpr int kPeerRecheckMs = 10;
// After a failed accept (out of descriptors or memory, a connection that went away
// before it was taken) the next one is tried after a pause that doubles with each
// failure in a row, up to the limit, so a lasting shortage costs no spinning.
constexpr std::chrono::milliseconds kFirstAcceptRetry(10);
constexpr std::chrono::milliseconds kLastAcceptRetry(1000);

bool readPeerCredentials(int fd, PeerCredentials& peer)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return false;
    peer.pid = credentials.pid;
    peer.uid = credentials.uid;
    peer.gid = credentials.gid;
    return true;
}

const char kLineEnd[] = "\r\n";
const size_t kLineEndSize = 2;

// Position of the first CR LF in `data`, or `size` when there is none. NUL bytes
// do not end the search.
size_t findLineEnd(const char* data, size_t size)
{
    const char* found = bvCOR::strnstr(data, kLineEnd, size);
    return found ? static_cast<size_t>(found - data) : size;
}

// One accepted connection: reads CR LF lines and writes queued lines in order.
class Session : public boost::enable_shared_from_this<Session>
{
public:
    Session(boost::asio::io_context& ioService, const boost::weak_ptr<LineHandler>& lineHandler)
        : m_ioService(ioService), m_lineHandler(lineHandler), m_socket(ioService),
          m_buffer(LineServer::kMaxLineBytes + kLineEndSize)
    {
    }

    boost::signals2::signal<void()>& sigDisconnected() { return m_sigDisconnected; }
    Protocol::socket& socket() { return m_socket; }

    // Closes a connection that was never started: nothing was or will be written.
    void refuse()
    {
        boost::system::error_code ignored;
        m_socket.close(ignored);
    }

    // Called once the client is accepted: lines can go out from now on.
    void start()
    {
        m_connected = true;
        startReading();
    }

    void sendLine(const std::string& line)
    {
        // A line given while nobody is connected is dropped: written to the
        // unconnected socket it would fail and stall every later line.
        if (!m_connected)
            return;
        const bool idle = m_writeQueue.empty();
        m_writeQueue.push_back(line + kLineEnd);
        if (idle)
            writeHead();
    }

private:
    void startReading()
    {
        boost::asio::async_read_until(
            m_socket, m_buffer, kLineEnd,
            [self = shared_from_this()](const boost::system::error_code& error, size_t) {
                self->onReadLineCompleted(error);
            });
    }

    void onReadLineCompleted(const boost::system::error_code& error)
    {
        if (error == boost::asio::error::not_found) {
            // The buffer is full and holds no line end: a peer that floods without
            // ending its lines is dropped before it can make us grow without bound.
            BV_LOG_ERROR(getLogger(), "Dropping the connection: a line longer than " << LineServer::kMaxLineBytes
                                                                                   << " bytes.");
            disconnect();
            return;
        }
        if (error == boost::asio::error::connection_reset) {
            // A peer that leaves with data unread resets rather than closes: OpenVPN
            // does so when told to quit while already on its way out.
            BV_LOG_DEBUG(getLogger(), "Session::onReadLineCompleted: the peer reset the connection.");
            disconnect();
            return;
        }
        if (error) {
            if (error != boost::asio::error::eof)
                BV_LOG_WARN(getLogger(), "Session::onReadLineCompleted encountered error: " << error.message());
            // A reset (the peer died) ends the connection just as a clean close
            // does; the owner must learn that its peer is gone either way.
            disconnect();
            return;
        }

        const char* data = boost::asio::buffer_cast<const char*>(m_buffer.data());
        const size_t size = m_buffer.size();
        const size_t lineEnd = findLineEnd(data, size);
        std::string line;
        if (lineEnd == size) {
            BV_LOG_ERROR(getLogger(), "Session::onReadLineCompleted could not find NewLine.");
            line.assign(data, size);
            m_buffer.consume(size);
        } else {
            line.assign(data, lineEnd);
            m_buffer.consume(lineEnd + kLineEndSize);
        }

        // Delivered from a handler of its own, so that subscribers never run inside
        // the read completion.
        boost::asio::post(m_ioService, [self = shared_from_this(), line]() { self->deliver(line); });
        startReading();
    }

    void deliver(const std::string& line)
    {
        if (boost::shared_ptr<LineHandler> handler = m_lineHandler.lock())
            (*handler)(line);
    }

    void disconnect()
    {
        m_connected = false;
        boost::system::error_code ignored;
        m_socket.close(ignored);
        m_sigDisconnected();
    }

    void writeHead()
    {
        boost::asio::async_write(
            m_socket, boost::asio::buffer(m_writeQueue.front()),
            [self = shared_from_this()](const boost::system::error_code& error, size_t) {
                self->onWriteCompleted(error);
            });
    }

    void onWriteCompleted(const boost::system::error_code& error)
    {
        // A failed write ends writing on this connection; the read side reports
        // the connection's end.
        if (error)
            return;
        m_writeQueue.pop_front();
        if (!m_writeQueue.empty())
            writeHead();
    }

    boost::asio::io_context& m_ioService;
    boost::weak_ptr<LineHandler> m_lineHandler;
    Protocol::socket m_socket;
    boost::asio::streambuf m_buffer;  // bounded: one line and its end
    std::deque<std::string> m_writeQueue;  // the head is being written
    bool m_connected = false;
    boost::signals2::signal<void()> m_sigDisconnected;
};

// The listening socket and the one session it serves.
class Server : public boost::enable_shared_from_this<Server>
{
public:
    Server(boost::asio::io_context& ioService, const Protocol::endpoint& endpoint,
           const boost::weak_ptr<LineHandler>& lineHandler, const LineServer::PeerCheck& peerCheck)
        : m_ioService(ioService), m_acceptor(ioService), m_lineHandler(lineHandler), m_peerCheck(peerCheck),
          m_recheck(ioService), m_acceptRetry(ioService)
    {
        m_acceptor.open(endpoint.protocol());
        if (endpoint.protocol().family() == AF_INET) m_acceptor.set_option(boost::asio::socket_base::reuse_address(true));
        m_acceptor.bind(endpoint);
        m_acceptor.listen();
    }

    boost::signals2::signal<void()>& sigConnected() { return m_sigConnected; }
    boost::signals2::signal<void()>& sigDisconnected() { return m_sigDisconnected; }

    unsigned short port() const
    {
        const Protocol::endpoint local = m_acceptor.local_endpoint();
        if (local.protocol().family() != AF_INET) return 0;
        return ntohs(reinterpret_cast<const sockaddr_in*>(local.data())->sin_port);
    }

    // Replaces the current session by a new one and accepts a single client into it.
    void startSession()
    {
        m_session = boost::make_shared<Session>(m_ioService, m_lineHandler);
        m_session->sigDisconnected().connect(
            boost::signals2::signal<void()>::slot_type(&Server::onSessionDisconnected, this)
                .track(shared_from_this()));
        m_acceptor.async_accept(m_session->socket(),
                                [self = shared_from_this()](const boost::system::error_code& error) {
                                    self->onAccept(error);
                                });
    }

    void sendLine(const std::string& line)
    {
        if (m_session)
            m_session->sendLine(line);
    }

    // Closes the listening socket; a pending accept completes as aborted.
    void close()
    {
        boost::system::error_code ignored;
        m_acceptor.close(ignored);
        m_recheck.cancel();
        m_acceptRetry.cancel();
    }

private:
    void onAccept(const boost::system::error_code& error)
    {
        // An accept cut short by stop() is how every ordinary stop ends: no fault.
        if (error == boost::asio::error::operation_aborted) return;
        if (error) {
            if (!m_acceptor.is_open()) {
                BV_LOG_WARN(getLogger(), "Server::onAccept: " << error.message());
                return;
            }
            // The pause is named so that whoever reads the log sees a lasting
            // shortage being waited out, not a server spinning or given up.
            BV_LOG_WARN(getLogger(), "Server::onAccept: " << error.message() << "; trying again in "
                                                          << m_acceptRetryDelay.count() << " ms");
            acceptAgainLater();
            return;
        }
        m_acceptRetryDelay = kFirstAcceptRetry;
        if (!m_peerCheck) {
            serveSession();
            return;
        }
        m_undecidedSince = std::chrono::steady_clock::now();
        checkPeer();
    }

    void checkPeer()
    {
        PeerCredentials peer;
        PeerVerdict verdict = PeerVerdict::Refuse;
        if (readPeerCredentials(m_session->socket().native_handle(), peer)) verdict = m_peerCheck(peer);
        if (verdict == PeerVerdict::Undecided &&
            std::chrono::steady_clock::now() - m_undecidedSince <
                std::chrono::milliseconds(LineServer::kUndecidedPeerLimitMs)) {
            m_recheck.expires_after(std::chrono::milliseconds(kPeerRecheckMs));
            m_recheck.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
                if (!error) self->checkPeer();
            });
            return;
        }
        if (verdict == PeerVerdict::Accept) {
            serveSession();
            return;
        }
        // Another peer does not take the place of the expected one: it is closed
        // before anything is written, and the expected one is still awaited.
        BV_LOG_WARN(getLogger(), "Refused a connection from pid " << peer.pid << " uid " << peer.uid << ".");
        m_session->refuse();
        if (m_acceptor.is_open()) startSession();
    }

    void acceptAgainLater()
    {
        m_acceptRetry.expires_after(m_acceptRetryDelay);
        m_acceptRetryDelay = std::min(m_acceptRetryDelay * 2, kLastAcceptRetry);
        m_acceptRetry.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
            if (!error && self->m_acceptor.is_open()) self->startSession();
        });
    }

    void serveSession()
    {
        m_sigConnected();
        m_session->start();
    }

    void onSessionDisconnected()
    {
        // A subscriber may stop the line server and drop the last reference to us.
        boost::shared_ptr<Server> self = shared_from_this();
        m_sigDisconnected();
    }

    boost::asio::io_context& m_ioService;
    boost::asio::basic_socket_acceptor<Protocol> m_acceptor;
    boost::weak_ptr<LineHandler> m_lineHandler;
    LineServer::PeerCheck m_peerCheck;
    boost::asio::steady_timer m_recheck;
    boost::asio::steady_timer m_acceptRetry;
    std::chrono::milliseconds m_acceptRetryDelay = kFirstAcceptRetry;
    std::chrono::steady_clock::time_point m_undecidedSince;
    boost::shared_ptr<Session> m_session;
    boost::signals2::signal<void()> m_sigConnected;
    boost::signals2::signal<void()> m_sigDisconnected;
};

}  // namespace

class LineServer::Impl : public boost::enable_shared_from_this<LineServer::Impl>
{
public:
    explicit Impl(boost::asio::io_context& ioService)
        : m_ioService(ioService),
          m_lineHandler(boost::make_shared<LineHandler>([this](const std::string& line) { sigLineRead(line); }))
    {
    }

    void start(unsigned short port)
    {
        if (m_server)
            return;
        const tcp::endpoint endpoint(boost::asio::ip::address_v4::loopback(), port);
        listen(Protocol::endpoint(endpoint));
        BV_LOG_INFO(getLogger(), "Listening on port " << m_server->port());
    }

    void startLocal(const boost::filesystem::path& socketPath)
    {
        if (m_server)
            return;
        ::unlink(socketPath.c_str());
        listen(Protocol::endpoint(boost::asio::local::stream_protocol::endpoint(socketPath.native())));
        // The folder it lies in keeps others out; the peer check decides who is served.
        ::chmod(socketPath.c_str(), 0600);
        m_socketPath = socketPath;
        BV_LOG_INFO(getLogger(), "Listening on a local socket");
    }

    void stop()
    {
        if (!m_server)
            return;
        m_server->close();
        m_server.reset();
        if (!m_socketPath.empty()) ::unlink(m_socketPath.c_str());
        m_socketPath.clear();
    }

    unsigned short port() const { return m_server ? m_server->port() : 0; }

    void sendLine(const std::string& line)
    {
        if (m_server)
            m_server->sendLine(line);
    }

    ClientSignal sigClientConnected;
    ClientSignal sigClientDisconnected;
    LineSignal sigLineRead;
    bool listenAfterDisconnect = false;
    LineServer::PeerCheck peerCheck;

private:
    void listen(const Protocol::endpoint& endpoint)
    {
        boost::shared_ptr<Server> server = boost::make_shared<Server>(m_ioService, endpoint, m_lineHandler, peerCheck);
        server->startSession();
        server->sigConnected().connect(
            ClientSignal::slot_type(&Impl::onClientConnected, this).track(shared_from_this()));
        server->sigDisconnected().connect(
            ClientSignal::slot_type(&Impl::onClientDisconnected, this).track(shared_from_this()));
        m_server = server;
    }

    void onClientConnected() { sigClientConnected(); }

    void onClientDisconnected()
    {
        // Subscribers hear of the disconnect before the next client can be accepted.
        sigClientDisconnected();
        if (listenAfterDisconnect && m_server)
            m_server->startSession();
    }

    boost::asio::io_context& m_ioService;
    boost::shared_ptr<LineHandler> m_lineHandler;  // sessions hold it weakly
    boost::shared_ptr<Server> m_server;
    boost::filesystem::path m_socketPath;  // removed again by stop
};

LineServer::LineServer(boost::asio::io_context& ioService) : m_impl(boost::make_shared<Impl>(ioService)) {}

LineServer::~LineServer()
{
    m_impl->stop();
}

void LineServer::start(unsigned short port)
{
    m_impl->start(port);
}

void LineServer::startLocal(const boost::filesystem::path& socketPath)
{
    m_impl->startLocal(socketPath);
}

void LineServer::setPeerCheck(const PeerCheck& check)
{
    m_impl->peerCheck = check;
}

void LineServer::stop()
{
    m_impl->stop();
}

unsigned short LineServer::port() const
{
    return m_impl->port();
}

void LineServer::setListenAfterDisconnect(bool listen)
{
    m_impl->listenAfterDisconnect = listen;
}

bool LineServer::listenAfterDisconnect() const
{
    return m_impl->listenAfterDisconnect;
}

LineServer::ClientSignal& LineServer::sigClientConnected()
{
    return m_impl->sigClientConnected;
}

LineServer::ClientSignal& LineServer::sigClientDisconnected()
{
    return m_impl->sigClientDisconnected;
}

LineServer::LineSignal& LineServer::sigLineRead()
{
    return m_impl->sigLineRead;
}

void LineServer::sendLine(const std::string& line)
{
    m_impl->sendLine(line);
}

}  // namespace bvIPC
