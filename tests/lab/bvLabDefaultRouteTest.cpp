// A lab gives a machine without a default route one into itself while it runs,
// and leaves a machine's own default route, and every route it did not make, alone.
#include <string>

#include <gtest/gtest.h>

#include "tests/lab/bvLabDefaultRoute.h"
#include "tests/support/bvTestRequire.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

const char* const kIp = "/usr/sbin/ip";

std::string defaultRoutes()
{
    std::string routes;
    bvVPNRoad::run({kIp, "-4", "-o", "route", "show", "default"}, 5000, &routes);
    return routes;
}

TEST(LabDefaultRoute, OnlyAMachineWithNoDefaultRouteOfItsOwnGetsOneIntoTheLabWhileItLives)
{
    BV_REQUIRE(bvVPNRoad::whyUnavailable());
    struct Row
    {
        const char* name;
        const char* before;  // a default route there already ("" for none), as `ip route add` takes it
        bool made;
    };
    const Row rows[] = {
        {"no default route", "", true},
        {"the machine's own", "default via 198.18.0.1 dev vc metric 100", false},
        {"the machine's own, at a metric above the lab's", "default via 198.18.0.1 dev vc metric 2100000000", false},
        {"another lab's alone", "default via 198.18.0.1 dev vc proto 198 metric 2000000008", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bvVPNRoad::NetworkPair net;
        bvVPNRoad::NetworkPair::inNamespace(net.clientNs(), [&] {
            if (*row.before) {
                ASSERT_EQ(0, bvVPNRoad::run({"/bin/sh", "-c", std::string(kIp) + " -4 route add " + row.before}));
            }
            const std::string before = defaultRoutes();
            {
                const bvLabClient::LabDefaultRoute route("vc", "198.18.0.1", 7);
                EXPECT_EQ(row.made, route.made());
                const std::string ours = "default via 198.18.0.1 dev vc proto 198 metric 2000000007";
                EXPECT_EQ(row.made, defaultRoutes().find(ours) != std::string::npos) << defaultRoutes();
            }
            EXPECT_EQ(before, defaultRoutes()) << "what it leaves is not what was there";
        });
    }
}

}  // namespace
