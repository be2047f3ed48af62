// Update packages on the helper's side: how a client's package is brought in
// with that client's rights, and what makes root start a staged installer.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORLogSession.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestListenerAs.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNLoopbackListener.h"
#include "vpn/bvVPNProcessIdentity.h"
#include "vpn/bvVPNUpdateInstaller.h"
#include "vpn/bvVPNUpdateStager.h"

namespace {

namespace fs = boost::filesystem;

class UpdateInstallerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bvAI::AppInfo::setDefault(bvAI::AppInfo("bv0212", "Brevanto VPN", "3.9.665"));
        bvTest::writeFile(dir / "pub.pem", key.publicPem());
        fs::create_directories(staging);
        ::chmod(staging.c_str(), 0700);
        marker = dir / "ran";
        package.files["installer/BVUpdInstaller"] =
            "#!/bin/sh\necho \"$(pwd)|$1\" >> " + marker.string() + "\n";
        package.files["Commands"] = "restart|ui\n";
    }

    // Stages `p` as the stager would (into `folder` of the staging folder) and
    // asks the installer to start it.
    bool start(const bvPKGTest::SignedPackage& p, std::string& reason, int port = 0, uid_t portOwner = 0,
               const std::string& folder = "package")
    {
        fs::remove_all(staging / folder);
        p.write(key, staging / folder);
        ::chmod((staging / folder / "installer" / "BVUpdInstaller").c_str(), 0700);
        return installer().start(staging / folder, port, reason, refusal, portOwner);
    }

    // The kind of the last refusal start() met.
    bvVPN::UpdateRefusal refusal = bvVPN::UpdateRefusal::CouldNotStart;

    bvVPN::UpdateInstaller installer() const
    {
        bvVPN::UpdateInstaller installer(dir / "pub.pem", staging, "3.9.665");
        installer.setPrograms(kClient, kHelper);
        return installer;
    }

    const fs::path kClient = "/opt/brevanto/BrevantoVPN";
    const fs::path kHelper = "/usr/local/libexec/brevanto-vpn/com.brevanto.TarrokService";

    bvTest::TempDir dir{"bvupdate"};
    fs::path staging = dir / "staging";
    fs::path marker;
    bvPKGTest::TestKey key;
    bvPKGTest::SignedPackage package;
};

