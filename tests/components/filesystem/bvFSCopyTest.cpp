// Copying folders and files, and making an item read-only and locked.
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSLogger.h"
#include "components/filesystem/bvFSOperations.h"
#include "components/filesystem/bvFSQuotedPath.h"
#include "tests/components/filesystem/bvFSTestFiles.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvFSTest::modeOf;
using bvFSTest::quoted;
using bvFS::Operations;

// source/: a.txt (0444), sub/b.txt (0644), sub/ (0555), link -> a.txt, outside -> a folder elsewhere.
struct SourceTree
{
    // Builds the tree while every folder is still writable: b.txt is written before sub becomes
    // 0555, and the chmods come last because after them nothing more can be put into sub. The
    // elsewhere folder sits beside root, not inside it, so the outside link points out of the
    // tree.
    explicit SourceTree(const bvTest::TempDir& dir) : root(dir / "source"), elsewhere(dir / "elsewhere")
    {
        fs::create_directories(root / "sub");
        fs::create_directories(elsewhere);
        bvTest::writeFile(elsewhere / "kept.txt", "kept");
        bvTest::writeFile(root / "a.txt", "alpha");
        bvTest::writeFile(root / "sub/b.txt", "beta");
        // A relative link: its text "a.txt" must come through the copy unchanged, which the first
        // test checks against read_symlink.
        fs::create_symlink("a.txt", root / "link");
        fs::create_symlink(elsewhere, root / "outside");
        ::chmod((root / "a.txt").c_str(), 0444);
        ::chmod((root / "sub").c_str(), 0555);
    }
    // Gives sub back its write bit so the temporary folder can delete b.txt. A SourceTree is
    // declared after its TempDir, so this destructor runs before the folder is removed.
    ~SourceTree() { ::chmod((root / "sub").c_str(), 0755); }

    fs::path root;
    fs::path elsewhere;
};

TEST(CopyDirectory, CopiesTheTreeLinksAsLinksAndResetsPermissionsOnlyWhenAsked)
{
    struct Row
    {
        bool reset;
        unsigned fileMode, folderMode;
        const char* logged;
    };
    // With reset false the copy keeps the source modes (0444 file, 0555 folder). With reset true
    // it gets 0666 and 0777. The logged text is the end of the debug line that follows the quoted
    // target.
    const Row rows[] = {
        {false, 0444, 0555, "'. (Permissions will be left alone.)"},
        {true, 0666, 0777, "'. (Permissions will be reset to read/write.)"},
    };
    // Each row gets a fresh temporary folder. After the checks the copied sub, which is 0555 in
    // the first row, is made writable again so that folder can be removed.
    for (const Row& row : rows) {
        bvTest::TempDir dir("bvcopy");
        SourceTree source(dir);
        // deep/er does not exist yet, so copyDirectory has to create the missing parents of the
        // target.
        const fs::path target = dir / "deep/er/target";
        bvTest::LogCapture log;
        EXPECT_TRUE(Operations::copyDirectory(source.root, target, row.reset)) << log.dump();

        EXPECT_EQ("alpha", bvTest::readFile(target / "a.txt"));
        EXPECT_EQ("beta", bvTest::readFile(target / "sub/b.txt"));
        // Masking with 0777 compares only the permission bits and drops the file-type bits.
        EXPECT_EQ(row.fileMode, modeOf(target / "a.txt") & 0777) << row.reset;
        EXPECT_EQ(row.folderMode, modeOf(target / "sub") & 0777) << row.reset;
        ASSERT_TRUE(fs::is_symlink(target / "link"));
        EXPECT_EQ(fs::path("a.txt"), fs::read_symlink(target / "link"));
        ASSERT_TRUE(fs::is_symlink(target / "outside")) << "the folder a link points to is not copied";
        EXPECT_EQ(source.elsewhere, fs::read_symlink(target / "outside"));
        // For the first row the whole expected line reads: Copying from '<quoted source>' to
        // '<quoted target>'. (Permissions will be left alone.)
        EXPECT_TRUE(log.contains("filesystem", "DEBUG",
                                 "Copying from '" + quoted(source.root) + "' to '" + quoted(target) + row.logged))
            << log.dump();
        EXPECT_TRUE(log.find("", "filesystem", "ERROR").empty()) << log.dump();
        ::chmod((target / "sub").c_str(), 0755);
    }
}

TEST(CopyDirectory, NeverOverwritesAndReportsWhatFailed)
{
    bvTest::TempDir dir("bvcopy");
    SourceTree source(dir);
    const fs::path target = dir / "target";
    // The target folder already exists and holds an a.txt, so the copy meets one file it may not
    // replace.
    fs::create_directories(target);
    bvTest::writeFile(target / "a.txt", "already here");
    bvTest::LogCapture log;

    EXPECT_FALSE(Operations::copyDirectory(source.root, target));
    EXPECT_EQ("already here", bvTest::readFile(target / "a.txt"));
    EXPECT_TRUE(log.contains("filesystem", "ERROR",
                             "Error copying file '" + quoted(source.root / "a.txt") + "' to '" + quoted(target / "a.txt")))
        << log.dump();
    // One file that fails does not stop the walk: b.txt and the link still arrive, even though the
    // call as a whole returns false.
    EXPECT_EQ("beta", bvTest::readFile(target / "sub/b.txt")) << "the rest is still copied";
    EXPECT_TRUE(fs::is_symlink(target / "link"));
    ::chmod((target / "sub").c_str(), 0755);
}

