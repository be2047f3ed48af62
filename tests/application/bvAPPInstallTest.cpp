// Installing the helper: the version note, the units, the install tool run as
// root into a temporary root, the client's decision whether to install, and the
// installed helper serving a client under socket activation.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPHelperVersion.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPInstallPrivilegedHelper.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/ipc/bvIPCProcess.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNUpdateInstaller.h"

namespace {

namespace fs = boost::filesystem;
using bvAPPTest::groupExists;
using bvAPPTest::Outcome;
using bvAPPTest::runCaptured;
using bvAPPTest::TestGroup;

const char* const kInstalled = "Privileged helper tool installed successfully.";
const char* const kCouldNotInstall = "Privileged helper tool could not be installed.";

// A uid of no account on the test machine, a member of the helper's group.
const uid_t kMember = 61551;
const gid_t kMemberGroup = 61551;

// The client the tool's report says it did not record, or an empty path.
fs::path recordedOrNot(const std::string& report, const fs::path& client)
{
    const std::string said = "The client " + client.string() + " is not recorded for updates: ";
    return report.find(said) != std::string::npos ? client : fs::path();
}

// Runs the tool as the test's own user, whoever that is.
bool runDirectly(const fs::path& tool, const std::vector<std::string>& arguments, std::string& failure)
{
    bvIPC::Process process(tool, arguments);
    const int status = process.run();
    failure = tool.string() + " ended with status " + std::to_string(status);
    return status == 0;
}

// The next message of type T; notifications that come first are passed over.
template <typename T>
boost::shared_ptr<T> receiveAs(bvDMNTest::Client& client)
{
    for (int i = 0; i < 10; ++i) {
        const boost::shared_ptr<bvIPC::Command> command = client.receive();
        if (!command) return nullptr;
        if (const auto wanted = boost::dynamic_pointer_cast<T>(command)) return wanted;
    }
    return nullptr;
}

// Runs the install tool directly (the tests run as root) and counts the runs.
struct CountingRunner
{
    std::shared_ptr<int> calls = std::make_shared<int>(0);

    bvAPP::InstallToolRunner runner() const
    {
        const std::shared_ptr<int> count = calls;
        const bvAPP::InstallToolRunner real = bvAPP::rootInstallToolRunner();
        return [count, real](const fs::path& tool, const std::vector<std::string>& arguments, std::string& failure) {
            ++*count;
            return real(tool, arguments, failure);
        };
    }
};

struct Entry
{
    fs::path path;
    bool folder;
    unsigned mode;
};

std::vector<std::string> applicationMessages(const bvTest::LogCapture& log)
{
    std::vector<std::string> messages;
    for (const bvTest::LogLine& line : log.lines()) {
        if (line.logger == "application") messages.push_back(line.level + " " + line.message);
    }
    return messages;
}

// "Key=value" lines of a unit file, in order.
std::vector<std::pair<std::string, std::string>> unitSettings(const fs::path& unit)
{
    std::vector<std::pair<std::string, std::string>> settings;
    std::istringstream in(bvTest::readFile(unit));
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || line[0] == '[' || equals == std::string::npos) continue;
        settings.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return settings;
}

// A setting of one section ("Unit", "Socket", ...) of a unit file, "" when absent.
std::string sectionSetting(const fs::path& unit, const std::string& section, const std::string& key)
{
    std::istringstream in(bvTest::readFile(unit));
    std::string current;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') current = line.substr(1, line.find(']') - 1);
        if (current == section && line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
    }
    return "";
}

std::string unitSetting(const fs::path& unit, const std::string& key)
{
    for (const auto& [k, v] : unitSettings(unit)) {
        if (k == key) return v;
    }
    return "";
}

class InstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("installing the helper (root-owned files, groupadd)");
        settings.root = dir.path();
        settings.socketGroup = group.name();
        settings.helperProgram = BV_TEST_HELPER;
        settings.helperData = BV_TEST_HELPER_DATA;
        settings.installTool = BV_TEST_INSTALL_TOOL;
        settings.currentVersion = bvAPP::versionString();
        // A client only root can change, so it is recorded; a space in its path is kept.
        fs::create_directories(clientDir / "brevanto vpn");
        ::chmod((clientDir / "brevanto vpn").c_str(), 0755);
        settings.clientProgram = clientDir / "brevanto vpn" / "BrevantoVPN";
        bvTest::writeFile(settings.clientProgram, "#!/bin/sh\n");
        ::chmod(settings.clientProgram.c_str(), 0755);
    }

    bool install() { return bvAPP::installPrivilegedHelper(settings, counting.runner()); }

    bvAPP::HelperLayout layout() const { return bvAPP::HelperLayout(settings.root, settings.socketGroup); }

    bvTest::TempDir dir{"bvapp-install"};
    bvTest::RootOnlyDir clientDir{"bvapp-client"};
    TestGroup group;
    bvAPP::PrivilegedHelperSettings settings;
    CountingRunner counting;
};

TEST(HelperVersion, IsReadFromTheProgramFileWithoutRunningIt)
{
    bvTest::TempDir dir("bvapp-version");
    const std::string helper = bvTest::readFile(BV_TEST_HELPER);
    bvTest::writeFile(dir / "truncated", helper.substr(0, helper.size() / 2));
    bvTest::writeFile(dir / "text", "3.9.665\n");
    ::mkfifo((dir / "fifo").c_str(), 0600);

    EXPECT_EQ(boost::optional<std::string>(bvAPP::versionString()), bvAPP::builtInHelperVersion(BV_TEST_HELPER));
    EXPECT_EQ(boost::optional<std::string>("3.9.70"), bvAPP::builtInHelperVersion(BV_TEST_OLD_HELPER));
    for (const fs::path& unreadable :
         {dir / "missing", dir / "truncated", dir / "text", dir / "fifo", dir.path(), fs::path(BV_TEST_INSTALL_TOOL)})
        EXPECT_EQ(boost::none, bvAPP::builtInHelperVersion(unreadable)) << unreadable;
}

// What a client installs by default must exist and be of the client's version,
// or every start would end in a failed install.
TEST(PrivilegedHelperSettings, DefaultsNameAHelperOfTheClientsVersionItsDataAndTheTool)
{
    const bvAPP::PrivilegedHelperSettings settings = bvAPP::PrivilegedHelperSettings::defaults();
    EXPECT_EQ(fs::path("/"), settings.root);
    EXPECT_EQ("brevanto", settings.socketGroup);
    EXPECT_EQ(boost::optional<std::string>(settings.currentVersion),
              bvAPP::builtInHelperVersion(settings.helperProgram));
    EXPECT_TRUE(fs::is_regular_file(settings.installTool)) << settings.installTool;
    EXPECT_EQ(bvAPP::recordableClient(fs::read_symlink("/proc/self/exe")), settings.clientProgram);
    for (const std::string& name : bvAPP::HelperLayout::requiredDataFiles())
        EXPECT_TRUE(fs::is_regular_file(settings.helperData / name)) << name;
}

// Root's installer puts back and restarts the client it is told of: the client
// offers, the install tool records and the helper names only a client that no
// one but root can change or swap.
TEST(PrivilegedHelperSettings, TheClientOffersOnlyAPathRootAloneControls)
{
    BV_REQUIRE_ROOT("makes files of root's and of another uid");
    const bvTest::RootOnlyDir dir("bvapp-clients");
    for (const bvTest::ClientPath& row : bvTest::clientPaths(dir, kMember, kMemberGroup)) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.rootOnly ? row.program : fs::path(), bvAPP::recordableClient(row.program));
    }
}

