#pragma once

// Where a client program may lie when the helper is installed for it: only a
// path no one but root can change is one root's update installer may restart.
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "tests/support/bvTestTempDir.h"

namespace bvTest {

// Where root-only folders for programs go: /run, unless it is mounted noexec
// (as Debian mounts its tmpfs), where nothing placed could be run; then /var/lib.
inline boost::filesystem::path rootOnlyProgramParent()
{
    struct statvfs run {};
    if (::statvfs("/run", &run) == 0 && !(run.f_flag & ST_NOEXEC)) return "/run";
    return "/var/lib";
}

// A folder whose every parent is root's and writable by no one else (the
// system temporary folder is open to all), for paths only root controls.
class RootOnlyDir
{
public:
    // A user can make no such folder: theirs lies in the system temporary folder,
    // so that a fixture holding one is built and its test skips for want of root.
    explicit RootOnlyDir(const std::string& prefix,
                         const boost::filesystem::path& parent = rootOnlyProgramParent())
        : m_dir(prefix, ::geteuid() == 0 ? parent : boost::filesystem::temp_directory_path())
    {
        ::chmod(m_dir.path().c_str(), 0755);
    }
    const boost::filesystem::path& path() const { return m_dir.path(); }
    boost::filesystem::path operator/(const std::string& name) const { return m_dir / name; }

private:
    TempDir m_dir;
};

struct ClientPath
{
    const char* name;
    boost::filesystem::path program;
    bool rootOnly;  // may be recorded and named to the installer
};

// A client program of root's (0755) in each of the four places, below `dir`:
// in a member's folder, under a group-writable folder of root's, through the
// member's link to a proper folder, and at a proper root path (the last).
inline std::vector<ClientPath> clientPaths(const RootOnlyDir& dir, uid_t member, gid_t memberGroup)
{
    namespace fs = boost::filesystem;
    const auto folder = [&](const std::string& name, uid_t owner, mode_t mode) {
        const fs::path made = dir / name;
        fs::create_directories(made);
        ::chown(made.c_str(), owner, owner == 0 ? 0 : memberGroup);
        ::chmod(made.c_str(), mode);
        writeFile(made / "BrevantoVPN", "#!/bin/sh\n");
        ::chmod((made / "BrevantoVPN").c_str(), 0755);
        return made / "BrevantoVPN";
    };
    const fs::path home = folder("home", member, 0755);
    const fs::path shared = folder("shared", 0, 0775);
    const fs::path proper = folder("opt", 0, 0755);
    fs::create_symlink(dir / "opt", dir / "linked");
    ::lchown((dir / "linked").c_str(), member, memberGroup);
    return {{"a client in a member's folder", home, false},
            {"root's client under a group-writable folder", shared, false},
            {"a path through a member's link", dir / "linked" / "BrevantoVPN", false},
            {"a proper root path", proper, true}};
}

}  // namespace bvTest
