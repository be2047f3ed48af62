#pragma once

// What the tests of lookups nobody answers share: a name server that takes
// every query and answers none, and the timed end of a task waiting on it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "components/core/thread/bvCORAsyncTask.h"

namespace bvNETTest {

// Takes queries on port 53 of `address` (one of the test namespaces'), over UDP
// and TCP, and never answers: datagrams are read and dropped, connections are
// accepted and held open without a word.
class SilentNameServer
{
public:
    explicit SilentNameServer(const std::string& address)
        : m_udp(bound(address, SOCK_DGRAM)), m_tcp(bound(address, SOCK_STREAM))
    {
        if (::listen(m_tcp, 16) != 0)
            throw std::runtime_error("cannot listen at " + address + ":53/tcp: " + std::strerror(errno));
    }
    ~SilentNameServer()
    {
        for (int fd : m_held)
            ::close(fd);
        ::close(m_tcp);
        ::close(m_udp);
    }
    SilentNameServer(const SilentNameServer&) = delete;
    SilentNameServer& operator=(const SilentNameServer&) = delete;

    // Whether a query came within `timeoutMs`, a datagram or a connection;
    // datagrams that came so far are dropped, connections are held.
    bool waitForQuery(int timeoutMs)
    {
        pollfd queries[] = {{m_udp, POLLIN, 0}, {m_tcp, POLLIN, 0}};
        if (::poll(queries, 2, timeoutMs) < 1)
            return false;
        char drained[512];
        while (::recv(m_udp, drained, sizeof drained, MSG_DONTWAIT) > 0) {
        }
        for (int fd; (fd = ::accept4(m_tcp, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
            m_held.push_back(fd);
        return true;
    }

    // The TCP connections taken so far.
    std::size_t connections() const { return m_held.size(); }

private:
    static int bound(const std::string& address, int type)
    {
        const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(53);
        ::inet_pton(AF_INET, address.c_str(), &where.sin_addr);
        const int yes = 1;
        if (fd >= 0)
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
            const std::string why = std::strerror(errno);
            if (fd >= 0)
                ::close(fd);
            throw std::runtime_error("cannot take " + address + ":53: " + why);
        }
        return fd;
    }

    int m_udp;
    int m_tcp;
    std::vector<int> m_held;
};

// Runs `end` (the task's interrupt, a pool's end) on a thread of its own and
// returns how long `task` took to end after it, in ms, watched for at most
// `watchMs` (then about `watchMs`). Returns once both have ended.
inline long msToEnd(bvCOR::AsyncTask& task, const std::function<void()>& end, int watchMs)
{
    const auto started = std::chrono::steady_clock::now();
    std::thread ending(end);
    std::atomic<bool> ended{false};
    std::thread waiter([&] {
        task.join();
        ended = true;
    });
    while (!ended && std::chrono::steady_clock::now() - started < std::chrono::milliseconds(watchMs))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto took = std::chrono::steady_clock::now() - started;
    ending.join();
    waiter.join();  // in the old way of things, once the lookup gave up by itself
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
}

}  // namespace bvNETTest
