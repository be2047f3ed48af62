// The built client on a network whose name servers never answer, quit by a
// person from its status icon's menu: it is gone within moments, although a
// name lookup (which takes ten seconds to a minute to give up here) is still
// under way. The client runs in a
// network namespace of the test's own whose only way out is a link where every
// packet dies unanswered; its connectivity page is served inside that namespace,
// its helper is installed below a folder of the test's (the client reaches for
// the helper only once the web API is found, so none needs to run), and it runs
// as a throw-away user on a virtual display with a tray. A socket that takes
// the client's connection and never answers stands in for the helper: the
// client's unblock check ends within a minute here, and a missing helper would
// then cover the screen with its error box before the later lookup starts.
#include <arpa/inet.h>
#include <grp.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/lab/bvFirstRunDesktop.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/lab/bvLabProbePage.h"
#include "tests/lab/bvLabSilentNetwork.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

namespace fs = boost::filesystem;

// Names of this test alone: other tests' namespaces, users and groups differ.
const char* const kNamespace = "bvdnsquit";
const char* const kUserName = "bvdnsquit";
const char* const kGroupName = "bvdnsquit";
const char* const kOctet = "86";
// The system resolver's server: beyond the gateway, so it too is never answered.
const char* const kResolver = "198.18.87.53";
const char* const kIp = "/usr/sbin/ip";

const int kStartMs = 60000;  // bounds only: the icon and menu are waited for, and load stretches a start
const int kMenuMs = 15000;
// The old client stayed after its goodbye until its lookup gave up (half a
// minute and more for the validated one, some ten seconds for the system's);
// the rest of a quit takes well under two seconds.
const int kQuitBoundMs = 5000;
const int kQuitWaitMs = 45000;
// The system's lookup waits five seconds for its first answer.
const int kQuitWhileWaitingMs = 3000;

// Sees the packets that reach the gateway's end of the link: the name server
// queries the client sends, none of which is ever answered.
class QueryWatch
{
public:
    explicit QueryWatch(const bvLabClient::SilentNetwork& network)
    {
        const std::string gatewayLink = network.gatewayLink();
        bvVPNRoad::NetworkPair::inNamespace(network.name(), [&] {
            m_fd = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_IP));
            sockaddr_ll link{};
            link.sll_family = AF_PACKET;
            link.sll_protocol = htons(ETH_P_IP);
            link.sll_ifindex = static_cast<int>(::if_nametoindex(gatewayLink.c_str()));
            if (m_fd < 0 || link.sll_ifindex == 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&link), sizeof link) != 0)
                throw std::runtime_error("cannot watch " + gatewayLink);
        });
    }
    ~QueryWatch() { ::close(m_fd); }
    QueryWatch(const QueryWatch&) = delete;
    QueryWatch& operator=(const QueryWatch&) = delete;

    // The address of the first name server query within `timeoutMs` that goes
    // to the system resolver's server (`toResolver`) or elsewhere (to the DNS
    // root's servers, where the validated lookup starts); "" when none came.
    std::string waitForQuery(bool toResolver, int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            unsigned char packet[1500];
            const ssize_t n = ::recv(m_fd, packet, sizeof packet, 0);
            const std::size_t header = n > 0 ? (packet[0] & 0x0fu) * 4u : 0;
            if (n < 0 || header < 20 || static_cast<std::size_t>(n) < header + 8 || packet[9] != IPPROTO_UDP) continue;
            const unsigned port = packet[header + 2] * 256u + packet[header + 3];
            char to[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, packet + 16, to, sizeof to);
            if (port == 53 && (std::string(to) == kResolver) == toResolver) return to;
        }
        return "";
    }

private:
    int m_fd = -1;
};

