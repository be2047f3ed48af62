/*
 * Exercises bvFS::Operations against real files in temporary folders: reserve files made
 * synchronously and on a worker, recursive deletion through read-only, unwritable, linked and
 * immutable entries, the read-only check with makeWritable, and SHA-1 digests. Results are checked
 * on disk and in the log, through a bvTest::LogCapture created before the call under test. Scoped
 * helper classes change process or thread state for one test: a lowered file-size limit,
 * file-system ids switched to nobody, or an immutable flag. Their destructors put that state back
 * so TempDir can still remove its folder. Cases that need root skip themselves through
 * BV_REQUIRE_ROOT.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "components/core/bvCORSha1.h"
#include "components/filesystem/bvFSOperations.h"
#include "tests/components/filesystem/bvFSTestFiles.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvFSTest::kNobody;
using bvFSTest::quoted;
using bvFS::Operations;

// True when every byte of the file is `fill` and there are `size` of them.
::testing::AssertionResult fileHolds(const fs::path& path, std::uintmax_t size, std::uint8_t fill)
{
    boost::system::error_code error;
    // The size is checked first, so a file that is too short or too long fails without being read.
    const std::uintmax_t actual = fs::file_size(path, error);
    if (error || actual != size)
        return ::testing::AssertionFailure() << path << " has " << actual << " bytes, not " << size;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return ::testing::AssertionFailure() << "cannot open " << path;
    // Reads in 1 MiB blocks so a 32 MiB reserve file is checked without holding it all in memory;
    // offset is the file position of buffer[0].
    std::vector<std::uint8_t> buffer(1 << 20);
    std::uintmax_t offset = 0;
    // fread returns 0 at end of file, which ends the loop. The last block can be shorter than the
    // buffer, so only its first n bytes are searched.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file)) {
        const auto wrong = std::find_if(buffer.begin(), buffer.begin() + n, [fill](std::uint8_t b) { return b != fill; });
        if (wrong != buffer.begin() + n) {
            std::fclose(file);
            // The offset is absolute, counting earlier blocks plus the index in this one. For
            // example, a wrong byte at index 5 of the third block is reported as byte 2*1048576+5
            // = 2097157.
            return ::testing::AssertionFailure() << "byte " << offset + (wrong - buffer.begin()) << " differs";
        }
        offset += n;
    }
    std::fclose(file);
    return ::testing::AssertionSuccess();
}

// --- reserve files ---

struct ReserveCase
{
    const char* name;
    // The sentinel "-" leaves both the file and its folders absent, so creating the missing
    // parents is tested too.
    std::string existing;  // "-" for no file
    std::uint32_t size;
    std::uint8_t fill;
    std::uintmax_t expectedSize;
    // When negative, the file must still hold `existing` byte for byte, and expectedSize is not
    // checked.
    int expectedFill;  // -1: the old content stays
};

// Lets gtest show a case by its name field in messages instead of dumping its bytes.
void PrintTo(const ReserveCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReserveFile : public ::testing::TestWithParam<ReserveCase>
{
};

TEST_P(ReserveFile, HasTheRequestedSizeAndFill)
{
    const ReserveCase& c = GetParam();
    bvTest::TempDir dir("bvreserve");
    // a/b only exists when a prior file is wanted, so every "-" case also proves that
    // createReserveFile makes the missing parents.
    const fs::path path = dir / "a/b/reserve.bin";  // the folders do not exist yet
    if (c.existing != "-") {
        fs::create_directories(path.parent_path());
        bvTest::writeFile(path, c.existing);
    }
    bvTest::LogCapture log;
    EXPECT_TRUE(Operations::createReserveFile(path, c.size, c.fill));
    if (c.expectedFill < 0)
        EXPECT_EQ(c.existing, bvTest::readFile(path));
    else
        EXPECT_TRUE(fileHolds(path, c.expectedSize, static_cast<std::uint8_t>(c.expectedFill)));
    // The debug line names the requested size, not the resulting one: "largerKept" logs 4 bytes,
    // although its file keeps 10.
    EXPECT_TRUE(log.contains("filesystem", "DEBUG",
                             "Creating a reserve file at " + quoted(path) + " of size " + std::to_string(c.size) +
                                 " bytes"));
}

// An existing file at least as large as the request is left untouched even when its fill differs
// (10 >= 4, 4 >= 4). Smaller ones end with the requested size and fill (4 < 4096, 4 < 6).
// "filledInChunks" is (32 << 20) + 12345 = 33566777 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReserveFile,
    ::testing::Values(ReserveCase{"zeros", "-", 4096, 0, 4096, 0},
                      // Two full chunks of 16 MiB and a rest.
                      ReserveCase{"filledInChunks", "-", (32u << 20) + 12345, 0xAB, (32u << 20) + 12345, 0xAB},
                      ReserveCase{"smallFilled", "-", 10, 0x5A, 10, 0x5A},
                      ReserveCase{"empty", "-", 0, 0, 0, 0},
                      ReserveCase{"largerKept", "0123456789", 4, 0, 10, -1},
                      ReserveCase{"equalKept", "0123", 4, 0xFF, 4, -1},
                      ReserveCase{"smallerRecreated", "0123", 4096, 0, 4096, 0},
                      ReserveCase{"smallerRefilled", "0123", 6, 0x11, 6, 0x11}));

TEST(ReserveFileErrors, FolderOrBlockedParentFails)
{
    bvTest::TempDir dir("bvreserve");
    bvTest::LogCapture log;
    // A folder at the path makes the size query fail; this is logged and returned as false.
    EXPECT_FALSE(Operations::createReserveFile(dir.path(), 16, 0));
    EXPECT_TRUE(log.contains("filesystem", "ERROR", "Error getting file " + quoted(dir.path()) + " size: "));

    bvTest::writeFile(dir / "plain", "x");
    // Creating the parent folders fails here, and the logged path is that parent, not the file.
    const fs::path blocked = dir / "plain/sub/reserve.bin";  // a file stands where a folder should be
    EXPECT_FALSE(Operations::createReserveFile(blocked, 16, 0));
    EXPECT_TRUE(log.contains("filesystem", "ERROR", "Error trying to create " + quoted(blocked.parent_path()) + ": "));
}

// Files may not grow past the limit while it is in place; writes past it fail
// with EFBIG instead of raising SIGXFSZ.
class ScopedFileSizeLimit
{
public:
    // SIGXFSZ is ignored before the limit drops. Only the soft limit changes; the hard limit is
    // copied from m_old.
    explicit ScopedFileSizeLimit(rlim_t bytes) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the setup in reverse order: the limit first, then the signal handler.
    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_old = {};
    // The handler that std::signal returned when SIGXFSZ was set to ignore; the destructor puts it
    // back.
    void (*m_oldHandler)(int);
};

TEST(ReserveFileErrors, AZeroReserveThatCannotReachItsLengthFailsAtThePut)
{
    bvTest::TempDir dir("bvreserve");
    const fs::path path = dir / "reserve.bin";
    bvTest::LogCapture log;
    {
        // A 1 MiB limit against a 2 MiB zero reserve. The failure must show at the step logged
        // "(PUT)", as the only ERROR.
        ScopedFileSizeLimit limit(1 << 20);
        EXPECT_FALSE(Operations::createReserveFile(path, 2 << 20, 0));
    }
    // The inner scope has already restored the limit, so later writes and cleanup are not
    // affected.
    EXPECT_TRUE(log.contains("filesystem", "ERROR", "Error creating file " + quoted(path) + ". (PUT)")) << log.dump();
    EXPECT_EQ(1u, log.find("", "filesystem", "ERROR").size()) << log.dump();
}

TEST(ReserveFileAsync, CreatesZerosAndCallsTheHandlerOnAWorker)
{
    bvTest::TempDir dir("bvreserve");
    const fs::path path = dir / "async/reserve.bin";
    std::mutex mutex;
    std::condition_variable done;
    bool called = false;
    std::string taskName;
    // The handler may run on another thread. It records under the mutex and notifies; the
    // predicate wait below catches a notify that comes before the wait starts.
    Operations::createReserveFileAsync(path, 8192, [&](bvCOR::AsyncTaskWeakPtr task) {
        std::lock_guard<std::mutex> lock(mutex);
        // The task arrives as a weak pointer. If it is already gone, taskName stays empty and the
        // name check fails.
        if (const auto locked = task.lock())
            taskName = locked->taskName();
        called = true;
        done.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    // Waits at most 10 seconds, so a handler that is never called fails the test instead of
    // hanging it.
    ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(10), [&] { return called; }));
    EXPECT_EQ("CreateReserveFileTask", taskName);
    EXPECT_TRUE(fileHolds(path, 8192, 0));
}

// --- tree deletion ---

// Acts on the file system as the user "nobody" on this thread while it exists,
// so permission bits count also when the tests run as root. Without root the
// tests already run as an ordinary user and nothing changes.
class AsNobody
{
public:
    explicit AsNobody(const fs::path& ownDir)
    {
        // Without root, permission bits already apply and nothing is switched.
        if (geteuid() != 0)
            return;
        // ownDir is handed to nobody first, so the tree can be created inside it after the switch.
        // A failed chown throws rather than silently running the test as root.
        if (::chown(ownDir.c_str(), kNobody, kNobody) != 0)
            throw std::runtime_error("chown failed");
        // setfsgid and setfsuid change only this thread's file-system ids. The group is switched
        // before the user.
        setfsgid(kNobody);
        setfsuid(kNobody);
        m_switched = true;
    }
    ~AsNobody()
    {
        // Only undone when switched: the user is restored first, then the group.
        if (m_switched) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    bool m_switched = false;
};

// Files are written before their folders lose write permission. The folders are then set to 0555,
// deeper before sub, so removing anything inside them first needs a permission change.
void makeTree(const fs::path& top)
{
    fs::create_directories(top / "sub/deeper");
    bvTest::writeFile(top / "plain.txt", "plain");
    bvTest::writeFile(top / "readonly.txt", "read only");
    fs::permissions(top / "readonly.txt", fs::perms(0444));
    bvTest::writeFile(top / "sub/deeper/inner.txt", "inner");
    bvTest::writeFile(top / "sub/inner.txt", "inner");
    fs::permissions(top / "sub/inner.txt", fs::perms(0400));
    // Folders that cannot be written: their entries cannot be removed as they are.
    fs::permissions(top / "sub/deeper", fs::perms(0555));
    fs::permissions(top / "sub", fs::perms(0555));
}

TEST(DeleteAllRecursive, RemovesReadOnlyFilesAndFolders)
{
    // Both modes must remove the whole tree, because every entry can be made removable.
    for (bool force : {false, true}) {
        bvTest::TempDir dir("bvdelete");
        // With nobody as owner, 0755 lets nobody create top inside dir.
        fs::permissions(dir.path(), fs::perms(0755));
        const fs::path top = dir / "top";
        {
            AsNobody nobody(dir.path());
            makeTree(top);
            bvTest::LogCapture log;
            EXPECT_TRUE(Operations::deleteAllRecursive(top, force)) << "force " << force << "\n" << log.dump();
            // Success alone is not enough: no "Could not" message may appear either.
            EXPECT_FALSE(log.containsText("Could not")) << log.dump();
        }
        // Checked after the scope, with the original ids again.
        EXPECT_FALSE(fs::exists(top)) << "force " << force;
    }
}

// Links are removed as links: the folder one points to, outside the tree, keeps
// its content and its permissions.
TEST(DeleteAllRecursive, LinksAreRemovedNotFollowed)
{
    for (bool force : {false, true}) {
        bvTest::TempDir dir("bvdelete");
        const fs::path outside = dir / "outside";
        fs::create_directories(outside / "keep");
        bvTest::writeFile(outside / "keep/file.txt", "keep");
        fs::permissions(outside / "keep/file.txt", fs::perms(0444));
        const fs::path top = dir / "top";
        fs::create_directories(top);
        fs::create_directory_symlink(outside, top / "to-outside");
        fs::create_symlink(outside / "keep/file.txt", top / "to-file");

        EXPECT_TRUE(Operations::deleteAllRecursive(top, force));
        // symlink_status looks at the entry itself, so a link left behind would still count as
        // existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(top)));
        EXPECT_EQ("keep", bvTest::readFile(outside / "keep/file.txt"));
        // Only the 0777 bits are compared. The file reached through the link must keep 0444 even
        // though the deletion makes entries writable.
        EXPECT_EQ(fs::perms(0444), fs::status(outside / "keep/file.txt").permissions() & fs::perms(0777));

        // A link given as the folder itself is removed, its target stays.
        fs::create_directory_symlink(outside, dir / "link-top");
        // The path given is itself a link to a folder; only the link goes.
        EXPECT_TRUE(Operations::deleteAllRecursive(dir / "link-top", force));
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "link-top")));
        EXPECT_TRUE(fs::exists(outside / "keep/file.txt"));
    }
}

// A folder whose parent may not be written stays; only a forced deletion
// reports success then.
TEST(DeleteAllRecursive, ForceReportsSuccessWhenTheFolderStays)
{
    for (bool force : {false, true}) {
        bvTest::TempDir dir("bvdelete");
        fs::permissions(dir.path(), fs::perms(0755));
        const fs::path top = dir / "locked/top";
        bool result = false;
        bvTest::LogCapture log;
        {
            AsNobody nobody(dir.path());
            fs::create_directories(top);
            bvTest::writeFile(top / "file.txt", "x");
            // locked becomes 0555 after the tree is built. The contents of top can go, but top
            // cannot be unlinked from locked.
            fs::permissions(dir / "locked", fs::perms(0555));
            result = Operations::deleteAllRecursive(top, force);
            // Reopened inside the scope, by the same ids that created locked, so TempDir can clean
            // up later.
            fs::permissions(dir / "locked", fs::perms(0755));
        }
        // force=false returns false and force=true returns true. In both cases top stays and only
        // file.txt is gone.
        EXPECT_EQ(force, result);
        EXPECT_TRUE(fs::exists(top));
        EXPECT_FALSE(fs::exists(top / "file.txt"));
        EXPECT_TRUE(log.contains("filesystem", "ERROR", "Could not remove parent directory " + quoted(top) + ": "));
    }
}

// Sets the immutable flag; clears it again when the test ends, so that the
// temporary folder can go even after a failure.
class ImmutableFlag
{
public:
    // m_set records whether the flag went on. The destructor always tries to clear it and ignores
    // the result.
    explicit ImmutableFlag(const fs::path& path) : m_path(path) { m_set = change(true); }
    ~ImmutableFlag() { change(false); }
    bool isSet() const { return m_set; }

private:
    bool change(bool on) const
    {
        // Opened read-only, which serves both the file and the folder case for the flag ioctls.
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        // Only FS_IMMUTABLE_FL is toggled; the other attribute bits read just before are kept.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        // The set is skipped when the read failed, so ok stays false.
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    fs::path m_path;
    bool m_set;
};

TEST(DeleteAllRecursive, RemovesImmutableFilesAndFolders)
{
    BV_REQUIRE_ROOT("only root may set and clear the immutable flag");
    bvTest::TempDir dir("bvdelete");
    const fs::path top = dir / "top";
    fs::create_directories(top / "locked");
    bvTest::writeFile(top / "locked/file.txt", "x");
    bvTest::writeFile(top / "immutable.txt", "x");
    ImmutableFlag fileFlag(top / "immutable.txt");
    ImmutableFlag folderFlag(top / "locked");
    // A failed ioctl is taken to mean the file system has no such flag, and the test skips instead
    // of failing.
    if (!fileFlag.isSet() || !folderFlag.isSet())
        GTEST_SKIP() << "the temporary folder's file system has no immutable flag";

    // The mode was never changed, yet the immutable file counts as read-only.
    EXPECT_TRUE(Operations::isReadOnly(top / "immutable.txt"));
    // Without force: the flags have to be cleared for the whole tree to go.
    EXPECT_TRUE(Operations::deleteAllRecursive(top, false));
    EXPECT_FALSE(fs::exists(top));
}

TEST(Permissions, ReadOnlyMeansReadableButNotWritable)
{
    bvTest::TempDir dir("bvperm");
    const struct
    {
        unsigned mode;
        bool readOnly;
    } cases[] = {{0644, false}, {0444, true}, {0400, true}, {0200, false}, {0000, false}, {0666, false}};
    for (const auto& c : cases) {
        const fs::path path = dir / ("mode" + std::to_string(c.mode));
        bvTest::writeFile(path, "x");
        fs::permissions(path, fs::perms(c.mode));
        EXPECT_EQ(c.readOnly, Operations::isReadOnly(path)) << std::oct << c.mode;
        EXPECT_TRUE(Operations::makeWritable(path));
        // makeWritable ORs in 0666 and keeps the other bits, e.g. 0400 | 0666 = 0666. The 07777
        // mask also shows that no special bits appear.
        EXPECT_EQ(fs::perms(c.mode | 0666), fs::status(path).permissions() & fs::perms(07777)) << std::oct << c.mode;
    }
    // A missing path is neither read-only nor made writable.
    EXPECT_FALSE(Operations::isReadOnly(dir / "missing"));
    EXPECT_FALSE(Operations::makeWritable(dir / "missing"));
}

// --- file digests ---

TEST(FileSha1, EqualsSha1sumInUpperCase)
{
    bvTest::TempDir dir("bvsha1");
    // Two full blocks of 1 MiB and a rest of 512 KiB.
    std::vector<std::uint8_t> data(2621440);
    // A fixed seed gives the same bytes on every run.
    std::mt19937 random(20261213);
    std::generate(data.begin(), data.end(), [&random] { return static_cast<std::uint8_t>(random()); });
    const fs::path path = dir / "data.bin";
    bvTest::writeFile(path, std::string(data.begin(), data.end()));

    const std::string digest = Operations::sha1(path);
    // Checked twice: against the in-process Sha1 of the same bytes, and against the sha1sum tool.
    EXPECT_EQ(bvCOR::Sha1(data).str(), digest);

    const fs::path output = dir / "sha1sum.txt";
    ASSERT_TRUE(bvTest::runCommand({"/usr/bin/sha1sum", path.string()}, 30000, output.string()));
    std::string expected = bvTest::readFile(output).substr(0, 40);
    // sha1sum prints lower-case hex while Operations::sha1 returns upper case, so the first 40
    // characters are upper-cased before comparing.
    std::transform(expected.begin(), expected.end(), expected.begin(), ::toupper);
    EXPECT_EQ(expected, digest);

    bvTest::writeFile(dir / "empty.bin", "");
    // A zero-byte file must give the fixed digest expected for empty input.
    EXPECT_EQ("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709", Operations::sha1(dir / "empty.bin"));
}

TEST(FileSha1, UnreadableGivesEmptyWithOneError)
{
    bvTest::TempDir dir("bvsha1");
    bvTest::LogCapture log;
    // A missing path gives an empty result with exactly one ERROR line.
    EXPECT_EQ("", Operations::sha1(dir / "missing.bin"));
    EXPECT_EQ(1u, log.find("", "filesystem", "ERROR").size());
    EXPECT_TRUE(log.contains("filesystem", "ERROR", "File " + quoted(dir / "missing.bin") + " does not exist."));

    log.clear();
    // A folder fails later, at the size step, with a different message.
    EXPECT_EQ("", Operations::sha1(dir.path()));
    EXPECT_TRUE(log.contains("filesystem", "ERROR", "Error getting file size for " + quoted(dir.path()) + ": "));
}

}  // namespace
