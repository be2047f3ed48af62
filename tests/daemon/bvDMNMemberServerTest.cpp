// The built helper while a member's own FUSE server stops answering in the
// middle of a request the helper makes with that member's rights. Such a
// request cannot be ended, not even by SIGKILL: the helper must hand nothing of
// its own to what makes it, and wait for it only so long. Needs root (other
// users, a group, a mount).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNPerformUpdateCommand.h"

namespace {

namespace fs = boost::filesystem;
using bvDMNTest::Client;
using bvDMNTest::HelperProcess;
using bvDMNTest::HelperTree;
using bvDMNTest::LocalUser;
using Notification = bvVPN::ConnectionStateNotificationCommand;

const int kWaitMs = 20000;

// What /proc/<pid>/fd holds: each descriptor's target as the kernel names it
// ("socket:[123]", a path) with the file's identity.
struct OpenFile
{
    std::string target;
    dev_t device;
    ino_t inode;
};

std::vector<OpenFile> openFiles(pid_t pid)
{
    std::vector<OpenFile> files;
    const fs::path folder = "/proc/" + std::to_string(pid) + "/fd";
    boost::system::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        char target[512] = {};
        struct stat st {};
        if (::readlink(it->path().c_str(), target, sizeof target - 1) < 0 || ::stat(it->path().c_str(), &st) != 0)
            continue;
        files.push_back({target, st.st_dev, st.st_ino});
    }
    return files;
}

// The children of every thread of `pid`.
std::vector<pid_t> childrenOf(pid_t pid)
{
    std::vector<pid_t> children;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    boost::system::error_code error;
    for (fs::directory_iterator it(tasks, error), end; !error && it != end; it.increment(error)) {
        std::istringstream list(bvTest::readFile(it->path() / "children"));
        for (pid_t child = 0; list >> child;) children.push_back(child);
    }
    return children;
}

class HelperWithAMembersServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("acts as other users, makes a group and mounts");
        BV_REQUIRE(::access("/usr/bin/setpriv", X_OK) == 0 ? "" : "needs /usr/bin/setpriv");
        BV_REQUIRE(::access("/usr/bin/nsenter", X_OK) == 0 ? "" : "needs /usr/bin/nsenter");
        group = std::make_unique<bvDMNTest::TestGroup>();
        alice = LocalUser{61521, 61521, {group->gid()}};
        bob = LocalUser{61522, 61522, {group->gid()}};
        options.group = group->name();
        options.mutexName = lock.name();  // every life of the helper takes the same lock
        const fs::path data = dir / "data";
        fs::create_directories(data);
        bvTest::writeFile(data / "update-key.pem", key.publicPem());
        options.dataFolder = data;
        ::chmod(dir.path().c_str(), 0755);
        home = dir / "alice";
        fs::create_directories(home / "fz");
        ::chown(home.c_str(), alice.uid, alice.gid);
        ::chown((home / "fz").c_str(), alice.uid, alice.gid);
    }

    Client connect(const LocalUser& who) { return Client(std::move(bvDMNTest::connectAs(who, tree.socket).front())); }

    // "restored" for an answer to a state request, "state <type>" for a
    // connection-state notification, else "other" or "none".
    static std::string next(Client& client, int timeoutMs = kWaitMs)
    {
        return client.receiveKind(timeoutMs);
    }

    static std::string state(Notification::Type type) { return bvDMNTest::stateKind(type); }

    static bvVPN::PerformUpdateCommand updateFrom(const fs::path& package)
    {
        bvVPN::PerformUpdateCommand update;
        update.setInstallerBinaryPath(package / "installer" / "BVUpdInstaller");
        update.setInstallerConfigFilePath(package.parent_path() / "update.config");
        return update;
    }

    // No child of the helper holds its daemon lock, any socket of its own (the
    // listening one, its clients'), or its output; and it has one at least.
    static void expectChildrenHoldNothingOfIt(const HelperProcess& helper, const HelperTree& tree)
    {
        std::set<std::string> sockets;
        for (const OpenFile& file : openFiles(helper.pid()))
            if (file.target.compare(0, 7, "socket:") == 0) sockets.insert(file.target);
        EXPECT_LE(2u, sockets.size()) << "the helper's own sockets are not seen";
        struct stat lockFile {};
        struct stat output {};
        ASSERT_EQ(0, ::stat(helper.lockFile().c_str(), &lockFile));
        ASSERT_EQ(0, ::stat(tree.output.c_str(), &output));
        const std::vector<pid_t> children = childrenOf(helper.pid());
        ASSERT_FALSE(children.empty()) << "the child held in the member's server is not there";
        for (const pid_t child : children) {
            for (const OpenFile& file : openFiles(child)) {
                SCOPED_TRACE("child " + std::to_string(child) + " holds " + file.target);
                EXPECT_EQ(0u, sockets.count(file.target));
                EXPECT_FALSE(file.device == lockFile.st_dev && file.inode == lockFile.st_ino);
                EXPECT_FALSE(file.device == output.st_dev && file.inode == output.st_ino);
            }
        }
    }

    bvTest::TempDir dir{"bvdmn-member-server"};
    HelperTree tree{dir.path()};
    bvDMNTest::TestMutexName lock;
    bvPKGTest::TestKey key;
    std::unique_ptr<bvDMNTest::TestGroup> group;
    LocalUser alice{};
    LocalUser bob{};
    fs::path home;
    HelperProcess::Options options;
};

