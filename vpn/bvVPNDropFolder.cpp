#include "vpn/bvVPNDropFolder.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "components/filesystem/bvFSFolderOwnership.h"
#include "vpn/bvVPNInstallData.h"
#include "vpn/bvVPNLogging.h"

namespace bvVPN {
namespace DropFolder {

namespace {

std::string errnoText(const char* what, const boost::filesystem::path& path)
{
    return std::string(what) + " " + path.native() + ": " + ::strerror(errno);
}

// Users only pass through to their own folder; they cannot list or add.
constexpr mode_t kDropFolderMode = 0711;
constexpr mode_t kUserFolderMode = 0700;

// The drop folder is the helper's: made when missing, and closed when an earlier
// layout left it open to a group. Changed only through its descriptor.
bvFS::Descriptor openFitParent(const boost::filesystem::path& folder, std::string& reason)
{
    if (::mkdir(folder.c_str(), kDropFolderMode) != 0 && errno != EEXIST) {
        reason = errnoText("cannot create", folder);
        return {};
    }
    bvFS::Descriptor parent = bvFS::openFolder(AT_FDCWD, folder.c_str());
    struct stat st {};
    if (!parent.valid() || ::fstat(parent.get(), &st) != 0 || st.st_uid != ::geteuid()) {
        reason = folder.native() + " is not a folder of the helper's own";
        return {};
    }
    if (!bvFS::giveFolder(parent.get(), st.st_uid, st.st_gid, kDropFolderMode)) {
        reason = errnoText("cannot close", folder);
        return {};
    }
    return parent;
}

// The user's own folder, whatever its mode: they may have opened it up.
bool isTheirs(const struct stat& st, uid_t uid)
{
    return S_ISDIR(st.st_mode) && st.st_uid == uid;
}

// Moves what is at `name` out of the user's way; only root can write the drop
// folder, so it was left by an earlier layout. Anything but a folder is
// unlinked. A folder is renamed aside and closed to all but its owner, who
// keeps it (root's stays root's); `stale` empties and removes it in the
// background, however large it is.
bool setAside(const bvFS::Descriptor& parent, const boost::filesystem::path& dropFolder, const std::string& name,
              const struct stat& found, StaleFolders& stale, std::string& reason)
{
    const boost::filesystem::path path = dropFolder / name;
    if (!S_ISDIR(found.st_mode)) {
        if (::unlinkat(parent.get(), name.c_str(), 0) == 0) return true;
        reason = errnoText("cannot remove", path);
        return false;
    }
    const bvFS::Descriptor folder = bvFS::openFolder(parent.get(), name.c_str());
    struct stat st {};
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0 || st.st_ino != found.st_ino ||
        st.st_dev != found.st_dev) {
        reason = errnoText("cannot open", path);
        return false;
    }
    const std::string aside = StaleFolders::prefix() + name + "-" + std::to_string(st.st_ino);
    if (::renameat2(parent.get(), name.c_str(), parent.get(), aside.c_str(), RENAME_NOREPLACE) != 0) {
        reason = errnoText("cannot set aside", path);
        return false;
    }
    if (!bvFS::giveFolder(folder.get(), st.st_uid, st.st_gid, kUserFolderMode)) {
        reason = errnoText("cannot close", dropFolder / aside);
        return false;
    }
    stale.sweep();
    return true;
}

// Switches this thread's file-system identity and back: the kernel keeps it per
// thread, so the helper's other threads keep root's rights meanwhile.
class FileSystemIdentity
{
public:
    FileSystemIdentity(uid_t uid, gid_t gid)
        : m_gid(static_cast<gid_t>(::setfsgid(gid))), m_uid(static_cast<uid_t>(::setfsuid(uid)))
    {
        m_switched = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == uid &&
                     static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) == gid;
    }
    ~FileSystemIdentity()
    {
        ::setfsuid(m_uid);
        ::setfsgid(m_gid);
    }
    FileSystemIdentity(const FileSystemIdentity&) = delete;
    FileSystemIdentity& operator=(const FileSystemIdentity&) = delete;

    bool switched() const { return m_switched; }

private:
    gid_t m_gid;
    uid_t m_uid;
    bool m_switched = false;
};

// Whether something is mounted right at `path`, asked without reaching the
// mounted file system: a file system that never answers holds up no one here.
bool isMountPoint(const boost::filesystem::path& path)
{
    struct statx found {};
    return ::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE, &found) == 0 &&
           (found.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
           (found.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

}  // namespace

boost::filesystem::path forUser(const boost::filesystem::path& dropFolder, uid_t uid)
{
    return dropFolder / std::to_string(uid);
}

bool prepare(const boost::filesystem::path& dropFolder, uid_t uid, gid_t gid, StaleFolders& stale,
             std::string& reason)
{
    const bvFS::Descriptor parent = openFitParent(dropFolder, reason);
    if (!parent.valid()) return false;
    const std::string name = std::to_string(uid);
    const boost::filesystem::path folder = forUser(dropFolder, uid);
    struct stat st {};
    bool make = true;
    if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // The user's own folder stays where it is: one they opened up is closed
        // again, their files kept.
        make = !isTheirs(st, uid);
        if (make && !setAside(parent, dropFolder, name, st, stale, reason)) return false;
    } else if (errno != ENOENT) {
        reason = errnoText("cannot examine", folder);
        return false;
    }
    if (make && ::mkdirat(parent.get(), name.c_str(), kUserFolderMode) != 0) {
        reason = errnoText("cannot create", folder);
        return false;
    }
    const bvFS::Descriptor own = bvFS::openFolder(parent.get(), name.c_str());
    if (!own.valid() || !bvFS::giveFolder(own.get(), uid, gid, kUserFolderMode)) {
        reason = errnoText("cannot give to the user", folder);
        return false;
    }
    return true;
}

bool readAsUser(const boost::filesystem::path& file, uid_t uid, gid_t gid, std::size_t maxBytes,
                std::string& contents, bool& found, std::string& reason)
{
    found = false;
    contents.clear();
    FileSystemIdentity identity(uid, gid);
    if (!identity.switched()) {
        reason = "cannot take the rights of uid " + std::to_string(uid);
        return false;
    }
    // A member's own mount (FUSE, where the system lets users mount for others) on
    // their folder or on the file would answer root's reads as it likes, or never:
    // the attempt would hang in its preparation. Neither is entered.
    for (const boost::filesystem::path& place : {file.parent_path(), file}) {
        if (isMountPoint(place)) {
            found = true;
            reason = place.native() + " is a mount point";
            return false;
        }
    }
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 && errno == ENOENT) return true;
    found = true;
    return InstallData::readUsersFile(file, maxBytes, uid, contents, reason);
}

}  // namespace DropFolder
}  // namespace bvVPN