class QuitOnSilentDns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the test makes a network namespace and runs the client as another user");
        BV_REQUIRE(bvLabClient::whyUnavailable());
        BV_REQUIRE(bvFirstRun::whyUnavailable());
        ::chmod(dir.path().c_str(), 0755);
        network = std::make_unique<bvLabClient::SilentNetwork>(kNamespace, kOctet);
        ASSERT_EQ("", network->failed());
        group = std::make_unique<bvLabClient::ThrowawayGroup>(kGroupName);
        ASSERT_NE(static_cast<gid_t>(-1), group->gid()) << "groupadd " << kGroupName << " failed";
        std::string installed;
        ASSERT_EQ(0, bvVPNRoad::run({BV_INSTALL_TOOL, "--helper", BV_HELPER, "--data", BV_HELPER_DATA, "--root",
                                     (dir / "root").string(), "--group", kGroupName},
                                    30000, &installed))
            << installed;
        helperSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        const std::string path = (dir / "helper.sock").string();
        path.copy(where.sun_path, sizeof where.sun_path - 1);
        ASSERT_EQ(0, ::bind(helperSocket, reinterpret_cast<const sockaddr*>(&where), sizeof where)) << path;
        ASSERT_EQ(0, ::listen(helperSocket, 4));
        ASSERT_EQ(0, ::chown(path.c_str(), 0, group->gid()));
        ASSERT_EQ(0, ::chmod(path.c_str(), 0660));
        page = std::make_unique<bvLabClient::ProbePage>(kNamespace);
        user = std::make_unique<bvLabClient::ThrowawayUser>(kUserName, group->gid());
        display = std::make_unique<bvLabClient::VirtualDisplay>(*user, dir.path());
        ASSERT_NE("", display->display()) << display->log();
        desktop = std::make_unique<bvFirstRun::Desktop>(display->display());
        bvTest::writeFile(dir / "resolv.conf", std::string("nameserver ") + kResolver + "\n");
        ::chmod((dir / "resolv.conf").c_str(), 0644);
    }

    void TearDown() override
    {
        if (client) {
            ::kill(client->pid(), SIGKILL);
            client->finish(5000);
            client.reset();
        }
        display.reset();
        user.reset();
        page.reset();
        if (helperSocket >= 0) ::close(helperSocket);
        group.reset();
        network.reset();
    }

    // The built client as the user, with a home of `name`, inside the namespace,
    // with a mount namespace of its own where the resolver's configuration is
    // the test's and the system's cache folder is empty.
    void startClient(const std::string& name)
    {
        home = dir / name;
        output = dir / (name + ".out");
        const bvLabClient::ClientSetup setup{nullptr, user.get(), display->display(), home};
        bvLabClient::makeUserFolders(setup);
        std::vector<std::string> argv{
            kIp, "netns", "exec", kNamespace, "/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c",
            "mount -t tmpfs -o mode=0755 tmpfs /var/cache && mount --bind \"$1\" /etc/resolv.conf && shift && "
            "exec \"$@\"",
            "sh", (dir / "resolv.conf").string()};
        std::map<std::string, std::string> environment = bvLabClient::sessionEnvironment(setup);
        environment.insert({
            {"BV_PROBE_HOST", "127.0.0.1:" + std::to_string(page->port())},
            // The silent stand-in: no helper on the machine is ever reached.
            {"BREVANTO_CLIENT_HELPER_SOCKET", (dir / "helper.sock").string()},
            {"BREVANTO_CLIENT_HELPER_GROUP", kGroupName},
            {"BREVANTO_CLIENT_INSTALL_ROOT", (dir / "root").string()},
        });
        const std::vector<std::string> asUser = user->asUser(environment);
        argv.insert(argv.end(), asUser.begin(), asUser.end());
        argv.push_back(BV_CLIENT);
        client = std::make_unique<bvVPNRoad::Child>(argv, output);
    }

    std::string why()
    {
        return "--- the client's output:\n" + bvTest::readFile(output) + "--- its log:\n" + bvLabClient::clientLog(home);
    }

    bvTest::TempDir dir{"bvdnsquit"};
    std::unique_ptr<bvLabClient::SilentNetwork> network;
    std::unique_ptr<bvLabClient::ThrowawayGroup> group;
    int helperSocket = -1;
    std::unique_ptr<bvLabClient::ProbePage> page;
    std::unique_ptr<bvLabClient::ThrowawayUser> user;
    std::unique_ptr<bvLabClient::VirtualDisplay> display;
    std::unique_ptr<bvFirstRun::Desktop> desktop;
    fs::path home;
    fs::path output;
    std::unique_ptr<bvVPNRoad::Child> client;
};

// Quit from the status icon's menu while a lookup waits for an answer that
// never comes: the validated lookup of the web API's name (under way at once),
// and the system's lookup of a web request's host name (the update check's, a
// minute after the start, once the validated lookup has given up).
TEST_F(QuitOnSilentDns, TheClientEndsPromptlyWhileALookupWaits)
{
    struct Row
    {
        const char* name;
        bool toResolver;  // the lookup's queries go to the system resolver's server
        int startsWithinMs;
    };
    for (const Row& row : {Row{"validated", false, 30000}, Row{"system", true, 90000}}) {
        SCOPED_TRACE(row.name);
        QueryWatch queries(*network);
        startClient(row.name);
        const pid_t pid = client->pid();
        const std::optional<QRect> icon = desktop->trayIconOf(pid, kStartMs);
        ASSERT_TRUE(icon) << "no status icon\n" << why();
        const std::string server = queries.waitForQuery(row.toResolver, row.startsWithinMs);
        ASSERT_NE("", server) << "no " << row.name << " lookup started\n" << why();
        const auto sent = std::chrono::steady_clock::now();

        // The quit entry's mnemonic, while the lookup's queries go unanswered.
        ASSERT_TRUE(desktop->openMenuAt(pid, icon->center(), kMenuMs)) << "no menu\n" << why();
        desktop->key("u");
        const auto quit = std::chrono::steady_clock::now();
        // Else the row would not show what it is about.
        ASSERT_LT(quit - sent, std::chrono::milliseconds(kQuitWhileWaitingMs)) << "the quit came too late";
        const bool ended = bvTest::waitUntil([&] { return !bvLabClient::isRunning(pid); }, kQuitWaitMs);
        const auto tookMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - quit).count();
        std::printf("%s lookup (sent to %s): the client %s %.1f s after the quit\n", row.name, server.c_str(),
                    ended ? "ended" : "still ran", tookMs / 1000.0);
        ASSERT_TRUE(ended) << "the client still runs " << kQuitWaitMs << " ms after the quit\n" << why();
        EXPECT_EQ(0, client->finish(1000));
        client.reset();
        EXPECT_NE(std::string::npos, bvLabClient::clientLog(home).find("Bye!")) << "the client did not quit as asked\n" << why();
        EXPECT_LT(tookMs, kQuitBoundMs) << why();
    }
}

}  // namespace
