// Folders an earlier layout left in the drop folder are emptied with their
// owner's rights, or by root through descriptors when they are root's; what
// cannot be emptied is logged and tried again at the next start, and the
// helper's end waits for the emptying under way, then leaves it to finish.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNStaleFolders.h"

namespace {

namespace fs = boost::filesystem;
using std::chrono::milliseconds;

const uid_t kOwner = 61581;
const uid_t kAnotherOwner = 61582;

void giveTreeTo(const fs::path& top, uid_t owner)
{
    ::lchown(top.c_str(), owner, owner);
    for (fs::recursive_directory_iterator it(top), end; it != end; ++it) ::lchown(it->path().c_str(), owner, owner);
}

int entriesBelow(const fs::path& folder)
{
    boost::system::error_code error;
    int count = 0;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++count;
    return count;
}

class StaleFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("empties folders as other uids");
        fs::create_directories(drop);
        ::chmod(drop.c_str(), 0711);
        fs::create_directories(victim);
        for (int i = 0; i < 10; ++i) bvTest::writeFile(victim / std::to_string(i), "root's\n");
    }

    // A folder set aside in the drop folder, owned by `owner`, holding `files` files.
    fs::path aside(const std::string& name, uid_t owner, int files)
    {
        const fs::path folder = drop / (".stale-" + name);
        fs::create_directories(folder / "a" / "b");
        for (int i = 0; i < files; ++i) bvTest::writeFile(folder / "a" / std::to_string(i), "x");
        fs::create_symlink(victim, folder / "a" / "b" / "link");
        giveTreeTo(folder, owner);
        ::chmod(folder.c_str(), 0700);
        return folder;
    }

    bvTest::TempDir dir{"bvvpn-stale"};
    fs::path drop = dir / "client";
    fs::path victim = dir / "victim";
};

TEST_F(StaleFoldersTest, EachIsEmptiedByItsOwnerOrByRootAndWhatStaysIsLoggedAndTriedAgain)
{
    const fs::path users = aside("users", kOwner, 50);
    const fs::path roots = aside("roots", 0, 50);
    // Root's folder holds another user's open folder, which root empties too.
    fs::create_directories(roots / "theirs" / "deeper");
    bvTest::writeFile(roots / "theirs" / "deeper" / "f", "x");
    giveTreeTo(roots / "theirs", kAnotherOwner);
    ::chmod((roots / "theirs").c_str(), 0777);
    // The user cannot remove root's folder inside their own.
    const fs::path stuck = aside("stuck", kOwner, 5);
    fs::create_directories(stuck / "roots");
    bvTest::writeFile(stuck / "roots" / "kept", "root's\n");
    const fs::path kept = drop / "61581";
    fs::create_directories(kept / "inside");

    {
        bvTest::LogCapture log;
        bvVPN::StaleFolders stale(drop);
        stale.sweep();
        EXPECT_TRUE(stale.finish(milliseconds(20000)));
        EXPECT_FALSE(fs::exists(users));
        EXPECT_FALSE(fs::exists(roots));
        EXPECT_TRUE(fs::exists(stuck / "roots" / "kept"));
        EXPECT_TRUE(fs::exists(kept / "inside")) << "only folders set aside are emptied";
        EXPECT_EQ(10, entriesBelow(victim));
        EXPECT_EQ(1u, log.count("vpn", "WARN", "Could not empty and remove " + stuck.native() +
                                                   "; it is tried again at the helper's next start."))
            << log.dump();
        EXPECT_EQ(1u, log.find("Could not empty").size()) << log.dump();
    }
    // The next start: once the user can, it goes.
    ::lchown((stuck / "roots").c_str(), kOwner, kOwner);
    ::lchown((stuck / "roots" / "kept").c_str(), kOwner, kOwner);
    bvVPN::StaleFolders next(drop);
    next.sweep();
    EXPECT_TRUE(next.finish(milliseconds(20000)));
    EXPECT_FALSE(fs::exists(stuck));
    EXPECT_EQ(10, entriesBelow(victim));
}

