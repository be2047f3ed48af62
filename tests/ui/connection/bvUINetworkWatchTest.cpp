/*
 * Tests the Qt-driven main loop that the network watchers use, and a reachability monitor that
 * reacts to route changes inside a network namespace of the test's own. The first two tests make a
 * nonblocking pipe readable and count how often a read watch's callback runs, both before and
 * after the watch is removed, including removal from inside a callback. The namespace test enters
 * a fresh namespace on this thread and sets a QtMainLoop as the bvNET main loop instance. It then
 * adds and deletes a default route while recording the monitor's signals and log lines.
 */
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <QTest>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/net/state/bvNETMainLoop.h"
#include "tests/components/net/state/bvNETTestNamespace.h"
#include "tests/components/net/state/bvNETTestRoot.h"
#include "tests/ui/connection/bvUINamespaceEntry.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/connection/bvUIReachabilityTestSupport.h"
#include "ui/platform/bvUIQtMainLoop.h"
#include "ui/connection/bvUIReachabilityMonitor.h"

namespace {

// Upper bound for each wait on the event loop; qWaitFor returns as soon as its condition holds, so
// a passing run is much shorter.
const int kWaitMs = 10000;

// A pipe whose read end a watch can wait on; closed when the test ends.
class Pipe
{
public:
    Pipe()
    {
        // O_NONBLOCK lets drain read until the pipe is empty: read then returns -1 instead of
        // blocking the GUI thread.
        if (::pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("pipe2 failed");
    }
    ~Pipe()
    {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    int readEnd() const { return m_fds[0]; }
    // One byte is enough to make the read end readable; a failed ASSERT here returns from poke
    // only, not from the calling test.
    void poke() { ASSERT_EQ(1, ::write(m_fds[1], "x", 1)); }
    void drain()
    {
        char buffer[64];
        // Without draining, the byte would stay in the pipe and the watch could fire again without
        // a new poke.
        while (::read(m_fds[0], buffer, sizeof(buffer)) > 0) {
        }
    }

private:
    int m_fds[2];
};

TEST(QtMainLoop, CallsBackOnTheGuiThreadUntilTheWatchIsRemoved)
{
    bvUI::QtMainLoop loop;
    Pipe pipe;
    int calls = 0;
    std::thread::id thread;
    const auto id = loop.addReadWatch(pipe.readEnd(), [&] {
        ++calls;
        thread = std::this_thread::get_id();
        // Consuming the byte here makes each poke count once: calls goes to 1 after the first poke
        // and to 2 after the second.
        pipe.drain();
    });

    pipe.poke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, kWaitMs));
    // qWaitFor turns the Qt event loop on this thread, so the callback must have run on the thread
    // that made the loop.
    EXPECT_EQ(std::this_thread::get_id(), thread);
    pipe.poke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 2; }, kWaitMs));

    loop.removeWatch(id);
    // After removal the poke leaves the pipe readable, yet 200 ms later the count must still be 2.
    pipe.poke();
    QTest::qWait(200);
    EXPECT_EQ(2, calls);
}

// A watcher may drop its own watch and others from its callback, in a round in
// which they are readable too.
TEST(QtMainLoop, AWatchRemovedFromACallbackIsNotCalledAgain)
{
    bvUI::QtMainLoop loop;
    Pipe first;
    Pipe second;
    int calls = 0;
    bvNET::MainLoop::WatchId ids[2] = {0, 0};
    const auto removeBoth = [&] {
        ++calls;
        loop.removeWatch(ids[0]);
        loop.removeWatch(ids[1]);
    };
    ids[0] = loop.addReadWatch(first.readEnd(), removeBoth);
    ids[1] = loop.addReadWatch(second.readEnd(), removeBoth);
    // Both pipes are readable before the loop gets to run, so both watches are ready in the same
    // round; the first callback removes both, and the count must stay at 1.
    first.poke();
    second.poke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, kWaitMs));
    QTest::qWait(200);
    EXPECT_EQ(1, calls);
}

TEST(ReachabilityMonitorNamespace, FollowsTheDefaultRoute)
{
    BV_SKIP_UNLESS_ROOT();
    bvNETTest::NetNamespace ns;
    ASSERT_TRUE(ns.isReady());
    ns.addLink("bv0", "198.18.1.1/24");  // a usable link, but no default route yet
    bvTest::LogCapture log;

    boost::shared_ptr<bvUITest::GatedNetworkTest> probe;
    bvUI::ReachabilityMonitor::TaskFactory factory;
    // probe stays null until the monitor asks for an NCSI task, so the test can tell whether a
    // probe was started at all.
    factory.networkTest = [&probe]() -> boost::shared_ptr<bvNET::NCSITask> {
        probe = boost::make_shared<bvUITest::GatedNetworkTest>();
        return probe;
    };
    {
        bvUITest::ScopedNamespaceEntry entry(ns);
        ASSERT_TRUE(entry.entered());
        // Set after entering the namespace and before the monitor is built; it is cleared again
        // before the entry's destructor returns the thread to its namespace.
        bvNET::MainLoop::setInstance(std::make_shared<bvUI::QtMainLoop>());
        bvUI::ReachabilityMonitor monitor(true, factory);
        bvUITest::SignalLog signalLog(&monitor);

        monitor.startMonitoring();
        ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog.count("connectionUnavailable") == 1; }, kWaitMs))
            << log.dump();
        // With no default route the monitor reports unavailable without asking the factory for a
        // probe.
        EXPECT_FALSE(probe);
        EXPECT_FALSE(monitor.isConnectionAvailable());

        ns.ip({"route", "add", "default", "via", "198.18.1.254"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(probe); }, kWaitMs)) << log.dump();
        EXPECT_TRUE(log.contains("ui", "DEBUG", "OS detected network connection available."));
        EXPECT_TRUE(log.contains("ui", "INFO", "Connection Monitor: Initiating NCSI Test"));

        // The probe never passes its gate, so the monitor's second report comes from the route's
        // removal; total() of 2 means no other signal was emitted in the whole sequence.
        ns.ip({"route", "del", "default"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return signalLog.count("connectionUnavailable") == 2; }, kWaitMs))
            << log.dump();
        EXPECT_EQ(2, signalLog.total()) << log.dump();

        monitor.stopMonitoring();
        // The gated probe is still waiting: it is interrupted and joined so its thread has ended
        // before the loop instance is cleared.
        probe->interrupt();
        probe->join();
        bvNET::MainLoop::setInstance(nullptr);
    }
}

}  // namespace
