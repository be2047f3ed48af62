// The built helper ending for two reasons at once: the update it starts for one
// member, and the system's stop signal. The installer is started on the
// stager's thread while the stop signal is taken on the I/O thread; each marks
// the helper's end. Needs root (other users, a group, a fanotify gate; for the
// member's tunnel, network namespaces and a real OpenVPN server).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/daemon/bvDMNMembersTest.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestPermissionGate.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"
#include "vpn/bvVPNUpdateInstaller.h"
#include "vpn/bvVPNUpdateStager.h"

namespace {

namespace fs = boost::filesystem;
using namespace bvDMNTest;

// The files of `folder` whose names begin with `prefix`.
std::vector<std::string> filesBeginning(const fs::path& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    boost::system::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().native().compare(0, prefix.size(), prefix) == 0)
            names.push_back(it->path().filename().native());
    return names;
}

// A copy of /bin/sh whose every exec is held until the test lets it go. A
// script naming it as its interpreter stops in exec, and whoever waits for that
// exec waits with it.
class ExecGate
{
public:
    explicit ExecGate(const fs::path& interpreter)
        : m_interpreter(placed(interpreter)), m_gate(interpreter, FAN_OPEN_EXEC_PERM)
    {
    }

    const std::string& failure() const { return m_gate.failure(); }
    const fs::path& interpreter() const { return m_interpreter; }
    bool waitForExec(int timeoutMs) { return m_gate.waitForHold(timeoutMs); }
    void allow() { m_gate.allow(); }

private:
    // The copy is in place before the gate marks it.
    static fs::path placed(const fs::path& interpreter)
    {
        bvTest::copyFile("/bin/sh", interpreter);
        ::chmod(interpreter.c_str(), 0755);
        return interpreter;
    }

    fs::path m_interpreter;
    bvTest::PermissionGate m_gate;
};

class HelperEndingTwice : public MembersTest
{
protected:
    HelperEndingTwice() : MembersTest("bvdmn-ending", 61501, 61502) {}

    void SetUp() override
    {
        BV_REQUIRE_ROOT("to act as other users, to make a group and to hold an exec");
        BV_REQUIRE(::access("/usr/bin/setpriv", X_OK) == 0 ? "" : "needs /usr/bin/setpriv");
        makeMembers();
        useUpdateKey(key);
    }

    // Alice's request for a newer signed package of hers, whose installer runs
    // under `interpreter`, notes that it ran in `marker` and then runs `end`.
    bvVPN::PerformUpdateCommand alicesUpdate(const fs::path& interpreter, const fs::path& marker,
                                             const std::string& end = std::string())
    {
        const fs::path folder = dir / "alice";
        bvPKGTest::SignedPackage package;
        package.version = "3.10.0";
        package.files["installer/BVUpdInstaller"] =
            "#!" + interpreter.native() + "\necho ran > " + marker.native() + "\n" + end;
        package.files["Commands"] = "restart|ui\n";
        package.write(key, folder);
        const fs::path installer = folder / "installer/BVUpdInstaller";
        ::chmod(installer.c_str(), 0755);
        giveTo(alice, folder);
        bvTest::writeFile(folder / "update.config", "channel=stable\n");
        bvVPN::PerformUpdateCommand update;
        update.setInstallerBinaryPath(installer);
        update.setInstallerConfigFilePath(folder / "update.config");
        return update;
    }

    // A fresh life's marker and log; where the helper's output of it begins.
    // Without the record of the last start too, as on a machine of its own: a
    // version whose installer ran in this boot is not started again.
    std::size_t freshLife(const fs::path& ran, bool forgetStarts = true)
    {
        fs::remove(ran);
        fs::remove(tree.logFile());
        if (forgetStarts) fs::remove(tree.cache / "update" / "installed-version");
        return bvTest::readFile(tree.output).size();
    }

    // Both members are served, then Alice's update is asked for and its
    // installer held in exec: the stager's thread waits in the installer's start.
    // Both members' clients ask for their state first, as a client does when it
    // reaches the helper.
    static void restoreBoth(const HelperProcess& helper, Client& a, Client& b)
    {
        for (Client* client : {&a, &b}) {
            client->send(bvAPP::RestoreStateCommand());
            ASSERT_TRUE(client->receive()) << helper.log();
        }
    }

    void startHeldUpdate(const HelperProcess& helper, Client& a, Client& b, ExecGate& gate,
                         const bvVPN::PerformUpdateCommand& update)
    {
        ASSERT_NO_FATAL_FAILURE(restoreBoth(helper, a, b));
        a.send(update);
        ASSERT_TRUE(gate.waitForExec(kWaitMs)) << helper.log();
    }

