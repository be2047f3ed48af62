/*
 * Drives the network change notifiers inside a fresh network namespace: links and routes are
 * changed there with the ip tool, and the tests count the signals the notifiers raise and the
 * lines they log. The fixtures build the namespace first, then a NamespaceLoop whose thread lives
 * in it, and create each notifier on that thread through makeOnLoop. Every shell change is
 * followed by loop->sync(), so the loop has handled the kernel's events before any count is read.
 * SignalRecorder notes the thread of each emission, and each TearDown checks that all of them came
 * from the loop thread before it drops the notifier and then the loop. The last two suites check
 * the reachability flag rules and host reachability without any notifier.
 */
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "components/net/state/bvNETNetworkChangeNotifier.h"
#include "tests/components/net/state/bvNETTestNamespace.h"
#include "tests/components/net/state/bvNETTestRoot.h"
#include "tests/support/bvTestLogCapture.h"

namespace {

using bvNETTest::NamespaceLoop;
using bvNETTest::NetNamespace;

// Counts a signal and remembers which threads raised it.
class SignalRecorder
{
public:
    // The slot holds `this`, so the recorder must outlive the connection; the fixtures reset the
    // notifier in TearDown, before their members are destroyed.
    void connect(boost::signals2::signal<void()>& signal)
    {
        signal.connect([this] {
            // Slots may run on another thread than the test's, hence the lock around every access
            // to the list.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_threads.push_back(std::this_thread::get_id());
        });
    }
    size_t count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads.size();
    }
    // Also true when the signal was never raised, so it checks threads only and never counts.
    bool allOn(std::thread::id thread) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& t : m_threads) {
            if (t != thread)
                return false;
        }
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::thread::id> m_threads;
};

// A namespace whose primary interface is bv0 (198.18.1.1/24, default via .254 metric
// 100), and an interface notifier made for the interface of the default route.
class InterfaceNotifier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_SKIP_UNLESS_ROOT();
        ASSERT_TRUE(ns.isReady());
        ns.addLink("bv0", "198.18.1.1/24");
        ns.ip({"route", "add", "default", "via", "198.18.1.254", "metric", "100"});
        // The loop is made after the links and the route exist, so the notifier starts from the
        // finished setup rather than from events about it.
        loop.reset(new NamespaceLoop(ns));
        const bvNET::RouteInfo primary =
            loop->call([] { return bvNET::route(bvNET::IPAddress(bvNET::IPv4Address::Zero)); });
        ASSERT_EQ("bv0", primary.interface().name());
        // Made on the loop thread and, through the pointer's deleter, destroyed there as well.
        notifier = loop->makeOnLoop<bvNET::NetworkInterfaceChangeNotifier>(primary.interface());
        // Connected only after construction, so an emission while the notifier was being made is
        // not counted.
        signals.connect(notifier->signal());
    }

    void TearDown() override
    {
        if (loop) {
            // Checked before the reset, while the loop still holds its thread id.
            EXPECT_TRUE(signals.allOn(loop->threadId()));
        }
        // The notifier goes first, because its deleter runs a call on the loop, which must still
        // exist.
        notifier.reset();
        loop.reset();
    }

    NetNamespace ns;
    std::unique_ptr<NamespaceLoop> loop;
    std::shared_ptr<bvNET::NetworkInterfaceChangeNotifier> notifier;
    SignalRecorder signals;
};

