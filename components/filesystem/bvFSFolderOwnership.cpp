/*
 * Opens folders without following links and changes their owner and mode through the open
 * descriptor. openFolderPath walks an absolute path from "/", opening each name relative to the
 * folder before it with openFolder, and giveFolder then acts on the descriptor that walk yields.
 */
#include "components/filesystem/bvFSFolderOwnership.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <sstream>
#include <string>

namespace bvFS {

Descriptor openFolder(int parent, const char* name)
{
    return Descriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
}

Descriptor openFolderPath(const boost::filesystem::path& path)
{
    const std::string& text = path.native();
    if (text.empty() || text[0] != '/') {
        errno = EINVAL;
        return Descriptor();
    }
    Descriptor folder(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    std::istringstream names(text);
    // A failed open stops the loop, and the invalid descriptor goes back with errno from openat.
    for (std::string name; folder.valid() && std::getline(names, name, '/');) {
        if (name.empty()) continue;
        if (name == "." || name == "..") {
            errno = EINVAL;
            return Descriptor();
        }
        folder = openFolder(folder.get(), name.c_str());
    }
    return folder;
}

bool giveFolder(int folder, uid_t uid, gid_t gid, mode_t mode)
{
    struct stat st {};
    if (::fstat(folder, &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    // fchown and fchmod run only when something differs, so a folder that is already right is left
    // untouched.
    if ((st.st_uid != uid || st.st_gid != gid) && ::fchown(folder, uid, gid) != 0) return false;
    // The mode last: a change of owner may clear set-id bits.
    return (st.st_mode & 07777) == mode || ::fchmod(folder, mode) == 0;
}

}  // namespace bvFS
