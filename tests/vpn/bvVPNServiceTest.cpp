// The service's own decisions, with OpenVPN stood in by small root-owned programs
// that never reach the management interface, and the update installer check.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNHeldAttempt.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "tests/vpn/bvVPNServiceEvents.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/ipc/bvIPCPeerCredentials.h"
#include "components/ipc/bvIPCResponder.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNDaemonLock.h"
#include "vpn/bvVPNService.h"
#include "vpn/bvVPNStartCommand.h"


namespace {

using bvNET::Endpoint;

const Endpoint kRemote(bvNET::IPv4Address(198, 18, 0, 1), 1194, bvNET::IPProtocol::UDP);
const bvVPN::User kUser(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw"));

using Events = bvVPNTest::ServiceEvents;
using Notification = bvVPN::ConnectionStateNotificationCommand;

// What the helper offers a command it performs for one client (the service and,
// unless it asks itself, the caller), and what the command answers that client.
class CallerResponder : public bvIPC::Responder
{
public:
    CallerResponder(bvVPN::Service& service, const bvIPC::PeerCredentials* caller)
        : Responder(bvIPC::CommandSerializer(&bvAPP::save)), m_caller(caller ? *caller : bvIPC::PeerCredentials())
    {
        interfaces().addInterface(&service);
        if (caller) interfaces().addInterface(&m_caller);
    }

    // The connection-state notifications answered, by type.
    std::vector<int> answers() const
    {
        std::vector<int> types;
        for (const std::string& body : m_bodies) {
            std::istringstream in(body);
            boost::shared_ptr<bvIPC::Command> command;
            bvAPP::restore(command, in);
            const auto state = boost::dynamic_pointer_cast<Notification>(command);
            types.push_back(state ? state->type() : -1);
        }
        return types;
    }

private:
    void doReply(const std::string& body) override { m_bodies.push_back(body); }
    void doReplyAll(const std::string& body) override { m_bodies.push_back(body); }

    bvIPC::PeerCredentials m_caller;
    std::vector<std::string> m_bodies;
};

bvIPC::PeerCredentials callerWithUid(uid_t uid)
{
    bvIPC::PeerCredentials caller;
    caller.pid = ::getpid();
    caller.uid = uid;
    caller.gid = uid;
    return caller;
}

using bvVPNTest::HeldAttempt;

class ServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", BV_VERSION);
        bvAI::AppInfo::setDefault(info);
        // Its DNS state and resolver file too: an attempt's end restores what
        // OpenVPN's scripts left there, which must never be the machine's.
        settings = bvVPNRoad::helperSettingsBelow(dir.path(), "bvtest" + std::to_string(::getpid()));
        settings.updateStagingFolder = dir / "staging";
        boost::filesystem::create_directories(settings.dataFolder);
        boost::filesystem::create_directories(dir / "pki");
        bvTest::writeFile(dir / "pki" / "ca.crt", "");
        bvVPNRoad::installHelperData(settings.dataFolder, dir / "pki");
    }

    void writeProgram(const boost::filesystem::path& path, const std::string& body, mode_t mode)
    {
        bvTest::writeFile(path, "#!/bin/sh\n" + body + "\n");
        ::chmod(path.c_str(), mode);
    }

    boost::filesystem::path templateFile() const
    {
        return settings.dataFolder / bvVPN::HelperSettings::templateFileName();
    }

    bvTest::TempDir dir{"bvservice"};
    bvVPN::HelperSettings settings;
};

