#pragma once

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "tests/components/ipc/bvIPCTestSupport.h"

namespace bvIPCTest {

// The uid and gid of the unprivileged "nobody" account.
inline std::pair<uid_t, gid_t> nobody()
{
    const passwd* entry = ::getpwnam("nobody");
    if (!entry) throw std::runtime_error("no user nobody");
    return {entry->pw_uid, entry->pw_gid};
}

// A Unix socket bound by this process (its file is ours) whose listen() was
// made by a child running as another user: a client's SO_PEERCRED sees that
// user, as it would for a listener that user started. The test accepts on it.
// Needs root, to change users.
class ForeignListener
{
public:
    ForeignListener(const std::string& path, uid_t uid, gid_t gid) : m_path(path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            throw std::runtime_error("cannot bind " + path + ": " + std::strerror(errno));
        const pid_t child = ::fork();
        if (child < 0)
            throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
        if (child == 0) {
            const bool ok = ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 &&
                            ::setresuid(uid, uid, uid) == 0 && ::listen(m_fd, 16) == 0;
            ::_exit(ok ? 0 : 1);
        }
        const int status = waitChild(child, 5000);
        if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the listener's child could not listen as uid " + std::to_string(uid));
    }
    ~ForeignListener()
    {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    ForeignListener(const ForeignListener&) = delete;
    ForeignListener& operator=(const ForeignListener&) = delete;

    // The next connection within the wait; an invalid socket (fd -1) when none came.
    RawSocket accept(int timeoutMs)
    {
        pollfd ready{m_fd, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) != 1) return RawSocket();
        return RawSocket(::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC));
    }

private:
    std::string m_path;
    int m_fd = -1;
};

}  // namespace bvIPCTest
