#pragma once

#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/optional.hpp>

namespace bvIPCTest {

// A queue filled by signal handlers on one thread and drained by the test with a
// bounded wait.
template <typename T>
class EventQueue
{
public:
    void push(const T& value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(value);
        m_changed.notify_all();
    }

    boost::optional<T> pop(std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, timeout, [this] { return !m_items.empty(); }))
            return boost::none;
        T value = m_items.front();
        m_items.pop_front();
        return value;
    }

    size_t size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<T> m_items;
};

// An I/O context run by a thread of its own. IPC objects belong to that thread,
// so tests create, call and destroy them through call().
class IoThread
{
public:
    IoThread() : m_work(boost::asio::make_work_guard(m_io)), m_thread([this] { m_io.run(); }) {}
    ~IoThread() { stop(); }

    boost::asio::io_context& io() { return m_io; }

    // Runs fn on the I/O thread and returns its result (exceptions come back);
    // throws when it does not finish within 10 s.
    template <typename F>
    auto call(F fn) -> decltype(fn())
    {
        auto task = std::make_shared<std::packaged_task<decltype(fn())()>>(std::move(fn));
        auto result = task->get_future();
        boost::asio::post(m_io, [task] { (*task)(); });
        if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            throw std::runtime_error("I/O thread did not run the call in time");
        return result.get();
    }

    void stop()
    {
        if (!m_thread.joinable())
            return;
        m_work.reset();
        m_io.stop();
        m_thread.join();
    }

private:
    boost::asio::io_context m_io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work;
    std::thread m_thread;
};

// Events recorded from any thread, with bounded waits.
class Events
{
public:
    void add(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
        m_changed.notify_all();
    }

    std::vector<std::string> all() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

    size_t count(const std::string& event) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::count(m_events.begin(), m_events.end(), event);
    }

    // True once `event` has been recorded at least `times` times.
    bool waitFor(const std::string& event, size_t times = 1, int timeoutMs = 5000) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            return static_cast<size_t>(std::count(m_events.begin(), m_events.end(), event)) >= times;
        });
    }

    bool waitUntil(const std::function<bool(const std::vector<std::string>&)>& done, int timeoutMs = 5000) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done(m_events); });
    }

    std::string dump() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string text;
        for (const auto& e : m_events)
            text += "[" + e + "] ";
        return text;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

// A plain blocking socket descriptor with bounded reads, closed on destruction.
class RawSocket
{
public:
    RawSocket() = default;
    explicit RawSocket(int fd) : m_fd(fd) { setTimeout(5000); }
    RawSocket(RawSocket&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    RawSocket& operator=(RawSocket&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~RawSocket() { close(); }

    static RawSocket connectLocal(const std::string& path)
    {
        RawSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (::connect(socket.fd(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            throw std::runtime_error("connect to " + path + " failed: " + std::strerror(errno));
        return socket;
    }

    int fd() const { return m_fd; }

    void setTimeout(int ms)
    {
        timeval tv{ms / 1000, (ms % 1000) * 1000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
    }

    void send(const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                throw std::runtime_error(std::string("send failed: ") + std::strerror(errno));
            sent += static_cast<size_t>(n);
        }
    }

    // Exactly n bytes; fewer when the peer closes or the timeout passes.
    std::string read(size_t n)
    {
        std::string bytes;
        char buffer[4096];
        while (bytes.size() < n) {
            const ssize_t got = ::recv(m_fd, buffer, std::min(sizeof(buffer), n - bytes.size()), 0);
            if (got <= 0)
                break;
            bytes.append(buffer, static_cast<size_t>(got));
        }
        return bytes;
    }

    // True when the peer closed the connection (end of stream or reset) within
    // the timeout, with no byte arriving first.
    bool closedByPeer()
    {
        char byte;
        const ssize_t got = ::recv(m_fd, &byte, 1, 0);
        return got == 0 || (got < 0 && errno == ECONNRESET);
    }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// A frame as it goes over the wire.
inline std::string frame(const std::string& body)
{
    const uint32_t n = static_cast<uint32_t>(body.size());
    std::string header{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                       static_cast<char>(n)};
    return header + body;
}

// Number of open descriptors of this process.
inline size_t openDescriptors()
{
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

// Waits (bounded) for a child to end; kills it if it does not. Returns its
// wait status, or -1.
inline int waitChild(pid_t pid, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return status;
        if (done < 0)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// Kills and reaps a child process when it goes, unless it was reaped already.
class ChildGuard
{
public:
    explicit ChildGuard(pid_t pid = -1) : m_pid(pid) {}
    ~ChildGuard()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;

    pid_t pid() const { return m_pid; }
    // Waits for the child's end (bounded) and returns its wait status, or -1.
    int wait(int timeoutMs)
    {
        const int status = waitChild(m_pid, timeoutMs);
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid;
};

}  // namespace bvIPCTest