TEST_F(InstallTest, TheToolRecordsOnlyAClientRootAloneControlsAndSaysWhyNot)
{
    const bvAPP::HelperLayout l = layout();
    const fs::path record = l.dataFolder() / bvVPN::HelperSettings::installedClientFileName();
    for (const bvTest::ClientPath& row : bvTest::clientPaths(clientDir, kMember, kMemberGroup)) {
        SCOPED_TRACE(row.name);
        fs::remove(record);
        const Outcome outcome =
            runCaptured({BV_TEST_INSTALL_TOOL, "--helper", BV_TEST_HELPER, "--data", BV_TEST_HELPER_DATA, "--client",
                         row.program.string(), "--root", dir.path().string(), "--group", group.name()},
                        dir.path());
        EXPECT_EQ(0, outcome.status) << outcome.output;
        EXPECT_EQ(row.rootOnly ? row.program.string() + "\n" : "", bvTest::readFile(record));
        EXPECT_EQ(row.rootOnly ? fs::path() : row.program, recordedOrNot(outcome.output, row.program)) << outcome.output;
        std::string problem;
        EXPECT_EQ(row.rootOnly ? row.program : fs::path(), bvVPN::UpdateInstaller::installedClient(l.dataFolder(), problem));
    }
}

TEST(HelperVersion, DigitRunsCompareAsNumbers)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    for (const Case& c : {Case{"3.9.665", "3.9.665", 0}, Case{"3.9.70", "3.9.665", -1}, Case{"3.9.665", "3.9.70", 1},
                          Case{"3.9.0665", "3.9.665", 0}, Case{"3.10.1", "3.9.99", 1}, Case{"3.9", "3.9.1", -1},
                          Case{"3.9.665b", "3.9.665a", 1}})
        EXPECT_EQ(c.expected, bvAPP::compareVersions(c.a, c.b)) << c.a << " vs " << c.b;
}

TEST(HelperLayout, RefusesRootsAndGroupsTheUnitsCannotCarrySafely)
{
    for (const char* root : {"relative/root", "/tmp/a b", "/tmp/a/../b", "/tmp/50%n", "/tmp/a\nExecStart=/bin/sh",
                             "/tmp/a/", "/tmp//a"})
        EXPECT_THROW(bvAPP::HelperLayout(root, "brevanto"), std::invalid_argument) << root;
    for (const char* name : {"", "Brevanto", "9lives", "a b", "a\nb", "abcdefghijklmnopqrstuvwxyz0123456"})
        EXPECT_THROW(bvAPP::HelperLayout("/", name), std::invalid_argument) << name;
    EXPECT_NO_THROW(bvAPP::HelperLayout("/tmp/bvapp-install.x_Y-1+2", "_brevanto-vpn1"));
}

TEST(HelperUnits, PassSystemdAnalyzeVerify)
{
    if (!fs::exists("/usr/bin/systemd-analyze")) GTEST_SKIP() << "systemd-analyze is not installed";
    bvTest::TempDir dir("bvapp-units");
    if (runCaptured({"/usr/bin/systemd-analyze", "--version"}, dir.path()).status != 0)
        GTEST_SKIP() << "systemd-analyze cannot run here";

    // Below a root of its own the units name the files there: the helper they
    // start must exist for the check to pass.
    const bvAPP::HelperLayout layout(dir.path(), "brevanto");
    fs::create_directories(layout.unitFolder());
    fs::create_directories(layout.helperFolder());
    bvTest::copyFile(BV_TEST_HELPER, layout.helperBinary());
    bvTest::writeFile(layout.socketUnit(), layout.socketUnitText());
    bvTest::writeFile(layout.serviceUnit(), layout.serviceUnitText());

    const Outcome verify = runCaptured(
        {"/usr/bin/systemd-analyze", "verify", layout.socketUnit().string(), layout.serviceUnit().string()},
        dir.path());
    EXPECT_EQ(0, verify.status);
    EXPECT_EQ("", verify.output);  // warnings about ignored settings come with status 0

    // A wrong setting is what the check exists to catch.
    bvTest::writeFile(layout.serviceUnit(), layout.serviceUnitText() + "KillMode=processes\n");
    const Outcome wrong = runCaptured(
        {"/usr/bin/systemd-analyze", "verify", layout.socketUnit().string(), layout.serviceUnit().string()},
        dir.path());
    EXPECT_NE(std::string::npos, wrong.output.find("processes")) << wrong.output;
}

