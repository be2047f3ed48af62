// Time from the service's start() to connected, next to a bare openvpn with the
// same connection reaching "Initialization Sequence Completed", both in the road
// test's namespaces against the same real OpenVPN server. Prints both medians of
// five runs and their ratio. Needs root and /dev/net/tun.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include <boost/filesystem/operations.hpp>

#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
const char* const kUser = "dev-1234";
const char* const kPassword = "s3cret";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main()
{
    const std::string why = bvVPNRoad::whyUnavailable();
    if (!why.empty()) {
        std::printf("bench_vpn_connect skipped: %s\n", why.c_str());
        return 0;
    }
    bvTest::TempDir dir("bvbench");
    const boost::filesystem::path pki = dir / "pki";
    const boost::filesystem::path data = dir / "data";
    boost::filesystem::create_directories(pki);
    boost::filesystem::create_directories(data);
    boost::filesystem::create_directories(dir / "drop");
    bvVPNRoad::makeTestPKI(pki);
    bvVPNRoad::installHelperData(data, pki);
    bvTest::writeFile(dir / "resolv.conf", "nameserver 198.18.255.1\n");
    bvVPNRoad::NetworkPair net;
    bvVPNRoad::OpenVPNServer server(net, pki, kUser, kPassword);
    const std::string remote = std::string(bvVPNRoad::NetworkPair::kServerAddress) + ":1194";

    std::vector<double> service;
    {
        bvVPNRoad::ServiceProcess process(
            net, {data, dir / "connection", dir / "drop", dir / "resolv.conf", dir / "service.out"});
        bvVPNRoad::Child& child = process.child();
        if (child.waitForLine("EV ready", 30000) < 0) {
            std::printf("the service did not start:\n%s", child.dump().c_str());
            return 1;
        }
        for (int i = 0; i < kRuns; ++i) {
            const std::size_t mark = child.lines().size();
            const Clock::time_point start = Clock::now();
            child.send(std::string("start ") + kUser + " " + kPassword + " udp:" + remote);
            if (child.waitForLine("EV connected", 60000, mark) < 0) {
                std::printf("no connection:\n%s", child.dump().c_str());
                return 1;
            }
            service.push_back(msSince(start));
            child.send("stop");
            child.waitForLine("EV stopped", 30000, mark);
            child.waitForLine("EV returned stop", 30000, mark);
        }
    }

    // The same connection for a bare openvpn: the template, the CA and the block the
    // service writes, credentials from a file; no scripts, which would touch the
    // machine's resolv.conf outside the service's private mount namespace.
    bvTest::writeFile(dir / "auth.txt", std::string(kUser) + "\n" + kPassword + "\n");
    ::chmod((dir / "auth.txt").c_str(), 0600);
    bvTest::writeFile(dir / "bare.ovpn", bvTest::readFile(data / "client.ovpn") + "\nca ca.crt\nhand-window 15\n" +
                                             "auth-user-pass " + (dir / "auth.txt").native() + "\n" +
                                             "\n<connection>\nremote " + bvVPNRoad::NetworkPair::kServerAddress +
                                             "\nport 1194\nproto udp\n</connection>\n");
    std::vector<double> bare;
    for (int i = 0; i < kRuns; ++i) {
        const boost::filesystem::path log = dir / ("bare" + std::to_string(i) + ".log");
        const Clock::time_point start = Clock::now();
        bvVPNRoad::Child openvpn({"/usr/sbin/ip", "netns", "exec", net.clientNs(), "/usr/sbin/openvpn", "--cd",
                                  data.native(), "--config", (dir / "bare.ovpn").native(), "--single-session",
                                  "--ping", "10", "--ping-restart", "15"},
                                 log);
        while (bvTest::readFile(log).find("Initialization Sequence Completed") == std::string::npos) {
            if (msSince(start) > 60000) {
                std::printf("bare openvpn did not connect:\n%s", bvTest::readFile(log).c_str());
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        bare.push_back(msSince(start));
        ::kill(openvpn.pid(), SIGTERM);
        openvpn.finish(10000);
    }

    const double serviceMedian = median(service);
    const double bareMedian = median(bare);
    std::printf("start() to connected, median of %d: %.1f ms\n", kRuns, serviceMedian);
    std::printf("bare openvpn to Initialization Sequence Completed, median of %d: %.1f ms\n", kRuns, bareMedian);
    std::printf("ratio service/bare: %.2f\n", serviceMedian / bareMedian);
    return 0;
}
