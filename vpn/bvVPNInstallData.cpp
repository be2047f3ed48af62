/*
 * Checks files and folders before the helper runs or reads them as root. Executables must be
 * root's regular files that group and others cannot write. Private folders must be real folders of
 * the effective user, closed to everyone else. Every read goes through readOpened, which checks
 * the file's type and size, then reads with the size bound checked again as data arrives.
 * readUsersFile starts from a path descriptor, checks what it names, and reopens that same object
 * through /proc before reading.
 */
#include "vpn/bvVPNInstallData.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>


namespace bvVPN {
namespace InstallData {

namespace {

std::string errnoText(const char* what, const boost::filesystem::path& path)
{
    return std::string(what) + " " + path.native() + ": " + ::strerror(errno);
}

// Closes the descriptor when it leaves scope, so each early return releases it; a negative value
// means there is nothing to close.
struct FileDescriptor
{
    explicit FileDescriptor(int value) : fd(value) {}
    ~FileDescriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    int fd;
};

}  // namespace

bool isTrustedExecutable(const boost::filesystem::path& path, std::string& reason)
{
    struct stat st {};
    // stat follows links, so these checks apply to the file a link points to.
    if (::stat(path.c_str(), &st) != 0) {
        reason = errnoText("cannot examine", path);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = path.native() + " is not a regular file";
        return false;
    }
    if (st.st_uid != 0) {
        reason = path.native() + " is not owned by root";
        return false;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        reason = path.native() + " is writable by group or others";
        return false;
    }
    // Only the owner's execute bit is required: root-owned 0744 passes, while 0664 already fails
    // on group write.
    if ((st.st_mode & S_IXUSR) == 0) {
        reason = path.native() + " is not executable";
        return false;
    }
    return true;
}

bool ensurePrivateFolder(const boost::filesystem::path& path, std::string& reason)
{
    // EEXIST lets an existing entry through to the checks below, which decide whether it will do.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = errnoText("cannot create", path);
        return false;
    }
    struct stat st {};
    // lstat does not follow a link, so a link at the path fails the folder check rather than
    // vouching for its target.
    if (::lstat(path.c_str(), &st) != 0) {
        reason = errnoText("cannot examine", path);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        reason = path.native() + " is not a folder";
        return false;
    }
    // 077 covers every group and other permission bit: 0700 passes, 0710 fails.
    if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        reason = path.native() + " is not private to its owner";
        return false;
    }
    return true;
}

namespace {

// An optional extra test on the opened file's status; an empty function skips it, and each caller
// here passes an empty one.
typedef std::function<bool(const struct stat&, std::string&)> OpenedFileCheck;

// Checks and reads the opened `file` (`path` in the reasons).
bool readOpened(int file, const boost::filesystem::path& path, std::size_t maxBytes, const OpenedFileCheck& check,
                std::string& contents, std::string& reason)
{
    struct stat st {};
    if (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = path.native() + " is not a regular file";
        return false;
    }
    if (check && !check(st, reason)) return false;
    // A file already too big is refused without reading any of it: with maxBytes 4096, a 5000-byte
    // file stops here.
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        reason = path.native() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    // Cleared so an earlier value in the caller's string never mixes with this read.
    contents.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(file, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = errnoText("cannot read", path);
            return false;
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
        // The file can grow after fstat, so the running total is checked per chunk; on false,
        // contents holds partial data.
        if (contents.size() > maxBytes) {  // grew while being read
            reason = path.native() + " is larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
    }
    return true;
}

bool readFile(const boost::filesystem::path& path, std::size_t maxBytes, const OpenedFileCheck& check,
              std::string& contents, std::string& reason)
{
    // O_NOFOLLOW fails on a link in the last component; O_NONBLOCK keeps the open from waiting on
    // a FIFO, which then fails the regular-file check.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd < 0) {
        reason = errnoText("cannot open", path);
        return false;
    }
    return readOpened(file.fd, path, maxBytes, check, contents, reason);
}

}  // namespace

bool readUntrustedFile(const boost::filesystem::path& path, std::size_t maxBytes, std::string& contents,
                       std::string& reason)
{
    return readFile(path, maxBytes, OpenedFileCheck(), contents, reason);
}

bool readOpenedFile(int file, const boost::filesystem::path& shown, std::size_t maxBytes, std::string& contents,
                    std::string& reason)
{
    return readOpened(file, shown, maxBytes, OpenedFileCheck(), contents, reason);
}

bool readUsersFile(int pathFile, const boost::filesystem::path& shown, std::size_t maxBytes, uid_t owner,
                   std::string& contents, std::string& reason)
{
    // The path descriptor asks the file system nothing: what it names is looked at,
    // and only a regular file of one link and of the user's is opened for reading.
    struct stat st {};
    if (::fstat(pathFile, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = shown.native() + " is not a regular file";
        return false;
    }
    // A second link could give the user's name to a file that is not theirs.
    if (st.st_nlink != 1) {
        reason = shown.native() + " has more than one link";
        return false;
    }
    if (st.st_uid != owner) {
        reason = shown.native() + " is not owned by uid " + std::to_string(owner);
        return false;
    }
    // Reopened through the descriptor, never through its path: a file or a mount
    // put at the path since is not what is read.
    const std::string opened = "/proc/thread-self/fd/" + std::to_string(pathFile);
    // Opening the descriptor's /proc entry reopens the object the path descriptor refers to, with
    // no new lookup of the path.
    FileDescriptor file(::open(opened.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd < 0) {
        reason = errnoText("cannot open", shown);
        return false;
    }
    struct stat reopened {};
    // Device and inode must match the status checked above, so the file read is the one that was
    // checked.
    if (::fstat(file.fd, &reopened) != 0 || reopened.st_dev != st.st_dev || reopened.st_ino != st.st_ino) {
        reason = shown.native() + " changed while it was opened";
        return false;
    }
    return readOpened(file.fd, shown, maxBytes, OpenedFileCheck(), contents, reason);
}

}  // namespace InstallData
}  // namespace bvVPN
