/*
 * Checks DirectoryLocations: how findDirectory picks a user folder from XDG variables, HOME and
 * the xdg-user-dirs file. It also checks how a lookup with no answer is reported, and the
 * application folders named after the running executable. The Environment helper sets HOME and the
 * XDG data, config and cache variables for one scope and restores them when the scope ends, so
 * rows cannot see each other's settings.
 */
#include <optional>
#include <string>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "components/core/bvCORDirectoryLocations.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvCOR::DirectoryLocations;
using bvCOR::SearchPathDirectory;
using Variable = std::optional<std::string>;

// Sets the variables the lookups read for one scope; nullopt removes one.
struct Environment
{
    // Config and cache default to removed, so a row that names neither sees no value left over
    // from the machine.
    Environment(Variable home, Variable dataHome, Variable configHome = std::nullopt, Variable cacheHome = std::nullopt)
        : home("HOME", home), dataHome("XDG_DATA_HOME", dataHome), configHome("XDG_CONFIG_HOME", configHome),
          cacheHome("XDG_CACHE_HOME", cacheHome)
    {
    }
    // Built in this order and restored in reverse as the scope ends.
    bvTest::ScopedEnvironment home, dataHome, configHome, cacheHome;
};

TEST(DirectoryLocations, FindsTheUserFolderOfEachKind)
{
    bvTest::TempDir home("bvhome");
    fs::create_directories(home / "config");
    // The user-dirs file sits under the config home that each row sets, so Desktop and Downloads
    // come from it, with $HOME expanded to the test's home.
    bvTest::writeFile(home / "config" / "user-dirs.dirs",
                      "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
    const std::string h = home.path().string();
    struct Row
    {
        const char* name;
        SearchPathDirectory directory;
        unsigned domains;
        Variable dataHome;
        Variable component;
        std::string expected;
    };
    // A component, when given, is appended to the found folder, even a file name such as x.zip. A
    // mask that includes the user domain finds the user's folder.
    const Row rows[] = {
        {"data home, no component", SearchPathDirectory::ApplicationSupport, bvCOR::kUserDomainMask, "/x/data",
         std::nullopt, "/x/data"},
        {"data home with a component", SearchPathDirectory::ApplicationSupport, bvCOR::kUserDomainMask, "/x/data",
         "Brevanto", "/x/data/Brevanto"},
        {"all domains include the user's", SearchPathDirectory::ApplicationSupport, bvCOR::kAllDomainsMask, "/x/data",
         std::nullopt, "/x/data"},
        {"no data home", SearchPathDirectory::ApplicationSupport, bvCOR::kUserDomainMask, std::nullopt, std::nullopt,
         h + "/.local/share"},
        {"relative data home is ignored", SearchPathDirectory::ApplicationSupport, bvCOR::kUserDomainMask, "rel/data",
         std::nullopt, h + "/.local/share"},
        {"caches", SearchPathDirectory::Caches, bvCOR::kUserDomainMask, std::nullopt, std::nullopt, h + "/.cache"},
        {"desktop from xdg-user-dirs", SearchPathDirectory::Desktop, bvCOR::kUserDomainMask, std::nullopt, std::nullopt,
         h + "/Schreibtisch"},
        {"downloads from xdg-user-dirs", SearchPathDirectory::Downloads, bvCOR::kUserDomainMask, std::nullopt,
         "x.zip", h + "/Downloads/x.zip"},
    };
    for (const Row& row : rows) {
        // HOME is the temporary folder and XDG_CONFIG_HOME its config folder in every row; only
        // the data home varies.
        Environment environment(h, row.dataHome, h + "/config");
        bvCOR::DirectoryLocationError error;
        const auto found = DirectoryLocations::findDirectory(row.directory, row.domains, row.component, &error);
        EXPECT_EQ(row.expected, found.value_or("<none>")) << row.name;
    }
}

TEST(DirectoryLocations, LookupsWithoutAnAnswerFailWithTheDirectoryLocationError)
{
    struct Row
    {
        const char* name;
        SearchPathDirectory directory;
        unsigned domains;
        Variable home;
        Variable dataHome;
    };
    // Each row either lacks an absolute HOME where one is needed or asks only for domains other
    // than the user's.
    const Row rows[] = {
        {"no HOME and no XDG_DATA_HOME", SearchPathDirectory::ApplicationSupport, bvCOR::kUserDomainMask, std::nullopt,
         std::nullopt},
        {"relative HOME", SearchPathDirectory::ApplicationSupport, bvCOR::kUserDomainMask, "home", std::nullopt},
        {"no HOME for the desktop", SearchPathDirectory::Desktop, bvCOR::kUserDomainMask, std::nullopt, "/x/data"},
        {"system domain", SearchPathDirectory::ApplicationSupport, bvCOR::kSystemDomainMask, "/home/u", "/x/data"},
        {"local and network domains", SearchPathDirectory::Caches, bvCOR::kLocalDomainMask | bvCOR::kNetworkDomainMask,
         "/home/u", std::nullopt},
    };
    for (const Row& row : rows) {
        Environment environment(row.home, row.dataHome);
        bvCOR::DirectoryLocationError error;
        // A component is given here and none in the second call, so the failure does not depend on
        // it.
        EXPECT_FALSE(DirectoryLocations::findDirectory(row.directory, row.domains, std::string("x"), &error)) << row.name;
        // Every failure carries the same domain, code and text, and echoes the directory and
        // domain mask that were asked for.
        EXPECT_EQ("DirectoryLocationDomain", error.domain) << row.name;
        EXPECT_EQ(0, error.code) << row.name;
        EXPECT_EQ("No path found for directory in domain.", error.description) << row.name;
        EXPECT_EQ(row.directory, error.directory) << row.name;
        EXPECT_EQ(row.domains, error.domainMask) << row.name;
        // A null error pointer is accepted, and the lookup still fails.
        EXPECT_FALSE(DirectoryLocations::findDirectory(row.directory, row.domains, std::nullopt, nullptr)) << row.name;
    }
}

TEST(DirectoryLocations, ApplicationFoldersCarryTheExecutableName)
{
    const std::string name = fs::read_symlink("/proc/self/exe").filename().string();
    // The application name is the file name of /proc/self/exe.
    EXPECT_EQ(name, DirectoryLocations::applicationName());
    {
        Environment environment("/home/u", "/x/data");
        EXPECT_EQ("/x/data/" + name, DirectoryLocations::applicationSupportDirectory().value_or("<none>"));
        // The settings folder is a hidden folder named after the application directly under HOME,
        // not under an XDG folder.
        EXPECT_EQ("/home/u/." + name, DirectoryLocations::applicationSettingsDirectory());
    }
    // The inner scope has ended, so HOME and XDG_DATA_HOME are now both removed.
    Environment noHome(std::nullopt, std::nullopt);
    EXPECT_FALSE(DirectoryLocations::applicationSupportDirectory());
    // Without HOME these give an empty string rather than an absent value.
    EXPECT_EQ("", DirectoryLocations::applicationSettingsDirectory());
    EXPECT_EQ("", bvCOR::userDesktopPath());
}

}  // namespace