TEST_F(ServiceTest, AnAttemptThatCannotReachTheManagementInterfaceEnds)
{
    BV_REQUIRE_ROOT("OpenVPN must be a root-owned executable");
    struct Case
    {
        const char* name;
        const char* body;
        mode_t mode;
        const char* errorLine;
        unsigned int attemptLimitMs;
    };
    const Case cases[] = {
        {"exits at once", "exit 3", 0755, "OpenVPN ended before it reached the management interface.", 90000},
        {"never connects", "exec sleep 30", 0755, "OpenVPN did not reach the management interface in time.", 90000},
        {"group-writable", "exit 0", 0775, "Refusing to run OpenVPN: ", 90000},
        // Past the whole attempt's limit, even one that ignores SIGTERM is ended.
        {"stubborn", "trap '' TERM; while :; do sleep 1; done", 0755,
         "The connection attempt did not succeed within 1000 milliseconds.", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.openVPNBinary = dir / c.name;
        settings.managementConnectLimitMs = c.attemptLimitMs == 90000 ? 1500 : 60000;
        settings.attemptLimitMs = c.attemptLimitMs;
        settings.stopLimitMs = 500;
        writeProgram(settings.openVPNBinary, c.body, c.mode);
        bvTest::LogCapture log;
        bvVPN::Service service(settings);
        Events events(service);
        service.start(kUser, {kRemote}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
        ASSERT_TRUE(events.waitFor("stopped")) << log.dump();
        EXPECT_EQ(events.all(), (std::vector<std::string>{"disconnected", "stopped"}));
        EXPECT_TRUE(log.contains("vpn", "ERROR", c.errorLine)) << log.dump();
        EXPECT_TRUE(log.contains("vpn", "INFO", "No connectable VPN servers!"));
        EXPECT_FALSE(service.isStarting());
        EXPECT_TRUE(bvVPNRoad::childrenNamed(::getpid(), "sleep").empty());
    }
}

TEST_F(ServiceTest, CancelEndsAnOpenVPNThatIgnoresSIGTERM)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: OpenVPN must be a root-owned executable";
    settings.openVPNBinary = dir / "stubborn";
    settings.stopLimitMs = 300;
    writeProgram(settings.openVPNBinary, "trap '' TERM; while :; do sleep 1; done", 0755);
    bvTest::LogCapture log;
    bvVPN::Service service(settings);
    Events events(service);
    service.start(kUser, {kRemote}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
    ASSERT_TRUE(bvTest::waitUntil([] { return !bvVPNRoad::childrenNamed(::getpid(), "stubborn").empty(); }))
        << log.dump();
    service.cancel();
    EXPECT_EQ(events.all(), (std::vector<std::string>{"stopped"}));
    EXPECT_TRUE(log.contains("vpn", "INFO", "VPNService: VPN Connection Cancelled properly")) << log.dump();
    EXPECT_TRUE(bvVPNRoad::childrenNamed(::getpid(), "stubborn").empty());
}

// A Cancel that lands while the attempt is still being prepared (held here on
// its template, a pipe the test writes last) returns at once, and the attempt
// then starts nothing and leaves no configuration behind.
TEST_F(ServiceTest, ACancelWhileTheAttemptIsPreparedStartsNothing)
{
    BV_REQUIRE_ROOT("OpenVPN must be a root-owned executable");
    const boost::filesystem::path marker = dir / "launched";
    settings.openVPNBinary = dir / "openvpn-stub";
    writeProgram(settings.openVPNBinary, "touch " + marker.native() + "; sleep 30", 0755);
    HeldAttempt attempt(settings, templateFile());
    bvTest::LogCapture& log = attempt.log;
    bvVPN::Service& service = attempt.service;
    // The attempt opened the template: it is inside its preparation.
    ASSERT_TRUE(attempt.start()) << log.dump();
    // Released in any case, so that a Cancel waiting for the preparation ends too.
    std::thread watchdog([&] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        attempt.held.release();
    });
    const auto asked = std::chrono::steady_clock::now();
    service.cancelAsync();
    const auto answeredAfter = std::chrono::steady_clock::now() - asked;
    // The cancelled attempt is not over: its "stopped" is still to come.
    EXPECT_TRUE(service.stopUnderWay());
    watchdog.join();

    EXPECT_LT(answeredAfter, std::chrono::seconds(2)) << "the Cancel waited for the preparation";
    EXPECT_TRUE(attempt.events.waitFor("stopped", 10000)) << log.dump();
    EXPECT_FALSE(service.stopUnderWay());
    // Whatever the attempt did after the Cancel, nothing of it remains.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(boost::filesystem::exists(marker)) << "OpenVPN was started after the Cancel\n" << log.dump();
    EXPECT_TRUE(bvVPNRoad::childrenNamed(::getpid(), "openvpn-stub").empty());
    EXPECT_FALSE(boost::filesystem::exists(settings.connectionFolder / bvVPN::HelperSettings::templateFileName()));
    EXPECT_FALSE(boost::filesystem::exists(settings.connectionFolder / bvVPN::HelperSettings::managementSocketName()));
    EXPECT_FALSE(service.isStarting());
}

const char* const kCancelledLine = "The attempt was cancelled before OpenVPN started.";

// A Start right after a Cancel that landed while the attempt was prepared: the
// cancelled attempt is over before "stopped" is heard, so it neither runs beside
// the next attempt nor removes that attempt's configuration. Several rounds, the
// cancelled preparation ending a little after the Cancel each time.
TEST_F(ServiceTest, AStartAfterACancelDuringPreparationKeepsItsConfiguration)
{
    BV_REQUIRE_ROOT("OpenVPN must be a root-owned executable");
    const boost::filesystem::path go = dir / "go";
    const boost::filesystem::path found = dir / "found";
    const boost::filesystem::path launches = dir / "launches";
    const boost::filesystem::path written = settings.connectionFolder / bvVPN::HelperSettings::templateFileName();
    settings.openVPNBinary = dir / "openvpn-stub";
    settings.stopLimitMs = 5000;
    // Once told (bounded), it notes whether its configuration is still in place.
    writeProgram(settings.openVPNBinary,
                 "echo launched >> " + launches.native() + "\ni=0\nwhile [ ! -e " + go.native() +
                     " ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                     "if [ -f " + written.native() + " ]; then echo yes; else echo no; fi > " + found.native() +
                     "\nexec sleep 30",
                 0755);

    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const boost::filesystem::path& file : {go, found, launches}) boost::filesystem::remove(file);
        HeldAttempt attempt(settings, templateFile());
        bvTest::LogCapture& log = attempt.log;
        bvVPN::Service& service = attempt.service;
        ASSERT_TRUE(attempt.start()) << log.dump();
        service.cancelAsync();
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            attempt.held.release();
        });
        const bool stopped = attempt.events.waitFor("stopped", 10000);
        const bool cancelledFirst = log.contains("vpn", "INFO", kCancelledLine);
        attempt.held.putBackWhole();
        service.start(kUser, {kRemote}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
        release.join();
        EXPECT_TRUE(stopped) << log.dump();
        EXPECT_TRUE(cancelledFirst) << "stopped was heard while the cancelled attempt still ran\n" << log.dump();

        // The next attempt's OpenVPN looks once the cancelled one has surely ended.
        EXPECT_TRUE(bvTest::waitUntil([&] { return log.contains("vpn", "INFO", kCancelledLine); }, 10000));
        EXPECT_TRUE(bvTest::waitUntil([&] { return boost::filesystem::exists(launches); }, 10000)) << log.dump();
        bvTest::writeFile(go, "");
        EXPECT_TRUE(bvTest::waitUntil([&] { return bvTest::readFile(found) == "yes\n"; }, 10000))
            << "the configuration is gone: " << bvTest::readFile(found) << "\n" << log.dump();
        EXPECT_EQ("launched\n", bvTest::readFile(launches)) << "one OpenVPN for the two attempts";
        EXPECT_TRUE(service.isStarting());
        service.cancel();
        EXPECT_TRUE(bvVPNRoad::childrenNamed(::getpid(), "openvpn-stub").empty());
    }
}

