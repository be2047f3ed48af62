/*
 * Serves a minimal HTTP probe page on a kernel-chosen loopback port inside namespace `ns`, one
 * connection at a time on a background thread. The constructor binds and listens inside the
 * namespace and reads back the port, then starts serve(), whose 50 ms polls let the destructor's
 * m_stop flag end the loop before the join and close.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/vpn/bvVPNRoadSupport.h"

namespace bvLabClient {

// The connectivity page the client fetches first, served on loopback inside the
// network namespace `ns`, one request at a time: a passed check is what sets off
// the search for the web API and the first connect to the helper.
class ProbePage
{
public:
    static constexpr const char* kPath = "/library/test/success.html";
    static constexpr const char* kBody = "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";

    explicit ProbePage(const std::string& ns)
    {
        bvVPNRoad::NetworkPair::inNamespace(ns, [this] {
            m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in where{};
            where.sin_family = AF_INET;
            where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof where;
            // Binding port 0 lets the kernel choose a free port; getsockname writes it back into
            // `where`, so port() is known only after construction.
            if (::bind(m_fd, reinterpret_cast<sockaddr*>(&where), size) != 0 || ::listen(m_fd, 8) != 0 ||
                ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&where), &size) != 0)
                throw std::runtime_error("no listener for the page");
            m_port = ntohs(where.sin_port);
        });
        // The thread starts only after the listener exists, so serve() never polls an m_fd of -1.
        m_thread = std::thread([this] { serve(); });
    }
    ~ProbePage()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    ProbePage(const ProbePage&) = delete;
    ProbePage& operator=(const ProbePage&) = delete;

    int port() const { return m_port; }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd ready{m_fd, POLLIN, 0};
            // Timeouts and poll errors just loop again, so a stop is seen within about 50 ms
            // unless answer() is still reading.
            if (::poll(&ready, 1, 50) <= 0) continue;
            const int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            answer(connection);
            ::close(connection);
        }
    }

    static void answer(int connection)
    {
        const timeval limit{2, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string request;
        char chunk[2048];
        ssize_t n = 0;
        // Reads until the blank line ending the headers, a close, an error or 2 s without data, so
        // headers split across chunks still match.
        while (request.find("\r\n\r\n") == std::string::npos && (n = ::recv(connection, chunk, sizeof chunk, 0)) > 0)
            request.append(chunk, static_cast<std::size_t>(n));
        // A prefix match with a trailing space: "GET /library/test/success.html?x HTTP/1.1" gets
        // the 404, with Content-Length 0.
        const bool page = request.rfind(std::string("GET ") + kPath + " ", 0) == 0;
        const std::string body = page ? kBody : "";
        const std::string reply = std::string(page ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                  "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body;
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace bvLabClient
