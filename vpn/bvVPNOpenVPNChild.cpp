/*
 * Runs one OpenVPN through bvIPC::Process and follows it without blocking on it. launch stores the
 * identifier and notes it in the record when a folder was given. reapWithin sees the end without
 * reaping, then reaps, keeps the status and drops the note. The identifier, signals and reaping
 * all share one mutex, and signal skips a child whose status is kept, so stop never signals a
 * released identifier.
 */
#include "vpn/bvVPNOpenVPNChild.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include <boost/make_shared.hpp>
#include <boost/thread/lock_guard.hpp>

#include "components/ipc/bvIPCProcess.h"

namespace bvVPN {

namespace {

constexpr int kPollMs = 20;

// True when the child has ended; it stays waitable (a zombie) until reaped.
bool exited(int pid)
{
    siginfo_t info {};
    // WNOWAIT leaves the child waitable for m_process->wait(); si_pid is compared because a live
    // child returns 0 with info left zeroed.
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

}  // namespace

OpenVPNChild::OpenVPNChild(const boost::filesystem::path& executable, const std::vector<std::string>& arguments,
                           const boost::filesystem::path& recordFolder)
    : m_process(boost::make_shared<bvIPC::Process>(executable, arguments))
{
    if (!recordFolder.empty()) m_record.emplace(recordFolder, executable);
}

OpenVPNChild::~OpenVPNChild() = default;

bool OpenVPNChild::launch()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_process->launch();
    const int id = m_process->id();
    if (id == bvIPC::Process::kInvalidId) return false;
    m_pid = id;
    if (m_record) m_record->note(m_pid);
    return true;
}

int OpenVPNChild::pid() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_pid;
}

bool OpenVPNChild::hasEnded() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_status || (m_pid != 0 && exited(m_pid));
}

void OpenVPNChild::signal(int signal)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    if (m_pid != 0 && !m_status) ::kill(m_pid, signal);
}

boost::optional<int> OpenVPNChild::reapWithin(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        {
            boost::lock_guard<boost::mutex> lock(m_mutex);
            // A kept status is returned again on every later call; never launched, m_pid is 0 and
            // none comes back at once.
            if (m_status || m_pid == 0) return m_status;
            if (exited(m_pid)) {
                // It has ended: this wait returns at once.
                m_status = m_process->wait();
                if (m_record) m_record->forget();
                return m_status;
            }
        }
        // The deadline is checked after a look, so 0 looks once; 1000 ms gives about 50 looks, the
        // lock released while sleeping.
        if (std::chrono::steady_clock::now() >= deadline) return boost::none;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
}

boost::optional<int> OpenVPNChild::stop(int graceMs)
{
    signal(SIGTERM);
    boost::optional<int> status = reapWithin(graceMs);
    if (status) return status;
    signal(SIGKILL);
    // SIGKILL cannot be ignored; the bound only guards against a process stuck in
    // the kernel.
    return reapWithin(graceMs);
}

}  // namespace bvVPN
