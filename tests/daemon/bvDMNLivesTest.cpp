// The built helper as systemd runs it: socket-activated, ending whenever its
// last client leaves and started again for the next one. Hundreds of lives of a
// group member who connects, asks for its accounts, starts a tunnel and leaves at
// once, half of them with the helper held to one CPU: every life is served and
// ends by exiting, none by a signal; a real crash still leaves its crash note.
// Each helper runs in a network namespace of its own with nothing in it, so the
// OpenVPN it starts reaches no network. Needs root.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "vpn/bvVPNStartCommand.h"

namespace {

namespace fs = boost::filesystem;
using bvDMNTest::Client;
using bvDMNTest::HelperProcess;
using bvDMNTest::LocalUser;

const int kLives = 200;
const int kExitWaitMs = 20000;

// The crash notes the helper left in its cache folder.
std::vector<fs::path> crashNotes(const bvDMNTest::HelperTree& tree)
{
    std::vector<fs::path> notes;
    boost::system::error_code error;
    for (fs::directory_iterator it(tree.cache / "CrashLogs", error), end; !error && it != end; ++it)
        notes.push_back(it->path());
    return notes;
}

class HelperLives : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root: the helper, other users, namespaces";
        for (const char* tool : {"/usr/bin/setpriv", "/usr/bin/unshare", "/usr/bin/taskset", "/usr/sbin/openvpn"})
            if (::access(tool, X_OK) != 0) GTEST_SKIP() << "needs " << tool;
        group = std::make_unique<bvDMNTest::TestGroup>();
        member = LocalUser{61511, 61511, {group->gid()}};
        options.group = group->name();
        const fs::path pki = dir / "pki";
        fs::create_directories(pki);
        bvVPNRoad::makeTestPKI(pki);
        options.dataFolder = dir / "data";
        fs::create_directories(options.dataFolder);
        bvVPNRoad::installHelperData(options.dataFolder, pki);
        start.addRemoteServer(
            bvNET::Endpoint(bvNET::IPv4Address::fromString("198.18.0.1"), 1194, bvNET::IPProtocol::UDP));
        start.setCredentials(bvVPN::User(bvVPN::User::UserID("dev-1"), bvVPN::User::Password("pw")));
    }

    // The helper of one life: in an empty network namespace, on CPU 0 alone
    // when `oneCpu`.
    std::unique_ptr<HelperProcess> startHelper(bool oneCpu)
    {
        HelperProcess::Options life = options;
        if (oneCpu) life.prefix = {"/usr/bin/taskset", "-c", "0"};
        life.prefix.push_back("/usr/bin/unshare");
        life.prefix.push_back("--net");
        return std::make_unique<HelperProcess>(tree, life);
    }

    // The member's connection, served: its accounts were answered.
    Client connectServed(HelperProcess& helper)
    {
        Client client(std::move(bvDMNTest::connectAs(member, tree.socket).front()));
        client.send(bvAPP::RestoreStateCommand());
        const boost::shared_ptr<bvIPC::Command> answer = client.receive(kExitWaitMs);
        EXPECT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(answer)) << helper.log();
        return client;
    }

    // A cipher file of one line the helper refuses, in the member's drop folder.
    void plantRefusedCipherLine(int life)
    {
        const fs::path file = tree.cache / "client" / std::to_string(member.uid) / "cipher.ovpn";
        bvTest::writeFile(file, "not-a-directive " + std::to_string(life) + "\n");
        ASSERT_EQ(0, ::chown(file.c_str(), member.uid, member.gid));
    }

    bvTest::TempDir dir{"bvdmn-lives"};
    bvDMNTest::HelperTree tree{dir.path()};
    std::unique_ptr<bvDMNTest::TestGroup> group;
    LocalUser member{};
    HelperProcess::Options options;
    bvVPN::StartCommand start;
};