// Containers and virtual machines add bridges and veth pairs with addresses but no
// default route: no network of this machine's, so no signal. A second link the
// machine can route through (one that gains a default route) signals once.
TEST_F(InterfaceNotifier, OnlyALinkThatGainsADefaultRouteIsANewInterface)
{
    bvTest::LogCapture log;
    ns.ip({"link", "add", "bvbr0", "type", "bridge"});
    ns.ip({"addr", "add", "198.18.4.1/24", "dev", "bvbr0"});
    ns.ip({"link", "set", "bvbr0", "up"});
    ns.addLink("bvveth0", "198.18.5.1/24");
    ns.ip({"addr", "add", "198.18.5.2/24", "dev", "bvveth0p"});
    ns.ip({"link", "set", "bvveth0p", "master", "bvbr0"});
    ns.addLink("bv1", "198.18.2.1/24");  // an address, no default route yet
    ns.addLink("bv2", "");               // up, no address
    // None of these has a default route: bvbr0 (a bridge with its own address), the veth pair
    // enslaved to it, bv1 with an address, and bv2 without one. So none counts as a new interface.
    loop->sync();
    EXPECT_EQ(0u, signals.count()) << log.dump();

    // Metric 200 against bv0's 100 leaves bv0 primary, yet bv1 now carries a default route, and
    // that is what makes it new.
    ns.ip({"route", "add", "default", "via", "198.18.2.254", "metric", "200"});
    loop->sync();
    EXPECT_EQ(1u, signals.count());
    EXPECT_EQ(1u, log.count("net", "INFO", "New IPv4 interface found: bv1")) << log.dump();
    EXPECT_EQ(0u, log.find("New IPv4 interface found: bvbr0").size());
    EXPECT_EQ(0u, log.find("New IPv4 interface found: bvveth0").size());
}

TEST_F(InterfaceNotifier, SecondNetworkSignalsOnceAndItsRemovalDoesNot)
{
    bvTest::LogCapture log;
    ns.addLink("bv1", "198.18.2.1/24");
    ns.ip({"route", "add", "default", "via", "198.18.2.254", "metric", "200"});
    loop->sync();
    EXPECT_EQ(1u, signals.count());

    // Deleting the link also removes its default route; bv0 stays primary, so there is no second
    // signal.
    ns.ip({"link", "del", "bv1"});
    loop->sync();
    EXPECT_EQ(1u, signals.count());
    EXPECT_TRUE(log.contains("net", "DEBUG", "Underlying network changes did not affect interface bv0 priority"))
        << log.dump();

    // The removal was forgotten, so the same network coming back is new again.
    ns.addLink("bv1", "198.18.2.1/24");
    ns.ip({"route", "add", "default", "via", "198.18.2.254", "metric", "200"});
    loop->sync();
    // A count of 2 shows that bv1 was not kept as already known after its removal.
    EXPECT_EQ(2u, signals.count());
    EXPECT_EQ(2u, log.count("net", "INFO", "New IPv4 interface found: bv1")) << log.dump();
}

struct TunnelCase
{
    const char* name;
    // Each entry is an argument list for NetNamespace::ip, run in order.
    std::vector<std::vector<std::string>> commands;
};

// Names the case in test listings.
void PrintTo(const TunnelCase& c, std::ostream* os)
{
    *os << c.name;
}

class TunnelInterface : public InterfaceNotifier, public ::testing::WithParamInterface<TunnelCase>
{
};

// A VPN's own interface coming up with an address must not look like a new network.
TEST_P(TunnelInterface, WithAnAddressGivesNoSignal)
{
    bvTest::LogCapture log;
    // No case adds a default route through the new interface.
    for (const auto& command : GetParam().commands)
        ns.ip(command);
    loop->sync();
    EXPECT_EQ(0u, signals.count()) << log.dump();
    EXPECT_EQ(0u, log.find("New IPv4 interface found").size());
}

const TunnelCase kTunnelCases[] = {
    {"tun0", {{"tuntap", "add", "tun0", "mode", "tun"}, {"link", "set", "tun0", "up"},
              {"addr", "add", "198.18.9.1/24", "dev", "tun0"}}},
    {"tap3", {{"tuntap", "add", "tap3", "mode", "tap"}, {"link", "set", "tap3", "up"},
              {"addr", "add", "198.18.9.1/24", "dev", "tap3"}}},
    {"utun2", {{"link", "add", "utun2", "type", "veth", "peer", "name", "utun2p"}, {"link", "set", "utun2", "up"},
               {"addr", "add", "198.18.9.1/24", "dev", "utun2"}}},
};