// A user may mount a file system of theirs that never answers on their folder
// set aside, or on a folder of theirs in root's folder set aside (FUSE, where the
// system lets users mount for others). Root asks it nothing: the rest is emptied,
// what is mounted on stays and is logged, and the emptying ends, so that the
// helper's end never waits on it.
TEST_F(StaleFoldersTest, AUsersMountThatNeverAnswersIsLeftUnaskedAndTheRestEmptied)
{
    struct Row
    {
        const char* name;
        std::function<fs::path()> plant;  // gives where the user mounts
        std::function<std::string(const fs::path& at)> logged;
        int left;  // entries left in the folder set aside
    };
    const Row rows[] = {
        {"on their folder set aside", [&] { return aside("theirs", kOwner, 5); },
         [](const fs::path& at) { return "Cannot open " + at.native() + " to empty it: something is mounted on it"; },
         8},
        {"on their folder in root's",
         [&] {
             const fs::path roots = aside("roots", 0, 5);
             fs::create_directories(roots / "theirs");
             giveTreeTo(roots / "theirs", kOwner);
             return roots / "theirs";
         },
         [](const fs::path& at) { return "Could not empty and remove " + at.parent_path().native(); }, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(drop);
        fs::create_directories(drop);
        ::chmod(drop.c_str(), 0711);
        const fs::path at = row.plant();
        bvTest::NeverAnsweringMount mount(at, S_IFDIR | 0700, kOwner, kOwner);
        BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
        bvTest::LogCapture log;
        bool ended = false;
        ASSERT_TRUE(mount.runInside(
            [&] {
                bvVPN::StaleFolders stale(drop);
                stale.sweep();
                ended = stale.finish(milliseconds(20000));
            },
            30000))
            << "waited on the user's mount";
        EXPECT_TRUE(ended);
        EXPECT_EQ(row.left, entriesBelow(at.parent_path() == drop ? at : at.parent_path()));
        EXPECT_EQ(1u, log.count("vpn", "WARN", row.logged(at))) << log.dump();
        EXPECT_EQ(10, entriesBelow(victim));
    }
}

// A user's folder inside root's is emptied with that user's rights: what they
// moved into it of someone else's, which they could not remove, stays.
TEST_F(StaleFoldersTest, AUsersFolderInsideRootsIsEmptiedOnlyAsFarAsThatUserCould)
{
    const fs::path roots = aside("moved-in", 0, 3);
    const fs::path theirs = roots / "theirs";
    fs::create_directories(theirs / "own");
    bvTest::writeFile(theirs / "own" / "f", "x");
    giveTreeTo(theirs, kAnotherOwner);
    ::chmod(theirs.c_str(), 0777);
    // Someone else's tree, moved in by the folder's owner.
    fs::create_directories(theirs / "others");
    bvTest::writeFile(theirs / "others" / "kept", "another user's\n");
    giveTreeTo(theirs / "others", kOwner);
    ::chmod((theirs / "others").c_str(), 0755);

    bvTest::LogCapture log;
    bvVPN::StaleFolders stale(drop);
    stale.sweep();
    EXPECT_TRUE(stale.finish(milliseconds(20000)));
    EXPECT_EQ("another user's\n", bvTest::readFile(theirs / "others" / "kept"));
    EXPECT_FALSE(fs::exists(theirs / "own")) << "what the user could remove is left";
    EXPECT_FALSE(fs::exists(roots / "a")) << "root's own part is left";
    EXPECT_EQ(1u, log.count("vpn", "WARN", "Could not empty and remove " + roots.native() +
                                               "; it is tried again at the helper's next start."))
        << log.dump();
}

TEST_F(StaleFoldersTest, TheEndWaitsForTheEmptyingThenLeavesItToFinishOnItsOwn)
{
    const int kFiles = 20000;  // enough that emptying takes a while
    const fs::path first = aside("first", kOwner, kFiles);
    {
        bvVPN::StaleFolders stale(drop);
        stale.sweep();
        EXPECT_TRUE(stale.finish(milliseconds(30000)));
        EXPECT_FALSE(fs::exists(first)) << "the end came before the emptying was over";
    }

    const fs::path second = aside("second", kOwner, kFiles);
    bvTest::LogCapture log;
    {
        bvVPN::StaleFolders stale(drop);
        stale.sweep();
        ASSERT_TRUE(bvTest::waitUntil([&] { return entriesBelow(second) < kFiles; }, 10000)) << "never started";
        EXPECT_FALSE(stale.finish(milliseconds(0)));
    }
    EXPECT_TRUE(log.contains("vpn", "WARN", "Still emptying " + second.native())) << log.dump();
    // Not stopped: the child goes on, and the next start removes the folder.
    EXPECT_TRUE(bvTest::waitUntil([&] { return entriesBelow(second) == 0; }, 30000)) << entriesBelow(second);
    bvVPN::StaleFolders next(drop);
    next.sweep();
    EXPECT_TRUE(next.finish(milliseconds(20000)));
    EXPECT_FALSE(fs::exists(second));
}

// Inside root's folder, another user's open folder is theirs to change while
// root empties it: a folder in it swapped for a link to root's files, again and
// again, never has root empty what the link points at.
TEST_F(StaleFoldersTest, ALinkSwappedInWhileRootEmptiesLeavesWhatItPointsAtAlone)
{
    std::atomic<int> swaps{0};
    for (int round = 0; round < 5; ++round) {
        const fs::path roots = aside("race" + std::to_string(round), 0, 0);
        const fs::path theirs = roots / "theirs";
        const fs::path deeper = theirs / "deeper";
        const fs::path held = theirs / "held";
        fs::create_directories(deeper);
        for (int i = 0; i < 2000; ++i) bvTest::writeFile(deeper / std::to_string(i), "x");
        giveTreeTo(theirs, kAnotherOwner);
        ::chmod(theirs.c_str(), 0777);

        std::atomic<bool> stop{false};
        // About half the time a folder, half a link: root finds a folder to open
        // and then, while it empties it, a link in its place.
        std::thread swapper([&] {
            while (!stop) {
                if (::rename(deeper.c_str(), held.c_str()) != 0) continue;
                ::symlink(victim.c_str(), deeper.c_str());
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                ::unlink(deeper.c_str());
                ::rename(held.c_str(), deeper.c_str());
                ++swaps;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        });
        {
            bvVPN::StaleFolders stale(drop);
            stale.sweep();
            stale.finish(milliseconds(20000));
        }
        stop = true;
        swapper.join();
        EXPECT_EQ(10, entriesBelow(victim)) << "round " << round;
    }
    EXPECT_GT(swaps.load(), 0);
}

}  // namespace
