// The engine on the road: a real OpenVPN server in one network namespace, the VPN
// service in another, joined by a veth pair. Needs root and /dev/net/tun.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

using bvVPNRoad::NetworkPair;

// The one user name and password the test server is built with in SetUp; connect() sends them by
// default, and the wrong-password test changes only the password.
const char* const kUser = "dev-1234";
const char* const kPassword = "s3cret";
// SetUp writes this to the service's resolv.conf before the service starts, so an exact comparison
// with it tells whether the pushed DNS was later taken back out.
const char* const kOriginalResolvConf = "nameserver 198.18.255.1\n";
// Nothing listens on this TCP port: the first endpoint never answers.
const std::string kDeadEndpoint = std::string("tcp:") + NetworkPair::kServerAddress + ":1195";
// In the proto:address:port form the start command takes; its port is OpenVPNServer::kPort, and
// "EV connected" names this address and port.
const std::string kServerEndpoint = std::string("udp:") + NetworkPair::kServerAddress + ":1194";

// The bound for "EV connected", longer than kEventMs: connect() offers the dead endpoint first,
// and the attempt must move past it before the real server can answer.
constexpr int kConnectMs = 60000;
// The intruder's descriptor that says it has begun to watch.
constexpr int kIntruderStartedFd = 3;
// The bound for every other awaited line; a bound of 0 elsewhere only searches what the service
// has already written.
constexpr int kEventMs = 30000;

// Each test gets a fresh temporary folder, PKI, namespace pair, OpenVPN server and service
// process, so no test sees another's state.
class RoadTest : public ::testing::Test
{
protected:
    // The order matters: the PKI must exist before installHelperData copies from it, resolv.conf
    // before the service mounts it, and the namespaces before the server and service that run
    // inside them.
    void SetUp() override
    {
        const std::string why = bvVPNRoad::whyUnavailable();
        // whyUnavailable() gives "" when the road can be built; only a real reason gets the
        // prefix, so an empty one reaches BV_REQUIRE unchanged.
        BV_REQUIRE(why.empty() ? why : "VPN road test: " + why);
        boost::filesystem::create_directories(pki());
        boost::filesystem::create_directories(data());
        // One drop folder per user id; the service runs as root, so "0" is where the cipher test
        // writes cipher.ovpn.
        boost::filesystem::create_directories(drop() / "0");
        ::chmod((drop() / "0").c_str(), 0700);
        bvVPNRoad::makeTestPKI(pki());
        bvVPNRoad::installHelperData(data(), pki());
        bvTest::writeFile(resolvConf(), kOriginalResolvConf);
        net.reset(new NetworkPair);
        server.reset(new bvVPNRoad::OpenVPNServer(*net, pki(), kUser, kPassword));
        service.reset(new bvVPNRoad::ServiceProcess(
            *net, {data(), dir / "connection", drop(), resolvConf(), dir / "service.out"}));
        // No test sends a command before the service reports ready; on failure the dump carries
        // the service, OpenVPN and server output.
        ASSERT_GE(child().waitForLine("EV ready", kEventMs), 0) << diagnosis();
    }

    // Reverse order of construction: the service and its OpenVPN end before the server, and both
    // before the namespaces they live in are removed.
    void TearDown() override
    {
        service.reset();
        server.reset();
        net.reset();
    }

    boost::filesystem::path pki() const { return dir / "pki"; }
    boost::filesystem::path data() const { return dir / "data"; }
    boost::filesystem::path drop() const { return dir / "drop"; }
    boost::filesystem::path resolvConf() const { return dir / "resolv.conf"; }
    // Valid only after SetUp has built the service.
    bvVPNRoad::Child& child() { return service->child(); }

    // Joins the service's lines, OpenVPN's own output and the server log, so every failure message
    // shows all three sides of the attempt.
    std::string diagnosis()
    {
        return "--- service:\n" + child().dump() + "--- openvpn output:\n" + bvTest::readFile(dir / "service.out") +
               "--- server log:\n" + bvTest::readFile(pki() / "server.log");
    }

    // The index of the line, or a failure naming what is missing.
    int expectLine(const std::string& text, int timeoutMs = kEventMs, std::size_t from = 0)
    {
        // A missing line records a failure but does not end the test and returns -1; callers that
        // cannot go on without the line wrap this call in ASSERT_GE.
        const int at = child().waitForLine(text, timeoutMs, from);
        EXPECT_GE(at, 0) << "missing: " << text << "\n" << diagnosis();
        return at;
    }