    // The helper ends by itself with status 0 (a report of the thread sanitizer
    // in it gives another), waiting on nothing for ever, and the installer it
    // started runs to its end once.
    void expectCleanEnd(HelperProcess& helper, std::size_t outputBefore, const fs::path& ran)
    {
        EXPECT_EQ(0, helper.waitExit(kWaitMs)) << bvTest::readFile(tree.output).substr(outputBefore) << helper.log();
        const std::string log = helper.log();
        EXPECT_EQ(std::string::npos, log.find("did not end")) << log;
        EXPECT_TRUE(bvTest::waitUntil([&] { return bvTest::readFile(ran) == "ran\n"; }, kWaitMs)) << log;
        EXPECT_TRUE(
            bvTest::waitUntil([&] { return !bvVPN::UpdateInstaller::installerRuns(tree.cache / "update"); }, kWaitMs));
    }

    bvPKGTest::TestKey key;
};

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The helper's end is decided on the I/O thread (the system's stop signal, the
// last client leaving) while the stager's thread is inside the installer's
// start; the start then goes on and decides the end too. The installer runs
// once, what ended the helper is acted on once, and the helper ends cleanly.
TEST_F(HelperEndingTwice, AnEndDecidedWhileTheInstallerStartsEndsTheHelperOnceAndTheInstallerRuns)
{
    struct Row
    {
        const char* name;
        bool stopSignal;  // else both clients leave
    };
    const Row rows[] = {{"the stop signal", true}, {"the last client leaving", false}};
    ExecGate gate(dir / "gate-sh");
    BV_REQUIRE(gate.failure());
    const fs::path ran = dir / "ran";
    const bvVPN::PerformUpdateCommand update = alicesUpdate(gate.interpreter(), ran);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t outputBefore = freshLife(ran);
        HelperProcess helper(tree, options);
        {
            Client a = connect(alice);
            Client b = connect(bob);
            ASSERT_NO_FATAL_FAILURE(startHeldUpdate(helper, a, b, gate, update));
            if (row.stopSignal) {
                ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));
                // The helper closes its clients before the update started: they
                // hear nothing of it.
                for (Client* client : {&a, &b}) EXPECT_EQ("", client->receiveBody(kWaitMs)) << helper.log();
            }
        }
        ASSERT_TRUE(helper.waitForLog("Terminating daemon.", kWaitMs)) << helper.log();
        gate.allow();

        expectCleanEnd(helper, outputBefore, ran);
        EXPECT_EQ(row.stopSignal ? 1u : 0u, occurrences(helper.log(), "Asked to stop by SIGTERM")) << helper.log();
    }
}

// A staging still under way when the helper ends (its installer's start held
// here past the end's limit) is left as it is: the helper goes at once rather
// than on with its end around a thread it can neither end nor join, which
// would wait for it a second time.
TEST_F(HelperEndingTwice, AStagingThatDoesNotEndInTimeIsLeftAndTheHelperGoesAtOnce)
{
    ExecGate gate(dir / "gate-sh");
    BV_REQUIRE(gate.failure());
    const fs::path ran = dir / "ran";
    const bvVPN::PerformUpdateCommand update = alicesUpdate(gate.interpreter(), ran);
    freshLife(ran);
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);
    ASSERT_NO_FATAL_FAILURE(startHeldUpdate(helper, a, b, gate, update));
    ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));
    ASSERT_TRUE(helper.waitForLog("Terminating daemon without the update staging that did not end.", kWaitMs))
        << helper.log();
    // The exec is still held: the staging cannot have ended, nor be waited for
    // again within the half of the end's limit.
    const auto endWaitMs = std::chrono::duration_cast<std::chrono::milliseconds>(bvVPN::UpdateStager::kEndWait);
    EXPECT_EQ(0, helper.waitExit(static_cast<int>(endWaitMs.count() / 2))) << helper.log();
    gate.allow();
}

