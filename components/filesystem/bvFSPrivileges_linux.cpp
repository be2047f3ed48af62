#include "components/filesystem/bvFSPrivileges.h"

#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

namespace bvFS {

namespace fs = boost::filesystem;

namespace {

// The object the path names, following links; unreadable counts as absent.
fs::file_status statusOf(const fs::path& path)
{
    boost::system::error_code ec;
    return fs::status(path, ec);
}

bool pathExists(const fs::path& path)
{
    return fs::exists(statusOf(path));
}

bool isPathOwnedByRoot(const fs::path& path, int& error)
{
    struct stat info;
    error = ::stat(path.c_str(), &info);
    return error == 0 && info.st_uid == 0 && info.st_gid == 0;
}

// Stats the path (following links) into `mode`; false with error -1 when it
// does not exist or cannot be read.
bool modeOf(const fs::path& path, mode_t& mode, int& error)
{
    struct stat info;
    if (!pathExists(path) || ::stat(path.c_str(), &info) != 0) {
        error = -1;
        return false;
    }
    error = 0;
    mode = info.st_mode;
    return true;
}

}  // namespace

bool Privileges::isOwnedByRoot(const fs::path& path)
{
    int error = 0;
    return isOwnedByRoot(path, error);
}

bool Privileges::isOwnedByRoot(const fs::path& path, int& error)
{
    const fs::file_status status = statusOf(path);
    if (!fs::exists(status)) {
        error = -1;
        return false;
    }
    if (!isPathOwnedByRoot(path, error)) return false;
    if (fs::is_regular_file(status)) return true;
    if (!fs::is_directory(status)) return false;

    boost::system::error_code ec;
    // The default options do not descend into linked folders.
    for (fs::recursive_directory_iterator it(path, ec), end; it != end; it.increment(ec)) {
        if (ec) break;
        if (!isPathOwnedByRoot(it->path(), error)) return false;
    }
    if (ec) {
        error = -1;  // a folder below could not be read, so it cannot be vouched for
        return false;
    }
    return true;
}

int Privileges::setOwnerAsRoot(const fs::path& path)
{
    const fs::file_status status = statusOf(path);
    if (!fs::exists(status)) return -1;
    if (const int result = ::chown(path.c_str(), 0, 0)) return result;
    if (fs::is_regular_file(status)) return 0;
    if (!fs::is_directory(status)) return -1;

    boost::system::error_code ec;
    for (fs::recursive_directory_iterator it(path, ec), end; it != end; it.increment(ec)) {
        if (ec) break;
        // lchown: a link placed inside must not hand its target to root.
        if (const int result = ::lchown(it->path().c_str(), 0, 0)) return result;
    }
    return ec ? -1 : 0;
}

bool Privileges::isSetUIDEnabled(const fs::path& path)
{
    int error = 0;
    return isSetUIDEnabled(path, error);
}

bool Privileges::isSetUIDEnabled(const fs::path& path, int& error)
{
    mode_t mode = 0;
    return modeOf(path, mode, error) && (mode & S_ISUID) != 0;
}

int Privileges::enableSetUIDBit(const fs::path& path)
{
    if (!pathExists(path)) return -1;
    return ::chmod(path.c_str(), 04755);
}

bool Privileges::isExecuteEnabled(const fs::path& path)
{
    int error = 0;
    return isExecuteEnabled(path, error);
}

bool Privileges::isExecuteEnabled(const fs::path& path, int& error)
{
    mode_t mode = 0;
    return modeOf(path, mode, error) && (mode & 0111) != 0;
}

int Privileges::enableExecuteBit(const fs::path& path)
{
    if (!pathExists(path)) return -1;
    return ::chmod(path.c_str(), 0755);
}

}  // namespace bvFS
