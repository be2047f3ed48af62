/*
 * Implements the Operations utilities on top of Boost.Filesystem and raw POSIX calls. Reserve
 * files are written through a stdio stream, either filled chunk by chunk or extended and then
 * allocated; the async form runs the same call, with fill 0, in a worker task. Deletion and
 * copying both inspect entries with symlink_status, so links are handled as links. Deletion
 * recurses through DeleteFileAlg back into deleteAllRecursive for each subfolder; copying goes
 * through startCopy, then copyEntry or copyFolder, which recurse through copyEntries. isReadOnly,
 * makeWritable and makeReadOnlyAndLocked combine mode bits with the immutable inode flag, read and
 * written by ioctl.
 */
#include "components/filesystem/bvFSOperations.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvCORSha1.h"
#include "components/filesystem/bvFSCopyFile.h"
#include "components/filesystem/bvFSLogger.h"

namespace fs = boost::filesystem;

namespace bvFS {

namespace {

// Largest buffer a filled reserve file is written from: a 40 MiB file goes out as two 16 MiB
// writes and one 8 MiB rest.
constexpr std::uint32_t kFillChunkSize = 16 * 1024 * 1024;
// Read size for sha1: a 2.5 MiB file is read as two full blocks, then a 0.5 MiB rest.
constexpr std::uint64_t kDigestBlockSize = 1024 * 1024;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Runs createReserveFile with fill 0 on the worker from its own copy of the path; the bool result
// is not kept anywhere the caller can read.
class CreateReserveFileTask : public bvCOR::AsyncTask
{
public:
    CreateReserveFileTask(const std::string& path, std::uint32_t size) : m_path(path), m_size(size) {}