// The stop signal and the installer's start going on, close together in either
// order: whichever marks the end first, the helper ends cleanly, each client
// hears at most that the update started before its connection ends, and the
// installer runs once. Under the thread sanitizer this is where the two
// threads' marks of the end can meet with nothing ordering them (any lock,
// queue or file either touches in between orders them, as the test above
// does): the lives are spread over that moment, which moves with the load.
TEST_F(HelperEndingTwice, AStopSignalAsTheInstallerStartsEndsTheHelperCleanlyWhicheverComesFirst)
{
    using std::chrono::microseconds;
    // From the exec's release to the signal, every quarter millisecond from the
    // signal 3 ms first to 1.5 ms after: where the marks meet moves with the
    // machine's load.
    std::vector<microseconds> offsets;
    for (int us = -3000; us <= 1500; us += 250) offsets.push_back(microseconds(us));
    ExecGate gate(dir / "gate-sh");
    BV_REQUIRE(gate.failure());
    const fs::path ran = dir / "ran";
    const bvVPN::PerformUpdateCommand update = alicesUpdate(gate.interpreter(), ran);
    for (const microseconds offset : offsets) {
        SCOPED_TRACE(std::to_string(offset.count()) + " us");
        const std::size_t outputBefore = freshLife(ran);
        HelperProcess helper(tree, options);
        Client a = connect(alice);
        Client b = connect(bob);
        ASSERT_NO_FATAL_FAILURE(startHeldUpdate(helper, a, b, gate, update));
        const auto stop = [&] { EXPECT_EQ(0, ::kill(helper.pid(), SIGTERM)); };
        if (offset < microseconds(0)) {
            stop();
            std::this_thread::sleep_for(-offset);
            gate.allow();
        } else {
            gate.allow();
            std::this_thread::sleep_for(offset);
            stop();
        }

        for (Client* client : {&a, &b}) {
            if (const auto heard = client->receive(kWaitMs)) {
                const auto started = boost::dynamic_pointer_cast<Notification>(heard);
                ASSERT_TRUE(started) << helper.log();
                EXPECT_EQ(Notification::UpdateStarted, started->type()) << helper.log();
                EXPECT_EQ("", client->receiveBody(kWaitMs)) << "the connection ends after the notification";
            }
        }
        expectCleanEnd(helper, outputBefore, ran);
        EXPECT_GE(1u, occurrences(helper.log(), "Asked to stop by SIGTERM")) << helper.log();
        EXPECT_EQ(1u, occurrences(helper.log(), "Terminating daemon.")) << helper.log();
    }
}

// A genuine newer package whose installer ends without installing: every start
// ends the helper for every member, so Alice asking for it again and again
// must not end it again and again. Within the boot it ran in, each later
// request is refused to her with the reason, the helper stays, and Bob, whose
// tunnel would go with the helper, hears nothing of it.
TEST_F(HelperEndingTwice, ABrokenInstallAskedForAgainAndAgainEndsTheHelperOnce)
{
    const fs::path ran = dir / "ran";
    const bvVPN::PerformUpdateCommand update = alicesUpdate("/bin/sh", ran, "exit 1\n");
    std::size_t outputBefore = freshLife(ran);
    {
        HelperProcess helper(tree, options);
        Client a = connect(alice);
        Client b = connect(bob);
        ASSERT_NO_FATAL_FAILURE(restoreBoth(helper, a, b));
        a.send(update);
        const auto started = boost::dynamic_pointer_cast<Notification>(b.receive(kWaitMs));
        ASSERT_TRUE(started) << helper.log();
        EXPECT_EQ(Notification::UpdateStarted, started->type());
        expectCleanEnd(helper, outputBefore, ran);
    }

    outputBefore = freshLife(ran, false);
    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);
    ASSERT_NO_FATAL_FAILURE(restoreBoth(helper, a, b));
    for (int asked = 1; asked <= 3; ++asked) {
        SCOPED_TRACE("asked again " + std::to_string(asked) + " times");
        a.send(update);
        const auto refused = boost::dynamic_pointer_cast<Notification>(a.receive(kWaitMs));
        ASSERT_TRUE(refused) << helper.log();
        EXPECT_EQ(Notification::UpdateError, refused->type());
        EXPECT_EQ(bvVPN::UpdateRefusal::TriedThisBoot, refused->refusal());
    }
    // Bob's next word is the answer to his own request: no update started.
    b.send(bvAPP::RestoreStateCommand());
    const auto answer = b.receive(kWaitMs);
    ASSERT_TRUE(answer) << helper.log();
    EXPECT_FALSE(boost::dynamic_pointer_cast<Notification>(answer)) << helper.log();
    const std::string log = helper.log();
    EXPECT_EQ(3u, occurrences(log, "the installer of version 3.10.0 already ran since this computer started and did "
                                   "not install it; it may be tried again after a restart"))
        << log;
    EXPECT_EQ(0u, occurrences(log, "Terminating daemon.")) << log;
    EXPECT_FALSE(fs::exists(ran)) << "the installer ran again";
}