TEST_F(InstallTest, LaysOutTheTreeAndASecondStartLeavesItInPlace)
{
    ASSERT_FALSE(groupExists(group.name()));
    {
        bvTest::LogCapture log;
        ASSERT_TRUE(install()) << log.dump();
        EXPECT_EQ(std::vector<std::string>{"INFO " + std::string(kInstalled)}, applicationMessages(log)) << log.dump();
    }
    EXPECT_EQ(1, *counting.calls);
    EXPECT_TRUE(groupExists(group.name()));

    const bvAPP::HelperLayout l = layout();
    const fs::path units = dir / "etc/systemd/system";
    EXPECT_EQ(units / "com.brevanto.TarrokService.socket", l.socketUnit());
    EXPECT_EQ(units / "com.brevanto.TarrokService.service", l.serviceUnit());
    const fs::path data = l.dataFolder();
    for (const Entry& e : {Entry{l.helperFolder(), true, 0755}, Entry{l.helperBinary(), false, 0755},
                           Entry{data, true, 0755}, Entry{data / "client.ovpn", false, 0644},
                           Entry{data / "client.up", false, 0755}, Entry{data / "client.down", false, 0755},
                           Entry{l.socketUnit(), false, 0644}, Entry{l.serviceUnit(), false, 0644}}) {
        struct stat st {};
        ASSERT_EQ(0, ::lstat(e.path.c_str(), &st)) << e.path;
        EXPECT_TRUE(e.folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) << e.path;
        EXPECT_EQ(0u, st.st_uid) << e.path;
        EXPECT_EQ(0u, st.st_gid) << e.path;
        EXPECT_EQ(e.mode, st.st_mode & 07777) << e.path;
        EXPECT_EQ(0u, e.path.string().rfind(dir.path().string() + "/", 0)) << e.path;
    }
    EXPECT_EQ(bvTest::fileDigest(BV_TEST_HELPER), bvTest::fileDigest(l.helperBinary()));
    EXPECT_EQ(bvTest::readFile(fs::path(BV_TEST_HELPER_DATA) / "client.up"), bvTest::readFile(data / "client.up"));
    // The client it was installed for, which the helper names to an update's installer.
    const fs::path clientRecord = data / bvVPN::HelperSettings::installedClientFileName();
    EXPECT_EQ(settings.clientProgram.string() + "\n", bvTest::readFile(clientRecord));
    std::string problem;
    EXPECT_EQ(settings.clientProgram, bvVPN::UpdateInstaller::installedClient(data, problem)) << problem;
    {
        struct stat st {};
        ASSERT_EQ(0, ::lstat(clientRecord.c_str(), &st));
        EXPECT_EQ(0u, st.st_uid);
        EXPECT_EQ(0644u, st.st_mode & 07777);
    }
    {
        // Root's: users only pass through it to the folders the helper makes them.
        struct stat st {};
        ASSERT_EQ(0, ::lstat(l.dropFolder().c_str(), &st));
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(0u, st.st_uid);
        EXPECT_EQ(0u, st.st_gid);
        EXPECT_EQ(0711u, st.st_mode & 07777);
        EXPECT_EQ(0u, l.dropFolder().string().rfind(dir.path().string() + "/", 0)) << l.dropFolder();
    }

    EXPECT_EQ((dir / "run/com.brevanto.TarrokService.socket").string(), unitSetting(l.socketUnit(), "ListenStream"));
    EXPECT_EQ("MasterSocket", unitSetting(l.socketUnit(), "FileDescriptorName"));
    EXPECT_EQ("0660", unitSetting(l.socketUnit(), "SocketMode"));
    EXPECT_EQ(group.name(), unitSetting(l.socketUnit(), "SocketGroup"));
    // The helper is told the same group, or it would refuse the group's members.
    const auto serviceSettings = unitSettings(l.serviceUnit());
    EXPECT_NE(serviceSettings.end(),
              std::find(serviceSettings.begin(), serviceSettings.end(),
                        std::make_pair(std::string("Environment"), "BREVANTO_HELPER_GROUP=" + group.name())));
    EXPECT_EQ(l.helperBinary().string(), unitSetting(l.serviceUnit(), "ExecStart"));
    EXPECT_EQ("process", unitSetting(l.serviceUnit(), "KillMode"));
    // The helper starts anew for every client after the last one left: no number
    // of starts or of connections may put the socket out of service for everyone.
    struct Limit
    {
        fs::path unit;
        const char* section;
        const char* key;
    };
    for (const Limit& limit : {Limit{l.serviceUnit(), "Unit", "StartLimitIntervalSec"},
                               Limit{l.serviceUnit(), "Unit", "StartLimitBurst"},
                               Limit{l.socketUnit(), "Socket", "TriggerLimitIntervalSec"},
                               Limit{l.socketUnit(), "Socket", "TriggerLimitBurst"}})
        EXPECT_EQ("0", sectionSetting(limit.unit, limit.section, limit.key))
            << limit.unit.filename() << " [" << limit.section << "] " << limit.key;
    // And systemd takes them as meant: every key known, in a section that has it.
    if (::access("/usr/bin/systemd-analyze", X_OK) == 0) {
        std::string said;
        const std::string verify = "/usr/bin/systemd-analyze verify '" + l.socketUnit().string() + "' '" +
                                   l.serviceUnit().string() + "' 2>&1";
        if (FILE* out = ::popen(verify.c_str(), "r")) {
            char buffer[512];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) said.append(buffer, n);
            ::pclose(out);
        }
        EXPECT_EQ(std::string::npos, said.find("Unknown key")) << said;
        EXPECT_EQ(std::string::npos, said.find("ignoring")) << said;
    }

    bvTest::LogCapture again;
    EXPECT_TRUE(install());
    EXPECT_EQ(1, *counting.calls);
    EXPECT_EQ((std::vector<std::string>{
                  "INFO A privileged helper is already installed. Checking if it needs to be updated.",
                  "INFO Installed version: 3.9.665, Current version: 3.9.665",
                  "INFO Privileged helper already installed and up-to-date."}),
              applicationMessages(again))
        << again.dump();
}

