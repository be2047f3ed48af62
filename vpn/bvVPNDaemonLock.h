#pragma once

#include <chrono>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// The system-wide lock the VPN service holds for as long as it exists: an
// exclusive flock on "<name>.lock" in a folder only root may write to, so no
// user can plant anything where it lives. Taking it waits while another
// process holds it, up to a limit: the helper's descriptor of it is never
// passed on, so only a helper whose own end is stuck can hold it that long. A
// lock that cannot be taken (held past the limit, the folder cannot be made or
// is not root's own, the file cannot be opened) is logged as an error and the
// service goes on without it; nothing is thrown. A process asked to stop
// (stopWaiting()) waits no longer: it goes on without the lock, to its end.
class DaemonLock
{
public:
    // Longer than an earlier helper's orderly end takes.
    static constexpr std::chrono::seconds kWaitLimit{30};

    DaemonLock(const boost::filesystem::path& folder, const std::string& name,
               std::chrono::milliseconds waitLimit = kWaitLimit);
    ~DaemonLock();
    DaemonLock(const DaemonLock&) = delete;
    DaemonLock& operator=(const DaemonLock&) = delete;

    bool held() const { return m_fd >= 0; }

    // The process was asked to stop: a wait for the lock under way ends at
    // once, and none is begun from now on. Async-signal-safe, for the handler
    // that notes the stop.
    static void stopWaiting();

    // The lock file for a name; a name is one path component ("/" is refused).
    static boost::filesystem::path fileFor(const boost::filesystem::path& folder, const std::string& name);

private:
    int m_fd = -1;
};

}  // namespace bvVPN
