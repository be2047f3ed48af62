// What a user leaves in their drop folder is read with that user's rights and no
// more: the helper runs as root, so anything the user could not read themselves,
// or that is not theirs, stays unread.
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "components/filesystem/bvFSFolderOwnership.h"
#include "components/filesystem/bvFSMounts.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNDropFolder.h"
#include "vpn/bvVPNEmptyAsUser.h"
#include "vpn/bvVPNStaleFolders.h"

namespace {

namespace fs = boost::filesystem;

// Uids of no account on the test machine.
const uid_t kUser = 61531;
const gid_t kUserGroup = 61531;
const uid_t kOtherUser = 61532;
const gid_t kOtherGroup = 61533;

const int kVictimFiles = 50;

struct DropFacts
{
    bool folder = false;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
};

DropFacts dropFactsOf(const fs::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return {S_ISDIR(st.st_mode), st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

// A folder of root's that no user may change, with kVictimFiles files.
fs::path makeVictim(const fs::path& folder)
{
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    for (int i = 0; i < kVictimFiles; ++i) bvTest::writeFile(folder / ("f" + std::to_string(i)), "root's\n");
    return folder;
}

int countFiles(const fs::path& folder)
{
    boost::system::error_code error;
    int count = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++count;
    return count;
}

// What is left in the drop folder besides the users' own folders.
int asideCount(const fs::path& drop)
{
    int count = 0;
    for (fs::directory_iterator it(drop), end; it != end; ++it)
        count += it->path().filename().native().compare(0, 7, ".stale-") == 0;
    return count;
}

const char* const kLines = "cipher AES-256-GCM\n";

// Empties `folder` as kUser from a process that holds `group` besides its own,
// as a helper started with supplementary groups would: "emptied", "not
// emptied", or how the process ended otherwise.
std::string emptyHoldingAGroup(int folder, gid_t group)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(1, &group) != 0) ::_exit(3);
        ::_exit(bvVPN::emptyFolderAsUser(folder, kUser, kUserGroup, std::chrono::seconds(60)) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return "not started";
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return "failed with status " + std::to_string(status);
    return WEXITSTATUS(status) == 0 ? "emptied" : "not emptied";
}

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
    bvVPN::StaleFolders stale(drop);
    std::string reason;
    ASSERT_TRUE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason)) << reason;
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

const bvFS::MountIdRoad kMountIdRoadsTaken[] = {bvFS::MountIdRoad::Statx, bvFS::MountIdRoad::FdInfo};
// Long enough for any step that asks nothing of the user's file system.
const int kStepLimitMs = 10000;

