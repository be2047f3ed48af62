// What the service does with OpenVPN's reports after a connection: reconnects,
// an init-instance restart, stops in time and past their limit. OpenVPN is a
// root-owned stand-in that replays a transcript over the real management socket.
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "account/serialization/bvACCSaveRestore.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCPeerCredentials.h"
#include "components/ipc/bvIPCResponder.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "tests/vpn/bvVPNServiceEvents.h"
#include "vpn/bvVPNRequester.h"
#include "vpn/bvVPNService.h"

namespace {

namespace fs = boost::filesystem;
using bvNET::Endpoint;
using bvVPNTest::ServiceEvents;

const Endpoint kFirst(bvNET::IPv4Address(198, 18, 0, 1), 1194, bvNET::IPProtocol::UDP);
const Endpoint kSecond(bvNET::IPv4Address(198, 18, 0, 5), 1195, bvNET::IPProtocol::UDP);
const bvVPN::User kManagedUser(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw"));

// OpenVPN announcing itself, taking the credentials and reaching the second server;
// then it waits for the test's go before it reports anything more.
const std::string kConnected = "send >INFO:OpenVPN Management Interface Version 3 -- type 'help' for more info\n"
                               "send >PASSWORD:Need 'Auth' username/password\n"
                               "await password \n"
                               "send >STATE:1700000000,CONNECTED,SUCCESS,198.19.0.6,198.18.0.5,1195,,\n"
                               "await-file go\n";
// How OpenVPN leaves when told to.
const std::string kLeavesOnSigterm = "await signal SIGTERM\n"
                                     "send >STATE:1700000002,EXITING,SIGTERM,,,,,\n"
                                     "exit 0\n";

class ServiceManagementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root: OpenVPN must be a root-owned executable";
        static bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", BV_VERSION);
        bvAI::AppInfo::setDefault(info);
        settings = bvVPNRoad::helperSettingsBelow(dir.path(), "bvtest" + std::to_string(::getpid()));
        fs::create_directories(settings.dataFolder);
        fs::create_directories(dir / "pki");
        fs::create_directories(dir / "bin");
        bvTest::writeFile(dir / "pki" / "ca.crt", "");
        bvVPNRoad::installHelperData(settings.dataFolder, dir / "pki");
        settings.openVPNBinary = dir / "bin" / "openvpn";
        bvTest::copyFile(BV_TRANSCRIPT_OPENVPN, settings.openVPNBinary);
        ::chmod(settings.openVPNBinary.c_str(), 0755);
    }

    fs::path companion(const char* suffix) const { return settings.openVPNBinary.native() + suffix; }

    // OpenVPN connects, takes the stop's SIGTERM, then stays until the test
    // writes "leave" (and "go" after the connection).
    void leaveOnlyWhenLet()
    {
        fs::remove(dir / "bin" / "go");
        fs::remove(dir / "bin" / "leave");
        bvTest::writeFile(companion(".transcript"), kConnected +
                                                        "await signal SIGTERM\n"
                                                        "await-file leave\n"
                                                        "send >STATE:1700000002,EXITING,SIGTERM,,,,,\n"
                                                        "exit 0\n");
    }

    bvTest::TempDir dir{"bvservice-mgmt"};
    bvVPN::HelperSettings settings;
};

