// The built install tool, run as root, writes only into a tree that is root's
// alone, never through a link, checks all of it before it writes anything, and
// for a user pkexec names installs only the package's helper and records only
// the package's client.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPHelperPackage.h"
#include "application/bvAPPHelperVersion.h"
#include "application/bvAPPInitLogging.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/application/bvAPPPrivateSystem.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestPinnedProcess.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNHelperSettings.h"

namespace {

namespace fs = boost::filesystem;
using bvAPPTest::groupExists;
using bvAPPTest::Outcome;
using bvAPPTest::runCaptured;
using bvAPPTest::TestGroup;

// A uid and gid of no account: the member whose folders and links are in the way.
const uid_t kMember = 61553;
const char* const kMemberUid = "61553";

void makeFolder(const fs::path& folder, uid_t owner, mode_t mode)
{
    fs::create_directories(folder);
    ::chown(folder.c_str(), owner, owner);
    ::chmod(folder.c_str(), mode);
}

void makeLink(const fs::path& target, const fs::path& link, uid_t owner)
{
    fs::create_symlink(target, link);
    ::lchown(link.c_str(), owner, owner);
}

// Everything below `folder`, with its owner, links not followed.
std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> found;
    boost::system::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        struct stat st {};
        ::lstat(it->path().c_str(), &st);
        found.push_back(it->path().lexically_relative(folder).string() + " uid " + std::to_string(st.st_uid));
    }
    return found;
}

class InstallRoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("runs the install tool as root among folders of root's and of another uid");
    }

    Outcome install(const fs::path& root, const std::string& group, const char* pkexecUid,
                    const fs::path& helper = BV_TEST_HELPER, const fs::path& data = BV_TEST_HELPER_DATA)
    {
        std::vector<std::string> command{BV_TEST_INSTALL_TOOL, "--helper", helper.string(), "--data", data.string()};
        if (!root.empty()) command.insert(command.end(), {"--root", root.string()});
        if (!group.empty()) command.insert(command.end(), {"--group", group});
        std::vector<std::pair<std::string, std::string>> environment;
        if (pkexecUid) environment.emplace_back("PKEXEC_UID", pkexecUid);
        return runCaptured(command, output.path(), environment);
    }

    // Below /run: the system's temporary folder is open to all, and a file there
    // is never root's alone.
    bvTest::RootOnlyDir base{"bvapp-installroot"};
    bvTest::TempDir output{"bvapp-installroot-out"};
    TestGroup group;
};

struct RootRow
{
    const char* name;
    fs::path (*build)(const fs::path& base);  // makes the tree, gives the install root
    const char* said;                         // in the tool's refusal; nullptr: it installs
    const char* watched;                      // below the base: what must stay as it was
};

