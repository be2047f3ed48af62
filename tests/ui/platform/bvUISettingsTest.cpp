/*
 * Tests bvUI::Settings against Qt's native user settings redirected to a temporary folder. It
 * checks the defaults on an empty store, values kept across objects, and the INI text written. The
 * locale test runs the separate probe program under an exact environment, because the locale is
 * taken from the process environment, and parses what it prints. The affiliate id test points the
 * application resource path at a temporary folder and varies the affiliate.id file there.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <QSettings>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/platform/bvUISettings.h"

namespace {

namespace fs = boost::filesystem;

// Points Qt's user-scope native settings at a fresh folder for one test.
class SettingsTest : public ::testing::Test
{
protected:
    // Set in the constructor, before the test body creates any Settings, so every read and write
    // goes under the fresh folder.
    SettingsTest() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(m_dir.path().string())); }

    // The file Qt writes for the user scope: the folder, then the organization folder, then the
    // application's .conf file.
    fs::path iniFile() const { return m_dir / "brevanto" / "BrevantoVPN.conf"; }

private:
    bvTest::TempDir m_dir{"bvsettings"};
};

TEST_F(SettingsTest, EmptyStoreGivesTheDefaults)
{
    struct Row
    {
        const char* group;
        const char* key;
        bool expected;
    };
    const Row rows[] = {
        {"VPN", "enabled", true},
        {"wifiSecurity", "enableProtection", false},
        {"wifiSecurity", "disableNotifications", false},
        {"wifiSecurity", "showedWifiSecurityScreenAlready", false},
    };
    bvUI::Settings settings;
    // isVPNEnabled takes no default from the caller, so it must give true on an empty store.
    EXPECT_TRUE(settings.isVPNEnabled());
    for (const Row& row : rows) {
        // The opposite default shows that the value comes from the caller, not the store.
        EXPECT_EQ(row.expected, settings.getBool(row.group, row.key, row.expected)) << row.group << "/" << row.key;
        EXPECT_EQ(!row.expected, settings.getBool(row.group, row.key, !row.expected)) << row.group << "/" << row.key;
    }
    // Reading alone must not create the INI file.
    EXPECT_FALSE(fs::exists(iniFile())) << "reading must not write";
}

TEST_F(SettingsTest, ValuesSurviveIntoANewObjectAndLandInTheIniFileUnderTheirGroup)
{
    {
        // Scoped so this object is destroyed before the new one reads; the values are expected to
        // be on disk by then.
        bvUI::Settings settings;
        settings.setVPNEnabled(false);
        settings.setBool("wifiSecurity", "disableNotifications", true);
    }
    bvUI::Settings reread;
    EXPECT_FALSE(reread.isVPNEnabled());
    EXPECT_TRUE(reread.getBool("wifiSecurity", "disableNotifications", false));
    EXPECT_FALSE(reread.getBool("wifiSecurity", "enableProtection", false));

    const std::string ini = bvTest::readFile(iniFile());
    // Qt writes booleans as false and true under [group] headers, and the test matches that exact
    // text.
    EXPECT_NE(std::string::npos, ini.find("[VPN]\nenabled=false\n")) << ini;
    EXPECT_NE(std::string::npos, ini.find("[wifiSecurity]\ndisableNotifications=true\n")) << ini;
}

// Runs the locale probe with exactly the given environment; its answer, or a
// note of what went wrong.
std::string localeIn(const std::vector<std::string>& environment)
{
    int out[2];
    // O_CLOEXEC keeps the pipe's ends out of the probe; only the write end copied onto stdout
    // survives execve.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(out[1], 1);
        std::vector<char*> env;
        for (const std::string& variable : environment)
            env.push_back(const_cast<char*>(variable.c_str()));
        env.push_back(nullptr);
        // execve passes only the row's variables, so nothing from the test's own environment
        // reaches the probe; 127 marks a failed exec.
        char* argv[] = {const_cast<char*>(BV_LOCALE_PROBE), nullptr};
        ::execve(BV_LOCALE_PROBE, argv, env.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string output;
    char buffer[256];
    pollfd readable{out[0], POLLIN, 0};
    // Reads until end of file, an error, or 10 seconds with no data. The child is then killed and
    // reaped in every case.
    while (::poll(&readable, 1, 10000) > 0) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, n);
    }
    ::close(out[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Example: "locale=[de]\n" gives start 0 and end 10, so 2 characters from position 8 give de.
    // A missing marker returns a note with the raw output.
    const size_t start = output.find("locale=[");
    const size_t end = output.find("]\n", start);
    if (start == std::string::npos || end == std::string::npos)
        return "<no answer: " + output + ">";
    return output.substr(start + 8, end - start - 8);
}

TEST(SettingsLocale, ComesFromBvLocaleVerbatimElseFromTheSystemLocaleWithoutTerritory)
{
    struct Row
    {
        std::vector<std::string> environment;
        const char* expected;
    };
    // BV_LOCALE wins even when set but empty. Otherwise LANG loses its territory and any encoding,
    // so pt_BR.UTF-8 gives pt, and C gives empty.
    const Row rows[] = {
        {{"BV_LOCALE=fr_CA", "LANG=de_DE"}, "fr_CA"},
        {{"BV_LOCALE=", "LANG=de_DE"}, ""},
        {{"LANG=de_DE"}, "de"},
        {{"LANG=pt_BR.UTF-8"}, "pt"},
        {{"LANG=C"}, ""},
    };
    for (const Row& row : rows) {
        std::string described;
        for (const std::string& variable : row.environment)
            described += variable + " ";
        EXPECT_EQ(row.expected, localeIn(row.environment)) << described;
    }
}

TEST(SettingsAffiliateId, IsTheFirstWordOfTheFileInTheResourceFolder)
{
    struct Row
    {
        const char* name;
        const char* content;  // null: no file
        const char* expected;
    };
    const Row rows[] = {
        {"blanks, word, second line", "  word\nsecond", "word"},
        {"word and more on one line", "abc123 def\n", "abc123"},
        {"empty file", "", ""},
        {"missing file", nullptr, ""},
    };
    for (const Row& row : rows) {
        // Each row gets a fresh folder and a new default AppInfo pointing there, so no row sees
        // another row's file.
        bvTest::TempDir resources("bvresources");
        bvAI::AppInfo info("code", "name", "1.0");
        info.overridePath(bvAI::kApplicationResourcePath, resources.path());
        bvAI::AppInfo::setDefault(info);
        if (row.content)
            bvTest::writeFile(resources / "affiliate.id", row.content);
        // Leading blanks are skipped and reading stops at the next whitespace. A missing or empty
        // file gives an empty id.
        EXPECT_EQ(row.expected, bvUI::Settings::getAffiliateId()) << row.name;
    }
}

}  // namespace