TEST_F(UpdateInstallerTest, StartsANewerSignedPackageWithParametersTheHelperWrote)
{
    package.version = "3.10.0";
    std::string reason;
    ASSERT_TRUE(start(package, reason, 50123, 61501)) << reason;
    ASSERT_TRUE(bvTest::waitUntil([&] { return !bvTest::readFile(marker).empty(); }, 10000));
    // The package a started installer runs from stays.
    EXPECT_TRUE(fs::is_regular_file(staging / "package" / "installer" / "BVUpdInstaller"));
    const fs::path parameters = staging / "installer.config";
    EXPECT_EQ((staging / "package" / "installer").string() + "|" + parameters.string() + "\n",
              bvTest::readFile(marker));
    // Every key, in order: the installer puts back and restarts the two programs named.
    EXPECT_EQ("kInstallParameterOldVersion|3.9.665\n"
              "kInstallParameterNewVersion|3.10.0\n"
              "kInstallParameterUpdatePackage|" + (staging / "package").string() + "\n"
              "kInstallParameterRestartUIBinary|" + kClient.string() + "\n"
              "kInstallParameterServiceBinary|" + kHelper.string() + "\n"
              "kInstallParameterPortList|50123,\n"
              "kInstallParameterPortOwner|61501\n",
              bvPKGTest::gunzip(parameters));
    struct stat st {};
    ASSERT_EQ(0, ::stat(parameters.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);
}

TEST_F(UpdateInstallerTest, RefusesAPackageThatIsNotNewerOrNotWhatWasSigned)
{
    struct Row
    {
        const char* name;
        std::string version;
        std::function<void()> afterStaging;
        const char* reason;
        bvVPN::UpdateRefusal refusal;
    };
    using Refusal = bvVPN::UpdateRefusal;
    const fs::path staged = staging / "package";
    const Row rows[] = {
        {"the running version", "3.9.665", [] {}, "is not newer than 3.9.665", Refusal::AlreadyTried},
        {"an older version", "3.9.600", [] {}, "is not newer than 3.9.665", Refusal::AlreadyTried},
        {"the installer changed after signing", "3.10.0",
         [&] { bvTest::writeFile(staged / "installer/BVUpdInstaller", "#!/bin/sh\nrm -rf /\n"); },
         "installer/BVUpdInstaller is not the file the manifest lists", Refusal::NotSigned},
        {"a version changed after signing", "3.10.0",
         [&] {
             std::string signature = bvTest::readFile(staged / "Manifest.sig");
             signature.replace(0, signature.find('\n'), "version 4.0.0");
             bvTest::writeFile(staged / "Manifest.sig", signature);
         },
         "the package's signature does not verify", Refusal::NotSigned},
        {"a listed file of its size with other bytes", "3.10.0",
         [&] { bvTest::writeFile(staged / "Commands", "restart|UI\n"); }, "Commands is not the file the manifest lists",
         Refusal::NotSigned},
        {"a file put beside the listed ones", "3.10.0",
         [&] { bvTest::writeFile(staged / "installer/extra.so", "x"); }, "installer/extra.so is not listed",
         Refusal::NotSigned},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvPKGTest::SignedPackage p = package;
        p.version = row.version;
        fs::remove_all(staged);
        p.write(key, staged);
        row.afterStaging();
        std::string reason;
        EXPECT_FALSE(installer().start(staged, 0, reason, refusal));
        EXPECT_NE(std::string::npos, reason.find(row.reason)) << reason;
        EXPECT_EQ(row.refusal, refusal) << reason;
        // Not kept in root's staging folder, where a refused older package's
        // helper would lie ready for anyone to name.
        EXPECT_FALSE(fs::exists(staged));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(marker)) << "no installer ran";
}

// While the installer started last runs, nothing is started, whatever its
// version, and its package stays as it is. Once it has ended, its version may be
// started again (this helper is still older, so it was not installed: an
// install that broke off locks no one out), but not in the boot it ran in (each
// start ends the helper for every member); an older one never.
TEST_F(UpdateInstallerTest, NothingIsStartedWhileTheLastInstallerRunsNorAnOlderPackageEver)
{
    const fs::path release = dir / "release";
    package.files["installer/BVUpdInstaller"] = "#!/bin/sh\necho \"$(pwd)|$1\" >> " + marker.string() +
                                                "\nfor i in $(seq 600); do [ -e " + release.string() + " ] && break; sleep 0.05; done\n";
    const auto linesRun = [&] {
        const std::string ran = bvTest::readFile(marker);
        return std::count(ran.begin(), ran.end(), '\n');
    };
    const auto installerEnded = [&] {
        return bvTest::waitUntil([&] { return !bvVPN::UpdateInstaller::installerRuns(staging); }, 10000);
    };
    package.version = "3.10.0";
    std::string reason;
    ASSERT_TRUE(start(package, reason)) << reason;
    ASSERT_TRUE(bvTest::waitUntil([&] { return linesRun() == 1; }, 10000));
    const std::string firstParameters = bvTest::readFile(staging / "installer.config");
    for (const char* version : {"3.10.0", "3.10.1"}) {
        SCOPED_TRACE(version);
        bvPKGTest::SignedPackage other = package;
        other.version = version;
        EXPECT_FALSE(start(other, reason, 0, 0, "other")) << "started while the first installer runs";
        EXPECT_NE(std::string::npos, reason.find("the installer of an earlier update still runs")) << reason;
        EXPECT_EQ(bvVPN::UpdateRefusal::AnotherUpdateInstalling, refusal);
        EXPECT_TRUE(fs::is_regular_file(staging / "package" / "installer" / "BVUpdInstaller"));
        EXPECT_EQ(firstParameters, bvTest::readFile(staging / "installer.config"));
    }
    EXPECT_EQ(1, linesRun());

    bvTest::writeFile(release, "");
    ASSERT_TRUE(installerEnded());
    EXPECT_FALSE(start(package, reason)) << "the same version again in the boot its installer ran in";
    EXPECT_NE(std::string::npos,
              reason.find("the installer of version 3.10.0 already ran since this computer started and did not "
                          "install it; it may be tried again after a restart"))
        << reason;
    EXPECT_EQ(bvVPN::UpdateRefusal::TriedThisBoot, refusal);
    EXPECT_FALSE(fs::exists(staging / "package"));
    // The record as an earlier boot left it: the same installer, another boot.
    const std::string noted = bvTest::readFile(installer().recordFile());
    const std::string thisBoot = bvVPN::bootId();
    ASSERT_NE(std::string::npos, noted.find("\n" + thisBoot + " ")) << noted;
    std::string earlierBoot = noted;
    earlierBoot.replace(noted.find(thisBoot), thisBoot.size(), "00000000-0000-4000-8000-000000000000");
    bvTest::writeFile(installer().recordFile(), earlierBoot);
    ::chmod(installer().recordFile().c_str(), 0600);
    EXPECT_TRUE(start(package, reason)) << "the same version, never installed, after a restart: " << reason;
    ASSERT_TRUE(bvTest::waitUntil([&] { return linesRun() == 2; }, 10000));
    ASSERT_TRUE(installerEnded());
    package.version = "3.9.700";
    EXPECT_FALSE(start(package, reason)) << "an older one, though newer than the helper";
    EXPECT_NE(std::string::npos, reason.find("was started before (last 3.10.0)")) << reason;
    EXPECT_EQ(bvVPN::UpdateRefusal::AlreadyTried, refusal);
    package.version = "3.10.1";
    EXPECT_TRUE(start(package, reason)) << reason;
    ASSERT_TRUE(bvTest::waitUntil([&] { return linesRun() == 3; }, 10000));
    ASSERT_TRUE(installerEnded());  // before its release goes with the test's folder
    const std::string record = bvTest::readFile(staging / "installed-version");
    EXPECT_EQ("3.10.1\n", record.substr(0, record.find('\n') + 1));
}

// An installer that does not start leaves the record as it was: neither does
// the helper, which stood for it meanwhile, stay named as the running
// installer, nor does the version count as tried in this boot.
TEST_F(UpdateInstallerTest, AnInstallerThatDoesNotStartLeavesTheRecordAsItWas)
{
    package.version = "3.10.0";
    // No parameter file can be renamed over a folder that holds something.
    fs::create_directories(installer().parameterFile() / "held");
    std::string reason;
    EXPECT_FALSE(start(package, reason));
    EXPECT_NE(std::string::npos, reason.find("cannot write the installer's parameters")) << reason;
    EXPECT_EQ(bvVPN::UpdateRefusal::CouldNotStart, refusal);
    EXPECT_FALSE(bvVPN::UpdateInstaller::installerRuns(staging));
    EXPECT_FALSE(fs::exists(marker)) << "the installer ran";

    fs::remove_all(installer().parameterFile());
    EXPECT_TRUE(start(package, reason)) << reason;
    EXPECT_TRUE(bvTest::waitUntil([&] { return !bvTest::readFile(marker).empty(); }, 10000));
    EXPECT_TRUE(bvTest::waitUntil([&] { return !bvVPN::UpdateInstaller::installerRuns(staging); }, 10000));
}

// The version is recorded before the installer starts: when it cannot be, the
// installer does not start, or a crash between the two would let it run again.
TEST_F(UpdateInstallerTest, APackageWhoseVersionCannotBeRecordedIsNotStarted)
{
    package.version = "3.10.0";
    fs::create_directories(installer().recordFile());  // no file can be renamed over it
    std::string reason;
    EXPECT_FALSE(start(package, reason));
    EXPECT_NE(std::string::npos, reason.find("cannot record the package's version")) << reason;
    EXPECT_EQ(bvVPN::UpdateRefusal::CouldNotStart, refusal);
    EXPECT_FALSE(fs::exists(staging / "package"));
    EXPECT_FALSE(bvTest::waitUntil([&] { return fs::exists(marker); }, 1000)) << "the installer ran";
}

// Staging as another user: needs root to take that user's rights.
class UpdateStagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to open files as another user";
        caller.uid = 61601;
        caller.gid = 61601;
        caller.pid = ::getpid();
        ::chmod(dir.path().c_str(), 0755);
        bvTest::writeFile(dir / "pub.pem", key.publicPem());
        home = dir / "home";
        package.files["installer/BVUpdInstaller"] = "#!/bin/sh\n";
        package.files["Commands"] = "restart|ui\n";
        writeAsCaller();
    }

    // The package in the caller's home, everything the caller's.
    void writeAsCaller() { writeAs(caller.uid, home, package); }

    // `p` as "update" in the home `folder` of `uid`, everything theirs.
    void writeAs(uid_t uid, const fs::path& folder, const bvPKGTest::SignedPackage& p) const
    {
        fs::remove_all(folder);
        p.write(key, folder / "update");
        ::chmod((folder / "update/installer/BVUpdInstaller").c_str(), 0755);
        for (fs::recursive_directory_iterator it(folder), end; it != end; ++it)
            ::lchown(it->path().c_str(), uid, uid);
        ::chown(folder.c_str(), uid, uid);
        ::chmod(folder.c_str(), 0700);  // only its owner may look inside
    }

    bvVPN::UpdateStager stager() const { return bvVPN::UpdateStager(dir / "staging", dir / "pub.pem"); }

    bvTest::TempDir dir{"bvstager"};
    bvIPC::PeerCredentials caller;
    bvPKGTest::TestKey key;
    bvPKGTest::SignedPackage package;
    fs::path home;
};

