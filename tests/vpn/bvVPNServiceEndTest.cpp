// How a connection attempt ends: a cancelled attempt's OpenVPN is gone before
// "stopped", a Start while it is being ended is refused, a Stop while connecting
// ends it, and a service that goes waits for its attempt, within a limit.
// OpenVPN is stood in by small root-owned programs.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCResponder.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNHeldAttempt.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "tests/vpn/bvVPNServiceEvents.h"
#include "vpn/bvVPNService.h"
#include "vpn/bvVPNStartCommand.h"

namespace {

namespace fs = boost::filesystem;
using namespace std::chrono_literals;
using bvVPNTest::HeldTemplate;
using bvVPNTest::kHeldRemote;
using bvVPNTest::kHeldUser;
using Events = bvVPNTest::ServiceEvents;

const char* const kEndedBeforeOpenVPNLine = "The attempt was cancelled before OpenVPN started.";
const char* const kNotOverLine = "VPNService: The previous connection attempt has not ended yet.";

// Offers the service to a command, as the helper does for the helper itself.
class ServiceResponder : public bvIPC::Responder
{
public:
    explicit ServiceResponder(bvVPN::Service& service) : Responder(bvIPC::CommandSerializer(&bvAPP::save))
    {
        interfaces().addInterface(&service);
    }

private:
    void doReply(const std::string&) override {}
    void doReplyAll(const std::string&) override {}
};

class ServiceEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("OpenVPN must be a root-owned executable");
        static bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", BV_VERSION);
        bvAI::AppInfo::setDefault(info);
        settings = bvVPNRoad::helperSettingsBelow(dir.path(), "bvtest-end" + std::to_string(::getpid()));
        fs::create_directories(settings.dataFolder);
        fs::create_directories(dir / "pki");
        bvTest::writeFile(dir / "pki" / "ca.crt", "");
        bvVPNRoad::installHelperData(settings.dataFolder, dir / "pki");
    }

    // OpenVPN stood in by a script of that name.
    void standIn(const char* name, const std::string& body)
    {
        settings.openVPNBinary = dir / name;
        bvTest::writeFile(settings.openVPNBinary, "#!/bin/sh\n" + body + "\n");
        ::chmod(settings.openVPNBinary.c_str(), 0755);
    }

    std::size_t running(const char* name) const { return bvVPNRoad::childrenNamed(::getpid(), name).size(); }

    fs::path templateFile() const { return settings.dataFolder / bvVPN::HelperSettings::templateFileName(); }

    void start(bvVPN::Service& service)
    {
        service.start(kHeldUser, {kHeldRemote}, boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
    }

    bvTest::TempDir dir{"bvservice-end"};
    bvVPN::HelperSettings settings;
};

// Start, Cancel, Start again the moment "stopped" is heard, as a client does:
// the cancelled attempt's OpenVPN, which takes a while to leave on SIGTERM (its
// down script), has been reaped when "stopped" is raised, and two never run at
// once. Before, it was left to a watch that signalled it only past the stop limit.
TEST_F(ServiceEndTest, ACancelledAttemptsOpenVPNIsReapedBeforeStoppedAndNeverRunsBesideTheNext)
{
    const fs::path ready = dir / "ready";
    standIn("openvpn-slow", "trap 'sleep 0.3; exit 0' TERM\ntouch " + ready.native() + "\nwhile :; do sleep 0.05; done");
    settings.stopLimitMs = 3000;
    bvTest::LogCapture log;
    std::mutex mutex;
    std::vector<std::size_t> runningAtStopped;
    bvVPN::Service service(settings);
    // Ahead of the events the test waits for: looked at before the test goes on.
    service.sigStopped().connect([&] {
        const std::size_t count = running("openvpn-slow");
        std::lock_guard<std::mutex> lock(mutex);
        runningAtStopped.push_back(count);
    });
    Events events(service);
    std::atomic<bool> sampling{true};
    std::atomic<std::size_t> most{0};
    std::thread sampler([&] {
        while (sampling) {
            most = std::max(most.load(), running("openvpn-slow"));
            std::this_thread::sleep_for(5ms);
        }
    });

    const int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(ready);
        start(service);
        ASSERT_TRUE(bvTest::waitUntil([&] { return fs::exists(ready); }, 10000)) << log.dump();
        service.cancelAsync();
        ASSERT_TRUE(events.waitFor("stopped", 10000, round + 1)) << log.dump();
    }
    sampling = false;
    sampler.join();

    const std::vector<std::size_t> none(kRounds, 0);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(none, runningAtStopped) << "the cancelled OpenVPN still ran when stopped was raised\n" << log.dump();
    EXPECT_EQ(1u, most.load()) << "two OpenVPN processes ran at once";
    EXPECT_EQ(static_cast<std::size_t>(kRounds), log.count("vpn", "INFO", "OpenVPN disconnected with status 0"))
        << log.dump();
}

