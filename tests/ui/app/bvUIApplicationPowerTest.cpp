// Sleep and wake in the application object: logind's signals from python3-dbusmock
// on a bus of the test, the helper's side of the channel played by the test.
#include <atomic>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QState>
#include <QTest>
#include <gtest/gtest.h>

#include "components/net/bvNETNCSI.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestWait.h"
#include "tests/ui/support/bvUIApplicationReactionsTestSupport.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"
#include "tests/ui/platform/bvUIPowerTestSupport.h"

namespace {

const char* const kCallback = "Inside Sleep/Wake Mac Callback Function.";
const char* const kNoUser = "No user logged in. Abort!";
const char* const kGoingToSleep = "OSX signals that we are going to sleep";
const char* const kAwake = "OSX signals that we are fully awake from sleep now.";
const char* const kStopping = "VPN up. Stopping VPN.";
const char* const kWaitingToRestart = "VPN was not up, but waiting to restart.";
const char* const kStarting = "VPN was stopped on sleep. Starting VPN.";
const char* const kOffline = "VPN was offline on sleep. Restart network test.";
const char* const kNetworkTest = "Connection Monitor: Initiating NCSI Test";

using Lines = std::vector<std::string>;

class ApplicationPowerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isReady());
        ASSERT_TRUE(logind.isReady());
        // A network test the wake starts asks loopback, where nothing answers.
        bvNET::NCSISettings local;
        local.testPageHost = "127.0.0.1:9";
        bvNET::NCSI::setSettings(local);
    }
    void TearDown() override { bvNET::NCSI::setSettings(savedNetworkTest); }

    bvUI::Application::Impl& app() { return rig.app(); }
    void signIn() { app().mainMenu.onboardingPending = false; }

    // What the channel's start does.
    void watchPower()
    {
        bvUI::Application::Impl* a = &app();
        a->powerEventThread.reset(
            new bvUI::PowerEventWatcher([a](bool sleeping) { a->onPrepareForSleep(sleeping); }));
        ASSERT_TRUE(logind.waitForInhibitors(1)) << log.dump();
    }

    // logind's signal, then events until the GUI thread logged `handled` once more.
    void send(bool sleeping, const char* handled)
    {
        const size_t before = log.count("ui", "DEBUG", handled);
        logind.emitPrepareForSleep(sleeping);
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("ui", "DEBUG", handled) > before; }, 5000))
            << handled << "\n" << log.dump();
    }

    // The next command at the helper, events processed meanwhile (discovery ends on the GUI thread).
    static std::string nextCommand(bvUITest::HelperDouble& helper, int timeoutMs)
    {
        return helper.nextCommand(timeoutMs).value_or("none");
    }

    // The sleep and wake lines, in order.
    Lines powerLines() const
    {
        const Lines texts{kCallback, kNoUser, kGoingToSleep, kAwake, kStopping, kWaitingToRestart, kStarting, kOffline};
        Lines seen;
        for (const auto& line : log.lines())
            for (const auto& text : texts)
                if (line.logger == "ui" && line.message == text)
                    seen.push_back(text);
        return seen;
    }

    bvNET::NCSISettings savedNetworkTest = bvNET::NCSI::settings();
    bvNETTest::PrivateSystemBus bus;
    bvUITest::LogindDouble logind{bus};
    bvUITest::ApplicationRig rig;
    bvTest::LogCapture log;
};

TEST_F(ApplicationPowerTest, SignedOutOnlyLogsAndLetsTheSystemSleepAtOnce)
{
    bvUITest::HelperDouble helper(rig.environment().helperSocket());
    ASSERT_TRUE(rig.connectToHelper());
    rig.startMachinesIn(app().loginStateMachine.getLoggedOutState(),
                        app().connectionStateMachine.getConnectedState());
    app().stoppedOnSleep = true;
    app().restartWhenDisconnected = true;
    watchPower();
    helper.commandsWithin(0);

    send(true, kNoUser);
    EXPECT_TRUE(logind.waitForInhibitors(0)) << "nothing to stop, yet the system was kept awake";
    send(false, kNoUser);
    EXPECT_TRUE(logind.waitForInhibitors(1));

    EXPECT_EQ((Lines{kCallback, kNoUser, kCallback, kNoUser}), powerLines()) << log.dump();
    EXPECT_TRUE(app().stoppedOnSleep);
    EXPECT_TRUE(app().restartWhenDisconnected);
    EXPECT_TRUE(helper.commandsWithin(300).empty());
}