// Both kinds of Start, each with and without the helper held to one CPU: the
// management thread's end raced the helper's exit (and logging's end) in a
// fraction of such lives. Every life must also be served, however many starts
// came before: no start limit of the helper's own stands in the way.
TEST_F(HelperLives, EveryLifeOfAMemberWhoStartsAndLeavesEndsByExitingNotByASignal)
{
    const auto began = std::chrono::steady_clock::now();
    int signalled = 0;
    std::string firstSignalled;
    for (int life = 0; life < kLives; ++life) {
        const bool oneCpu = life % 2 == 0;
        const bool refusedLine = life / 2 % 2 == 0;
        const std::unique_ptr<HelperProcess> helper = startHelper(oneCpu);
        {
            Client client = connectServed(*helper);
            if (::testing::Test::HasFailure()) return;
            if (refusedLine) plantRefusedCipherLine(life);
            else fs::remove(tree.cache / "client" / std::to_string(member.uid) / "cipher.ovpn");
            client.send(start);
        }  // and leaves at once
        const int status = helper->waitExit(kExitWaitMs);
        ASSERT_NE(-1, status) << "life " << life << " did not end\n" << helper->log().substr(0, 20000);
        if (status > 128) {
            ++signalled;
            if (firstSignalled.empty())
                firstSignalled = "life " + std::to_string(life) + (oneCpu ? " (one CPU, " : " (") +
                                 (refusedLine ? "refused line)" : "unreachable server)") + ": signal " +
                                 std::to_string(status - 128);
        } else {
            EXPECT_EQ(0, status) << "life " << life;
        }
    }
    EXPECT_EQ(0, signalled) << "of " << kLives << " lives; first: " << firstSignalled;
    EXPECT_TRUE(crashNotes(tree).empty());
    // Each refused Start stopped a management interface still waiting for OpenVPN:
    // an ordinary stop, which is no warning.
    const std::string log = bvTest::readFile(tree.logFile());
    EXPECT_NE(std::string::npos, log.find("Refusing cipher configuration line"));
    EXPECT_EQ(std::string::npos, log.find("Server::onAccept")) << log.substr(0, 20000);
    std::cout << "[ lives    ] " << kLives << " lives in "
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count()
              << " s" << std::endl;

    // Still served after all those starts.
    const std::unique_ptr<HelperProcess> helper = startHelper(false);
    { Client client = connectServed(*helper); }
    EXPECT_EQ(0, helper->waitExit(kExitWaitMs));
}

// The crash handler is in place for the whole life: a helper that really
// crashes, here while serving, leaves its note and still ends by the signal.
TEST_F(HelperLives, ARealCrashStillLeavesItsCrashNote)
{
    const std::unique_ptr<HelperProcess> helper = startHelper(false);
    Client client = connectServed(*helper);
    ASSERT_EQ(0, ::kill(helper->pid(), SIGSEGV));
    EXPECT_EQ(128 + SIGSEGV, helper->waitExit(kExitWaitMs));
    const std::vector<fs::path> notes = crashNotes(tree);
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ(0u, bvTest::readFile(notes[0]).find("Crashed: signal 11 (SIGSEGV)")) << bvTest::readFile(notes[0]);
}

// The number of a process that has ended: a child of the test's, reaped.
pid_t endedPid()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A helper killed while copying a member's package in leaves that request's
// folder in the staging folder's incoming/, named after its pid. The next life
// removes it as it starts, though nobody asks it for an update; a request
// folder of a process still alive stays, and a link there is removed, not
// followed.
TEST(HelperNextLife, RemovesWhatAnEndedLifeLeftBeingStagedAsItStartsWithoutARequest)
{
    bvTest::TempDir dir("bvdmn-leftstaged");
    const bvDMNTest::HelperTree tree(dir.path());
    const fs::path staging = tree.cache / "update";
    const fs::path incoming = staging / "incoming";
    fs::create_directories(incoming);
    for (const fs::path& folder : {staging, incoming}) ASSERT_EQ(0, ::chmod(folder.c_str(), 0700));
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    bvTest::writeFile(outside / "kept", "not the helper's\n");

    const std::string ended = std::to_string(endedPid());
    const std::string alive = std::to_string(::getpid());
    fs::create_directories(incoming / (ended + "-1") / "installer");
    bvTest::writeFile(incoming / (ended + "-1") / "installer" / "BVUpdInstaller", std::string(1 << 20, 'x'));
    bvTest::writeFile(incoming / (ended + "-1") / "Manifest", "half a package\n");
    fs::create_directory_symlink(outside, incoming / (ended + "-2"));
    fs::create_directories(incoming / (alive + "-1"));
    bvTest::writeFile(incoming / (alive + "-1") / "Manifest", "still being staged\n");

    HelperProcess helper(tree);
    {
        Client client(tree.socket);
        client.send(bvAPP::RestoreStateCommand());
        ASSERT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(client.receive(kExitWaitMs)))
            << helper.log();
        struct Row
        {
            std::string name;
            bool kept;
        };
        const Row rows[] = {{ended + "-1", false}, {ended + "-2", false}, {alive + "-1", true}};
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            boost::system::error_code error;
            EXPECT_EQ(row.kept, fs::exists(fs::symlink_status(incoming / row.name, error))) << helper.log();
        }
        EXPECT_EQ("still being staged\n", bvTest::readFile(incoming / (alive + "-1") / "Manifest"));
        EXPECT_EQ("not the helper's\n", bvTest::readFile(outside / "kept"));
        EXPECT_FALSE(fs::exists(staging / "package"));
    }
    EXPECT_EQ(0, helper.waitExit(kExitWaitMs)) << helper.log();
}

}  // namespace
