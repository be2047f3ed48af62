/*
 * Tests how the usage and feature pollers schedule and send web API requests. They run against a
 * mock web API that holds one session and a successful reply for each path. Each case usually runs
 * once per poller through the shared Poller face. It sets an account and an interval in seconds,
 * then drives the poller with sendRequest, timer timeouts or a direct perform call. It then checks
 * the poll timer's interval, the signals seen by a PollerRecorder, the mock's call log and the
 * captured log lines. PollSchedule's random source is process-wide, so cases that pin a draw
 * depend on the fixture restoring it.
 */
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMetaMethod>
#include <QState>
#include <QStateMachine>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/usage/bvUIPollersTestSupport.h"
#include "ui/usage/bvUIBandwidthController.h"
#include "ui/usage/bvUIFeatureController.h"
#include "ui/connection/bvUILoginStateMachine.h"
#include "ui/usage/bvUIPollSchedule.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;
using bvUITest::Poller;

namespace {

// Upper bound for waiting on results that the worker delivers through queued events; the waits
// return as soon as their condition holds.
const int kWaitMs = 10000;

// Each poller behind one face, so the cases below run against both.
std::vector<std::function<std::unique_ptr<Poller>(bvUI::LoginStateMachine*)>> bothPollers()
{
    // The feature factory ignores the login machine, so only the usage poller ever sees its state.
    return {bvUITest::makeBandwidthPoller, bvUITest::makeFeaturePoller};
}

class PollerTest : public ::testing::Test
{
protected:
    // The token comes from the mock's own session list, so requests made with this account
    // authenticate against the mock.
    PollerTest()
        : account(bvACC::APIToken(mock.addSession("session-1")), bvACC::Device(bvACC::DeviceID("dev-1"), bvACC::Password("pw")),
                  bvACC::SubscriberID("sub-1"), bvACC::RegionCountryCode("us"))
    {
        mock.setReply(bvUITest::kUsagePath, MockWebApi::success("{\"cycle_up\":5}", MockWebApi::kAccountCall));
        mock.setReply(bvUITest::kFeaturesPath, MockWebApi::success("{\"features\":[]}", MockWebApi::kAccountCall));
    }
    // Resets the process-wide draw so that a draw pinned by one case cannot leak into the next.
    ~PollerTest() override { bvUI::PollSchedule::setRandomSource(bvUI::PollSchedule::RandomSource()); }

    // Counts only calls whose path matches exactly, so each poller's calls are counted separately.
    size_t callsTo(const std::string& path)
    {
        size_t n = 0;
        for (const MockWebApi::Call& call : mock.calls())
            n += call.path == path ? 1 : 0;
        return n;
    }