// Alice names a package through a FUSE file system of her own, for her alone
// (no allow_other), whose server reads the helper's request and never answers.
// Meanwhile Bob is served, the update is refused to Alice once its limit is
// past and the stager is free again; the helper then ends as it is told, within
// its stop limit, and the next helper takes the lock at once and serves Bob.
TEST_F(HelperWithAMembersServer, AServerThatNeverAnswersHoldsUpNoOtherMemberNorTheNextHelper)
{
    struct Row
    {
        const char* name;
        bool stopSignal;  // else the last client leaves
    };
    const Row rows[] = {{"the stop signal", true}, {"the last client leaving", false}};
    const unsigned int stopLimitMs = bvVPN::HelperSettings().stopLimitMs;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::NeverAnsweringMount mount(home / "fz", S_IFDIR | 0755, alice.uid, alice.gid,
                                          {/*allowOther=*/false, /*readsRequests=*/true});
        BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
        options.prefix = {"/usr/bin/nsenter", "--mount=" + mount.namespaceFile(), "--"};
        {
            HelperProcess helper(tree, options);
            Client a = connect(alice);
            Client b = connect(bob);
            for (Client* client : {&a, &b}) {
                client->send(bvAPP::RestoreStateCommand());
                ASSERT_EQ("restored", next(*client)) << helper.log();
            }
            a.send(updateFrom(home / "fz" / "package"));
            ASSERT_TRUE(mount.waitForRequest(kWaitMs)) << "the helper never asked the member's server\n"
                                                       << helper.log();

            b.send(bvAPP::RestoreStateCommand());
            EXPECT_EQ("restored", next(b)) << helper.log();
            ASSERT_NO_FATAL_FAILURE(expectChildrenHoldNothingOfIt(helper, tree));

            EXPECT_EQ(state(Notification::UpdateError), next(a)) << helper.log();
            EXPECT_NE(std::string::npos,
                      helper.log().find("Refusing the update installer: the files could not be opened as the user "
                                        "who asked"))
                << helper.log();
            b.send(updateFrom(dir / "bob" / "package"));  // none there: refused at once
            EXPECT_EQ(state(Notification::UpdateError), next(b)) << helper.log();
            EXPECT_EQ(std::string::npos, helper.log().find("another update is being staged")) << helper.log();

            if (row.stopSignal) {
                ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));
            } else {
                a.close();
                b.close();
            }
            EXPECT_EQ(0, helper.waitExit(static_cast<int>(stopLimitMs))) << helper.log();
            EXPECT_EQ(std::string::npos, helper.log().find("did not end")) << helper.log();
        }
        fs::remove(tree.logFile());
        HelperProcess following(tree, options);
        Client b = connect(bob);
        b.send(bvAPP::RestoreStateCommand());
        EXPECT_EQ("restored", next(b)) << following.log();
        const std::string log = following.log();
        EXPECT_EQ(std::string::npos, log.find("Could not take the daemon lock")) << log;
        const int probe = ::open(following.lockFile().c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_LE(0, probe);
        EXPECT_NE(0, ::flock(probe, LOCK_EX | LOCK_NB)) << "the following helper does not hold the lock";
        ::close(probe);
    }
}

}  // namespace