// A member may mount a file system of their own on their folder or on the file
// (FUSE, where the system lets users mount for others); one that never answers
// would hold the connection attempt in its preparation, or the repair of the
// folder on the helper's I/O thread, for good. The mount is seen without asking
// it, and refused, on both roads to a descriptor's mount (statx, and /proc
// fdinfo as before Linux 5.8).
TEST(DropFolder, AMountOfTheUsersOnTheirFolderOrFileIsRefusedWithoutAskingIt)
{
    BV_REQUIRE_ROOT("mounts a file system and reads as another uid");
    bvTest::TempDir dir("bvvpn-drop-mount");
    ::chmod(dir.path().c_str(), 0755);
    const fs::path drop = dir / "client";
    bvVPN::StaleFolders stale(drop);
    std::string reason;
    ASSERT_TRUE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason)) << reason;
    const fs::path folder = bvVPN::DropFolder::forUser(drop, kUser);
    const fs::path file = folder / "cipher.ovpn";
    writeOwned(file, kUser, 0600);
    struct Row
    {
        const char* name;
        fs::path mountAt;
        mode_t rootMode;
        bool repairRefused;  // their folder itself is refused
        fs::path bound;      // bound on their folder besides, in the namespace
        std::string refused;
    };
    const std::string fuse = " is on a file system of type fuse.bvtest, which users may mount";
    fs::create_directories(dir / "elsewhere");
    fs::create_directories(dir / "theirs");
    ::chown((dir / "theirs").c_str(), kUser, kUserGroup);
    const Row rows[] = {
        {"on their folder", folder, S_IFDIR | 0700, true, "", folder.native() + fuse},
        {"on the file", file, S_IFREG | 0600, false, "", file.native() + fuse},
        // Any mount on their folder, whatever its type, is not entered.
        {"a folder of theirs bound on their folder", dir / "elsewhere", S_IFDIR | 0700, true, dir / "theirs",
         folder.native() + " is a mount point"},
    };
    for (const bvFS::MountIdRoad road : kMountIdRoadsTaken) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (road == bvFS::MountIdRoad::Statx ? ", statx" : ", fdinfo"));
            bvTest::NeverAnsweringMount mount(row.mountAt, row.rootMode, kUser, kUserGroup);
            BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
            bool read = true;
            bool found = false;
            bool repaired = !row.repairRefused;
            std::string readReason;
            std::string repairReason;
            ASSERT_TRUE(mount.runInside(
                [&] {
                    const bvFS::MountIdReaderOverride taken([&](int fd) { return bvFS::mountIdBy(road, fd); });
                    if (!row.bound.empty()) {
                        ASSERT_EQ(0, ::mount(row.bound.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr));
                    }
                    std::string contents;
                    read = bvVPN::DropFolder::readAsUser(file, kUser, kUserGroup, 4096, contents, found, readReason);
                    repaired = bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, repairReason);
                },
                kStepLimitMs))
                << "waited on the user's mount";
            EXPECT_FALSE(read);
            EXPECT_TRUE(found);
            EXPECT_NE(std::string::npos, readReason.find(row.refused)) << readReason;
            EXPECT_EQ(!row.repairRefused, repaired) << repairReason;
            if (row.repairRefused) {
                EXPECT_NE(std::string::npos, repairReason.find(row.refused)) << repairReason;
            }
        }
    }
}

// What root reads or changes is what it checked: a file renamed over the user's
// file, or a file or folder the user mounts on theirs, between the check and the
// use, is neither read nor changed.
TEST(DropFolder, WhatTakesThePlaceOfTheCheckedFileOrFolderMeanwhileIsLeftAlone)
{
    BV_REQUIRE_ROOT("mounts file systems and reads as another uid");
    bvTest::TempDir dir("bvvpn-drop-swap");
    ::chmod(dir.path().c_str(), 0755);
    const fs::path drop = dir / "client";
    const fs::path victim = makeVictim(dir / "victim");
    bvVPN::StaleFolders stale(drop);
    std::string reason;
    ASSERT_TRUE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason)) << reason;
    const fs::path folder = bvVPN::DropFolder::forUser(drop, kUser);
    const fs::path file = folder / "cipher.ovpn";
    fs::create_directories(dir / "unused");
    // Its namespace takes the test's own mounts: nothing else on the machine sees them.
    bvTest::NeverAnsweringMount space(dir / "unused", S_IFDIR | 0755, kUser, kUserGroup);
    BV_REQUIRE(space.failure().empty() ? std::string() : "needs FUSE: " + space.failure());

    // The first time the mount of `checked` is asked for, `swap` runs.
    const auto swapOnCheck = [](const fs::path& checked, const std::function<void()>& swap, bool& swapped) {
        struct stat original {};
        ::lstat(checked.c_str(), &original);
        return [&swapped, swap, original](int fd) {
            struct stat st {};
            if (!swapped && ::fstat(fd, &st) == 0 && st.st_ino == original.st_ino && st.st_dev == original.st_dev) {
                swapped = true;
                swap();
            }
            return bvFS::mountIdBy(bvFS::MountIdRoad::Statx, fd);
        };
    };
    struct ReadRow
    {
        const char* name;
        std::function<void()> swap;
        std::string read;
    };
    const fs::path other = folder / "other";
    const ReadRow readRows[] = {
        // The checked file has no link left: it is refused.
        {"another file of theirs renamed over it", [&] { ASSERT_EQ(0, ::rename(other.c_str(), file.c_str())); }, ""},
        {"another file of theirs mounted on it",
         [&] { ASSERT_EQ(0, ::mount(other.c_str(), file.c_str(), nullptr, MS_BIND, nullptr)); }, kLines},
    };
    for (const ReadRow& row : readRows) {
        SCOPED_TRACE(row.name);
        writeOwned(file, kUser, 0600);
        bvTest::writeFile(other, "cipher none\n");
        ASSERT_EQ(0, ::chown(other.c_str(), kUser, kUserGroup));
        std::string contents;
        bool swapped = false;
        ASSERT_TRUE(space.runInside(
            [&] {
                const bvFS::MountIdReaderOverride between(swapOnCheck(file, row.swap, swapped));
                bool found = false;
                bvVPN::DropFolder::readAsUser(file, kUser, kUserGroup, 4096, contents, found, reason);
                (void)::umount2(file.c_str(), MNT_DETACH);
            },
            kStepLimitMs));
        EXPECT_TRUE(swapped);
        EXPECT_EQ(row.read, contents) << reason;
    }

    // The user's folder, opened up so that the helper repairs it, with root's
    // folder mounted on it after it was checked: root's folder is not given away.
    ASSERT_EQ(0, ::chmod(folder.c_str(), 0755));
    bool swapped = false;
    bool repaired = false;
    ASSERT_TRUE(space.runInside(
        [&] {
            const bvFS::MountIdReaderOverride between(swapOnCheck(
                folder, [&] { ASSERT_EQ(0, ::mount(victim.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr)); },
                swapped));
            repaired = bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason);
            (void)::umount2(folder.c_str(), MNT_DETACH);
        },
        kStepLimitMs));
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(repaired) << reason;
    EXPECT_EQ(0u, dropFactsOf(victim).owner);
    EXPECT_EQ(0755u, dropFactsOf(victim).mode);
    EXPECT_EQ(kUser, dropFactsOf(folder).owner);
    EXPECT_EQ(0700u, dropFactsOf(folder).mode);
}