    int connect(const std::string& user = kUser, const std::string& password = kPassword)
    {
        // The dead endpoint comes first, so every connect also checks that the service gives it up
        // and moves on to the real server.
        child().send("start " + user + " " + password + " " + kDeadEndpoint + " " + kServerEndpoint);
        return expectLine("EV connected", kConnectMs);
    }

    // Declared before the three pointers, so it is destroyed after them: the processes using its
    // files end before the folder is removed.
    bvTest::TempDir dir{"bvroad"};
    std::unique_ptr<NetworkPair> net;
    std::unique_ptr<bvVPNRoad::OpenVPNServer> server;
    std::unique_ptr<bvVPNRoad::ServiceProcess> service;
};

// A TCP connection from the client namespace to a listener on the server's tunnel
// address: only the tunnel leads there.
bool tcpCrossesTunnel(const NetworkPair& net)
{
    // The listener lives in the server namespace, and the client reaches it from the client
    // namespace; the two namespaces are only joined through the tunnel address.
    int listener = -1;
    unsigned short port = 0;
    NetworkPair::inNamespace(net.serverNs(), [&] {
        // A socket made on the namespace's thread stays in that namespace, so the listener can
        // still be used after inNamespace returns.
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        ::inet_pton(AF_INET, NetworkPair::kServerTunnelAddress, &addr.sin_addr);
        // Port 0 in addr lets the kernel choose a free port; getsockname below reads back which
        // one it chose.
        if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 1) != 0)
            throw std::runtime_error("cannot listen on the tunnel address");
        socklen_t len = sizeof addr;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    });
    bool crossed = false;
    NetworkPair::inNamespace(net.clientNs(), [&] {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // On Linux a blocking connect also honours SO_SNDTIMEO, so a missing route fails after 10
        // s instead of the kernel's much longer default.
        timeval limit{10, 0};
        ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        ::inet_pton(AF_INET, NetworkPair::kServerTunnelAddress, &addr.sin_addr);
        // Crossing needs both a completed connect and one byte sent.
        crossed = ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                  ::send(s, "x", 1, MSG_NOSIGNAL) == 1;
        ::close(s);
    });
    // Accepting only after a successful connect keeps the blocking accept4 from waiting forever;
    // the backlog of 1 still holds the connection after the client has closed its end.
    if (crossed) {
        const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        char c = 0;
        // Receiving the 'x' proves that data, not just the handshake, went through the tunnel.
        crossed = accepted >= 0 && ::recv(accepted, &c, 1, 0) == 1 && c == 'x';
        if (accepted >= 0) ::close(accepted);
    }
    ::close(listener);
    return crossed;
}

TEST_F(RoadTest, ConnectsThroughTheSecondServerCarriesTrafficAndStopsCleanly)
{
    const int connected = connect();
    ASSERT_GE(connected, 0);
    // Names the second endpoint: the dead first one was given up.
    EXPECT_EQ(child().lines()[connected], std::string("EV connected ") + NetworkPair::kServerAddress + ":1194");
    EXPECT_TRUE(tcpCrossesTunnel(*net)) << diagnosis();
    EXPECT_NE(bvTest::readFile(resolvConf()).find(std::string("nameserver ") + NetworkPair::kPushedDns),
              std::string::npos)
        << bvTest::readFile(resolvConf()) << diagnosis();
    EXPECT_NE(net->clientLinks().find("tun"), std::string::npos);

    // Only lines written after this index count, so lines from the connect cannot satisfy the
    // checks that follow the stop.
    const std::size_t mark = child().lines().size();
    child().send("stop");
    const int returned = expectLine("EV returned stop", kEventMs, mark);
    ASSERT_GE(returned, 0);
    // A bound of 0: once "EV returned stop" has arrived, these lines must already be written.
    const int requested = expectLine("VPNService: Requesting VPN Shutdown...", 0, mark);
    const int status = expectLine("OpenVPN disconnected with status 0", 0, mark);
    const int disconnected = expectLine("EV disconnected", 0, mark);
    // stopped is raised on the management thread as stop() returns.
    const int stopped = expectLine("EV stopped", kEventMs, mark);
    expectLine("VPNService: VPN Shutdown properly", 0, mark);
    EXPECT_LT(requested, status);
    EXPECT_LT(disconnected, stopped);
    // The tun link must be gone and resolv.conf back byte for byte.
    EXPECT_EQ(net->clientLinks().find("tun"), std::string::npos) << net->clientLinks();
    EXPECT_EQ(bvTest::readFile(resolvConf()), kOriginalResolvConf);
    // OpenVPN leaving as told is no cause for alarm.
    EXPECT_LT(child().waitForLine("LOG WARN ipc", 0, mark), 0) << diagnosis();
    EXPECT_LT(child().waitForLine("LOG WARN vpn", 0, mark), 0) << diagnosis();
}

