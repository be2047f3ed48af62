#include "vpn/bvVPNDaemonLock.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

boost::filesystem::path DaemonLock::fileFor(const boost::filesystem::path& folder, const std::string& name)
{
    return folder / (name + ".lock");
}

DaemonLock::DaemonLock(const boost::filesystem::path& folder, const std::string& name)
{
    std::string reason;
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        reason = "the lock name is not a file name";
    } else if (trustedFolder(folder, reason)) {
        const boost::filesystem::path file = fileFor(folder, name);
        m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            reason = std::string("cannot open the lock file: ") + ::strerror(errno);
        } else {
            int result;
            do
                result = ::flock(m_fd, LOCK_EX);
            while (result != 0 && errno == EINTR);
            if (result != 0) {
                reason = std::string("cannot lock: ") + ::strerror(errno);
                ::close(m_fd);
                m_fd = -1;
            }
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
