/*
 * Tests the launch-at-startup setting, which writes or removes a desktop entry in an autostart
 * folder, and AutostartEntries, which matches, adds and removes entries there. The fixture points
 * HOME and XDG_CONFIG_HOME at a temporary folder, so the entry lands in config/autostart below it.
 * AutostartEntries tests instead pass a folder and a program path directly, covering how the Exec
 * line is matched, which entries are skipped, which one is removed first, how a taken file name is
 * avoided and how reserved characters in the program path are written.
 */
#include <unistd.h>

#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/platform/bvUILaunchAtStartUp.h"

namespace {

namespace fs = boost::filesystem;

// Returns the folder's entry names sorted; any error stops the listing silently, so a missing
// folder gives an empty list.
std::vector<std::string> desktopFiles(const fs::path& folder)
{
    std::vector<std::string> names;
    boost::system::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string runningProgram()
{
    // Linux only: the test binary's own path, which the written Exec line must name.
    return fs::read_symlink("/proc/self/exe").string();
}

// A home and a configuration folder of the test's own.
class LaunchAtStartUpTest : public ::testing::Test
{
protected:
    // Declared first so the temporary folder exists before the variables below take its path.
    bvTest::TempDir home{"bvautostart"};
    bvTest::ScopedEnvironment homeVariable{"HOME", home.path().string().c_str()};
    bvTest::ScopedEnvironment configVariable{"XDG_CONFIG_HOME", (home / "config").string().c_str()};
    // Only a path; the folder is not created until an entry is written.
    fs::path autostart = home / "config" / "autostart";
};

TEST_F(LaunchAtStartUpTest, EnablingTwiceLeavesOneEntryForTheRunningProgram)
{
    EXPECT_FALSE(bvUI::isLaunchAtStartUp());
    EXPECT_TRUE(bvUI::setLaunchAtStartUp(true));
    // Enabling again must not add a second entry, so exactly one file is expected.
    EXPECT_TRUE(bvUI::setLaunchAtStartUp(true));
    EXPECT_TRUE(bvUI::isLaunchAtStartUp());
    ASSERT_EQ(std::vector<std::string>{"brevanto-vpn.desktop"}, desktopFiles(autostart));
    EXPECT_EQ("[Desktop Entry]\nType=Application\nName=Brevanto VPN\nExec=" + runningProgram() + "\n",
              bvTest::readFile(autostart / "brevanto-vpn.desktop"));

    // Disabling removes the file, and the listing comes back empty.
    EXPECT_TRUE(bvUI::setLaunchAtStartUp(false));
    EXPECT_FALSE(bvUI::isLaunchAtStartUp());
    EXPECT_TRUE(desktopFiles(autostart).empty());
}

TEST_F(LaunchAtStartUpTest, DisablingWithoutAnEntryReturnsTrue)
{
    // Nothing to remove counts as success, and entries for other programs are left in place.
    EXPECT_TRUE(bvUI::setLaunchAtStartUp(false)) << "no autostart folder at all";
    fs::create_directories(autostart);
    bvTest::writeFile(autostart / "other.desktop", "[Desktop Entry]\nExec=/usr/bin/other\n");
    EXPECT_TRUE(bvUI::setLaunchAtStartUp(false));
    EXPECT_EQ(std::vector<std::string>{"other.desktop"}, desktopFiles(autostart));
}

TEST_F(LaunchAtStartUpTest, HomeFolderIsUsedWithoutXdgConfigHome)
{
    // Without XDG_CONFIG_HOME the folder falls back to .config under HOME.
    bvTest::ScopedEnvironment noConfigHome("XDG_CONFIG_HOME", nullptr);
    EXPECT_TRUE(bvUI::setLaunchAtStartUp(true));
    EXPECT_TRUE(fs::exists(home / ".config" / "autostart" / "brevanto-vpn.desktop"));
}

TEST_F(LaunchAtStartUpTest, WithoutAFolderToUseEverythingFails)
{
    bvTest::ScopedEnvironment noConfigHome("XDG_CONFIG_HOME", nullptr);
    bvTest::ScopedEnvironment noHome("HOME", nullptr);
    // With neither variable there is no folder, so every call fails, including a disable that
    // would otherwise succeed with nothing to do.
    EXPECT_FALSE(bvUI::isLaunchAtStartUp());
    EXPECT_FALSE(bvUI::setLaunchAtStartUp(true));
    EXPECT_FALSE(bvUI::setLaunchAtStartUp(false));
}

TEST(AutostartEntries, OnlyVisibleEntriesOfExactlyTheProgramCount)
{
    const std::string program = "/opt/brevanto/client";
    struct Row
    {
        const char* name;
        const char* content;
        bool counts;
    };
    // The Exec value's first word, with quotes removed and blanks around the equals sign allowed,
    // must equal the program exactly; arguments may follow. Hidden=true, a different group, a
    // commented-out key or an unclosed quote each stop a match.
    const Row rows[] = {
        {"the program", "[Desktop Entry]\nExec=/opt/brevanto/client\n", true},
        {"the program with arguments", "[Desktop Entry]\nExec=/opt/brevanto/client --minimized %u\n", true},
        {"the program quoted", "[Desktop Entry]\nExec=\"/opt/brevanto/client\"\n", true},
        {"blanks around the key", "[Desktop Entry]\nExec = /opt/brevanto/client\n", true},
        {"another copy", "[Desktop Entry]\nExec=/home/u/brevanto/client\n", false},
        {"a longer path", "[Desktop Entry]\nExec=/opt/brevanto/client-old\n", false},
        {"hidden", "[Desktop Entry]\nExec=/opt/brevanto/client\nHidden=true\n", false},
        {"not hidden", "[Desktop Entry]\nExec=/opt/brevanto/client\nHidden=false\n", true},
        {"in another group", "[Desktop Entry]\nName=x\n[Desktop Action a]\nExec=/opt/brevanto/client\n", false},
        {"commented out", "[Desktop Entry]\n#Exec=/opt/brevanto/client\n", false},
        {"unterminated quote", "[Desktop Entry]\nExec=\"/opt/brevanto/client\n", false},
    };
    for (const Row& row : rows) {
        bvTest::TempDir folder("bvautostart");
        bvTest::writeFile(folder / "entry.desktop", row.content);
        const bvUI::AutostartEntries entries(folder.path().string(), program);
        EXPECT_EQ(row.counts, entries.contains()) << row.name;
        // removeFirst succeeds whether or not an entry matched, and the file goes only when it
        // counted.
        EXPECT_TRUE(entries.removeFirst()) << row.name;
        EXPECT_EQ(!row.counts, fs::exists(folder / "entry.desktop")) << row.name << ": removed or kept wrongly";
    }
}

TEST(AutostartEntries, UnreadableEntriesAreSkipped)
{
    bvTest::TempDir folder("bvautostart");
    // A folder and a dangling link named like entries are skipped and left in place, not treated
    // as failures.
    fs::create_directory(folder / "a-folder.desktop");
    fs::create_symlink(folder / "nowhere", folder / "b-dangling.desktop");
    bvTest::writeFile(folder / "c.desktop", "[Desktop Entry]\nExec=/opt/brevanto/client\n");
    const bvUI::AutostartEntries entries(folder.path().string(), "/opt/brevanto/client");
    EXPECT_TRUE(entries.contains());
    EXPECT_TRUE(entries.removeFirst());
    EXPECT_FALSE(fs::exists(folder / "c.desktop"));
    EXPECT_TRUE(fs::is_directory(folder / "a-folder.desktop"));
    EXPECT_TRUE(fs::is_symlink(folder / "b-dangling.desktop"));
}

TEST(AutostartEntries, DisablingRemovesOnlyTheFirstMatchInFileNameOrder)
{
    bvTest::TempDir folder("bvautostart");
    const std::string entry = "[Desktop Entry]\nExec=/opt/brevanto/client\n";
    bvTest::writeFile(folder / "b.desktop", entry);
    // Written second but first by name, so a.desktop is the one removed, and b.desktop still
    // matches.
    bvTest::writeFile(folder / "a.desktop", entry);
    const bvUI::AutostartEntries entries(folder.path().string(), "/opt/brevanto/client");
    EXPECT_TRUE(entries.removeFirst());
    EXPECT_EQ(std::vector<std::string>{"b.desktop"}, desktopFiles(folder.path()));
    EXPECT_TRUE(entries.contains());
}

TEST(AutostartEntries, UsualNameHeldByAnotherProgramIsLeftAloneAndAFreeNameUsed)
{
    bvTest::TempDir folder("bvautostart");
    const std::string foreign = "[Desktop Entry]\nExec=/elsewhere/client\n";
    bvTest::writeFile(folder / "brevanto-vpn.desktop", foreign);
    const bvUI::AutostartEntries entries(folder.path().string(), "/opt/brevanto/client");
    // The usual name belongs to another program, so the "-2" name is used and the foreign file
    // stays unchanged.
    EXPECT_TRUE(entries.add());
    EXPECT_TRUE(entries.contains());
    EXPECT_EQ(foreign, bvTest::readFile(folder / "brevanto-vpn.desktop"));
    EXPECT_EQ((std::vector<std::string>{"brevanto-vpn-2.desktop", "brevanto-vpn.desktop"}), desktopFiles(folder.path()));
}

TEST(AutostartEntries, ProgramPathsWithReservedCharactersRoundTrip)
{
    struct Row
    {
        const char* program;
        const char* execLine;
    };
    // A space is kept by quoting the path; a quote, backtick, dollar sign or backslash gets a
    // backslash, and that backslash is doubled again, all inside quotes; a percent sign is doubled
    // without quotes; a tab is written as \t inside quotes.
    const Row rows[] = {
        {"/opt/My Apps/client", "Exec=\"/opt/My Apps/client\""},
        {"/opt/a\"b`c$d\\e/client", "Exec=\"/opt/a\\\\\"b\\\\`c\\\\$d\\\\\\\\e/client\""},
        {"/opt/100%/client", "Exec=/opt/100%%/client"},
        {"/opt/tab\there/client", "Exec=\"/opt/tab\\there/client\""},
    };
    for (const Row& row : rows) {
        bvTest::TempDir folder("bvautostart");
        const bvUI::AutostartEntries entries(folder.path().string(), row.program);
        ASSERT_TRUE(entries.add()) << row.program;
        const std::string written = bvTest::readFile(folder / "brevanto-vpn.desktop");
        EXPECT_NE(std::string::npos, written.find(std::string("\n") + row.execLine + "\n")) << row.program << "\n" << written;
        EXPECT_TRUE(entries.contains()) << row.program;
        // The path up to its first reserved character, e.g. "/opt/My" for "/opt/My Apps/client";
        // that prefix must not match, which shows the whole path is read back as one word.
        const std::string prefix = std::string(row.program).substr(0, std::string(row.program).find_first_of(" \"%\t"));
        EXPECT_FALSE(bvUI::AutostartEntries(folder.path().string(), prefix).contains()) << row.program;
        EXPECT_TRUE(entries.removeFirst()) << row.program;
        // After the removal, nothing in the folder matches the program.
        EXPECT_FALSE(entries.contains()) << row.program;
    }
}

}  // namespace
