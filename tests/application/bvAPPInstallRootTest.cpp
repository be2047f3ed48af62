// The built install tool, run as root, writes only into a tree that is root's
// alone, never through a link, and for a user pkexec names installs only the
// system's helper from files that are root's alone.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperLayout.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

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

// Through pkexec for a user other than root: the system root and group only,
// from files only root can change. The refused rows name a helper that is not
// one where they ask for "/": should the refusal go, the tool still stops at it
// and installs nothing on this machine.
TEST_F(InstallRoot, ThroughPkexecForAMemberOnlyTheSystemsHelperFromRootsFiles)
{
    makeFolder(base / "rootonly", 0, 0755);
    makeFolder(base / "member", kMember, 0755);
    fs::copy_file("/usr/bin/true", base / "member" / "helper");
    ::chown((base / "member" / "helper").c_str(), kMember, kMember);
    makeFolder(base / "member" / "data", kMember, 0755);
    for (const std::string& name : bvAPP::HelperLayout::requiredDataFiles()) {
        fs::copy_file(fs::path(BV_TEST_HELPER_DATA) / name, base / "member" / "data" / name);
        ::chown((base / "member" / "data" / name).c_str(), kMember, kMember);
    }
    struct Row
    {
        const char* name;
        const char* pkexecUid;
        fs::path root;  // empty: the default, "/"
        std::string group;
        fs::path helper;
        fs::path data;
        std::string said;  // empty: it installs
    };
    const fs::path notAHelper = "/usr/bin/true";
    const Row rows[] = {
        {"a root of root's alone other than /", kMemberUid, base / "rootonly" / "root", "brevanto", BV_TEST_HELPER,
         BV_TEST_HELPER_DATA, "only below / for the group brevanto"},
        {"another socket group", kMemberUid, "", "users", notAHelper, BV_TEST_HELPER_DATA,
         "only below / for the group brevanto"},
        {"a member's helper program", kMemberUid, "", "", base / "member" / "helper", BV_TEST_HELPER_DATA,
         "only a helper program that is root's alone: " + (base / "member").string() + " is not root's"},
        {"a member's install data", kMemberUid, "", "", notAHelper, base / "member" / "data",
         "only install data that are root's alone: " + (base / "member").string() + " is not root's"},
        {"root through pkexec", "0", base / "rootonly" / "root", group.name(), BV_TEST_HELPER, BV_TEST_HELPER_DATA,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome outcome = install(row.root, row.group, row.pkexecUid, row.helper, row.data);
        if (row.said.empty()) {
            EXPECT_EQ(0, outcome.status) << outcome.output;
            std::string reason;
            EXPECT_TRUE(bvAPP::HelperLayout(row.root, row.group).isInstalledIntact(reason)) << reason;
            continue;
        }
        EXPECT_EQ(1, outcome.status) << outcome.output;
        EXPECT_NE(std::string::npos, outcome.output.find(std::string("refused: run through pkexec for the user ") +
                                                         kMemberUid + ", it installs " + row.said))
            << outcome.output;
        EXPECT_EQ(std::vector<std::string>(), entries(base / "rootonly"));
    }
}

}  // namespace
