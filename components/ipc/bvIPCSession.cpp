#include "components/ipc/bvIPCSession.h"

#include <vector>

#include <boost/asio/error.hpp>

#include "components/core/thread/bvCORLogSession.h"
#include "components/ipc/bvIPCLogger.h"

namespace bvIPC {
namespace detail {

namespace {
constexpr std::size_t kHeaderSize = 4;
// Room for a few frames of the usual size at once.
constexpr std::size_t kChunkSize = 16 * 1024;
}

SessionBase::SessionBase(boost::asio::io_context& ioContext)
    : m_ioContext(ioContext), m_chunk(kChunkSize, '\0'), m_drainTimer(ioContext)
{
}

bool SessionBase::sendMessage(const std::string& body)
{
    // Also when a notification for everyone is sent: each peer pays for its own.
    const bvCOR::LogSession charged(m_logSession);
    if (body.size() > kMaxMessageSize) {
        BV_LOG_ERROR(getLogger(), "SessionBase::sendMessage refused a body of " << body.size()
                                  << " bytes; the limit is " << kMaxMessageSize << ".");
        return false;
    }
    if (m_ended || m_overflowed)
        return false;
    if (m_queuedBytes + kHeaderSize + body.size() > m_maxQueuedBytes) {
        // A peer that reads nothing must not make us hold its output for ever.
        // Ended from a handler of its own: the caller may be walking its clients.
        BV_LOG_WARN(getLogger(), "Closing a session whose peer leaves " << m_queuedBytes
                                 << " bytes unread.");
        m_overflowed = true;
        postEndSession();
        return false;
    }
    const bool writing = !m_writeQueue.empty();
    enqueueMessage(body);
    // Before the connection is up the frame only waits; start() sends it.
    if (!writing && m_started)
        enqueueWrite();
    return true;
}

void SessionBase::enqueueMessage(const std::string& body)
{
    std::string frame(kHeaderSize + body.size(), '\0');
    encodeHeader(body.size(), frame);
    frame.replace(kHeaderSize, body.size(), body);
    m_queuedBytes += frame.size();
    m_writeQueue.push_back(std::move(frame));
}

void SessionBase::encodeHeader(std::size_t length, std::string& frame)
{
    const std::uint32_t value =
        length > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(length);
    frame[0] = static_cast<char>((value >> 24) & 0xFF);
    frame[1] = static_cast<char>((value >> 16) & 0xFF);
    frame[2] = static_cast<char>((value >> 8) & 0xFF);
    frame[3] = static_cast<char>(value & 0xFF);
}

std::uint32_t SessionBase::decodeHeader(const std::string& header)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(header[i]));
    };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

void SessionBase::onReadCompleted(const boost::system::error_code& error, std::size_t bytes)
{
    if (error) {
        handleReadError(error);
        return;
    }
    m_input.append(m_chunk, 0, bytes);
    std::vector<std::string> bodies;
    bool oversized = false;
    std::size_t at = 0;
    while (m_input.size() - at >= kHeaderSize) {
        const std::uint32_t bodySize = decodeHeader(m_input.substr(at, kHeaderSize));
        if (bodySize > kMaxMessageSize) {
            oversized = true;
            break;
        }
        if (m_input.size() - at - kHeaderSize < bodySize)
            break;
        bodies.push_back(m_input.substr(at + kHeaderSize, bodySize));
        at += kHeaderSize + bodySize;
    }
    m_input.erase(0, oversized ? m_input.size() : at);
    // Straight from the read's completion: a subscriber may end the session, and
    // nothing is handed on after that.
    for (const std::string& body : bodies) {
        if (m_ended)
            return;
        signalMessageReceived(body);
    }
    if (m_ended)
        return;
    if (oversized) {
        BV_LOG_DEBUG(getLogger(), "SessionBase::onReadHeaderCompleted bodySize is too large "
                                  "discarding command while disconnecting client");
        endSession();
        return;
    }
    enqueueRead();
}

void SessionBase::onWriteCompleted(const boost::system::error_code& error)
{
    if (error) {
        // A peer that cannot take our frames is gone; queueing more would only
        // grow memory for ever.
        if (error != boost::asio::error::operation_aborted)
            BV_LOG_WARN(getLogger(), "SessionBase::onWriteCompleted encountered error: "
                                     << error.message());
        if (m_draining)
            finishDrain();
        else
            endSession();
        return;
    }
    if (!m_writeQueue.empty()) {
        m_queuedBytes -= m_writeQueue.front().size();
        m_writeQueue.pop_front();
    }
    if (!m_writeQueue.empty())
        enqueueWrite();
    else if (m_draining)
        finishDrain();
}

void SessionBase::finishDrain()
{
    m_draining = false;
    m_drainTimer.cancel();
    closeSocket();
    m_writeQueue.clear();
    m_queuedBytes = 0;
    if (std::function<void()> drained = std::move(m_drained))
        drained();
}

void SessionBase::handleReadError(const boost::system::error_code& error)
{
    if (error == boost::asio::error::operation_aborted) {
        BV_LOG_INFO(getLogger(), "SessionBase::onReadHeaderCompleted detected socket closed.");
        return;
    }
    if (error == boost::asio::error::eof)
        BV_LOG_INFO(getLogger(), "Session: Connection cleanly shutdown.");
    else if (error == boost::asio::error::connection_reset)
        BV_LOG_INFO(getLogger(), "Session: Connection reset by peer.");
    else
        BV_LOG_WARN(getLogger(), "SessionBase::onReadBodyCompleted encountered error: "
                                 << error.message());
    // Every error but our own close ends the session, so its owner lets it go.
    endSession();
}

void SessionBase::endSession()
{
    if (m_ended)
        return;
    m_ended = true;
    closeSocket();  // first, so no write still uses a queued frame
    m_writeQueue.clear();
    m_queuedBytes = 0;
    signalDisconnected();
}

}  // namespace detail
}  // namespace bvIPC
