// The helper taking away the host route to the server that a killed OpenVPN left
// behind, in a network namespace of the test's own.
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "vpn/bvVPNRouteRestore.h"

namespace {

// Path of the ip tool used to set up and inspect the namespace's routes.
const char* const kIpTool = "/usr/sbin/ip";

TEST(RouteRestoreTest, OnlyTheNotedRouteViaTheNotedGatewayIsRemovedAndOnlyRootsNoteIsRead)
{
    BV_REQUIRE_ROOT("changes routes in a network namespace of its own");
    // One case: the route present beforehand, who owns the note, and what must hold afterwards.
    struct Row
    {
        const char* what;
        const char* routeGateway;  // the route to 198.18.0.6 there beforehand, or nullptr
        uid_t noteOwner;
        bool removed;  // the route is gone afterwards
        bool noteKept;
    };
    const Row rows[] = {
        {"OpenVPN's route", "198.18.0.1", 0, true, false},
        {"a note that is not root's", "198.18.0.1", 65534, false, true},
        {"a route via another gateway (not OpenVPN's)", "198.18.1.1", 0, false, false},
        {"a route OpenVPN already took away", nullptr, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bvVPNRoad::NetworkPair net;
        const std::string ns = net.clientNs();
        ASSERT_EQ(0, bvVPNRoad::run({kIpTool, "-n", ns, "addr", "add", "198.18.1.2/24", "dev", "vc"}));
        if (row.routeGateway) {
            ASSERT_EQ(0, bvVPNRoad::run({kIpTool, "-n", ns, "route", "add", "198.18.0.6/32", "via", row.routeGateway}));
        }
        std::string before;
        bvVPNRoad::run({kIpTool, "-n", ns, "route", "show", "198.18.0.6/32"}, 5000, &before);

        bvTest::TempDir dir;
        bvTest::writeFile(dir / "route.tun0", "198.18.0.6 198.18.0.1\n");
        // Ownership decides whether the helper acts on the note.
        ASSERT_EQ(0, ::chown((dir / "route.tun0").c_str(), row.noteOwner, row.noteOwner));
        bool reported = false;
        // Runs inside the namespace so the helper sees and changes only its routes.
        bvVPNRoad::NetworkPair::inNamespace(ns, [&] { reported = bvVPN::removeRoutesLeftBehind(dir.path()); });

        std::string after;
        bvVPNRoad::run({kIpTool, "-n", ns, "route", "show", "198.18.0.6/32"}, 5000, &after);
        EXPECT_EQ(row.removed, reported);
        // A removed route shows nothing; any other case must leave the earlier output unchanged.
        EXPECT_EQ(row.removed ? std::string() : before, after);
        EXPECT_EQ(row.noteKept, boost::filesystem::exists(dir / "route.tun0"));
    }
}

}  // namespace
