// The tunnel as the machine's way out: a server that redirects the default gateway
// and pushes its DNS server, and the real helper in a client namespace whose own
// default route leads to an upstream router. The machine's traffic and lookups go
// through the tunnel; whatever ends it (Stop, a killed helper, a killed OpenVPN),
// the client's routes, rules and resolver come back byte for byte. Needs root and
// /dev/net/tun.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace {

using bvDMNTest::Client;
using bvDMNTest::HelperProcess;
using bvDMNTest::HelperTree;
using bvVPNRoad::NetworkPair;
using Notification = bvVPN::ConnectionStateNotificationCommand;

const char* const kIp = "/usr/sbin/ip";
const char* const kUser = "dev-1234";
// Used both in the Start request and by the server built in SetUp, so the server accepts the
// login.
const char* const kPassword = "pw-redirect";
// The client's resolver before the tunnel; the test expects it back unchanged after every ending.
const char* const kOriginalResolvConf = "nameserver 198.18.255.1\n";
// Limit for each wait on a helper notification, both for Started and for the states up to Stopped.
const int kConnectMs = 60000;
const int kRestoreMs = 15000;

// Turns a failed setup command into an exception that names the whole command, for example
// "command failed: /usr/sbin/ip netns add bvrc4242x0 ".
void mustRun(const std::vector<std::string>& argv)
{
    if (bvVPNRoad::run(argv) != 0) {
        std::string text;
        for (const std::string& a : argv) text += a + " ";
        throw std::runtime_error("command failed: " + text);
    }
}

// Three namespaces: the client, whose default route leads to the upstream router;
// the upstream router; and the VPN server behind it, which also holds a host and a
// DNS server of its own network. The upstream knows no way into that network: only
// the tunnel leads there.
class RoutedNetwork
{
public:
    static constexpr const char* kUpstreamAddress = "198.18.0.1";  // the client's gateway
    static constexpr const char* kServerAddress = "198.18.0.6";
    static constexpr const char* kBeyondAddress = "198.18.9.1";
    static constexpr const char* kDnsAddress = "198.18.9.53";

    RoutedNetwork()
    {
        // The pid keeps names distinct across test programs, and the counter keeps them distinct
        // within one. For example, the second network of pid 4242 gets the names bvrc4242x1,
        // bvru4242x1 and bvrs4242x1.
        static std::atomic<unsigned> serial{0};
        const std::string id = std::to_string(::getpid()) + "x" + std::to_string(serial++);
        client = "bvrc" + id;
        upstream = "bvru" + id;
        server = "bvrs" + id;
        // A constructor that throws never runs the destructor, so the catch removes whatever
        // namespaces were already added before rethrowing.
        try {
            for (const std::string& ns : {client, upstream, server}) {
                mustRun({kIp, "netns", "add", ns});
                mustRun({kIp, "-n", ns, "link", "set", "lo", "up"});
            }
            // Two /30 links: client to upstream, and upstream to server.
            link(client, "vc", "198.18.0.2/30", upstream, "vu", "198.18.0.1/30");
            link(upstream, "wu", "198.18.0.5/30", server, "ws", "198.18.0.6/30");
            // Forwarding on the upstream router lets the client's packets reach the server.
            mustRun({kIp, "netns", "exec", upstream, "/bin/sh", "-c", "echo 1 > /proc/sys/net/ipv4/ip_forward"});
            mustRun({kIp, "-n", client, "route", "add", "default", "via", kUpstreamAddress});
            // The server needs this route to answer the client's link. The client and upstream get
            // no route to the beyond and DNS addresses, so only the tunnel reaches them.
            mustRun({kIp, "-n", server, "route", "add", "198.18.0.0/30", "via", "198.18.0.5"});
            // The beyond host and the DNS server are /32 addresses on the server's loopback.
            for (const char* address : {kBeyondAddress, kDnsAddress})
                mustRun({kIp, "-n", server, "addr", "add", std::string(address) + "/32", "dev", "lo"});
        } catch (...) {
            remove();
            throw;
        }
    }
    ~RoutedNetwork() { remove(); }
    RoutedNetwork(const RoutedNetwork&) = delete;
    RoutedNetwork& operator=(const RoutedNetwork&) = delete;

