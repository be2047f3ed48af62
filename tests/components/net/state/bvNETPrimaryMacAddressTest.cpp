/*
 * Checks primaryMacAddress against a fake system tree. Each case writes a routing table in the
 * kernel's text form under proc/net/route and an address file for each interface under
 * sys/class/net, then compares the printed result. The cases pin down the choice: the lowest
 * metric among default routes wins, and table order decides between equal metrics. Tunnel routes
 * are skipped, and a route whose interface has no address file or an empty one is passed over for
 * the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/net/state/bvNETPrimaryMacAddress.h"
#include "tests/components/os/bvOSTestSystemTree.h"

namespace {

using bvTest::SystemTree;

struct Interface
{
    const char* name;
    const char* address;  // nullptr: no address file
};

struct PrimaryCase
{
    const char* name;
    std::string routes;  // the routing table without its header; "-": no table at all
    std::vector<Interface> interfaces;
    const char* expected;  // "" for the zero address
};

void PrintTo(const PrimaryCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrimaryMacAddress : public ::testing::TestWithParam<PrimaryCase>
{
};

TEST_P(PrimaryMacAddress, IsTheAddressOfTheBestDefaultRoute)
{
    const PrimaryCase& c = GetParam();
    SystemTree tree;
    // "-" writes no routing table at all, which is the noRoutingTable case.
    if (c.routes != "-")
        tree.put("proc/net/route", SystemTree::routeHeader() + c.routes);
    for (const Interface& i : c.interfaces) {
        // A null address writes no file; an empty one writes a file holding only a newline.
        if (i.address)
            tree.put(std::string("sys/class/net/") + i.name + "/address", std::string(i.address) + "\n");
    }
    // The result is compared in its printed form, so each expectation is a string.
    EXPECT_EQ(c.expected, bvNET::primaryMacAddress(tree.root()).toString());
}

// Shared by the cases in which only the routes differ.
const std::vector<Interface> kBoth{{"eth0", "00:1c:42:0a:ff:03"}, {"wlan0", "a0:0b:c1:d2:0e:f3"}};

// Routes in the kernel's text: a network route to 10.0.0.0/24 and a default route that is down.
const std::string kNetworkRoute = "eth1\t0000000A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
const std::string kDownDefaultRoute = "eth1\t00000000\t0102A8C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";

// In equalMetricsTableOrder both routes have metric 100, and wlan0, listed first, wins. In
// tunnelSkipped, tun0 loses despite metric 0. In noEthernetAddressNextRoute, wg0 has no file and
// ppp0 an empty one, so the choice falls to wlan0.
INSTANTIATE_TEST_SUITE_P(
    Tables, PrimaryMacAddress,
    ::testing::Values(
        PrimaryCase{"one", SystemTree::defaultRoute("eth0", 100), kBoth, "00:1c:42:0a:ff:03"},
        PrimaryCase{"lowestMetric",
                    SystemTree::defaultRoute("wlan0", 600) + SystemTree::defaultRoute("eth0", 100), kBoth,
                    "00:1c:42:0a:ff:03"},
        PrimaryCase{"equalMetricsTableOrder",
                    SystemTree::defaultRoute("wlan0", 100) + SystemTree::defaultRoute("eth0", 100), kBoth,
                    "a0:0b:c1:d2:0e:f3"},
        PrimaryCase{"tunnelSkipped",
                    SystemTree::defaultRoute("tun0", 0) + SystemTree::defaultRoute("wlan0", 600),
                    {{"tun0", "02:00:00:00:00:01"}, {"wlan0", "a0:0b:c1:d2:0e:f3"}}, "a0:0b:c1:d2:0e:f3"},
        PrimaryCase{"noEthernetAddressNextRoute",
                    SystemTree::defaultRoute("wg0", 50) + SystemTree::defaultRoute("ppp0", 60) +
                        SystemTree::defaultRoute("wlan0", 600),
                    {{"wg0", nullptr}, {"ppp0", ""}, {"wlan0", "a0:0b:c1:d2:0e:f3"}}, "a0:0b:c1:d2:0e:f3"},
        PrimaryCase{"otherRoutesIgnored",
                    kNetworkRoute + kDownDefaultRoute + SystemTree::defaultRoute("wlan0", 600),
                    {{"eth1", "00:1c:42:0a:ff:03"}, {"wlan0", "a0:0b:c1:d2:0e:f3"}}, "a0:0b:c1:d2:0e:f3"},
        PrimaryCase{"noDefaultRoute", kNetworkRoute, kBoth, ""},
        PrimaryCase{"onlyZeroAddress", SystemTree::defaultRoute("eth0", 100), {{"eth0", "00:00:00:00:00:00"}}, ""},
        PrimaryCase{"noRoutingTable", "-", kBoth, ""}));

}  // namespace