TEST_F(RoadTest, WrongPasswordEndsInAuthenticationFailureAndStopped)
{
    // Only the real server is offered, so the failure cannot come from the dead endpoint.
    child().send(std::string("start ") + kUser + " wrong " + kServerEndpoint);
    const int failed = expectLine("EV authfailed");
    const int none = expectLine("No connectable VPN servers!");
    const int disconnected = expectLine("EV disconnected");
    const int stopped = expectLine("EV stopped");
    EXPECT_LT(failed, none);
    EXPECT_LT(none, disconnected);
    EXPECT_LT(disconnected, stopped);
    EXPECT_LT(child().waitForLine("EV connected", 0), 0);
}

TEST_F(RoadTest, CancelWhileStartingReportsOnlyStopped)
{
    // Only the dead server: OpenVPN keeps trying until cancelled.
    child().send(std::string("start ") + kUser + " " + kPassword + " " + kDeadEndpoint);
    // Nothing listens on TCP 1195, so each try is refused; waiting for that makes sure the attempt
    // is under way before cancelling.
    ASSERT_GE(expectLine("Connection refused"), 0);
    const std::size_t mark = child().lines().size();
    child().send("cancel");
    ASSERT_GE(expectLine("EV returned cancel", kEventMs, mark), 0);
    const int requested = expectLine("VPNService: Requesting VPN Connection Cancellation...", 0, mark);
    const int stopped = expectLine("EV stopped", kEventMs, mark);
    expectLine("VPNService: VPN Connection Cancelled properly", 0, mark);
    EXPECT_LT(requested, stopped);
    // A cancel before any connection brings "EV stopped" but no "EV disconnected".
    EXPECT_LT(child().waitForLine("EV disconnected", 0, mark), 0);
    EXPECT_LT(child().waitForLine("EV connected", 0), 0);
    // -1: no OpenVPN process is left behind.
    EXPECT_EQ(service->openVPNPid(), -1);
}

TEST_F(RoadTest, OpenVPNKilledWhileConnectedIsADisconnectAndTheDNSIsRestored)
{
    ASSERT_GE(connect(), 0);
    // Confirms connect changed the file, so the restore check below is meaningful.
    ASSERT_NE(bvTest::readFile(resolvConf()), kOriginalResolvConf);
    const pid_t openvpn = service->openVPNPid();
    ASSERT_GT(openvpn, 0);
    const std::size_t mark = child().lines().size();
    // signalOpenVPN only signals while that pid is still the service's openvpn child; 137 below is
    // 128 + 9, SIGKILL's number on Linux.
    ASSERT_TRUE(service->signalOpenVPN(openvpn, SIGKILL));
    const int status = expectLine("OpenVPN disconnected with status 137", kEventMs, mark);
    const int disconnected = expectLine("EV disconnected", kEventMs, mark);
    const int stopped = expectLine("EV stopped", kEventMs, mark);
    EXPECT_LT(status, disconnected);
    EXPECT_LT(disconnected, stopped);
    // The down script never ran: the helper put the resolver back itself.
    expectLine("Restored the DNS settings", 0, mark);
    EXPECT_EQ(bvTest::readFile(resolvConf()), kOriginalResolvConf);
    // Stopped again: a new start connects.
    ASSERT_GE(connect(), 0);
}