// The service's files come with the install data as a package ships them,
// whatever modes they come with: the tls-auth key is root's alone, the
// authorities and the update key readable by all, none writable but by root.
TEST_F(InstallTest, InstallsTheServicesFilesWithTheTlsAuthKeyRootsAlone)
{
    const bvTest::RootOnlyDir data("bvapp-servicefiles");
    for (const std::string& name : bvAPP::HelperLayout::requiredDataFiles())
        bvTest::copyFile(fs::path(BV_TEST_HELPER_DATA) / name, data / name);
    struct Row
    {
        const char* name;
        mode_t given;
        mode_t installed;
    };
    const Row rows[] = {
        {"ta.key", 0644, 0600},
        {"ca.crt", 0600, 0644},
        {"cipherca.crt", 0644, 0644},
        {"update-key.pem", 0640, 0644},
    };
    for (const Row& row : rows) {
        bvTest::writeFile(data / row.name, std::string("the service's ") + row.name + "\n");
        ::chmod((data / row.name).c_str(), row.given);
    }
    settings.helperData = data.path();
    bvTest::LogCapture log;
    ASSERT_TRUE(install()) << log.dump();

    for (const Row& row : rows) {
        const fs::path installed = layout().dataFolder() / row.name;
        struct stat st {};
        ASSERT_EQ(0, ::lstat(installed.c_str(), &st)) << installed;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << installed;
        EXPECT_EQ(0u, st.st_uid) << installed;
        EXPECT_EQ(row.installed, st.st_mode & 07777) << installed;
        EXPECT_EQ(std::string("the service's ") + row.name + "\n", bvTest::readFile(installed));
    }
    // Installed so, the helper counts as intact: a client does not ask again.
    std::string reason;
    EXPECT_TRUE(layout().isInstalledIntact(reason)) << reason;
}

struct AlterationCase
{
    const char* name;
    void (*alter)(const bvAPP::HelperLayout& layout);
    const char* installedVersion;  // as the check logs it; nullptr: no check (no service unit)
};

void PrintTo(const AlterationCase& c, std::ostream* os)
{
    *os << c.name;
}

class InstallReplaces : public InstallTest, public ::testing::WithParamInterface<AlterationCase>
{
};