    void run() override { Operations::createReserveFile(m_path, m_size, 0); }
    const char* taskName() const override { return "CreateReserveFileTask"; }

private:
    std::string m_path;
    std::uint32_t m_size;
};

// The item's inode flags; only regular files and folders have them (opening a
// device or a pipe to ask could have effects of its own).
bool readInodeFlags(const Path& path, const struct stat& info, int& flags)
{
    // Anything else is reported as having no flags, so isImmutable is false for links, devices and
    // pipes.
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return false;
    // O_NOFOLLOW makes the open fail rather than follow a link now found at the path.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

bool isImmutable(const Path& path, const struct stat& info)
{
    int flags = 0;
    return readInodeFlags(path, info, flags) && (flags & FS_IMMUTABLE_FL) != 0;
}

// Sets or clears the immutable flag; true when it ends as asked. A file
// system without inode flags counts as "never immutable".
bool setImmutable(const Path& path, const struct stat& info, bool immutable)
{
    int flags = 0;
    // Unreadable flags: clearing counts as done, setting fails, so makeWritable goes on to chmod
    // while makeReadOnlyAndLocked reports false.
    if (!readInodeFlags(path, info, flags))
        return !immutable;
    // Already as asked: no second open and no ioctl are made.
    if (((flags & FS_IMMUTABLE_FL) != 0) == immutable)
        return true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only the immutable bit changes; every other flag read is written back as it was.
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    const bool ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// One entry of a folder being deleted.
class DeleteFileAlg
{
public:
    explicit DeleteFileAlg(bool force) : m_force(force) {}

    // Called once per entry listed by deleteAllRecursive; failures are only logged, so the caller
    // learns of them only if the folder itself then cannot be removed.
    void operator()(const fs::directory_entry& entry) const
    {
        const Path& path = entry.path();
        BV_LOG_TRACE(getLogger(), "Deleting file '" << path << "'");
        boost::system::error_code error;
        // symlink_status does not follow a link, so a link skips both the recursion and
        // makeWritable and is removed as a link.
        const fs::file_status status = fs::symlink_status(path, error);
        if (status.type() == fs::directory_file)
            Operations::deleteAllRecursive(path, m_force);
        else if (status.type() != fs::symlink_file && (m_force || Operations::isReadOnly(path)))
            Operations::makeWritable(path);

        fs::remove(path, error);
        if (error)
            BV_LOG_ERROR(getLogger(), "Could not remove entry '" << path << "': " << error.message());
    }

private:
    bool m_force;
};

}  // namespace

bool Operations::createReserveFile(const Path& path, std::uint32_t size, std::uint8_t fill)
{
    BV_LOG_DEBUG(getLogger(), "Creating a reserve file at " << path << " of size " << size << " bytes");

    boost::system::error_code error;
    // status follows links, so a link to a big enough file is left alone and a link to a smaller
    // one has its target rewritten.
    const fs::file_status status = fs::status(path, error);
    // Missing file: only its parent folders are made; a bare name has none to make.
    if (status.type() == fs::file_not_found) {
        const Path parent = path.parent_path();
        if (!parent.empty()) {
            fs::create_directories(parent, error);
            if (error) {
                BV_LOG_ERROR(getLogger(), "Error trying to create " << parent << ": " << error.message());
                return false;
            }
        }
    } else if (error) {
        BV_LOG_ERROR(getLogger(), "Error getting file " << path << " status: " << error.message());
        return false;
    } else {
        const std::uintmax_t existing = fs::file_size(path, error);
        if (error) {
            BV_LOG_ERROR(getLogger(), "Error getting file " << path << " size: " << error.message());
            return false;
        }
        // An existing file at least `size` bytes long is kept unchanged, even when longer; a
        // shorter one is truncated and rebuilt by the open below.
        if (existing >= size)
            return true;
    }

    // "wb+" creates or truncates to zero, so a failure after this leaves a short or empty file.
    File file(std::fopen(path.c_str(), "wb+"), std::fclose);
    if (!file) {
        BV_LOG_ERROR(getLogger(), "Error creating file " << path << ". (OPEN)");
        return false;
    }
    // The file is already empty; the deleter closes it.
    if (size == 0)
        return true;

    if (fill != 0) {
        // A size below one chunk shrinks the buffer: size 5 gives one 5-byte write and no rest.
        const std::uint32_t chunk = std::min(size, kFillChunkSize);
        const std::vector<std::uint8_t> buffer(chunk, fill);
        for (std::uint32_t i = 0; i < size / chunk; ++i) {
            if (std::fwrite(buffer.data(), 1, chunk, file.get()) != chunk) {
                BV_LOG_ERROR(getLogger(), "Error creating file " << path << ". (BUFFER WRITE)");
                return false;
            }
        }
        const std::uint32_t rest = size % chunk;
        if (rest != 0 && std::fwrite(buffer.data(), 1, rest, file.get()) != rest) {
            BV_LOG_ERROR(getLogger(), "Error creating file " << path << ". (EXTRA BUFFER WRITE)");
            return false;
        }
    } else {
        // One zero byte at the end gives the file its length without writing
        // the rest; allocating it then holds the space rather than a hole.
        const int fd = ::fileno(file.get());
        // With size 4096 the offset is 4095, and the one byte written makes the length 4096.
        if (::lseek(fd, static_cast<off_t>(size) - 1, SEEK_SET) < 0) {
            BV_LOG_ERROR(getLogger(), "Error creating file " << path << ". (SEEK)");
            return false;
        }
        const char zero = 0;
        if (::write(fd, &zero, 1) != 1) {
            BV_LOG_ERROR(getLogger(), "Error creating file " << path << ". (PUT)");
            return false;
        }
        // posix_fallocate returns the error number instead of setting errno, hence
        // strerror(result).
        const int result = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
        if (result != 0) {
            BV_LOG_ERROR(getLogger(), "Error creating file " << path << ". (ALLOCATE) " << std::strerror(result));
            return false;
        }
    }

    // Buffered data reaches the disk here; a full disk shows up now.
    if (std::fclose(file.release()) != 0) {
        BV_LOG_ERROR(getLogger(), "Error creating file " << path << ". (CLOSE)");
        return false;
    }
    return true;
}

void Operations::createReserveFileAsync(const Path& path, std::uint32_t size, const CompletionHandler& handler)
{
    // The task holds its own copy of the path, so `path` need not outlive this call.
    const boost::shared_ptr<CreateReserveFileTask> task = boost::make_shared<CreateReserveFileTask>(path.string(), size);
    // Connected before submit, so the handler is attached before the task can run.
    task->sigFinished.connect(handler);
    task->submit();
}

bool Operations::deleteAllRecursive(const Path& path, bool force)
{
    boost::system::error_code error;
    // A link given as the folder is removed itself: its target is not ours to empty.
    if (fs::symlink_status(path, error).type() == fs::symlink_file) {
        fs::remove(path, error);
        if (error)
            BV_LOG_ERROR(getLogger(), "Could not remove entry '" << path << "': " << error.message());
        // With force, a link that could not be removed still reports success.
        return !error || force;
    }

    // The folder itself is made writable first, since removing its entries needs write permission
    // on it and no immutable flag.
    if (force || isReadOnly(path))
        makeWritable(path);

    // Listed first and deleted after, so the listing never sees its own removals.
    std::vector<fs::directory_entry> entries;
    // An error while listing stops the listing; the entries gathered so far are still deleted.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    if (error)
        BV_LOG_ERROR(getLogger(), "Could not list directory " << path << ": " << error.message());
    const DeleteFileAlg deleteEntry(force);
    for (const fs::directory_entry& entry : entries)
        deleteEntry(entry);

    // Gone, no longer a folder, or unreadable: nothing is left to remove, and that is reported as
    // success.
    if (!fs::is_directory(path, error))
        return true;
    fs::remove(path, error);
    if (!error)
        return true;
    BV_LOG_ERROR(getLogger(), "Could not remove parent directory " << path << ": " << error.message());
    // Without force, a folder that stayed is a failure; with force it is still true.
    return force;
}

std::string Operations::sha1(const Path& path)
{
    boost::system::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_not_found) {
        BV_LOG_ERROR(getLogger(), "File " << path << " does not exist.");
        return std::string();
    }
    // Any other status error leaves size 0 with error still set, so it is reported as a size
    // failure below.
    const std::uintmax_t size = error ? 0 : fs::file_size(path, error);
    if (error) {
        BV_LOG_ERROR(getLogger(), "Error getting file size for " << path << ": " << error.message());
        return std::string();
    }

    // The size is taken before reading: bytes appended later are ignored, and a file that shrank
    // fails a read.
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        BV_LOG_ERROR(getLogger(), "Error opening file " << path << " for read.");
        return std::string();
    }

