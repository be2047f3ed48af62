// The built helper shared by several local users: members of a socket group
// made for the test, acting as uids of no account through setpriv. What one of
// them asks for is answered to them alone, their drop folders are their own, and
// the helper's log is root's. Needs root.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/daemon/bvDMNMembersTest.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNStaleFolders.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNUpdateInstaller.h"

namespace {

namespace fs = boost::filesystem;
using namespace bvDMNTest;

struct FileFacts
{
    bool exists = false;
    bool folder = false;
    uid_t owner = 0;
    mode_t mode = 0;
};

FileFacts factsOf(const fs::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return {true, S_ISDIR(st.st_mode), st.st_uid, static_cast<mode_t>(st.st_mode & 07777)};
}

// When the helper wrote the log line holding `at` ("2026-12-16 00:24:03,092 ...").
std::chrono::system_clock::time_point loggedAt(const std::string& log, std::size_t at)
{
    const std::size_t line = log.rfind('\n', at);
    std::istringstream stamp(log.substr(line == std::string::npos ? 0 : line + 1, 23));
    std::tm fields{};
    char comma = 0;
    int milliseconds = 0;
    stamp >> std::get_time(&fields, "%Y-%m-%d %H:%M:%S") >> comma >> milliseconds;
    return std::chrono::system_clock::from_time_t(::timegm(&fields)) + std::chrono::milliseconds(milliseconds);
}

// Runs a shell command as `who`, with their groups; true when it succeeded.
bool runAs(const LocalUser& who, const std::string& command)
{
    std::string groups;
    for (const gid_t g : who.groups) groups += (groups.empty() ? "" : ",") + std::to_string(g);
    const std::string line = "/usr/bin/setpriv --reuid=" + std::to_string(who.uid) +
                             " --regid=" + std::to_string(who.gid) +
                             (groups.empty() ? std::string(" --clear-groups") : " --groups=" + groups) +
                             " /bin/sh -c '" + command + "' 2>/dev/null";
    return std::system(line.c_str()) == 0;
}

int filesIn(const fs::path& folder)
{
    boost::system::error_code error;
    int count = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++count;
    return count;
}

// A member's process that opens up their own drop folder, fills the folder
// `sub` in it with `files` files, and swaps `sub` for a link to `target` the
// moment anyone opens it: a walk of the folder by path would then go on in
// `target`, which holds files of the same names.
class FolderSwapper
{
public:
    FolderSwapper(const LocalUser& who, const fs::path& own, const fs::path& target, int files)
    {
        int ready[2];
        int finish[2];
        if (::pipe(ready) != 0 || ::pipe(finish) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(finish[1]);
            ::_exit(run(who, own, target, files, ready[1], finish[0]));
        }
        ::close(ready[1]);
        ::close(finish[0]);
        m_ready = ready[0];
        m_finish = finish[1];
    }
    ~FolderSwapper() { finish(); }

    // True once the tree is there and watched.
    bool ready(int timeoutMs)
    {
        pollfd waiting{m_ready, POLLIN, 0};
        char byte = 0;
        return m_ready >= 0 && ::poll(&waiting, 1, timeoutMs) == 1 && ::read(m_ready, &byte, 1) == 1;
    }

    // Stops watching: "swapped", "not swapped" or what went wrong.
    std::string finish()
    {
        if (m_pid <= 0) return "not started";
        ::close(m_finish);
        ::close(m_ready);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        if (!WIFEXITED(status)) return "ended by a signal";
        switch (WEXITSTATUS(status)) {
        case 0: return "not swapped";
        case 1: return "swapped";
        default: return "failed at step " + std::to_string(WEXITSTATUS(status));
        }
    }

private:
    static int run(const LocalUser& who, const fs::path& own, const fs::path& target, int files, int ready,
                   int finish)
    {
        if (::setgroups(who.groups.size(), who.groups.data()) != 0 || ::setresgid(who.gid, who.gid, who.gid) != 0 ||
            ::setresuid(who.uid, who.uid, who.uid) != 0)
            return 10;
        if (::chmod(own.c_str(), 0755) != 0) return 11;
        const fs::path sub = own / "sub";
        if (::mkdir(sub.c_str(), 0755) != 0 && errno != EEXIST) return 12;
        for (int i = 0; i < files; ++i) {
            const fs::path file = sub / ("f" + std::to_string(i));
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) return 13;
            ::close(fd);
        }
        const int watch = ::inotify_init1(IN_CLOEXEC);
        if (watch < 0 || ::inotify_add_watch(watch, sub.c_str(), IN_OPEN | IN_ONLYDIR) < 0) return 14;
        if (::write(ready, "r", 1) != 1) return 15;
        pollfd waiting[2] = {{watch, POLLIN, 0}, {finish, POLLIN, 0}};
        if (::poll(waiting, 2, 60000) <= 0 || !(waiting[0].revents & POLLIN)) return 0;
        const fs::path moved = own / ("moved-" + std::to_string(::getpid()));
        if (::rename(sub.c_str(), moved.c_str()) != 0 || ::symlink(target.c_str(), sub.c_str()) != 0) return 16;
        return 1;
    }