TEST_F(InstallRoot, RunByRootItRefusesATreeNotRootsAloneAndFollowsNoLink)
{
    const RootRow rows[] = {
        {"the install root is a link",
         [](const fs::path& b) {
             makeFolder(b / "real", 0, 0755);
             makeLink(b / "real", b / "root", 0);
             return b / "root";
         },
         "/root is a link", "real"},
        {"a link deep in the install root's path",
         [](const fs::path& b) {
             makeFolder(b / "a", 0, 0755);
             makeFolder(b / "real", 0, 0755);
             makeLink(b / "real", b / "a" / "b", 0);
             return b / "a" / "b" / "c" / "root";
         },
         "/a/b is a link", "real"},
        {"a member's link below the install root",
         [](const fs::path& b) {
             makeFolder(b / "root" / "usr" / "local", 0, 0755);
             makeFolder(b / "real", 0, 0755);
             makeLink(b / "real", b / "root" / "usr" / "local" / "libexec", kMember);
             return b / "root";
         },
         "/usr/local/libexec is a link", "real"},
        {"the helper's own folder is a link",
         [](const fs::path& b) {
             makeFolder(b / "root" / "usr" / "local" / "libexec", 0, 0755);
             makeFolder(b / "real", 0, 0755);
             makeLink(b / "real", b / "root" / "usr" / "local" / "libexec" / "brevanto-vpn", 0);
             return b / "root";
         },
         "/usr/local/libexec/brevanto-vpn is a link or not a folder", "real"},
        {"a member's folder on the way to the root",
         [](const fs::path& b) {
             makeFolder(b / "member", kMember, 0755);
             return b / "member" / "root";
         },
         "/member is not root's", "member"},
        {"a member's folder below the root",
         [](const fs::path& b) {
             makeFolder(b / "root" / "usr", kMember, 0755);
             return b / "root";
         },
         "/root/usr is not root's", "root/usr"},
        {"the helper's own folder a member's",
         [](const fs::path& b) {
             makeFolder(b / "root" / "usr" / "local" / "libexec" / "brevanto-vpn", kMember, 0755);
             return b / "root";
         },
         "/usr/local/libexec/brevanto-vpn is not root's", "root/usr/local/libexec/brevanto-vpn"},
        {"a folder of root's writable by others on the way",
         [](const fs::path& b) {
             makeFolder(b / "shared", 0, 0777);
             return b / "shared" / "root";
         },
         "/shared is writable by group or others", "shared"},
        {"a group-writable folder of root's below the root",
         [](const fs::path& b) {
             makeFolder(b / "root" / "etc", 0, 0775);
             return b / "root";
         },
         "/root/etc is writable by group or others", "root/etc"},
        {"a member's sticky folder on the way",
         [](const fs::path& b) {
             makeFolder(b / "sticky", kMember, 01777);
             makeFolder(b / "sticky" / "root", 0, 0755);
             return b / "sticky" / "root";
         },
         "/sticky is not root's", "sticky"},
        // Every folder is checked before anything is written: a refusal late in
        // the install leaves the tree as it was.
        {"a member's var/cache below the root",
         [](const fs::path& b) {
             makeFolder(b / "root" / "var" / "cache", kMember, 0755);
             return b / "root";
         },
         "/root/var/cache is not root's", "root"},
        {"a link in place of the unit folder",
         [](const fs::path& b) {
             makeFolder(b / "root" / "etc" / "systemd", 0, 0755);
             makeFolder(b / "real", 0, 0755);
             makeLink(b / "real", b / "root" / "etc" / "systemd" / "system", 0);
             return b / "root";
         },
         "/etc/systemd/system is a link", "root"},
        {"a member's drop folder",
         [](const fs::path& b) {
             makeFolder(b / "root" / "var" / "cache" / "com.brevanto.bv0212" / "client", kMember, 0755);
             return b / "root";
         },
         "/var/cache/com.brevanto.bv0212/client is not root's", "root"},
        {"a root-only root below a sticky folder open to all",
         [](const fs::path& b) {
             makeFolder(b / "sticky", 0, 01777);
             makeFolder(b / "sticky" / "deep" / "root", 0, 0755);
             return b / "sticky" / "deep" / "root";
         },
         nullptr, nullptr},
    };
    for (const RootRow& row : rows) {
        SCOPED_TRACE(row.name);
        for (fs::directory_iterator it(base.path()), end; it != end; ++it) fs::remove_all(it->path());
        const fs::path root = row.build(base.path());
        const std::vector<std::string> before = row.watched ? entries(base / row.watched) : std::vector<std::string>();

        const Outcome outcome = install(root, group.name(), nullptr);
        if (!row.said) {
            EXPECT_EQ(0, outcome.status) << outcome.output;
            std::string reason;
            EXPECT_TRUE(bvAPP::HelperLayout(root, group.name()).isInstalledIntact(reason)) << reason;
            continue;
        }
        EXPECT_EQ(1, outcome.status) << outcome.output;
        EXPECT_NE(std::string::npos, outcome.output.find(row.said)) << outcome.output;
        EXPECT_EQ(before, entries(base / row.watched));
        // Refused before anything is done outside the tree: no group either.
        EXPECT_FALSE(groupExists(group.name()));
    }
}