// The real OpenVPN runs with what is merged: a server's suite list loses its
// broken suites and keeps the rest, HMAC-SHA1 is taken, and a line that is
// unsafe, has nothing strong left or would stop OpenVPN ends the attempt before
// OpenVPN runs.
TEST_F(RoadTest, CipherFileIsMergedWithItsStrongSettingsOnly)
{
    // One cipher file, whether a connection must follow, a log line that must appear, and text the
    // written client.ovpn must hold (null when no connection follows).
    struct Case
    {
        const char* cipher;
        bool connects;
        const char* logLine;
        const char* given;  // what the written configuration holds of it
    };
    const Case cases[] = {
        {"up /bin/sh\n", false, "Refusing cipher configuration line: 'up /bin/sh'", nullptr},
        {"cipher none\n", false, "Refusing cipher configuration line: 'cipher none'", nullptr},
        // A line that would forge a log line of its own shows escaped.
        {"auth SHA256\rLOG ERROR vpn forged\n", false,
         "Refusing cipher configuration line: 'auth SHA256\\x0dLOG ERROR vpn forged'", nullptr},
        // Nothing strong left once the broken suites are out.
        {"tls-cipher TLS-ECDHE-RSA-WITH-RC4-128-SHA:TLS-RSA-WITH-3DES-EDE-CBC-SHA\n", false,
         "Refusing cipher configuration line: 'tls-cipher TLS-ECDHE-RSA-WITH-RC4-128-SHA:TLS-RSA-WITH-3DES-EDE-CBC-SHA'",
         nullptr},
        // OpenSSL takes nothing from this list: OpenVPN would stop at it.
        {"tls-cipher ECDHE-RSA-AES256-GCM-SHA384:-ALL\n", false,
         "Refusing cipher configuration line: 'tls-cipher ECDHE-RSA-AES256-GCM-SHA384:-ALL'", nullptr},
        {"cipher AES-256-GCM\nauth SHA256\ntls-version-min 1.2\n", true, "OpenVPN state: Connected",
         "cipher AES-256-GCM\nauth SHA256\ntls-version-min 1.2\n"},
        {"cipher AES-256-GCM\ntls-version-min 1.2 or-highest\ntls-cipher ECDHE+AESGCM:!SHA1\n", true,
         "OpenVPN state: Connected", "cipher AES-256-GCM\ntls-version-min 1.2 or-highest\ntls-cipher ECDHE+AESGCM:!SHA1"},
        {"tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:TLS-DHE-RSA-WITH-AES-256-CBC-SHA256:"
         "TLS-ECDHE-RSA-WITH-3DES-EDE-CBC-SHA:ALL\nauth SHA1\ntls-version-min 1.2\n",
         true, "Leaving out weak TLS cipher suites: 'TLS-ECDHE-RSA-WITH-3DES-EDE-CBC-SHA'",
         // ALL stays, with the broken classes it would take in excluded after it.
         "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384:TLS-DHE-RSA-WITH-AES-256-CBC-SHA256:ALL:!"},
    };
    // All cases run in turn on one service; each case must leave it stopped for the next start, by
    // sending stop or by waiting for "EV stopped".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cipher);
        // The service runs as root, whose drop folder is "0".
        bvTest::writeFile(drop() / "0" / "cipher.ovpn", c.cipher);
        // Per-case mark, so lines from earlier cases never match.
        const std::size_t mark = child().lines().size();
        child().send("start " + std::string(kUser) + " " + kPassword + " " + kServerEndpoint);
        EXPECT_GE(expectLine(c.logLine, kConnectMs, mark), 0);
        if (c.connects) {
            ASSERT_GE(expectLine("EV connected", kConnectMs, mark), 0);
            // The configuration the service wrote for OpenVPN; c.given only needs to appear
            // somewhere inside it.
            const std::string written = bvTest::readFile(dir / "connection" / "client.ovpn");
            EXPECT_NE(std::string::npos, written.find(c.given)) << written;
            child().send("stop");
            ASSERT_GE(expectLine("EV returned stop", kEventMs, mark), 0);
        } else {
            EXPECT_GE(expectLine("EV disconnected", kEventMs, mark), 0);
            EXPECT_GE(expectLine("EV stopped", kEventMs, mark), 0);
            EXPECT_LT(child().waitForLine("EV connected", 0, mark), 0);
            // The refused line ends the attempt without any OpenVPN process left.
            EXPECT_EQ(service->openVPNPid(), -1);
        }
    }
}