    pid_t m_pid = -1;
    int m_ready = -1;
    int m_finish = -1;
};

class HelperForLocalUsers : public MembersTest
{
protected:
    HelperForLocalUsers() : MembersTest("bvdmn-users", 61511, 61512) {}

    void SetUp() override
    {
        BV_REQUIRE_ROOT("acts as other users and makes a group");
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs /usr/bin/setpriv";
        makeMembers();
    }

    // Served once: the helper has handled the client's arrival by then.
    static void restore(Client& client)
    {
        client.send(bvAPP::RestoreStateCommand());
        ASSERT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(client.receive()));
    }

    // The next message of `client`: "restored" for an answer to a state request,
    // "state <type>" for a connection-state notification, else "other" or "none".
    static std::string next(Client& client, int timeoutMs = 10000)
    {
        return client.receiveKind(timeoutMs);
    }

    static std::string state(Notification::Type type) { return stateKind(type); }

    // `p` as "package" in the home folder `folder` of `who`, everything
    // theirs, and the request for its installer.
    static bvVPN::PerformUpdateCommand ownedPackage(const bvPKGTest::TestKey& key, const bvPKGTest::SignedPackage& p,
                                                    const LocalUser& who, const fs::path& folder)
    {
        p.write(key, folder / "package");
        ::chmod((folder / "package" / "installer" / "BVUpdInstaller").c_str(), 0755);
        giveTo(who, folder);
        return updateFrom(folder / "package");
    }
};

TEST_F(HelperForLocalUsers, AFailedUpdateIsToldOnlyToTheMemberWhoAskedForIt)
{
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);
    restore(a);
    restore(b);

    bvVPN::PerformUpdateCommand bogus;
    bogus.setInstallerBinaryPath("/nonexistent/installer");
    bogus.setInstallerConfigFilePath("/nonexistent/installer.config");
    a.send(bogus);
    ASSERT_EQ(state(Notification::UpdateError), next(a)) << helper.log();

    // Anything meant for the other member was queued before this answer.
    b.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored", next(b)) << helper.log();
}

