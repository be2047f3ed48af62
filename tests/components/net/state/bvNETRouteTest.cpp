/*
 * Checks bvNET::route against the kernel's own routing in a fresh namespace. Each case builds
 * links and routes with ip, then asks for the route to a destination on the namespace loop's
 * thread. It compares the interface name, its validity and the gateway, and checks that no routing
 * error was logged. NoRoute runs the same lookup in a namespace holding only loopback: there the
 * kernel refuses, and the lookup must fall back to the default RouteInfo and log the error exactly
 * once.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/net/state/bvNETRoute.h"
#include "tests/components/net/state/bvNETTestNamespace.h"
#include "tests/components/net/state/bvNETTestRoot.h"
#include "tests/support/bvTestLogCapture.h"

namespace {

using bvNETTest::NetNamespace;

struct RouteCase
{
    const char* name;
    std::function<void(const NetNamespace&)> setUp;
    const char* destination;
    const char* interface;  // "" for the default RouteInfo
    const char* gateway;
};

// Names the case in test listings.
void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class RouteLookup : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(RouteLookup, GivesTheKernelsInterfaceAndGateway)
{
    BV_SKIP_UNLESS_ROOT();
    const RouteCase& c = GetParam();
    NetNamespace ns;
    ASSERT_TRUE(ns.isReady());
    c.setUp(ns);
    // The loop is made after setUp, so its thread enters a namespace that is already complete.
    bvNETTest::NamespaceLoop loop(ns);

    // Capture starts just before the lookup, so only the lookup's own warnings are seen.
    bvTest::LogCapture log;
    const bvNET::RouteInfo info = loop.call(
        [&] { return bvNET::route(bvNET::IPAddress(bvNET::IPv4Address::fromString(c.destination))); });

    EXPECT_EQ(c.interface, info.interface().name());
    // Validity must follow the expected name: a named interface is valid, and the empty default is
    // not.
    EXPECT_EQ(*c.interface != '\0', info.interface().isValid());
    EXPECT_EQ(c.gateway, info.gateway().toString());
    EXPECT_EQ(0u, log.find("Routing message indicates error", "net", "WARN").size()) << log.dump();
}

const RouteCase kRouteCases[] = {
    {"DefaultRouteViaGateway",
     [](const NetNamespace& ns) {
         ns.addLink("bv0", "198.18.1.1/24");
         ns.ip({"route", "add", "default", "via", "198.18.1.254"});
     },
     "0.0.0.0", "bv0", "198.18.1.254"},
    {"DirectlyConnectedHasNoGateway",
     [](const NetNamespace& ns) {
         ns.addLink("bv0", "198.18.1.1/24");
         ns.ip({"route", "add", "default", "via", "198.18.1.254"});
     },
     "198.18.1.77", "bv0", "0.0.0.0"},
    {"HostBehindAnotherGateway",
     [](const NetNamespace& ns) {
         ns.addLink("bv0", "198.18.1.1/24");
         ns.addLink("bv1", "198.18.2.1/24");
         ns.ip({"route", "add", "default", "via", "198.18.1.254"});
         ns.ip({"route", "add", "198.19.50.0/24", "via", "198.18.2.254"});
     },
     "198.19.50.9", "bv1", "198.18.2.254"},
    // Added in both orders, so neither the first nor the last listed wins by position.
    {"LowerMetricDefaultWinsAddedFirst",
     [](const NetNamespace& ns) {
         ns.addLink("bv0", "198.18.1.1/24");
         ns.addLink("bv1", "198.18.2.1/24");
         ns.ip({"route", "add", "default", "via", "198.18.2.254", "metric", "100"});
         ns.ip({"route", "add", "default", "via", "198.18.1.254", "metric", "200"});
     },
     "0.0.0.0", "bv1", "198.18.2.254"},
    {"LowerMetricDefaultWinsAddedLast",
     [](const NetNamespace& ns) {
         ns.addLink("bv0", "198.18.1.1/24");
         ns.addLink("bv1", "198.18.2.1/24");
         ns.ip({"route", "add", "default", "via", "198.18.1.254", "metric", "200"});
         ns.ip({"route", "add", "default", "via", "198.18.2.254", "metric", "100"});
     },
     "0.0.0.0", "bv1", "198.18.2.254"},
    // A default route of another table is not the system's default route.
    {"DefaultOfAnotherTableIsIgnored",
     [](const NetNamespace& ns) {
         ns.addLink("bv0", "198.18.1.1/24");
         ns.addLink("bv1", "198.18.2.1/24");
         ns.ip({"route", "add", "default", "via", "198.18.1.254", "metric", "200"});
         // Metric 1 would win within one table; bv0 is still expected, so only the main table's
         // default route counts.
         ns.ip({"route", "add", "default", "via", "198.18.2.254", "metric", "1", "table", "100"});
     },
     "0.0.0.0", "bv0", "198.18.1.254"},
};

INSTANTIATE_TEST_SUITE_P(Namespace, RouteLookup, ::testing::ValuesIn(kRouteCases),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

class NoRoute : public ::testing::TestWithParam<const char*>
{
};

// Without a route the kernel answers "network unreachable" (101): the lookup logs it
// and gives the default RouteInfo.
TEST_P(NoRoute, LogsTheKernelsErrorAndGivesTheDefault)
{
    BV_SKIP_UNLESS_ROOT();
    NetNamespace ns;
    ASSERT_TRUE(ns.isReady());
    bvNETTest::NamespaceLoop loop(ns);

    bvTest::LogCapture log;
    const bvNET::RouteInfo info =
        loop.call([&] { return bvNET::route(bvNET::IPAddress(bvNET::IPv4Address::fromString(GetParam()))); });

    EXPECT_FALSE(info.interface().isValid());
    EXPECT_EQ("", info.interface().name());
    EXPECT_EQ("0.0.0.0", info.gateway().toString());
    EXPECT_EQ(1u, log.count("net", "WARN", "Routing message indicates error 101")) << log.dump();
}

// Neither destination has a route, because the namespace holds only loopback.
INSTANTIATE_TEST_SUITE_P(Namespace, NoRoute, ::testing::Values("0.0.0.0", "198.18.7.7"));

}  // namespace
