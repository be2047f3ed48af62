#include "components/ipc/bvIPCPipeIOController.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>
#include <boost/thread/thread.hpp>

#include "components/ipc/bvIPCLogger.h"

namespace bvIPC {

namespace {

enum class ReadResult { Complete, EndOfFile, Truncated, Stopped, Failed };

// Blocks SIGPIPE on the calling thread while it exists, so that writing to a pipe
// whose reader has gone fails with EPIPE instead of ending the whole process. A
// SIGPIPE raised meanwhile is taken off the thread before the mask is restored.
class SigpipeBlock
{
public:
    SigpipeBlock()
    {
        sigemptyset(&m_sigpipe);
        sigaddset(&m_sigpipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_sigpipe, &m_previousMask);
    }

    ~SigpipeBlock()
    {
        if (m_raised && !m_wasPending) {
            const timespec noWait{0, 0};
            while (sigtimedwait(&m_sigpipe, nullptr, &noWait) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    }

    void noteBrokenPipe() { m_raised = true; }

private:
    sigset_t m_sigpipe;
    sigset_t m_previousMask;
    bool m_wasPending = false;
    bool m_raised = false;
};

// Writes all of `size` bytes; false with errno set when a write fails.
bool writeAll(int fd, const char* data, size_t size, SigpipeBlock& sigpipe)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE)
                sigpipe.noteBrokenPipe();
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

class PipeIOController::Impl
{
public:
    Impl()
    {
        if (::pipe2(m_wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
            m_wakeUp[0] = m_wakeUp[1] = -1;
    }

    ~Impl()
    {
        // The reader is woken and joined before its handle is closed, so that it
        // never reads a descriptor number that has meanwhile been reused.
        if (m_wakeUp[1] != -1) {
            const char byte = 0;
            while (::write(m_wakeUp[1], &byte, 1) < 0 && errno == EINTR) {
            }
        }
        if (m_reader.joinable())
            m_reader.join();
        {
            boost::upgrade_lock<boost::shared_mutex> lock(m_mutex);
            if (m_handles.isValid()) {
                boost::upgrade_to_unique_lock<boost::shared_mutex> exclusive(lock);
                m_handles.clear();
            }
        }
        for (int fd : m_wakeUp) {
            if (fd != -1)
                ::close(fd);
        }
    }

    void init(const PipeHandles& handles)
    {
        {
            boost::unique_lock<boost::shared_mutex> lock(m_mutex);
            if (m_handles.isValid())
                return;
            m_handles = handles;
        }
        // Handles are only ever taken once valid: an earlier reader was given
        // invalid ones and has returned at once, so joining it never waits.
        if (m_reader.joinable())
            m_reader.join();
        m_reader = boost::thread([this] { readMessages(); });
    }

    bool sendMessage(const Message& message)
    {
        const std::string text = serialize(message);
        if (text.empty()) {
            BV_LOG_ERROR(getLogger(), "Message data is empty and was not sent.");
            return false;
        }
        if (text.size() > kMaxMessageSize) {
            BV_LOG_ERROR(getLogger(), "Message of " << text.size() << " bytes was not sent: the limit is "
                                                    << kMaxMessageSize << " bytes.");
            return false;
        }
        if (writeFrame(text) != text.size()) {
            BV_LOG_ERROR(getLogger(), "Error writing message to pipe. | Message: " << text << " | Size: " << text.size());
            return false;
        }
        return true;
    }

    MessageSignal sigMessageReceived;

private:
    int writeHandle()
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return m_handles.write;
    }

    int readHandle()
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        return m_handles.read;
    }

