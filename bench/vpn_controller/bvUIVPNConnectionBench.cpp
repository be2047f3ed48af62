// The controller's start() to connected, next to the helper's own start to
// connected (a bare client's Start to its started notification), against the
// same real OpenVPN server in the road test's namespaces. Prints the medians of
// five runs each and their ratio. Needs root and /dev/net/tun.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include <QApplication>
#include <QTest>
#include <boost/filesystem/operations.hpp>

#include "components/core/bvCORSha1.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace {

using Clock = std::chrono::steady_clock;
using bvVPNRoad::NetworkPair;
// Five runs of each kind, so the median below is the third fastest.
constexpr int kRuns = 5;
// Each wait for a connection, a controller signal or a helper message gives up after 90 seconds.
constexpr int kConnectMs = 90000;

// Takes the vector by value, so sorting leaves the caller's list in run order. With an even count
// it would return the upper of the two middle values. Both vectors hold kRuns entries here,
// because any failed run returns before the medians are taken.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The discovery reply the mock web API hands the controller: a single server, the road test's
// server address on UDP 1194. This makes the controller runs connect to the same server the helper
// runs use.
std::string liveServer()
{
    return R"({"current_time":1800000000,"requester_geo":{"country_code":"DE"},"ips":[{"ip":")" +
           std::string(NetworkPair::kServerAddress) + R"(","udp_ports":[1194],"geo":{"country_code":"DE"}}]})";
}

// The next message of type T, passing over others; null when none comes in time.
template <typename T>
boost::shared_ptr<T> receiveAs(bvDMNTest::Client& client)
{
    // Passes over at most 20 messages. A receive that times out ends the search at once with null,
    // so the wait can last up to 20 times kConnectMs.
    for (int i = 0; i < 20; ++i) {
        const auto command = client.receive(kConnectMs);
        if (!command)
            return nullptr;
        // The cast yields null for messages of any other type, and those are dropped.
        if (const auto wanted = boost::dynamic_pointer_cast<T>(command))
            return wanted;
    }
    return nullptr;
}

}  // namespace

static int runProgram(int argc, char** argv)
{
    // The offscreen platform lets QApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string why = bvVPNRoad::whyUnavailable();
    // Skipping returns 0, so a machine without root or the tun device reports no failure.
    if (!why.empty()) {
        std::printf("bench_vpn_controller skipped: %s\n", why.c_str());
        return 0;
    }
    bvAPITest::ClientEnvironment::setUp();
    std::vector<double> controllerRuns;
    std::vector<double> helperRuns;
    // Caught here so the namespaces, the server and the helper are removed on the way out.
    try {
        bvTest::TempDir dir("bvbench-ctl");
        for (const auto& folder : {dir / "pki", dir / "data", dir / "helper"})
            boost::filesystem::create_directories(folder);
        bvVPNRoad::makeTestPKI(dir / "pki");
        bvVPNRoad::installHelperData(dir / "data", dir / "pki");
        bvTest::writeFile(dir / "resolv.conf", "nameserver 198.18.255.1\n");
        NetworkPair net;
        // The server accepts the SHA-1 of the device ID as user name and the device password. The
        // helper runs below send the same pair, so both kinds of run authenticate alike.
        const bvACC::Device device{bvACC::DeviceID("device-bench"), bvACC::Password("bench pass")};
        const std::string user = bvCOR::Sha1(device.id().toString()).str();
        bvVPNRoad::OpenVPNServer server(net, dir / "pki", user, device.password().toString());
        bvDMNTest::HelperTree tree(dir / "helper");
        bvDMNTest::HelperProcess::Options options;
        options.dataFolder = dir / "data";
        // Runs the helper in the client namespace under a private mount namespace, with a fresh
        // /run and the test's resolv.conf bound over /etc/resolv.conf. The path after the script
        // becomes "$0", and exec "$@" runs whatever follows the prefix.
        options.prefix = {"/usr/sbin/ip", "netns", "exec", net.clientNs(), "/usr/bin/unshare", "--mount",
                          "--propagation", "private", "/bin/sh", "-c",
                          "mount -t tmpfs -o mode=0755 tmpfs /run && mount --bind \"$0\" /etc/resolv.conf && "
                          "exec \"$@\"",
                          (dir / "resolv.conf").string()};
        bvDMNTest::HelperProcess helper(tree, options);

        // Connected first: the helper ends with its last client, and its socket with it.
        bvDMNTest::Client client(tree.socket);
        {
            // Scoped so the controller and its rig are destroyed before the helper runs, while the
            // bare client stays connected.
            bvUITest::ControllerRig rig(tree.socket.string());
            rig.device = device;
            rig.api().setReply(bvUITest::ControllerRig::kDiscoverPath, bvTest::MockWebApi::success(liveServer()));
            for (int run = 1; run <= kRuns; ++run) {
                const auto start = Clock::now();
                rig.controller().start(device, nullptr, true);
                if (!rig.waitForSignal("connected", run, kConnectMs)) {
                    std::printf("controller run %d did not connect\n", run);
                    return 1;
                }
                // Only start() to the connected signal is timed; stopping and the wait for
                // disconnected fall outside it.
                controllerRuns.push_back(msSince(start));
                rig.controller().stop();
                rig.waitForSignal("disconnected", run, kConnectMs);
            }
        }

        // Passes over what the helper told every client about the controller's runs.
        while (client.receive(500)) {
        }
        for (int run = 1; run <= kRuns; ++run) {
            // A Start carrying only the remote endpoint and the same credentials, timed from send
            // to the first started notification.
            bvVPN::StartCommand start;
            start.addRemoteServer(bvNET::Endpoint(bvNET::IPv4Address::fromString(NetworkPair::kServerAddress), 1194,
                                                  bvNET::IPProtocol::UDP));
            start.setCredentials(bvVPN::User(bvVPN::User::UserID(user), bvVPN::User::Password("bench pass")));
            const auto begin = Clock::now();
            client.send(start);
            if (!receiveAs<bvVPN::StartedNotificationCommand>(client)) {
                std::printf("helper run %d did not connect\n", run);
                return 1;
            }
            helperRuns.push_back(msSince(begin));
            client.send(bvVPN::StopCommand());
            // Waits through up to 20 messages for Stopped. A timeout, or any message that is not a
            // state notification, also ends the wait, because the cast then yields null.
            for (int i = 0; i < 20; ++i) {
                const auto state = boost::dynamic_pointer_cast<bvVPN::ConnectionStateNotificationCommand>(
                    client.receive(kConnectMs));
                if (!state || state->type() == bvVPN::ConnectionStateNotificationCommand::Stopped)
                    break;
            }
        }
    } catch (const std::exception& error) {
        std::printf("bench_vpn_controller failed: %s\n", error.what());
        return 1;
    }
    bvAPITest::ClientEnvironment::tearDown();

    // A ratio above 1 is the time the controller adds on top of the helper's own start.
    const double controller = median(controllerRuns);
    const double helper = median(helperRuns);
    std::printf("controller start() to connected, median of %d: %.1f ms\n", kRuns, controller);
    std::printf("helper Start to started notification, median of %d: %.1f ms\n", kRuns, helper);
    std::printf("ratio controller/helper: %.2f\n", controller / helper);
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
