// A program root may run or put back later must be one no one but root can
// change or swap: the file and every folder above it.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSRootOnlyFile.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestRequire.h"

namespace {

namespace fs = boost::filesystem;

// An arbitrary non-root user and group for the member's files.
const uid_t kMember = 61541;
const gid_t kMemberGroup = 61541;

TEST(RootOnlyFile, OnlyAFileRootAloneCanChangeOrSwapQualifies)
{
    BV_REQUIRE_ROOT("makes files of root's and of another uid");
    const bvTest::RootOnlyDir dir("bvfs-rootonly");
    // clientPaths gives the base rows for dir. The rows added below each differ in one respect.
    std::vector<bvTest::ClientPath> rows = bvTest::clientPaths(dir, kMember, kMemberGroup);
    const fs::path proper = dir / "opt" / "BrevantoVPN";
    // One mode bit from the proper file or folder, or one step off its path.
    const auto copyWith = [&](const std::string& name, mode_t fileMode, uid_t owner) {
        const fs::path file = dir / "opt" / name;
        bvTest::writeFile(file, "x");
        ::chown(file.c_str(), owner, owner);
        ::chmod(file.c_str(), fileMode);
        return file;
    };
    // The pid in the name keeps parallel runs apart. A 0755 mode alone does not qualify the file,
    // since its folder is shared.
    const fs::path tmpFile = fs::temp_directory_path() / ("bvfs-rootonly-" + std::to_string(::getpid()));
    bvTest::writeFile(tmpFile, "x");
    ::chmod(tmpFile.c_str(), 0755);
    fs::create_directories(dir / "others");
    ::chmod((dir / "others").c_str(), 0757);
    bvTest::writeFile(dir / "others" / "BrevantoVPN", "x");
    // A link to the proper file fails even though its target qualifies.
    fs::create_symlink(proper, dir / "opt" / "link");
    rows.insert(rows.end(), {
        {"a file writable by its group", copyWith("group", 0775, 0), false},
        {"a file writable by others", copyWith("others", 0757, 0), false},
        {"a member's file in a proper folder", copyWith("members", 0755, kMember), false},
        {"a file only root may even read", copyWith("private", 0700, 0), true},
        {"under a folder writable by others", dir / "others" / "BrevantoVPN", false},
        {"a link to the proper file", dir / "opt" / "link", false},
        {"a folder", dir / "opt", false},
        {"a path that walks back up", dir / "home" / ".." / "opt" / "BrevantoVPN", false},
        {"a relative path", "opt/BrevantoVPN", false},
        {"a missing file", dir / "opt" / "missing", false},
        {"the shared temporary folder", tmpFile, false},
    });
    for (const bvTest::ClientPath& row : rows) {
        SCOPED_TRACE(row.name);
        std::string reason;
        EXPECT_EQ(row.rootOnly, bvFS::isRootOnlyFile(row.program, reason)) << row.program << ": " << reason;
        // reason must be empty exactly when the file qualifies, so every rejection has to explain
        // itself.
        EXPECT_EQ(row.rootOnly, reason.empty()) << reason;
    }
    // Removed by hand because it lives outside dir.
    fs::remove(tmpFile);
}

}  // namespace