    std::string client;
    std::string upstream;
    std::string server;

private:
    static void link(const std::string& nsA, const char* a, const std::string& addressA, const std::string& nsB,
                     const char* b, const std::string& addressB)
    {
        mustRun({kIp, "-n", nsA, "link", "add", a, "type", "veth", "peer", "name", b, "netns", nsB});
        mustRun({kIp, "-n", nsA, "addr", "add", addressA, "dev", a});
        mustRun({kIp, "-n", nsB, "addr", "add", addressB, "dev", b});
        mustRun({kIp, "-n", nsA, "link", "set", a, "up"});
        mustRun({kIp, "-n", nsB, "link", "set", b, "up"});
    }

    void remove()
    {
        // Ends the processes in each namespace before deleting it. The deletion's result is not
        // checked, so removal never throws, which matters because the destructor and the
        // constructor's catch both call it.
        for (const std::string& ns : {client, upstream, server}) {
            if (ns.empty()) continue;
            bvVPNRoad::endEveryProcessInNetns(ns);
            bvVPNRoad::run({kIp, "netns", "del", ns}, 5000);
        }
    }
};

// A DNS server on UDP port 53 of one address in a namespace: answers every A
// question with the beyond host's address and keeps each question as
// "<name> from <source address>".
class DnsRecorder
{
public:
    DnsRecorder(const std::string& ns, const std::string& address)
    {
        // The socket is created and bound inside the server namespace, so it listens on that
        // namespace's network. The serving thread is started only once binding has succeeded.
        NetworkPair::inNamespace(ns, [&] {
            m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_port = htons(53);
            ::inet_pton(AF_INET, address.c_str(), &addr.sin_addr);
            if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
                throw std::runtime_error("cannot listen for DNS at " + address);
        });
        m_thread = std::thread([this] { serve(); });
    }
    ~DnsRecorder()
    {
        // serve polls with a 100 ms limit, so it sees the flag and join returns within about that
        // time.
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }

    // Returns a copy under the lock, so the caller can inspect it while the serving thread keeps
    // appending.
    std::vector<std::string> questions()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_questions;
    }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            unsigned char query[512];
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t n =
                ::recvfrom(m_fd, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            // Shorter than the 12-byte DNS header, so the datagram is dropped.
            if (n < 12) continue;
            // The question's name: labels from byte 12 up to the empty one.
            const std::size_t length = static_cast<std::size_t>(n);
            std::string name;
            std::size_t at = 12;
            while (at < length && query[at] != 0 && at + 1 + query[at] <= length) {
                if (!name.empty()) name += '.';
                name.append(reinterpret_cast<const char*>(query + at + 1), query[at]);
                at += 1 + query[at];
            }
            // This is one past the zero byte plus the two type and two class bytes. If the name
            // never ended, or the type and class are cut off, the query is dropped without being
            // recorded.
            const std::size_t questionEnd = at + 5;  // the empty label, type, class
            if (questionEnd > length) continue;
            char source[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &from.sin_addr, source, sizeof source);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_questions.push_back(name + " from " + source);
            }
            // The question type is big-endian at at+1 and at+2, and the value 1 means an A record.
            const bool askedForA = query[at + 1] == 0 && query[at + 2] == 1;
            // Copying the header and question echoes the query's ID and question in the reply.
            std::vector<unsigned char> reply(query, query + questionEnd);
            reply[2] = 0x81;  // a response, recursion desired
            reply[3] = 0x80;  // recursion available, no error
            // Bytes 6 and 7 hold the answer count. Bytes 8 to 11 hold the authority and additional
            // counts and are cleared, since the reply carries nothing past the question.
            reply[6] = 0;
            reply[7] = askedForA ? 1 : 0;
            for (int i = 8; i < 12; ++i) reply[i] = 0;
            if (askedForA) {
                // The answer's name is a compression pointer to offset 12, the question's name. It
                // is followed by type A, class IN, a TTL of 60 s and a 4-byte data length.
                const unsigned char answer[] = {0xc0, 12, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4};
                reply.insert(reply.end(), std::begin(answer), std::end(answer));
                in_addr beyond{};
                ::inet_pton(AF_INET, RoutedNetwork::kBeyondAddress, &beyond);
                const auto* bytes = reinterpret_cast<const unsigned char*>(&beyond.s_addr);
                // s_addr is already in network byte order, so its four bytes are appended as they
                // are.
                reply.insert(reply.end(), bytes, bytes + 4);
            }
            ::sendto(m_fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
        }
    }

    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::string> m_questions;
};

