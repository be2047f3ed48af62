#include "vpn/bvVPNDaemonLock.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "vpn/bvVPNLogging.h"

namespace bvVPN {

namespace {

// The folder must be a real folder of the effective user that no one else may
// write to: otherwise someone else could replace the lock file.
bool trustedFolder(const boost::filesystem::path& folder, std::string& reason)
{
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        reason = std::string("cannot create the folder: ") + ::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        reason = std::string("cannot inspect the folder: ") + ::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
        reason = "the folder is not a folder only this user may write to";
        return false;
    }
    return true;
}

// Takes the lock, waiting while another process holds it, but not for ever: a
// helper whose end is stuck must not keep every later one from serving anyone.
// The wait is an ordinary blocking flock, on a thread of its own through a
// duplicate of `fd`: given up on, that thread is left to take the lock whenever
// it comes free, and lets it go at once as the last descriptor of it closes.
bool lockWithin(int fd, std::chrono::milliseconds limit, std::string& reason)
{
    struct Attempt
    {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        int error = 0;
    };
    const int waiting = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waiting < 0) {
        reason = std::string("cannot lock: ") + ::strerror(errno);
        return false;
    }
    const auto attempt = std::make_shared<Attempt>();
    std::thread([attempt, waiting] {
        int result;
        do
            result = ::flock(waiting, LOCK_EX);
        while (result != 0 && errno == EINTR);
        const int error = result == 0 ? 0 : errno;
        ::close(waiting);
        std::lock_guard<std::mutex> lock(attempt->mutex);
        attempt->done = true;
        attempt->error = error;
        attempt->ended.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(attempt->mutex);
    if (!attempt->ended.wait_for(lock, limit, [&] { return attempt->done; })) {
        reason = "another process still holds it after " + std::to_string(limit.count()) +
                 " milliseconds; going on without it";
        return false;
    }
    if (attempt->error != 0) reason = std::string("cannot lock: ") + ::strerror(attempt->error);
    return attempt->error == 0;
}

}  // namespace

boost::filesystem::path DaemonLock::fileFor(const boost::filesystem::path& folder, const std::string& name)
{
    return folder / (name + ".lock");
}

DaemonLock::DaemonLock(const boost::filesystem::path& folder, const std::string& name,
                       std::chrono::milliseconds waitLimit)
{
    std::string reason;
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        reason = "the lock name is not a file name";
    } else if (trustedFolder(folder, reason)) {
        const boost::filesystem::path file = fileFor(folder, name);
        m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            reason = std::string("cannot open the lock file: ") + ::strerror(errno);
        } else if (!lockWithin(m_fd, waitLimit, reason)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    if (m_fd < 0)
        BV_LOG_ERROR(getLogger(), "Could not take the daemon lock \"" << name << "\" in " << folder.string() << ": "
                                  << reason);
}

DaemonLock::~DaemonLock()
{
    if (m_fd >= 0) ::close(m_fd);  // releases the lock
}

}  // namespace bvVPN
