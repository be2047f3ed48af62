#include "components/filesystem/bvFSLockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <boost/filesystem/path.hpp>
#include <boost/make_shared.hpp>

#include "components/filesystem/bvFSLogger.h"

namespace bvFS {

namespace {

// The lock is the user's own business: nobody else needs to read it.
constexpr mode_t kLockFileMode = 0600;

// Never through a link, never blocking on a FIFO someone put there, and never
// inherited by a child (the update monitor is started directly and must not keep
// the lock).
constexpr int kOpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

int openOrCreate(const std::string& path)
{
    const int fd = ::open(path.c_str(), kOpenFlags);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    const int created = ::open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, kLockFileMode);
    if (created >= 0 || errno != EEXIST)
        return created;
    return ::open(path.c_str(), kOpenFlags);  // made by a twin started at the same moment
}

std::string systemError(int error)
{
    return std::strerror(error) + std::string(" ") + std::to_string(error);
}

}  // namespace

class LockFile::Impl
{
public:
    explicit Impl(const std::string& path) : m_path(path) {}
    ~Impl();

    void tryLock();
    void retry();
    // Unlocks when held and closes the file.
    void release();

    int m_fd = -1;
    std::string m_path;
    bool m_failed = true;
    std::string m_error;
};

LockFile::Impl::~Impl()
{
    release();
}

void LockFile::Impl::release()
{
    if (m_fd < 0)
        return;
    if (!m_failed)
        ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

void LockFile::Impl::retry()
{
    release();
    m_error.clear();
    tryLock();
}

void LockFile::Impl::tryLock()
{
    m_failed = true;
    m_fd = openOrCreate(m_path);
    if (m_fd < 0) {
        const int error = errno;
        BV_LOG_ERROR(getLogger(), "Could not open lock file " << boost::filesystem::path(m_path) << ": " << systemError(error));
        m_error = "Could not open the lock file \"" + m_path + "\": " + std::strerror(error);
        return;
    }
    // A FIFO, a folder or another user's file at the path is someone else's doing:
    // locking it would let them decide whether this program runs.
    struct stat st {};
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        BV_LOG_ERROR(getLogger(), "Refusing lock file " << boost::filesystem::path(m_path)
                                                        << ": not a regular file of this user's own");
        m_error = "Could not use the lock file \"" + m_path + "\": it is not a file of your own.";
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        BV_LOG_ERROR(getLogger(), "lock error code: " << systemError(error));
        if (error == EWOULDBLOCK)
            m_error = "The application is already running.";
        else
            m_error = "Could not lock the file \"" + m_path + "\": " + std::strerror(error);
        return;
    }
    BV_LOG_DEBUG(getLogger(), "Acquired lock");
    m_failed = false;
}

LockFile::LockFile(const std::string& path) : m_impl(boost::make_shared<Impl>(path))
{
    m_impl->tryLock();
}

bool LockFile::failed() const
{
    return m_impl->m_failed;
}

const std::string& LockFile::errorString() const
{
    return m_impl->m_error;
}

void LockFile::retry()
{
    m_impl->retry();
}

}  // namespace bvFS