// How many times the helper's log holds `text`.
std::size_t occurrences(const std::string& log, const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

// A member asks for a genuine but older package and leaves at once. The helper
// refuses it once it has copied and checked the package, by when another
// member's next connection may have come; that connection hears nothing of it,
// try after try, nor does the one after it, while a connection of theirs keeps
// the helper up.
TEST_F(HelperForLocalUsers, AnUpdateAnswerNeverReachesAConnectionThatCameAfterTheAskerLeft)
{
    bvPKGTest::TestKey key;
    useUpdateKey(key);
    bvPKGTest::SignedPackage older;
    older.version = "3.9.600";
    older.files["installer/BVUpdInstaller"] = "#!/bin/sh\nexit 0\n";
    older.files["Commands"] = "restart|ui\n";
    // Large enough that checking the copy takes a while: the answer comes late.
    older.files["payload"] = std::string(32 << 20, 'p');
    const bvVPN::PerformUpdateCommand update = ownedPackage(key, older, alice, dir / "alice");

    HelperProcess helper(tree, options);
    Client stays = connect(bob);
    restore(stays);
    // The helper logs one line of a kind at most 20 times a minute, and the
    // refusal's line tells when each answer has gone.
    const int kTries = 18;
    const std::string refused = "is not newer than";
    for (int i = 1; i <= kTries; ++i) {
        SCOPED_TRACE("try " + std::to_string(i));
        {
            Client asker = connect(alice);
            asker.send(update);
        }
        Client later = connect(bob);
        Client another = connect(bob);
        ASSERT_TRUE(bvTest::waitUntil([&] { return occurrences(helper.log(), refused) >= std::size_t(i); }, 20000))
            << helper.log();
        // Anything sent to these connections before was queued ahead of this answer.
        for (Client* client : {&later, &another}) {
            client->send(bvAPP::RestoreStateCommand());
            ASSERT_EQ("restored", next(*client)) << helper.log();
        }
    }
    stays.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored", next(stays)) << helper.log();
}

TEST_F(HelperForLocalUsers, CredentialsLongerThanOpenVPNTakesAreRefusedAtOnceToTheCallerAlone)
{
    // Were the attempt made, it would fail here without a word about the password.
    options.openVPN = "/bin/false";
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);
    restore(a);
    restore(b);
    const bvNET::Endpoint server(bvNET::IPv4Address::fromString("198.18.0.1"), 1194, bvNET::IPProtocol::UDP);
    struct Row
    {
        const char* name;
        std::string user;
        std::string password;
    };
    const Row rows[] = {
        {"300-byte password", "dev-1234", std::string(300, 'p')},
        {"257-byte user name", std::string(257, 'u'), "pw"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvVPN::StartCommand start;
        start.addRemoteServer(server);
        start.setCredentials(bvVPN::User(bvVPN::User::UserID(row.user), bvVPN::User::Password(row.password)));
        a.send(start);
        EXPECT_EQ(state(Notification::AuthFailed), next(a, 5000)) << helper.log();
        b.send(bvAPP::RestoreStateCommand());
        EXPECT_EQ("restored", next(b)) << helper.log();
    }
    EXPECT_EQ(std::string::npos, helper.log().find("Attempting to connect")) << helper.log();
}

TEST_F(HelperForLocalUsers, EachMemberGetsADropFolderOfTheirOwnThatNoOtherMemberCanTouch)
{
    // The shared, group-writable folder an earlier layout had, with what a
    // member planted there: a file at the shared name and a folder at the
    // other member's name.
    const fs::path drop = tree.cache / "client";
    fs::create_directories(drop);
    ASSERT_EQ(0, ::chown(drop.c_str(), 0, group->gid()));
    ASSERT_EQ(0, ::chmod(drop.c_str(), 02770));
    const fs::path aliceFolder = drop / std::to_string(alice.uid);
    fs::create_directories(aliceFolder);
    ASSERT_EQ(0, ::chown(aliceFolder.c_str(), bob.uid, bob.gid));
    ASSERT_EQ(0, ::chmod(aliceFolder.c_str(), 0777));

    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);
    restore(a);
    restore(b);

    const FileFacts parent = factsOf(drop);
    EXPECT_TRUE(parent.folder);
    EXPECT_EQ(0u, parent.owner);
    EXPECT_EQ(0711u, parent.mode);
    for (const LocalUser* who : {&alice, &bob}) {
        const FileFacts own = factsOf(drop / std::to_string(who->uid));
        EXPECT_TRUE(own.folder) << who->uid;
        EXPECT_EQ(who->uid, own.owner) << who->uid;
        EXPECT_EQ(0700u, own.mode) << who->uid;
    }

    // Bob cannot put anything where the helper reads Alice's settings, nor
    // anywhere else in the drop folder; Alice can write her own.
    EXPECT_FALSE(runAs(bob, "mkdir " + (aliceFolder / "cipher.ovpn").string()));
    EXPECT_FALSE(runAs(bob, "echo cipher none > " + (aliceFolder / "cipher.ovpn").string()));
    EXPECT_FALSE(runAs(bob, "mkdir " + (drop / "cipher.ovpn").string()));
    EXPECT_FALSE(factsOf(aliceFolder / "cipher.ovpn").exists);
    EXPECT_TRUE(runAs(alice, "echo cipher AES-256-GCM > " + (aliceFolder / "cipher.ovpn").string()));
}

