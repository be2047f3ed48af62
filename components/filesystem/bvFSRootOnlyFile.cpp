#include "components/filesystem/bvFSRootOnlyFile.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>

#include <sstream>
#include <vector>

#include "components/filesystem/bvFSDescriptor.h"
#include "components/filesystem/bvFSMounts.h"

namespace bvFS {

namespace {

// The path's names, or none when it is not absolute or walks back up ("..")
// or in place ("."): what is checked must be what the path plainly names.
std::vector<std::string> plainNames(const std::string& path)
{
    std::vector<std::string> names;
    if (path.empty() || path[0] != '/') return names;
    std::istringstream in(path);
    for (std::string name; std::getline(in, name, '/');) {
        if (name.empty()) continue;
        if (name == "." || name == "..") return {};
        names.push_back(name);
    }
    return names;
}

// With `sharedIfSticky`, a folder with the sticky bit (the system's temporary
// folder) may be writable by others: no one but root renames or removes what
// root has in it, and what follows in the walk must be root's.
bool onlyRootChanges(const struct stat& st, const std::string& shown, std::string& reason,
                     bool sharedIfSticky = false)
{
    if (st.st_uid != 0) {
        reason = shown + " is not root's";
        return false;
    }
    const bool sticky = sharedIfSticky && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !sticky) {
        reason = shown + " is writable by group or others";
        return false;
    }
    return true;
}

std::string joined(const std::string& shown, const std::string& name)
{
    return shown == "/" ? "/" + name : shown + "/" + name;
}

// Opens `name` of `folder` as a path descriptor, without following a link, and
// looks at it only once its file system is admitted: nothing a member mounted
// there is asked anything. Invalid, with the reason, otherwise.
Descriptor openPart(int folder, const char* name, const std::string& shown, MountWalk& walk, struct stat& st,
                    std::string& reason)
{
    // O_PATH with O_NOFOLLOW opens a link as itself, so it shows as one.
    Descriptor part(::openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!part.valid()) {
        reason = "cannot open " + shown + ": " + ::strerror(errno);
        return Descriptor();
    }
    if (!walk.admit(part.get(), shown, reason)) return Descriptor();
    if (::fstat(part.get(), &st) != 0) {
        reason = "cannot look at " + shown + ": " + ::strerror(errno);
        return Descriptor();
    }
    return part;
}

// The admitted folder opened for use through its path descriptor: what is used is
// what was checked, whatever has been mounted on its path since.
Descriptor reopenFolder(const Descriptor& part, const std::string& shown, std::string& reason)
{
    Descriptor folder(::openat(part.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (!folder.valid()) reason = "cannot open " + shown + ": " + ::strerror(errno);
    return folder;
}

// Opens the folder `name` of `folder` without following a link, making it
// first (root's, 0755) when `create` says so and it is missing.
Descriptor openOrMakeFolder(int folder, const std::string& name, const std::string& shown, bool create,
                            MountWalk& walk, std::string& reason)
{
    bool made = false;
    if (create) {
        made = ::mkdirat(folder, name.c_str(), 0700) == 0;
        if (!made && errno != EEXIST) {
            reason = "cannot create " + shown + ": " + ::strerror(errno);
            return Descriptor();
        }
    }
    struct stat st {};
    const Descriptor part = openPart(folder, name.c_str(), shown, walk, st, reason);
    if (!part.valid()) return Descriptor();
    if (S_ISLNK(st.st_mode)) {
        reason = shown + " is a link";
        return Descriptor();
    }
    if (!S_ISDIR(st.st_mode)) {
        reason = shown + " is not a folder";
        return Descriptor();
    }
    Descriptor opened = reopenFolder(part, shown, reason);
    if (!opened.valid()) return Descriptor();
    // Made 0700 and opened before it is given its owner and mode: what is
    // opened is what was made, whatever the umask and the parent's group.
    if (made && (::fchown(opened.get(), 0, 0) != 0 || ::fchmod(opened.get(), 0755) != 0)) {
        reason = "cannot give " + shown + " to root: " + ::strerror(errno);
        return Descriptor();
    }
    return opened;
}

// Walks `names` down from the folder `start` (a path descriptor, not yet
// admitted), checking every folder on the way, the first one too.
Descriptor walkRootOnlyFolders(int base, const char* startName, std::string shown,
                               const std::vector<std::string>& names, bool create, std::string& reason)
{
    MountWalk walk;
    struct stat st {};
    const Descriptor start = openPart(base, startName, shown, walk, st, reason);
    if (!start.valid() || !onlyRootChanges(st, shown, reason, true)) return Descriptor();
    Descriptor folder = reopenFolder(start, shown, reason);
    if (!folder.valid()) return Descriptor();
    for (const std::string& name : names) {
        shown = joined(shown, name);
        Descriptor part = openOrMakeFolder(folder.get(), name, shown, create, walk, reason);
        if (!part.valid()) return Descriptor();
        if (::fstat(part.get(), &st) != 0) {
            reason = "cannot look at " + shown + ": " + ::strerror(errno);
            return Descriptor();
        }
        if (!onlyRootChanges(st, shown, reason, true)) return Descriptor();
        folder = std::move(part);
    }
    return folder;
}

}  // namespace

bool isRootOnlyFile(const boost::filesystem::path& path, std::string& reason)
{
    const std::vector<std::string> names = plainNames(path.native());
    if (names.empty()) {
        reason = path.native() + " is not a plain absolute path";
        return false;
    }
    MountWalk walk;
    struct stat st {};
    Descriptor folder = openPart(AT_FDCWD, "/", "/", walk, st, reason);
    if (!folder.valid() || !onlyRootChanges(st, "/", reason)) return false;
    std::string shown;
    for (std::size_t i = 0; i < names.size(); ++i) {
        shown += "/" + names[i];
        Descriptor part = openPart(folder.get(), names[i].c_str(), shown, walk, st, reason);
        if (!part.valid()) return false;
        const bool last = i + 1 == names.size();
        if (S_ISLNK(st.st_mode)) {
            reason = shown + " is a link";
            return false;
        }
        if (last ? !S_ISREG(st.st_mode) : !S_ISDIR(st.st_mode)) {
            reason = shown + (last ? " is not a regular file" : " is not a folder");
            return false;
        }
        if (!onlyRootChanges(st, shown, reason)) return false;
        folder = std::move(part);
    }
    return true;
}

Descriptor openRootOnlyFolder(const boost::filesystem::path& path, bool create, std::string& reason)
{
    const std::vector<std::string> names = plainNames(path.native());
    if (names.empty() && (path.empty() || path.native().find_first_not_of('/') != std::string::npos)) {
        reason = path.native() + " is not a plain absolute path";
        return Descriptor();
    }
    return walkRootOnlyFolders(AT_FDCWD, "/", "/", names, create, reason);
}

Descriptor openRootOnlyFolderAt(int base, const std::string& shownBase, const boost::filesystem::path& relative,
                                bool create, std::string& reason)
{
    const std::vector<std::string> names = plainNames("/" + relative.native());
    if (relative.empty() || relative.is_absolute() || names.empty()) {
        reason = relative.native() + " is not a plain relative path";
        return Descriptor();
    }
    return walkRootOnlyFolders(base, ".", shownBase, names, create, reason);
}

}  // namespace bvFS
