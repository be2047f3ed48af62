// The built helper while a request it makes with a member's rights is held in
// the kernel, or would be by a member's own FUSE server that never answers
// (then not even SIGKILL ends it): the helper hands nothing of its own to what
// makes it, waits for it only so long, asks such a server nothing, and lets no
// member's held request hold up another member. Needs root (other users, a
// group, a mount, fanotify).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/fanotify.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/daemon/bvDMNMembersTest.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestPermissionGate.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNPerformUpdateCommand.h"

namespace {

namespace fs = boost::filesystem;
using namespace bvDMNTest;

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

class HelperWithAMembersServer : public MembersTest
{
protected:
    HelperWithAMembersServer() : MembersTest("bvdmn-member-server", 61521, 61522) {}

    void SetUp() override
    {
        BV_REQUIRE_ROOT("acts as other users, makes a group and mounts");
        BV_REQUIRE(::access("/usr/bin/setpriv", X_OK) == 0 ? "" : "needs /usr/bin/setpriv");
        BV_REQUIRE(::access("/usr/bin/nsenter", X_OK) == 0 ? "" : "needs /usr/bin/nsenter");
        makeMembers();
        useUpdateKey(key);
        options.mutexName = lock.name();  // every life of the helper takes the same lock
        makeAlicesHome({"fz"});
    }

    // "restored" for an answer to a state request, "state <type>" for a
    // connection-state notification, else "other" or "none".
    static std::string next(Client& client, int timeoutMs = kWaitMs)
    {
        return client.receiveKind(timeoutMs);
    }

    static std::string state(Notification::Type type) { return stateKind(type); }

