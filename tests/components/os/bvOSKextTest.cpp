#include <unistd.h>

#include <gtest/gtest.h>

#include "components/os/bvOSKext.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

namespace {

TEST(KextTest, MissingModulePathIsNeitherLoadedNorLoadable)
{
    bvTest::TempDir dir;
    bvTest::LogCapture log;
    bvOS::Kext kext(dir / "tun.ko");
    EXPECT_FALSE(log.containsText("Checking owner of file"));
    int error = 0;
    EXPECT_FALSE(kext.load(error));
    EXPECT_EQ(error, -1);
    EXPECT_TRUE(log.contains("os", "ERROR", (dir / "tun.ko").native() + " not found."));
    EXPECT_FALSE(kext.isLoaded());
}

TEST(KextTest, LoadAndUnloadRunNothingWhenThereIsNothingToDo)
{
    bvTest::TempDir dir;
    bvTest::writeFile(dir / "bvnosuchmodule.ko", "");
    bvTest::LogCapture log;
    bvOS::Kext absent(dir / "bvnosuchmodule.ko");
    EXPECT_TRUE(log.contains("os", "INFO", "Checking owner of file " + (dir / "bvnosuchmodule.ko").native() + "."));
    EXPECT_FALSE(absent.isLoaded());
    int error = 7;
    EXPECT_TRUE(absent.unload(error));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(log.contains("os", "WARN", "The kext is not currently loaded."));
    EXPECT_FALSE(log.containsText("Launching process"));

    if (::access("/dev/net/tun", F_OK) != 0) GTEST_SKIP() << "no /dev/net/tun: the tun driver is not loaded here";
    bvTest::writeFile(dir / "tun.ko", "");
    bvOS::Kext tun(dir / "tun.ko");
    EXPECT_TRUE(tun.isLoaded());
    error = 7;
    EXPECT_TRUE(tun.load(error));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(log.contains("os", "WARN", "The kext is already loaded."));
    EXPECT_FALSE(log.containsText("Launching process"));
}

}  // namespace
