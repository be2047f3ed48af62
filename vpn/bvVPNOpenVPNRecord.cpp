#include "vpn/bvVPNOpenVPNRecord.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "components/filesystem/bvFSPrivateFile.h"
#include "vpn/bvVPNLeftBehindNotes.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNProcessIdentity.h"

namespace bvVPN {

namespace {

constexpr std::size_t kMaxNoteBytes = 256;

// Through the system calls themselves: the C library's header declares its
// wrappers without C linkage, so C++ cannot link against them.
int openPidfd(pid_t pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

void sendTo(int pidfd, int signal)
{
    ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0);
}

// Whether `pid` runs `executable` (the same file, or the file it was before an
// upgrade replaced it). A zombie runs nothing.
bool runs(pid_t pid, const boost::filesystem::path& executable)
{
    const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
    struct stat running {};
    struct stat installed {};
    if (::stat(exe.c_str(), &running) == 0 && ::stat(executable.c_str(), &installed) == 0 &&
        running.st_dev == installed.st_dev && running.st_ino == installed.st_ino)
        return true;
    char target[4096];
    const ssize_t length = ::readlink(exe.c_str(), target, sizeof(target) - 1);
    return length > 0 && std::string(target, static_cast<std::size_t>(length)) == executable.native() + " (deleted)";
}

// A folder only its owner, this user, may use: what lies in it was put there by us.
bool privateFolder(const boost::filesystem::path& folder)
{
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// Waits until the process of `pidfd` has ended, at most `timeoutMs`.
bool endedWithin(int pidfd, int timeoutMs)
{
    pollfd entry{pidfd, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&entry, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace

OpenVPNRecord::OpenVPNRecord(boost::filesystem::path folder, boost::filesystem::path executable)
    : m_folder(std::move(folder)), m_executable(std::move(executable))
{
}

bool OpenVPNRecord::note(pid_t pid) const
{
    ProcessIdentity running;
    std::string error;
    if (!ProcessIdentity::of(pid, running)) {
        error = "it is not running";
    } else if (bvFS::writeFileAtomically(m_folder / noteName(), running.text() + "\n", 0600, &error)) {
        return true;
    }
    BV_LOG_WARN(getLogger(), "Cannot note OpenVPN (pid " << pid << "): " << error);
    return false;
}

void OpenVPNRecord::forget() const
{
    ::unlink((m_folder / noteName()).c_str());
}

bool OpenVPNRecord::endLeftBehind(int graceMs) const
{
    bool ended = false;
    if (!privateFolder(m_folder)) return false;
    const LeftBehindNotes notes{noteName(), "", kMaxNoteBytes, "Cannot read the note of an earlier OpenVPN: "};
    forEachLeftBehindNote(m_folder, notes, [&](const std::string& contents) {
        ProcessIdentity noted;
        if (!ProcessIdentity::parse(contents, noted) || noted.boot != bootId()) return true;
        // Held from here on, the process cannot be swapped for another that
        // takes over its identifier: the checks below are about this one.
        const int pidfd = openPidfd(noted.pid);
        if (pidfd < 0) return true;
        unsigned long long startTime = 0;
        if (!processStartTime(noted.pid, startTime) || startTime != noted.startTime || !runs(noted.pid, m_executable)) {
            ::close(pidfd);
            return true;
        }
        BV_LOG_INFO(getLogger(), "Ending the OpenVPN (pid " << noted.pid << ") an earlier helper left running.");
        sendTo(pidfd, SIGTERM);
        sendTo(pidfd, SIGCONT);
        bool gone = endedWithin(pidfd, graceMs);
        if (!gone) {
            BV_LOG_WARN(getLogger(), "OpenVPN (pid " << noted.pid << ") did not end within " << graceMs
                                                     << " milliseconds of SIGTERM; sending SIGKILL.");
            sendTo(pidfd, SIGKILL);
            gone = endedWithin(pidfd, graceMs);
        }
        ::close(pidfd);
        if (!gone) {
            BV_LOG_ERROR(getLogger(), "OpenVPN (pid " << noted.pid << ") did not end even after SIGKILL.");
            return false;
        }
        ended = true;
        return true;
    });
    return ended;
}

}  // namespace bvVPN
