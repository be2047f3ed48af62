// A test's throw-away account ends, with it, what the test started as the user
// and nothing else: another run whose own copy of /etc gave out the same uid
// (or left an account of the same name) keeps its processes.
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

// Whether `pid` still runs (an ended process waiting to be reaped does not).
bool runs(pid_t pid)
{
    const std::string stat = bvTest::readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z';
}

uid_t uidOf(pid_t pid)
{
    const std::string status = bvTest::readFile("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("\nUid:");
    return at == std::string::npos ? static_cast<uid_t>(-1) : static_cast<uid_t>(std::stoul(status.substr(at + 5)));
}

TEST(ThrowawayUser, EndsWhatTheTestStartedAsTheUserAndNothingElseOfItsUid)
{
    BV_REQUIRE_ROOT("makes and removes a local account");
    const group* nogroup = ::getgrnam("nogroup");
    BV_REQUIRE(nogroup ? "" : "needs the group nogroup");
    const gid_t gid = nogroup->gr_gid;
    const std::string name = "bvtu" + std::to_string(::getpid());
    const std::shared_ptr<void> removeAccount(nullptr, [&](void*) {
        if (::getpwnam(name.c_str())) bvVPNRoad::run({"/usr/sbin/userdel", "--force", name}, 20000);
    });
    struct Row
    {
        const char* name;
        bool leftBehind;  // an account of the name exists already, a process of its uid running
    };
    const Row rows[] = {
        {"a new account", false},
        {"an account of the same name left behind", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir dir("bvthrowaway-user");
        // Another run's process under the same uid, which the test did not start
        // through the account (its client, say).
        std::unique_ptr<bvVPNRoad::Child> other;
        const auto startOther = [&](uid_t uid) {
            other = std::make_unique<bvVPNRoad::Child>(
                std::vector<std::string>{"/usr/bin/setpriv", "--reuid", std::to_string(uid), "--regid",
                                         std::to_string(gid), "--clear-groups", "/bin/sleep", "300"},
                dir / "other.out");
        };
        // Ended at once: it reads no input, so its object's own end would wait for it.
        const std::shared_ptr<void> endOther(nullptr, [&](void*) {
            if (other) ::kill(other->pid(), SIGKILL);
        });
        std::optional<uid_t> uid;
        if (row.leftBehind) {
            ASSERT_EQ(0, bvVPNRoad::run({"/usr/sbin/useradd", "--no-create-home", "--no-user-group", "--gid",
                                         std::to_string(gid), "--home-dir", "/nonexistent", "--shell",
                                         "/usr/sbin/nologin", name},
                                        20000));
            ASSERT_NE(nullptr, ::getpwnam(name.c_str()));
            uid = ::getpwnam(name.c_str())->pw_uid;
            startOther(*uid);
        }
        // Its number was read from its starter's output: ended only while that
        // number is still the user's program.
        pid_t detached = -1;
        uid_t detachedUid = 0;
        const std::shared_ptr<void> endDetached(nullptr, [&](void*) {
            bvTest::signalIfOurs(detached, SIGKILL, [&](pid_t pinned) {
                return runs(pinned) && uidOf(pinned) == detachedUid &&
                       bvTest::readFile("/proc/" + std::to_string(pinned) + "/comm") == "sleep\n";
            });
        });
        {
            bvLabClient::ThrowawayUser user(name, gid, uid);
            if (!other) startOther(user.uid());
            ASSERT_TRUE(bvTest::waitUntil([&] { return uidOf(other->pid()) == user.uid(); }, 10000));
            // A program of the user's that leaves one behind in a session of its
            // own and ends.
            std::vector<std::string> argv = user.asUser({});
            argv.insert(argv.end(), {"/bin/sh", "-c", "setsid /bin/sleep 300 </dev/null >/dev/null 2>&1 & echo $!"});
            std::string output;
            ASSERT_EQ(0, bvVPNRoad::run(argv, 20000, &output));
            detachedUid = user.uid();
            detached = static_cast<pid_t>(std::stol(output));
            ASSERT_TRUE(runs(detached));
            EXPECT_EQ(user.uid(), uidOf(detached));
        }
        EXPECT_FALSE(runs(detached)) << "what the test started as the user outlived the account";
        EXPECT_TRUE(runs(other->pid())) << "another process of the uid was ended";
        EXPECT_EQ(nullptr, ::getpwnam(name.c_str())) << "the account was left";
    }
}

}  // namespace
