#include "components/filesystem/bvFSPrivateFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace bvFS {

namespace {

bool writeAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool fail(std::string* error, const char* step, const std::string& subject, int failure)
{
    if (error) *error = std::string(step) + " " + subject + ": " + std::strerror(failure);
    return false;
}

}  // namespace

bool writeFileAtomically(const boost::filesystem::path& path, const std::string& contents, mode_t mode,
                         std::string* error)
{
    const boost::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return fail(error, "Cannot open folder", folder.native(), errno);

    std::string temporary = (folder / ("." + path.filename().native() + ".XXXXXX")).native();
    const int fd = ::mkostemp(&temporary[0], O_CLOEXEC);  // 0600, O_EXCL: never an existing file or link
    if (fd < 0) {
        const int failure = errno;
        ::close(folderFd);
        return fail(error, "Cannot create temporary file for", path.native(), failure);
    }

    const char* step = nullptr;
    if (::fchmod(fd, mode) != 0)
        step = "Cannot set the mode of";
    else if (!writeAll(fd, contents))
        step = "Cannot write";
    else if (::fsync(fd) != 0)
        step = "Cannot flush";
    int failure = step ? errno : 0;
    if (::close(fd) != 0 && !step) {
        step = "Cannot close";
        failure = errno;
    }
    if (!step && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errno;
        ::unlink(temporary.c_str());
        ::close(folderFd);
        return fail(error, "Cannot replace", path.native(), failure);
    }
    if (step) {
        ::unlink(temporary.c_str());
        ::close(folderFd);
        return fail(error, step, temporary, failure);
    }
    // The rename itself must reach the disk too.
    ::fsync(folderFd);
    ::close(folderFd);
    return true;
}

}  // namespace bvFS