// The tree the member made: their install root with links of theirs to a folder
// only root may write in, where the units and the helper would have gone.
TEST_F(InstallRoot, AMembersRootWithLinksIsRefusedThroughPkexecAndByRootAlike)
{
    struct Row
    {
        const char* name;
        const char* pkexecUid;
        const char* said;
    };
    for (const Row& row : {Row{"through pkexec for the member", kMemberUid, "only below / for the group brevanto"},
                           Row{"run by root", nullptr, "/member is not root's"}}) {
        SCOPED_TRACE(row.name);
        for (fs::directory_iterator it(base.path()), end; it != end; ++it) fs::remove_all(it->path());
        const fs::path member = base / "member";
        makeFolder(base / "rootonly", 0, 0755);
        makeFolder(member / "etc", kMember, 0755);
        makeFolder(member / "usr" / "local", kMember, 0755);
        ::chown(member.c_str(), kMember, kMember);
        ::chown((member / "usr").c_str(), kMember, kMember);
        makeLink(base / "rootonly", member / "etc" / "systemd", kMember);
        makeLink(base / "rootonly", member / "usr" / "local" / "libexec", kMember);
        const std::vector<std::string> memberTree = entries(member);

        const Outcome outcome = install(member, "users", row.pkexecUid);
        EXPECT_EQ(1, outcome.status) << outcome.output;
        EXPECT_NE(std::string::npos, outcome.output.find(row.said)) << outcome.output;
        EXPECT_EQ(std::vector<std::string>(), entries(base / "rootonly"));
        EXPECT_EQ(memberTree, entries(member));
    }
}

// Below another root the tool gives root the command that serves the helper
// without systemd: it names the socket holder beside the tool only while no
// one but root can change or swap it, and says why it gives none otherwise.
TEST_F(InstallRoot, TheCommandWithoutSystemdNamesOnlyASocketHolderRootAloneControls)
{
    struct Row
    {
        const char* name;
        mode_t folderMode;  // of the tool's folder
        uid_t holderOwner;
        bool named;
    };
    const Row rows[] = {
        {"root's alone", 0755, 0, true},
        {"in a folder others may write to", 0777, 0, false},
        {"a member's holder", 0755, kMember, false},
    };
    const fs::path built = fs::path(BV_TEST_INSTALL_TOOL).parent_path();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (fs::directory_iterator it(base.path()), end; it != end; ++it) fs::remove_all(it->path());
        const fs::path tools = base / "tools";
        makeFolder(tools, 0, row.folderMode);
        const fs::path tool = tools / "brevanto-helper-install";
        const fs::path holder = tools / "brevanto-helper-socket";
        bvTest::copyFile(BV_TEST_INSTALL_TOOL, tool);
        bvTest::copyFile(built / "brevanto-helper-socket", holder);
        ::chmod(tool.c_str(), 0755);
        ::chown(holder.c_str(), row.holderOwner, row.holderOwner);
        ::chmod(holder.c_str(), 0755);

        const Outcome outcome = runCaptured({tool.string(), "--helper", BV_TEST_HELPER, "--data", BV_TEST_HELPER_DATA,
                                             "--root", (base / "root").string(), "--group", group.name()},
                                            output.path());
        EXPECT_EQ(0, outcome.status) << outcome.output;
        // The command follows what the holder does ("... exists): ").
        EXPECT_EQ(row.named, outcome.output.find("exists): " + holder.string() + " ") != std::string::npos)
            << outcome.output;
        EXPECT_EQ(!row.named, outcome.output.find("no command to serve it without systemd is given: the socket "
                                                  "holder beside this tool could be changed by others than root") !=
                                  std::string::npos)
            << outcome.output;
    }
}