// The user may open their own folder up (it is theirs); the helper closes it
// again through its descriptor and leaves what is in it alone: links inside
// are never followed, nothing below the folder is walked.
TEST(DropFolder, AFolderTheUserOpenedUpIsClosedAgainWithTheirFilesKept)
{
    BV_REQUIRE_ROOT("gives folders to another uid");
    bvTest::TempDir dir("bvvpn-drop");
    const fs::path drop = dir / "client";
    const fs::path victim = makeVictim(dir / "victim");
    const fs::path own = bvVPN::DropFolder::forUser(drop, kUser);
    bvVPN::StaleFolders stale(drop);
    std::string reason;
    ASSERT_TRUE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason)) << reason;
    fs::create_directories(own / "sub");
    fs::create_symlink(victim, own / "sub" / "link");
    writeOwned(own / "cipher.ovpn", kUser, 0600);

    struct Row
    {
        mode_t mode;
        gid_t group;
    };
    const Row rows[] = {{0755, kUserGroup}, {0701, kUserGroup}, {0710, kUserGroup}, {0500, kUserGroup},
                        {0777, kUserGroup}, {01700, kUserGroup}, {02700, kUserGroup}, {0700, kOtherGroup}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << std::oct << row.mode << std::dec << " group " << row.group);
        ASSERT_EQ(0, ::chown(own.c_str(), kUser, row.group));
        ASSERT_EQ(0, ::chmod(own.c_str(), row.mode));
        ASSERT_TRUE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason)) << reason;
        const DropFacts facts = dropFactsOf(own);
        EXPECT_TRUE(facts.folder);
        EXPECT_EQ(kUser, facts.owner);
        EXPECT_EQ(kUserGroup, facts.group);
        EXPECT_EQ(0700u, facts.mode);
        EXPECT_EQ(kLines, bvTest::readFile(own / "cipher.ovpn"));
        EXPECT_TRUE(fs::is_symlink(own / "sub" / "link"));
        EXPECT_EQ(kVictimFiles, countFiles(victim));
        EXPECT_EQ(0755u, dropFactsOf(victim).mode);
        EXPECT_EQ(0u, dropFactsOf(victim).owner);
        EXPECT_EQ(0711u, dropFactsOf(drop).mode);
    }
}

