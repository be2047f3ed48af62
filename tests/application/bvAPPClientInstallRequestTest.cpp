// What the client asks root for: the built client, run as a member with an install
// root or socket group in its environment, asks for nothing there (those would
// become root's files and the helper's socket group); the right pkexec asks an
// administrator for; and the installed client's request, from its package alone.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPHelperPackage.h"
#include "application/bvAPPHelperVersion.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPInstallPrivilegedHelper.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/application/bvAPPPrivateSystem.h"
#include "tests/support/bvTestLogCapture.h"
#include "ui/app/bvUIClientInfo.h"
#include "vpn/bvVPNHelperSettings.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestReachable.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;
using bvAPPTest::Outcome;

// A uid and gid of no account on the test machine.
const uid_t kMember = 61554;

std::string clientLog(const fs::path& cacheFolder)
{
    boost::system::error_code error;
    for (fs::recursive_directory_iterator it(cacheFolder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename() == "Brevanto VPN.log") return bvTest::readFile(it->path());
    }
    return "";
}

// cmake wraps its messages' lines: the words of `text`, each followed by one space.
std::string joinedWords(const std::string& text)
{
    std::string said;
    for (std::istringstream words(text); words;) {
        std::string word;
        if (words >> word) said += word + " ";
    }
    return said;
}