    // Declared before account, whose initialiser calls mock.addSession; members are built in
    // declaration order.
    MockWebApi mock{&ClientEnvironment::authority()};
    // Points API requests at the mock for the whole case; inner ScopedAPIHost objects override
    // this only while they live.
    ScopedAPIHost host{mock.host()};
    bvACC::VPN::Account account;
    bvUI::LoginStateMachine machine;  // never started: not in loggedOut
};

TEST_F(PollerTest, DelayIsTheBaseSpreadByFivePercentSteps)
{
    struct Row
    {
        int interval;
        int lowestMs;
        int highestMs;
    };
    // Each row gives an interval in seconds and the extreme delays in ms: no spread up to 142 s,
    // ±5 s at 143 s, ±10 s at 286 s and 300 s, and ±125 s at 3600 s.
    const Row rows[] = {
        {60, 60000, 60000},       {142, 142000, 142000},    {143, 138000, 148000},
        {286, 276000, 296000},    {300, 290000, 310000},    {3600, 3475000, 3725000},
    };
    for (const auto& make : bothPollers()) {
        const std::unique_ptr<Poller> poller = make(&machine);
        for (const Row& row : rows) {
            SCOPED_TRACE(poller->name + " interval " + std::to_string(row.interval));
            poller->setInterval(row.interval);

            struct End
            {
                int draw;
                int expectedMs;
            };
            // A draw of 0 must give the lowest delay and RAND_MAX the highest.
            for (const End end : {End{0, row.lowestMs}, End{RAND_MAX, row.highestMs}}) {
                bvTest::LogCapture log;
                bvUI::PollSchedule::setRandomSource([end] { return end.draw; });
                poller->sendRequest();
                EXPECT_TRUE(poller->timer()->isActive());
                EXPECT_FALSE(poller->timer()->isSingleShot());
                EXPECT_EQ(end.expectedMs, poller->timer()->interval()) << "draw " << end.draw;
                // Exactly one debug line per arming, for example the log prefix followed by 138000
                // for 143 s with draw 0.
                EXPECT_EQ(1u, log.count("ui", "DEBUG", poller->logText + std::to_string(end.expectedMs)))
                    << log.dump();
            }

            // With the default source and a fixed seed per row, the 200 draws below can be
            // repeated from run to run.
            bvUI::PollSchedule::setRandomSource(bvUI::PollSchedule::RandomSource());
            std::srand(static_cast<unsigned>(row.interval));
            for (int i = 0; i < 200; ++i) {
                poller->sendRequest();
                const int delay = poller->timer()->interval();
                ASSERT_TRUE(delay >= row.lowestMs && delay <= row.highestMs) << "draw " << i << ": " << delay;
            }
        }
    }
    // Without an account nothing went out.
    EXPECT_TRUE(mock.calls().empty());
}

// A failed request re-arms the timer at 90 s, and the next timeout sends once and restores the
// interval.
TEST_F(PollerTest, FailureWaitsNinetySecondsThenTheIntervalAppliesAgain)
{
    for (const auto& make : bothPollers()) {
        const std::unique_ptr<Poller> poller = make(&machine);
        SCOPED_TRACE(poller->name);
        mock.clearCalls();
        poller->setAccount(&account);
        poller->setInterval(60);
        bvUITest::PollerRecorder recorder(poller->object(), poller->updateSignal);
        bvTest::LogCapture log;
        {
            // A free loopback port with no listener makes the connection fail, and scoping the
            // port sends later requests back to the mock.
            ScopedAPIHost refused("127.0.0.1:" + std::to_string(bvTest::freeLoopbackPort()));
            poller->sendRequest();
            // The normal period is set synchronously when the request starts; 60 s has no spread,
            // so it is exactly 60000.
            EXPECT_EQ(60000, poller->timer()->interval());
            // The poller reports on its worker; the report to the recorder and
            // the re-arming of the timer are two queued events, so wait for both.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return poller->timer()->interval() == 90000 && recorder.failures == 1; }, kWaitMs));
        }
        EXPECT_TRUE(poller->timer()->isActive());
        EXPECT_TRUE(log.contains("ui", "DEBUG", poller->logText + "90000")) << log.dump();
        // A short pause lets any stray request reach the mock before the count is checked.
        QTest::qWait(100);
        EXPECT_EQ(0u, callsTo(poller->path));

        // The retry sends once and goes back to the stored interval.
        QMetaObject::invokeMethod(poller->timer(), "timeout");
        EXPECT_EQ(60000, poller->timer()->interval());
        ASSERT_TRUE(QTest::qWaitFor([&] { return callsTo(poller->path) == 1; }, kWaitMs));
        QTest::qWait(100);
        EXPECT_EQ(1u, callsTo(poller->path));
        // The retry succeeded, so the failure count from the refused attempt is unchanged.
        EXPECT_EQ(1, recorder.failures);
    }
}

TEST_F(PollerTest, ARequestDuringTheRetryWaitRestartsTheNormalPeriod)
{
    for (const auto& make : bothPollers()) {
        const std::unique_ptr<Poller> poller = make(&machine);
        SCOPED_TRACE(poller->name);
        mock.clearCalls();
        poller->setAccount(&account);
        poller->setInterval(300);
        // Draw 0 makes the normal period deterministic: 300 s gives its lowest value, 290000 ms.
        bvUI::PollSchedule::setRandomSource([] { return 0; });
        {
            ScopedAPIHost refused("127.0.0.1:" + std::to_string(bvTest::freeLoopbackPort()));
            poller->sendRequest();
            ASSERT_TRUE(QTest::qWaitFor([&] { return poller->timer()->interval() == 90000; }, kWaitMs));
        }
        // The poller is still in its 90 s retry wait, and a new request replaces the wait with the
        // normal period.
        poller->sendRequest();
        EXPECT_EQ(290000, poller->timer()->interval());
        ASSERT_TRUE(QTest::qWaitFor([&] { return callsTo(poller->path) == 1; }, kWaitMs));
    }
}

TEST_F(PollerTest, StopDuringARequestStillArmsTheRetryOnFailure)
{
    for (const auto& make : bothPollers()) {
        const std::unique_ptr<Poller> poller = make(&machine);
        SCOPED_TRACE(poller->name);
        // A 502 that arrives after 300 ms is still in flight when stop is called.
        MockWebApi::Reply slowFailure;
        slowFailure.status = 502;
        slowFailure.json = "bad gateway";
        slowFailure.latencyMs = 300;
        mock.setReply(poller->path, slowFailure);
        poller->setAccount(&account);
        poller->setInterval(60);
        bvUITest::PollerRecorder recorder(poller->object(), poller->updateSignal);

        poller->sendRequest();
        // stop disarms the timer at once, but the later failure still arms the 90 s retry.
        poller->stop();
        EXPECT_FALSE(poller->timer()->isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return poller->timer()->isActive() && recorder.failures == 1; }, kWaitMs));
        EXPECT_EQ(90000, poller->timer()->interval());
    }
}

