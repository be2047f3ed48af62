// A folder reached one name at a time from "/" is the one its path plainly names:
// no link on the way is followed, and a path that walks back up is refused.
#include <errno.h>
#include <sys/stat.h>

#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSFolderOwnership.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;

TEST(FolderPath, OpensOnlyWhatThePathPlainlyNames)
{
    bvTest::TempDir dir("bvfs-folderpath");
    const fs::path real = fs::canonical(dir.path());
    fs::create_directories(real / "a" / "b");
    fs::create_directory_symlink(real / "a", real / "link");
    bvTest::writeFile(real / "a" / "file", "x");
    struct Row
    {
        std::string path;
        bool opens;
        int error;  // errno when it does not
    };
    const Row rows[] = {
        {"/", true, 0},
        {(real / "a" / "b").native(), true, 0},
        {(real / "a" / "b").native() + "/", true, 0},
        {(real / "link" / "b").native(), false, ELOOP},  // a link on the way
        {(real / "link").native(), false, ELOOP},        // the folder itself a link
        {(real / "a" / "file").native(), false, ENOTDIR},
        {(real / "a" / ".." / "a").native(), false, EINVAL},
        {(real / "a" / "." / "b").native(), false, EINVAL},
        {"a/b", false, EINVAL},
        {"", false, EINVAL},
    };
    for (const Row& row : rows) {
        errno = 0;
        const bvFS::Descriptor folder = bvFS::openFolderPath(row.path);
        const int seen = errno;
        EXPECT_EQ(row.opens, folder.valid()) << row.path;
        if (!row.opens) {
            // O_NOFOLLOW with O_DIRECTORY reports a link as ELOOP or ENOTDIR.
            if (row.error == ELOOP) {
                EXPECT_TRUE(seen == ELOOP || seen == ENOTDIR) << row.path << ": " << seen;
            } else {
                EXPECT_EQ(row.error, seen) << row.path;
            }
            continue;
        }
        struct stat opened {}, named {};
        ASSERT_EQ(0, ::fstat(folder.get(), &opened));
        ASSERT_EQ(0, ::stat(row.path.c_str(), &named));
        EXPECT_EQ(named.st_ino, opened.st_ino) << row.path;
    }
}

}  // namespace