TEST_P(InstallReplaces, WhatIsNotCurrentOrNotIntact)
{
    const AlterationCase& c = GetParam();
    ASSERT_TRUE(install());
    c.alter(layout());

    bvTest::LogCapture log;
    EXPECT_TRUE(install()) << log.dump();
    EXPECT_EQ(2, *counting.calls);
    const std::vector<std::string> messages = applicationMessages(log);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ("INFO " + std::string(kInstalled), messages.back()) << log.dump();
    if (c.installedVersion) {
        EXPECT_EQ("INFO A privileged helper is already installed. Checking if it needs to be updated.", messages[0]);
        EXPECT_EQ("INFO Installed version: " + std::string(c.installedVersion) + ", Current version: 3.9.665",
                  messages[1]);
    } else {
        EXPECT_EQ(1u, messages.size()) << log.dump();
    }
    EXPECT_FALSE(log.containsText("already installed and up-to-date"));

    std::string reason;
    EXPECT_TRUE(layout().isInstalledIntact(reason)) << reason;
    EXPECT_EQ(boost::optional<std::string>("3.9.665"), bvAPP::builtInHelperVersion(layout().helperBinary()));
}

INSTANTIATE_TEST_SUITE_P(
    Install, InstallReplaces,
    ::testing::Values(
        AlterationCase{"older_version",
                       [](const bvAPP::HelperLayout& l) {
                           bvTest::copyFile(BV_TEST_OLD_HELPER, l.helperBinary(), bvFS::ExistingTarget::Replace);
                       },
                       "3.9.70"},
        AlterationCase{"group_writable_binary",
                       [](const bvAPP::HelperLayout& l) { ::chmod(l.helperBinary().c_str(), 0775); }, "3.9.665"},
        AlterationCase{"binary_not_owned_by_root",
                       [](const bvAPP::HelperLayout& l) { ::chown(l.helperBinary().c_str(), 65534, 65534); },
                       "3.9.665"},
        AlterationCase{"data_folder_writable_by_others",
                       [](const bvAPP::HelperLayout& l) { ::chmod(l.dataFolder().c_str(), 0777); }, "3.9.665"},
        AlterationCase{"missing_script",
                       [](const bvAPP::HelperLayout& l) { fs::remove(l.dataFolder() / "client.down"); }, "3.9.665"},
        AlterationCase{"missing_socket_unit", [](const bvAPP::HelperLayout& l) { fs::remove(l.socketUnit()); },
                       "3.9.665"},
        AlterationCase{"changed_socket_unit",
                       [](const bvAPP::HelperLayout& l) {
                           bvTest::writeFile(l.socketUnit(), l.socketUnitText() + "SocketMode=0666\n");
                       },
                       "3.9.665"},
        AlterationCase{"missing_service_unit", [](const bvAPP::HelperLayout& l) { fs::remove(l.serviceUnit()); },
                       nullptr},
        AlterationCase{"missing_binary", [](const bvAPP::HelperLayout& l) { fs::remove(l.helperBinary()); },
                       "null"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase
{
    const char* name;
    // Makes the runner of the case; `settings` may be adjusted.
    bvAPP::InstallToolRunner (*runner)(bvAPP::PrivilegedHelperSettings& settings);
    const char* description;  // the end of the failure line
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class InstallFails : public ::testing::TestWithParam<FailureCase>
{
};

// None of these leaves an installed helper; they need no root.
TEST_P(InstallFails, LogsBothFailureLinesAndReturnsFalse)
{
    const FailureCase& c = GetParam();
    bvTest::TempDir dir("bvapp-fail");
    bvAPP::PrivilegedHelperSettings settings;
    settings.root = dir.path();
    settings.socketGroup = "brevanto";
    settings.helperProgram = BV_TEST_HELPER;
    settings.helperData = BV_TEST_HELPER_DATA;
    settings.installTool = BV_TEST_INSTALL_TOOL;
    settings.currentVersion = bvAPP::versionString();
    const bvAPP::InstallToolRunner runner = c.runner(settings);

    bvTest::LogCapture log;
    EXPECT_FALSE(bvAPP::installPrivilegedHelper(settings, runner));
    const std::vector<std::string> messages = applicationMessages(log);
    ASSERT_EQ(2u, messages.size()) << log.dump();
    EXPECT_EQ(0u, messages[0].rfind("ERROR Failed to install privileged helper: ", 0)) << messages[0];
    EXPECT_NE(std::string::npos, messages[0].find(c.description)) << messages[0];
    EXPECT_EQ("ERROR " + std::string(kCouldNotInstall), messages[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Install, InstallFails,
    ::testing::Values(
        FailureCase{"dismissed",
                    [](bvAPP::PrivilegedHelperSettings&) -> bvAPP::InstallToolRunner {
                        return [](const fs::path&, const std::vector<std::string>&, std::string& failure) {
                            failure = "the request for administrator rights was dismissed";
                            return false;
                        };
                    },
                    ": the request for administrator rights was dismissed"},
        // A runner that claims success without installing anything is not believed.
        FailureCase{"success_without_install",
                    [](bvAPP::PrivilegedHelperSettings&) -> bvAPP::InstallToolRunner {
                        return [](const fs::path&, const std::vector<std::string>&, std::string&) { return true; };
                    },
                    "the installed helper is of version null, not 3.9.665"},
        // The tool refuses (no data to install, or not root) and says so by its status.
        FailureCase{"tool_fails",
                    [](bvAPP::PrivilegedHelperSettings& settings) -> bvAPP::InstallToolRunner {
                        settings.helperData = settings.root / "no-such-data";
                        return &runDirectly;
                    },
                    "brevanto-helper-install ended with status 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// systemd-socket-activate set up as the installed socket unit says, running what
// the installed service unit starts, with the environment it gives.
class ActivatedFromUnits
{
public:
    explicit ActivatedFromUnits(const bvAPP::HelperLayout& layout)
    {
        bvIPC::ArgumentList arguments{"--listen=" + unitSetting(layout.socketUnit(), "ListenStream"),
                                      "--fdname=" + unitSetting(layout.socketUnit(), "FileDescriptorName"),
                                      "--setenv=PATH=/usr/sbin:/usr/bin:/sbin:/bin",
                                      // Only so it never waits on the lock of a helper another test runs.
                                      "--setenv=BREVANTO_HELPER_MUTEX_NAME=" + m_mutex.name()};
        for (const auto& [key, value] : unitSettings(layout.serviceUnit())) {
            if (key == "Environment") arguments.push_back("--setenv=" + value);
        }
        arguments.push_back(unitSetting(layout.serviceUnit(), "ExecStart"));
        m_process.setExecutablePath("/usr/bin/systemd-socket-activate");
        m_process.setArguments(arguments);
        m_process.launch();
    }
    ~ActivatedFromUnits()
    {
        if (m_process.isRunning()) m_process.terminate();
    }

private:
    const bvDMNTest::TestMutexName m_mutex;
    bvIPC::Process m_process;
};

TEST_F(InstallTest, TheInstalledHelperServesSaveAndRestoreUnderSocketActivation)
{
    ASSERT_TRUE(install());
    const bvAPP::HelperLayout l = layout();
    const fs::path socket = unitSetting(l.socketUnit(), "ListenStream");
    fs::create_directories(socket.parent_path());  // systemd's /run
    ActivatedFromUnits helper(l);

    bvDMNTest::Client client(socket);
    const bvACC::VPN::AccountsContainer accounts = bvDMNTest::makeAccounts(3);
    client.send(bvAPP::SaveStateCommand(accounts));
    const auto saved = receiveAs<bvAPP::SavedStateNotification>(client);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->saved());

    client.send(bvAPP::RestoreStateCommand());
    const auto restored = receiveAs<bvAPP::RestoredStateNotification>(client);
    ASSERT_TRUE(restored);
    std::ostringstream expected, actual;
    bvAPP::save(bvAPP::SaveStateCommand(accounts), expected);
    bvAPP::save(bvAPP::SaveStateCommand(restored->container()), actual);
    EXPECT_EQ(expected.str(), actual.str());

    // It kept its files where the service unit pointed it, below the root: the
    // accounts in the folder of the user who saved them (root here).
    struct stat st {};
    ASSERT_EQ(0, ::stat((l.stateFolder() / "0" / "account_info.bv").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);
    EXPECT_TRUE(fs::exists(l.cacheFolder() / "com.brevanto.TarrokService.log"));
}

}  // namespace

namespace {

gid_t gidOf(const std::string& name)
{
    const struct group* entry = ::getgrnam(name.c_str());
    return entry ? entry->gr_gid : static_cast<gid_t>(-1);
}

// A connect to `socket` from a child of uid nobody whose groups are `groups`:
// 0 when it is taken, else the errno.
int connectAsNobody(const fs::path& socket, const std::vector<gid_t>& groups)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(nobody->pw_gid) != 0 ||
            ::setuid(nobody->pw_uid) != 0)
            ::_exit(255);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
        ::_exit(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : errno);
    }
    int status = 0;
    const bool ended = bvTest::waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 10000);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Where systemd does not run, the command the tool gives serves the helper as
// its units would: a socket of root's and the group's with mode 0660, which a
// member of the group reaches and no one else does, the helper started on it
// under the name it takes it by, and again after it ended. Stopped by its stop
// file, the same command started again serves again: it clears the stop file
// the last stop left.
TEST_F(InstallTest, TheCommandForAMachineWithoutSystemdServesTheHelperToTheGroup)
{
    ASSERT_TRUE(install());
    const bvAPP::HelperLayout l = layout();
    const fs::path socket = l.socketPath();
    fs::create_directories(socket.parent_path());
    // Members reach the socket through its folders, as through /run.
    for (fs::path folder = socket.parent_path(); folder != dir.path().parent_path(); folder = folder.parent_path())
        ::chmod(folder.c_str(), 0755);
    std::vector<std::string> command =
        l.startWithoutSystemd(fs::path(BV_TEST_INSTALL_TOOL).parent_path() / "brevanto-helper-socket");
    // Only so it never waits on the lock of a helper another test runs.
    const bvDMNTest::TestMutexName mutex;
    command.insert(std::find(command.begin(), command.end(), "--"), "BREVANTO_HELPER_MUTEX_NAME=" + mutex.name());
    bvIPC::Process starts[2];
    struct Stopped
    {
        bvIPC::Process (&processes)[2];
        ~Stopped()
        {
            for (bvIPC::Process& process : processes)
                if (process.isRunning()) process.terminate();
        }
    } stopped{starts};

    for (bvIPC::Process& served : starts) {
        SCOPED_TRACE(&served == starts ? "the first start" : "a start after a stop by the stop file");
        fs::remove(socket);
        served.setExecutablePath(command.front());
        served.setArguments(bvIPC::ArgumentList(command.begin() + 1, command.end()));
        served.launch();

        ASSERT_TRUE(bvTest::waitUntil([&] { return fs::exists(socket); }, 10000)) << socket;
        struct stat st {};
        ASSERT_EQ(0, ::lstat(socket.c_str(), &st));
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(0u, st.st_uid);
        EXPECT_EQ(gidOf(group.name()), st.st_gid);
        EXPECT_EQ(0660u, st.st_mode & 07777);

        EXPECT_EQ(0, connectAsNobody(socket, {gidOf(group.name())}));
        EXPECT_EQ(EACCES, connectAsNobody(socket, {}));
        for (int session = 0; session < 2; ++session) {
            bvDMNTest::Client client(socket);
            client.send(bvAPP::RestoreStateCommand());
            EXPECT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(client)) << "session " << session;
        }

        // Stopped by its file, as an administrator stops it; the file stays.
        bvTest::writeFile(l.stopFile(), "");
        const std::string stat = "/proc/" + std::to_string(served.id()) + "/stat";
        ASSERT_TRUE(bvTest::waitUntil(
            [&] {
                const std::string line = bvTest::readFile(stat);
                return line.compare(line.rfind(')') + 2, 1, "Z") == 0;
            },
            30000));
        EXPECT_EQ(0, served.wait());
    }
}

}  // namespace
