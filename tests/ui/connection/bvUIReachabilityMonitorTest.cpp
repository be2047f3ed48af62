/*
 * Drives the reachability monitor through its NCSI probe and unblock test against loopback
 * servers, and checks what it signals, logs and schedules. The fixture swaps the process-wide API
 * host, serves the test page locally, and builds each monitor with a task factory. The fixture's
 * flags pick a real, gated, untested, slow or loopback task, and they are read each time the
 * monitor asks for one. Results are read from a SignalLog on the monitor, from captured log lines,
 * and from the QTimer children that hold pending retries. A last test checks both monitor classes'
 * meta-objects, so that string-based connects to their signals and slots keep working.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMetaMethod>
#include <QTest>
#include <QTimer>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/net/http/bvNETFixedProxyConfig.h"
#include "components/net/http/bvNETProxy.h"
#include "tests/fixtures/bvTestAuthProxy.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/connection/bvUIReachabilityTestSupport.h"
#include "ui/connection/bvUIInternetConnectionMonitor.h"
#include "ui/connection/bvUIReachabilityMonitor.h"

namespace {

using namespace bvUITest;

// Bounds each wait on a probe or unblock result; the waits return as soon as their condition
// holds.
const int kMonitorWaitMs = 20000;
// Nothing listens there: a probe of it fails at once.
const char* const kRefusingProbeAddress = "127.0.0.1:1";

class ReachabilityMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The API host is process-wide: it is saved here and restored in TearDown because the
        // unblock tests change it.
        savedHost = bvAPI::apiHost();
        bvAPI::setAPIHost("api.brevanto.test");
    }

    void TearDown() override
    {
        // The monitor goes first so none of its probes is still fetching; a stalled fetch that
        // does not end within the server's 20000 ms join fails the test.
        monitor.reset();
        EXPECT_TRUE(page.endStalledFetches());
        bvAPI::setAPIHost(savedHost);
    }

    // The monitor as the client makes it, its tasks aimed at the test's servers.
    void makeMonitor()
    {
        bvUI::ReachabilityMonitor::TaskFactory factory;
        // A gated probe is also kept in gate so the test can open or interrupt the one the monitor
        // started last.
        factory.networkTest = [this]() -> boost::shared_ptr<bvNET::NCSITask> {
            boost::shared_ptr<bvNET::NCSITask> task;
            if (gateProbes) {
                gate = boost::make_shared<GatedNetworkTest>();
                task = gate;
            } else if (untestedProbes) {
                task = boost::make_shared<UntestedNetworkTest>();
            } else {
                task = boost::make_shared<bvNET::NCSITask>();
            }
            // The shortest allowed timeout bounds how long a stalled test page can hold a probe,
            // as in the "timed out" row.
            task->ncsi().setTimeout(bvNET::NCSI::kMinimumTimeoutMs);
            if (probeProxy)
                task->ncsi().setProxyConfig(probeProxy);
            return task;
        };
        factory.unblockTest = [this]() -> boost::shared_ptr<bvDISC::UnblockTask> {
            // A positive slowUnblockTestMs takes precedence; otherwise the addresses are copied
            // from the fixture at the moment the monitor asks for a task.
            if (slowUnblockTestMs > 0)
                return boost::make_shared<SlowToEndUnblockTest>(slowUnblockTestMs);
            return boost::make_shared<LoopbackUnblockTest>(currentAPIAddress, alternativeAPIAddresses);
        };
        monitor.reset(new bvUI::ReachabilityMonitor(true, factory));
        // The log is made right after the monitor so it counts every signal emitted after
        // construction, and it is replaced whenever the monitor is.
        signalLog.reset(new SignalLog(monitor.get()));
    }

    // The pending retries: single-shot timers that are the monitor's children.
    std::vector<QTimer*> retryTimers() const
    {
        // findChildren searches the whole tree below the monitor; the tests expect the retry timer
        // to be the only QTimer there.
        const QList<QTimer*> timers = monitor->findChildren<QTimer*>();
        return std::vector<QTimer*>(timers.begin(), timers.end());
    }

    // Waits until the probe's result has been classified on this thread.
    bool waitForClassification()
    {
        // This log line is written on the probe's thread, while the classification reaches this
        // thread through the event loop, hence the extra wait.
        if (!log.waitFor("ui", "INFO", "Network Testing Complete.", kMonitorWaitMs))
            return false;
        // The classification is posted to this thread: let it run.
        QTest::qWait(100);
        return true;
    }

    bvTest::LogCapture log;
    TestPageServer page;
    // Members initialise in declaration order: api must stay above currentAPIAddress, which reads
    // api.host().
    bvTest::MockWebApi api{&apiAuthority()};
    std::string savedHost;
    std::string currentAPIAddress = api.host();
    std::vector<std::string> alternativeAPIAddresses;
    bvNET::ProxyConfigPtr probeProxy;
    bool gateProbes = false;
    bool untestedProbes = false;
    int slowUnblockTestMs = 0;
    boost::shared_ptr<GatedNetworkTest> gate;
    std::unique_ptr<bvUI::ReachabilityMonitor> monitor;
    std::unique_ptr<SignalLog> signalLog;
};

TEST_F(ReachabilityMonitorTest, ClassifiesTheProbe)
{
    bvTest::AuthProxy authProxy;
    authProxy.configure({"Basic realm=\"lab\""}, "probe", "right");
    const bvNET::Proxy proxy("127.0.0.1", authProxy.port());

    struct Row
    {
        const char* name;
        std::function<void()> arrange;
        const char* signal;  // "" for none
        const char* level;
        const char* logged;  // "" for none
        bool retry;
        bool available;
    };
    // "timed out" stalls the page so the short timeout ends the probe with no signal but with a
    // retry; "not tested" yields neither a signal nor a retry.
    const Row rows[] = {
        {"passed", [] {}, "connectionAvailable", "INFO", "NCSI test passed OK.", false, true},
        {"hotspot", [this] { page.answer(200, "<html>Sign in to the cafe network</html>"); },
         "connectionHotspotDetected", "WARN", "ReachabilityMonitor: WiFi hotspot detected.  Trying again in 15 seconds.",
         true, false},
        {"timed out", [this] { page.stall(); }, "", "", "", true, false},
        {"proxy wants credentials",
         [&] {
             // The auth proxy demands Basic credentials; the probe's proxy carries none, so the
             // probe meets the challenge.
             proxy.clearCredentials();
             probeProxy.reset(new bvNET::FixedProxyConfig(proxy));
         },
         "connectionHTTPProxyDetected", "WARN", "ReachabilityMonitor: Encountered HTTP Proxy.", true, false},
        {"not tested", [this] { untestedProbes = true; }, "", "", "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a passing page, no probe proxy and real tasks, so one row's
        // arrangement does not carry into the next.
        page.answer(200, kTestPageBody);
        probeProxy.reset();
        untestedProbes = false;
        log.clear();
        row.arrange();
        makeMonitor();

        monitor->startNetworkTest();
        // A row with no signal can only be waited on through the log; a row with a signal waits
        // for it, then 50 ms more so that any second signal would be counted.
        if (*row.signal == 0) {
            ASSERT_TRUE(waitForClassification()) << log.dump();
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog->count(row.signal) > 0; }, kMonitorWaitMs)) << log.dump();
            QTest::qWait(50);  // anything else the step would emit
        }

        EXPECT_EQ(*row.signal ? 1 : 0, signalLog->total()) << log.dump();
        if (*row.logged) {
            EXPECT_EQ(1u, log.count("ui", row.level, row.logged)) << log.dump();
        }
        EXPECT_EQ(row.available, monitor->isConnectionAvailable());
        // Only a passing probe leads on to the unblock test.
        EXPECT_EQ(row.available ? 1u : 0u, log.count("ui", "INFO", "Connection Monitor: Initiating Unblock API Test"));
        const std::vector<QTimer*> timers = retryTimers();
        // ASSERT, so timers[0] is read only when a retry was expected and one exists.
        ASSERT_EQ(row.retry ? 1u : 0u, timers.size());
        if (row.retry) {
            EXPECT_TRUE(timers[0]->isSingleShot());
            EXPECT_TRUE(timers[0]->isActive());
            EXPECT_EQ(15000, timers[0]->interval());
        }
        // Resetting the monitor also deletes its child retry timer, so no timer outlives the row.
        monitor.reset();
        proxy.clearCredentials();
    }
}

// A retry left pending when monitoring stopped (the client quitting) still
// fires: the probe it starts runs to its end, and its result has no say.
TEST_F(ReachabilityMonitorTest, AProbeEndingAfterStopMovesNothing)
{
    page.answer(200, "<html>Sign in to the cafe network</html>");
    makeMonitor();
    monitor->startNetworkTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog->count("connectionHotspotDetected") == 1; }, kMonitorWaitMs))
        << log.dump();
    const std::vector<QTimer*> pending = retryTimers();
    ASSERT_EQ(1u, pending.size());

    monitor->stopMonitoring();
    log.clear();
    // start(0) fires the retry that survived stopMonitoring at once instead of after 15 s.
    pending[0]->start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("ui", "INFO", "Network Testing Complete.") == 1; },
                                kMonitorWaitMs))
        << "the retry started no probe\n" << log.dump();
    QTest::qWait(100);  // the posted classification
    // The one signal is the hotspot report from before the stop.
    EXPECT_EQ(1, signalLog->total()) << "a stopped monitor reported the probe\n" << log.dump();
    EXPECT_EQ(0u, log.count("ui", "WARN", "ReachabilityMonitor: WiFi hotspot detected.  Trying again in 15 seconds."));
    EXPECT_EQ(1u, retryTimers().size()) << "a stopped monitor armed a new retry";
    // The stopped monitor still counts the connection as available after the late probe.
    EXPECT_TRUE(monitor->isConnectionAvailable());
}

TEST_F(ReachabilityMonitorTest, ANewRetryReplacesThePendingOne)
{
    page.answer(200, "captive");
    makeMonitor();
    monitor->startNetworkTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog->count("connectionHotspotDetected") == 1; }, kMonitorWaitMs));
    ASSERT_EQ(1u, retryTimers().size());
    QTimer* first = retryTimers()[0];
    EXPECT_TRUE(first->isActive());

    monitor->startNetworkTest();  // what the retry's time-out calls
    ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog->count("connectionHotspotDetected") == 2; }, kMonitorWaitMs));
    const std::vector<QTimer*> timers = retryTimers();
    // Still a single timer after the second hotspot report: the first timer did not stay beside
    // the new one.
    ASSERT_EQ(1u, timers.size());
    EXPECT_TRUE(timers[0]->isActive());
    EXPECT_EQ(15000, timers[0]->interval());
    // The retry is wired to the monitor's probe.
    EXPECT_EQ(1, QObject::disconnect(timers[0], SIGNAL(timeout()), monitor.get(), SLOT(startNetworkTest())));
}

TEST_F(ReachabilityMonitorTest, ASecondProbeWhileOneRunsIsRefusedAndLeavesThePendingRetry)
{
    page.answer(200, "captive");
    makeMonitor();
    monitor->startNetworkTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return retryTimers().size() == 1; }, kMonitorWaitMs));
    QTimer* pending = retryTimers()[0];

    // Only the probes after this point are gated, so the next one stays running while the third
    // call is refused.
    gateProbes = true;
    monitor->startNetworkTest();
    // Cleared after the gated probe has started, so the counts below cover only the refused call.
    log.clear();
    monitor->startNetworkTest();
    EXPECT_EQ(1u, log.count("ui", "INFO", "Network test already started..."));
    EXPECT_EQ(0u, log.count("ui", "INFO", "Connection Monitor: Initiating NCSI Test"));
    ASSERT_EQ(1u, retryTimers().size());
    // Same pointer: the refused call neither replaced nor removed the pending retry.
    EXPECT_EQ(pending, retryTimers()[0]);
    EXPECT_TRUE(pending->isActive());

    // Opening the gate lets the running probe finish, so none is left waiting when the fixture
    // ends.
    gate->open();
    ASSERT_TRUE(waitForClassification());
}

TEST_F(ReachabilityMonitorTest, UnblockTestAlreadyRunningStillClearsTheFlag)
{
    // 500 ms of latency keeps the first unblock test running when the second start arrives.
    api.setReply("/version", [] {
        bvTest::MockWebApi::Reply slow = bvTest::MockWebApi::success();
        slow.latencyMs = 500;
        return slow;
    }());
    // The current address refuses at once, so the loopback task goes on to the alternatives,
    // emitting the unblocking started and finished signals.
    currentAPIAddress = kRefusingProbeAddress;
    alternativeAPIAddresses = {api.host()};
    makeMonitor();
    EXPECT_FALSE(monitor->isConnectionAvailable());
    // Cancelling with no test running still counts the connection available and emits
    // connectionAvailable once.
    monitor->cancelUnblockNetworkTest();  // none running: the connection counts as available
    EXPECT_EQ(1, signalLog->count("connectionAvailable"));
    EXPECT_TRUE(monitor->isConnectionAvailable());

    monitor->startUnblockNetworkTest();
    // Starting the unblock test sets the connection unavailable again until the test ends.
    EXPECT_FALSE(monitor->isConnectionAvailable());
    log.clear();
    monitor->startUnblockNetworkTest();
    // The second start logs the flag change before refusing, so the flag is set even when no new
    // test starts.
    const std::vector<bvTest::LogLine> lines = log.find("", "ui");
    ASSERT_EQ(2u, lines.size()) << log.dump();
    EXPECT_EQ("Set network to unavailable", lines[0].message);
    EXPECT_EQ("Unblock test already started...", lines[1].message);

    ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog->count("connectionAvailable") == 2; }, kMonitorWaitMs)) << log.dump();
    EXPECT_TRUE(monitor->isConnectionAvailable());
    // One /version call: only the first start reached the API.
    EXPECT_EQ(1u, api.calls().size());
    EXPECT_EQ(1, signalLog->count("connectionUnblockingStarted"));
    EXPECT_EQ(1, signalLog->count("connectionUnblockingFinished"));
    // The alternative that answered becomes the API host.
    EXPECT_EQ(api.host(), bvAPI::apiHost());
}

// The tunnel came up while the unblock test waits on an API address that does
// not answer: the test must end for good, and nothing it does later may count.
TEST_F(ReachabilityMonitorTest, CancelEndsAStalledUnblockTestForGood)
{
    bvTest::MockWebApi::Reply stalled;
    // The API takes the request but never sends headers, so the search among the alternatives
    // waits until it is cancelled.
    stalled.stall = bvTest::HttpReply::Stall::BeforeHeaders;
    api.setReply("/version", stalled);
    currentAPIAddress = kRefusingProbeAddress;
    alternativeAPIAddresses = {api.host()};
    makeMonitor();
    monitor->startUnblockNetworkTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !api.calls().empty(); }, kMonitorWaitMs)) << log.dump();
    ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog->count("connectionUnblockingStarted") == 1; }, kMonitorWaitMs));
    // Kept to show below that the interrupted test does not change the API host.
    const std::string hostBefore = bvAPI::apiHost();

    const auto start = std::chrono::steady_clock::now();
    monitor->cancelUnblockNetworkTest();
    // The cancel must return well before the stalled request could end: within 3 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(1, signalLog->count("connectionAvailable"));
    EXPECT_TRUE(monitor->isConnectionAvailable());

    // Whatever the interrupted task still reports arrives here, and must change nothing.
    QTest::qWait(500);
    EXPECT_EQ(1, signalLog->count("connectionAvailable"));
    EXPECT_EQ(0, signalLog->count("connectionUnblockingFinished"));
    EXPECT_EQ(1u, log.count("ui", "INFO", "Connection Monitor: Initiating Unblock API Test")) << log.dump();
    EXPECT_EQ(1u, api.calls().size());
    EXPECT_EQ(hostBefore, bvAPI::apiHost());
    EXPECT_TRUE(monitor->isConnectionAvailable());
    // The monitor holds no test any more: a new one starts afresh.
    log.clear();
    monitor->startUnblockNetworkTest();
    EXPECT_EQ(0u, log.count("ui", "INFO", "Unblock test already started...")) << log.dump();
}

// A test that takes its time to end must not hold the GUI thread: the cancel
// returns, and the late end of the test changes nothing.
TEST_F(ReachabilityMonitorTest, CancelDoesNotWaitOutATestThatIsSlowToEnd)
{
    // 4 s with interruption disabled, longer than the 3 s that the cancel is allowed.
    slowUnblockTestMs = 4000;
    makeMonitor();
    monitor->startUnblockNetworkTest();
    QTest::qWait(100);  // let a worker take it up

    const auto start = std::chrono::steady_clock::now();
    monitor->cancelUnblockNetworkTest();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(1, signalLog->count("connectionAvailable"));

    // The task still runs to its end after the cancel; once that end is logged, 200 ms more lets
    // anything it posts arrive before the counts are checked.
    ASSERT_TRUE(log.waitFor("ui", "INFO", "Unblock API testing complete.", kMonitorWaitMs)) << log.dump();
    QTest::qWait(200);
    EXPECT_EQ(1, signalLog->count("connectionAvailable"));
    EXPECT_TRUE(monitor->isConnectionAvailable());
}

// The probe is interrupted when every running task is cancelled (the tunnel has
// come up): it starts again, unless the monitor has been stopped.
TEST_F(ReachabilityMonitorTest, AnInterruptedProbeStartsAgainUnlessStopped)
{
    struct Row
    {
        const char* name;
        bool stopFirst;
        size_t probesStarted;
    };
    // When the monitor is still running, the interrupted probe is followed by one more, so two
    // starts are logged; when it has been stopped, only the first is.
    const Row rows[] = {{"running", false, 2u}, {"stopped", true, 1u}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gateProbes = true;
        makeMonitor();
        log.clear();
        monitor->startNetworkTest();
        // gate is replaced when a restart makes a new gated probe, so the first probe is kept
        // here.
        const boost::shared_ptr<GatedNetworkTest> first = gate;
        ASSERT_TRUE(QTest::qWaitFor([&] { return first->started(); }, kMonitorWaitMs));
        if (row.stopFirst)
            monitor->stopMonitoring();
        first->interrupt();
        first->join();
        ASSERT_TRUE(log.waitFor("ui", "INFO", "Network Testing Interrupted.", kMonitorWaitMs)) << log.dump();
        QTest::qWait(100);  // the restart, if any, is posted here
        EXPECT_EQ(row.probesStarted, log.count("ui", "INFO", "Connection Monitor: Initiating NCSI Test"))
            << log.dump();
        // A restarted probe is interrupted and joined before its monitor goes, so it does not wait
        // at its gate.
        if (gate != first) {
            gate->interrupt();
            gate->join();
        }
        monitor.reset();
    }
}

// A probe in flight when monitoring stops, or when a monitor goes, is ended, not
// left to hold its worker up to its limit (and past the program's end).
TEST_F(ReachabilityMonitorTest, StopAndEndInterruptTheProbeInFlight)
{
    struct Row
    {
        const char* name;
        // Each row starts a gated probe, waits until it runs, ends its owner in its own way, and
        // hands the probe back for the checks.
        std::function<void(boost::shared_ptr<GatedNetworkTest>&)> startAndEnd;
        size_t probesLogged;  // the reachability monitor logs each probe it starts
    };
    const Row rows[] = {
        {"stopMonitoring",
         [this](boost::shared_ptr<GatedNetworkTest>& probe) {
             makeMonitor();
             monitor->startNetworkTest();
             probe = gate;
             ASSERT_TRUE(QTest::qWaitFor([&] { return probe->started(); }, kMonitorWaitMs));
             monitor->stopMonitoring();
         },
         1u},
        {"the monitor's end",
         [this](boost::shared_ptr<GatedNetworkTest>& probe) {
             makeMonitor();
             monitor->startNetworkTest();
             probe = gate;
             ASSERT_TRUE(QTest::qWaitFor([&] { return probe->started(); }, kMonitorWaitMs));
             // The log goes before the monitor so it does not outlive the object it watches; a
             // null signalLog also makes the loop skip the signal check.
             signalLog.reset();
             monitor.reset();
         },
         1u},
        {"the internet connection monitor's end",
         [](boost::shared_ptr<GatedNetworkTest>& probe) {
             // The InternetConnectionMonitor takes its probe from this factory and starts it
             // without any startNetworkTest call; it writes no "Initiating NCSI Test" line, hence
             // 0.
             probe = boost::make_shared<GatedNetworkTest>();
             const boost::shared_ptr<GatedNetworkTest> made = probe;
             std::unique_ptr<bvUI::InternetConnectionMonitor> other(
                 new bvUI::InternetConnectionMonitor(false, [made] { return made; }));
             ASSERT_TRUE(QTest::qWaitFor([&] { return probe->started(); }, kMonitorWaitMs));
             other.reset();
         },
         0u},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gateProbes = true;
        log.clear();
        boost::shared_ptr<GatedNetworkTest> probe;
        row.startAndEnd(probe);
        ASSERT_TRUE(probe);
        // The owner's end must already have interrupted the probe; otherwise it is interrupted
        // here so that join does not wait forever at the closed gate.
        const bool ended = probe->isInterrupted();
        EXPECT_TRUE(ended) << "the probe was left running";
        if (!ended)
            probe->interrupt();
        probe->join();
        // Interrupted at its gate, the probe never reached the fetch and so did not finish.
        EXPECT_FALSE(probe->isFinished());
        QTest::qWait(100);  // what the interruption posts
        if (signalLog) {
            EXPECT_EQ(0, signalLog->total()) << log.dump();
        }
        EXPECT_EQ(row.probesLogged, log.count("ui", "INFO", "Connection Monitor: Initiating NCSI Test"))
            << "a new probe started\n" << log.dump();
        // Cleared so the next row starts with no monitor and no log.
        monitor.reset();
        signalLog.reset();
    }
}

TEST_F(ReachabilityMonitorTest, StopEndsTheUnblockTestAndCountsTheConnectionAvailable)
{
    bvTest::MockWebApi::Reply stalled;
    stalled.stall = bvTest::HttpReply::Stall::BeforeHeaders;
    api.setReply("/version", stalled);
    makeMonitor();
    monitor->startUnblockNetworkTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !api.calls().empty(); }, kMonitorWaitMs)) << log.dump();

    const auto start = std::chrono::steady_clock::now();
    monitor->stopMonitoring();
    // The stop returns within 3 s despite the stalled request and counts the connection available,
    // yet emits no connectionAvailable.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(monitor->isConnectionAvailable());
    QTest::qWait(500);
    EXPECT_EQ(0, signalLog->count("connectionAvailable"));
    EXPECT_EQ(1u, log.count("ui", "INFO", "Connection Monitor: Initiating Unblock API Test")) << log.dump();
}

TEST(ReachabilityMonitorMetaObject, StringConnectionsToEverySignalAndSlot)
{
    struct Row
    {
        const char* className;
        std::function<QObject*()> make;
        std::vector<std::pair<QMetaMethod::MethodType, std::string>> methods;
        std::vector<std::string> privateSlots;
    };
    using M = QMetaMethod;
    // Methods are listed in declaration order, which is the order of their meta-object indexes
    // after methodOffset.
    const Row rows[] = {
        {"bvUI::ReachabilityMonitor", [] { return new bvUI::ReachabilityMonitor(true); },
         {{M::Signal, "connectionUnblockingStarted()"},
          {M::Signal, "connectionUnblockingFinished()"},
          {M::Signal, "connectionBlocked()"},
          {M::Signal, "connectionAvailable()"},
          {M::Signal, "connectionHotspotDetected()"},
          {M::Signal, "connectionHTTPProxyDetected()"},
          {M::Signal, "connectionUnavailable()"},
          {M::Slot, "startNetworkTest()"},
          {M::Slot, "startUnblockNetworkTest()"},
          {M::Slot, "cancelUnblockNetworkTest()"}},
         {}},
        // Its probe would start from the system's first report: it tests nothing here.
        {"bvUI::InternetConnectionMonitor",
         [] {
             return new bvUI::InternetConnectionMonitor(
                 true, [] { return boost::make_shared<UntestedNetworkTest>(); });
         },
         {{M::Signal, "connectionAvailable()"},
          {M::Signal, "connectionHotspotDetected()"},
          {M::Signal, "connectionHTTPProxyDetected()"},
          {M::Signal, "connectionUnavailable()"},
          {M::Slot, "startNetworkTest()"}},
         {"startNetworkTest()"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        std::unique_ptr<QObject> object(row.make());
        const QMetaObject* meta = object->metaObject();
        EXPECT_STREQ(row.className, meta->className());
        // Only the methods past methodOffset belong to the class itself; an exact count makes any
        // added or removed signal or slot fail here.
        ASSERT_EQ(static_cast<int>(row.methods.size()), meta->methodCount() - meta->methodOffset());
        QObject peer;
        for (size_t i = 0; i < row.methods.size(); ++i) {
            const QMetaMethod method = meta->method(meta->methodOffset() + static_cast<int>(i));
            const std::string signature = row.methods[i].second;
            EXPECT_EQ(signature, method.methodSignature().toStdString()) << "index " << i;
            EXPECT_EQ(row.methods[i].first, method.methodType()) << signature;
            const bool isPrivate =
                std::find(row.privateSlots.begin(), row.privateSlots.end(), signature) != row.privateSlots.end();
            EXPECT_EQ(isPrivate ? M::Private : M::Public, method.access()) << signature;
            // "2" and "1" are the prefixes that SIGNAL() and SLOT() put before a signature, so
            // this connects by string just as code using the macros does.
            const std::string code = (method.methodType() == M::Signal ? "2" : "1") + signature;
            if (method.methodType() == M::Signal) {
                EXPECT_TRUE(QObject::connect(object.get(), code.c_str(), &peer, SLOT(deleteLater()))) << signature;
            } else {
                EXPECT_TRUE(QObject::connect(&peer, SIGNAL(destroyed()), object.get(), code.c_str())) << signature;
            }
        }
    }
    // A signature with a parameter names nothing these classes have.
    bvUI::ReachabilityMonitor monitor(true);
    QObject peer;
    // The failing connect prints a Qt warning; a silent handler hides it, and the previous handler
    // is restored right after.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Only the parameterless connectionAvailable() exists, so connecting to a bool overload must
    // fail.
    const bool connected = QObject::connect(&monitor, "2connectionAvailable(bool)", &peer, SLOT(deleteLater()));
    qInstallMessageHandler(previous);
    EXPECT_FALSE(connected);
}

}  // namespace
