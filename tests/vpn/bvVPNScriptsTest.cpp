// The helper's client.up and client.down as OpenVPN runs them (as root, told the
// device, the server and what it pushed through the environment), in network and
// mount namespaces of their own: an empty /run and the test's file as
// /etc/resolv.conf, so the machine's resolver and routes are never touched.
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

const char* const kMachinesResolvConf = "nameserver 198.18.255.1\nsearch home.example\n";
const char* const kTunnelsResolvConf =
    "# Written by Brevanto VPN for tun0; restored when the tunnel goes down.\nnameserver 198.19.0.53\n";
const char* const kServer = "198.18.0.6";
const char* const kRouteNote = "198.18.0.6 198.18.0.1\n";

const char* const kReplacingResolvConf = "nameserver 198.18.255.9\n";

// What the scripts left in their state folder.
struct Left
{
    std::string routeNote;  // the route note client.up left, or ""
    std::string dnsCopies;  // the names of the saved resolver files, one a line
};

// Runs the scripts named in `steps` ("up", "down") one after the other, as OpenVPN
// would for tun0 connected to kServer through gateway 198.18.0.1 with one pushed
// DNS server; `routeThere`: the host route to the server exists beforehand. The
// step "replace" puts another file (`resolvConf` with ".replaced" appended, holding
// kReplacingResolvConf) in resolv.conf's place, as a program that renames its new
// file over resolv.conf does.
Left runScripts(const std::string& steps, const boost::filesystem::path& resolvConf, bool routeThere)
{
    const std::string driver =
        "set -e\n"
        "mount -t tmpfs -o mode=0755 tmpfs /run\n"
        "mount --bind \"$2\" /etc/resolv.conf\n"
        "ip link set lo up\n"
        "[ -z \"$4\" ] || ip route add \"$4/32\" dev lo\n"
        "for step in $3; do\n"
        "  if [ \"$step\" = replace ]; then\n"
        "    printf '%s' \"$5\" > \"$2.replaced\"\n"
        "    mount --bind \"$2.replaced\" /etc/resolv.conf\n"
        "    continue\n"
        "  fi\n"
        "  env dev=tun0 script_type=$step trusted_ip=198.18.0.6 route_net_gateway=198.18.0.1 \\\n"
        "    'foreign_option_1=dhcp-option DNS 198.19.0.53' /bin/sh \"$1/client.$step\" tun0 1500 0 198.19.0.2\n"
        "done\n"
        "cat /run/brevanto-vpn/route.tun0 2>/dev/null || true\n"
        "echo --\n"
        "ls /run/brevanto-vpn 2>/dev/null | grep '^resolv' || true\n";
    std::string output;
    const int status = bvVPNRoad::run({"/usr/bin/unshare", "--net", "--mount", "--propagation", "private", "/bin/sh",
                                       "-c", driver, "driver", BV_HELPER_RESOURCES, resolvConf.native(), steps,
                                       routeThere ? kServer : "", kReplacingResolvConf},
                                      20000, &output);
    EXPECT_EQ(0, status) << steps << "\n" << output;
    const std::size_t mark = output.rfind("--\n");
    if (mark == std::string::npos) return {output, ""};
    return {output.substr(0, mark), output.substr(mark + 3)};
}

TEST(ClientScriptsTest, TheMachinesResolverComesBackHoweverOftenUpRanBeforeDown)
{
    BV_REQUIRE_ROOT("mounts over /etc/resolv.conf and /run in namespaces of its own");
    struct Row
    {
        const char* steps;
        const char* resolvConfAfter;
        const char* dnsCopiesAfter;
    };
    const Row rows[] = {
        {"up", kTunnelsResolvConf, "resolv.conf.tun0\n"},
        {"up down", kMachinesResolvConf, ""},
        // A second up without a down (OpenVPN killed, then a new tunnel) must keep
        // the machine's own copy, not save the tunnel's over it.
        {"up up down", kMachinesResolvConf, ""},
        {"down", kMachinesResolvConf, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        bvTest::TempDir dir;
        bvTest::writeFile(dir / "resolv.conf", kMachinesResolvConf);
        EXPECT_EQ(row.dnsCopiesAfter, runScripts(row.steps, dir / "resolv.conf", false).dnsCopies);
        EXPECT_EQ(row.resolvConfAfter, bvTest::readFile(dir / "resolv.conf"));
    }
}

// A copy goes back only into the file it was saved from. One put in resolv.conf's
// place meanwhile holds newer settings: down leaves it, and a later up saves it.
TEST(ClientScriptsTest, DownLeavesAResolverFileThatReplacedTheSavedOne)
{
    BV_REQUIRE_ROOT("mounts over /etc/resolv.conf and /run in namespaces of its own");
    struct Row
    {
        const char* steps;
        const char* savedFromAfter;  // the file up first saved
        const char* replacingAfter;  // the file in its place since
    };
    const Row rows[] = {
        {"up replace down", kTunnelsResolvConf, kReplacingResolvConf},
        // Up again over the new file: the stale copy of the old one is not kept.
        {"up replace up down", kTunnelsResolvConf, kReplacingResolvConf},
        {"up replace up", kTunnelsResolvConf, kTunnelsResolvConf},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        bvTest::TempDir dir;
        bvTest::writeFile(dir / "resolv.conf", kMachinesResolvConf);
        const Left left = runScripts(row.steps, dir / "resolv.conf", false);
        EXPECT_EQ(row.savedFromAfter, bvTest::readFile(dir / "resolv.conf"));
        EXPECT_EQ(row.replacingAfter, bvTest::readFile(dir / "resolv.conf.replaced"));
        const bool downRan = std::string(row.steps).find("down") != std::string::npos;
        EXPECT_EQ(downRan ? "" : "resolv.conf.tun0\n", left.dnsCopies) << "a stale copy is dropped at down";
    }
}

TEST(ClientScriptsTest, UpNotesTheServersHostRouteOnlyWhenItIsNotThereYet)
{
    BV_REQUIRE_ROOT("adds routes in a network namespace of its own");
    struct Row
    {
        const char* steps;
        bool routeThere;
        const char* note;
    };
    const Row rows[] = {
        {"up", false, kRouteNote},
        // A route that was there before is not OpenVPN's: the helper must leave it.
        {"up", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.steps) + (row.routeThere ? ", route there" : ""));
        bvTest::TempDir dir;
        bvTest::writeFile(dir / "resolv.conf", kMachinesResolvConf);
        EXPECT_EQ(row.note, runScripts(row.steps, dir / "resolv.conf", row.routeThere).routeNote);
    }
}

}  // namespace
