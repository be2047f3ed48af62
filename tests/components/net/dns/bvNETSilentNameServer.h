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

#include "components/core/thread/bvCORAsyncTask.h"

namespace bvNETTest {

// Reads queries on UDP port 53 of `address` (one of the test namespaces') and
// never answers.
class SilentNameServer
{
public:
    explicit SilentNameServer(const std::string& address) : m_fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(53);
        ::inet_pton(AF_INET, address.c_str(), &where.sin_addr);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0)
            throw std::runtime_error("cannot listen at " + address + ":53: " + std::strerror(errno));
    }
    ~SilentNameServer() { ::close(m_fd); }
    SilentNameServer(const SilentNameServer&) = delete;
    SilentNameServer& operator=(const SilentNameServer&) = delete;

    // Whether a query came within `timeoutMs`; what came so far is dropped.
    bool waitForQuery(int timeoutMs)
    {
        pollfd query{m_fd, POLLIN, 0};
        if (::poll(&query, 1, timeoutMs) != 1)
            return false;
        char drained[512];
        while (::recv(m_fd, drained, sizeof drained, MSG_DONTWAIT) > 0) {
        }
        return true;
    }

private:
    int m_fd;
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