// The generator names each instance after the case's name field, so names must stay valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(Namespace, TunnelInterface, ::testing::ValuesIn(kTunnelCases),
                         [](const ::testing::TestParamInfo<TunnelCase>& info) { return info.param.name; });

struct RouteChangeCase
{
    const char* name;
    std::vector<std::vector<std::string>> commands;
    // The INFO line the notifier must log exactly once for this change.
    const char* infoLine;
};

// Names the case in test listings.
void PrintTo(const RouteChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RouteChange : public InterfaceNotifier, public ::testing::WithParamInterface<RouteChangeCase>
{
};

TEST_P(RouteChange, LogsWhyAndSignalsOnce)
{
    // bv1 exists before the change, so each case only alters routes.
    ns.addLink("bv1", "198.18.2.1/24");
    loop->sync();
    ASSERT_EQ(0u, signals.count());  // no default route through bv1 yet

    // Capture starts after the setup, so only the lines the change itself causes are counted.
    bvTest::LogCapture log;
    for (const auto& command : GetParam().commands)
        ns.ip(command);
    loop->sync();
    EXPECT_EQ(1u, signals.count()) << log.dump();
    EXPECT_EQ(1u, log.count("net", "INFO", GetParam().infoLine)) << log.dump();
    EXPECT_TRUE(log.contains("net", "DEBUG", "Checking against interface bv0 for changes"));
}

// Traced against bv0's metric 100. A default via bv1 at 50 wins outright. Replacing bv0's route at
// the same metric and then adding one at 99 via bv1 also wins. Deleting the only default leaves
// none. Replacing it with an unreachable default leaves a default route with no interface.
const RouteChangeCase kRouteChangeCases[] = {
    {"PrimaryMovesToAnotherLink",
     {{"route", "add", "default", "via", "198.18.2.254", "metric", "50"}},
     "Interface bv0 no longer primary network interface"},
    {"PrimaryMovesByMetric",
     {{"route", "replace", "default", "via", "198.18.1.254", "metric", "100"},
      {"route", "add", "default", "via", "198.18.2.254", "metric", "99"}},
     "Interface bv0 no longer primary network interface"},
    {"AllDefaultRoutesDeleted", {{"route", "del", "default"}}, "No network interface available after network change"},
    {"DefaultRouteWithoutInterface",
     {{"route", "replace", "unreachable", "default", "metric", "100"}},
     "No primary interface defined after network change"},
};

INSTANTIATE_TEST_SUITE_P(Namespace, RouteChange, ::testing::ValuesIn(kRouteChangeCases),
                         [](const ::testing::TestParamInfo<RouteChangeCase>& info) { return info.param.name; });

TEST_F(InterfaceNotifier, ChangesThatKeepThePrimaryGiveNoSignal)
{
    bvTest::LogCapture log;
    // Another address on the primary link and a route that is not a default route.
    ns.ip({"addr", "add", "198.18.1.2/24", "dev", "bv0"});
    ns.ip({"route", "add", "198.19.0.0/16", "via", "198.18.1.254"});
    // A default route of higher metric on the same link is no new primary.
    ns.ip({"route", "add", "default", "via", "198.18.1.253", "metric", "300"});
    loop->sync();
    EXPECT_EQ(0u, signals.count()) << log.dump();
}

// An internet notifier in a namespace; started on the loop thread.
class InternetNotifier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_SKIP_UNLESS_ROOT();
        ASSERT_TRUE(ns.isReady());
    }

    // Kept apart from SetUp so that each test can shape the namespace before the loop and the
    // notifier exist.
    void makeNotifier()
    {
        loop.reset(new NamespaceLoop(ns));
        notifier = loop->makeOnLoop<bvNET::InternetConnectionNotifier>();
        available.connect(notifier->availableSignal());
        unavailable.connect(notifier->unavailableSignal());
    }

    void start()
    {
        // call waits until start has returned, so the signals start raises can be counted without
        // a sync.
        loop->call([this] { notifier->start(); });
    }

    // Waits (bounded) until the signal has been raised `count` times; carrier changes
    // reach the kernel's routes a little later than the command that makes them.
    bool waitFor(const SignalRecorder& recorder, size_t count)
    {
        // Five seconds at most, polling every 20 ms; each pass syncs, so events already queued are
        // handled before the count is read again.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (recorder.count() < count && std::chrono::steady_clock::now() < deadline) {
            loop->sync();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return recorder.count() >= count;
    }

    void TearDown() override
    {
        if (loop) {
            EXPECT_TRUE(available.allOn(loop->threadId()));
            EXPECT_TRUE(unavailable.allOn(loop->threadId()));
        }
        // The notifier goes before the loop, since its deleter runs on the loop.
        notifier.reset();
        loop.reset();
    }

    NetNamespace ns;
    std::unique_ptr<NamespaceLoop> loop;
    std::shared_ptr<bvNET::InternetConnectionNotifier> notifier;
    SignalRecorder available;
    SignalRecorder unavailable;
};