    // Bob's newer signed package, whose installer notes in `marker` that it ran.
    bvVPN::PerformUpdateCommand bobsUpdate(const fs::path& marker) const
    {
        const fs::path folder = dir / "bobs";
        bvPKGTest::SignedPackage package;
        package.version = "3.10.0";
        package.files["installer/BVUpdInstaller"] = "#!/bin/sh\necho ran > " + marker.native() + "\n";
        package.files["Commands"] = "restart|ui\n";
        package.write(key, folder);
        ::chmod((folder / "installer/BVUpdInstaller").c_str(), 0755);
        giveTo(bob, folder);
        return updateFrom(folder);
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

    TestMutexName lock;
    bvPKGTest::TestKey key;
};

// Alice's opener is held in the kernel while it opens her package folder
// (fanotify here; a file system of hers that never answers would hold it
// unkillably). Her next request is refused at once, in words her client shows;
// Bob is served meanwhile, the opener holds nothing of the helper's, and the
// helper ends as it is told, within its stop limit, letting the opener go; the
// next helper takes the lock at once and serves Bob.
TEST_F(HelperWithAMembersServer, AHeldOpenerHoldsUpNoOtherMemberNorTheNextHelper)
{
    struct Row
    {
        const char* name;
        bool stopSignal;  // else the last client leaves
    };
    const Row rows[] = {{"the stop signal", true}, {"the last client leaving", false}};
    const unsigned int stopLimitMs = bvVPN::HelperSettings().stopLimitMs;
    const fs::path package = home / "package";
    fs::create_directories(package);
    ::chown(package.c_str(), alice.uid, alice.gid);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::PermissionGate gate(package, FAN_OPEN_PERM | FAN_ONDIR);
        BV_REQUIRE(gate.failure());
        {
            HelperProcess helper(tree, options);
            Client a = connect(alice);
            Client b = connect(bob);
            for (Client* client : {&a, &b}) {
                client->send(bvAPP::RestoreStateCommand());
                ASSERT_EQ("restored", next(*client)) << helper.log();
            }
            a.send(updateFrom(package));
            ASSERT_TRUE(gate.waitForHold(kWaitMs)) << "the helper never opened the member's package\n"
                                                   << helper.log();
            a.send(updateFrom(package));
            const auto refused = boost::dynamic_pointer_cast<Notification>(a.receive(kWaitMs));
            ASSERT_TRUE(refused) << helper.log();
            EXPECT_EQ(Notification::UpdateError, refused->type());
            EXPECT_EQ(bvVPN::UpdateRefusal::EarlierRequestHeld, refused->refusal());
            EXPECT_TRUE(helper.waitForLog("Refusing the update installer: an earlier request of this user is "
                                          "still under way, or the reader of its package has not ended.",
                                          kWaitMs))
                << helper.log();

            b.send(bvAPP::RestoreStateCommand());
            EXPECT_EQ("restored", next(b)) << helper.log();
            ASSERT_NO_FATAL_FAILURE(expectChildrenHoldNothingOfIt(helper, tree));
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
        gate.allow();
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

// Alice names a package below a FUSE file system of her own, for her alone (no
// allow_other), whose server reads every request and answers none, and asks
// again as soon as she is refused. The helper asks her server nothing: each
// request is refused at once, at most one opener of hers lives at any moment,
// and Bob's genuine update, asked for meanwhile, is staged and started on his
// first ask. Once her server is gone, nothing of hers that the helper started
// remains.
TEST_F(HelperWithAMembersServer, AMemberAskingAgainAndAgainThroughTheirServerKeepsNoOneElsesUpdateOut)
{
    std::set<std::pair<pid_t, std::string>> openers;  // each with its start time
    {
        bvTest::NeverAnsweringMount mount(home / "fz", S_IFDIR | 0755, alice.uid, alice.gid,
                                          {/*allowOther=*/false, /*readsRequests=*/true});
        BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
        options.prefix = {"/usr/bin/nsenter", "--mount=" + mount.namespaceFile(), "--"};
        const fs::path ran = dir / "ran";
        const bvVPN::PerformUpdateCommand bobs = bobsUpdate(ran);
        HelperProcess helper(tree, options);
        Client a = connect(alice);
        Client b = connect(bob);
        for (Client* client : {&a, &b}) {
            client->send(bvAPP::RestoreStateCommand());
            ASSERT_EQ("restored", next(*client)) << helper.log();
        }
        std::atomic<int> refusals{0};
        std::atomic<std::size_t> mostAlive{0};
        std::mutex seen;
        const auto countOpeners = [&] {
            std::size_t alive = 0;
            for (const pid_t child : childrenOf(helper.pid())) {
                const std::string status = bvTest::readFile("/proc/" + std::to_string(child) + "/status");
                const std::size_t uidLine = status.find("\nUid:");
                if (uidLine == std::string::npos) continue;
                std::istringstream line(status.substr(uidLine + 5));
                uid_t uid = 0;
                if (!(line >> uid) || uid != alice.uid) continue;
                ++alive;
                const std::string stat = bvTest::readFile("/proc/" + std::to_string(child) + "/stat");
                std::lock_guard<std::mutex> lock(seen);
                openers.insert({child, stat.substr(0, stat.find(' ', stat.rfind(')') + 2))});
            }
            if (alive > mostAlive) mostAlive = alive;
        };
        // Alice asks again at once after every refusal, until Bob is answered
        // (his installer started, the helper goes) or her tries are spent.
        std::atomic<bool> bobAnswered{false};
        std::thread asking([&] {
            for (int tries = 0; tries < 2000 && !bobAnswered; ++tries) {
                a.send(updateFrom(home / "fz" / "package"));
                countOpeners();
                if (next(a) != state(Notification::UpdateError)) return;
                ++refusals;
                countOpeners();
            }
        });
        EXPECT_TRUE(bvTest::waitUntil([&] { return refusals >= 3; }, kWaitMs)) << helper.log();
        b.send(bobs);
        const auto started = boost::dynamic_pointer_cast<Notification>(b.receive(kWaitMs));
        bobAnswered = true;
        asking.join();
        ASSERT_TRUE(started) << helper.log();
        EXPECT_EQ(Notification::UpdateStarted, started->type()) << helper.log();
        EXPECT_EQ(0, helper.waitExit(kWaitMs)) << helper.log();
        EXPECT_TRUE(bvTest::waitUntil([&] { return bvTest::readFile(ran) == "ran\n"; }, kWaitMs)) << helper.log();
        const std::string log = helper.log();
        EXPECT_EQ(std::string::npos, log.find("another update is being staged")) << log;
        EXPECT_NE(std::string::npos, log.find("Refusing the update installer: the package cannot be used: a folder "
                                              "on its path is on a file system of type fuse"))
            << log;
        EXPECT_GE(1u, mostAlive.load()) << "openers of Alice's alive at once";
        EXPECT_FALSE(mount.waitForRequest(0)) << "the helper asked Alice's server";
    }
    // Her server is gone: no opener of hers is left, running or unreaped.
    for (const auto& opener : openers) {
        SCOPED_TRACE("opener " + std::to_string(opener.first));
        const fs::path stat = "/proc/" + std::to_string(opener.first) + "/stat";
        EXPECT_TRUE(bvTest::waitUntil([&] {
            const std::string now = bvTest::readFile(stat);
            return now.empty() || now.compare(0, opener.second.size(), opener.second) != 0;
        }));
    }
}

}  // namespace