// The source address a TCP listener on the beyond host sees on a connection made
// from the client namespace; "" when the connection is not made.
std::string sourceSeenBeyond(const RoutedNetwork& net)
{
    // The listener is bound in the server namespace to the beyond address with port 0. getsockname
    // then reads the port the kernel picked.
    int listener = -1;
    unsigned short port = 0;
    NetworkPair::inNamespace(net.server, [&] {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        ::inet_pton(AF_INET, RoutedNetwork::kBeyondAddress, &addr.sin_addr);
        if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 1) != 0)
            throw std::runtime_error("cannot listen on the beyond host");
        socklen_t length = sizeof addr;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &length);
        port = ntohs(addr.sin_port);
    });
    bool connected = false;
    NetworkPair::inNamespace(net.client, [&] {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // On Linux the send timeout also limits a blocking connect, so a connection with no way
        // through gives up after 5 s.
        timeval limit{5, 0};
        ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        ::inet_pton(AF_INET, RoutedNetwork::kBeyondAddress, &addr.sin_addr);
        // Without the tunnel the client has no route to the beyond host, so connect fails and the
        // function returns "".
        connected = ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(s);
    });
    std::string source;
    pollfd p{listener, POLLIN, 0};
    // The client has already closed its end, but the finished handshake stays queued, so accept
    // still yields the peer's address.
    if (connected && ::poll(&p, 1, 5000) == 1) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int accepted = ::accept4(listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        char text[INET_ADDRSTRLEN] = {};
        if (accepted >= 0 && ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text)) source = text;
        if (accepted >= 0) ::close(accepted);
    }
    ::close(listener);
    return source;
}

bool hasEnded(pid_t pid)
{
    // Gone, or a zombie nobody has reaped yet.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // A missing stat file means the process is gone.
    if (!std::getline(stat, line)) return true;
    // The state letter follows the last ')', because the command name in parentheses may itself
    // contain ')'. For example, "812 (openvpn) Z ..." counts as ended.
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && line.compare(close, 3, ") Z") == 0;
}

bvVPN::StartCommand startToServer()
{
    bvVPN::StartCommand start;
    // Points at the server's UDP endpoint on OpenVPNServer::kPort in the server namespace, reached
    // through the upstream router.
    start.addRemoteServer(bvNET::Endpoint(bvNET::IPv4Address::fromString(RoutedNetwork::kServerAddress),
                                          bvVPNRoad::OpenVPNServer::kPort, bvNET::IPProtocol::UDP));
    start.setCredentials(bvVPN::User(bvVPN::User::UserID(kUser), bvVPN::User::Password(kPassword)));
    start.setApplicationPath("/nonexistent/client");
    start.setResourcePath("/nonexistent/resources");
    return start;
}

// The last of the connection-state notifications up to Stopped (at most five); -1 for none.
std::int32_t lastStateUntilStopped(Client& client)
{
    std::vector<std::int32_t> types;
    // Collects at most five states and stops after Stopped. It also stops early when nothing
    // arrives within kConnectMs or the message is no connection-state notification. For example, a
    // Disconnecting state then Stopped returns Stopped, and silence returns -1.
    while (types.size() < 5 && (types.empty() || types.back() != Notification::Stopped)) {
        const auto state = boost::dynamic_pointer_cast<Notification>(client.receive(kConnectMs));
        if (!state) break;
        types.push_back(state->type());
    }
    return types.empty() ? -1 : types.back();
}

// The three ways the tunnel ends; each gets its own instance of the test.
enum class Ending { Stop, HelperKilled, OpenVPNKilled };

std::string endingName(const ::testing::TestParamInfo<Ending>& info)
{
    switch (info.param) {
    case Ending::Stop: return "Stop";
    case Ending::HelperKilled: return "HelperKilled";
    case Ending::OpenVPNKilled: return "OpenVPNKilled";
    }
    return "";
}