// What an earlier helper life set aside and could not finish emptying is
// emptied at the next start, a member's folder with that member's rights and
// root's by root, and the helper ends only once that is over.
TEST_F(HelperForLocalUsers, FoldersLeftSetAsideAreEmptiedAtTheNextStartBeforeTheHelperEnds)
{
    const int kFiles = 20000;
    const fs::path victim = dir / "victim";
    fs::create_directories(victim);
    bvTest::writeFile(victim / "kept", "root's\n");
    const fs::path drop = tree.cache / "client";
    const fs::path members = drop / ".stale-61511-7";
    const fs::path roots = drop / ".stale-61512-8";
    for (const fs::path& folder : {members, roots}) {
        fs::create_directories(folder / "a");
        for (int i = 0; i < kFiles; ++i) bvTest::writeFile(folder / "a" / std::to_string(i), "x");
        fs::create_symlink(victim, folder / "link");
        ::chmod(folder.c_str(), 0700);
    }
    ::lchown(members.c_str(), alice.uid, alice.gid);
    ::lchown((members / "a").c_str(), alice.uid, alice.gid);
    for (fs::directory_iterator it(members / "a"), end; it != end; ++it)
        ::lchown(it->path().c_str(), alice.uid, alice.gid);
    ::chmod(drop.c_str(), 0711);

    // A machine too busy to empty them within the time the helper's end waits
    // leaves them to the next start; each life waits all of that time first.
    std::string lives;
    for (int life = 0;; ++life) {
        HelperProcess helper(tree, options);
        const pid_t group = helper.pid();
        {
            Client a = connect(alice);
            restore(a);
        }
        ASSERT_EQ(0, helper.waitExit(60000));
        const std::string log = helper.log().substr(lives.size());
        lives += log;
        const std::size_t left = log.find("Still emptying");
        if (left == std::string::npos)
            break;
        const std::size_t ending = log.find("Terminating daemon.");
        ASSERT_NE(std::string::npos, ending) << log;
        using std::chrono::milliseconds;
        const milliseconds waited = std::chrono::duration_cast<milliseconds>(loggedAt(log, left) - loggedAt(log, ending));
        EXPECT_GE(waited.count(), milliseconds(bvVPN::StaleFolders::kEndWait).count()) << "left before its time\n" << log;
        ASSERT_LT(life, 10) << "never emptied";
        // A member's emptying left to finish on its own (in the helper's process
        // group) ends before the next start takes the folder up again.
        ASSERT_TRUE(bvTest::waitUntil([&] { return ::kill(-group, 0) != 0; }, 60000)) << "an emptying never ended";
    }
    EXPECT_FALSE(fs::exists(members)) << lives;
    EXPECT_FALSE(fs::exists(roots)) << lives;
    EXPECT_EQ("root's\n", bvTest::readFile(victim / "kept"));
}

// A member opens up their own drop folder, so that the helper repairs it when
// they connect, and swaps a folder in it for a link to a folder of root's as
// soon as the helper opens it. The helper closes the folder through its
// descriptor and walks nothing: root's files all stay, the member's folder is
// theirs and closed again, and another member is served meanwhile.
TEST_F(HelperForLocalUsers, AMemberSwappingAFolderForALinkDuringTheRepairChangesNothingOfRoots)
{
    const int kFiles = 3000;
    const fs::path victim = dir / "victim";
    fs::create_directories(victim);
    ::chmod(victim.c_str(), 0700);
    for (int i = 0; i < kFiles; ++i) bvTest::writeFile(victim / ("f" + std::to_string(i)), "root's\n");

    HelperProcess helper(tree, options);
    Client b = connect(bob);
    restore(b);
    const fs::path own = tree.cache / "client" / std::to_string(alice.uid);
    {
        Client first = connect(alice);
        restore(first);
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FolderSwapper swapper(alice, own, victim, kFiles);
        ASSERT_TRUE(swapper.ready(60000)) << swapper.finish();
        ASSERT_EQ(0755u, factsOf(own).mode);
        Client a = connect(alice);
        b.send(bvAPP::RestoreStateCommand());
        EXPECT_EQ("restored", next(b, 5000)) << helper.log();
        restore(a);
        const std::string swapped = swapper.finish();
        EXPECT_TRUE(swapped == "swapped" || swapped == "not swapped") << swapped;
        EXPECT_EQ(kFiles, filesIn(victim));
        EXPECT_EQ(0700u, factsOf(victim).mode);
        const FileFacts facts = factsOf(own);
        EXPECT_TRUE(facts.folder);
        EXPECT_EQ(alice.uid, facts.owner);
        EXPECT_EQ(0700u, facts.mode);
        EXPECT_EQ(kFiles, filesIn(own / "sub")) << "the member's own files are kept";
    }
}