struct StartCase
{
    const char* name;
    // Runs before makeNotifier, so the namespace is already in its final state when start reads
    // it.
    std::function<void(const NetNamespace&)> setUp;
    bool available;
};

// Names the case in test listings.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class InternetNotifierStart : public InternetNotifier, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(InternetNotifierStart, RaisesExactlyOneSignalAtOnce)
{
    GetParam().setUp(ns);
    makeNotifier();
    // Creating the notifier alone raises nothing.
    EXPECT_EQ(0u, available.count() + unavailable.count());

    start();
    // Exactly one of the two signals fires, and the case chooses which.
    EXPECT_EQ(GetParam().available ? 1u : 0u, available.count());
    EXPECT_EQ(GetParam().available ? 0u : 1u, unavailable.count());

    // A second start followed by a sync raises nothing more, so the total stays 1.
    start();  // only the first start counts
    loop->sync();
    EXPECT_EQ(1u, available.count() + unavailable.count());
}

const StartCase kStartCases[] = {
    {"DefaultRoute",
     [](const NetNamespace& ns) {
         ns.addLink("bv0", "198.18.1.1/24");
         ns.ip({"route", "add", "default", "via", "198.18.1.254"});
     },
     true},
    {"OnlyALocalNetwork", [](const NetNamespace& ns) { ns.addLink("bv0", "198.18.1.1/24"); }, false},
    {"NoNetworkAtAll", [](const NetNamespace&) {}, false},
    {"DefaultRouteOnALinkWithoutCarrier",
     [](const NetNamespace& ns) {
         // peerUp false leaves bv0 with its address and default route but without carrier, which
         // the case expects to read as unavailable.
         ns.addLink("bv0", "198.18.1.1/24", false);
         ns.ip({"route", "add", "default", "via", "198.18.1.254"});
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Namespace, InternetNotifierStart, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(InternetNotifier, LaterChangesSignalOnTheMainLoopThread)
{
    ns.addLink("bv0", "198.18.1.1/24");
    ns.ip({"route", "add", "default", "via", "198.18.1.254"});
    makeNotifier();
    start();
    ASSERT_EQ(1u, available.count());

    // Removing the only default route raises unavailable once.
    ns.ip({"route", "del", "default"});
    loop->sync();
    EXPECT_EQ(1u, unavailable.count());

    // A new address elsewhere changes nothing about reachability.
    ns.addLink("bv1", "198.18.2.1/24");
    loop->sync();
    EXPECT_EQ(1u, available.count());
    EXPECT_EQ(1u, unavailable.count());

    // A default route through bv1 makes the internet available again, which is the second
    // available signal.
    ns.ip({"route", "add", "default", "via", "198.18.2.254"});
    loop->sync();
    EXPECT_EQ(2u, available.count());

    // The peer of the default route's link goes away: no carrier, no internet.
    ns.ip({"link", "set", "bv1p", "down"});
    // Setting the peer down drops bv1's carrier; the kernel updates its routes a little later, so
    // a bounded wait replaces the single sync.
    EXPECT_TRUE(waitFor(unavailable, 2));
    EXPECT_EQ(2u, available.count());
}

TEST_F(InternetNotifier, StartAfterStopDoesNothing)
{
    ns.addLink("bv0", "198.18.1.1/24");
    ns.ip({"route", "add", "default", "via", "198.18.1.254"});
    makeNotifier();
    start();
    ASSERT_EQ(1u, available.count());

    // After stop, nothing raises a signal: not the deletion, the second start, or the later add
    // and delete. The counts stay as the first start left them.
    loop->call([this] { notifier->stop(); });
    ns.ip({"route", "del", "default"});
    loop->sync();
    start();
    ns.ip({"route", "add", "default", "via", "198.18.1.254"});
    ns.ip({"route", "del", "default"});
    loop->sync();
    EXPECT_EQ(1u, available.count());
    EXPECT_EQ(0u, unavailable.count());
}

struct FlagsCase
{
    // Raw flag bits handed to both functions under test.
    uint32_t flags;
    const char* text;
    bool reachable;
};

// Names the case in test listings.
void PrintTo(const FlagsCase& c, std::ostream* os)
{
    *os << c.flags;
}

class ReachabilityFlags : public ::testing::TestWithParam<FlagsCase>
{
};

TEST_P(ReachabilityFlags, TextAndRule)
{
    // The same value must give both the expected text and the expected reachability.
    EXPECT_EQ(GetParam().text, bvNET::reachabilityFlagsToString(GetParam().flags));
    EXPECT_EQ(GetParam().reachable, bvNET::isReachable(GetParam().flags));
}

// Each case fixes the text a flag value prints as and whether isReachable accepts it; the last two
// differ in a single bit (0x4) and give opposite answers, as do 7 and 3.
INSTANTIATE_TEST_SUITE_P(Values, ReachabilityFlags,
                         ::testing::Values(FlagsCase{0, "--------", false}, FlagsCase{2, "R-------", true},
                                           FlagsCase{131074, "R------d", true}, FlagsCase{7, "Rct-----", false},
                                           FlagsCase{6, "Rc------", true}, FlagsCase{3, "R-t-----", true},
                                           FlagsCase{5, "-ct-----", false},
                                           FlagsCase{0x3003f, "RctiCDld", false}, FlagsCase{0x3003b, "R-tiCDld", true}));

// No notifier is needed here; the loop only gives a thread inside the namespace.
TEST(HostReachability, FollowsTheRoutingTableOfTheNamespace)
{
    BV_SKIP_UNLESS_ROOT();
    NetNamespace ns;
    ASSERT_TRUE(ns.isReady());
    ns.addLink("bv0", "198.18.1.1/24");
    NamespaceLoop loop(ns);

    EXPECT_TRUE(loop.call([] { return bvNET::isHostReachable("198.18.1.20"); }));
    EXPECT_TRUE(loop.call([] { return bvNET::isHostReachable("127.0.0.1"); }));
    // This address is outside every connected network and there is no default route yet, so it is
    // unreachable until the next step adds one.
    EXPECT_FALSE(loop.call([] { return bvNET::isHostReachable("198.19.4.4"); }));

    ns.ip({"route", "add", "default", "via", "198.18.1.254"});
    EXPECT_TRUE(loop.call([] { return bvNET::isHostReachable("198.19.4.4"); }));
}

}  // namespace