// Bob's tunnel is being stopped (its OpenVPN does not answer: ending it takes
// two stop limits) when the system stops the helper, while Alice's update is
// held in its installer's exec, where nothing reaches it: the helper gives up
// on that staging past its limit, but only once the service has ended, so
// Bob's OpenVPN is gone, the resolver given back and its copy removed, and the
// tunnel's routes removed in this life, not left to the next helper's.
TEST_F(HelperEndingTwice, AStagingGivenUpOnStillLetsAMembersTunnelGoInThatLife)
{
    const std::string why = bvVPNRoad::whyUnavailable();
    BV_REQUIRE(why.empty() ? why : "the road: " + why);
    ExecGate gate(dir / "gate-sh");
    BV_REQUIRE(gate.failure());
    const fs::path pki = dir / "pki";
    fs::create_directories(pki);
    bvVPNRoad::makeTestPKI(pki);
    bvVPNRoad::installHelperData(options.dataFolder, pki);
    const fs::path resolvConf = dir / "resolv.conf";
    const std::string resolver = "nameserver 198.18.255.1\n";
    bvTest::writeFile(resolvConf, resolver);
    bvVPNRoad::NetworkPair net;
    const char* const user = "dev-1234";
    const char* const password = "pw-ending";
    bvVPNRoad::OpenVPNServer server(net, pki, user, password);
    options.prefix = privateClientNamespace(net.clientNs(), resolvConf, tree);
    const fs::path ran = dir / "ran";
    const bvVPN::PerformUpdateCommand update = alicesUpdate(gate.interpreter(), ran);
    freshLife(ran);

    HelperProcess helper(tree, options);
    Client a = connect(alice);
    Client b = connect(bob);
    ASSERT_NO_FATAL_FAILURE(restoreBoth(helper, a, b));
    bvVPN::StartCommand start;
    start.addRemoteServer(bvNET::Endpoint(bvNET::IPv4Address::fromString(bvVPNRoad::NetworkPair::kServerAddress), 1194,
                                          bvNET::IPProtocol::UDP));
    start.setCredentials(bvVPN::User(bvVPN::User::UserID(user), bvVPN::User::Password(password)));
    b.send(start);
    boost::shared_ptr<bvIPC::Command> heard;
    for (int i = 0; i < 5 && !boost::dynamic_pointer_cast<bvVPN::StartedNotificationCommand>(heard); ++i)
        heard = b.receive(kWaitMs);
    ASSERT_TRUE(boost::dynamic_pointer_cast<bvVPN::StartedNotificationCommand>(heard)) << helper.log();
    ASSERT_NE(resolver, bvTest::readFile(resolvConf)) << "the tunnel's DNS was not applied";
    ASSERT_EQ(1u, filesBeginning(tree.dnsState, "resolv.conf.").size()) << "no copy of the resolver";
    const std::vector<pid_t> openvpn = bvVPNRoad::childrenNamed(helper.pid(), "openvpn");
    ASSERT_EQ(1u, openvpn.size()) << helper.log();
    // Wedged: it reads no command and ends on no SIGTERM.
    ASSERT_TRUE(bvVPNRoad::signalChildNamed(openvpn.front(), helper.pid(), "openvpn", SIGSTOP)) << helper.log();

    a.send(update);
    ASSERT_TRUE(gate.waitForExec(kWaitMs)) << helper.log();
    // Bob's Stop is taken (his next request is answered) while the exec is held.
    b.send(bvVPN::StopCommand());
    b.send(bvAPP::RestoreStateCommand());
    heard.reset();
    for (int i = 0; i < 5 && !boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(heard); ++i)
        heard = b.receive(kWaitMs);
    ASSERT_TRUE(boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(heard)) << helper.log();
    ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));

    // Two stop limits for OpenVPN, the staging's wait, and room for a loaded machine.
    const int status = helper.waitExit(90000);
    gate.allow();
    EXPECT_EQ(0, status) << helper.log();
    const std::string log = helper.log();
    const std::size_t gaveUp = log.find("Terminating daemon without the update staging that did not end.");
    ASSERT_NE(std::string::npos, gaveUp) << log;
    EXPECT_LT(log.find("OpenVPN disconnected with status " + std::to_string(128 + SIGKILL)), gaveUp) << log;
    EXPECT_TRUE(bvVPNRoad::processesNamedIn(net.clientNs(), "openvpn").empty());
    EXPECT_EQ(resolver, bvTest::readFile(resolvConf));
    EXPECT_TRUE(filesBeginning(tree.dnsState, "resolv.conf.").empty());
    std::string routes;
    bvVPNRoad::run({"/usr/sbin/ip", "-n", net.clientNs(), "route", "show", "table", "all"}, 10000, &routes);
    EXPECT_EQ(std::string::npos, routes.find("tun")) << routes;
}

}  // namespace
