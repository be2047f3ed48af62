// The install rules of the service's files, checked with files of the test's
// own whatever folder this build was configured with: a small project takes
// the rules, is configured with the test's folder and installed below a
// folder of the test's.
#include <sys/stat.h>

#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;

struct Row
{
    const char* name;
    mode_t given;  // the mode of the file in the folder configured with
    const char* installedAt;  // below the install prefix
    mode_t installed;
};

// The tls-auth key is a secret, root's alone, whatever mode the folder gave it;
// the others are for every user to read, whatever mode it gave them.
TEST(ServiceFilesInstall, ShipsEachFileWithItsOwnModeNotTheFoldersOne)
{
    const std::string helperData = "libexec/brevanto-vpn/package/helper-data/";
    const std::vector<Row> rows{
        {"ta.key", 0644, "ta.key", 0600},
        {"ca.crt", 0600, "ca.crt", 0644},
        {"cipherca.crt", 0640, "cipherca.crt", 0644},
        {"update-key.pem", 0600, "update-key.pem", 0644},
    };
    bvTest::TempDir dir("bvapp-servicefiles");
    const fs::path files = dir / "files";
    const fs::path project = dir / "project";
    fs::create_directories(files);
    fs::create_directories(project);
    for (const Row& row : rows) {
        bvTest::writeFile(files / row.name, std::string(row.name) + "\n");
        ::chmod((files / row.name).c_str(), row.given);
    }
    bvTest::writeFile(project / "CMakeLists.txt",
                      "cmake_minimum_required(VERSION 3.16)\n"
                      "project(servicefiles NONE)\n"
                      "set(BV_PACKAGE_DIR libexec/brevanto-vpn/package)\n"
                      "include(" BV_SOURCE_DIR "/cmake/BVServiceFiles.cmake)\n");

    const bvAPPTest::Outcome configured =
        bvAPPTest::runCaptured({BV_CMAKE_COMMAND, "-S", project.string(), "-B", (dir / "build").string(),
                                "-DBV_SERVICE_FILES=" + files.string()},
                               dir.path(), {}, 120000);
    ASSERT_EQ(0, configured.status) << configured.output;
    const fs::path prefix = dir / "prefix";
    const bvAPPTest::Outcome installed = bvAPPTest::runCaptured(
        {BV_CMAKE_COMMAND, "--install", (dir / "build").string(), "--component", "client", "--prefix",
         prefix.string()},
        dir.path(), {}, 120000);
    ASSERT_EQ(0, installed.status) << installed.output;

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path shipped = prefix / helperData / row.installedAt;
        struct stat st {};
        ASSERT_EQ(0, ::lstat(shipped.c_str(), &st)) << shipped;
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(row.installed, st.st_mode & 07777);
        EXPECT_EQ(std::string(row.name) + "\n", bvTest::readFile(shipped));
    }
    // The client checks packages with the same key, from its resources.
    struct stat key {};
    ASSERT_EQ(0, ::lstat((prefix / "share/brevanto-vpn/update-key.pem").c_str(), &key));
    EXPECT_EQ(0644u, key.st_mode & 07777);
}

}  // namespace