// A Start while the attempt before it is being cancelled is refused at once,
// as the README says, instead of being dropped with no answer; the Cancel still
// ends in its own "stopped".
TEST_F(ServiceEndTest, AStartWhileTheAttemptIsBeingCancelledIsRefused)
{
    standIn("openvpn-waits", "while :; do sleep 1; done");
    settings.stopLimitMs = 5000;
    bvVPNTest::HeldAttempt attempt(settings, templateFile());
    ASSERT_TRUE(attempt.start()) << attempt.log.dump();
    attempt.service.cancelAsync();

    start(attempt.service);
    EXPECT_EQ(attempt.events.all(), (std::vector<std::string>{"disconnected", "stopped"})) << attempt.log.dump();
    EXPECT_TRUE(attempt.log.contains("vpn", "ERROR", kNotOverLine)) << attempt.log.dump();

    attempt.held.release();
    EXPECT_TRUE(attempt.events.waitFor("stopped", 10000, 2)) << attempt.log.dump();
    EXPECT_FALSE(attempt.service.isStarting());
    EXPECT_EQ(0u, running("openvpn-waits"));
}

// A Stop that comes while connecting (OpenVPN running, not yet reported
// connected) is taken as a Cancel, both from the service's caller and as the
// command a client sends: the attempt ends in "stopped" and OpenVPN is gone.
TEST_F(ServiceEndTest, AStopWhileConnectingCancelsTheAttempt)
{
    standIn("openvpn-waits", "while :; do sleep 1; done");
    struct Row
    {
        const char* name;
        std::function<void(bvVPN::Service&)> stop;
    };
    const Row rows[] = {
        {"stopAsync", [](bvVPN::Service& service) { service.stopAsync(); }},
        {"the Stop command",
         [](bvVPN::Service& service) {
             ServiceResponder responder(service);
             bvVPN::StopCommand().perform(responder);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::LogCapture log;
        bvVPN::Service service(settings);
        Events events(service);
        start(service);
        ASSERT_TRUE(bvTest::waitUntil([&] { return running("openvpn-waits") == 1; }, 10000)) << log.dump();
        ASSERT_TRUE(service.isStarting());
        row.stop(service);
        EXPECT_TRUE(events.waitFor("stopped", 15000)) << log.dump();
        EXPECT_EQ(events.all(), std::vector<std::string>{"stopped"});
        EXPECT_TRUE(log.contains("vpn", "INFO", "VPNService: A Stop while connecting is taken as a Cancel."))
            << log.dump();
        EXPECT_EQ(0u, running("openvpn-waits"));
        EXPECT_FALSE(service.isStarting());
    }
}

// A service destroyed while its attempt is held in its preparation waits until
// the attempt is over: on return the attempt has ended, started nothing and
// logged its end. Held past the stop limit, so that the end of the management
// session, which waits that long, is not what waited for it.
TEST_F(ServiceEndTest, DestroyingAServiceWaitsUntilItsHeldAttemptIsOver)
{
    const fs::path marker = dir / "launched";
    standIn("openvpn-stub", "touch " + marker.native() + "; exec sleep 30");
    settings.stopLimitMs = 1000;
    bvTest::LogCapture log;
    HeldTemplate held(templateFile());
    ASSERT_TRUE(held.made());
    auto service = std::make_unique<bvVPN::Service>(settings);
    start(*service);
    ASSERT_TRUE(held.waitUntilOpened()) << log.dump();
    std::thread release([&] {
        std::this_thread::sleep_for(1500ms);
        held.release();
    });
    service.reset();
    const bool overOnReturn = log.contains("vpn", "INFO", kEndedBeforeOpenVPNLine);
    release.join();
    EXPECT_TRUE(overOnReturn) << "the service went before its attempt was over\n" << log.dump();
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(settings.connectionFolder / bvVPN::HelperSettings::templateFileName()));
}

// An attempt stuck in its preparation for good (here on a pipe no one writes)
// keeps the service from going no longer than its limit; the stuck attempt is
// named in the log. Released afterwards, it still ends without starting OpenVPN.
TEST_F(ServiceEndTest, AnAttemptStuckInItsPreparationKeepsTheServiceNoLongerThanItsLimit)
{
    const fs::path marker = dir / "launched";
    standIn("openvpn-stub", "touch " + marker.native() + "; exec sleep 30");
    settings.stopLimitMs = 300;
    bvTest::LogCapture log;
    HeldTemplate held(templateFile());
    ASSERT_TRUE(held.made());
    auto service = std::make_unique<bvVPN::Service>(settings);
    start(*service);
    ASSERT_TRUE(held.waitUntilOpened()) << log.dump();

    const auto began = std::chrono::steady_clock::now();
    std::future<void> gone = std::async(std::launch::async, [&] { service.reset(); });
    const bool endedInTime = gone.wait_for(10s) == std::future_status::ready;
    const auto took = std::chrono::steady_clock::now() - began;
    held.release();  // so that a service that waits for it without a limit ends too
    gone.wait();

    EXPECT_TRUE(endedInTime) << "the service waited for the stuck attempt\n" << log.dump();
    EXPECT_LT(took, 3s);
    EXPECT_TRUE(log.contains("vpn", "ERROR",
                             "VPNService: The connection attempt did not end within 300 milliseconds; the service "
                             "ends without it."))
        << log.dump();
    EXPECT_TRUE(log.waitFor("vpn", "INFO", kEndedBeforeOpenVPNLine, 10000)) << log.dump();
    EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
