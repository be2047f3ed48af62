#pragma once

#include <boost/filesystem/path.hpp>

namespace bvFS {

// Checks and sets the ownership and mode bits of files the helper runs as root.
// Nothing is logged or thrown: every failure is a result. The `int& error`
// forms report -1 when the path does not exist, else the result of the last
// stat call (0 or -1). "Owned by root" means user 0 and group 0.
class Privileges
{
public:
    // The path and, for a folder, everything below it is owned by root. Entries
    // are judged by what they point to (a link to a file of another user is not
    // root-owned); links to folders are not descended into.
    static bool isOwnedByRoot(const boost::filesystem::path& path);
    static bool isOwnedByRoot(const boost::filesystem::path& path, int& error);
    // Gives the path and, for a folder, everything below it to root: 0 on
    // success, else -1 or the failing chown result. Links below the path are
    // changed themselves, never what they point to.
    static int setOwnerAsRoot(const boost::filesystem::path& path);

    static bool isSetUIDEnabled(const boost::filesystem::path& path);
    static bool isSetUIDEnabled(const boost::filesystem::path& path, int& error);
    // Sets the whole mode to 04755; -1 when the path does not exist.
    static int enableSetUIDBit(const boost::filesystem::path& path);

    static bool isExecuteEnabled(const boost::filesystem::path& path);
    static bool isExecuteEnabled(const boost::filesystem::path& path, int& error);
    // Sets the whole mode to 0755; -1 when the path does not exist.
    static int enableExecuteBit(const boost::filesystem::path& path);
};

}  // namespace bvFS
