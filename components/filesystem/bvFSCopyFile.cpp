#include "components/filesystem/bvFSCopyFile.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "components/filesystem/bvFSDescriptor.h"

namespace bvFS {

namespace {

constexpr std::size_t kCopyBlockSize = 128 * 1024;

std::string errnoText(const std::string& what, const boost::filesystem::path& path)
{
    return what + " " + path.string() + ": " + ::strerror(errno);
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Every byte from `from` to `to`, from where each stands.
bool copyBytes(int from, int to, const boost::filesystem::path& source, const boost::filesystem::path& target,
               std::string& failure)
{
    std::vector<char> buffer(kCopyBlockSize);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failure = errnoText("cannot read", source);
            return false;
        }
        if (n == 0) return true;
        if (!writeAll(to, buffer.data(), static_cast<std::size_t>(n))) {
            failure = errnoText("cannot write", target);
            return false;
        }
    }
}

// Removes the entry `name` of `folder` when it is still the file `opened` this
// copy wrote: what someone put there since is not ours to remove.
void removeOwnTarget(int folder, const std::string& name, const struct stat& opened)
{
    struct stat there {};
    if (::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_dev == there.st_dev &&
        opened.st_ino == there.st_ino)
        ::unlinkat(folder, name.c_str(), 0);
}

}  // namespace

bool copyFile(const boost::filesystem::path& source, const boost::filesystem::path& target, ExistingTarget existing,
              std::string& failure)
{
    // Non-blocking, so that a FIFO at either end is refused rather than waited on.
    const Descriptor from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat sourceInfo {};
    if (!from.valid() || ::fstat(from.get(), &sourceInfo) != 0) {
        failure = errnoText("cannot open", source);
        return false;
    }
    if (!S_ISREG(sourceInfo.st_mode)) {
        failure = "cannot copy " + source.string() + ": not a regular file";
        return false;
    }
    const std::string name = target.filename().native();
    if (name.empty() || name == "." || name == "..") {
        failure = "cannot copy to " + target.string() + ": it names no file";
        return false;
    }
    const boost::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    const Descriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (!folder.valid()) {
        failure = errnoText("cannot open", parent);
        return false;
    }
    // Made owner-only until it is whole; an existing file is truncated only once
    // it is known not to be the source itself.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                      (existing == ExistingTarget::Keep ? O_EXCL : 0);
    Descriptor to(::openat(folder.get(), name.c_str(), flags, 0600));
    struct stat targetInfo {};
    if (!to.valid() || ::fstat(to.get(), &targetInfo) != 0) {
        failure = errnoText("cannot create", target);
        return false;
    }
    if (!S_ISREG(targetInfo.st_mode)) {
        failure = "cannot copy to " + target.string() + ": not a regular file";
        return false;
    }
    if (targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino) {
        failure = "cannot copy " + source.string() + " onto itself";
        return false;
    }
    bool copied = ::ftruncate(to.get(), 0) == 0;
    if (!copied) failure = errnoText("cannot truncate", target);
    copied = copied && copyBytes(from.get(), to.get(), source, target, failure);
    if (copied && ::fchmod(to.get(), sourceInfo.st_mode & 07777) != 0) {
        failure = errnoText("cannot give the source's mode to", target);
        copied = false;
    }
    // A file system that writes late reports its failure when the file is closed.
    if (::close(to.release()) != 0 && copied) {
        failure = errnoText("cannot write", target);
        copied = false;
    }
    if (!copied) removeOwnTarget(folder.get(), name, targetInfo);
    return copied;
}

}  // namespace bvFS