// Only root writes the drop folder, so anything else at the user's name was
// left by an earlier layout: it goes, and the user gets a fresh folder at once.
// What goes is removed in the background with the rights of its owner, or by
// root through descriptors when it is root's.
TEST(DropFolder, WhateverElseIsAtTheUsersNameMakesWayForAFolderOfTheirOwn)
{
    BV_REQUIRE_ROOT("gives folders to another uid");
    bvTest::TempDir dir("bvvpn-drop");
    ::chmod(dir.path().c_str(), 0755);  // the user reaches the drop folder below it
    const fs::path drop = dir / "client";
    const fs::path victim = makeVictim(dir / "victim");
    const fs::path own = bvVPN::DropFolder::forUser(drop, kUser);
    const auto chownAll = [](const fs::path& top, uid_t owner) {
        ::lchown(top.c_str(), owner, owner);
        for (fs::recursive_directory_iterator it(top), end; it != end; ++it) ::lchown(it->path().c_str(), owner, owner);
    };
    struct Row
    {
        const char* name;
        std::function<void()> plant;
    };
    const Row rows[] = {
        {"a link to a folder of root's", [&] { fs::create_symlink(victim, own); }},
        {"a file of root's", [&] { bvTest::writeFile(own, kLines); }},
        {"another user's open folder with a tree and links to root's folder",
         [&] {
             fs::create_directories(own / "a" / "b");
             for (int i = 0; i < 200; ++i) bvTest::writeFile(own / "a" / ("f" + std::to_string(i)), "x");
             fs::create_symlink(victim, own / "link");
             fs::create_symlink(victim, own / "a" / "b" / "link");
             chownAll(own, kOtherUser);
             ::chmod(own.c_str(), 0777);
         }},
        {"a folder of root's", [&] { fs::create_directories(own / "empty"); }},
        // The user could remove none of root's entries.
        {"a folder of root's with root's entries, another user's open folder and links in it",
         [&] {
             fs::create_directories(own / "roots" / "deeper");
             for (int i = 0; i < 20; ++i) bvTest::writeFile(own / "roots" / "deeper" / std::to_string(i), "x");
             fs::create_symlink(victim, own / "roots" / "link");
             fs::create_directories(own / "theirs");
             bvTest::writeFile(own / "theirs" / "f", "x");
             fs::create_symlink(victim, own / "theirs" / "link");
             chownAll(own / "theirs", kOtherUser);
             ::chmod((own / "theirs").c_str(), 0777);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(drop);
        fs::create_directories(drop);
        ASSERT_NO_FATAL_FAILURE(row.plant());
        std::string reason;
        bvVPN::StaleFolders stale(drop);
        ASSERT_TRUE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason)) << reason;
        const DropFacts facts = dropFactsOf(own);
        EXPECT_TRUE(facts.folder);
        EXPECT_EQ(kUser, facts.owner);
        EXPECT_EQ(0700u, facts.mode);
        EXPECT_EQ(0, countFiles(own));
        EXPECT_TRUE(bvTest::waitUntil([&] { return asideCount(drop) == 0; }, 10000)) << "still set aside";
        EXPECT_EQ(kVictimFiles, countFiles(victim));
        EXPECT_EQ(0755u, dropFactsOf(victim).mode);
        EXPECT_EQ(0u, dropFactsOf(victim).owner);
    }
}

// Set aside, a folder stays its owner's, closed to everyone else: root's is
// never handed to the user (who could then look at root's entries in it).
TEST(DropFolder, AFolderSetAsideStaysItsOwnersClosedToOthers)
{
    BV_REQUIRE_ROOT("gives folders to another uid");
    bvTest::TempDir dir("bvvpn-drop");
    const fs::path drop = dir / "client";
    const fs::path own = bvVPN::DropFolder::forUser(drop, kUser);
    struct Row
    {
        const char* name;
        uid_t owner;
        gid_t group;
    };
    const Row rows[] = {{"root's", 0, 0}, {"another user's", kOtherUser, kOtherGroup}, {"the user's own", kUser, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(drop);
        fs::create_directories(own / "inside");
        bvTest::writeFile(own / "inside" / "kept", kLines);
        ASSERT_EQ(0, ::chown(own.c_str(), row.owner, row.group));
        ASSERT_EQ(0, ::chmod(own.c_str(), 0755));
        // Emptying is over before it starts: what was set aside stays to be seen.
        bvVPN::StaleFolders stale(drop);
        stale.finish(std::chrono::milliseconds(0));
        std::string reason;
        ASSERT_TRUE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason)) << reason;
        std::vector<fs::path> aside;
        for (fs::directory_iterator it(drop), end; it != end; ++it) {
            if (it->path().filename().native().compare(0, 7, ".stale-") == 0) aside.push_back(it->path());
        }
        const bool moved = row.owner != kUser;
        ASSERT_EQ(moved ? 1u : 0u, aside.size());
        if (!moved) continue;
        const DropFacts facts = dropFactsOf(aside[0]);
        EXPECT_EQ(row.owner, facts.owner);
        EXPECT_EQ(row.group, facts.group);
        EXPECT_EQ(0700u, facts.mode);
        EXPECT_EQ(kLines, bvTest::readFile(aside[0] / "inside" / "kept"));
        EXPECT_EQ(kUser, dropFactsOf(own).owner);
    }
}