TEST_F(PollerTest, SessionErrorsReportTheMessageAndKeepThePeriod)
{
    struct Row
    {
        int code;
        bool invalidSession;
        bool featureFails;  // the feature poller retries after any other API error
    };
    // Codes 20, 21 and 3304 count as invalid sessions for both pollers; code 22 is an invalid
    // session for neither.
    const Row rows[] = {{20, true, false}, {21, true, false}, {3304, true, false}, {22, false, true}};
    for (const auto& make : bothPollers()) {
        for (const Row& row : rows) {
            // A fresh poller per row so that recorder counts and timer state start empty.
            const std::unique_ptr<Poller> poller = make(&machine);
            SCOPED_TRACE(poller->name + " code " + std::to_string(row.code));
            mock.clearCalls();
            // The message carries markup so the test can show it reaches invalidAPISession
            // unchanged.
            mock.setReply(poller->path, MockWebApi::apiError(row.code, "Session <b>gone</b> " + std::to_string(row.code)));
            poller->setAccount(&account);
            poller->setInterval(60);
            bvUITest::PollerRecorder recorder(poller->object(), poller->updateSignal);

            poller->sendRequest();
            ASSERT_TRUE(QTest::qWaitFor([&] { return callsTo(poller->path) == 1; }, kWaitMs));
            // Only the feature poller treats code 22 as a failure and waits 90 s; the usage poller
            // just keeps its period.
            const bool expectFailure = row.featureFails && poller->name == "feature";
            if (row.invalidSession) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.sessions.size() == 1; }, kWaitMs));
                EXPECT_EQ(QString::fromStdString("Session <b>gone</b> " + std::to_string(row.code)),
                          recorder.sessions.at(0));
            } else if (expectFailure) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return poller->timer()->interval() == 90000; }, kWaitMs));
            }
            // Gives late or duplicate signals time to arrive before the counts are checked.
            QTest::qWait(200);
            EXPECT_EQ(row.invalidSession ? 1 : 0, recorder.sessions.size());
            EXPECT_EQ(expectFailure ? 1 : 0, recorder.failures);
            EXPECT_EQ(0, recorder.updates);
            EXPECT_EQ(expectFailure ? 90000 : 60000, poller->timer()->interval());

            // The flag was left alone: the next step sends at once.
            poller->sendRequest();
            // Even after the feature poller's 90 s wait, the period is back to 60 s as soon as the
            // step starts.
            EXPECT_EQ(60000, poller->timer()->interval());
            EXPECT_TRUE(QTest::qWaitFor([&] { return callsTo(poller->path) == 2; }, kWaitMs));
        }
    }
}

TEST_F(PollerTest, UsageIsNotPolledWhileSignedOutButAskedForItIs)
{
    // Starting the machine is asynchronous, so the case waits until it actually reports signed
    // out.
    machine.getStateMachine()->setInitialState(machine.getLoggedOutState());
    machine.getStateMachine()->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return machine.isLoggedOut(); }, kWaitMs));
    mock.setReply(bvUITest::kUsagePath, MockWebApi::success("{\"cycle_up\":5}", MockWebApi::kAccountCall));

    bvUI::BandwidthController poller(&machine);
    poller.setAccount(&account);
    poller.setInterval(60);
    QTimer* timer = poller.findChild<QTimer*>("pollTimer");
    ASSERT_TRUE(timer);
    bvUITest::PollerRecorder recorder(&poller, SIGNAL(updateBandwidthStatus(bvACC::BandwidthUsage)));

    poller.sendRequest();
    EXPECT_EQ(60000, timer->interval());
    // A timeout while signed out keeps the timer running but sends nothing.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_TRUE(timer->isActive());
    QTest::qWait(200);
    EXPECT_EQ(0u, callsTo(bvUITest::kUsagePath));

    // A direct request bypasses the signed-out check that the timed path applies.
    poller.performBandwidthRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.updates == 1; }, kWaitMs));
    EXPECT_EQ(1u, callsTo(bvUITest::kUsagePath));
}

