#include "components/ipc/bvIPCLineServer.h"

#include <deque>
#include <functional>

#include <boost/asio/ip/tcp.hpp>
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

typedef std::function<void(const std::string&)> LineHandler;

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
        : m_ioService(ioService), m_lineHandler(lineHandler), m_socket(ioService)
    {
    }

    boost::signals2::signal<void()>& sigDisconnected() { return m_sigDisconnected; }
    tcp::socket& socket() { return m_socket; }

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
    tcp::socket m_socket;
    boost::asio::streambuf m_buffer;
    std::deque<std::string> m_writeQueue;  // the head is being written
    bool m_connected = false;
    boost::signals2::signal<void()> m_sigDisconnected;
};

// The listening socket and the one session it serves.
class Server : public boost::enable_shared_from_this<Server>
{
public:
    Server(boost::asio::io_context& ioService, const tcp::endpoint& endpoint,
           const boost::weak_ptr<LineHandler>& lineHandler)
        : m_ioService(ioService), m_acceptor(ioService, endpoint, true), m_lineHandler(lineHandler)
    {
    }

    boost::signals2::signal<void()>& sigConnected() { return m_sigConnected; }
    boost::signals2::signal<void()>& sigDisconnected() { return m_sigDisconnected; }

    unsigned short port() const { return m_acceptor.local_endpoint().port(); }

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
    }

private:
    void onAccept(const boost::system::error_code& error)
    {
        if (error) {
            BV_LOG_WARN(getLogger(), "Server::onAccept: " << error.message());
            return;
        }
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
    tcp::acceptor m_acceptor;
    boost::weak_ptr<LineHandler> m_lineHandler;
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
        boost::shared_ptr<Server> server = boost::make_shared<Server>(m_ioService, endpoint, m_lineHandler);
        server->startSession();
        server->sigConnected().connect(
            ClientSignal::slot_type(&Impl::onClientConnected, this).track(shared_from_this()));
        server->sigDisconnected().connect(
            ClientSignal::slot_type(&Impl::onClientDisconnected, this).track(shared_from_this()));
        m_server = server;
        BV_LOG_INFO(getLogger(), "Listening on port " << server->port());
    }

    void stop()
    {
        if (!m_server)
            return;
        m_server->close();
        m_server.reset();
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

private:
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