// The client as the member, with nothing of the test's environment but `settings`,
// run through `system` (the command prefix of a private system).
pid_t startClientAs(const std::vector<std::string>& system, uid_t uid, const std::vector<std::string>& settings,
                    const fs::path& output)
{
    std::vector<std::string> arguments = system;
    const std::vector<std::string> reachable = bvTest::checkoutReachableByAll();
    arguments.insert(arguments.end(), reachable.begin(), reachable.end());
    arguments.insert(arguments.end(), {"/usr/bin/setpriv", "--reuid", std::to_string(uid), "--regid",
                                       std::to_string(uid), "--clear-groups", "/usr/bin/env", "-i"});
    arguments.insert(arguments.end(), settings.begin(), settings.end());
    arguments.push_back(BV_TEST_CLIENT);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Either setting alone is enough to keep the client from asking: each would
// become root's files, units or socket group. Without an install root of its
// own the client looks at the helper on "/", which an update may have left newer
// than this build (one it rightly leaves alone): the client runs on a "/" of the
// test's own, with no helper installed.
TEST(ClientInstallRequest, AMembersClientHandsRootNeitherTheInstallRootNorTheGroupOfItsEnvironment)
{
    BV_REQUIRE_ROOT("runs the built client as another uid");
    BV_REQUIRE(::access("/usr/bin/setpriv", X_OK) == 0 ? "" : "needs /usr/bin/setpriv");
    bvAPPTest::PrivateSystem system(BV_INSTALL_PREFIX);
    const std::vector<std::string> privately = system.hold();
    ASSERT_FALSE(privately.empty()) << "cannot set up the private system";
    struct Row
    {
        const char* name;
        bool ownRoot;       // BREVANTO_CLIENT_INSTALL_ROOT names a folder of the member's
        const char* group;  // BREVANTO_CLIENT_HELPER_GROUP, or nullptr
    };
    const Row rows[] = {
        {"both", true, "users"},
        {"the install root alone", true, nullptr},
        {"the group alone", false, "users"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir base("bvapp-clientrequest");
        ::chmod(base.path().c_str(), 0711);
        const fs::path home = base / "home";
        for (const char* folder : {"", "cache", "config", "data", "lock", "root"}) {
            fs::create_directories(home / folder);
            ::chown((home / folder).c_str(), kMember, kMember);
            ::chmod((home / folder).c_str(), 0700);
        }
        std::vector<std::string> settings{
            "PATH=/usr/bin:/bin",
            "HOME=" + home.string(),
            "QT_QPA_PLATFORM=offscreen",
            "XDG_CACHE_HOME=" + (home / "cache").string(),
            "XDG_CONFIG_HOME=" + (home / "config").string(),
            "XDG_DATA_HOME=" + (home / "data").string(),
            "BREVANTO_CLIENT_LOCK_DIR=" + (home / "lock").string(),
            // Nothing listens there: no helper on the machine is reached.
            "BREVANTO_CLIENT_HELPER_SOCKET=" + (home / "helper.sock").string(),
        };
        if (row.ownRoot) settings.push_back("BREVANTO_CLIENT_INSTALL_ROOT=" + (home / "root").string());
        if (row.group) settings.push_back(std::string("BREVANTO_CLIENT_HELPER_GROUP=") + row.group);

        const pid_t client = startClientAs(privately, kMember, settings, base / "client.out");
        ASSERT_GT(client, 0);
        // Once it has given up on the helper it shows its box, which nobody closes here.
        const bool gaveUp = bvTest::waitUntil(
            [&] {
                return clientLog(home / "cache").find("Privileged helper tool could not be installed.") !=
                       std::string::npos;
            },
            30000);
        ::kill(client, SIGKILL);
        ::waitpid(client, nullptr, 0);
        const std::string log = clientLog(home / "cache");

        ASSERT_TRUE(gaveUp) << log << bvTest::readFile(base / "client.out");
        EXPECT_NE(std::string::npos,
                  log.find("Failed to install privileged helper: a client that is not root asks root to install the "
                           "helper below / for the group brevanto only, not below " +
                           (row.ownRoot ? (home / "root").string() : std::string("/")) + " for the group " +
                           (row.group ? row.group : "brevanto")))
            << log;
        EXPECT_EQ(std::string::npos, log.find("pkexec")) << log;
        EXPECT_EQ(std::string::npos, log.find("administrator")) << log;
        EXPECT_EQ(std::string::npos, log.find("--root")) << log;
        EXPECT_EQ(std::string::npos, log.find("--group")) << log;
        EXPECT_TRUE(fs::is_empty(home / "root"));
    }
}

// pkexec asks for the project's right only for the tool at the path its action
// names: a member's client runs that one when only root can change it.
TEST(ClientInstallRequest, AMembersClientRunsTheInstalledToolWhenOnlyRootCanChangeIt)
{
    BV_REQUIRE_ROOT("makes files of root's and of another uid");
    const bvTest::RootOnlyDir dir("bvapp-tools");
    const auto tool = [&](const std::string& folder, uid_t owner, mode_t mode) {
        fs::create_directories(dir / folder);
        ::chown((dir / folder).c_str(), owner, owner);
        const fs::path file = dir / folder / "brevanto-helper-install";
        bvTest::writeFile(file, "#!/bin/sh\n");
        ::chmod(file.c_str(), mode);
        return file;
    };
    const fs::path built = "/build/targets/helper-install/brevanto-helper-install";
    struct Row
    {
        const char* name;
        bool asRoot;
        fs::path installed;
        fs::path expected;
    };
    const fs::path proper = tool("libexec", 0, 0755);
    const Row rows[] = {
        {"a member, the installed tool root's alone", false, proper, proper},
        {"a member, no installed tool", false, dir / "missing" / "brevanto-helper-install", built},
        {"a member, the installed tool writable by its group", false, tool("group", 0, 0775), built},
        {"a member, the installed tool in a member's folder", false, tool("home", kMember, 0755), built},
        {"root", true, proper, built},
    };
    for (const Row& row : rows) EXPECT_EQ(row.expected, bvUI::installToolToRun(row.asRoot, row.installed, built)) << row.name;
}

// What pkexec asks for: the client's install step leaves the project's polkit
// action where polkit reads actions, naming the install tool it installs, and
// granting it to nobody without an administrator's password.
TEST(ClientInstallRequest, TheInstallStepLeavesAnActionNamingTheInstalledToolForAdministratorsOnly)
{
    BV_REQUIRE(::access("/usr/bin/xmllint", X_OK) == 0 ? "" : "needs /usr/bin/xmllint (libxml2-utils)");
    bvTest::TempDir destination("bvapp-clientinstall");
    bvTest::TempDir scratch("bvapp-clientinstall-out");
    const Outcome installed = bvAPPTest::runCaptured(
        {BV_CMAKE_COMMAND, "--install", BV_BUILD_DIR, "--component", "client"}, scratch.path(),
        {{"DESTDIR", destination.path().string()}}, 120000);
    ASSERT_EQ(0, installed.status) << installed.output;

    const fs::path action = destination.path() / BV_INSTALL_PREFIX / "share/polkit-1/actions" /
                            "com.brevanto.vpn.install-helper.policy";
    ASSERT_TRUE(fs::is_regular_file(action)) << installed.output;
    const Outcome wellFormed = bvAPPTest::runCaptured({"/usr/bin/xmllint", "--noout", action.string()}, scratch.path());
    EXPECT_EQ(0, wellFormed.status) << wellFormed.output;
    const auto value = [&](const std::string& path) {
        const std::string query = "string(/policyconfig/action[@id='com.brevanto.vpn.install-helper']/" + path + ")";
        std::string said =
            bvAPPTest::runCaptured({"/usr/bin/xmllint", "--xpath", query, action.string()}, scratch.path()).output;
        if (!said.empty() && said.back() == '\n') said.pop_back();  // xmllint ends what it prints with a line break
        return said;
    };
    const std::string tool = value("annotate[@key='org.freedesktop.policykit.exec.path']");
    ASSERT_EQ(0u, tool.rfind(std::string(BV_INSTALL_PREFIX) + "/", 0)) << tool;
    // The tool the client has pkexec run, and the one the action names.
    EXPECT_EQ(bvAPP::HelperPackage::installTool().string(), tool);
    // The tool at that path below the install's root is the install tool: it answers with its usage.
    const Outcome usage = bvAPPTest::runCaptured({(destination.path() / tool).string()}, scratch.path());
    EXPECT_EQ(2, usage.status) << usage.output;
    EXPECT_EQ(0u, usage.output.rfind("usage: brevanto-helper-install --helper PROGRAM", 0)) << usage.output;
    for (const char* answer : {"allow_any", "allow_inactive", "allow_active"})
        EXPECT_EQ("auth_admin", value(std::string("defaults/") + answer)) << answer;
    EXPECT_NE(std::string::npos, value("message").find("install its helper")) << value("message");

    // Beside the tool, the package it installs from: the helper of the client's
    // version and its install data, where the tool and the client look for them.
    const auto installedAt = [&](const fs::path& path) { return destination.path() / path; };
    EXPECT_EQ(boost::optional<std::string>(bvAPP::versionString()),
              bvAPP::builtInHelperVersion(installedAt(bvAPP::HelperPackage::helperProgram())));
    EXPECT_EQ(fs::path(tool).parent_path(), bvAPP::HelperPackage::helperProgram().parent_path().parent_path());
    for (const std::string& name : bvAPP::HelperLayout::requiredDataFiles())
        EXPECT_EQ(bvTest::readFile(fs::path(BV_SOURCE_DIR) / "resources/helper" / name),
                  bvTest::readFile(installedAt(bvAPP::HelperPackage::helperData() / name)))
            << name;
    EXPECT_TRUE(fs::is_regular_file(installedAt(bvAPP::HelperPackage::client())));

    // The service's files ship with the install data when the build was
    // configured with them; without them the install says what a helper
    // installed from the package cannot do.
    const std::string said = joinedWords(installed.output);
    const fs::path serviceFiles = BV_SERVICE_FILES;
    for (const std::string& name : bvAPP::HelperLayout::optionalDataFiles()) {
        const fs::path shipped = installedAt(bvAPP::HelperPackage::helperData() / name);
        if (serviceFiles.empty()) {
            EXPECT_FALSE(fs::exists(shipped)) << shipped;
            continue;
        }
        EXPECT_EQ(bvTest::readFile(serviceFiles / name), bvTest::readFile(shipped)) << name;
        struct stat st {};
        ASSERT_EQ(0, ::lstat(shipped.c_str(), &st)) << shipped;
        EXPECT_EQ(bvAPP::HelperLayout::isSecretDataFile(name) ? 0600u : 0644u, st.st_mode & 07777) << name;
    }
    if (serviceFiles.empty()) {
        EXPECT_NE(std::string::npos,
                  said.find("the package's install data has none of the service's files (ca.crt, cipherca.crt, "
                            "ta.key, update-key.pem), so a helper installed from it can use no VPN server and "
                            "accepts no update. Configure with -DBV_SERVICE_FILES=<folder holding them>."))
            << installed.output;
    }
}

// An install under another prefix than the configured one would leave an action
// and a client naming a tool that is not there: it stops first, and says why.
TEST(ClientInstallRequest, AnInstallUnderAnotherPrefixStopsBeforeItInstallsAnything)
{
    bvTest::TempDir destination("bvapp-clientinstall");
    bvTest::TempDir scratch("bvapp-clientinstall-out");
    const std::string other = std::string(BV_INSTALL_PREFIX) == "/usr" ? "/usr/local" : "/usr";
    const Outcome installed = bvAPPTest::runCaptured(
        {BV_CMAKE_COMMAND, "--install", BV_BUILD_DIR, "--component", "client", "--prefix", other}, scratch.path(),
        {{"DESTDIR", destination.path().string()}}, 120000);
    EXPECT_NE(0, installed.status) << installed.output;
    const std::string said = joinedWords(installed.output);
    EXPECT_NE(std::string::npos,
              said.find("This build was configured for the prefix " + std::string(BV_INSTALL_PREFIX) + ","))
        << installed.output;
    EXPECT_NE(std::string::npos, said.find("-DCMAKE_INSTALL_PREFIX=" + other + ".")) << installed.output;
    EXPECT_TRUE(fs::is_empty(destination.path()));
}

// The client installed with the configured prefix, its build tree out of sight,
// asks through pkexec (as pkexec runs the tool the action names: as root, told
// which user asked) and gets the package's helper, with the package's client
// recorded. On "/" of a system of the test's own: overlays in a mount namespace.
TEST(ClientInstallRequest, AnInstalledClientInstallsItsHelperThroughPkexecFromThePackagesOwnFiles)
{
    BV_REQUIRE_ROOT("installs on / in a mount namespace of its own");
    BV_REQUIRE(fs::is_directory(BV_INSTALL_PREFIX) ? "" : "needs the install prefix " BV_INSTALL_PREFIX);
    bvAPPTest::PrivateSystem system(BV_INSTALL_PREFIX);
    const Outcome installed =
        system.run({BV_CMAKE_COMMAND, "--install", BV_BUILD_DIR, "--component", "client"}, {}, 120000);
    if (installed.status >= 90 && installed.status < 100) GTEST_SKIP() << "cannot set up the private system here";
    ASSERT_EQ(0, installed.status) << installed.output;

    system.hide(BV_BUILD_DIR);
    system.hide(BV_SOURCE_DIR);
    bvTest::TempDir scratch("bvapp-clientinstall-out");
    const Outcome asked = system.runInside([&] {
        // What a member's client asks for, with the tool it has pkexec run.
        bvAPP::PrivilegedHelperSettings settings = bvAPP::PrivilegedHelperSettings::packaged();
        settings.installTool = bvUI::installToolToRun(false, bvAPP::HelperPackage::installTool(), "/no/build/tree");
        const auto pkexec = [&](const fs::path& tool, const std::vector<std::string>& arguments, std::string& failure) {
            std::vector<std::string> command{tool.string()};
            command.insert(command.end(), arguments.begin(), arguments.end());
            const Outcome ran = bvAPPTest::runCaptured(command, scratch.path(), {{"PKEXEC_UID", "61554"}});
            std::cout << tool.string() << " said: " << ran.output << std::endl;
            failure = ran.output;
            return ran.status == 0;
        };
        bvTest::LogCapture log;
        const bool done = bvAPP::installPrivilegedHelper(settings, pkexec);
        std::cout << log.dump() << std::endl;
        return done ? 0 : 1;
    });
    ASSERT_EQ(0, asked.status) << asked.output;
    EXPECT_NE(std::string::npos, asked.output.find(bvAPP::HelperPackage::installTool().string() + " said: "))
        << asked.output;

    const bvAPP::HelperLayout layout("/", "brevanto");
    EXPECT_EQ(bvTest::fileDigest(system.written(bvAPP::HelperPackage::helperProgram())),
              bvTest::fileDigest(system.written(layout.helperBinary())));
    for (const std::string& name : bvAPP::HelperLayout::requiredDataFiles())
        EXPECT_EQ(bvTest::readFile(system.written(bvAPP::HelperPackage::helperData() / name)),
                  bvTest::readFile(system.written(layout.dataFolder() / name)))
            << name;
    EXPECT_EQ(bvAPP::HelperPackage::client().string() + "\n",
              bvTest::readFile(system.written(layout.dataFolder() / bvVPN::HelperSettings::installedClientFileName())));
    EXPECT_NE(std::string::npos, bvTest::readFile(system.written(layout.serviceUnit()))
                                     .find("\nExecStart=" + layout.helperBinary().string() + "\n"));
}

}  // namespace
