#include "vpn/bvVPNDropFolder.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "components/filesystem/bvFSFolderOwnership.h"
#include "components/filesystem/bvFSMounts.h"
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
// layout left it open to a group. Changed only through its descriptor, once its
// file system is admitted by `walk`.
bvFS::Descriptor openFitParent(const boost::filesystem::path& folder, bvFS::MountWalk& walk, std::string& reason)
{
    if (::mkdir(folder.c_str(), kDropFolderMode) != 0 && errno != EEXIST) {
        reason = errnoText("cannot create", folder);
        return {};
    }
    const bvFS::Descriptor part(::open(folder.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (part.valid() && !walk.admit(part.get(), folder.native(), reason)) return {};
    bvFS::Descriptor parent = part.valid() ? bvFS::openFolder(part.get(), ".") : bvFS::Descriptor();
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

// `name` in `folder` as a path descriptor, following no link, when it lies on the
// folder's own mount (`walk` has admitted the folder): a user may mount a file
// system of theirs on their folder or their file, which could answer root as it
// likes or never, so what is mounted there is neither entered nor asked anything.
// Invalid with the reason otherwise; `missing` when nothing is there.
bvFS::Descriptor openInPlace(int folder, const std::string& name, const boost::filesystem::path& shown,
                             bvFS::MountWalk walk, bool& missing, std::string& reason)
{
    bvFS::Descriptor entry(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    missing = !entry.valid() && errno == ENOENT;
    if (!entry.valid()) {
        reason = errnoText("cannot open", shown);
        return {};
    }
    if (!walk.admit(entry.get(), shown.native(), reason)) return {};
    if (walk.atMountRoot()) {
        reason = shown.native() + " is a mount point";
        return {};
    }
    return entry;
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
              const bvFS::Descriptor& found, const struct stat& st, StaleFolders& stale, std::string& reason)
{
    const boost::filesystem::path path = dropFolder / name;
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parent.get(), name.c_str(), 0) == 0) return true;
        reason = errnoText("cannot remove", path);
        return false;
    }
    const bvFS::Descriptor folder = bvFS::openFolder(found.get(), ".");
    if (!folder.valid()) {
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

}  // namespace

boost::filesystem::path forUser(const boost::filesystem::path& dropFolder, uid_t uid)
{
    return dropFolder / std::to_string(uid);
}

bool prepare(const boost::filesystem::path& dropFolder, uid_t uid, gid_t gid, StaleFolders& stale,
             std::string& reason)
{
    bvFS::MountWalk walk;
    const bvFS::Descriptor parent = openFitParent(dropFolder, walk, reason);
    if (!parent.valid()) return false;
    const std::string name = std::to_string(uid);
    const boost::filesystem::path folder = forUser(dropFolder, uid);
    bool missing = false;
    bvFS::Descriptor own = openInPlace(parent.get(), name, folder, walk, missing, reason);
    if (own.valid()) {
        struct stat st {};
        if (::fstat(own.get(), &st) != 0) {
            reason = errnoText("cannot examine", folder);
            return false;
        }
        // The user's own folder stays where it is: one they opened up is closed
        // again, their files kept.
        if (!isTheirs(st, uid)) {
            if (!setAside(parent, dropFolder, name, own, st, stale, reason)) return false;
            own = bvFS::Descriptor();
        }
    } else if (!missing) {
        return false;
    }
    if (!own.valid()) {
        if (::mkdirat(parent.get(), name.c_str(), kUserFolderMode) != 0) {
            reason = errnoText("cannot create", folder);
            return false;
        }
        // Checked as made: the user may have mounted something on it since.
        own = openInPlace(parent.get(), name, folder, walk, missing, reason);
        if (!own.valid()) return false;
    }
    reason.clear();
    // Changed through the descriptor it was checked by, whatever is at its name now.
    const bvFS::Descriptor opened = bvFS::openFolder(own.get(), ".");
    if (!opened.valid() || !bvFS::giveFolder(opened.get(), uid, gid, kUserFolderMode)) {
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
    // The drop folder is root's; the user's folder in it and the file in that are
    // theirs, and a mount of theirs on either (FUSE, where the system lets users
    // mount for others) would answer root as it likes, or never: the attempt would
    // hang in its preparation. Each is opened as a path descriptor, checked to lie
    // on the drop folder's own mount, and the file is read through its descriptor.
    const boost::filesystem::path folder = file.parent_path();
    const boost::filesystem::path dropFolder = folder.parent_path();
    bvFS::MountWalk walk;
    const bvFS::Descriptor drop(::open(dropFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!drop.valid()) {
        found = errno != ENOENT;
        if (found) reason = errnoText("cannot open", dropFolder);
        return !found;
    }
    found = true;
    if (!walk.admit(drop.get(), dropFolder.native(), reason)) return false;
    bool missing = false;
    const bvFS::Descriptor own = openInPlace(drop.get(), folder.filename().native(), folder, walk, missing, reason);
    if (!own.valid()) {
        found = !missing;
        if (missing) reason.clear();
        return missing;
    }
    const bvFS::Descriptor entry = openInPlace(own.get(), file.filename().native(), file, walk, missing, reason);
    if (!entry.valid()) {
        found = !missing;
        if (missing) reason.clear();
        return missing;
    }
    return InstallData::readUsersFile(entry.get(), file, maxBytes, uid, contents, reason);
}

}  // namespace DropFolder
}  // namespace bvVPN
