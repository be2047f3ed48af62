/*
 * Replaces a file's contents atomically. writeFileAtomically opens the target's folder and hands
 * its descriptor to writeFileAtomicallyAt, which works only relative to that descriptor. A hidden
 * temporary is created exclusively, given the mode, written, synced and closed, then renamed over
 * the name, and the folder is synced. On a failure the temporary is unlinked and fail formats the
 * reason.
 */
#include "components/filesystem/bvFSPrivateFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "components/filesystem/bvFSDescriptor.h"

namespace bvFS {

namespace {

bool writeAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // Interrupted writes are retried; a short write continues from `done`.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write of zero bytes becomes EIO, so the loop cannot spin.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Six letters and digits for a temporary file's name, as mkstemp makes them.
std::string randomSuffix()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One generator per thread, seeded once, so threads never share its state.
    static thread_local std::mt19937 generator{std::random_device{}()};
    // sizeof counts the closing NUL, so sizeof - 2 is the last letter's index.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(6, 'X');
    for (char& c : suffix) c = kLetters[pick(generator)];
    return suffix;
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
    // A bare name means the current folder.
    const boost::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.valid()) return fail(error, "Cannot open folder", folder.native(), errno);
    return writeFileAtomicallyAt(folderFd.get(), path.filename().native(), contents, mode, error, path.native());
}

bool writeFileAtomicallyAt(int folder, const std::string& name, const std::string& contents, mode_t mode,
                           std::string* error, const std::string& shown)
{
    const std::string& subject = shown.empty() ? name : shown;
    // Names that would leave the folder or name the folder itself are refused before anything is
    // created.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return fail(error, "Not a file name:", subject, EINVAL);
    std::string temporary;
    Descriptor fd;
    // O_EXCL with O_NOFOLLOW: never an existing file or a link planted there.
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        temporary = "." + name + "." + randomSuffix();
        fd = Descriptor(::openat(folder, temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
        // Only a name clash retries, up to 100 times; any other error ends the attempts.
        if (!fd.valid() && errno != EEXIST) break;
    }
    if (!fd.valid()) return fail(error, "Cannot create temporary file for", subject, errno);

    const char* step = nullptr;
    // Created 0600 and then given `mode` by fchmod, which the umask does not touch, so the final
    // mode is exactly `mode`.
    if (::fchmod(fd.get(), mode) != 0)
        step = "Cannot set the mode of";
    else if (!writeAll(fd.get(), contents))
        step = "Cannot write";
    else if (::fsync(fd.get()) != 0)
        step = "Cannot flush";
    // errno is captured before close can change it.
    int failure = step ? errno : 0;
    // release keeps the Descriptor from closing it again; a close error counts only when nothing
    // failed before.
    if (::close(fd.release()) != 0 && !step) {
        step = "Cannot close";
        failure = errno;
    }
    if (!step && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        failure = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
        return fail(error, "Cannot replace", subject, failure);
    }
    if (step) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return fail(error, step, temporary, failure);
    }
    // The rename itself must reach the disk too.
    ::fsync(folder);
    return true;
}

}  // namespace bvFS