// A member mounts a file system of theirs that never answers on their own drop
// folder (FUSE, where the system lets users mount for others); the helper runs
// where it sees that mount. It asks the mount nothing: the member's folder is
// refused as it connects, another member is served all the while, the member's
// connection attempt is refused rather than held in its preparation, and SIGTERM
// ends the helper in its orderly way, not at the limit for a stuck attempt.
TEST_F(HelperForLocalUsers, AMembersMountThatNeverAnswersHoldsUpNoOtherMemberNorTheHelpersEnd)
{
    BV_REQUIRE(::access("/usr/bin/nsenter", X_OK) == 0 ? "" : "needs /usr/bin/nsenter");
    const fs::path drop = tree.cache / "client";
    const fs::path own = drop / std::to_string(alice.uid);
    fs::create_directories(own);
    ASSERT_EQ(0, ::chmod(drop.c_str(), 0711));
    ASSERT_EQ(0, ::chown(own.c_str(), alice.uid, alice.gid));
    ASSERT_EQ(0, ::chmod(own.c_str(), 0700));
    const fs::path data = dir / "data";
    fs::create_directories(data);
    for (const char* script : {"client.up", "client.down"}) {
        bvTest::writeFile(data / script, "#!/bin/sh\nexit 0\n");
        ASSERT_EQ(0, ::chmod((data / script).c_str(), 0755));
    }
    options.dataFolder = data;
    options.openVPN = "/bin/false";  // never reached
    bvTest::NeverAnsweringMount mount(own, S_IFDIR | 0700, alice.uid, alice.gid);
    BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
    options.prefix = {"/usr/bin/nsenter", "--mount=" + mount.namespaceFile(), "--"};

    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);
    restore(b);
    restore(a);
    const std::string refused = own.native() + " is on a file system of type fuse.bvtest, which users may mount";
    EXPECT_NE(std::string::npos, helper.log().find("No drop folder for uid " + std::to_string(alice.uid) + ": " +
                                                   refused))
        << helper.log();

    bvVPN::StartCommand start;
    start.addRemoteServer(bvNET::Endpoint(bvNET::IPv4Address::fromString("198.18.0.1"), 1194, bvNET::IPProtocol::UDP));
    start.setCredentials(bvVPN::User(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw")));
    a.send(start);
    EXPECT_TRUE(helper.waitForLog("Cannot use the cipher configuration: " + refused)) << helper.log();
    b.send(bvAPP::RestoreStateCommand());
    EXPECT_EQ("restored", next(b, 5000)) << helper.log();

    ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));
    EXPECT_EQ(0, helper.waitExit(30000)) << helper.log();
    const std::string log = helper.log();
    EXPECT_NE(std::string::npos, log.find("Asked to stop by SIGTERM")) << log;
    EXPECT_EQ(std::string::npos, log.find("without the connection attempt that did not end")) << log;
}