// A cancelled attempt that outlasts the stop limit: "stopped" is heard at the
// limit all the same, a Start while the attempt still runs is refused rather than
// run beside it, and once it is over a Start runs.
TEST_F(ServiceTest, AStartWhileACancelledAttemptOutlastsTheStopLimitIsRefused)
{
    BV_REQUIRE_ROOT("OpenVPN must be a root-owned executable");
    const boost::filesystem::path launches = dir / "launches";
    settings.openVPNBinary = dir / "openvpn-stub";
    settings.stopLimitMs = 300;
    writeProgram(settings.openVPNBinary, "echo launched >> " + launches.native() + "; exec sleep 30", 0755);
    HeldAttempt attempt(settings, templateFile());
    bvTest::LogCapture& log = attempt.log;
    bvVPN::Service& service = attempt.service;
    const auto info = boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default());
    ASSERT_TRUE(attempt.start()) << log.dump();
    service.cancelAsync();
    ASSERT_TRUE(attempt.events.waitFor("stopped", 5000)) << log.dump();
    EXPECT_TRUE(log.contains("vpn", "WARN", "VPNService: The connection attempt did not end within 300 milliseconds."))
        << log.dump();

    attempt.held.putBackWhole();
    service.start(kUser, {kRemote}, info);
    EXPECT_FALSE(service.isStarting());
    EXPECT_EQ(attempt.events.all(), (std::vector<std::string>{"stopped", "disconnected", "stopped"}));
    EXPECT_TRUE(log.contains("vpn", "ERROR", "VPNService: The previous connection attempt has not ended yet."))
        << log.dump();

    attempt.held.release();
    EXPECT_TRUE(bvTest::waitUntil(
        [&] {
            if (!service.isStarting()) service.start(kUser, {kRemote}, info);
            return service.isStarting();
        },
        10000))
        << log.dump();
    // The cancelled attempt, over before this one began, started none.
    EXPECT_TRUE(bvTest::waitUntil([&] { return bvTest::readFile(launches) == "launched\n"; }, 10000))
        << bvTest::readFile(launches) << log.dump();
    service.cancel();
}

