/*
 * Tests bvOS::Kext against files in temporary directories, with a log capture that records what it
 * writes. Building a Kext on an existing path checks, and may change, the owner of that path.
 * isLoaded() goes by the module name taken from the file name. load() and unload() run modprobe
 * only when there is something to do, and report the raw wait status or a negative code. Some
 * tests give a shell script as modprobe to control its exit status.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/os/bvOSKext.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

TEST(KextTest, MissingModulePathIsNeitherLoadedNorLoadable)
{
    bvTest::TempDir dir;
    bvTest::LogCapture log;
    bvOS::Kext kext(dir / "tun.ko");
    // For a missing path there is no owner check.
    EXPECT_FALSE(log.containsText("Checking owner of file"));
    int error = 0;
    EXPECT_FALSE(kext.load(error));
    // -1 means the module file was not found; compare -2 for a failed modprobe run.
    EXPECT_EQ(error, -1);
    EXPECT_TRUE(log.contains("os", "ERROR", (dir / "tun.ko").native() + " not found."));
    EXPECT_FALSE(kext.isLoaded());
}

TEST(KextTest, LoadAndUnloadRunNothingWhenThereIsNothingToDo)
{
    bvTest::TempDir dir;
    // An empty file is enough, since only its existence and name matter here.
    bvTest::writeFile(dir / "bvnosuchmodule.ko", "");
    bvTest::LogCapture log;
    bvOS::Kext absent(dir / "bvnosuchmodule.ko");
    EXPECT_TRUE(log.contains("os", "INFO", "Checking owner of file " + (dir / "bvnosuchmodule.ko").native() + "."));
    EXPECT_FALSE(absent.isLoaded());
    // Preset to 7 so the test shows that unload() writes 0 instead of leaving the value as it was.
    int error = 7;
    EXPECT_TRUE(absent.unload(error));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(log.contains("os", "WARN", "The kext is not currently loaded."));
    EXPECT_FALSE(log.containsText("Launching process"));

    BV_REQUIRE(bvTest::missingTun());
    bvTest::writeFile(dir / "tun.ko", "");
    // The same kind of empty file counts as loaded here, because isLoaded() looks at the name tun.
    bvOS::Kext tun(dir / "tun.ko");
    EXPECT_TRUE(tun.isLoaded());
    error = 7;
    EXPECT_TRUE(tun.load(error));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(log.contains("os", "WARN", "The kext is already loaded."));
    EXPECT_FALSE(log.containsText("Launching process"));
}

// "kernel" is always in /sys/module, so a path named after it counts as loaded.
const char* const kLoadedModule = "kernel.ko";

// An executable stand-in for modprobe that runs `script`.
boost::filesystem::path standInModprobe(const bvTest::TempDir& dir, const std::string& script)
{
    // Written with a /bin/sh first line and given mode 0755, so it can be run as modprobe.
    const boost::filesystem::path path = dir / "modprobe";
    bvTest::writeFile(path, "#!/bin/sh\n" + script + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

TEST(KextTest, LoadingAModuleThatDoesNotExistFails)
{
    // Without an executable modprobe, the test is skipped through BV_REQUIRE.
    if (::access(bvOS::kModprobePath, X_OK) != 0) BV_REQUIRE(std::string("needs ") + bvOS::kModprobePath);
    bvTest::TempDir dir;
    const boost::filesystem::path path = dir / "bvnosuchmodule.ko";
    bvTest::writeFile(path, "");
    bvTest::LogCapture log;
    bvOS::Kext kext(path);
    int error = 0;
    EXPECT_FALSE(kext.load(error));
    EXPECT_EQ(-2, error);
    // modprobe exits 1: the raw wait status is 256.
    EXPECT_TRUE(log.contains("os", "ERROR", "Cannot load " + path.native() + " (256).")) << log.dump();
    EXPECT_FALSE(kext.isLoaded());
}

TEST(KextTest, ModprobeStatusesAreRawWaitStatuses)
{
    struct Row
    {
        const char* script;
        int status;
    };
    // The expected value is the raw wait status. Exit code n gives n << 8, so exit 1 gives 256. A
    // death by signal gives the signal number itself.
    const Row rows[] = {
        {"exit 1", 1 << 8},
        {"exit 130", 130 << 8},  // an exit code, not SIGINT
        {"exit 137", 137 << 8},  // an exit code, not SIGKILL
        {"kill -TERM $$", SIGTERM},
    };
    for (const Row& row : rows) {
        bvTest::TempDir dir;
        const boost::filesystem::path modprobe = standInModprobe(dir, row.script);
        // The file is named kernel.ko, so the Kext counts as loaded and unload() runs the script.
        bvTest::writeFile(dir / kLoadedModule, "");
        bvTest::LogCapture log;
        bvOS::Kext loaded(dir / kLoadedModule, modprobe);
        ASSERT_TRUE(loaded.isLoaded());
        int error = 0;
        EXPECT_FALSE(loaded.unload(error)) << row.script;
        EXPECT_EQ(row.status, error) << row.script;
        EXPECT_TRUE(log.contains("os", "ERROR", "The kext could not be unloaded (" + std::to_string(row.status) + ")."))
            << row.script << "\n" << log.dump();

        // The same script given for load() makes it fail with -2, while the log still shows the
        // raw status.
        bvTest::writeFile(dir / "bvnosuchmodule.ko", "");
        bvOS::Kext absent(dir / "bvnosuchmodule.ko", modprobe);
        EXPECT_FALSE(absent.load(error)) << row.script;
        EXPECT_EQ(-2, error) << row.script;
        EXPECT_TRUE(log.contains("os", "ERROR", " (" + std::to_string(row.status) + ").")) << row.script;
    }
}

TEST(KextTest, APathRootDoesNotOwnIsGivenToRoot)
{
    BV_REQUIRE_ROOT("changing owners");
    const uid_t nobody = 65534;
    bvTest::TempDir dir;
    const boost::filesystem::path folder = dir / "tun.kext";
    boost::filesystem::create_directories(folder / "Contents");
    bvTest::writeFile(folder / "Contents/tun", "");
    // Both the folder and the file inside it go to another user, so the constructor has to hand
    // them back to root.
    ASSERT_EQ(0, ::chown(folder.c_str(), nobody, nobody));
    ASSERT_EQ(0, ::lchown((folder / "Contents/tun").c_str(), nobody, nobody));

    bvTest::LogCapture log;
    // Building the Kext is enough; nothing is loaded.
    bvOS::Kext kext(folder);
    struct stat info = {};
    ASSERT_EQ(0, ::lstat(folder.c_str(), &info));
    EXPECT_EQ(0u, info.st_uid);
    ASSERT_EQ(0, ::lstat((folder / "Contents/tun").c_str(), &info));
    EXPECT_EQ(0u, info.st_uid) << "everything below the folder is root's too";
    EXPECT_TRUE(log.contains("os", "INFO", "Checking owner of file " + folder.native() + "."));
    // An empty find result means no ERROR line was logged.
    EXPECT_TRUE(log.find("", "os", "ERROR").empty()) << log.dump();
}

}  // namespace