    bvCOR::Sha1::Encoder encoder;
    // Sized to the file when it is under one block; the full-block loop runs only when size is at
    // least one block, so no read exceeds the buffer.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kDigestBlockSize)));
    for (std::uintmax_t i = 0; i < size / kDigestBlockSize; ++i) {
        if (std::fread(buffer.data(), 1, kDigestBlockSize, file.get()) != kDigestBlockSize) {
            BV_LOG_ERROR(getLogger(), "Error reading file " << path << ". (BUFFER READ)");
            return std::string();
        }
        encoder.update(buffer.data(), kDigestBlockSize);
    }
    const std::size_t rest = static_cast<std::size_t>(size % kDigestBlockSize);
    // A zero-length file makes no reads at all and gets the digest of empty input.
    if (rest != 0) {
        if (std::fread(buffer.data(), 1, rest, file.get()) != rest) {
            BV_LOG_ERROR(getLogger(), "Error reading file " << path << ". (EXTRA BUFFER READ)");
            return std::string();
        }
        encoder.update(buffer.data(), rest);
    }
    return encoder.digest().str();
}

namespace {

// Copies one folder's entries into `target`, which exists; false when any failed.
bool copyEntries(const Path& source, const Path& target, bool resetPermissions);

bool resetCopy(const Path& copy, bool resetPermissions)
{
    // Only with resetPermissions; copies of links never come here.
    if (!resetPermissions || Operations::makeWritable(copy))
        return true;
    BV_LOG_ERROR(getLogger(), "Error resetting " << copy << "to read/write.");
    return false;
}

bool copyLink(const Path& source, const Path& target)
{
    boost::system::error_code error;
    fs::copy_symlink(source, target, error);
    if (!error)
        return true;
    BV_LOG_ERROR(getLogger(), "Error copying symlink '" << source << "' to '" << target << "': " << error.message());
    return false;
}

bool copyRegularFile(const Path& source, const Path& target, bool resetPermissions)
{
    std::string failure;
    // ExistingTarget::Keep: a file already at the target is not overwritten.
    if (!bvFS::copyFile(source, target, ExistingTarget::Keep, failure)) {
        BV_LOG_ERROR(getLogger(), "Error copying file '" << source << "' to '" << target << "': " << failure);
        return false;
    }
    return resetCopy(target, resetPermissions);
}

// The folder, then what it holds, then the folder's permissions: a read-only
// source folder is copied writable first, so it can be filled.
bool copyFolder(const Path& source, const Path& target, bool resetPermissions)
{
    boost::system::error_code error;
    fs::create_directory(target, error);  // a folder already there is copied into
    if (error) {
        BV_LOG_ERROR(getLogger(),
                     "Error copying directory '" << source << "' to '" << target << "': " << error.message());
        return false;
    }
    // The result is held so that the permissions step below still runs after a failed entry.
    const bool entries = copyEntries(source, target, resetPermissions);
    fs::permissions(target, fs::status(source, error).permissions(), error);
    if (error) {
        BV_LOG_ERROR(getLogger(),
                     "Error copying directory '" << source << "' to '" << target << "': " << error.message());
        return false;
    }
    // resetCopy is evaluated first, so it runs even when an entry failed.
    return resetCopy(target, resetPermissions) && entries;
}

bool copyEntry(const Path& source, const Path& target, bool resetPermissions)
{
    boost::system::error_code error;
    // symlink_status, so a link is copied as a link and never followed.
    const fs::file_status status = fs::symlink_status(source, error);
    if (status.type() == fs::symlink_file)
        return copyLink(source, target);
    if (status.type() == fs::directory_file)
        return copyFolder(source, target, resetPermissions);
    // Everything that is neither a link nor a folder goes to copyFile.
    return copyRegularFile(source, target, resetPermissions);
}

bool copyEntries(const Path& source, const Path& target, bool resetPermissions)
{
    boost::system::error_code error;
    // A folder that cannot be opened fails without copying anything.
    fs::directory_iterator entry(source, error);
    if (error) {
        BV_LOG_ERROR(getLogger(),
                     "Error copying directory '" << source << "' to '" << target << "': " << error.message());
        return false;
    }
    bool copied = true;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const Path from = entry->path();
        // copyEntry is called before `copied` is tested, so one failure does not stop the
        // remaining entries from being copied.
        copied = copyEntry(from, target / from.filename(), resetPermissions) && copied;
    }
    // An error while iterating fails the folder even if every entry reached was copied.
    if (error) {
        BV_LOG_ERROR(getLogger(),
                     "Error copying directory '" << source << "' to '" << target << "': " << error.message());
        return false;
    }
    return copied;
}

bool startCopy(const Path& source, const Path& target, bool resetPermissions)
{
    BV_LOG_DEBUG(getLogger(), "Copying from '" << source << "' to '" << target << "'. "
                                                << (resetPermissions ? "(Permissions will be reset to read/write.)"
                                                                     : "(Permissions will be left alone.)"));
    // Only the target's parents are made here; the target itself is made by copyFolder or by the
    // entry's copy.
    const Path parent = target.parent_path();
    if (parent.empty())
        return true;
    boost::system::error_code error;
    fs::create_directories(parent, error);
    if (!error)
        return true;
    BV_LOG_ERROR(getLogger(), "Error trying to create " << parent << ": " << error.message());
    return false;
}

}  // namespace

