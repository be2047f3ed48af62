/*
 * Checks bvFS::Wiper end to end on a small tmpfs mounted for each test: every case builds a
 * folder, runs a wiper through WipeRun, then compares the progress codes it reported, the entry
 * count and the reserve files it saw with what must remain on disk. WipeRun connects to the
 * progress signal before submit and blocks until the wiper is finished, so each assertion sees a
 * completed run. The fixture records every mount it makes and detaches them in reverse in
 * TearDown. That lets cases nest mounts inside the folder to make removals fail. Links and bind
 * mounts point outside the folder to prove nothing beyond it is touched.
 */
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSWiper.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;
using Action = bvFS::Wiper::ActionTypes;

// Formats the codes as "[1, 2, 3]" so that a mismatch in EXPECT_EQ prints both whole sequences; an
// empty vector gives "[]".
std::string describe(const std::vector<int>& codes)
{
    std::string text = "[";
    for (size_t i = 0; i < codes.size(); ++i)
        text += (i ? ", " : "") + std::to_string(codes[i]);
    return text + "]";
}

// Bytes an unprivileged writer could still use on the volume holding the folder, as available
// blocks times fragment size. Because the folder sits on the test's own 8m tmpfs, this is the
// amount a wiper with reserve size zero is expected to fill.
std::uint64_t freeBytes(const fs::path& folder)
{
    struct statvfs volume {};
    EXPECT_EQ(0, ::statvfs(folder.c_str(), &volume)) << std::strerror(errno);
    // Widened before multiplying so the product is taken in 64 bits.
    return static_cast<std::uint64_t>(volume.f_bavail) * volume.f_frsize;
}

// The reserve files present in the folder while the wiper reports 5, each with
// its size and whether every byte is the fill byte.
struct ReserveSeen
{
    std::uint64_t size = 0;
    bool filled = false;
};

// Collects every entry whose name begins with "reserve" (rfind at position 0 matches only a
// prefix), so "reserve", "reserve.1" and the like are all listed; an empty file counts as filled
// because all_of is true on an empty range.
std::map<std::string, ReserveSeen> readReserves(const fs::path& folder)
{
    std::map<std::string, ReserveSeen> reserves;
    for (fs::directory_iterator it(folder), end; it != end; ++it) {
        const std::string name = it->path().filename().string();
        if (name.rfind("reserve", 0) != 0)
            continue;
        const std::string content = bvTest::readFile(it->path());
        reserves[name] = {content.size(), std::all_of(content.begin(), content.end(), [](char c) { return c == 71; })};
    }
    return reserves;
}

// Runs a wiper to its end on the worker pool and records its reports.
class WipeRun
{
public:
    // Connects before submit so that no report can be missed, then waits with a bound; `finished`
    // stays false if the wiper does not finish in time, and every test asserts on it before
    // reading the other fields.
    explicit WipeRun(const boost::shared_ptr<bvFS::Wiper>& wiper, const fs::path& folder)
    {
        // The slot runs from the worker pool, so each write is taken under m_mutex. At the
        // reserve-removal report the folder is listed right then, while the reserve files still
        // exist; that is the only moment their sizes and contents can be checked.
        wiper->sigProgress().connect([this, folder](Action action, unsigned long number) {
            std::lock_guard<std::mutex> lock(m_mutex);
            codes.push_back(action);
            // Keeps the number sent with the entries-prepared report; if it came more than once,
            // the last one wins.
            if (action == bvFS::Wiper::kEntriesPrepared)
                counted = number;
            if (action == bvFS::Wiper::kRemovingReserve)
                reserves = readReserves(folder);
        });
        wiper->submit();
        finished = bvTest::waitUntil([&] { return wiper->isFinished(); }, 60000);
    }

    bool finished = false;
    // Every action code in the order reported, compared as text through describe().
    std::vector<int> codes;
    unsigned long counted = 0;
    std::map<std::string, ReserveSeen> reserves;

private:
    std::mutex m_mutex;
};

// An 8 MiB tmpfs of the test's own with the folder to wipe in it, so that the
// free space is small and known. Every mount is undone when the test ends.
class WiperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Mounting needs root. The tmpfs goes over the temporary folder itself and the folder to
        // wipe is made inside it, so the free space and the full-volume cases see only these 8m.
        BV_REQUIRE_ROOT("to mount a tmpfs of its own");
        mountTmpfs(m_dir.path(), "size=8m");
        folder = m_dir / "wipe";
        fs::create_directory(folder);
    }

    void TearDown() override
    {
        // Reverse order detaches a mount made inside another tmpfs before its parent; MNT_DETACH
        // lets the unmount succeed even while something still holds the mount. m_dir's destructor
        // runs only after this.
        for (auto it = m_mounts.rbegin(); it != m_mounts.rend(); ++it)
            ::umount2(it->c_str(), MNT_DETACH);
    }

    void mountTmpfs(const fs::path& where, const char* options)
    {
        // ASSERT_EQ returns from this helper only, not from the calling test; the mount point is
        // recorded only after mount succeeded, so TearDown undoes only mounts this test made.
        ASSERT_EQ(0, ::mount("tmpfs", where.c_str(), "tmpfs", 0, options)) << where << ": " << std::strerror(errno);
        m_mounts.push_back(where);
    }

    void bindMount(const fs::path& from, const fs::path& where)
    {
        // A bind mount keeps the device number of its source, so on the same tmpfs nothing but the
        // mount itself marks the boundary.
        ASSERT_EQ(0, ::mount(from.c_str(), where.c_str(), nullptr, MS_BIND, nullptr)) << where << ": " << std::strerror(errno);
        m_mounts.push_back(where);
    }

    fs::path folder;

