// What a user leaves in their drop folder is read with that user's rights and no
// more: the helper runs as root, so anything the user could not read themselves,
// or that is not theirs, stays unread.
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNDropFolder.h"

namespace {

namespace fs = boost::filesystem;

// Uids of no account on the test machine.
const uid_t kUser = 61531;
const gid_t kUserGroup = 61531;
const uid_t kOtherUser = 61532;

const char* const kLines = "cipher AES-256-GCM\n";

void writeOwned(const fs::path& file, uid_t owner, mode_t mode)
{
    bvTest::writeFile(file, kLines);
    ASSERT_EQ(0, ::chown(file.c_str(), owner, owner));
    ASSERT_EQ(0, ::chmod(file.c_str(), mode));
}

TEST(DropFolder, TheUsersFileIsReadWithTheirRightsAndNothingElseIsRead)
{
    BV_REQUIRE_ROOT("reads as another uid and gives files to it");
    bvTest::TempDir dir("bvvpn-drop");
    ::chmod(dir.path().c_str(), 0755);  // the user reaches the drop folder below it
    const fs::path drop = dir / "client";
    std::string reason;
    ASSERT_TRUE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, reason)) << reason;
    const fs::path file = bvVPN::DropFolder::forUser(drop, kUser) / "cipher.ovpn";

    struct Row
    {
        const char* name;
        std::function<void()> plant;
        bool read;   // the lines come back
        bool found;  // something is there
    };
    const Row rows[] = {
        {"the user's own file", [&] { writeOwned(file, kUser, 0600); }, true, true},
        {"nothing there", [] {}, false, false},
        // Root could read it; the user cannot.
        {"the user's file they may not read", [&] { writeOwned(file, kUser, 0200); }, false, true},
        {"another user's file", [&] { writeOwned(file, kOtherUser, 0644); }, false, true},
        {"a link to the user's file elsewhere",
         [&] {
             writeOwned(dir / "elsewhere", kUser, 0644);
             fs::create_symlink(dir / "elsewhere", file);
         },
         false, true},
        {"a folder", [&] { fs::create_directory(file); }, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(file);
        ASSERT_NO_FATAL_FAILURE(row.plant());
        std::string contents = "stale";
        bool found = !row.found;
        reason.clear();
        EXPECT_EQ(row.read || !row.found, bvVPN::DropFolder::readAsUser(file, kUser, kUserGroup, 4096, contents, found,
                                                                        reason))
            << reason;
        EXPECT_EQ(row.found, found);
        EXPECT_EQ(row.read ? kLines : "", contents);
        // The thread has root's file-system rights again.
        EXPECT_EQ(0, ::setfsuid(static_cast<uid_t>(-1)));
        EXPECT_EQ(0, ::setfsgid(static_cast<gid_t>(-1)));
    }
}

}  // namespace
