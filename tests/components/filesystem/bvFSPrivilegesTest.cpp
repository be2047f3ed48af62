/*
 * Checks bvFS::Privileges on real files: setting the execute and set-UID bits, how missing and
 * dangling paths are reported, the recursive root-ownership check and change, how links are
 * handled, and the failure of an owner change without root. The queries take an optional int
 * out-parameter that they set to 0 on success or -1 when the path cannot be examined. The changers
 * return 0 or -1. Ownership tests need root and skip otherwise. ActAsNobody lowers the effective
 * user for one scope, so a root run still sees the unprivileged failure.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <unistd.h>

#include <boost/filesystem.hpp>

#include "components/filesystem/bvFSPrivileges.h"
#include "tests/components/filesystem/bvFSTestFiles.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvFSTest::kNobody;
using bvFSTest::modeOf;
using bvFS::Privileges;

// A group that is not 0, used to show that a wrong group alone is enough to fail the ownership
// check.
const gid_t kGroup50 = 50;

// lstat examines a link itself. A failed call is a test failure and returns a zeroed struct.
struct stat lstatOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(0, ::lstat(path.c_str(), &info)) << path;
    return info;
}

// chmod sets the exact mode, which, unlike file creation, is not reduced by the umask.
fs::path makeFile(const fs::path& path, mode_t mode)
{
    bvTest::writeFile(path, "#!/bin/sh\n");
    EXPECT_EQ(0, ::chmod(path.c_str(), mode));
    return path;
}

#define REQUIRE_ROOT() BV_REQUIRE_ROOT("changing owners")

TEST(Privileges, ModeChangesSetTheWholeMode)
{
    bvTest::TempDir dir("bvprivileges");
    const struct
    {
        mode_t initial;
        int (*change)(const fs::path&);
        mode_t expected;
        bool executeBefore, setUIDBefore;
    } cases[] = {
        {0644, Privileges::enableExecuteBit, 0755, false, false},
        {0700, Privileges::enableExecuteBit, 0755, true, false},
        {0700, Privileges::enableSetUIDBit, 04755, true, false},
        {0600, Privileges::enableSetUIDBit, 04755, false, false},
        {04711, Privileges::enableExecuteBit, 0755, true, true},  // the set-UID bit is taken away again
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path file = makeFile(dir / ("f" + std::to_string(n++)), c.initial);
        // error starts non-zero, so seeing 0 afterwards proves the call wrote it.
        int error = 7;
        EXPECT_EQ(c.executeBefore, Privileges::isExecuteEnabled(file, error)) << std::oct << c.initial;
        EXPECT_EQ(0, error);
        EXPECT_EQ(c.setUIDBefore, Privileges::isSetUIDEnabled(file, error)) << std::oct << c.initial;
        EXPECT_EQ(0, c.change(file));
        // The changers set the whole mode, not single bits: 0644 and 0700 both become 0755, 0600
        // becomes 04755, and 04711 loses set-UID and becomes 0755.
        EXPECT_EQ(c.expected, modeOf(file)) << std::oct << c.initial << " -> " << modeOf(file);
        EXPECT_TRUE(Privileges::isExecuteEnabled(file));
        EXPECT_EQ((c.expected & 04000) != 0, Privileges::isSetUIDEnabled(file));
    }
}

TEST(Privileges, MissingPathIsReportedAsMinusOne)
{
    bvTest::TempDir dir("bvprivileges");
    const fs::path missing = dir / "missing";
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    // A link whose target is missing is reported like a missing path, so these calls look through
    // links.
    for (const fs::path& path : {missing, dir / "dangling"}) {
        int error = 0;
        EXPECT_FALSE(Privileges::isOwnedByRoot(path, error));
        EXPECT_EQ(-1, error);
        error = 0;
        EXPECT_FALSE(Privileges::isExecuteEnabled(path, error));
        EXPECT_EQ(-1, error);
        error = 0;
        EXPECT_FALSE(Privileges::isSetUIDEnabled(path, error));
        EXPECT_EQ(-1, error);
        EXPECT_EQ(-1, Privileges::enableExecuteBit(path));
        EXPECT_EQ(-1, Privileges::enableSetUIDBit(path));
        EXPECT_EQ(-1, Privileges::setOwnerAsRoot(path));
    }
    // The changers fail without creating the missing path.
    EXPECT_FALSE(fs::exists(missing)) << "nothing is created";
}

TEST(Privileges, OwnedByRootNeedsUserAndGroupZeroEverywhereBelow)
{
    REQUIRE_ROOT();
    bvTest::TempDir dir("bvprivileges");
    const fs::path bundle = dir / "bundle";
    fs::create_directories(bundle / "lib/modules");
    const fs::path inner = makeFile(bundle / "lib/modules/driver", 0755);
    ASSERT_EQ(0, ::chown(dir.path().c_str(), 0, 0));
    ASSERT_EQ(0, Privileges::setOwnerAsRoot(bundle));
    // Starts at -7, so the check below proves that success writes 0.
    int error = -7;
    EXPECT_TRUE(Privileges::isOwnedByRoot(bundle, error));
    EXPECT_EQ(0, error);
    EXPECT_TRUE(Privileges::isOwnedByRoot(inner));

    const struct
    {
        uid_t user;
        gid_t group;
        const char* what;
    } strangers[] = {{kNobody, 0, "user nobody"}, {0, kGroup50, "group 50"}, {kNobody, kNobody, "nobody:nogroup"}};
    for (const auto& s : strangers) {
        ASSERT_EQ(0, ::chown(inner.c_str(), s.user, s.group));
        EXPECT_FALSE(Privileges::isOwnedByRoot(inner)) << s.what;
        EXPECT_FALSE(Privileges::isOwnedByRoot(bundle)) << "an entry below owned by " << s.what;
        // setOwnerAsRoot walks below bundle, so one call on bundle fixes the inner file.
        EXPECT_EQ(0, Privileges::setOwnerAsRoot(bundle));
        EXPECT_EQ(0u, lstatOf(inner).st_uid);
        EXPECT_EQ(0u, lstatOf(inner).st_gid);
        EXPECT_TRUE(Privileges::isOwnedByRoot(bundle));
    }

    // Neither a regular file nor a folder.
    ASSERT_EQ(0, ::mkfifo((dir / "fifo").c_str(), 0600));
    // A fifo is neither a regular file nor a folder: the check is false and the change returns -1.
    EXPECT_FALSE(Privileges::isOwnedByRoot(dir / "fifo"));
    EXPECT_EQ(-1, Privileges::setOwnerAsRoot(dir / "fifo"));
}

TEST(Privileges, LinksInsideAFolderAreNotFollowed)
{
    REQUIRE_ROOT();
    bvTest::TempDir dir("bvprivileges");
    const fs::path bundle = dir / "bundle";
    const fs::path outside = dir / "outside";
    fs::create_directories(bundle);
    fs::create_directories(outside / "folder");
    const fs::path outsideFile = makeFile(outside / "file", 0644);
    const fs::path outsideInner = makeFile(outside / "folder/inner", 0644);
    for (const fs::path& p : {outside, outside / "folder", outsideFile, outsideInner})
        ASSERT_EQ(0, ::lchown(p.c_str(), kNobody, kNobody));
    fs::create_symlink(outsideFile, bundle / "file-link");
    fs::create_symlink(outside / "folder", bundle / "folder-link");
    ASSERT_EQ(0, ::lchown((bundle / "file-link").c_str(), kNobody, kNobody));

    EXPECT_EQ(0, Privileges::setOwnerAsRoot(bundle));
    for (const fs::path& p : {outside, outside / "folder", outsideFile, outsideInner})
        EXPECT_EQ(kNobody, lstatOf(p).st_uid) << p << " was reached through a link";
    // The link itself is changed, while the files it points to, checked above, keep nobody as
    // owner.
    EXPECT_EQ(0u, lstatOf(bundle / "file-link").st_uid) << "the link itself is given to root";

    // A link to someone else's file is not vouched for by the check.
    EXPECT_FALSE(Privileges::isOwnedByRoot(bundle));
    fs::remove(bundle / "file-link");
    EXPECT_FALSE(Privileges::isOwnedByRoot(bundle)) << "the linked folder itself belongs to nobody";
    fs::remove(bundle / "folder-link");
    // Only once both links are gone does the bundle qualify.
    EXPECT_TRUE(Privileges::isOwnedByRoot(bundle));
}

// Acts as user nobody for one scope when the test runs as root (the saved user
// stays root, so root comes back when the scope ends, also on failure).
class ActAsNobody
{
public:
    ActAsNobody() : m_wasRoot(::geteuid() == 0)
    {
        if (m_wasRoot) {
            // Only the effective uid changes, and the gid stays, so the real uid of 0 is what
            // allows seteuid(0) later.
            EXPECT_EQ(0, ::seteuid(kNobody));
        }
    }
    ~ActAsNobody()
    {
        if (m_wasRoot) {
            EXPECT_EQ(0, ::seteuid(0));
        }
    }

private:
    bool m_wasRoot;
};

TEST(Privileges, ChangingOwnerWithoutRootFailsWithTheChownResult)
{
    bvTest::TempDir dir("bvprivileges");
    const fs::path file = makeFile(dir / "file", 0644);
    if (::geteuid() == 0) {
        // As root, dir is opened and the file given to nobody. The path is then reachable, and
        // only the owner change itself can fail.
        ASSERT_EQ(0, ::chmod(dir.path().c_str(), 0755));
        ASSERT_EQ(0, ::chown(file.c_str(), kNobody, kNobody));
    }
    int result = 0, error = 0;
    {
        ActAsNobody nobody;
        // errno is cleared so the value read next comes from this call.
        errno = 0;
        result = Privileges::setOwnerAsRoot(file);
        // Captured before the destructor's seteuid can overwrite errno.
        error = errno;
    }
    EXPECT_EQ(-1, result);
    EXPECT_EQ(EPERM, error) << "the failure must come from chown, not from a missing path";
    EXPECT_FALSE(Privileges::isOwnedByRoot(file));
}

}  // namespace
