#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/system/error_code.hpp>

namespace bvIPC {

// Largest frame body a receiver accepts; a sender refuses to send anything larger.
constexpr std::size_t kMaxMessageSize = 8192;
// Output a session queues for a peer that does not read before it gives up on it.
constexpr std::size_t kDefaultMaxQueuedBytes = 1024 * 1024;

namespace detail {

// Framing shared by every session: a 4-byte big-endian length, then the body.
// Reads whatever the socket holds in one call and cuts the frames out of it (one
// read per frame, not two, in a ping-pong), queues outgoing frames with one write
// in flight. Everything runs on the thread that runs the I/O context, including
// sendMessage(): the session keeps no lock.
class SessionBase
{
public:
    explicit SessionBase(boost::asio::io_context& ioContext);

    // Frames the body and queues it; starts a write when none is in flight.
    // False when it was not queued: a body over kMaxMessageSize (the peer would
    // drop the connection on it), a session that has ended, or a peer that left
    // more than the queue limit unread, whose session is then ended.
    bool sendMessage(const std::string& body);

    void setMaxQueuedBytes(std::size_t bytes) { m_maxQueuedBytes = bytes; }
    // Whom the lines this session logs are charged to (bvCOR::LogSession): its
    // peer, whatever thread or session started the work that logs them.
    void setLogSession(const std::string& session) { m_logSession = session; }
    const std::string& logSession() const { return m_logSession; }
    std::size_t queuedBytes() const { return m_queuedBytes; }

    // Writes min(length, 0xFFFFFFFF) big-endian into the first 4 bytes of frame.
    static void encodeHeader(std::size_t length, std::string& frame);
    // The first 4 bytes of header as a big-endian unsigned number.
    static std::uint32_t decodeHeader(const std::string& header);

protected:
    // Owned and destroyed only through a pointer to the concrete session.
    ~SessionBase() = default;

    void enqueueMessage(const std::string& body);
    // Takes `bytes` more of m_chunk, hands on every whole frame, reads on.
    void onReadCompleted(const boost::system::error_code& error, std::size_t bytes);
    void onWriteCompleted(const boost::system::error_code& error);
    void handleReadError(const boost::system::error_code& error);
    // The end of a drain: shuts the connection down and closes it, quietly.
    void finishDrain();
    // Ends the session once: closes the socket, drops the queue, raises the
    // disconnect. Later calls do nothing.
    void endSession();

    virtual void enqueueRead() = 0;  // into m_chunk
    virtual void enqueueWrite() = 0;
    virtual void signalDisconnected() = 0;
    virtual void signalMessageReceived(const std::string& body) = 0;
    virtual void closeSocket() = 0;  // never throws
    virtual void postEndSession() = 0;

    boost::asio::io_context& m_ioContext;
    std::string m_chunk;  // what one read takes from the socket
    std::string m_input;  // received bytes not yet cut into frames
    std::deque<std::string> m_writeQueue;
    std::size_t m_queuedBytes = 0;
    std::size_t m_maxQueuedBytes = kDefaultMaxQueuedBytes;
    boost::asio::steady_timer m_drainTimer;
    bool m_started = false;           // connection established, reading under way
    bool m_ended = false;             // closed after an error, end of stream or stop()
    bool m_draining = false;          // ended, still sending what was queued
    bool m_overflowed = false;        // its peer left too much unread; ending
    std::function<void()> m_drained;  // called once a drain has ended
    std::string m_logSession;         // "" leaves the caller's
};

}  // namespace detail
}  // namespace bvIPC