// Root changes the drop folder through its descriptor, opened without following
// a link: a link put in its place never makes root change where it points.
TEST(DropFolder, ALinkInPlaceOfTheDropFolderIsRefused)
{
    BV_REQUIRE_ROOT("makes root's folders");
    bvTest::TempDir dir("bvvpn-drop");
    const fs::path victim = makeVictim(dir / "victim");
    const fs::path drop = dir / "client";
    fs::create_symlink(victim, drop);
    bvVPN::StaleFolders stale(drop);
    std::string reason;
    EXPECT_FALSE(bvVPN::DropFolder::prepare(drop, kUser, kUserGroup, stale, reason));
    EXPECT_NE(std::string::npos, reason.find("is not a folder of the helper's own")) << reason;
    EXPECT_EQ(0755u, dropFactsOf(victim).mode);
    EXPECT_EQ(kVictimFiles, countFiles(victim));
    EXPECT_TRUE(fs::is_symlink(drop));
}

// The user's rights and nothing more: what they could not remove themselves
// stays, and links are removed, never followed.
TEST(DropFolder, AFolderIsEmptiedWithTheUsersRightsAlone)
{
    BV_REQUIRE_ROOT("empties as another uid");
    bvTest::TempDir dir("bvvpn-drop");
    const fs::path victim = makeVictim(dir / "victim");
    const fs::path top = dir / "stale";
    fs::create_directories(top / "theirs" / "deeper");
    for (int i = 0; i < 20; ++i) bvTest::writeFile(top / "theirs" / "deeper" / ("f" + std::to_string(i)), "x");
    fs::create_symlink(victim, top / "theirs" / "link");
    fs::create_directories(top / "roots");
    bvTest::writeFile(top / "roots" / "kept", "root's\n");
    ::lchown(top.c_str(), kUser, kUserGroup);
    ::chmod(top.c_str(), 0700);
    for (fs::recursive_directory_iterator it(top / "theirs"), end; it != end; ++it)
        ::lchown(it->path().c_str(), kUser, kUserGroup);
    ::lchown((top / "theirs").c_str(), kUser, kUserGroup);
    // In a group the user is not given (though the helper holds it): the
    // group's rights must not count.
    ::chown((top / "roots").c_str(), 0, kOtherGroup);
    ::chmod((top / "roots").c_str(), 0775);

    const bvFS::Descriptor folder = bvFS::openFolder(AT_FDCWD, top.c_str());
    ASSERT_TRUE(folder.valid());
    EXPECT_EQ("not emptied", emptyHoldingAGroup(folder.get(), kOtherGroup));
    EXPECT_FALSE(fs::exists(top / "theirs"));
    EXPECT_EQ("root's\n", bvTest::readFile(top / "roots" / "kept"));
    EXPECT_EQ(kVictimFiles, countFiles(victim));

    ::chown((top / "roots").c_str(), kUser, kUserGroup);
    ::chmod((top / "roots").c_str(), 0700);
    EXPECT_TRUE(bvVPN::emptyFolderAsUser(folder.get(), kUser, kUserGroup, std::chrono::seconds(60)));
    EXPECT_EQ(0, countFiles(top));
    EXPECT_EQ(kVictimFiles, countFiles(victim));
}

}  // namespace