private:
    bvTest::TempDir m_dir{"bvwiper"};
    std::vector<fs::path> m_mounts;
};

// A missing folder yields the single code -5 and nothing else. An empty folder runs with no code
// 3. The nested case has six entries (a, b, deep, file, link and up), a count of 6 and six reports
// of code 3.
TEST_F(WiperTest, ProgressSequences)
{
    struct Row
    {
        const char* name;
        std::function<void(const fs::path& folder)> fill;  // null: no folder at all
        std::vector<int> expected;
        unsigned long counted;
    };
    // Lies outside the folder but on the same tmpfs; it is read after every row to show no link
    // was followed.
    const fs::path outside = folder.parent_path() / "outside";
    bvTest::writeFile(outside, "must survive");
    const Row rows[] = {
        {"missing folder", nullptr, {-5}, 0},
        {"empty folder", [](const fs::path&) {}, {1, 2, 4, 5, 0}, 0},
        {"nested folders and links",
         [&](const fs::path& f) {
             fs::create_directories(f / "a" / "b");
             bvTest::writeFile(f / "a" / "b" / "deep", "x");
             bvTest::writeFile(f / "a" / "file", "y");
             ::chmod((f / "a" / "file").c_str(), 0400);
             fs::create_symlink(outside, f / "link");
             // `up` points at the folder's parent, which holds `outside`; following it during
             // removal would delete the file the last check reads.
             fs::create_directory_symlink(f.parent_path(), f / "a" / "up");
         },
         {1, 2, 3, 3, 3, 3, 3, 3, 4, 5, 0}, 6},
    };
    for (const Row& row : rows) {
        // Resets the folder between rows; a row with a null fill leaves it absent.
        fs::remove_all(folder);
        if (row.fill) {
            fs::create_directory(folder);
            row.fill(folder);
        }
        // Each row gets a new wiper with a reserve size of 4096.
        WipeRun run(boost::make_shared<bvFS::Wiper>(folder, 4096), folder);
        ASSERT_TRUE(run.finished) << row.name;
        EXPECT_EQ(describe(row.expected), describe(run.codes)) << row.name;
        EXPECT_EQ(row.counted, run.counted) << row.name;
        if (row.fill) {
            // Only a folder that existed can be checked for emptiness.
            EXPECT_TRUE(fs::is_empty(folder)) << row.name << ": something is left";
        }
        EXPECT_EQ("must survive", bvTest::readFile(outside)) << row.name << ": a link was followed";
    }
}

