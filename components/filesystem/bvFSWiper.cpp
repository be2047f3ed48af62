#include "components/filesystem/bvFSWiper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include <boost/filesystem/operations.hpp>

#include "components/filesystem/bvFSLogger.h"

namespace fs = boost::filesystem;

namespace bvFS {

namespace {

constexpr std::uint8_t kFillByte = 71;
const char* const kReserveName = "reserve";

// What the walk needs to know of one entry, read without following links.
struct EntryInfo
{
    bool ok = false;
    int error = 0;
    mode_t type = 0;
    dev_t device = 0;
    bool mountRoot = false;
};

EntryInfo inspect(const Path& path)
{
    EntryInfo info;
    struct statx result {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &result) != 0) {
        info.error = errno;
        return info;
    }
    info.ok = true;
    info.type = result.stx_mode & S_IFMT;
    info.device = makedev(result.stx_dev_major, result.stx_dev_minor);
#ifdef STATX_ATTR_MOUNT_ROOT
    // Also catches a bind mount of the same file system, which keeps the device.
    info.mountRoot = (result.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
                     (result.stx_attributes & STATX_ATTR_MOUNT_ROOT);
#endif
    return info;
}

// The entries of one folder in name order, so that runs are repeatable.
std::vector<Path> listFolder(const Path& folder, boost::system::error_code& error)
{
    std::vector<Path> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Walks the entries below a folder on the folder's own file system: a mount point
// inside is reported, never entered; links are entries of their own, never followed.
class FolderWalk
{
public:
    explicit FolderWalk(dev_t device) : m_device(device) {}

    bool isForeign(const EntryInfo& info) const { return info.mountRoot || info.device != m_device; }

    // Makes every entry that belongs here writable and counts all entries.
    bool prepare(const Path& folder, unsigned long& count, std::string& failure) const
    {
        boost::system::error_code error;
        const std::vector<Path> entries = listFolder(folder, error);
        if (error)
            return fail(failure, folder, error.message());
        for (const Path& entry : entries) {
            ++count;
            const EntryInfo info = inspect(entry);
            if (!info.ok)
                return fail(failure, entry, std::strerror(info.error));
            if (isForeign(info) || info.type == S_IFLNK)
                continue;
            errno = 0;
            if (!Operations::makeWritable(entry))
                return fail(failure, entry, std::strerror(errno ? errno : EPERM));
            if (info.type == S_IFDIR && !prepare(entry, count, failure))
                return false;
        }
        return true;
    }

    // Removes every entry below the folder, a folder's entries before the folder.
    template <typename OnEntry>
    bool remove(const Path& folder, OnEntry onEntry, std::string& failure) const
    {
        boost::system::error_code error;
        const std::vector<Path> entries = listFolder(folder, error);
        if (error)
            return fail(failure, folder, error.message());
        for (const Path& entry : entries) {
            const EntryInfo info = inspect(entry);
            if (!info.ok)
                return fail(failure, entry, std::strerror(info.error));
            if (isForeign(info))  // what rmdir says of a mount point
                return fail(failure, entry, std::strerror(EBUSY));
            if (info.type == S_IFDIR && !remove(entry, onEntry, failure))
                return false;
            onEntry(entry);
            const int result = info.type == S_IFDIR ? ::rmdir(entry.c_str()) : ::unlink(entry.c_str());
            if (result != 0)
                return fail(failure, entry, std::strerror(errno));
        }
        return true;
    }

private:
    static bool fail(std::string& failure, const Path& path, const std::string& message)
    {
        std::ostringstream text;
        text << path << ": " << message;
        failure = text.str();
        return false;
    }

    dev_t m_device;
};

bool isFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// "reserve", "reserve.1", ...: the first such name, from `index` on, that nothing
// in the folder uses. A leftover entry is never reused, since the reserve file's
// writer would follow a link planted under that name.
Path freeReserveName(const Path& folder, unsigned& index)
{
    for (;; ++index) {
        const Path candidate = folder / (index == 0 ? std::string(kReserveName) : kReserveName + ("." + std::to_string(index)));
        boost::system::error_code error;
        if (fs::symlink_status(candidate, error).type() == fs::file_not_found) {
            ++index;
            return candidate;
        }
    }
}

}  // namespace

Wiper::Wiper(const Path& folder, std::uint32_t reserveSize) : m_folder(folder.string()), m_reserveSize(reserveSize)
{
    if (reserveSize != 0)
        return;
    m_reserveSize = kMaxReserveFileSize;
    if (!isFolder(m_folder))
        return;
    struct statvfs volume {};
    if (::statvfs(m_folder.c_str(), &volume) != 0) {
        BV_LOG_ERROR(getLogger(), "Error getting space(" << m_folder << "): " << std::strerror(errno));
        return;
    }
    m_reserveSize = static_cast<std::uint64_t>(volume.f_bavail) * volume.f_frsize;
}

void Wiper::run()
{
    boost::this_thread::interruption_point();
    if (!isFolder(m_folder)) {
        report(kFolderMissing);
        return;
    }

    if (!m_continueAfterError)
        boost::this_thread::interruption_point();
    const bool removed = removeEntries();
    if (!removed && !m_continueAfterError)
        return;

    if (!m_continueAfterError)
        boost::this_thread::interruption_point();
    const bool wiped = wipeFreeSpace();

    if (removed && wiped)
        report(kSucceeded);
    else if (m_continueAfterError)
        report(kEndedAfterFailure);
}

bool Wiper::removeEntries()
{
    report(kRemovalStarted);
    struct stat root {};
    ::stat(m_folder.c_str(), &root);  // the folder as listed: through a link, if it is one
    const FolderWalk walk(root.st_dev);

    unsigned long count = 0;
    std::string failure;
    if (!walk.prepare(m_folder, count, failure)) {
        BV_LOG_ERROR(getLogger(), "Error preparing files for removal from path " << failure);
        report(kRemovalFailed);
        return false;
    }
    report(kEntriesPrepared, count);

    const auto onEntry = [this](const Path& entry) {
        report(kRemovingEntry);
        BV_LOG_DEBUG(getLogger(), "Removing: " << entry);
    };
    if (!walk.remove(m_folder, onEntry, failure)) {
        BV_LOG_ERROR(getLogger(), "Error removing files from path " << failure);
        report(kRemovalFailed);
        return false;
    }
    return true;
}

bool Wiper::wipeFreeSpace()
{
    report(kCreatingReserve);
    std::vector<Path> reserves;
    unsigned nameIndex = 0;
    bool created = true;
    std::uint64_t remaining = m_reserveSize;
    do {
        const auto size = static_cast<std::uint32_t>(std::min<std::uint64_t>(remaining, m_maxReserveFileSize));
        reserves.push_back(freeReserveName(m_folder, nameIndex));
        if (!Operations::createReserveFile(reserves.back(), size, kFillByte)) {
            created = false;
            break;
        }
        remaining -= size;
    } while (remaining > 0);

    if (created)
        report(kRemovingReserve);
    else
        BV_LOG_ERROR(getLogger(), "Error creating reserve file.");

    // Also after a failed creation: a full volume must not be left behind.
    bool removed = true;
    for (const Path& reserve : reserves) {
        if (::unlink(reserve.c_str()) != 0 && (created || errno != ENOENT)) {
            BV_LOG_ERROR(getLogger(), "Error removing reserve file: " << reserve << ": " << std::strerror(errno));
            removed = false;
        }
    }
    if (!created) {
        report(kReserveCreationFailed);
        return false;
    }
    if (!removed)
        report(kReserveRemovalFailed);
    return removed;
}

}  // namespace bvFS
