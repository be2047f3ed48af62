// Root believes no file system a member may mount: a FUSE file system answers
// whatever its member's daemon says about owners and modes, or never answers.
// Each check is told apart from the kernel's own tables before the part checked
// is looked at, on both roads to a descriptor's mount (statx from Linux 5.8 on,
// /proc fdinfo before), and what is used afterwards is what was checked.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSMounts.h"
#include "components/filesystem/bvFSRootOnlyFile.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestSyscallGone.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;

const uid_t kMounting = 61543;  // the member who mounts
const gid_t kMountingGroup = 61543;
// Long enough for any check that asks nothing of the file system.
const int kCheckLimitMs = 10000;

struct MountIdRoadRow
{
    const char* name;
    bvFS::MountIdRoad road;
};
const MountIdRoadRow kMountIdRoads[] = {{"statx", bvFS::MountIdRoad::Statx},
                                        {"fdinfo, as before Linux 5.8", bvFS::MountIdRoad::FdInfo}};

void makeRootProgram(const fs::path& file)
{
    bvTest::writeFile(file, "#!/bin/sh\n");
    ::chmod(file.c_str(), 0755);
}

struct OpenedFacts
{
    dev_t device = 0;
    ino_t inode = 0;
};

OpenedFacts openedFactsOf(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? OpenedFacts{st.st_dev, st.st_ino} : OpenedFacts{};
}

TEST(RootOnlyMounts, WhatAMemberMayMountIsRefusedWithoutAskingItAndARootMountIsNot)
{
    BV_REQUIRE_ROOT("mounts file systems");
    const bvTest::RootOnlyDir dir("bvfs-mounts");
    // Where the member mounts: folders and a file of their own. Their mount
    // hides them: the FUSE root shows as root's, 0755.
    for (const char* name : {"fuse", "members-tmpfs", "roots-tmpfs"}) {
        fs::create_directories(dir / name);
        ::chown((dir / name).c_str(), kMounting, kMountingGroup);
    }
    bvTest::writeFile(dir / "fuse-file", "x");
    ::chown((dir / "fuse-file").c_str(), kMounting, kMountingGroup);

    for (const MountIdRoadRow& road : kMountIdRoads) {
        SCOPED_TRACE(road.name);
        bvTest::NeverAnsweringMount onFolder(dir / "fuse", S_IFDIR | 0755, kMounting, kMountingGroup);
        BV_REQUIRE(onFolder.failure().empty() ? std::string() : "needs FUSE: " + onFolder.failure());
        bvTest::NeverAnsweringMount onFile(dir / "fuse-file", S_IFREG | 0755, kMounting, kMountingGroup);
        ASSERT_EQ("", onFile.failure());
        // A tmpfs whose root is the member's, and one whose root is root's, with a
        // program of root's in each: only the namespaces of the test see them.
        for (bvTest::NeverAnsweringMount* space : {&onFolder, &onFile}) {
            ASSERT_TRUE(space->runInside(
                [&] {
                    const std::string members = "mode=0755,uid=" + std::to_string(kMounting);
                    ASSERT_EQ(0, ::mount("bvtest", (dir / "members-tmpfs").c_str(), "tmpfs", 0, members.c_str()));
                    ASSERT_EQ(0, ::mount("bvtest", (dir / "roots-tmpfs").c_str(), "tmpfs", 0, "mode=0755"));
                    makeRootProgram(dir / "members-tmpfs" / "BrevantoVPN");
                    makeRootProgram(dir / "roots-tmpfs" / "BrevantoVPN");
                },
                kCheckLimitMs));
        }
        struct Row
        {
            const char* name;
            bvTest::NeverAnsweringMount* space;
            bool folder;  // openRootOnlyFolder, else isRootOnlyFile
            fs::path path;
            bool create;
            bool accepted;
            const char* reason;
        };
        const Row rows[] = {
            {"a member's FUSE folder claiming root's", &onFolder, true, dir / "fuse", false, false,
             "is on a file system of type fuse.bvtest, which users may mount"},
            {"a folder to make in it", &onFolder, true, dir / "fuse" / "made", true, false, "users may mount"},
            {"a file in it", &onFolder, false, dir / "fuse" / "BrevantoVPN", false, false, "users may mount"},
            {"a member's FUSE file claiming root's", &onFile, false, dir / "fuse-file", false, false,
             "users may mount"},
            {"a mount whose root is the member's", &onFolder, true, dir / "members-tmpfs", false, false,
             "is not root's"},
            {"a file of root's in it", &onFile, false, dir / "members-tmpfs" / "BrevantoVPN", false, false,
             "is not root's"},
            {"a mount whose root is root's", &onFile, true, dir / "roots-tmpfs", false, true, ""},
            {"a file of root's in it", &onFolder, false, dir / "roots-tmpfs" / "BrevantoVPN", false, true, ""},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            bool accepted = !row.accepted;
            std::string reason;
            const bool ended = row.space->runInside(
                [&] {
                    const bvFS::MountIdReaderOverride taken(
                        [&](int fd) { return bvFS::mountIdBy(road.road, fd); });
                    accepted = row.folder ? bvFS::openRootOnlyFolder(row.path, row.create, reason).valid()
                                          : bvFS::isRootOnlyFile(row.path, reason);
                },
                kCheckLimitMs);
            ASSERT_TRUE(ended) << "the check waited on a file system that never answers";
            EXPECT_EQ(row.accepted, accepted) << reason;
            EXPECT_NE(std::string::npos, reason.find(row.reason)) << reason;
        }
    }
}