bool Operations::copyDirectory(const Path& source, const Path& target, bool resetPermissions)
{
    // The source is taken to be a folder; copyFolder does not check it.
    return startCopy(source, target, resetPermissions) && copyFolder(source, target, resetPermissions);
}

bool Operations::copyDirectory(const Path& source, const Path& target)
{
    return copyDirectory(source, target, false);
}

bool Operations::copyFileOrDirectory(const Path& source, const Path& target, bool resetPermissions)
{
    // copyEntry chooses link, folder or file from the source's own status.
    return startCopy(source, target, resetPermissions) && copyEntry(source, target, resetPermissions);
}

bool Operations::copyFileOrDirectory(const Path& source, const Path& target)
{
    return copyFileOrDirectory(source, target, false);
}

bool Operations::isReadOnly(const Path& path)
{
    // lstat judges a link as itself: its mode has the owner's write bit and readInodeFlags gives
    // it no flags, so a link is never read-only.
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0)
        return false;  // counts as no permission bits at all
    // An item the owner cannot read is never read-only: 0200 gives false, 0444 true, and 0644 only
    // when immutable.
    if ((info.st_mode & S_IRUSR) == 0)
        return false;
    if ((info.st_mode & S_IWUSR) == 0)
        return true;
    return isImmutable(path, info);
}

bool Operations::makeWritable(const Path& path)
{
    struct stat info = {};
    // Links are refused, which keeps the link-following fchmodat below on the item itself.
    if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode))
        return false;
    // The immutable flag is cleared first, since a chmod on an immutable item is refused.
    if (!setImmutable(path, info, false))
        return false;
    // Keeps the setuid, setgid and sticky bits and adds 0666: 0500 becomes 0766.
    return ::fchmodat(AT_FDCWD, path.c_str(), (info.st_mode & 07777) | 0666, 0) == 0;
}

bool Operations::makeReadOnlyAndLocked(const Path& path)
{
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode))
        return false;
    // Write bits go before the flag is set, as the immutable flag would then refuse the chmod:
    // 0644 becomes 0444, 04755 becomes 04555.
    if (::fchmodat(AT_FDCWD, path.c_str(), info.st_mode & 07777 & ~0222, 0) != 0)
        return false;
    return setImmutable(path, info, true);
}

}  // namespace bvFS