TEST_F(ServiceManagementTest, FollowsWhatOpenVPNReportsAfterTheConnection)
{
    const std::string connected = "connected " + kSecond.toString();
    const std::string connectedFirst = "connected " + kFirst.toString();
    struct Row
    {
        const char* name;
        std::string afterGo;  // the transcript once the test said go
        std::function<void(bvVPN::Service&, ServiceEvents&)> act;
        std::vector<std::string> events;
        const char* logLine;  // an INFO line of the service
    };
    const Row rows[] = {
        {"a reconnect reports the listed server it reached",
         "send >STATE:1700000001,RECONNECTING,ping-restart,,,,,\n"
         "send >STATE:1700000002,CONNECTED,SUCCESS,198.19.0.6,198.18.0.1,1194,,\n" +
             kLeavesOnSigterm,
         [&](bvVPN::Service& service, ServiceEvents& events) {
             ASSERT_TRUE(events.waitFor(connectedFirst, 20000));
             EXPECT_TRUE(service.isStarted());
             service.stop();
         },
         {connected, "reconnecting", connectedFirst, "disconnected", "stopped"},
         "OpenVPN reported Reconnecting"},
        {"a reconnect naming no listed server keeps the endpoint",
         "send >STATE:1700000001,RECONNECTING,ping-restart,,,,,\n"
         "send >STATE:1700000002,CONNECTED,SUCCESS,198.19.0.6,198.18.0.1,1195,,\n" +
             kLeavesOnSigterm,
         [&](bvVPN::Service& service, ServiceEvents& events) {
             ASSERT_TRUE(events.waitFor(connected, 20000, 2));
             service.stop();
         },
         {connected, "reconnecting", connected, "disconnected", "stopped"},
         "OpenVPN reported Reconnecting"},
        {"an init-instance restart shuts OpenVPN down",
         "send >STATE:1700000001,RECONNECTING,init_instance,,,,,\n" + kLeavesOnSigterm,
         [](bvVPN::Service&, ServiceEvents&) {},
         {connected, "disconnected", "stopped"},
         "OpenVPN reported reconnecting init-instance... shutting down OpenVPN."},
        {"OpenVPN failing as it is stopped is no fault to report",
         "await signal SIGTERM\n"
         "send >FATAL:ERROR: could not read Auth username/password/ok/string from management interface\n"
         "send >STATE:1700000002,EXITING,SIGTERM,,,,,\n"
         "exit 0\n",
         [](bvVPN::Service& service, ServiceEvents&) { service.stop(); },
         {connected, "disconnected", "stopped"},
         "OpenVPN ended while being stopped: ERROR: could not read Auth"},
        {"stopAsync ends in stopped", kLeavesOnSigterm,
         [](bvVPN::Service& service, ServiceEvents&) {
             service.stopAsync();
             EXPECT_FALSE(service.isStarted());
         },
         {connected, "disconnected", "stopped"},
         "OpenVPN disconnected with status 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(companion(".received"));
        fs::remove(dir / "bin" / "go");
        bvTest::writeFile(companion(".transcript"), kConnected + row.afterGo);
        bvTest::LogCapture log;
        {
            auto service = std::make_unique<bvVPN::Service>(settings);
            auto events = std::make_shared<ServiceEvents>(*service);
            service->start(kManagedUser, {kFirst, kSecond}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
            ASSERT_TRUE(events->waitFor(connected)) << log.dump();
            bvTest::writeFile(dir / "bin" / "go", "");
            row.act(*service, *events);
            ASSERT_TRUE(events->waitFor("stopped")) << log.dump();
            EXPECT_EQ(events->all(), row.events) << log.dump();
            EXPECT_FALSE(service->isStarted() || service->isStarting());
            // A reconnect's watch sleeps for the whole attempt limit (90 s) unless woken.
            ASSERT_TRUE(bvVPNTest::goneWithin(std::move(service), events, 10000))
                << "the service did not end within 10 s: its reconnect watch was not woken";
        }
        EXPECT_TRUE(log.contains("vpn", "INFO", row.logLine)) << log.dump();
        EXPECT_TRUE(log.contains("vpn", "INFO", "OpenVPN disconnected with status 0")) << log.dump();
        EXPECT_NE(bvTest::readFile(companion(".received")).find("\nsignal SIGTERM\n"), std::string::npos)
            << bvTest::readFile(companion(".received"));
    }
}

// A tunnel that was up and keeps reconnecting (its server vanished) is given the
// attempt limit to come back; then OpenVPN is ended, so the client hears the
// tunnel is down instead of "reconnecting" for ever.
TEST_F(ServiceManagementTest, AReconnectThatDoesNotComeBackInTimeEndsOpenVPN)
{
    settings.attemptLimitMs = 2000;
    bvTest::writeFile(companion(".transcript"),
                      kConnected + "send >STATE:1700000001,RECONNECTING,ping-restart,,,,,\n" + kLeavesOnSigterm);
    bvTest::LogCapture log;
    bvVPN::Service service(settings);
    ServiceEvents events(service);
    service.start(kManagedUser, {kFirst, kSecond}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
    const std::string connected = "connected " + kSecond.toString();
    ASSERT_TRUE(events.waitFor(connected)) << log.dump();
    bvTest::writeFile(dir / "bin" / "go", "");
    ASSERT_TRUE(events.waitFor("stopped", 20000)) << log.dump();
    EXPECT_EQ(events.all(), (std::vector<std::string>{connected, "reconnecting", "disconnected", "stopped"}));
    EXPECT_TRUE(log.contains("vpn", "ERROR", "VPNService: OpenVPN did not reconnect within 2000 milliseconds; ending it."))
        << log.dump();
    EXPECT_NE(bvTest::readFile(companion(".received")).find("\nsignal SIGTERM\n"), std::string::npos)
        << bvTest::readFile(companion(".received"));
}

// A Start while the tunnel before it is being stopped (its OpenVPN has not left
// yet) is refused at once, with "disconnected" and "stopped", whichever way the
// stop came: two OpenVPN processes would hold a tunnel each and share the same
// files. The stop goes on and ends in a "stopped" of its own. It is under way
// from the moment it is begun until that "stopped" has been raised, and not a
// moment less: a reader that sees none under way has seen every receiver of it
// run (so the helper's answer that no "stopped" is owed is queued behind it).
TEST_F(ServiceManagementTest, AStartWhileAStopIsUnderWayIsRefused)
{
    const std::string connected = "connected " + kSecond.toString();
    struct Row
    {
        const char* name;
        std::function<void(bvVPN::Service&)> stop;  // returns with the stop under way
    };
    std::thread waiting;
    const Row rows[] = {
        {"stopAsync", [](bvVPN::Service& service) { service.stopAsync(); }},
        {"cancelAsync of a started tunnel", [](bvVPN::Service& service) { service.cancelAsync(); }},
        {"a stop waiting on another thread",
         [&](bvVPN::Service& service) {
             waiting = std::thread([&service] { service.stop(); });
             ASSERT_TRUE(bvTest::waitUntil([&] { return !service.isStarted(); }, 10000));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        leaveOnlyWhenLet();
        bvTest::LogCapture log;
        bvVPN::Service service(settings);
        ServiceEvents events(service);
        // A receiver that takes its time: a stop seen over before it has run is
        // seen over too early.
        std::atomic<bool> stoppedHeard{false};
        service.sigStopped().connect([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stoppedHeard = true;
        });
        const auto start = [&] {
            service.start(kManagedUser, {kFirst, kSecond}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
        };
        EXPECT_FALSE(service.stopUnderWay());
        start();
        ASSERT_TRUE(events.waitFor(connected)) << log.dump();
        bvTest::writeFile(dir / "bin" / "go", "");
        EXPECT_FALSE(service.stopUnderWay()) << "a tunnel that is up is no stop";
        row.stop(service);
        EXPECT_TRUE(service.stopUnderWay());

        start();
        EXPECT_EQ(events.all(), (std::vector<std::string>{connected, "disconnected", "stopped"})) << log.dump();
        EXPECT_TRUE(log.contains("vpn", "ERROR", "VPNService: The previous connection attempt has not ended yet."))
            << log.dump();
        EXPECT_TRUE(service.stopUnderWay()) << "the refused Start's stopped ended the stop";

        stoppedHeard = false;
        bvTest::writeFile(dir / "bin" / "leave", "");
        bool overBeforeHeard = false;
        EXPECT_TRUE(bvTest::waitUntil([&] {
            if (service.stopUnderWay()) return false;
            overBeforeHeard = !stoppedHeard;
            return true;
        })) << log.dump();
        EXPECT_FALSE(overBeforeHeard) << "the stop was over before its stopped had been raised";
        EXPECT_TRUE(events.waitFor("stopped", 20000, 2)) << log.dump();
        if (waiting.joinable()) waiting.join();
        EXPECT_EQ(events.all(), (std::vector<std::string>{connected, "disconnected", "stopped", "disconnected", "stopped"}))
            << log.dump();
        EXPECT_EQ(1u, log.count("vpn", "INFO", "OpenVPN disconnected with status 0")) << log.dump();
        EXPECT_FALSE(service.isStarted() || service.isStarting());
    }
}

// Performs a save for `caller` as the helper does and says what its answer told
// of a "stopped" still owed. The helper's I/O thread is stood in by the list the
// requester appends to: an answer sent at once, ahead of what was queued for
// the I/O thread before it, would be a fault of its own.
std::string stopOwedToCaller(bvVPN::Service& service, const bvIPC::PeerCredentials& caller)
{
    class AtOnce : public bvIPC::Responder
    {
    public:
        using Responder::Responder;
        bool used = false;

    private:
        void doReply(const std::string&) override { used = true; }
        void doReplyAll(const std::string&) override { used = true; }
    };
    AtOnce responder{bvIPC::CommandSerializer(&bvAPP::save)};
    std::vector<boost::shared_ptr<bvIPC::Command>> queued;
    bvVPN::Requester requester([&](const boost::shared_ptr<bvIPC::Command>& command) { queued.push_back(command); });
    bvIPC::PeerCredentials who = caller;
    responder.interfaces().addInterface(&service);
    responder.interfaces().addInterface(&who);
    responder.interfaces().addInterface(&requester);
    bvAPP::SaveStateCommand(bvACC::VPN::AccountsContainer()).perform(responder);
    if (responder.used) return "answered ahead of the queue";
    const auto saved = queued.size() == 1 ? boost::dynamic_pointer_cast<bvAPP::SavedStateNotification>(queued[0])
                                          : nullptr;
    if (!saved) return "no answer";
    return !saved->stopOwed() ? "not said" : *saved->stopOwed() ? "owed" : "none owed";
}

// A "stopped" is owed to the sessions of the user whose tunnel it is, or to
// everyone when that user is not known: a save answer says so to them alone,
// while the Stop or Cancel is under way, whichever way it came, and to nobody
// once it has been raised.
TEST_F(ServiceManagementTest, ASaveAnswerSaysAStoppedIsOwedOnlyToWhomItGoes)
{
    const fs::path accounts = bvAI::AppInfo::Default().pathForKey(bvACC::kAccountSettingsPath);
    bvAI::AppInfo::Default().overridePath(bvACC::kAccountSettingsPath, dir / "accounts" / "account_info.bv");
    const std::shared_ptr<void> putBack(nullptr, [&](void*) {
        bvAI::AppInfo::Default().overridePath(bvACC::kAccountSettingsPath, accounts);
    });
    fs::create_directories(dir / "accounts");
    bvIPC::PeerCredentials owner;
    owner.pid = ::getpid();
    owner.uid = ::geteuid();
    owner.gid = ::getegid();
    bvIPC::PeerCredentials other = owner;
    other.uid = owner.uid + 4242;
    const bvIPC::PeerCredentials unknown;
    const std::string connected = "connected " + kSecond.toString();
    // OpenVPN stays, whatever it is told, until the test writes "leave".
    const std::string staysUntilLet = "ignore-term\n"
                                      "touch staying\n"
                                      "await-file leave\n"
                                      "send >STATE:1700000002,EXITING,SIGTERM,,,,,\n"
                                      "exit 0\n";
    const auto upAndGo = [&](ServiceEvents& events) {
        ASSERT_TRUE(events.waitFor(connected));
        bvTest::writeFile(dir / "bin" / "go", "");
    };
    const auto staying = [&] { ASSERT_TRUE(bvTest::waitUntil([&] { return fs::exists(dir / "bin" / "staying"); })); };
    struct Row
    {
        const char* name;
        bool ownerKnown;
        std::string transcript;
        // Returns with the stop under way.
        std::function<void(bvVPN::Service&, ServiceEvents&)> stop;
        std::vector<std::string> owedTo;  // the owner, another user, a caller not known
    };
    const Row rows[] = {
        {"a Stop of the tunnel", true, kConnected + staysUntilLet,
         [&](bvVPN::Service& service, ServiceEvents& events) {
             upAndGo(events);
             staying();
             EXPECT_EQ("none owed", stopOwedToCaller(service, owner)) << "a tunnel that is up owes nothing";
             service.stopAsync();
         },
         {"owed", "none owed", "none owed"}},
        {"a Cancel of the attempt", true,
         "send >INFO:OpenVPN Management Interface Version 3 -- type 'help' for more info\n"
         "send >PASSWORD:Need 'Auth' username/password\n"
         "await password \n" +
             staysUntilLet,
         [&](bvVPN::Service& service, ServiceEvents&) {
             staying();
             EXPECT_EQ("none owed", stopOwedToCaller(service, owner)) << "an attempt under way owes nothing";
             service.cancelAsync();
         },
         {"owed", "none owed", "none owed"}},
        {"a Cancel of the tunnel reconnecting", true,
         kConnected + "send >STATE:1700000001,RECONNECTING,ping-restart,,,,,\n" + staysUntilLet,
         [&](bvVPN::Service& service, ServiceEvents& events) {
             upAndGo(events);
             ASSERT_TRUE(events.waitFor("reconnecting"));
             staying();
             ASSERT_TRUE(service.isStarting());
             service.cancelAsync();
         },
         {"owed", "none owed", "none owed"}},
        {"a Stop of a tunnel whose owner is not known", false, kConnected + staysUntilLet,
         [&](bvVPN::Service& service, ServiceEvents& events) {
             upAndGo(events);
             staying();
             service.stopAsync();
         },
         {"owed", "owed", "owed"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const char* file : {"go", "leave", "staying"}) fs::remove(dir / "bin" / file);
        bvTest::writeFile(companion(".transcript"), row.transcript);
        bvTest::LogCapture log;
        bvVPN::Service service(settings);
        ServiceEvents events(service);
        service.start(kManagedUser, {kFirst, kSecond}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()),
                      row.ownerKnown ? bvVPN::TunnelOwner{owner.uid, owner.gid} : bvVPN::TunnelOwner());
        // OpenVPN leaves, whatever the test's outcome, before the service goes.
        const std::shared_ptr<void> letLeave(nullptr, [&](void*) { bvTest::writeFile(dir / "bin" / "leave", ""); });
        row.stop(service, events);
        EXPECT_EQ(row.owedTo, (std::vector<std::string>{stopOwedToCaller(service, owner),
                                                        stopOwedToCaller(service, other),
                                                        stopOwedToCaller(service, unknown)}))
            << log.dump();

        bvTest::writeFile(dir / "bin" / "leave", "");
        ASSERT_TRUE(events.waitFor("stopped")) << log.dump();
        EXPECT_EQ((std::vector<std::string>(3, "none owed")),
                  (std::vector<std::string>{stopOwedToCaller(service, owner), stopOwedToCaller(service, other),
                                            stopOwedToCaller(service, unknown)}))
            << log.dump();
    }
}

std::size_t threadsOfThisProcess()
{
    std::size_t count = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks))
            if (entry->d_name[0] != '.') ++count;
        ::closedir(tasks);
    }
    return count;
}

// No thread the service started runs on once it is gone: destroyed in the middle
// of a stop whose OpenVPN ignores it, the service waits for its management thread
// and for the watch that ends OpenVPN, neither of which may be left to itself.
TEST_F(ServiceManagementTest, NoThreadTheServiceStartedOutlivesIt)
{
    settings.stopLimitMs = 1000;
    bvTest::writeFile(companion(".transcript"), kConnected + "ignore-term\ntouch ignoring\nhold\n");
    bvTest::LogCapture log;
    const std::size_t before = threadsOfThisProcess();
    std::unique_ptr<ServiceEvents> events;  // outlives the service, which reports as it goes
    {
        bvVPN::Service service(settings);
        events = std::make_unique<ServiceEvents>(service);
        service.start(kManagedUser, {kFirst, kSecond}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
        ASSERT_TRUE(events->waitFor("connected " + kSecond.toString())) << log.dump();
        bvTest::writeFile(dir / "bin" / "go", "");
        ASSERT_TRUE(bvTest::waitUntil([&] { return fs::exists(dir / "bin" / "ignoring"); })) << log.dump();
        service.stopAsync();
    }
    EXPECT_EQ(before, threadsOfThisProcess()) << "threads of the service still ran after it went";
    EXPECT_TRUE(log.contains("vpn", "INFO", "OpenVPN disconnected with status " + std::to_string(128 + SIGKILL)))
        << log.dump();
}

TEST_F(ServiceManagementTest, AStopPastItsLimitWarnsAndTheServiceStopsLater)
{
    // OpenVPN ignores the stop command and SIGTERM: only SIGKILL, once the stop
    // limit has passed twice, ends it.
    settings.stopLimitMs = 3000;
    bvTest::writeFile(companion(".transcript"), kConnected + "ignore-term\ntouch ignoring\nhold\n");
    bvTest::LogCapture log;
    bvVPN::Service service(settings);
    ServiceEvents events(service);
    service.start(kManagedUser, {kFirst, kSecond}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
    ASSERT_TRUE(events.waitFor("connected " + kSecond.toString())) << log.dump();
    bvTest::writeFile(dir / "bin" / "go", "");
    // The stand-in takes the go before the stop's command and SIGTERM come.
    ASSERT_TRUE(bvTest::waitUntil([&] { return fs::exists(dir / "bin" / "ignoring"); })) << log.dump();

    service.stop(5000);
    EXPECT_TRUE(log.contains("vpn", "WARN",
                             "VPNService: VPN did not shutdown properly after 5000 milliseconds. We're probably "
                             "going to crash now."))
        << log.dump();
    EXPECT_EQ(events.all(), std::vector<std::string>{"connected " + kSecond.toString()});
    EXPECT_FALSE(service.isStarted() || service.isStarting());

    ASSERT_TRUE(events.waitFor("stopped")) << log.dump();
    EXPECT_EQ(events.all(),
              (std::vector<std::string>{"connected " + kSecond.toString(), "disconnected", "stopped"}));
    EXPECT_TRUE(log.contains("vpn", "INFO", "OpenVPN disconnected with status " + std::to_string(128 + SIGKILL)))
        << log.dump();
    const std::string received = bvTest::readFile(companion(".received"));
    EXPECT_NE(received.find("\nsignal SIGTERM\nquit\n"), std::string::npos) << received;
}

}  // namespace