TEST_F(UpdateStagerTest, CopiesTheListedFilesOfTheCallersPackageIntoThePrivateFolder)
{
    bvVPN::UpdateStager::Staged staged;
    std::string reason;
    ASSERT_TRUE(stager().stage(caller, home / "update", staged, reason)) << reason;
    EXPECT_EQ(dir / "staging" / "package", staged.package);
    for (const auto& row : {std::make_pair(std::string("installer/BVUpdInstaller"), 0700u),
                            std::make_pair(std::string("Commands"), 0600u),
                            std::make_pair(std::string("Manifest"), 0600u),
                            std::make_pair(std::string("Manifest.sig"), 0600u)}) {
        struct stat st {};
        const fs::path file = staged.package / row.first;
        ASSERT_EQ(0, ::lstat(file.c_str(), &st)) << file;
        EXPECT_EQ(row.second, st.st_mode & 07777) << file;
        EXPECT_EQ(0u, st.st_uid) << file;
        EXPECT_EQ(bvTest::readFile(home / "update" / row.first), bvTest::readFile(file));
    }
    struct stat folder {};
    ASSERT_EQ(0, ::stat((dir / "staging").c_str(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 07777);
}

TEST_F(UpdateStagerTest, RefusesWhatTheCallerCouldNotUseAndNamesNoPath)
{
    const fs::path update = home / "update";
    struct Row
    {
        const char* name;
        std::function<void()> change;
        fs::path folder;
        const char* reason;
    };
    const Row rows[] = {
        {"a folder only root may read", [&] { ::chown(home.c_str(), 0, 0); }, update,
         "the package cannot be used: the user who asked may not read it"},
        {"a folder reached through a link", [&] { fs::create_symlink(update, home / "link"); }, home / "link",
         "the package cannot be used: it is reached through a link"},
        {"a listed file that is root's",
         [&] { ::chown((update / "Commands").c_str(), 0, 0); }, update, "Commands is not the user's own"},
        {"a link in place of a listed file",
         [&] {
             fs::rename(update / "Commands", home / "Commands");
             fs::create_symlink(home / "Commands", update / "Commands");
         },
         update, "Commands cannot be used: it is reached through a link"},
        {"a listed file grown past its size",
         [&] { bvTest::writeFile(update / "Commands", std::string(4096, 'c')); }, update, "Commands is not the size the manifest lists"},
        {"an unsigned package", [&] { bvTest::writeFile(update / "Manifest.sig", "version 9\nsignature 00\n"); },
         update, "malformed"},
        {"a relative path", [] {}, "home/update", "absolute path"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeAsCaller();
        row.change();
        bvVPN::UpdateStager::Staged staged;
        std::string reason;
        EXPECT_FALSE(stager().stage(caller, row.folder, staged, reason));
        EXPECT_NE(std::string::npos, reason.find(row.reason)) << reason;
        EXPECT_EQ(std::string::npos, reason.find(dir.path().native())) << reason;
        // What was copied before the refusal is not kept.
        EXPECT_FALSE(fs::exists(dir / "staging" / "package"));
    }
}

// What a helper that ended midway left in the staging folder's incoming folder
// is cleared when a request starts; a request of this helper's, under way, keeps
// its folder.
TEST_F(UpdateStagerTest, AnEarlierLifesLeftoversAreClearedWhenARequestStarts)
{
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_LT(0, ended);
    ASSERT_EQ(ended, ::waitpid(ended, nullptr, 0));
    struct Row
    {
        const char* name;
        std::string folder;  // "<helper pid>-<request>"
        bool cleared;
    };
    const Row rows[] = {
        {"an ended helper's request", std::to_string(ended) + "-7", true},
        {"a request of this helper's", std::to_string(::getpid()) + "-999999", false},
    };
    const fs::path incoming = dir / "staging" / "incoming";
    for (const Row& row : rows) {
        fs::create_directories(incoming / row.folder / "installer");
        bvTest::writeFile(incoming / row.folder / "installer" / "BVUpdInstaller", "#!/bin/sh\n");
    }
    for (const fs::path& folder : {dir / "staging", incoming}) ::chmod(folder.c_str(), 0700);
    bvVPN::UpdateStager::Staged staged;
    std::string reason;
    ASSERT_TRUE(stager().stage(caller, home / "update", staged, reason)) << reason;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(!row.cleared, fs::exists(incoming / row.folder));
    }
}

// Root's installer connects to 127.0.0.1 at the port it is told: only a port
// the asking user's own program listens on at 127.0.0.1 is told, and only when
// no one else listens on it anywhere.
TEST(MonitorPort, IsTakenOnlyWhenTheAskingUsersOwnProgramListensOnLoopback)
{
    BV_REQUIRE_ROOT("listens as other uids");
    const uid_t kUser = 61561;
    const uid_t kOther = 61562;
    struct Row
    {
        const char* name;
        std::function<int(std::vector<std::unique_ptr<bvTest::ListenerAs>>&)> listen;  // gives the port named
        bool taken;
    };
    const auto as = [](std::vector<std::unique_ptr<bvTest::ListenerAs>>& held, uid_t uid, const char* address,
                       int port = 0) {
        held.push_back(std::make_unique<bvTest::ListenerAs>(uid, uid, address, port));
        return held.back()->port();
    };
    const Row rows[] = {
        {"its own listener on 127.0.0.1", [&](auto& held) { return as(held, kUser, "127.0.0.1"); }, true},
        // An IPv6 socket takes the installer's IPv4 connection at the mapped address.
        {"its own listener on ::ffff:127.0.0.1", [&](auto& held) { return as(held, kUser, "::ffff:127.0.0.1"); }, true},
        {"another uid's listener on ::ffff:127.0.0.1",
         [&](auto& held) { return as(held, kOther, "::ffff:127.0.0.1"); }, false},
        // 127.0.0.1 is left for anyone to take before the installer connects there.
        {"its own listener on ::1 alone", [&](auto& held) { return as(held, kUser, "::1"); }, false},
        // Reachable from the network as well: no loopback port.
        {"its own listener on every address", [&](auto& held) { return as(held, kUser, "0.0.0.0"); }, false},
        {"another uid's listener on 127.0.0.1", [&](auto& held) { return as(held, kOther, "127.0.0.1"); }, false},
        {"a port no one listens on any more",
         [&](auto& held) {
             const int port = as(held, kUser, "127.0.0.1");
             held.clear();
             return port;
         },
         false},
        // The installer's connection to 127.0.0.1 would reach the other uid.
        {"its own ::1 listener beside another uid's on 127.0.0.1",
         [&](auto& held) { return as(held, kUser, "::1", as(held, kOther, "127.0.0.1")); }, false},
        {"its own ::1 listener beside its own on every address",
         [&](auto& held) { return as(held, kUser, "::1", as(held, kUser, "0.0.0.0")); }, false},
        {"its own 127.0.0.1 listener beside its own on ::1",
         [&](auto& held) { return as(held, kUser, "127.0.0.1", as(held, kUser, "::1")); }, true},
        {"port 0", [](auto&) { return 0; }, false},
        {"a number above the last port", [](auto&) { return 65536; }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::unique_ptr<bvTest::ListenerAs>> held;
        const int port = row.listen(held);
        std::string reason;
        EXPECT_EQ(row.taken, bvVPN::isOwnLoopbackListener(port, kUser, reason)) << "port " << port << ": " << reason;
        EXPECT_EQ(row.taken, reason.empty()) << reason;
    }
}

// What the install tool recorded is checked again when an update starts: a
// client a user could change or swap by now is not named to the installer.
TEST(InstalledClient, IsNamedOnlyWhileNoOneButRootCanChangeIt)
{
    BV_REQUIRE_ROOT("makes files of root's and of another uid");
    const bvTest::RootOnlyDir dir("bvupdate-clients");
    const fs::path data = dir / "data";
    fs::create_directories(data);
    for (const bvTest::ClientPath& row : bvTest::clientPaths(dir, 61571, 61571)) {
        SCOPED_TRACE(row.name);
        bvTest::writeFile(data / bvVPN::HelperSettings::installedClientFileName(), row.program.string() + "\n");
        std::string problem;
        EXPECT_EQ(row.rootOnly ? row.program : fs::path(), bvVPN::UpdateInstaller::installedClient(data, problem));
        EXPECT_EQ(row.rootOnly, problem.empty()) << problem;
    }

    // On a member's FUSE file system everything may claim to be root's: a client
    // recorded there is not named, and the file system is asked nothing.
    const fs::path mounted = dir / "mounted";
    fs::create_directories(mounted);
    ::chown(mounted.c_str(), 61571, 61571);
    bvTest::NeverAnsweringMount mount(mounted, S_IFDIR | 0755, 61571, 61571);
    BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
    bvTest::writeFile(data / bvVPN::HelperSettings::installedClientFileName(), (mounted / "BrevantoVPN").string() + "\n");
    fs::path named = "not asked";
    std::string problem;
    ASSERT_TRUE(mount.runInside([&] { named = bvVPN::UpdateInstaller::installedClient(data, problem); }, 10000))
        << "waited on the member's file system";
    EXPECT_EQ(fs::path(), named);
    EXPECT_NE(std::string::npos, problem.find(mounted.string() + " is on a file system of type fuse.bvtest")) << problem;
}

// The record of the installed client is believed only where root alone could
// have written it: a member who can write the record, or its folder, or any
// folder above it, would choose what every other member's client starts.
TEST(InstalledClient, TheRecordIsReadOnlyWhereNoOneButRootCouldHaveWrittenIt)
{
    BV_REQUIRE_ROOT("makes files of root's and of another uid");
    const bvTest::RootOnlyDir dir("bvupdate-records");
    const uid_t kMember = 61572;
    const std::vector<bvTest::ClientPath> clients = bvTest::clientPaths(dir, kMember, kMember);
    const fs::path program = clients.back().program;
    ASSERT_TRUE(clients.back().rootOnly);
    struct Row
    {
        const char* name;
        std::function<void(const fs::path& data, const fs::path& record)> change;
        bool named;
    };
    const Row rows[] = {
        {"root's record in root's folder", [](const fs::path&, const fs::path&) {}, true},
        {"a folder of the member's", [&](const fs::path& data, const fs::path&) { ::chown(data.c_str(), kMember, 0); },
         false},
        {"a folder root's group may write to", [](const fs::path& data, const fs::path&) { ::chmod(data.c_str(), 0775); },
         false},
        {"a folder above of the member's",
         [&](const fs::path& data, const fs::path&) { ::chown(data.parent_path().c_str(), kMember, 0); }, false},
        {"a record of the member's", [&](const fs::path&, const fs::path& record) { ::chown(record.c_str(), kMember, 0); },
         false},
        {"a record others may write to", [](const fs::path&, const fs::path& record) { ::chmod(record.c_str(), 0646); },
         false},
        {"a record its group may write to",
         [](const fs::path&, const fs::path& record) { ::chmod(record.c_str(), 0664); }, false},
        {"root's file bound over the record",
         [](const fs::path& data, const fs::path& record) {
             bvTest::writeFile(data.parent_path() / "bound", bvTest::readFile(record));
             ::chmod((data.parent_path() / "bound").c_str(), 0644);
             ASSERT_EQ(0, ::mount((data.parent_path() / "bound").c_str(), record.c_str(), nullptr, MS_BIND, nullptr))
                 << ::strerror(errno);
         },
         false},
        {"a link to root's record",
         [](const fs::path& data, const fs::path& record) {
             fs::rename(record, data / "elsewhere");
             fs::create_symlink(data / "elsewhere", record);
         },
         false},
        {"a second name of the record",
         [](const fs::path& data, const fs::path& record) { fs::create_hard_link(record, data / "other-name"); },
         false},
    };
    // On a thread with a mount namespace of its own: what is bound there is seen
    // by nothing else on the machine, and goes with the thread even when the
    // test fails.
    std::thread own([&] {
        ASSERT_EQ(0, ::unshare(CLONE_NEWNS)) << ::strerror(errno);
        ASSERT_EQ(0, ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) << ::strerror(errno);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const fs::path above = dir / "above";
            const fs::path data = above / "data";
            const fs::path record = data / bvVPN::HelperSettings::installedClientFileName();
            ::umount2(record.c_str(), MNT_DETACH);
            fs::remove_all(above);
            fs::create_directories(data);
            ::chmod(above.c_str(), 0755);
            ::chmod(data.c_str(), 0755);
            bvTest::writeFile(record, program.string() + "\n");
            ::chmod(record.c_str(), 0644);
            row.change(data, record);
            std::string problem;
            EXPECT_EQ(row.named ? program : fs::path(), bvVPN::UpdateInstaller::installedClient(data, problem));
            EXPECT_EQ(row.named, problem.empty()) << problem;
        }
    });
    own.join();
}

// Staging runs on a thread of its own for the member who asked: what it and its
// report log there is charged to that member's log budget, not to the helper's
// common one, whether the package is staged or refused.
TEST_F(UpdateStagerTest, WhatStagingLogsIsChargedToTheMemberWhoAsked)
{
    struct Row
    {
        const char* name;
        std::string session;  // the asking thread's
        fs::path folder;
        bool staged;
    };
    const Row rows[] = {
        {"a staged package", bvCOR::LogSession::ofUser(61601), home / "update", true},
        {"a refused package", bvCOR::LogSession::ofUser(61601), "home/update", false},
        {"an asker of no session", "", home / "update", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvVPN::UpdateStager stager(dir / "staging", dir / "pub.pem");
        std::promise<std::pair<bool, std::string>> reported;
        {
            const bvCOR::LogSession asking(row.session);
            ASSERT_EQ(bvVPN::UpdateStager::Acceptance::Accepted,
                      stager.stageAsync(caller, row.folder,
                                        [&](bool staged, const bvVPN::UpdateStager::Staged&, const std::string&) {
                                            reported.set_value({staged, bvCOR::LogSession::current()});
                                        }));
        }
        std::future<std::pair<bool, std::string>> report = reported.get_future();
        ASSERT_EQ(std::future_status::ready, report.wait_for(std::chrono::seconds(20)));
        const auto [staged, session] = report.get();
        EXPECT_EQ(row.staged, staged);
        EXPECT_EQ(row.session, session);
    }
}

// A member may mount a file system of theirs that never answers (FUSE, where
// the system lets users mount for others) as their package folder or anywhere in
// it. Root asks it nothing: the package is refused at once, and the stager is
// free for the next request.
TEST_F(UpdateStagerTest, AMountInTheMembersPackageIsNeitherEnteredNorAsked)
{
    struct Row
    {
        const char* name;
        fs::path at;
        mode_t rootMode;
        const char* reason;
    };
    const fs::path update = home / "update";
    const Row rows[] = {
        {"the package folder", update, S_IFDIR | 0755,
         "the package cannot be used: the package folder is on a file system of type fuse.bvtest, which users may "
         "mount"},
        {"a folder in it", update / "installer", S_IFDIR | 0755,
         "the package file installer/BVUpdInstaller cannot be used: it is reached through another mount"},
        {"a listed file", update / "Commands", S_IFREG | 0644,
         "the package file Commands cannot be used: it is reached through another mount"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeAsCaller();
        bvTest::NeverAnsweringMount mount(row.at, row.rootMode, caller.uid, caller.gid);
        BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
        bool staged = true;
        std::string reason;
        ASSERT_TRUE(mount.runInside(
            [&] {
                bvVPN::UpdateStager::Staged files;
                staged = stager().stage(caller, update, files, reason);
            },
            20000))
            << "waited on the member's file system";
        EXPECT_FALSE(staged);
        EXPECT_NE(std::string::npos, reason.find(row.reason)) << reason;
        EXPECT_FALSE(fs::exists(dir / "staging" / "package"));
    }
}

// The installer noted last in the staging folder's record keeps its package
// (and nothing else is staged) for exactly as long as that process runs.
TEST_F(UpdateStagerTest, NothingIsStagedWhileTheInstallerStartedLastStillRuns)
{
    bvVPN::ProcessIdentity running;
    ASSERT_TRUE(bvVPN::ProcessIdentity::of(::getpid(), running));
    bvVPN::ProcessIdentity restarted = running;
    ++restarted.startTime;
    bvVPN::ProcessIdentity otherBoot = running;
    otherBoot.boot = "00000000-0000-0000-0000-000000000000";
    struct Row
    {
        const char* name;
        std::string record;
        bool staged;
    };
    const Row rows[] = {
        {"the installer runs", "3.9.699\n" + running.text() + "\n", false},
        {"another process took its identifier", "3.9.699\n" + restarted.text() + "\n", true},
        {"it ran before this boot", "3.9.699\n" + otherBoot.text() + "\n", true},
        {"no installer noted", "3.9.699\n", true},
    };
    const fs::path staging = dir / "staging";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(staging);
        fs::create_directories(staging / "package");
        ::chmod(staging.c_str(), 0700);
        bvTest::writeFile(staging / "package" / "Commands", "the running installer's\n");
        bvTest::writeFile(staging / "installed-version", row.record);
        bvVPN::UpdateStager::Staged staged;
        std::string reason;
        EXPECT_EQ(row.staged, stager().stage(caller, home / "update", staged, reason)) << reason;
        if (row.staged) continue;
        EXPECT_NE(std::string::npos, reason.find("the installer of an earlier update still runs")) << reason;
        EXPECT_EQ(bvVPN::UpdateRefusal::AnotherUpdateInstalling, staged.refusal);
        EXPECT_EQ("the running installer's\n", bvTest::readFile(staging / "package" / "Commands"));
    }
}

// The helper's end waits for a staging under way, for a bounded time: one that
// does not end by then is left, and no later request is taken.
TEST_F(UpdateStagerTest, TheEndWaitsForAStagingOnlyUpToItsLimit)
{
    bvVPN::UpdateStager stager(dir / "staging", dir / "pub.pem");
    std::promise<void> reported;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_EQ(bvVPN::UpdateStager::Acceptance::Accepted,
              stager.stageAsync(caller, home / "update",
                                [&, released](bool, const bvVPN::UpdateStager::Staged&, const std::string&) {
                                    reported.set_value();
                                    released.wait();
                                }));
    ASSERT_EQ(std::future_status::ready, reported.get_future().wait_for(std::chrono::seconds(20)));
    EXPECT_FALSE(stager.finish(std::chrono::milliseconds(50)));
    EXPECT_EQ(bvVPN::UpdateStager::Acceptance::Finishing,
              stager.stageAsync(caller, home / "update", [](bool, const bvVPN::UpdateStager::Staged&,
                                                            const std::string&) { ADD_FAILURE() << "staged"; }));
    release.set_value();
    EXPECT_TRUE(stager.finish(std::chrono::seconds(20)));
}

// The lab's installer, held at its start, installs from the staged package while
// another member asks for an update (a newer one, which the helper would start
// otherwise): that request is refused as another update being installed, stages
// nothing, and the install is whole.
TEST_F(UpdateStagerTest, AnotherMembersRequestDuringAnInstallLeavesThatInstallWhole)
{
    const fs::path go = dir / "go";
    const fs::path record = dir / "record";
    std::string installer = bvTest::readFile(BV_SOURCE_DIR "/tools/lab/update/BVUpdInstaller");
    installer.replace(installer.find("@RECORD@"), 8, record.string());
    installer.replace(installer.find("umask 022\n"), 10,
                      "umask 022\nfor i in $(seq 600); do [ -e " + go.string() + " ] && break; sleep 0.05; done\n");
    const fs::path client = dir / "installed" / "bin" / "BrevantoVPN";
    const fs::path helper = dir / "installed" / "libexec" / "com.brevanto.TarrokService";
    fs::create_directories(dir / "installed" / "share");  // as the client's install step leaves it
    for (const fs::path& program : {client, helper}) {
        fs::create_directories(program.parent_path());
        bvTest::writeFile(program, "#!/bin/sh\nexit 1\n");
        ::chmod(program.c_str(), 0755);
    }
    package.version = "3.10.0";
    package.files["installer/BVUpdInstaller"] = installer;
    package.files["com.brevanto.TarrokService"] = "#!/bin/sh\necho new helper\n";
    package.files["client/bin/BrevantoVPN"] = "#!/bin/sh\necho new client\n";
    package.files["client/share/brevanto-vpn/resource"] = "new resource\n";
    writeAsCaller();
    bvVPN::UpdateInstaller starter(dir / "pub.pem", dir / "staging", "3.9.665");
    starter.setPrograms(client, helper);

    bvVPN::UpdateStager::Staged staged;
    std::string reason;
    bvVPN::UpdateRefusal refusal = bvVPN::UpdateRefusal::CouldNotStart;
    ASSERT_TRUE(stager().stage(caller, home / "update", staged, reason)) << reason;
    ASSERT_TRUE(starter.start(staged.package, 0, reason, refusal)) << reason;

    bvIPC::PeerCredentials other = caller;
    other.uid = other.gid = 61602;
    const fs::path otherHome = dir / "other";
    bvPKGTest::SignedPackage newer = package;
    newer.version = "3.10.1";
    writeAs(other.uid, otherHome, newer);
    bvVPN::UpdateStager::Staged otherStaged;
    EXPECT_FALSE(stager().stage(other, otherHome / "update", otherStaged, reason)) << "staged during the install";
    EXPECT_NE(std::string::npos, reason.find("the installer of an earlier update still runs")) << reason;
    EXPECT_EQ(bvVPN::UpdateRefusal::AnotherUpdateInstalling, otherStaged.refusal);
    if (!otherStaged.package.empty()) {
        EXPECT_FALSE(starter.start(otherStaged.package, 0, reason, refusal));
    }

    bvTest::writeFile(go, "");
    ASSERT_TRUE(bvTest::waitUntil([&] { return bvTest::readFile(record).find("installer: ") != std::string::npos; },
                                  30000));
    EXPECT_TRUE(bvTest::waitUntil([&] { return !bvVPN::UpdateInstaller::installerRuns(dir / "staging"); }, 30000));
    EXPECT_NE(std::string::npos, bvTest::readFile(record).find("installer: done")) << bvTest::readFile(record);
    EXPECT_EQ("#!/bin/sh\necho new helper\n", bvTest::readFile(helper));
    EXPECT_EQ("#!/bin/sh\necho new client\n", bvTest::readFile(client));
    EXPECT_EQ("new resource\n", bvTest::readFile(dir / "installed" / "share" / "brevanto-vpn" / "resource"));
    for (fs::recursive_directory_iterator it(dir / "installed"), end; it != end; ++it)
        EXPECT_NE(".update", it->path().extension()) << it->path();
}

}  // namespace