class RedirectRoad : public ::testing::TestWithParam<Ending>
{
protected:
    void SetUp() override
    {
        std::string why = bvVPNRoad::whyUnavailable();
        // A tool is checked only while nothing is missing yet, so the first missing requirement is
        // the one reported.
        for (const char* tool : {"/usr/bin/nsenter", "/usr/bin/getent"})
            if (why.empty() && ::access(tool, X_OK) != 0) why = std::string("needs ") + tool;
        BV_REQUIRE(why.empty() ? why : "redirect road test: " + why);
        for (const auto& folder : {dir / "pki", dir / "data", dir / "helper"})
            boost::filesystem::create_directories(folder);
        bvVPNRoad::makeTestPKI(dir / "pki");
        bvVPNRoad::installHelperData(dir / "data", dir / "pki");
        // Written before the helper starts and before the state is captured, so `before` includes
        // the original resolver.
        bvTest::writeFile(resolvConf(), kOriginalResolvConf);
        net.reset(new RoutedNetwork);
        dns.reset(new DnsRecorder(net->server, RoutedNetwork::kDnsAddress));
        // The server pushes a redirected default gateway and the DNS address, and it checks the
        // same user and password that startToServer sends.
        server.reset(new bvVPNRoad::OpenVPNServer(
            {net->server, RoutedNetwork::kServerAddress,
             {"redirect-gateway def1", std::string("dhcp-option DNS ") + RoutedNetwork::kDnsAddress}},
            dir / "pki", kUser, kPassword));
        // The links' IPv6 addresses (and their local routes) settle first.
        bvTest::waitUntil([this] {
            std::string tentative;
            bvVPNRoad::run({kIp, "-n", net->client, "-6", "addr", "show", "tentative"}, 5000, &tentative);
            return tentative.empty();
        }, 10000);
        // Captured only after the IPv6 addresses stop being tentative, so their settling cannot
        // make the later comparison differ.
        before = machineState();

        HelperProcess::Options options;
        options.dataFolder = dir / "data";
        // The helper runs behind the prefix that privateClientNamespace builds from the client
        // namespace, the test's resolv.conf and `tree`.
        options.prefix = bvDMNTest::privateClientNamespace(net->client, resolvConf(), tree);
        helper.reset(new HelperProcess(tree, options));
    }

    void TearDown() override
    {
        // The helper goes first so its OpenVPN ends while the server and namespaces still exist.
        // The network goes last because the DNS recorder and the server live in its namespaces.
        helper.reset();
        server.reset();
        dns.reset();
        net.reset();
    }

    boost::filesystem::path resolvConf() const { return dir / "resolv.conf"; }

    // What the tunnel changes on the client side and must give back.
    std::string machineState() const
    {
        std::string routes;
        std::string rules;
        bvVPNRoad::run({kIp, "-n", net->client, "route", "show", "table", "all"}, 5000, &routes);
        bvVPNRoad::run({kIp, "-n", net->client, "-4", "rule", "show"}, 5000, &rules);
        // IPv4 and IPv6 rules share one string, and a difference in either fails the comparison.
        bvVPNRoad::run({kIp, "-n", net->client, "-6", "rule", "show"}, 5000, &rules);
        return "--- routes:\n" + routes + "--- rules:\n" + rules + "--- resolv.conf:\n" +
               bvTest::readFile(resolvConf());
    }

    std::string diagnosis() const
    {
        return "--- helper log:\n" + helper->log() + "--- helper output:\n" + bvTest::readFile(tree.output) +
               "--- server log:\n" + bvTest::readFile(dir / "pki" / "server.log");
    }

    bvTest::TempDir dir{"bvdmn-redirect"};
    HelperTree tree{dir / "helper"};
    std::unique_ptr<RoutedNetwork> net;
    std::unique_ptr<DnsRecorder> dns;
    std::unique_ptr<bvVPNRoad::OpenVPNServer> server;
    std::unique_ptr<HelperProcess> helper;
    std::string before;
};