// What root uses after the check is what it checked: a folder renamed over the
// checked one, or mounted on it, between the check and the use is not used.
TEST(RootOnlyMounts, TheFolderOpenedIsTheOneCheckedWhateverTakesItsPlaceMeanwhile)
{
    BV_REQUIRE_ROOT("mounts file systems");
    const bvTest::RootOnlyDir dir("bvfs-swap");
    fs::create_directories(dir / "unused");
    // Its namespace takes the test's own mounts: nothing else on the machine sees them.
    bvTest::NeverAnsweringMount space(dir / "unused", S_IFDIR | 0755, kMounting, kMountingGroup);
    BV_REQUIRE(space.failure().empty() ? std::string() : "needs FUSE: " + space.failure());
    struct Row
    {
        const char* name;
        std::function<void(const fs::path& checked, const fs::path& other)> swap;
    };
    const Row rows[] = {
        {"another folder renamed over it",
         [](const fs::path& checked, const fs::path& other) { ASSERT_EQ(0, ::rename(other.c_str(), checked.c_str())); }},
        {"another folder mounted on it",
         [](const fs::path& checked, const fs::path& other) {
             ASSERT_EQ(0, ::mount(other.c_str(), checked.c_str(), nullptr, MS_BIND, nullptr));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path checked = dir / "checked";
        const fs::path other = dir / "other";
        fs::remove_all(checked);
        fs::remove_all(other);
        fs::create_directories(checked);
        fs::create_directories(other);
        struct stat original {};
        ASSERT_EQ(0, ::stat(checked.c_str(), &original));
        OpenedFacts opened;
        bool swapped = false;
        std::string reason;
        ASSERT_TRUE(space.runInside(
            [&] {
                // Swapped once the walk has asked for the mount of the checked folder.
                const bvFS::MountIdReaderOverride between([&](int fd) {
                    const long long id = bvFS::mountIdBy(bvFS::MountIdRoad::Statx, fd);
                    if (!swapped && openedFactsOf(fd).inode == original.st_ino) {
                        swapped = true;
                        row.swap(checked, other);
                    }
                    return id;
                });
                const bvFS::Descriptor folder = bvFS::openRootOnlyFolder(checked, false, reason);
                opened = folder.valid() ? openedFactsOf(folder.get()) : OpenedFacts{};
                (void)::umount2(checked.c_str(), MNT_DETACH);
            },
            kCheckLimitMs));
        EXPECT_TRUE(swapped);
        EXPECT_EQ(original.st_ino, opened.inode) << reason;
        EXPECT_EQ(original.st_dev, opened.device);
    }
}

// Before Linux 5.8 statx gives no mount id: /proc fdinfo gives the same one.
TEST(RootOnlyMounts, BothRoadsTellTheSameMountsApart)
{
    BV_REQUIRE_ROOT("mounts file systems");
    const bvTest::RootOnlyDir dir("bvfs-roads");
    fs::create_directories(dir / "mounted");
    fs::create_directories(dir / "unused");
    // Its namespace takes the test's own mount: nothing else on the machine sees it.
    bvTest::NeverAnsweringMount space(dir / "unused", S_IFDIR | 0755, kMounting, kMountingGroup);
    BV_REQUIRE(space.failure().empty() ? std::string() : "needs FUSE: " + space.failure());
    ASSERT_TRUE(space.runInside(
        [&] {
            ASSERT_EQ(0, ::mount("bvtest", (dir / "mounted").c_str(), "tmpfs", 0, "mode=0755"));
            const int above = ::open(dir.path().c_str(), O_PATH | O_CLOEXEC);
            const int below = ::open((dir / "mounted").c_str(), O_PATH | O_CLOEXEC);
            for (const int fd : {above, below}) {
                EXPECT_LE(0, bvFS::mountIdBy(bvFS::MountIdRoad::FdInfo, fd));
                EXPECT_EQ(bvFS::mountIdBy(bvFS::MountIdRoad::Statx, fd), bvFS::mountIdBy(bvFS::MountIdRoad::FdInfo, fd));
            }
            EXPECT_NE(bvFS::mountIdBy(bvFS::MountIdRoad::FdInfo, above),
                      bvFS::mountIdBy(bvFS::MountIdRoad::FdInfo, below));
            ::close(above);
            ::close(below);
        },
        kCheckLimitMs));
}

// Every kind of FUSE mount is a member's, as mountinfo names them: plain, on a
// block device (fuseblk, which ntfs-3g mounts for users), and either with a
// subtype. FUSE's own control file system and look-alike names are not.
TEST(RootOnlyMounts, EveryKindOfFuseIsMemberMountable)
{
    struct Row
    {
        const char* type;
        bool memberMountable;
    };
    const Row rows[] = {
        {"fuse", true},       {"fuse.sshfs", true}, {"fuseblk", true},  {"fuseblk.ntfs-3g", true},
        {"fusectl", false},   {"fuse2", false},     {"fuseblkx", false}, {"tmpfs", false},
        {"ext4", false},      {"", false},
    };
    for (const Row& row : rows) EXPECT_EQ(row.memberMountable, bvFS::isMemberMountable(row.type)) << row.type;
}

// Runs `work` on a thread of its own on which statx fails as it does before
// Linux 4.11 (ENOSYS), the thread's seccomp filter answering for the kernel; the
// rest of the process keeps statx. False when the filter cannot be set.
bool withoutStatx(const std::function<void()>& work)
{
    bool filtered = false;
    std::thread thread([&] {
        filtered = bvTest::failSyscallOnThisThread(__NR_statx, ENOSYS);
        if (filtered) work();
    });
    thread.join();
    return filtered;
}

// Where statx tells no mount id, /proc fdinfo tells it: a descriptor's mount is
// still told, and the same as on a kernel with statx.
TEST(RootOnlyMounts, WithoutStatxTheMountIsToldByFdinfo)
{
    const bvTest::TempDir dir("bvfs-nostatx");
    for (const fs::path& path : {fs::path("/"), dir.path(), fs::path("/proc")}) {
        SCOPED_TRACE(path.native());
        const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
        ASSERT_LE(0, fd);
        const long long withStatx = bvFS::mountIdOf(fd);
        long long statxAlone = 0;
        long long told = -1;
        ASSERT_TRUE(withoutStatx([&] {
            statxAlone = bvFS::mountIdBy(bvFS::MountIdRoad::Statx, fd);
            told = bvFS::mountIdOf(fd);
        })) << "cannot filter statx here";
        ::close(fd);
        EXPECT_EQ(-1, statxAlone) << "statx still answered";
        EXPECT_LE(0, withStatx);
        EXPECT_EQ(withStatx, told);
    }
}

}  // namespace