// OpenVPN takes user names and passwords of up to 256 bytes over its
// management interface: those are passed on, longer ones refused at once.
TEST_F(ServiceTest, AStartCarriesCredentialsUpTo256BytesAndRefusesLongerOnes)
{
    BV_REQUIRE_ROOT("OpenVPN must be a root-owned executable");
    settings.openVPNBinary = dir / "openvpn-waits";
    writeProgram(settings.openVPNBinary, "sleep 30", 0755);
    struct Row
    {
        const char* name;
        size_t userBytes;
        size_t passwordBytes;
        bool started;
    };
    const Row rows[] = {
        {"256-byte user name and password", 256, 256, true},
        {"257-byte password", 8, 257, false},
        {"257-byte user name", 257, 8, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvVPN::Service service(settings);
        bvVPN::StartCommand start;
        start.addRemoteServer(kRemote);
        start.setCredentials(bvVPN::User(bvVPN::User::UserID(std::string(row.userBytes, 'u')),
                                         bvVPN::User::Password(std::string(row.passwordBytes, 'p'))));
        CallerResponder responder(service, nullptr);
        start.perform(responder);
        EXPECT_EQ(row.started, service.isStarting());
        EXPECT_EQ(row.started ? std::vector<int>{} : std::vector<int>{Notification::AuthFailed}, responder.answers());
        service.cancel();
    }
}

// Who may end an attempt someone started: its owner and root; another user or
// an unknown caller is answered "stopped" and the attempt goes on.
TEST_F(ServiceTest, OnlyTheOwnerAndRootCancelAnAttempt)
{
    BV_REQUIRE_ROOT("OpenVPN must be a root-owned executable");
    settings.openVPNBinary = dir / "openvpn-waits";
    writeProgram(settings.openVPNBinary, "sleep 30", 0755);
    const uid_t owner = 61531;
    // The attempt looks for the owner's cipher settings with the owner's rights.
    ::chmod(dir.path().c_str(), 0755);
    struct Row
    {
        const char* name;
        bool known;
        uid_t uid;
        bool cancels;
    };
    const Row rows[] = {
        {"the owner", true, owner, true},
        {"root", true, 0, true},
        {"another user", true, owner + 1, false},
        {"a caller whose user is not known", false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvVPN::Service service(settings);
        Events events(service);
        service.start(kUser, {kRemote}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()),
                      bvVPN::TunnelOwner{owner, owner});
        ASSERT_TRUE(service.isStarting());
        const bvIPC::PeerCredentials caller = row.known ? callerWithUid(row.uid) : bvIPC::PeerCredentials();
        CallerResponder responder(service, &caller);
        bvVPN::CancelCommand().perform(responder);
        EXPECT_EQ(row.cancels, events.waitFor("stopped", row.cancels ? 10000 : 300));
        EXPECT_EQ(row.cancels ? std::vector<int>{} : std::vector<int>{Notification::Stopped}, responder.answers());
        EXPECT_EQ(row.cancels ? static_cast<uid_t>(-1) : owner, service.owner().uid);
        service.cancel();
    }
}

TEST_F(ServiceTest, ServersNoOpenVPNCouldReachAreRefusedAtStart)
{
    using bvNET::IPv4Address;
    namespace IPProtocol = bvNET::IPProtocol;
    struct Row
    {
        const char* name;
        Endpoint remote;
    };
    const Row rows[] = {
        {"port -1", Endpoint(IPv4Address(198, 18, 0, 1), -1, IPProtocol::UDP)},
        {"port 0", Endpoint(IPv4Address(198, 18, 0, 1), 0, IPProtocol::UDP)},
        {"port 70000", Endpoint(IPv4Address(198, 18, 0, 1), 70000, IPProtocol::TCP)},
        {"address 0.0.0.0", Endpoint(IPv4Address(0, 0, 0, 0), 1194, IPProtocol::UDP)},
        {"protocol ICMP", Endpoint(IPv4Address(198, 18, 0, 1), 1194, static_cast<IPProtocol::Code>(1))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::LogCapture log;
        bvVPN::Service service(settings);
        Events events(service);
        // A good server first: one bad entry refuses the whole start.
        service.start(kUser, {kRemote, row.remote}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
        EXPECT_EQ(events.all(), (std::vector<std::string>{"disconnected", "stopped"}));
        EXPECT_TRUE(log.contains("vpn", "ERROR", "VPNService: Refusing the VPN server ")) << log.dump();
        EXPECT_FALSE(log.containsText("onManagementInterfaceStarted"));
        EXPECT_FALSE(service.isStarting());
    }
}

TEST_F(ServiceTest, AnEmptyServerListFailsAtOnce)
{
    bvTest::LogCapture log;
    bvVPN::Service service(settings);
    Events events(service);
    service.start(kUser, {}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
    EXPECT_EQ(events.all(), (std::vector<std::string>{"disconnected", "stopped"}));
    EXPECT_TRUE(log.contains("vpn", "ERROR", "VPNService: No VPN servers to connect to.")) << log.dump();
    EXPECT_FALSE(log.containsText("onManagementInterfaceStarted"));
}

TEST_F(ServiceTest, StopAndCancelWhileStoppedDoNothing)
{
    bvTest::LogCapture log;
    bvVPN::Service service(settings);
    Events events(service);
    service.stop();
    service.cancel();
    EXPECT_TRUE(events.all().empty());
    EXPECT_FALSE(log.containsText("VPNService: Requesting"));
}

TEST_F(ServiceTest, TheNamedMutexIsHeldWhileAServiceExists)
{
    settings.mutexName = bvVPN::kMutexName;
    const std::vector<std::string> probe = {BV_MUTEX_PROBE,
                                            bvVPN::DaemonLock::fileFor(settings.lockFolder, bvVPN::kMutexName).native()};
    {
        bvVPN::Service service(settings);
        EXPECT_EQ(bvVPNRoad::run(probe), 1) << "another process took " << bvVPN::kMutexName;
    }
    EXPECT_EQ(bvVPNRoad::run(probe), 0);
    EXPECT_STREQ(bvVPN::HelperSettings().mutexName.c_str(), "DaemonNamedMutex");
}

TEST_F(ServiceTest, OnlyACorrectlySignedStagedPackageIsStarted)
{
    const bvPKGTest::TestKey key;
    const boost::filesystem::path pub = dir / "pub.pem";
    bvTest::writeFile(pub, key.publicPem());
    // A client only root can change, recorded where only root can: the helper
    // names it to the installer.
    const bvTest::RootOnlyDir clientDir("bvvpn-client");
    const boost::filesystem::path client = clientDir / "BrevantoVPN";
    bvTest::writeFile(client, "#!/bin/sh\n");
    ::chmod(client.c_str(), 0755);
    bvTest::writeFile(settings.dataFolder / bvVPN::HelperSettings::installedClientFileName(), client.native() + "\n");
    struct Case
    {
        const char* name;
        bool tamper;
        bool keyConfigured;
        bool starts;
    };
    const Case cases[] = {
        {"signed", false, true, true},
        {"tampered", true, true, false},
        {"no key configured", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.updateStagingFolder = dir / ("staging-" + std::string(c.name));
        boost::filesystem::create_directories(settings.updateStagingFolder);
        const boost::filesystem::path package = settings.updateStagingFolder / "package";
        const boost::filesystem::path marker = dir / ("marker-" + std::string(c.name));
        bvPKGTest::SignedPackage signedPackage;
        signedPackage.version = "4.0.0";
        // The installer writes its one argument, the parameter file, into the marker.
        signedPackage.files["installer/BVUpdInstaller"] = "#!/bin/sh\necho \"$1\" > " + marker.native() + "\n";
        signedPackage.write(key, package);
        ::chmod((package / "installer/BVUpdInstaller").c_str(), 0700);
        if (c.tamper) bvTest::writeFile(package / "installer/BVUpdInstaller", "#!/bin/sh\necho more\n");
        settings.updatePublicKey = c.keyConfigured ? pub : boost::filesystem::path();

        bvTest::LogCapture log;
        bvVPN::Service service(settings);
        Events events(service);
        service.performUpdate(package, 0);
        if (c.starts) {
            EXPECT_EQ(events.all(), std::vector<std::string>{"update started"});
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (bvTest::readFile(marker).empty() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_EQ(bvTest::readFile(marker), (settings.updateStagingFolder / "installer.config").native() + "\n");
            // The client the helper was installed for, and the helper itself. A
            // user's run records it in files of the user's, which the helper
            // never takes: it names no client there.
            const std::string parameters = bvPKGTest::gunzip(settings.updateStagingFolder / "installer.config");
            const std::string named = ::geteuid() == 0 ? client.native() : std::string();
            EXPECT_NE(std::string::npos, parameters.find("\nkInstallParameterRestartUIBinary|" + named + "\n"))
                << parameters;
            EXPECT_NE(std::string::npos,
                      parameters.find("\nkInstallParameterServiceBinary|" +
                                      boost::filesystem::read_symlink("/proc/self/exe").string() + "\n"))
                << parameters;
        } else {
            EXPECT_EQ(events.all(),
                      std::vector<std::string>{"update error: Update process Failed. Unable to start installer binary."});
            EXPECT_TRUE(log.contains("vpn", "ERROR", "Refusing the update installer: ")) << log.dump();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            EXPECT_FALSE(boost::filesystem::exists(marker));
        }
    }
}

}  // namespace
