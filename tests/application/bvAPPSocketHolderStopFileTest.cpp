// The socket holder's start where something other than a regular file has its
// stop file's name: it removes nothing, follows no link, and does not start,
// saying why (a start that served would be ended at once by it).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;

struct Row
{
    const char* what;
    std::function<void(const fs::path& stopFile, const fs::path& elsewhere)> make;
};

TEST(SocketHolderStopFile, SomethingElseOfTheStopFilesNameIsLeftAloneAndNothingStarts)
{
    const std::vector<Row> rows{
        {"a folder", [](const fs::path& stopFile, const fs::path&) { fs::create_directory(stopFile); }},
        {"a link to a file",
         [](const fs::path& stopFile, const fs::path& elsewhere) {
             bvTest::writeFile(elsewhere, "kept");
             fs::create_symlink(elsewhere, stopFile);
         }},
        {"a link to nowhere",
         [](const fs::path& stopFile, const fs::path& elsewhere) { fs::create_symlink(elsewhere, stopFile); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const bvTest::TempDir dir("bvholderstop");
        const fs::path stopFile = dir / "helper.stop";
        const fs::path elsewhere = dir / "elsewhere";
        row.make(stopFile, elsewhere);
        const bool linked = fs::is_symlink(stopFile);
        const bool targetThere = fs::exists(elsewhere);

        // The group is the test's own, which it may take without root.
        const std::string command = "timeout 20 /usr/bin/python3 " BV_SOCKET_HOLDER " " +
                                    (dir / "helper.socket").string() + " \"$(id -gn)\" " + stopFile.string() +
                                    " -- /bin/true 2>" + (dir / "said").string();
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(1, WEXITSTATUS(status));
        EXPECT_NE(std::string::npos, bvTest::readFile(dir / "said").find("is not a regular file"))
            << bvTest::readFile(dir / "said");
        EXPECT_FALSE(fs::exists(dir / "helper.socket"));
        EXPECT_EQ(linked, fs::is_symlink(stopFile));
        EXPECT_TRUE(linked || fs::is_directory(stopFile));
        EXPECT_EQ(targetThere, fs::exists(elsewhere));
        if (targetThere) {
            EXPECT_EQ("kept", bvTest::readFile(elsewhere));
        }
    }
}

}  // namespace