    // Bytes of the text written: the text's size, or 0 on failure.
    size_t writeFrame(const std::string& text)
    {
        const int fd = writeHandle();
        if (fd == PipeHandles::kInvalidHandle) {
            BV_LOG_ERROR(getLogger(), "Error writing to pipe. Write handle has been closed.");
            return 0;
        }
        SigpipeBlock sigpipe;
        const uint32_t length = htonl(static_cast<uint32_t>(text.size()));
        if (!writeAll(fd, reinterpret_cast<const char*>(&length), sizeof length, sigpipe)) {
            BV_LOG_ERROR(getLogger(), "Error writing header to pipe: " << strerror(errno));
            return 0;
        }
        if (!writeAll(fd, text.data(), text.size(), sigpipe)) {
            BV_LOG_ERROR(getLogger(), "Error writing payload to pipe: " << strerror(errno));
            return 0;
        }
        return text.size();
    }

    // Reads all of `size` bytes, waiting also for the wake-up pipe so that
    // destruction can end a reader that waits for its peer.
    ReadResult readAll(int fd, char* data, size_t size)
    {
        size_t done = 0;
        while (done < size) {
            pollfd waits[2] = {{fd, POLLIN, 0}, {m_wakeUp[0], POLLIN, 0}};
            if (::poll(waits, m_wakeUp[0] == -1 ? 1 : 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return ReadResult::Failed;
            }
            if (waits[1].revents != 0)
                return ReadResult::Stopped;
            const ssize_t n = ::read(fd, data + done, size - done);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                return ReadResult::Failed;
            }
            if (n == 0)
                return done == 0 ? ReadResult::EndOfFile : ReadResult::Truncated;
            done += static_cast<size_t>(n);
        }
        return ReadResult::Complete;
    }

    // Whether reading goes on after `result`; logs what ended it.
    bool readSucceeded(ReadResult result)
    {
        switch (result) {
        case ReadResult::Complete:
            return true;
        case ReadResult::Failed:
            BV_LOG_ERROR(getLogger(), "Error reading from pipe: " << strerror(errno));
            return false;
        case ReadResult::Truncated:
            BV_LOG_ERROR(getLogger(), "Error reading from pipe: the writer closed it inside a message.");
            return false;
        case ReadResult::EndOfFile:
        case ReadResult::Stopped:
            return false;
        }
        return false;
    }

    void readMessages()
    {
        const int fd = readHandle();
        if (fd == PipeHandles::kInvalidHandle) {
            BV_LOG_ERROR(getLogger(), "Error reading from pipe. Read handle has been closed.");
            return;
        }
        std::vector<char> buffer;
        for (;;) {
            uint32_t length = 0;
            if (!readSucceeded(readAll(fd, reinterpret_cast<char*>(&length), sizeof length)))
                return;
            length = ntohl(length);
            if (length == 0)
                return;
            if (length > kMaxMessageSize) {
                BV_LOG_ERROR(getLogger(), "Error reading from pipe: a message of " << length
                                          << " bytes exceeds the limit of " << kMaxMessageSize << " bytes.");
                return;
            }
            buffer.resize(length);
            if (!readSucceeded(readAll(fd, buffer.data(), length)))
                return;

            Message message;
            deserialize(std::string(buffer.data(), length), message);
            if (message == Message::exitMessage()) {
                BV_LOG_INFO(getLogger(), "Exit message received.");
                return;
            }
            sigMessageReceived(message);
        }
    }

    PipeHandles m_handles;
    boost::shared_mutex m_mutex;  // guards the handle values only
    boost::thread m_reader;
    int m_wakeUp[2];  // written once on destruction to end the reader
};

PipeIOController::PipeIOController() : m_impl(boost::make_shared<Impl>()) {}

PipeIOController::PipeIOController(const PipeHandles& handles) : m_impl(boost::make_shared<Impl>())
{
    m_impl->init(handles);
}

PipeIOController::~PipeIOController() = default;

void PipeIOController::init(const PipeHandles& handles)
{
    m_impl->init(handles);
}

bool PipeIOController::sendMessage(const Message& message)
{
    return m_impl->sendMessage(message);
}

PipeIOController::MessageSignal& PipeIOController::sigMessageReceived()
{
    return m_impl->sigMessageReceived;
}

}  // namespace bvIPC
