/*
 * Reads and writes files meant for this user alone, and moves unreadable ones out of the way.
 * Writing first opens the target's folder. When that folder is this user's own, its group and
 * other permissions are removed before the file is written with mode 0600. Reading refuses a
 * symbolic link or anything but a regular file, and returns all the bytes or none. moveAside
 * renames a file to a timestamped name that no existing file has.
 */
#include "account/serialization/bvACCPrivateFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "components/filesystem/bvFSPrivateFile.h"

namespace bvACC {

namespace {

std::string reason(const std::string& what, const std::string& path, int error)
{
    return what + " " + path + ": " + std::strerror(error);
}

// Closes a descriptor on every way out.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    // Hands the descriptor out so the destructor no longer closes it.
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

std::string folderOf(const std::string& path)
{
    // The text before the last slash. "a/b" gives "a", "b" gives ".", and "/b" gives "/".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The folder of a private file is closed to group and others. Only a folder of
// our own is changed, and never a shared sticky one such as /tmp.
bool makeFolderPrivate(int folder, const std::string& name, std::string& error)
{
    struct stat st;
    if (::fstat(folder, &st) != 0) {
        error = reason("Cannot inspect folder", name, errno);
        return false;
    }
    // Left as it is when another user owns the folder, when it is sticky, or when group and others
    // already have no bits.
    if (st.st_uid != ::geteuid() || (st.st_mode & S_ISVTX) || (st.st_mode & 077) == 0) return true;
    // Keeps the owner bits and the setuid and setgid bits; 0755 becomes 0700, and 02775 becomes
    // 02700.
    if (::fchmod(folder, st.st_mode & 07700) != 0) {
        error = reason("Cannot restrict folder", name, errno);
        return false;
    }
    return true;
}

std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    // UTC in compact ISO 8601 basic form, 16 characters, well inside the buffer.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

bool PrivateFile::write(const std::string& path, const std::string& bytes, std::string& error)
{
    const std::string folderName = folderOf(path);
    Descriptor folder;
    folder.fd = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
        error = reason("Cannot open folder", folderName, errno);
        return false;
    }
    // The folder descriptor is closed by Descriptor on every return.
    if (!makeFolderPrivate(folder.fd, folderName, error)) return false;

    // The result and any error text are those of bvFS::writeFileAtomically, which is given mode
    // 0600.
    return bvFS::writeFileAtomically(path, bytes, 0600, &error);
}

PrivateFile::ReadResult PrivateFile::read(const std::string& path, std::string& bytes, std::string& error)
{
    bytes.clear();
    Descriptor file;
    // O_NOFOLLOW makes a symbolic link at the path fail to open. O_NONBLOCK keeps a FIFO from
    // blocking the open, so fstat can reject it.
    file.fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) {
        const int failure = errno;
        error = reason("Cannot open", path, failure);
        // Only a missing path counts as Missing; any other open failure, a symbolic link included,
        // is Failed.
        return failure == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st;
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "Not a regular file: " + path;
        return ReadResult::Failed;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0) {
            // An interrupted read is retried, not treated as failure.
            if (errno == EINTR) continue;
            error = reason("Cannot read", path, errno);
            // Partial data is dropped so a failed read never leaves bytes for the caller.
            bytes.clear();
            return ReadResult::Failed;
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return ReadResult::Read;
}

std::string PrivateFile::moveAside(const std::string& path, std::string& error)
{
    // The first name tried is path.unreadable-<UTC stamp>; later tries add -1 through -99.
    const std::string base = path + ".unreadable-" + timeStamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // RENAME_NOREPLACE makes the rename fail with EEXIST instead of overwriting, which moves
        // the loop to the next suffix. Any other error stops at once with an empty result.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) {
            error = reason("Cannot move aside", path, errno);
            return std::string();
        }
    }
    error = "No free name to move aside " + path;
    return std::string();
}

}  // namespace bvACC
