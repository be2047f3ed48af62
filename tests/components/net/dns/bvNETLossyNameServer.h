#pragma once

// A name server in front of another on the same address, over UDP, that loses
// the first query of every question, as a lossy link now and then does: the
// query is read and dropped; every later query of the same question is passed
// on and its answer passed back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bvNETTest {

class LossyNameServer
{
public:
    // Takes queries on port 53 of `address` and passes them on to port
    // `serverPort` of the same address.
    LossyNameServer(const std::string& address, int serverPort)
        : m_socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
          m_server(endpoint(address, static_cast<uint16_t>(serverPort)))
    {
        const sockaddr_in own = endpoint(address, 53);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
            const std::string why = std::strerror(errno);
            if (m_socket >= 0)
                ::close(m_socket);
            throw std::runtime_error("cannot take " + address + ":53: " + why);
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~LossyNameServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_socket);
    }
    LossyNameServer(const LossyNameServer&) = delete;
    LossyNameServer& operator=(const LossyNameServer&) = delete;

    // The questions whose first query was lost, as "name type", in order.
    std::vector<std::string> lost() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lost;
    }
    // How many answers were passed back.
    int answered() const { return m_answered; }

private:
    static sockaddr_in endpoint(const std::string& address, uint16_t port)
    {
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        ::inet_pton(AF_INET, address.c_str(), &where.sin_addr);
        return where;
    }

    // "name type" of a query's first question (the name in lower case), or ""
    // when the datagram holds none.
    static std::string question(const unsigned char* query, std::size_t size)
    {
        std::string name;
        std::size_t at = 12;
        while (at < size && query[at] != 0) {
            const std::size_t length = query[at];
            if (length > 63 || at + 1 + length > size)
                return std::string();
            for (std::size_t i = 1; i <= length; ++i)
                name.push_back(static_cast<char>(std::tolower(query[at + i])));
            name.push_back('.');
            at += 1 + length;
        }
        if (at + 5 > size)
            return std::string();
        const int type = query[at + 1] << 8 | query[at + 2];
        return (name.empty() ? "." : name) + " " + std::to_string(type);
    }

    void serve()
    {
        std::set<std::string> seen;
        while (!m_stop) {
            pollfd ready{m_socket, POLLIN, 0};
            if (::poll(&ready, 1, 100) < 1)
                continue;
            unsigned char query[4096];
            sockaddr_in client{};
            socklen_t clientSize = sizeof client;
            const ssize_t size =
                ::recvfrom(m_socket, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&client), &clientSize);
            if (size < 12)
                continue;
            const std::string asked = question(query, static_cast<std::size_t>(size));
            if (seen.insert(asked).second) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lost.push_back(asked);
                continue;
            }
            unsigned char answer[65536];
            const ssize_t answerSize = passOn(query, static_cast<std::size_t>(size), answer, sizeof answer);
            if (answerSize > 0 && ::sendto(m_socket, answer, static_cast<std::size_t>(answerSize), 0,
                                           reinterpret_cast<const sockaddr*>(&client), clientSize) == answerSize)
                ++m_answered;
        }
    }

    // The server's answer to `query`, or -1 when none came within a second.
    ssize_t passOn(const unsigned char* query, std::size_t size, unsigned char* answer, std::size_t room) const
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        ssize_t got = -1;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&m_server), sizeof m_server) == 0 &&
            ::send(fd, query, size, 0) == static_cast<ssize_t>(size)) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 1000) == 1)
                got = ::recv(fd, answer, room, 0);
        }
        ::close(fd);
        return got;
    }

    int m_socket;
    sockaddr_in m_server;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_answered{0};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lost;
    std::thread m_thread;
};

}  // namespace bvNETTest
