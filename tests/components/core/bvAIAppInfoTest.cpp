/*
 * Checks AppInfo: the code, name and version it is built with, and the map of named folders it
 * fills from XDG variables, HOME and the running executable. Further tests cover the setters for
 * that map, the process-wide default, the system texts and the stored product id. Each test that
 * reads user folders sets HOME and the XDG variables through ScopedEnvironment, so results do not
 * depend on the machine's user. Copies of an AppInfo share one state, which several tests check by
 * changing one copy and reading another.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>

#include <boost/filesystem.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/core/bvAIAppInfoImpl.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvTest::ScopedEnvironment;

// True when the folder has no entries, since a default-built directory_iterator is the end
// iterator.
bool isEmptyFolder(const fs::path& folder)
{
    return fs::directory_iterator(folder) == fs::directory_iterator();
}

TEST(AppInfo, PathKeysFollowTheXdgFoldersAndTheRunningExecutable)
{
    bvTest::TempDir home("bvappinfo");
    const fs::path h = home.path();
    ScopedEnvironment homeVar("HOME", h.string());
    ScopedEnvironment cache("XDG_CACHE_HOME", (h / "xcache").string());
    ScopedEnvironment data("XDG_DATA_HOME", (h / "xdata").string());
    ScopedEnvironment desktop("XDG_DESKTOP_DIR", (h / "xdesk").string());

    bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", "3.9.665");
    EXPECT_EQ("bv0212", info.code());
    EXPECT_EQ("com.brevanto.TarrokService", info.name());
    EXPECT_EQ("3.9.665", info.version());

    const fs::path exe = fs::read_symlink("/proc/self/exe");
    // Cache folders are named after the code, support and settings folders after the name, and the
    // system folders sit under /var whatever the variables say.
    const std::map<std::string, fs::path> expected = {
        {bvAI::kApplicationBinaryPath, exe},
        {bvAI::kApplicationContainerPath, exe.parent_path()},
        {bvAI::kServiceBinaryPath, exe.parent_path() / "BrevantoService"},
        {bvAI::kApplicationBundlePath, exe.parent_path()},
        {bvAI::kApplicationBundleContainerPath, exe.parent_path().parent_path()},
        {bvAI::kApplicationResourcePath, fs::path(BV_TEST_BUILD_DIR) / "resources"},  // run from the build tree
        {bvAI::kUserDesktopPath, h / "xdesk"},
        {bvAI::kUserCachePath, h / "xcache/com.brevanto.bv0212"},
        {bvAI::kApplicationCachePath, h / "xcache/com.brevanto.bv0212"},
        {bvAI::kUserApplicationSupportPath, h / "xdata/com.brevanto.TarrokService"},
        {bvAI::kApplicationSettingsPath, h / "xdata/com.brevanto.TarrokService"},
        {bvAI::kUserCrashLogsPath, h / "xcache/com.brevanto.bv0212/CrashLogs"},
        {bvAI::kLocalSystemCachePath, "/var/cache/com.brevanto.bv0212"},
        {bvAI::kLocalSystemApplicationSupportPath, "/var/lib/com.brevanto.TarrokService"},
    };
    // The map has the table's exact count, so it holds no key beyond these.
    EXPECT_EQ(expected.size(), info.paths().size());
    for (const auto& [key, path] : expected) {
        EXPECT_EQ(path, info.pathForKey(key)) << key;
        EXPECT_EQ(path, info.paths().at(key)) << key;
    }
    EXPECT_TRUE(isEmptyFolder(h)) << "the map holds names only; nothing is created";
}

TEST(AppInfo, UserFoldersFallBackToHomeWhenXdgIsUnsetOrRelative)
{
    bvTest::TempDir home("bvappinfo");
    const fs::path h = home.path();
    ScopedEnvironment homeVar("HOME", h.string());
    // XDG values must be absolute; a relative one is treated as unset.
    ScopedEnvironment cache("XDG_CACHE_HOME", std::string("relative/cache"));  // not valid: ignored
    ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment desktop("XDG_DESKTOP_DIR", std::nullopt);

    bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", "3.9.665");
    // The fallbacks under HOME are .cache, .local/share and Desktop.
    EXPECT_EQ(h / ".cache/com.brevanto.bv0212", info.pathForKey(bvAI::kUserCachePath));
    EXPECT_EQ(h / ".local/share/com.brevanto.TarrokService", info.pathForKey(bvAI::kUserApplicationSupportPath));
    EXPECT_EQ(h / "Desktop", info.pathForKey(bvAI::kUserDesktopPath));
    EXPECT_TRUE(isEmptyFolder(h));
}

TEST(AppInfo, ResourceFolderIsTheInstallsOrTheBuildTreesWhenRunFromIt)
{
    const struct
    {
        const char* executable;
        const char* expected;
    } cases[] = {
        {"/src/build/tests/x", "/src/build/resources"},
        {"/src/build/x", "/src/build/resources"},
        {"/src/build2/x", "/usr/local/share/brevanto-vpn"},  // a sibling folder is not inside
        {"/usr/local/bin/brevanto", "/usr/local/share/brevanto-vpn"},
        {"/usr/bin/brevanto", "/usr/share/brevanto-vpn"},
        // Installed below another root, also one inside the build tree.
        {"/var/lab/root/usr/local/bin/brevanto", "/var/lab/root/usr/local/share/brevanto-vpn"},
        {"/src/build/stage/usr/local/bin/brevanto", "/src/build/stage/usr/local/share/brevanto-vpn"},
        {"/src/build/targets/bin2/brevanto", "/src/build/resources"},
        {"/opt/brevanto/brevanto", "/usr/local/share/brevanto-vpn"},
        {"", "/usr/local/share/brevanto-vpn"},
    };
    // An executable inside the build tree uses its resources folder. One in a usr/local/bin or
    // usr/bin layout uses the matching share folder under whatever root holds that layout, even
    // inside the build tree. Anything else, the empty path included, uses the share folder under
    // the given prefix.
    for (const auto& c : cases)
        EXPECT_EQ(fs::path(c.expected), bvAI::detail::resourceFolderFor(c.executable, "/src/build", "/usr/local"))
            << c.executable;
    // A trailing slash on the build tree still matches.
    EXPECT_EQ(fs::path("/src/build/resources"), bvAI::detail::resourceFolderFor("/src/build/x", "/src/build/", "/usr"));
}

TEST(AppInfo, PathSettersKeepOrReplaceAsAsked)
{
    bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", "3.9.665");
    const auto keysBefore = info.paths().size();

    // An unknown key gives an empty path.
    EXPECT_TRUE(info.pathForKey("kNoSuchKey").empty());
    EXPECT_EQ(keysBefore, info.paths().size()) << "a lookup must not add the key";

    // assignPath writes only when the key is absent or empty and returns whether it wrote, so an
    // existing value stays.
    EXPECT_FALSE(info.assignPath(bvAI::kLocalSystemCachePath, "/elsewhere"));
    EXPECT_EQ(fs::path("/var/cache/com.brevanto.bv0212"), info.pathForKey(bvAI::kLocalSystemCachePath));

    EXPECT_TRUE(info.assignPath("kModulePath", "/first"));
    EXPECT_FALSE(info.assignPath("kModulePath", "/second"));
    EXPECT_EQ(fs::path("/first"), info.pathForKey("kModulePath"));

    // An empty path counts as unset, so the next assignPath may fill it.
    info.overridePath("kEmptyPath", fs::path());
    EXPECT_TRUE(info.assignPath("kEmptyPath", "/filled"));
    EXPECT_EQ(fs::path("/filled"), info.pathForKey("kEmptyPath"));

    // overridePath replaces whatever is there.
    info.overridePath(bvAI::kLocalSystemCachePath, "/tmp/test-cache");
    EXPECT_EQ(fs::path("/tmp/test-cache"), info.pathForKey(bvAI::kLocalSystemCachePath));

    // Copies share one state.
    bvAI::AppInfo copy = info;
    copy.overridePath("kSharedPath", "/shared");
    EXPECT_EQ(fs::path("/shared"), info.pathForKey("kSharedPath"));
}

TEST(AppInfo, DefaultIsSharedAndOutlivesTheObjectItWasSetFrom)
{
    {
        bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", "3.9.665");
        // setDefault keeps the shared state, not a snapshot: the API key set afterwards is seen
        // through Default() even once info is gone.
        bvAI::AppInfo::setDefault(info);
        info.setAPIKey("key-1");
    }
    bvAI::AppInfo current = bvAI::AppInfo::Default();
    EXPECT_EQ("bv0212", current.code());
    EXPECT_EQ("key-1", current.apiKey());
    current.overridePath("kSeenEverywhere", "/x");
    // A change made through a copy of the default reaches later Default() calls.
    EXPECT_EQ(fs::path("/x"), bvAI::AppInfo::Default().pathForKey("kSeenEverywhere"));
}

TEST(AppInfoDeathTest, DefaultBeforeSetDefaultThrows)
{
    // A fresh child process, where nothing has set a default yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exits with 0 only when Default() throws std::logic_error. A normal return exits with 1, and
    // any other exception ends the child without code 0.
    EXPECT_EXIT(
        {
            try {
                bvAI::AppInfo::Default();
            } catch (const std::logic_error&) {
                std::exit(0);
            }
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AppInfo, SystemTextsAndStoredStrings)
{
    bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", "3.9.665");
    utsname system{};
    ASSERT_EQ(0, ::uname(&system));
    // The text is "Linux " followed by the kernel release that uname reports.
    EXPECT_EQ(std::string("Linux ") + system.release, info.osVersionString());
    EXPECT_NE(21, info.osVersion()) << "21 would make the helper load the old tunnel driver";
    EXPECT_EQ(14, info.osVersion());
    EXPECT_EQ("32", info.osArch());
    EXPECT_EQ("mac-x86-32", info.platformString());
    // Copied before the setter runs, yet it still sees the new value.
    const bvAI::AppInfo copy = info;
    info.setPlatformString("linux-x86-64");
    EXPECT_EQ("linux-x86-64", copy.platformString()) << "copies share one state";

    // The API key and locale start empty and read back what was stored.
    EXPECT_EQ("", info.apiKey());
    EXPECT_EQ("", info.systemLocale());
    info.setAPIKey("api");
    info.setLocale("de_DE");
    EXPECT_EQ("api", info.apiKey());
    EXPECT_EQ("de_DE", info.systemLocale());
}

TEST(AppInfo, ProductIdIsTheStoredNameAndValue)
{
    bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", "3.9.665");
    EXPECT_EQ(std::make_pair(std::string(), std::string()), info.productId()) << "nothing stored: no header";

    unsigned char bytes[bvAI::kProductIdSize] = {};
    // 17 bytes: the 10-character name, its terminating zero, then the 6-character value; the rest
    // of the block stays zero.
    std::memcpy(bytes, "BV-Product\0abc123", 17);
    info.setProductId(bytes);
    EXPECT_EQ(std::make_pair(std::string("BV-Product"), std::string("abc123")), info.productId());

    // Texts that fill the block without a terminating zero stay inside it.
    std::memset(bytes, 'n', sizeof bytes);
    info.setProductId(bytes);
    // A name with no zero runs to the block's end, 64 characters here, and leaves nothing for the
    // value.
    EXPECT_EQ(std::make_pair(std::string(64, 'n'), std::string()), info.productId());
    std::memset(bytes, 'v', sizeof bytes);
    bytes[3] = '\0';
    info.setProductId(bytes);
    // With a zero at index 3, the name is the 3 bytes before it and the value is the 60 after it,
    // so name, zero and value fill the 64 bytes exactly.
    EXPECT_EQ(std::make_pair(std::string("vvv"), std::string(60, 'v')), info.productId());
}

}  // namespace