// Sleep and wake where no command is due: what is logged, what the flags become
// and whether the network test restarts.
struct FlagRow
{
    const char* name;
    QState* (bvUI::ConnectionStateMachine::*state)() const;
    bool stoppedOnSleep;
    bool restartPending;
    std::vector<bool> events;  // true: will sleep, false: awake
    Lines lines;
    bool stoppedOnSleepAfter;
    bool restartPendingAfter;
    bool networkTest;
};

void PrintTo(const FlagRow& row, std::ostream* out) { *out << row.name; }

class ApplicationPowerFlagTest : public ApplicationPowerTest, public ::testing::WithParamInterface<FlagRow>
{
};

TEST_P(ApplicationPowerFlagTest, SleepAndWake)
{
    const FlagRow& row = GetParam();
    rig.startMachinesIn(app().loginStateMachine.getLoggedInState(), (app().connectionStateMachine.*row.state)());
    signIn();
    app().stoppedOnSleep = row.stoppedOnSleep;
    app().restartWhenDisconnected = row.restartPending;
    watchPower();

    for (bool sleeping : row.events) {
        send(sleeping, sleeping ? kGoingToSleep : kAwake);
        // Nothing to stop: the system may sleep at once; waking takes the delay again.
        EXPECT_TRUE(logind.waitForInhibitors(sleeping ? 0 : 1)) << row.name;
    }

    EXPECT_EQ(row.lines, powerLines()) << row.name << "\n" << log.dump();
    EXPECT_EQ(row.stoppedOnSleepAfter, app().stoppedOnSleep) << row.name;
    EXPECT_EQ(row.restartPendingAfter, app().restartWhenDisconnected) << row.name;
    if (row.networkTest)
        EXPECT_TRUE(log.waitFor("ui", "INFO", kNetworkTest)) << row.name;
    else
        EXPECT_EQ(0u, log.count("ui", "INFO", kNetworkTest)) << row.name;
}

using CSM = bvUI::ConnectionStateMachine;