// Install data without the service's own files installs a helper that cannot
// do what it is for: the tool installs it (a trial needs none of them) but
// names each missing file and what will not work without it.
TEST_F(InstallRoot, InstallDataWithoutTheServicesFilesIsInstalledWithAWarningForEach)
{
    const char* const all[] = {"ca.crt", "cipherca.crt", "ta.key", "update-key.pem"};
    struct Row
    {
        const char* name;
        std::vector<std::string> present;
    };
    const Row rows[] = {
        {"none of them", {}},
        {"all but the tls-auth key", {"ca.crt", "cipherca.crt", "update-key.pem"}},
        {"all of them", {"ca.crt", "cipherca.crt", "ta.key", "update-key.pem"}},
    };
    const std::string said = "Warning: the install data ";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (fs::directory_iterator it(base.path()), end; it != end; ++it) fs::remove_all(it->path());
        const fs::path data = base / "data";
        makeFolder(data, 0, 0755);
        for (const std::string& name : bvAPP::HelperLayout::requiredDataFiles())
            bvTest::copyFile(fs::path(BV_TEST_HELPER_DATA) / name, data / name);
        for (const std::string& name : row.present) bvTest::writeFile(data / name, "service file\n");

        const Outcome outcome = install(base / "root", group.name(), nullptr, BV_TEST_HELPER, data);
        EXPECT_EQ(0, outcome.status) << outcome.output;
        for (const char* name : all) {
            const bool present = std::find(row.present.begin(), row.present.end(), name) != row.present.end();
            EXPECT_EQ(!present, outcome.output.find(said + data.string() + " has no " + name + ": ") !=
                                    std::string::npos)
                << name << "\n"
                << outcome.output;
        }
    }
    const std::string output = install(base / "root", group.name(), nullptr).output;
    EXPECT_NE(std::string::npos, output.find(said + BV_TEST_HELPER_DATA + " has no ta.key: the helper refuses the "
                                                                            "cipher settings of every server"))
        << output;
}

// Through pkexec for a member, on "/" of a system of the test's own (overlays
// of /etc, /var/cache and the install prefix, in a mount namespace): what the
// tool installs and records is the package's, at the paths fixed when the build
// was configured, and nothing the member names.
class ThroughPkexec : public InstallRoot
{
protected:
    void SetUp() override
    {
        InstallRoot::SetUp();
        if (IsSkipped()) return;
        BV_REQUIRE(fs::is_directory(BV_INSTALL_PREFIX) ? "" : "needs the install prefix " BV_INSTALL_PREFIX);
        if (IsSkipped()) return;
        // The package as the client's install step leaves it, root's alone.
        putRootOnly(BV_TEST_HELPER, bvAPP::HelperPackage::helperProgram(), 0755);
        for (const std::string& name : bvAPP::HelperLayout::requiredDataFiles())
            putRootOnly(fs::path(BV_TEST_HELPER_DATA) / name, bvAPP::HelperPackage::helperData() / name, 0755);
        putRootOnly("/usr/bin/true", bvAPP::HelperPackage::client(), 0755);
    }

    // Copies `from` to `to` in the private system, every folder made on the way root's 0755.
    void putRootOnly(const fs::path& from, const fs::path& to, mode_t mode)
    {
        const fs::path target = system.written(to);
        ASSERT_FALSE(target.empty()) << to << " is not below " << BV_INSTALL_PREFIX;
        std::vector<fs::path> missing;
        for (fs::path folder = to.parent_path(); !fs::exists(system.written(folder)); folder = folder.parent_path())
            missing.push_back(system.written(folder));
        for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) makeFolder(*folder, 0, 0755);
        // What hides the machine's file there makes way for the test's.
        if (fs::exists(fs::symlink_status(target)) && !fs::is_regular_file(fs::symlink_status(target)))
            fs::remove(target);
        bvTest::copyFile(from, target, bvFS::ExistingTarget::Replace);
        ::chown(target.c_str(), 0, 0);
        ::chmod(target.c_str(), mode);
    }

    Outcome installAsPkexecFor(const char* uid, const std::vector<std::string>& options)
    {
        std::vector<std::string> command{BV_TEST_INSTALL_TOOL};
        command.insert(command.end(), options.begin(), options.end());
        return system.run(command, {{"PKEXEC_UID", uid}});
    }

    bvAPP::HelperLayout systemLayout() const { return bvAPP::HelperLayout("/", "brevanto"); }
    std::string installedClient() const
    {
        return bvTest::readFile(
            system.written(systemLayout().dataFolder() / bvVPN::HelperSettings::installedClientFileName()));
    }

    // `path` with `step` ("." or "..") put in before its last part, and the
    // same path all the same: "/p/./helper", "/p/data/../data".
    static std::string spelt(const std::string& path, const std::string& step)
    {
        const fs::path plain(path);
        const fs::path around = step == "." ? plain.parent_path() : plain;
        return (around / step / plain.filename()).string();
    }

    bvAPPTest::PrivateSystem system{BV_INSTALL_PREFIX};
    const std::string package = bvAPP::HelperPackage::helperProgram().string();
    const std::string packageData = bvAPP::HelperPackage::helperData().string();
};

