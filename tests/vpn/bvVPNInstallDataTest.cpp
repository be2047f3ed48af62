/*
 * Tests four install-data checks. Executables are trusted only when root-owned and not writable by
 * group or others. A private folder is created with mode 0700, or refused when it exists open, is
 * a link or is a file. Untrusted files are read only when they are regular, not links, and within
 * a size cap. A user's file is accepted only when that user owns it and it has one link.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNInstallData.h"

namespace {

using namespace bvVPN::InstallData;

TEST(InstallDataTest, OnlyRootOwnedExecutablesNobodyElseCanWriteAreTrusted)
{
    BV_REQUIRE_ROOT("the files must be root-owned");
    bvTest::TempDir dir;
    struct Case
    {
        mode_t mode;
        uid_t owner;
        bool trusted;
    };
    // 0775 lets the group write, 0757 lets others write, 0644 has no execute bit, and owner 65534
    // is not root, so only the first two rows are trusted.
    const Case cases[] = {
        {0755, 0, true}, {0700, 0, true}, {0775, 0, false}, {0757, 0, false}, {0644, 0, false}, {0755, 65534, false},
    };
    for (const Case& c : cases) {
        const boost::filesystem::path file = dir / "program";
        bvTest::writeFile(file, "#!/bin/sh\n");
        // Group 0 in every row, so only the owner and the mode differ between cases.
        ASSERT_EQ(::chown(file.c_str(), c.owner, 0), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        std::string reason;
        EXPECT_EQ(isTrustedExecutable(file, reason), c.trusted) << std::oct << c.mode << " owner " << c.owner;
        // A reason is given exactly when the file is refused.
        EXPECT_EQ(reason.empty(), c.trusted) << reason;
        struct stat st {};
        ::stat(file.c_str(), &st);
        // The mode is read back after the check to show it only inspects the file.
        EXPECT_EQ(st.st_mode & 07777, c.mode) << "the check never changes a mode";
    }
    std::string reason;
    EXPECT_FALSE(isTrustedExecutable(dir.path(), reason));
    EXPECT_FALSE(isTrustedExecutable(dir / "missing", reason));
}

TEST(InstallDataTest, PrivateFolderIsCreatedOrRefused)
{
    bvTest::TempDir dir;
    std::string reason;
    EXPECT_TRUE(ensurePrivateFolder(dir / "fresh", reason)) << reason;
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "fresh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ::mkdir((dir / "open").c_str(), 0755);
    ::chmod((dir / "open").c_str(), 0755);
    // The folder is chmod-ed to 0755 after mkdir, so the umask cannot narrow it, and a folder
    // readable by others is refused.
    EXPECT_FALSE(ensurePrivateFolder(dir / "open", reason));
    boost::filesystem::create_directory_symlink(dir / "fresh", dir / "link");
    // The link points at the folder just accepted, so it is the link itself that is refused.
    EXPECT_FALSE(ensurePrivateFolder(dir / "link", reason));
    bvTest::writeFile(dir / "file", "");
    EXPECT_FALSE(ensurePrivateFolder(dir / "file", reason));
}

TEST(InstallDataTest, UntrustedFilesAreReadWithoutLinksAndWithinTheirSize)
{
    bvTest::TempDir dir;
    bvTest::writeFile(dir / "cipher.ovpn", "cipher AES-256-GCM\n");
    bvTest::writeFile(dir / "secret", "root only\n");
    boost::filesystem::create_symlink(dir / "secret", dir / "link");
    ::mkfifo((dir / "fifo").c_str(), 0600);

    std::string contents;
    std::string reason;
    EXPECT_TRUE(readUntrustedFile(dir / "cipher.ovpn", 64, contents, reason)) << reason;
    EXPECT_EQ(contents, "cipher AES-256-GCM\n");
    // The 19 bytes of contents exceed a cap of 8, so the read fails.
    EXPECT_FALSE(readUntrustedFile(dir / "cipher.ovpn", 8, contents, reason));
    EXPECT_FALSE(readUntrustedFile(dir / "link", 64, contents, reason));
    EXPECT_FALSE(readUntrustedFile(dir / "fifo", 64, contents, reason));  // and does not hang
    EXPECT_FALSE(readUntrustedFile(dir / "missing", 64, contents, reason));
}

TEST(InstallDataTest, UsersFilesNeedOneLinkAndThatUserAsOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the files change owner";
    const uid_t nobody = 65534;
    bvTest::TempDir dir;
    struct Row
    {
        const char* name;
        uid_t owner;
        uid_t user;
        bool hardLinked;
        bool accepted;
    };
    const Row rows[] = {
        {"the user's file", nobody, nobody, false, true},
        {"root's file", 0, nobody, false, false},
        {"another user's file", nobody, 1234, false, false},
        {"second link to a file", nobody, nobody, true, false},
    };
    for (const Row& row : rows) {
        const boost::filesystem::path file = dir / "cipher.ovpn";
        // Removed each round so an earlier row's hard link cannot raise the next row's link count.
        boost::filesystem::remove(dir / "elsewhere");
        bvTest::writeFile(file, "cipher AES-256-GCM\n");
        ASSERT_EQ(::chown(file.c_str(), row.owner, 0), 0);
        if (row.hardLinked) boost::filesystem::create_hard_link(file, dir / "elsewhere");
        std::string contents;
        std::string reason;
        // O_PATH with O_NOFOLLOW gives a handle to the file itself, without following a link or
        // opening it for reading.
        const int opened = ::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        EXPECT_EQ(readUsersFile(opened, file, 64, row.user, contents, reason), row.accepted) << row.name << ": " << reason;
        ::close(opened);
        // Contents match the file's text exactly when the file is accepted.
        EXPECT_EQ(contents == "cipher AES-256-GCM\n", row.accepted) << row.name;
    }
}

}  // namespace