TEST_F(WiperTest, ReserveSizeZeroFillsTheFreeSpaceReadAtConstruction)
{
    // The secret file is written before the free space is measured and before the wiper is built;
    // that is the free space the single reserve file must match exactly.
    bvTest::writeFile(folder / "secret", std::string(1 << 20, 's'));
    const std::uint64_t free = freeBytes(folder);
    const auto wiper = boost::make_shared<bvFS::Wiper>(folder, 0);
    WipeRun run(wiper, folder);
    ASSERT_TRUE(run.finished);
    // One code 3, for the one entry `secret`.
    EXPECT_EQ("[1, 2, 3, 4, 5, 0]", describe(run.codes));
    ASSERT_EQ(1u, run.reserves.size());
    EXPECT_EQ(free, run.reserves["reserve"].size);
    EXPECT_TRUE(run.reserves["reserve"].filled) << "every byte must be written with the fill byte";
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(WiperTest, FreeSpaceBeyondTheFileLimitTakesSeveralReserveFilesAllRemoved)
{
    const std::uint64_t free = freeBytes(folder);
    const auto wiper = boost::make_shared<bvFS::Wiper>(folder, 0);
    // Set before submit: the free space must be split over at least seven files named reserve,
    // reserve.1 and so on, each at most 1 MiB, whose sizes add up exactly to the free space.
    wiper->setMaxReserveFileSize(1 << 20);
    WipeRun run(wiper, folder);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ("[1, 2, 4, 5, 0]", describe(run.codes));
    std::uint64_t total = 0;
    for (const auto& reserve : run.reserves) {
        EXPECT_LE(reserve.second.size, 1u << 20) << reserve.first;
        EXPECT_TRUE(reserve.second.filled) << reserve.first;
        total += reserve.second.size;
    }
    EXPECT_GE(run.reserves.size(), 7u);
    EXPECT_EQ(1u, run.reserves.count("reserve"));
    EXPECT_EQ(1u, run.reserves.count("reserve.1"));
    EXPECT_EQ(free, total);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(WiperTest, ReserveLargerThanTheVolumeFailsAndLeavesNoReserveBehind)
{
    bvTest::LogCapture log;
    // 16 MiB cannot fit on the 8m volume. The reserve step reports -3 instead of 5, the run ends
    // with -1 rather than 0, and the partial reserve must be gone afterwards.
    WipeRun run(boost::make_shared<bvFS::Wiper>(folder, 16u << 20), folder);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ("[1, 2, 4, -3, -1]", describe(run.codes));
    EXPECT_TRUE(log.contains("filesystem", "ERROR", "Error creating reserve file."));
    EXPECT_TRUE(fs::is_empty(folder)) << "a full volume was left behind";
}

TEST_F(WiperTest, LeftoverEntryNamedReserveIsNeitherFollowedNorReused)
{
    // A removal that fails before reaching a planted link must not let the
    // reserve file be written through it.
    const fs::path outside = folder.parent_path() / "outside";
    bvTest::writeFile(outside, "must survive");
    // The comma expression makes the directory first and then passes its path to mountTmpfs; the
    // mount point cannot be removed, which gives -4 before the reserve step.
    mountTmpfs((fs::create_directory(folder / "a-mount"), folder / "a-mount"), "size=1m");
    // With the name `reserve` taken by a link to outside, the reserve is expected as reserve.1 and
    // the link is left as it is.
    fs::create_symlink(outside, folder / "reserve");
    WipeRun run(boost::make_shared<bvFS::Wiper>(folder, 4096), folder);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ("[1, 2, -4, 4, 5, -1]", describe(run.codes));
    EXPECT_EQ(1u, run.reserves.count("reserve.1"));
    EXPECT_EQ("must survive", bvTest::readFile(outside));
    EXPECT_TRUE(fs::is_symlink(folder / "reserve"));
}

TEST_F(WiperTest, MountInsideTheFolderKeepsItsFilesAndFailsTheRemoval)
{
    struct Row
    {
        bool continueAfterError;
        std::vector<int> expected;
    };
    // Continuing after the error still runs the reserve steps and ends with -1; stopping ends the
    // reports at -4, with no final code.
    const Row rows[] = {
        {true, {1, 2, 3, -4, 4, 5, -1}},
        {false, {1, 2, 3, -4}},
    };
    const fs::path inner = folder / "inner";
    fs::create_directory(inner);
    mountTmpfs(inner, "size=1m");
    bvTest::writeFile(inner / "kept", "on another file system");
    for (const Row& row : rows) {
        // Rewritten each row because the first run removes them.
        bvTest::writeFile(folder / "a-file", "before the mount point");
        bvTest::writeFile(folder / "z-file", "after the mount point");
        const auto wiper = boost::make_shared<bvFS::Wiper>(folder, 4096);
        wiper->setContinueAfterError(row.continueAfterError);
        bvTest::LogCapture log;
        WipeRun run(wiper, folder);
        ASSERT_TRUE(run.finished) << row.continueAfterError;
        EXPECT_EQ(describe(row.expected), describe(run.codes)) << "continue " << row.continueAfterError;
        // Three entries: a-file, inner and z-file.
        EXPECT_EQ(3u, run.counted) << "the mount point counts, its contents do not";
        EXPECT_EQ("on another file system", bvTest::readFile(inner / "kept"));
        EXPECT_TRUE(log.contains("filesystem", "ERROR", "Error removing files from path \"" + inner.string() + "\""))
            << log.dump();
        // a-file is expected gone in both rows, even when the run stops at the mount point.
        EXPECT_FALSE(fs::exists(folder / "a-file"));
    }
}

TEST_F(WiperTest, BindMountOfTheSameFileSystemIsNotEntered)
{
    // Same device as the folder: only the mount itself gives it away.
    const fs::path elsewhere = folder.parent_path() / "elsewhere";
    fs::create_directory(elsewhere);
    bvTest::writeFile(elsewhere / "kept", "outside the folder");
    fs::create_directory(folder / "bound");
    // The wiper must report -4 at the bind mount and leave the sibling folder's file untouched.
    bindMount(elsewhere, folder / "bound");
    WipeRun run(boost::make_shared<bvFS::Wiper>(folder, 4096), folder);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ("[1, 2, -4, 4, 5, -1]", describe(run.codes));
    EXPECT_EQ("outside the folder", bvTest::readFile(elsewhere / "kept"));
}

}  // namespace