// A member names as their package folder a mount of theirs that never answers
// (FUSE, where the system lets users mount for others), or a package with such a
// mount in it; the helper runs where it sees the mount. Root asks it nothing: the
// member is refused, and the stager is free at once for another member, whose
// genuine update is started while the first is still connected; and SIGTERM
// ends the helper in its orderly way.
TEST_F(HelperForLocalUsers, AMembersPackageMountThatNeverAnswersHoldsUpNoOtherUpdateNorTheHelpersEnd)
{
    BV_REQUIRE(::access("/usr/bin/nsenter", X_OK) == 0 ? "" : "needs /usr/bin/nsenter");
    bvPKGTest::TestKey key;
    useUpdateKey(key);
    const fs::path ran = dir / "installer-ran";
    bvPKGTest::SignedPackage genuine;
    genuine.version = "999.0";
    genuine.files["installer/BVUpdInstaller"] = "#!/bin/sh\necho ran >> " + ran.string() + "\n";
    genuine.files["Commands"] = "restart|ui\n";
    const fs::path alicePackage = dir / "alice" / "package";
    // Newer than any of Bob's below: a request is judged by its version before
    // its files are looked at, and hers must come as far as her mount.
    bvPKGTest::SignedPackage alices = genuine;
    alices.version = "1000.0";
    const bvVPN::PerformUpdateCommand aliceUpdate = ownedPackage(key, alices, alice, dir / "alice");
    struct Row
    {
        const char* name;
        std::string at;  // below the package folder
        mode_t rootMode;
        std::string reason;  // why the helper refuses it
    };
    // The member's request is refused, for the mount, before anything is asked of
    // it. The log file also holds the refusals of earlier rows and helpers: only
    // what follows this request counts.
    const auto refusedForTheMount = [&](const Row& row, Client& client, HelperProcess& helper) {
        const std::size_t before = helper.log().size();
        client.send(aliceUpdate);
        ASSERT_EQ(state(Notification::UpdateError), next(client)) << helper.log();
        const std::string log = helper.log();
        EXPECT_NE(std::string::npos, log.find("Refusing the update installer: " + row.reason, before)) << log;
    };
    const Row rows[] = {
        {"the package folder", "", S_IFDIR | 0755,
         "the package cannot be used: the package folder is on a file system of type fuse.bvtest, which users may "
         "mount"},
        {"a folder in the package", "installer", S_IFDIR | 0755,
         "the package file installer/BVUpdInstaller cannot be used: it is reached through another mount"},
    };
    int installs = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::NeverAnsweringMount mount(row.at.empty() ? alicePackage : alicePackage / row.at, row.rootMode,
                                          alice.uid, alice.gid);
        BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
        options.prefix = {"/usr/bin/nsenter", "--mount=" + mount.namespaceFile(), "--"};
        // A version of its own each time: one whose installer ran in this boot
        // is not started again before a restart.
        genuine.version = "999." + std::to_string(installs);
        const bvVPN::PerformUpdateCommand bobUpdate = ownedPackage(key, genuine, bob, dir / "bob");
        {
            HelperProcess helper(tree, options);
            Client a = connect(alice);
            Client b = connect(bob);
            restore(a);
            restore(b);
            ASSERT_NO_FATAL_FAILURE(refusedForTheMount(row, a, helper));
            b.send(bobUpdate);
            EXPECT_EQ(state(Notification::UpdateStarted), next(b)) << helper.log();
            EXPECT_EQ(0, helper.waitExit(30000)) << helper.log();
        }
        ++installs;
        ASSERT_TRUE(bvTest::waitUntil(
            [&] {
                const std::string lines = bvTest::readFile(ran);
                return std::count(lines.begin(), lines.end(), '\n') == installs &&
                       !bvVPN::UpdateInstaller::installerRuns(tree.cache / "update");
            },
            20000));
        HelperProcess helper(tree, options);
        Client a = connect(alice);
        restore(a);
        ASSERT_NO_FATAL_FAILURE(refusedForTheMount(row, a, helper));
        ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));
        EXPECT_EQ(0, helper.waitExit(30000)) << helper.log();
        const std::string log = helper.log();
        EXPECT_NE(std::string::npos, log.find("Asked to stop by SIGTERM")) << log;
        EXPECT_EQ(std::string::npos, log.find("without the update staging that did not end")) << log;
    }
}

TEST_F(HelperForLocalUsers, TheLogAndItsEarlierFilesAreReadableByRootOnly)
{
    // Left readable by an earlier version.
    fs::create_directories(tree.cache);
    const fs::path earlier = tree.logFile().native() + ".1";
    bvTest::writeFile(earlier, "old lines\n");
    ASSERT_EQ(0, ::chmod(earlier.c_str(), 0644));
    {
        HelperProcess helper(tree, options);
        Client a = connect(alice);
        restore(a);
        ASSERT_TRUE(helper.waitForLog("Client connected.")) << helper.log();
    }
    for (const fs::path& file : {tree.logFile(), fs::path(earlier)}) {
        const FileFacts facts = factsOf(file);
        EXPECT_TRUE(facts.exists) << file;
        EXPECT_EQ(0u, facts.owner) << file;
        EXPECT_EQ(0600u, facts.mode) << file;
    }
    EXPECT_FALSE(runAs(alice, "cat " + tree.logFile().string() + " >/dev/null"));
}

}  // namespace