TEST_F(PollerTest, FeatureIntervalOfZeroOrLessSendsOnceAndArmsNothing)
{
    mock.setReply(bvUITest::kFeaturesPath,
                  MockWebApi::success(R"({"features":[{"feature_id":"bittorrent","on":true}]})",
                                      MockWebApi::kAccountCall));
    // Both values stop an already armed timer, and later sends still go out once each without
    // arming anything.
    for (const int interval : {-1, 0}) {
        SCOPED_TRACE(interval);
        mock.clearCalls();
        bvUI::FeatureController poller;
        bvUITest::FeatureReceiver receiver;
        QObject::connect(&poller, SIGNAL(updateFeatureStatus(bvACC::FeatureRequest)), &receiver,
                         SLOT(onFeatures(bvACC::FeatureRequest)));
        poller.setAccount(&account);
        poller.setInterval(60);
        // Armed at 60 s and sending, so the change below must disarm a running timer.
        poller.sendRequest();
        poller.setInterval(interval);
        QTimer* timer = poller.findChild<QTimer*>("pollTimer");
        ASSERT_TRUE(timer);
        EXPECT_FALSE(timer->isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.received == 1; }, kWaitMs));

        poller.sendRequest();
        EXPECT_FALSE(timer->isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.received == 2; }, kWaitMs));
        QTest::qWait(200);
        EXPECT_EQ(2u, callsTo(bvUITest::kFeaturesPath));
        EXPECT_FALSE(timer->isActive());
        // The reply's bittorrent entry arrives parsed in the received feature request.
        EXPECT_TRUE(receiver.last.features().at("bittorrent").on);
    }
}

TEST_F(PollerTest, WithoutAnAccountNothingIsSent)
{
    for (const auto& make : bothPollers()) {
        const std::unique_ptr<Poller> poller = make(&machine);
        SCOPED_TRACE(poller->name);
        bvTest::LogCapture log;
        poller->setInterval(60);
        poller->sendRequest();
        // The timed path and the direct path each log one warning, so there are two per poller and
        // no calls.
        poller->performRequest();
        EXPECT_EQ(2u, log.find("skipped: no account", "ui", "WARN").size()) << log.dump();
    }
    QTest::qWait(100);
    EXPECT_TRUE(mock.calls().empty());
}

// The usage record crosses from the worker that ran the call to a receiver on
// the GUI thread through a string connection.
TEST_F(PollerTest, UsageReachesAGuiThreadReceiverWithItsRecord)
{
    mock.setReply(bvUITest::kUsagePath,
                  MockWebApi::success(R"({"cycle_up":5,"cycle_down":7,"subscriber_usage_refresh":120})",
                                      MockWebApi::kAccountCall));
    bvUI::BandwidthController poller(&machine);
    poller.setAccount(&account);
    bvUITest::UsageReceiver receiver;
    // The string connection uses const-reference spellings, which Qt normalises before it looks up
    // the signal and slot.
    ASSERT_TRUE(QObject::connect(&poller, "2updateBandwidthStatus(const bvACC::BandwidthUsage&)", &receiver,
                                 "1onUsage(const bvACC::BandwidthUsage&)"));

    poller.performBandwidthRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.received == 1; }, kWaitMs));
    // The slot runs on the test's own thread, although the call itself ran on the poller's worker.
    EXPECT_EQ(QThread::currentThread(), receiver.thread);
    EXPECT_EQ(5u, receiver.usage.cycleUp());
    EXPECT_EQ(7u, receiver.usage.cycleDown());
    EXPECT_EQ(120, receiver.usage.subscriberUsageRefresh());
}

TEST_F(PollerTest, InterruptedUsageRequestReportsNothing)
{
    MockWebApi::Reply slow = MockWebApi::success(R"({"cycle_up":5})", MockWebApi::kAccountCall);
    // The 3 s latency keeps the request in flight long enough to interrupt it.
    slow.latencyMs = 3000;
    mock.setReply(bvUITest::kUsagePath, slow);
    bvUI::BandwidthController poller(&machine);
    poller.setAccount(&account);
    bvUITest::PollerRecorder recorder(&poller, SIGNAL(updateBandwidthStatus(bvACC::BandwidthUsage)));
    QTimer* timer = poller.findChild<QTimer*>("pollTimer");
    ASSERT_TRUE(timer);

    // Interrupting with no request under way must be harmless and must not block the request that
    // follows.
    poller.interruptRequest();  // nothing under way: nothing happens
    poller.performBandwidthRequest();
    // Waits until the mock has seen the call, so the interrupt hits a request that is really in
    // flight.
    ASSERT_TRUE(QTest::qWaitFor([&] { return callsTo(bvUITest::kUsagePath) == 1; }, kWaitMs));
    poller.interruptRequest();
    // Past the answer's delay: the interrupted request neither publishes it nor counts as a failure.
    QTest::qWait(3500);
    EXPECT_EQ(0, recorder.updates);
    EXPECT_EQ(0, recorder.failures);
    EXPECT_FALSE(timer->isActive());

    // A reply without latency shows the poller still works after an interrupt.
    mock.setReply(bvUITest::kUsagePath, MockWebApi::success(R"({"cycle_up":5})", MockWebApi::kAccountCall));
    poller.performBandwidthRequest();
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.updates == 1; }, kWaitMs));
}

}  // namespace
