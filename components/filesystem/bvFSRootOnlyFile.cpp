#include "components/filesystem/bvFSRootOnlyFile.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>

#include <sstream>
#include <vector>

#include "components/filesystem/bvFSDescriptor.h"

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

bool onlyRootChanges(const struct stat& st, const std::string& shown, std::string& reason)
{
    if (st.st_uid != 0) {
        reason = shown + " is not root's";
        return false;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        reason = shown + " is writable by group or others";
        return false;
    }
    return true;
}

}  // namespace

bool isRootOnlyFile(const boost::filesystem::path& path, std::string& reason)
{
    const std::vector<std::string> names = plainNames(path.native());
    if (names.empty()) {
        reason = path.native() + " is not a plain absolute path";
        return false;
    }
    Descriptor folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0) {
        reason = std::string("cannot open /: ") + ::strerror(errno);
        return false;
    }
    if (!onlyRootChanges(st, "/", reason)) return false;
    std::string shown;
    for (std::size_t i = 0; i < names.size(); ++i) {
        shown += "/" + names[i];
        // O_PATH with O_NOFOLLOW opens a link as itself, so it shows as one.
        Descriptor part(::openat(folder.get(), names[i].c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!part.valid() || ::fstat(part.get(), &st) != 0) {
            reason = "cannot open " + shown + ": " + ::strerror(errno);
            return false;
        }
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

}  // namespace bvFS
