#pragma once

// A process of another uid listening on a TCP port, for what root may connect to.
#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace bvTest {

class ListenerAs
{
public:
    // Listens as uid:gid (no other groups) on `address` ("127.0.0.1", "::1",
    // "::ffff:127.0.0.1", "0.0.0.0", "::") at `port` (0: one the system picks),
    // until the object goes.
    ListenerAs(uid_t uid, gid_t gid, const std::string& address, int port = 0)
    {
        sockaddr_storage where {};
        socklen_t size = 0;
        auto* v4 = reinterpret_cast<sockaddr_in*>(&where);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&where);
        if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
            v4->sin_family = AF_INET;
            v4->sin_port = htons(static_cast<unsigned short>(port));
            size = sizeof *v4;
        } else if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(static_cast<unsigned short>(port));
            size = sizeof *v6;
        } else {
            throw std::invalid_argument("not an address: " + address);
        }
        int report[2];
        if (::pipe(report) != 0) throw std::runtime_error("pipe failed");
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only system calls: the test process has other threads.
            ::close(report[0]);
            port = -1;
            // The kernel's table names the uid that made the socket.
            const bool dropped = ::syscall(SYS_setgroups, 0, nullptr) == 0 &&
                                 ::syscall(SYS_setresgid, gid, gid, gid) == 0 &&
                                 ::syscall(SYS_setresuid, uid, uid, uid) == 0;
            const int listener = ::socket(where.ss_family, SOCK_STREAM, 0);
            // A mapped IPv4 address needs the socket to take IPv4 as well.
            const int only = IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr) ? 0 : 1;
            if (where.ss_family == AF_INET6) ::setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
            if (dropped && listener >= 0 &&
                ::bind(listener, reinterpret_cast<sockaddr*>(&where), size) == 0 && ::listen(listener, 4) == 0 &&
                ::getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size) == 0)
                port = ntohs(where.ss_family == AF_INET ? v4->sin_port : v6->sin6_port);
            (void)!::write(report[1], &port, sizeof port);
            ::close(report[1]);
            for (;;) ::pause();
        }
        ::close(report[1]);
        if (m_pid < 0 || ::read(report[0], &m_port, sizeof m_port) != sizeof m_port) m_port = -1;
        ::close(report[0]);
        if (m_port <= 0) {
            stop();
            throw std::runtime_error("cannot listen on " + address + " as uid " + std::to_string(uid));
        }
    }
    ~ListenerAs() { stop(); }
    ListenerAs(const ListenerAs&) = delete;
    ListenerAs& operator=(const ListenerAs&) = delete;

    int port() const { return m_port; }

private:
    void stop()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    pid_t m_pid = -1;
    int m_port = -1;
};

}  // namespace bvTest