TEST_F(ThroughPkexec, ForAMemberItInstallsAndRecordsNothingTheMemberNamed)
{
    // What the member might name: a root-only copy of a helper, a genuine older
    // helper a refused update left in root's staging folder, a program of root's
    // as the client, their own helper on a FUSE mount claiming to be root's.
    makeFolder(base / "rootonly", 0, 0755);
    bvTest::copyFile(BV_TEST_HELPER, base / "rootonly" / "com.brevanto.TarrokService");
    fs::create_directories(base / "rootonly" / "data");
    for (fs::directory_iterator it(BV_TEST_HELPER_DATA), end; it != end; ++it)
        bvTest::copyFile(it->path(), base / "rootonly" / "data" / it->path().filename());
    const fs::path staged = "/var/cache/com.brevanto.bv0212/update/package/com.brevanto.TarrokService";
    putRootOnly(BV_TEST_OLD_HELPER, staged, 0700);
    makeFolder(base / "member", kMember, 0755);
    bvAPPTest::FuseTree fuse("com.brevanto.TarrokService", bvTest::readFile(BV_TEST_HELPER));

    struct Row
    {
        const char* name;
        std::vector<std::string> options;
        bool onFuse;
        std::string said;
    };
    const Row rows[] = {
        {"a root-only copy of the helper",
         {"--helper", (base / "rootonly" / "com.brevanto.TarrokService").string(), "--data", packageData}, false,
         "installs only the package's helper program " + package + ", not " + base.path().string()},
        {"an older helper left in the staging folder", {"--helper", staged.string(), "--data", packageData}, false,
         "installs only the package's helper program " + package + ", not " + staged.string()},
        {"the member's helper on their FUSE mount claiming to be root's",
         {"--helper", (base / "member" / "com.brevanto.TarrokService").string(), "--data", packageData}, true,
         "installs only the package's helper program " + package + ", not " + (base / "member").string()},
        {"a root-only copy of the install data", {"--helper", package, "--data", (base / "rootonly" / "data").string()},
         false, "installs only the package's install data " + packageData + ", not "},
        // The package's own files by another spelling: a "." or ".." could pass
        // through a link of anyone's, so only the package's own spelling is taken.
        {"the package's helper through \".\"", {"--helper", spelt(package, "."), "--data", packageData}, false,
         "installs only the package's helper program " + package + ", not " + spelt(package, ".")},
        {"the package's install data through \"..\"", {"--helper", package, "--data", spelt(packageData, "..")},
         false, "installs only the package's install data " + packageData + ", not " + spelt(packageData, "..")},
        {"a program of root's as the client", {"--helper", package, "--data", packageData, "--client", "/usr/bin/su"},
         false, "records only the package's client " + bvAPP::HelperPackage::client().string() + ", not /usr/bin/su"},
        {"a root other than /",
         {"--helper", package, "--data", packageData, "--root", (base / "rootonly" / "root").string()}, false,
         "installs only below / for the group brevanto"},
        {"another socket group", {"--helper", package, "--data", packageData, "--group", "users"}, false,
         "installs only below / for the group brevanto"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.onFuse) system.mountFuse(&fuse, base / "member", kMember);
        const Outcome outcome = installAsPkexecFor(kMemberUid, row.options);
        system.mountFuse(nullptr, {}, 0);
        if (row.onFuse && outcome.status == 93) {
            std::cout << "[ SKIPPED  ] " << row.name << ": FUSE cannot be mounted here" << std::endl;
            continue;
        }
        if (outcome.status >= 90 && outcome.status < 100) GTEST_SKIP() << "cannot set up the private system here";
        EXPECT_EQ(1, outcome.status) << outcome.output;
        EXPECT_NE(std::string::npos, outcome.output.find(std::string("refused: run through pkexec for the user ") +
                                                         kMemberUid + ", it " + row.said))
            << outcome.output;
        // Nothing installed, no group made, no client recorded.
        EXPECT_FALSE(fs::is_regular_file(system.written(systemLayout().helperBinary())));
        EXPECT_FALSE(fs::is_regular_file(system.written(systemLayout().serviceUnit())));
        EXPECT_EQ(std::string::npos, system.contents("/etc/group").find("\nbrevanto:"));
        EXPECT_EQ("", installedClient());
    }
}

