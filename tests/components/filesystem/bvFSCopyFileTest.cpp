// Copying one file by reading and writing it: between file systems, never over
// what is there unless asked, and nothing left behind when it fails.
#include <errno.h>
#include <sched.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSCopyFile.h"
#include "components/filesystem/bvFSOperations.h"
#include "tests/components/filesystem/bvFSTestFiles.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvFS::ExistingTarget;
using bvFSTest::modeOf;

// Longer than one read and not a multiple of it, and no two blocks alike, so a
// lost, repeated or cut block shows.
std::string someBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    unsigned value = 12345;
    for (char& byte : bytes) {
        value = value * 1103515245u + 12345u;
        byte = static_cast<char>(value >> 16);
    }
    return bytes;
}

dev_t deviceOf(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
}

// Runs `work` on a thread of its own, in a mount namespace of that thread's own
// with a tmpfs (`options`) on `at`: the mount goes with the thread, even when
// the test fails, and nothing else on the machine ever sees it. "" once
// `work` ran, else why the tmpfs could not be made.
std::string withTmpfs(const fs::path& at, const char* options, const std::function<void()>& work)
{
    std::string failure;
    std::thread([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            failure = std::string("no mount namespace of its own: ") + ::strerror(errno);
        else if (::mount("bvtest", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0)
            failure = std::string("cannot mount a tmpfs: ") + ::strerror(errno);
        else
            work();
    }).join();
    return failure;
}

TEST(CopyFile, AFileArrivesWholeOnAnotherFileSystemAndBack)
{
    BV_REQUIRE_ROOT("mounts a tmpfs in a mount namespace of its own");
    bvTest::TempDir dir("bvcopyfile");
    const fs::path mounted = dir / "tmpfs";
    fs::create_directories(mounted);
    const std::string bytes = someBytes(3 * 128 * 1024 + 4099);
    bvTest::writeFile(dir / "source", bytes);
    ::chmod((dir / "source").c_str(), 0751);

    const std::string failure = withTmpfs(mounted, "mode=0755", [&] {
        ASSERT_NE(deviceOf(dir.path()), deviceOf(mounted)) << "the copies must cross file systems";
        std::string why;
        EXPECT_TRUE(bvFS::copyFile(dir / "source", mounted / "there", ExistingTarget::Keep, why)) << why;
        EXPECT_TRUE(bytes == bvTest::readFile(mounted / "there")) << "the copy on the tmpfs is not whole";
        EXPECT_EQ(0751u, modeOf(mounted / "there"));
        EXPECT_TRUE(bvFS::copyFile(mounted / "there", dir / "back", ExistingTarget::Keep, why)) << why;
        EXPECT_TRUE(bytes == bvTest::readFile(dir / "back")) << "the copy back is not whole";
        // The client's file utilities copy through the same routine.
        EXPECT_TRUE(bvFS::Operations::copyFileOrDirectory(dir / "source", mounted / "by/utilities"));
        EXPECT_TRUE(bytes == bvTest::readFile(mounted / "by/utilities")) << "the utilities' copy is not whole";
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

// A disk that fills fails the copy wherever it fills, and leaves nothing.
TEST(CopyFile, AFailedWriteLeavesNoTarget)
{
    BV_REQUIRE_ROOT("mounts a tmpfs in a mount namespace of its own");
    struct Row
    {
        const char* name;
        std::size_t size;     // of the source
        const char* options;  // of the tmpfs the copy goes to
    };
    const Row rows[] = {
        // Two whole blocks fit; the third write finds no room at all.
        {"full at a block's start", 512 * 1024, "size=256k,mode=0755"},
        // The second and last block fits only in part: its write is short, and
        // the rest of it must be written again to meet the full disk.
        {"full inside the last block", 200 * 1024, "size=192k,mode=0755"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir dir("bvcopyfile");
        const fs::path mounted = dir / "small";
        fs::create_directories(mounted);
        bvTest::writeFile(dir / "source", someBytes(row.size));

        const std::string failure = withTmpfs(mounted, row.options, [&] {
            for (ExistingTarget existing : {ExistingTarget::Keep, ExistingTarget::Replace}) {
                if (existing == ExistingTarget::Replace) bvTest::writeFile(mounted / "copy", "old");
                std::string why;
                EXPECT_FALSE(bvFS::copyFile(dir / "source", mounted / "copy", existing, why));
                EXPECT_NE(std::string::npos, why.find(::strerror(ENOSPC))) << why;
                EXPECT_NE(std::string::npos, why.find((mounted / "copy").string())) << why;
                EXPECT_FALSE(fs::exists(fs::symlink_status(mounted / "copy"))) << "a cut copy was left behind";
            }
        });
        if (!failure.empty()) GTEST_SKIP() << failure;
    }
}

// What lies at either end decides whether the copy is made, and what is left.
TEST(CopyFile, OverwritesOnlyWhenAskedAndNeverThroughALinkOrOntoItself)
{
    bvTest::TempDir dir("bvcopyfile");
    bvTest::writeFile(dir / "source", "new bytes");
    ::chmod((dir / "source").c_str(), 0640);
    bvTest::writeFile(dir / "elsewhere", "linked");
    fs::create_directories(dir / "folder");
    ASSERT_EQ(0, ::mkfifo((dir / "fifo").c_str(), 0600));

    struct Row
    {
        const char* name;
        const char* source;
        std::function<void(const fs::path& target)> before;  // what the target is first
        ExistingTarget existing;
        bool copied;
        std::string left;  // the target's bytes afterwards; "-" for nothing there
    };
    const auto file = [](const fs::path& target) {
        bvTest::writeFile(target, "already here, longer than the new bytes");
        ::chmod(target.c_str(), 0600);
    };
    const auto nothing = [](const fs::path&) {};
    const Row rows[] = {
        {"a new file", "source", nothing, ExistingTarget::Keep, true, "new bytes"},
        {"a new file, replacing allowed", "source", nothing, ExistingTarget::Replace, true, "new bytes"},
        {"a file there is kept", "source", file, ExistingTarget::Keep, false,
         "already here, longer than the new bytes"},
        {"a file there is replaced whole", "source", file, ExistingTarget::Replace, true, "new bytes"},
        {"a link there is not written through", "source",
         [&](const fs::path& target) { fs::create_symlink(dir / "elsewhere", target); }, ExistingTarget::Replace,
         false, "linked"},
        {"a missing source", "missing", nothing, ExistingTarget::Replace, false, "-"},
        {"a folder as the source", "folder", nothing, ExistingTarget::Replace, false, "-"},
        {"a FIFO as the source is not waited on", "fifo", nothing, ExistingTarget::Replace, false, "-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path target = dir / "target";
        fs::remove(target);
        row.before(target);
        std::string why;
        EXPECT_EQ(row.copied, bvFS::copyFile(dir / row.source, target, row.existing, why)) << why;
        EXPECT_EQ(row.copied, why.empty()) << why;
        EXPECT_EQ(row.left, fs::exists(target) ? bvTest::readFile(target) : "-");
        if (row.copied) {
            EXPECT_EQ(0640u, modeOf(target)) << "the source's mode";
        }
    }
    EXPECT_EQ("linked", bvTest::readFile(dir / "elsewhere"));

    std::string why;
    EXPECT_FALSE(bvFS::copyFile(dir / "source", dir / "source", ExistingTarget::Replace, why));
    EXPECT_EQ("new bytes", bvTest::readFile(dir / "source")) << "a copy onto itself must not empty it";
    EXPECT_FALSE(bvFS::copyFile(dir / "source", dir / "no/such/folder/target", ExistingTarget::Replace, why));
}

}  // namespace