TEST_P(RedirectRoad, TheMachinesTrafficAndLookupsCrossTheTunnelAndItsRoutesAndResolverComeBackUnchanged)
{
    // The check before Start proves the beyond host is unreachable without the tunnel; otherwise
    // the source check later would show nothing.
    ASSERT_EQ("", sourceSeenBeyond(*net)) << "the host beyond the server is reachable without the tunnel";
    Client client(tree.socket);
    client.send(startToServer());
    const auto started = boost::dynamic_pointer_cast<bvVPN::StartedNotificationCommand>(client.receive(kConnectMs));
    ASSERT_TRUE(started) << diagnosis();
    const pid_t helperPid = helper->pid();
    // Exactly one openvpn child is expected. Its pid is kept for the ending by kill and for the
    // final wait.
    const std::vector<pid_t> openvpn = bvVPNRoad::childrenNamed(helperPid, "openvpn");
    ASSERT_EQ(1u, openvpn.size()) << diagnosis();

    std::string route;
    bvVPNRoad::run({kIp, "-n", net->client, "route", "get", RoutedNetwork::kBeyondAddress}, 5000, &route);
    EXPECT_NE(std::string::npos, route.find(" dev tun0 ")) << route << machineState();
    // The tunnel's own address, which only the tunnel carries back.
    std::string tunnelAddress;
    bvVPNRoad::run({kIp, "-n", net->client, "-4", "-o", "addr", "show", "dev", "tun0"}, 5000, &tunnelAddress);
    const std::string source = sourceSeenBeyond(*net);
    EXPECT_EQ(0u, source.rfind("198.19.0.", 0)) << "seen from '" << source << "'";
    // The `-o` output puts each address on one line as " inet <address>/<prefix>", so this ties
    // the source seen beyond to tun0's own address.
    EXPECT_NE(std::string::npos, tunnelAddress.find(" inet " + source + "/")) << tunnelAddress;

    // The helper's resolver (its own mount namespace) asks the pushed server, through the tunnel.
    const std::string name = "lookup-" + std::to_string(static_cast<int>(GetParam())) + ".vpn-road.example";
    // The name carries the ending's number, so each instance asks its own question. For example,
    // HelperKilled, the second value, asks lookup-1.vpn-road.example.
    std::string answer;
    bvVPNRoad::run({"/usr/bin/nsenter", "-t", std::to_string(helperPid), "-m", "-n", "/usr/bin/getent", "ahostsv4",
                    name},
                   15000, &answer);
    // getent's first line starts with the resolved address and a space, which must be the beyond
    // host's.
    EXPECT_EQ(0u, answer.rfind(std::string(RoutedNetwork::kBeyondAddress) + " ", 0)) << answer;
    const std::vector<std::string> asked = dns->questions();
    // The question must have come from the tunnel's address, which proves the lookup crossed the
    // tunnel.
    EXPECT_NE(asked.end(), std::find(asked.begin(), asked.end(), name + " from " + source))
        << ::testing::PrintToString(asked);

    switch (GetParam()) {
    case Ending::Stop:
        client.send(bvVPN::StopCommand());
        EXPECT_EQ(Notification::Stopped, lastStateUntilStopped(client)) << diagnosis();
        break;
    case Ending::HelperKilled:
        ::kill(helperPid, SIGKILL);
        // A helper killed by SIGKILL is expected to report 137, that is 128 + 9.
        EXPECT_EQ(128 + SIGKILL, helper->waitExit(10000));
        break;
    case Ending::OpenVPNKilled:
        // Signals the recorded openvpn pid, which must still be the helper's child by that name.
        ASSERT_TRUE(bvVPNRoad::signalChildNamed(openvpn.front(), helperPid, "openvpn", SIGKILL));
        EXPECT_EQ(Notification::Stopped, lastStateUntilStopped(client)) << diagnosis();
        break;
    }
    // Waits for OpenVPN to end, counting a zombie as ended.
    EXPECT_TRUE(bvTest::waitUntil([&] { return hasEnded(openvpn.front()); }, kRestoreMs)) << diagnosis();
    // This wait's result is ignored, so a mismatch is reported by the EXPECT_EQ below, which shows
    // both states and the logs.
    bvTest::waitUntil([&] { return machineState() == before; }, kRestoreMs);
    EXPECT_EQ(before, machineState()) << diagnosis();
}

// Runs the test once for each ending, named through endingName.
INSTANTIATE_TEST_SUITE_P(Endings, RedirectRoad,
                         ::testing::Values(Ending::Stop, Ending::HelperKilled, Ending::OpenVPNKilled), endingName);

}  // namespace