INSTANTIATE_TEST_SUITE_P(
    Rows, ApplicationPowerFlagTest,
    ::testing::Values(
        FlagRow{"disconnected with nothing pending", &CSM::getDisconnectedState, false, false, {true, false},
                {kCallback, kGoingToSleep, kCallback, kAwake}, false, false, false},
        FlagRow{"a sleep clears what an earlier one left", &CSM::getDisconnectedState, true, false, {true},
                {kCallback, kGoingToSleep}, false, false, false},
        FlagRow{"a second sleep while a restart is pending", &CSM::getDisconnectedState, false, true, {true},
                {kCallback, kGoingToSleep, kWaitingToRestart}, true, true, false},
        FlagRow{"awake before the stop for sleep ended", &CSM::getDisconnectingState, true, false, {false},
                {kCallback, kAwake, kStarting}, true, true, false},
        FlagRow{"offline at sleep", &CSM::getNoInternetState, false, false, {true, false},
                {kCallback, kGoingToSleep, kCallback, kAwake, kOffline}, false, false, true},
        FlagRow{"behind a hotspot at sleep", &CSM::getHotspotState, false, false, {true, false},
                {kCallback, kGoingToSleep, kCallback, kAwake, kOffline}, false, false, true},
        FlagRow{"waiting for proxy credentials at sleep", &CSM::getWaitingState, false, false, {true, false},
                {kCallback, kGoingToSleep, kCallback, kAwake, kOffline}, false, false, true}),
    [](const ::testing::TestParamInfo<FlagRow>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST_F(ApplicationPowerTest, SleepWhileConnectedStopsTheTunnelBeforeTheSystemMaySleep)
{
    bvUITest::HelperDouble helper(rig.environment().helperSocket());
    bvUITest::TunnelRig tunnel(rig, helper);
    ASSERT_TRUE(tunnel.connect());
    ASSERT_TRUE(tunnel.bringUp("DE")) << log.dump();
    rig.startMachinesIn(app().loginStateMachine.getLoggedInState(),
                        app().connectionStateMachine.getConnectedState());
    signIn();
    watchPower();
    helper.commandsWithin(0);

    send(true, kGoingToSleep);

    EXPECT_EQ((Lines{kCallback, kGoingToSleep, kStopping}), powerLines()) << log.dump();
    EXPECT_TRUE(app().stoppedOnSleep);
    // Stop has left for the helper before the system is let go.
    EXPECT_EQ("Stop", nextCommand(helper, 5000));
    EXPECT_TRUE(logind.waitForInhibitors(0));
}

TEST_F(ApplicationPowerTest, WakeAfterTheStopForSleepEndedStartsTheTunnel)
{
    bvUITest::HelperDouble helper(rig.environment().helperSocket());
    bvUITest::TunnelRig tunnel(rig, helper);
    ASSERT_TRUE(tunnel.connect());
    rig.startMachinesIn(app().loginStateMachine.getLoggedInState(),
                        app().connectionStateMachine.getDisconnectedState());
    signIn();
    app().stoppedOnSleep = true;  // as a sleep while connected leaves it
    watchPower();
    helper.commandsWithin(0);

    send(false, kAwake);

    EXPECT_EQ((Lines{kCallback, kAwake, kStarting}), powerLines()) << log.dump();
    EXPECT_EQ("Start", nextCommand(helper, 10000)) << log.dump();
    EXPECT_FALSE(app().restartWhenDisconnected);
    EXPECT_EQ(1u, logind.inhibitors().size());
}

// The application object goes while a sleep it has not handled yet waits for
// the GUI thread: destruction must neither hang on the power thread nor leave
// the handler to run on a dead object.
TEST(ApplicationPowerDestruction, RightAfterASleepSignalIsPromptAndSafe)
{
    bvNETTest::PrivateSystemBus bus;
    bvUITest::LogindDouble logind(bus);
    ASSERT_TRUE(bus.isReady());
    ASSERT_TRUE(logind.isReady());
    auto rig = std::make_unique<bvUITest::ApplicationRig>();
    bvTest::LogCapture log;
    rig->startMachinesIn(rig->app().loginStateMachine.getLoggedInState(),
                         rig->app().connectionStateMachine.getConnectedState());
    rig->app().mainMenu.onboardingPending = false;
    bvUI::Application::Impl* app = &rig->app();
    app->powerEventThread.reset(
        new bvUI::PowerEventWatcher([app](bool sleeping) { app->onPrepareForSleep(sleeping); }));
    ASSERT_TRUE(logind.waitForInhibitors(1)) << log.dump();

    logind.emitPrepareForSleep(true);
    // The power thread has handed the sleep over; the GUI thread has not run it.
    ASSERT_TRUE(bvTest::waitUntil([&] { return log.count("ui", "DEBUG", kCallback) > 0; }, 5000));

    // A destruction that hangs ends the test run rather than waiting for the harness.
    auto destroyed = std::make_shared<std::atomic<bool>>(false);
    std::thread watchdog([destroyed] {
        if (!bvTest::waitUntil([&] { return destroyed->load(); }, 10000)) {
            std::fprintf(stderr, "The application object was not destroyed within 10 s\n");
            std::_Exit(EXIT_FAILURE);
        }
    });
    rig.reset();
    *destroyed = true;
    watchdog.join();

    EXPECT_EQ(nullptr, bvUI::Application::Impl::instance());
    EXPECT_EQ(0u, log.count("ui", "DEBUG", kGoingToSleep)) << "the sleep ran on a destroyed object";
    EXPECT_TRUE(logind.waitForInhibitors(0)) << "the system is still kept awake";
}

}  // namespace
