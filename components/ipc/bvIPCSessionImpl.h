#pragma once

#include <chrono>
#include <string>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>
#include <boost/system/system_error.hpp>

#include "components/core/thread/bvCORLogSession.h"
#include "components/ipc/bvIPCLogger.h"
#include "components/ipc/bvIPCSession.h"

namespace bvIPC {

// One framed connection over a stream socket of Protocol (Unix-domain or TCP).
// Create with boost::make_shared: every pending read, write and posted handler
// holds the session, so it lives while any of them is pending. Destroying it
// closes its socket.
template <typename Protocol>
class Session : public detail::SessionBase, public boost::enable_shared_from_this<Session<Protocol>>
{
public:
    using Ptr = boost::shared_ptr<Session>;
    using Socket = typename Protocol::socket;
    using DisconnectedSignal = boost::signals2::signal<void(Ptr)>;
    using MessageReceivedSignal = boost::signals2::signal<void(Ptr, const std::string&)>;

    explicit Session(boost::asio::io_context& ioContext) : SessionBase(ioContext), m_socket(ioContext) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // For the owner's accept or connect.
    Socket& socket() { return m_socket; }

    DisconnectedSignal& sigDisconnected() { return m_sigDisconnected; }
    MessageReceivedSignal& sigMessageReceived() { return m_sigMessageReceived; }

    // Called once the connection is up and the owner has connected to the signals:
    // starts reading frames and sends what was queued while connecting.
    void start()
    {
        m_started = true;
        enqueueRead();
        if (!m_writeQueue.empty())
            enqueueWrite();
    }

    // Closes the socket and raises sigDisconnected (again, on every call).
    void stop()
    {
        boost::system::error_code error;
        m_socket.close(error);
        if (error)
            throw boost::system::system_error(error, "close");
        m_ended = true;
        m_writeQueue.clear();
        m_queuedBytes = 0;
        signalDisconnected();
    }

    // Ends the session without a disconnect signal, but first gives what is
    // queued up to `limit` to reach the peer; then the connection is shut down
    // and `drained` (when given) is called. Nothing more is queued or delivered
    // meanwhile. A session that has ended already calls `drained` at once.
    void closeAfterDrain(std::chrono::milliseconds limit, std::function<void()> drained = nullptr)
    {
        if (m_ended) {
            if (drained)
                drained();
            return;
        }
        m_ended = true;
        m_drained = std::move(drained);
        m_draining = true;
        if (m_writeQueue.empty() || !m_started) {
            finishDrain();
            return;
        }
        auto self = this->shared_from_this();
        m_drainTimer.expires_after(limit);
        m_drainTimer.async_wait([self](const boost::system::error_code& error) {
            const bvCOR::LogSession charged(self->m_logSession);
            if (!error && self->m_draining) {
                BV_LOG_WARN(getLogger(), "Closing a session with " << self->m_queuedBytes
                                         << " bytes its peer did not take in time.");
                self->finishDrain();
            }
        });
    }

private:
    void enqueueRead() override
    {
        auto self = this->shared_from_this();
        m_socket.async_read_some(boost::asio::buffer(&m_chunk[0], m_chunk.size()),
                                 [self](const boost::system::error_code& error, std::size_t bytes) {
                                     const bvCOR::LogSession charged(self->m_logSession);
                                     self->onReadCompleted(error, bytes);
                                 });
    }

    void enqueueWrite() override
    {
        auto self = this->shared_from_this();
        const std::string& frame = m_writeQueue.front();
        boost::asio::async_write(m_socket, boost::asio::buffer(frame.data(), frame.size()),
                                 [self](const boost::system::error_code& error, std::size_t) {
                                     const bvCOR::LogSession charged(self->m_logSession);
                                     self->onWriteCompleted(error);
                                 });
    }

    void signalDisconnected() override { m_sigDisconnected(this->shared_from_this()); }

    void signalMessageReceived(const std::string& body) override
    {
        m_sigMessageReceived(this->shared_from_this(), body);
    }

    void closeSocket() override
    {
        boost::system::error_code ignored;
        m_socket.shutdown(Socket::shutdown_both, ignored);
        m_socket.close(ignored);
    }

    void postEndSession() override
    {
        auto self = this->shared_from_this();
        boost::asio::post(m_ioContext, [self] {
            const bvCOR::LogSession charged(self->m_logSession);
            self->endSession();
        });
    }

    Socket m_socket;
    DisconnectedSignal m_sigDisconnected;
    MessageReceivedSignal m_sigMessageReceived;
};

}  // namespace bvIPC