// The client of a member asks for the package's own; the tool installs it and
// records the package's client, named or not, but never an older helper over a
// newer one, nor a package a member could change.
TEST_F(ThroughPkexec, TheMembersRequestGetsThePackagesHelperButNeverAnOlderOne)
{
    const fs::path installed = system.written(systemLayout().helperBinary());
    const Outcome first = installAsPkexecFor(kMemberUid, {"--helper", package, "--data", packageData});
    if (first.status >= 90 && first.status < 100) GTEST_SKIP() << "cannot set up the private system here";
    ASSERT_EQ(0, first.status) << first.output;
    EXPECT_EQ(bvTest::fileDigest(BV_TEST_HELPER), bvTest::fileDigest(installed));
    EXPECT_EQ(bvAPP::HelperPackage::client().string() + "\n", installedClient());
    // The socket group, made: the private system starts without it.
    EXPECT_NE(std::string::npos, system.contents("/etc/group").find("\nbrevanto:"));

    struct Row
    {
        const char* name;
        fs::path from;      // what the package's helper is now
        mode_t helperMode;  // and its mode
        mode_t upMode;      // the mode of the package's client.up
        std::string said;   // empty: installed
    };
    const fs::path up = bvAPP::HelperPackage::helperData() / "client.up";
    const Row rows[] = {
        {"an older helper in the package", BV_TEST_OLD_HELPER, 0755, 0755,
         "refused: the helper 3.9.70 is older than the installed helper " + std::string(bvAPP::versionString())},
        {"the package's helper writable by its group", BV_TEST_HELPER, 0775, 0755,
         "it installs only a helper program that is root's alone: " + package + " is writable by group or others"},
        {"the package's data writable by others", BV_TEST_HELPER, 0755, 0757,
         "it installs only install data that are root's alone: " + up.string() + " is writable by group or others"},
        {"the same version again", BV_TEST_HELPER, 0755, 0755, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        putRootOnly(row.from, bvAPP::HelperPackage::helperProgram(), row.helperMode);
        ::chmod(system.written(up).c_str(), row.upMode);
        const Outcome outcome = installAsPkexecFor(kMemberUid, {"--helper", package, "--data", packageData,
                                                                "--client", bvAPP::HelperPackage::client().string()});
        EXPECT_EQ(row.said.empty() ? 0 : 1, outcome.status) << outcome.output;
        EXPECT_NE(std::string::npos, outcome.output.find(row.said)) << outcome.output;
        EXPECT_EQ(boost::optional<std::string>(bvAPP::versionString()), bvAPP::builtInHelperVersion(installed));
    }
    // Root by hand, as an administrator: the older one goes in when asked for.
    putRootOnly(BV_TEST_OLD_HELPER, bvAPP::HelperPackage::helperProgram(), 0755);
    const Outcome byHand = system.run({BV_TEST_INSTALL_TOOL, "--helper", package, "--data", packageData});
    EXPECT_EQ(0, byHand.status) << byHand.output;
    EXPECT_EQ(boost::optional<std::string>("3.9.70"), bvAPP::builtInHelperVersion(installed));
}

// A program started in a private system and left running there, as a test
// leaves the programs it starts; ended and reaped with the object at the latest.
class LeftRunning
{
public:
    explicit LeftRunning(const std::vector<std::string>& prefix)
    {
        int up[2];
        if (prefix.empty() || ::pipe2(up, O_CLOEXEC) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(up[1], 1);
            std::vector<std::string> command = prefix;
            for (const char* part : {"/bin/sh", "-c", "echo in && exec sleep 600"}) command.push_back(part);
            std::vector<char*> argv;
            for (std::string& part : command) argv.push_back(part.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(up[1]);
        // Once it said so, it runs in the system's mount namespace.
        pollfd said{up[0], POLLIN, 0};
        char in[2] = {};
        m_inside = m_pid > 0 && ::poll(&said, 1, 30000) == 1 && ::read(up[0], in, 2) == 2;
        ::close(up[0]);
    }
    ~LeftRunning()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);  // its own child, not yet reaped
        ::waitpid(m_pid, nullptr, 0);
    }
    LeftRunning(const LeftRunning&) = delete;
    LeftRunning& operator=(const LeftRunning&) = delete;

    bool inside() const { return m_inside; }
    bool runs() const
    {
        m_seen = siginfo_t{};
        return m_pid > 0 && ::waitid(P_PID, m_pid, &m_seen, WEXITED | WNOHANG | WNOWAIT) == 0 && m_seen.si_pid == 0;
    }
    // How it ended, waiting at most `limitMs`: the signal that ended it, 0
    // when it did not end in time or ended by itself.
    int endedBy(int limitMs) const
    {
        return bvTest::waitUntil([&] { return !runs(); }, limitMs) && m_seen.si_code == CLD_KILLED ? m_seen.si_status
                                                                                                    : 0;
    }

private:
    pid_t m_pid = -1;
    bool m_inside = false;
    mutable siginfo_t m_seen{};
};

class PrivateSystemRelease : public ::testing::Test
{
protected:
    void SetUp() override { BV_REQUIRE_ROOT("sets up mount namespaces with overlays on /etc and /var"); }

    // The first system, with a program left running in it, is released while
    // the second is held, right once the first's holder has gone.
    void releaseOneWhileTheOtherIsHeld()
    {
        const std::vector<std::string> firstPrefix = first.hold();
        ASSERT_FALSE(firstPrefix.empty());
        const std::string holderFile = firstPrefix[1].substr(firstPrefix[1].find("/proc/"));
        // A child of this process's, not reaped before the release.
        const bvTest::PinnedProcess firstsHolder(std::stoi(holderFile.substr(6)), [](pid_t) { return true; });
        ASSERT_TRUE(firstsHolder.pinned());
        const LeftRunning firstsProgram(firstPrefix);
        ASSERT_TRUE(firstsProgram.inside());

        std::thread releasing([&] { first.release(); });
        const bool holderEnded = firstsHolder.waitGone(30000);
        const std::vector<std::string> secondPrefix = second.hold();
        const LeftRunning secondsProgram(secondPrefix);
        releasing.join();
        ASSERT_TRUE(holderEnded);
        ASSERT_FALSE(secondPrefix.empty()) << "the first system's release ended the second's holder as it came up";

        EXPECT_EQ(SIGKILL, firstsProgram.endedBy(10000)) << "the first system's program outlived its release";
        EXPECT_TRUE(secondsProgram.inside());
        EXPECT_TRUE(secondsProgram.runs()) << "the first system's release ended the second's program";
        const LeftRunning startedAfterwards(secondPrefix);
        EXPECT_TRUE(startedAfterwards.inside()) << "the first system's release ended the second's holder";
        second.release();
        EXPECT_EQ(SIGKILL, secondsProgram.endedBy(10000)) << "the second system's program outlived its release";
    }

    bvAPPTest::PrivateSystem first{BV_INSTALL_PREFIX};
    bvAPPTest::PrivateSystem second{BV_INSTALL_PREFIX};
};

// A private system's clean-up ends what was left running in it, and nothing of
// a system held by another test meanwhile. Once the first system's holder has
// gone, the kernel may give its namespace's number to the very next one made:
// the second system's, held here at that moment while the first's clean-up
// still runs. Which number a namespace gets is the kernel's choice, and another
// program may take the freed one first: a few rounds.
TEST_F(PrivateSystemRelease, ItEndsWhatRunsInItAndNothingOfASystemHeldMeanwhile)
{
    if (first.hold().empty()) GTEST_SKIP() << "cannot set up the private system here";
    first.release();
    for (int round = 0; round < 5 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        releaseOneWhileTheOtherIsHeld();
    }
}

}  // namespace
