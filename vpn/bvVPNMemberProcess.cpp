#include "vpn/bvVPNMemberProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "vpn/bvVPNGivenUpRecord.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

// How often a wait without a pidfd looks again.
constexpr std::chrono::milliseconds kPollStep{20};

// Closes [from, to] whatever the kernel offers; only system calls.
void closeRange(unsigned int from, unsigned int to)
{
    if (from > to) return;
    if (::syscall(SYS_close_range, from, to, 0u) == 0) return;
    rlimit limit{};
    const unsigned int end = ::syscall(SYS_getrlimit, RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < to
                                 ? static_cast<unsigned int>(limit.rlim_cur)
                                 : (to < 65536u ? to + 1 : 65536u);
    for (unsigned int fd = from; fd < end; ++fd) ::close(static_cast<int>(fd));
}

// In the child, first of all: every descriptor of the helper goes but `keep`,
// and the standard three point at /dev/null.
void shedHelper(int keep)
{
    if (keep < 3) {
        closeRange(3u, ~0u);
    } else {
        closeRange(3u, static_cast<unsigned int>(keep) - 1u);
        closeRange(static_cast<unsigned int>(keep) + 1u, ~0u);
    }
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) ::_exit(126);
    for (int standard = 0; standard < 3; ++standard) {
        if (standard != keep && ::dup2(null, standard) < 0) ::_exit(126);
    }
    if (null != keep && null > 2) ::close(null);
}

// The children given up on, collected whenever a member process comes or goes
// (and on request) once they have ended: no thread waits for them, so nothing
// of the helper outlives its end for their sake. One still held by a file
// system that never answers stays listed; at the helper's end it passes to
// the system's reaper, and those charged to a member stay in the record, where
// the next helper finds them.
class AbandonedChildren
{
public:
    static AbandonedChildren& instance()
    {
        static AbandonedChildren* const children = new AbandonedChildren;  // never destroyed: used until the end
        return *children;
    }

    void add(pid_t pid, uid_t member)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_children.push_back({pid, member});
        std::string reason;
        if (m_record && member != static_cast<uid_t>(-1) && !m_record->add(pid, member, reason))
            BV_LOG_WARN(getLogger(), "A process given up on (pid " << pid << ") is not noted for later helpers: "
                                                                   << reason);
    }

    void keepRecord(std::unique_ptr<GivenUpRecord> record)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_record = std::move(record);
    }

    void collectEnded()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        collectEndedLocked();
    }

    bool holdsOneOf(uid_t member)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        collectEndedLocked();
        for (const Child& child : m_children)
            if (child.member == member) return true;
        return m_record && m_record->holdsOneOf(member);
    }

private:
    struct Child
    {
        pid_t pid;
        uid_t member;  // -1: charged to no one
    };

    void collectEndedLocked()
    {
        for (auto it = m_children.begin(); it != m_children.end();) {
            const pid_t ended = ::waitpid(it->pid, nullptr, WNOHANG);
            const bool waiting = ended == 0 || (ended < 0 && errno == EINTR);
            it = waiting ? it + 1 : m_children.erase(it);  // gone, or not ours to wait for
        }
    }

    std::mutex m_mutex;
    std::vector<Child> m_children;
    std::unique_ptr<GivenUpRecord> m_record;  // none: only these are counted
};

}  // namespace

void MemberProcess::collectAbandoned()
{
    AbandonedChildren::instance().collectEnded();
}

bool MemberProcess::keepRecordIn(const boost::filesystem::path& folder, std::string& reason)
{
    std::unique_ptr<GivenUpRecord> record = GivenUpRecord::open(folder, reason);
    if (!record) return false;
    AbandonedChildren::instance().keepRecord(std::move(record));
    return true;
}

bool MemberProcess::abandonedOf(uid_t member)
{
    return member != static_cast<uid_t>(-1) && AbandonedChildren::instance().holdsOneOf(member);
}

MemberProcess::MemberProcess(int keep, const std::function<void()>& body)
{
    collectAbandoned();
    m_pid = ::fork();
    if (m_pid == 0) {
        shedHelper(keep);
        body();
        ::_exit(127);
    }
    if (m_pid > 0) m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0u));
}

MemberProcess::~MemberProcess()
{
    if (m_pidfd >= 0) ::close(m_pidfd);
    if (m_pid <= 0 || m_reaped) return;
    ::kill(m_pid, SIGKILL);
    // Killed, it ends at once unless the kernel holds it in a file system that
    // does not answer; then it ends when that file system does, or goes.
    if (::waitpid(m_pid, nullptr, WNOHANG) == 0) AbandonedChildren::instance().add(m_pid, m_member);
    collectAbandoned();
}

void MemberProcess::leave()
{
    if (m_pid <= 0 || m_reaped) return;
    m_reaped = true;  // from now on collected with the abandoned ones
    AbandonedChildren::instance().add(m_pid, m_member);
}

bool MemberProcess::waitUntil(std::chrono::steady_clock::time_point deadline, int& status)
{
    if (m_pid <= 0) return false;
    for (;;) {
        const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
        if (ended == m_pid || (ended < 0 && errno != EINTR)) {
            m_reaped = true;
            return ended == m_pid;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        if (m_pidfd >= 0) {
            pollfd ending{m_pidfd, POLLIN, 0};
            ::poll(&ending, 1, static_cast<int>(left.count()));
        } else {
            std::this_thread::sleep_for(std::min(left, kPollStep));
        }
    }
}

}  // namespace bvVPN
