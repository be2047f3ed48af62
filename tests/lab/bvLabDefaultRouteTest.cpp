// The lab gives a machine without a default route of its own one into the lab
// while it runs, and takes that one route away at stop; a machine's own default
// route, and another lab's, it leaves alone. The lab's script runs as a person
// runs it, in a network of the test's own with only lo up (and the row's routes),
// as on a machine with no network at all. Needs root, /dev/net/tun and namespaces.
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

namespace fs = boost::filesystem;

const char* const kIp = "/usr/sbin/ip";
// Apart from a person's lab and the other tests' (their namespaces are in sight of this one's).
const char* const kLabName = "bvlabd";
const char* const kLabOctet = "207";
const char* const kLabRoute = "default via 198.18.207.3 dev bvlabd0 proto 198 metric 2000000207";
const int kScriptMs = 240000;

// A network namespace with only lo up, and a mount namespace whose /run/netns is
// its own (the lab names its namespace there), held by a child of the test's
// until the object goes.
class PrivateNetwork
{
public:
    explicit PrivateNetwork(const fs::path& folder)
    {
        const fs::path up = folder / "network-up";
        fs::remove(up);
        const std::string script = std::string("mkdir -p /run/netns && mount -t tmpfs bvlabroute /run/netns && ") +
                                   kIp + " link set lo up && : > \"$1\" && exec cat > /dev/null";
        m_holder = std::make_unique<bvVPNRoad::Child>(
            std::vector<std::string>{"/usr/bin/unshare", "--net", "--mount", "--propagation", "private", "/bin/sh",
                                     "-c", script, "sh", up.string()},
            folder / "network.out");
        m_up = bvTest::waitUntil([&] { return fs::exists(up); }, 20000);
    }
    ~PrivateNetwork() { m_holder->finish(10000); }  // its input closed, it ends
    PrivateNetwork(const PrivateNetwork&) = delete;
    PrivateNetwork& operator=(const PrivateNetwork&) = delete;

    bool up() const { return m_up; }

    // Runs `command` in it; its exit status.
    int run(const std::vector<std::string>& command, int timeoutMs, std::string* output = nullptr) const
    {
        const std::string ns = "/proc/" + std::to_string(m_holder->pid()) + "/ns/";
        std::vector<std::string> argv{"/usr/bin/nsenter", "--net=" + ns + "net", "--mount=" + ns + "mnt", "--"};
        argv.insert(argv.end(), command.begin(), command.end());
        return bvVPNRoad::run(argv, timeoutMs, output);
    }

    std::string defaultRoutes() const
    {
        std::string routes;
        run({kIp, "-4", "-o", "route", "show", "default"}, 10000, &routes);
        return routes;
    }

private:
    std::unique_ptr<bvVPNRoad::Child> m_holder;
    bool m_up = false;
};

// The lab's script, run in a private network with settings of the test's own; the
// lab is stopped with the object.
class LabThere
{
public:
    LabThere(const PrivateNetwork& network, const fs::path& folder) : m_network(network)
    {
        for (const auto& [name, value] : std::map<std::string, std::string>{
                 {"BV_LAB_NAME", kLabName},
                 {"BV_LAB_OCTET", kLabOctet},
                 {"BV_LAB_STATE", (folder / "state").string()},
                 {"BV_LAB_RUN", (folder / "run").string()},
                 {"BV_LAB_INSTALL_ROOT", (folder / "root").string()},
                 {"BV_LAB_BUILD", BV_BUILD_DIR},
                 {"BV_LAB_HELPER_MUTEX", std::string("com.brevanto.lab.") + kLabName}})
            m_environment.push_back(name + "=" + value);
    }
    ~LabThere() { run("stop"); }
    LabThere(const LabThere&) = delete;
    LabThere& operator=(const LabThere&) = delete;

    int run(const std::string& command, std::string* output = nullptr) const
    {
        std::vector<std::string> argv{"/usr/bin/env"};
        argv.insert(argv.end(), m_environment.begin(), m_environment.end());
        argv.insert(argv.end(), {"/bin/bash", BV_LAB_SCRIPT, command});
        return m_network.run(argv, kScriptMs, output);
    }

private:
    const PrivateNetwork& m_network;
    std::vector<std::string> m_environment;
};

TEST(LabDefaultRoute, OnlyAMachineWithNoDefaultRouteOfItsOwnGetsOneIntoTheLabWhileItRuns)
{
    BV_REQUIRE_ROOT("starts the lab");
    BV_REQUIRE(bvVPNRoad::whyUnavailable());
    struct Row
    {
        const char* name;
        const char* before;  // a default route there already ("" for none), as `ip route add` takes it
        bool made;
    };
    const Row rows[] = {
        {"no default route", "", true},
        {"the machine's own, at a metric above the lab's", "default via 198.18.208.3 dev bvo0 metric 2100000000",
         false},
        {"another lab's alone", "default via 198.18.208.3 dev bvo0 proto 198 metric 2000000208", true},
    };
    const bvTest::TempDir dir("bvlab-route");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PrivateNetwork network(dir.path());
        ASSERT_TRUE(network.up()) << bvTest::readFile(dir / "network.out");
        if (*row.before) {
            const std::vector<std::string> steps{"link add bvo0 type veth peer name bvo1",
                                                 "addr add 198.18.208.1/29 dev bvo0", "link set bvo0 up",
                                                 "link set bvo1 up", std::string("-4 route add ") + row.before};
            for (const std::string& step : steps)
                ASSERT_EQ(0, network.run({"/bin/sh", "-c", std::string(kIp) + " " + step}, 10000)) << step;
        }
        const std::string before = network.defaultRoutes();
        {
            const LabThere lab(network, dir.path());
            std::string said;
            ASSERT_EQ(0, lab.run("start", &said)) << said;
            const std::string running = network.defaultRoutes();
            EXPECT_EQ(row.made, running.find(kLabRoute) != std::string::npos) << running;
            if (!row.made) {
                EXPECT_EQ(before, running) << "a route changed on a machine with one of its own";
            }
            if (*row.before) {
                EXPECT_NE(std::string::npos, running.find(row.before)) << running;
            }

            ASSERT_EQ(0, lab.run("stop", &said)) << said;
            EXPECT_EQ(before, network.defaultRoutes()) << "what the lab leaves is not what was there";
        }
    }
}

}  // namespace