TEST(CopyFileOrDirectory, TakesFilesLinksAndFolders)
{
    bvTest::TempDir dir("bvcopy");
    SourceTree source(dir);

    // The folders new/place are missing and get created. The copied file keeps the source's 0444
    // because no reset was asked for.
    EXPECT_TRUE(Operations::copyFileOrDirectory(source.root / "a.txt", dir / "new/place/a.txt"));
    EXPECT_EQ("alpha", bvTest::readFile(dir / "new/place/a.txt"));
    EXPECT_EQ(0444u, modeOf(dir / "new/place/a.txt"));

    EXPECT_TRUE(Operations::copyFileOrDirectory(source.root / "a.txt", dir / "writable.txt", true));
    EXPECT_EQ(0666u, modeOf(dir / "writable.txt"));

    EXPECT_TRUE(Operations::copyFileOrDirectory(source.root / "link", dir / "link"));
    EXPECT_TRUE(fs::is_symlink(dir / "link"));

    // With reset true the copied sub is writable, so no mode has to be restored before the
    // temporary folder is cleaned up.
    EXPECT_TRUE(Operations::copyFileOrDirectory(source.root / "sub", dir / "sub", true));
    EXPECT_EQ("beta", bvTest::readFile(dir / "sub/b.txt"));

    // Capture starts here, so only the two failing calls below are counted.
    bvTest::LogCapture log;
    // writable.txt was made by the copy a few lines up, so this copy fails rather than overwrite
    // it.
    EXPECT_FALSE(Operations::copyFileOrDirectory(source.root / "a.txt", dir / "writable.txt"));
    EXPECT_FALSE(Operations::copyFileOrDirectory(dir / "missing.txt", dir / "copy.txt"));
    EXPECT_EQ(2u, log.find("Error copying file '", "filesystem", "ERROR").size()) << log.dump();
}

TEST(ReadOnlyAndLocked, ClearsWriteBitsAndSetsTheImmutableFlag)
{
    BV_REQUIRE_ROOT("only root may set the immutable flag");
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "locked.txt";
    bvTest::writeFile(path, "x");
    ::chmod(path.c_str(), 0666);
    // Declared right after the file, so makeWritable runs on every way out of the test: a failed
    // assertion or the skip below included.
    struct Unlock
    {
        fs::path path;
        ~Unlock() { Operations::makeWritable(path); }  // else the folder could not be removed
    } unlock{path};

    // The write bits are checked before the result is looked at, because they are cleared even
    // where setting the lock flag fails.
    const bool locked = Operations::makeReadOnlyAndLocked(path);
    EXPECT_EQ(0444u, modeOf(path));
    if (!locked) GTEST_SKIP() << "the temporary folder's file system has no immutable flag";
    EXPECT_TRUE(Operations::isReadOnly(path));
    EXPECT_EQ(-1, ::unlink(path.c_str())) << "an immutable file cannot be removed, even by root";
    ::chmod(path.c_str(), 0644);
    // After chmod 0644 the file still counts as read-only, so isReadOnly looks at the lock flag
    // and not only at the mode bits.
    EXPECT_TRUE(Operations::isReadOnly(path)) << "writable bits, yet still locked";
    EXPECT_TRUE(Operations::makeWritable(path));
    EXPECT_FALSE(Operations::isReadOnly(path));
}

TEST(ReadOnlyAndLocked, ALinkOrAMissingItemIsRefused)
{
    bvTest::TempDir dir("bvlock");
    // The link's target does not exist, so refusing it shows a link is rejected as a link and not
    // followed.
    fs::create_symlink(dir / "missing", dir / "link");
    EXPECT_FALSE(Operations::makeReadOnlyAndLocked(dir / "link"));
    EXPECT_FALSE(Operations::makeReadOnlyAndLocked(dir / "missing"));
}

TEST(FilesystemLogger, BothAccessorsNameTheFilesystemLogger)
{
    EXPECT_STREQ("filesystem", bvFS::getLogger().name());
    EXPECT_STREQ("filesystem", bvFS::Logging::getLogger().name());
}

// Log lines write paths through the stream and OpenVPN's configuration through
// quotedPath: both must give the same text.
TEST(QuotedPath, QuotesAndEscapesAsThePathStreamDoes)
{
    struct Row
    {
        const char* path;
        const char* quoted;
    };
    // A double quote is escaped by a preceding &, and an & is doubled. For example /fish&chips
    // becomes "/fish&&chips", and the empty path becomes "".
    const Row rows[] = {
        {"/plain/path", "\"/plain/path\""},
        {"/with space/x", "\"/with space/x\""},
        {"/a\"quote", "\"/a&\"quote\""},
        {"/fish&chips", "\"/fish&&chips\""},
        {"", "\"\""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.quoted, bvFS::quotedPath(row.path)) << row.path;
        std::ostringstream stream;
        // boost::filesystem writes a path to a stream quoted, with & as its escape character;
        // quotedPath must give the same text.
        stream << fs::path(row.path);
        EXPECT_EQ(stream.str(), bvFS::quotedPath(row.path)) << row.path;
    }
}

}  // namespace
