#include "vpn/bvVPNDropFolder.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>

#include "vpn/bvVPNInstallData.h"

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
// layout left it open to a group.
bool isFitParent(const boost::filesystem::path& folder, std::string& reason)
{
    if (::mkdir(folder.c_str(), kDropFolderMode) != 0 && errno != EEXIST) {
        reason = errnoText("cannot create", folder);
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        reason = errnoText("cannot examine", folder);
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        reason = folder.native() + " is not a folder of the helper's own";
        return false;
    }
    if ((st.st_mode & 07777) != kDropFolderMode && ::chmod(folder.c_str(), kDropFolderMode) != 0) {
        reason = errnoText("cannot close", folder);
        return false;
    }
    return true;
}

bool isUsersFolder(const struct stat& st, uid_t uid)
{
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 07777) == kUserFolderMode;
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

bool prepare(const boost::filesystem::path& dropFolder, uid_t uid, gid_t gid, std::string& reason)
{
    if (!isFitParent(dropFolder, reason)) return false;
    const boost::filesystem::path folder = forUser(dropFolder, uid);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0) {
        if (isUsersFolder(st, uid)) return true;
        // Left by an earlier layout or planted before the folder was closed: only
        // root can write the drop folder now, so what is removed stays removed.
        boost::system::error_code error;
        boost::filesystem::remove_all(folder, error);
        if (error) {
            reason = "cannot remove " + folder.native() + ": " + error.message();
            return false;
        }
    } else if (errno != ENOENT) {
        reason = errnoText("cannot examine", folder);
        return false;
    }
    if (::mkdir(folder.c_str(), kUserFolderMode) != 0) {
        reason = errnoText("cannot create", folder);
        return false;
    }
    if (::fchownat(AT_FDCWD, folder.c_str(), uid, gid, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::chmod(folder.c_str(), kUserFolderMode) != 0) {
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
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 && errno == ENOENT) return true;
    found = true;
    return InstallData::readUsersFile(file, maxBytes, uid, contents, reason);
}

}  // namespace DropFolder
}  // namespace bvVPN
