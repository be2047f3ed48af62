#pragma once

// Holds a file's opens or execs in the kernel until the test lets them go
// (fanotify's permission events, for that one file or folder only): whoever
// opens it waits, and whoever waits for that opener waits with it.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvTest {

class PermissionGate
{
public:
    // `events`: FAN_OPEN_PERM (with FAN_ONDIR for a folder) or FAN_OPEN_EXEC_PERM.
    PermissionGate(const boost::filesystem::path& marked, std::uint64_t events)
    {
        m_fanotify = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
        if (m_fanotify < 0 || ::fanotify_mark(m_fanotify, FAN_MARK_ADD, events, AT_FDCWD, marked.c_str()) != 0)
            m_failure = std::string("needs fanotify's permission events: ") + ::strerror(errno);
    }
    // Closing the group lets whatever it still holds go on.
    ~PermissionGate()
    {
        allow();
        if (m_fanotify >= 0) ::close(m_fanotify);
    }
    PermissionGate(const PermissionGate&) = delete;
    PermissionGate& operator=(const PermissionGate&) = delete;

    // Empty when the gate holds; else why it cannot here.
    const std::string& failure() const { return m_failure; }

    // Waits (bounded) until an open or exec is held.
    bool waitForHold(int timeoutMs)
    {
        pollfd ready{m_fanotify, POLLIN, 0};
        fanotify_event_metadata event{};
        if (::poll(&ready, 1, timeoutMs) != 1 ||
            ::read(m_fanotify, &event, sizeof event) != static_cast<ssize_t>(sizeof event) || event.fd < 0)
            return false;
        m_held = event.fd;
        m_holder = event.pid;
        return true;
    }

    // The process whose open or exec was held last.
    pid_t holder() const { return m_holder; }

    // Lets the held open or exec go on.
    void allow()
    {
        if (m_held < 0) return;
        const fanotify_response response{m_held, FAN_ALLOW};
        (void)!::write(m_fanotify, &response, sizeof response);
        ::close(m_held);
        m_held = -1;
    }

private:
    int m_fanotify = -1;
    int m_held = -1;
    pid_t m_holder = 0;
    std::string m_failure;
};

}  // namespace bvTest