TEST_F(RoadTest, LocalIntrudersReceiveNothingAndOpenVPNStillConnects)
{
    // The management socket the service opens for OpenVPN in its connection folder.
    const std::string socketPath = (dir / "connection" / "management").native();
    // One intruder as another user, one as root in a process of its own; both race
    // every new listener for the whole attempt, closing some connections at once
    // and holding others silently.
    const boost::filesystem::path userReport = dir / "intruder-user.out";
    const boost::filesystem::path rootReport = dir / "intruder-root.out";
    // Runs in the client namespace under user and group 65534 with no extra groups; the second
    // Child is the same program as root.
    bvVPNRoad::Child user({"/usr/sbin/ip", "netns", "exec", net->clientNs(), "/usr/bin/setpriv", "--reuid=65534",
                           "--regid=65534", "--clear-groups", "--", BV_ROAD_INTRUDER, socketPath, "12000"},
                          userReport, kIntruderStartedFd);
    bvVPNRoad::Child root({"/usr/sbin/ip", "netns", "exec", net->clientNs(), BV_ROAD_INTRUDER, socketPath, "12000"},
                          rootReport, kIntruderStartedFd);
    // Both must be watching before the listener opens, or OpenVPN may take it first.
    ASSERT_GE(user.waitForLine("started", kEventMs), 0) << bvTest::readFile(userReport);
    ASSERT_GE(root.waitForLine("started", kEventMs), 0) << bvTest::readFile(rootReport);
    const std::size_t mark = child().lines().size();
    const int connected = connect();
    ASSERT_GE(connected, 0);
    EXPECT_TRUE(tcpCrossesTunnel(*net)) << diagnosis();
    // Closes their input and waits up to 30 s so their reports are complete before being read.
    user.finish(30000);
    root.finish(30000);
    const std::string userSaw = bvTest::readFile(userReport);
    const std::string rootSaw = bvTest::readFile(rootReport);
    // Each report must begin with "bytes 0 ", that is, nothing was read from the socket.
    EXPECT_EQ(userSaw.compare(0, 8, "bytes 0 "), 0) << userSaw;
    EXPECT_EQ(rootSaw.compare(0, 8, "bytes 0 "), 0) << rootSaw;
    // Going by the failure messages, " unix 0 " means the socket was never reached: the other
    // user's report must show it, root's must not.
    EXPECT_NE(userSaw.find(" unix 0 "), std::string::npos) << "another user reached the socket: " << userSaw;
    EXPECT_EQ(rootSaw.find(" unix 0 "), std::string::npos) << "root never reached the socket: " << rootSaw;
    // The service logs that it turned root's connection away.
    expectLine("Refused a connection from pid ", 0, mark);
    // The socket's path must never appear in the service's lines.
    const int named = child().waitForLine(socketPath, 0, mark);
    EXPECT_LT(named, 0) << "the socket is named in the log: " << (named >= 0 ? child().lines()[named] : "");
}

TEST_F(RoadTest, ADeadServerEndsTheAttemptAtItsDeadline)
{
    // The first number is the attempt's deadline and the second the stop grace, both in
    // milliseconds, as the lines expected below show.
    child().send("settings 4000 1000");
    ASSERT_GE(expectLine("EV returned settings"), 0);
    const std::size_t mark = child().lines().size();
    child().send(std::string("start ") + kUser + " " + kPassword + " " + kDeadEndpoint);
    expectLine("The connection attempt did not succeed within 4000 milliseconds.", kEventMs, mark);
    const int disconnected = expectLine("EV disconnected", kEventMs, mark);
    const int stopped = expectLine("EV stopped", kEventMs, mark);
    EXPECT_LT(disconnected, stopped);
    EXPECT_EQ(service->openVPNPid(), -1);
}

TEST_F(RoadTest, StopEndsAnOpenVPNThatNoLongerAnswers)
{
    // A 90 s deadline cannot end the connect itself; only the 1000 ms stop grace is under test.
    child().send("settings 90000 1000");
    ASSERT_GE(expectLine("EV returned settings"), 0);
    ASSERT_GE(connect(), 0);
    const pid_t openvpn = service->openVPNPid();
    ASSERT_GT(openvpn, 0);
    // A stopped process does not act on SIGTERM, so only a kill can end it; 137 = 128 + 9
    // (SIGKILL) below shows it was killed.
    ASSERT_TRUE(service->signalOpenVPN(openvpn, SIGSTOP));  // wedged: reads no command, ends on no SIGTERM
    const std::size_t mark = child().lines().size();
    child().send("stop");
    expectLine("did not stop within 1000 milliseconds; sending SIGTERM.", kEventMs, mark);
    expectLine("OpenVPN disconnected with status 137", kEventMs, mark);
    const int disconnected = expectLine("EV disconnected", kEventMs, mark);
    const int stopped = expectLine("EV stopped", kEventMs, mark);
    // Its position is not checked: unlike the plain stop test, this one only needs the stop to
    // return.
    expectLine("EV returned stop", kEventMs, mark);
    EXPECT_LT(disconnected, stopped);
    EXPECT_EQ(service->openVPNPid(), -1);
    EXPECT_EQ(bvTest::readFile(resolvConf()), kOriginalResolvConf);
}

}  // namespace
