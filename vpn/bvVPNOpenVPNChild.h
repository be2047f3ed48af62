#pragma once

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include "vpn/bvVPNOpenVPNRecord.h"

namespace bvIPC {
class Process;
}

namespace bvVPN {

// The OpenVPN process one connection runs, shared by the connect task and the
// service. Nothing here blocks on a running child: its end is seen without reaping
// it, and it is reaped only once it has ended, under the same lock that signals are
// sent under, so a signal never reaches a reused process identifier.
class OpenVPNChild
{
public:
    // With a `recordFolder`, the process is noted there while it runs (OpenVPNRecord).
    OpenVPNChild(const boost::filesystem::path& executable, const std::vector<std::string>& arguments,
                 const boost::filesystem::path& recordFolder = boost::filesystem::path());
    ~OpenVPNChild();
    OpenVPNChild(const OpenVPNChild&) = delete;
    OpenVPNChild& operator=(const OpenVPNChild&) = delete;

    // Starts it; false when it could not be started (logged by the process).
    bool launch();
    // The process identifier while launched and not yet reaped, else 0.
    int pid() const;
    // Whether it has ended (reaped or not).
    bool hasEnded() const;
    // Sends `signal` unless it has already been reaped.
    void signal(int signal);
    // Its exit status once it has ended within `timeoutMs` (0: only looks), else
    // none. The status is 128 + the signal number for a process ended by a signal.
    boost::optional<int> reapWithin(int timeoutMs);
    // SIGTERM, then SIGKILL when it has not ended within `graceMs`; its status.
    boost::optional<int> stop(int graceMs);

private:
    boost::shared_ptr<bvIPC::Process> m_process;
    boost::optional<OpenVPNRecord> m_record;
    mutable boost::mutex m_mutex;  // guards m_pid, m_status and the reaping
    int m_pid = 0;
    boost::optional<int> m_status;
};

}  // namespace bvVPN
