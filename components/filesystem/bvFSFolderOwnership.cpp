#include "components/filesystem/bvFSFolderOwnership.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace bvFS {

Descriptor openFolder(int parent, const char* name)
{
    return Descriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
}

bool giveFolder(int folder, uid_t uid, gid_t gid, mode_t mode)
{
    struct stat st {};
    if (::fstat(folder, &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    if ((st.st_uid != uid || st.st_gid != gid) && ::fchown(folder, uid, gid) != 0) return false;
    // The mode last: a change of owner may clear set-id bits.
    return (st.st_mode & 07777) == mode || ::fchmod(folder, mode) == 0;
}

}  // namespace bvFS
