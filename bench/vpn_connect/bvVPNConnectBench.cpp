// Time from the service's start() to connected, next to a bare openvpn with the
// same connection reaching "Initialization Sequence Completed", both in the road
// test's namespaces against the same real OpenVPN server. The bare run is given the
// same up/down scripts and runs in a private mount namespace made like the
// service's (an empty /run, the test's resolv.conf), and its clock starts once that
// namespace is ready; the two alternate. Prints both medians of nine runs, their
// ratio, the timestamped trace of the service's last attempt with its phases; and
// the resident memory of the
// idle helper (the built program, one client served) next to that of the connected
// openvpn. Needs root and /dev/net/tun.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <utility>

#include <boost/filesystem/operations.hpp>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 9;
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

// A field of /proc/<pid>/status ("VmRSS", "Threads"), as a number; -1 when unknown.
long statusField(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// The helper as installed runs it, once it has served one client and gone idle.
void printIdleHelper(const boost::filesystem::path& root, long openVPNKilobytes)
{
    const bvDMNTest::HelperTree tree(root);
    bvDMNTest::HelperProcess helper(tree);
    bvDMNTest::Client client(tree.socket);
    client.send(bvAPP::RestoreStateCommand());
    if (!client.receive()) {
        std::printf("the helper did not answer\n");
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::printf("resident memory: idle helper %ld kB (%ld threads), connected openvpn %ld kB\n",
                statusField(helper.pid(), "VmRSS"), statusField(helper.pid(), "Threads"), openVPNKilobytes);
    client.close();
    helper.waitExit(20000);
}

// The lines of one attempt that show where its time goes: the launch, the
// management channel, each command's round trip, OpenVPN's states and its own log
// (the up script among it), the connection.
bool isTraced(const std::string& line)
{
    for (const char* mark : {"Launching process", "onManagementInterface", "Command sent", "Command answered",
                             "OpenVPN state:", "<openvpn>", "EV connected", "Attempting to connect"})
        if (line.find(mark) != std::string::npos) return true;
    return false;
}

void printTrace(bvVPNRoad::Child& child, std::size_t from, Clock::time_point start)
{
    const std::vector<std::string> lines = child.lines();
    const std::vector<Clock::time_point> times = child.lineTimes();
    std::printf("trace of the last service attempt (ms since start):\n");
    for (std::size_t i = from; i < lines.size() && i < times.size(); ++i) {
        if (!isTraced(lines[i])) continue;
        std::printf("  %7.1f  %s\n", std::chrono::duration<double, std::milli>(times[i] - start).count(),
                    lines[i].substr(0, 150).c_str());
        if (lines[i].find("EV connected") != std::string::npos) break;
    }
    // The service's own share: before OpenVPN runs, and after OpenVPN is done.
    const auto at = [&](const char* mark) {
        for (std::size_t i = from; i < lines.size() && i < times.size(); ++i)
            if (lines[i].find(mark) != std::string::npos)
                return std::chrono::duration<double, std::milli>(times[i] - start).count();
        return -1.0;
    };
    const double launched = at("Launching process");
    const double completed = at("Initialization Sequence Completed");
    const double connected = at("EV connected");
    std::printf("phases: start to launch %.1f ms, openvpn %.1f ms, Initialization Sequence Completed to "
                "connected %.1f ms\n",
                launched, completed - launched, connected - completed);
}

}  // namespace

static int runProgram()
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

    // The same connection for a bare openvpn: the template, the CA, the scripts and
    // the block the service writes, credentials from a file.
    bvTest::writeFile(dir / "auth.txt", std::string(kUser) + "\n" + kPassword + "\n");
    ::chmod((dir / "auth.txt").c_str(), 0600);
    bvTest::writeFile(dir / "bare.ovpn", bvTest::readFile(data / "client.ovpn") + "\nca ca.crt\nhand-window 15\n" +
                                             "script-security 2\ndown client.down\nup client.up\n" +
                                             "auth-user-pass " + (dir / "auth.txt").native() + "\n" +
                                             "\n<connection>\nremote " + bvVPNRoad::NetworkPair::kServerAddress +
                                             "\nport 1194\nproto udp\n</connection>\n");
    // Mounts as the service's process does, says so, and starts openvpn on "go".
    const std::string prepareThenRun =
        "mount --make-rprivate / && mount -t tmpfs -o mode=0755,nosuid,nodev tmpfs /run && "
        "mount --bind \"$1\" /etc/resolv.conf && echo mounted >&3 && read go && shift && exec \"$@\"";
    std::vector<double> bare;
    const auto runBare = [&](int i) {
        const boost::filesystem::path log = dir / ("bare" + std::to_string(i) + ".log");
        bvVPNRoad::Child openvpn({"/usr/sbin/ip", "netns", "exec", net.clientNs(), "/usr/bin/unshare", "--mount",
                                  "--propagation", "private", "/bin/sh", "-c", prepareThenRun, "sh",
                                  (dir / "resolv.conf").native(), "/usr/sbin/openvpn", "--cd", data.native(),
                                  "--config", (dir / "bare.ovpn").native(), "--single-session", "--ping", "10",
                                  "--ping-restart", "15"},
                                 log, 3);
        if (openvpn.waitForLine("mounted", 20000) < 0) {
            std::printf("the bare run's namespace was not made:\n%s", bvTest::readFile(log).c_str());
            return false;
        }
        const Clock::time_point start = Clock::now();
        openvpn.send("go");
        // Each line of its log with the time it was first seen, for the last run's trace.
        std::vector<std::pair<double, std::string>> seen;
        std::size_t taken = 0;
        for (;;) {
            const std::string text = bvTest::readFile(log);
            std::size_t eol;
            while ((eol = text.find('\n', taken)) != std::string::npos) {
                seen.emplace_back(msSince(start), text.substr(taken, eol - taken));
                taken = eol + 1;
            }
            if (text.find("Initialization Sequence Completed") != std::string::npos) break;
            if (msSince(start) > 60000) {
                std::printf("bare openvpn did not connect:\n%s", text.c_str());
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        bare.push_back(msSince(start));
        if (i == kRuns - 1) {
            std::printf("trace of the last bare run (ms since go):\n");
            for (const auto& line : seen)
                for (const char* mark : {"OpenVPN 2", "Initial packet", "Peer Connection", "PUSH", "TUN/TAP device",
                                         "Initialization Sequence"})
                    if (line.second.find(mark) != std::string::npos) {
                        std::printf("  %7.1f  %s\n", line.first, line.second.substr(0, 120).c_str());
                        break;
                    }
        }
        for (const pid_t pid : bvVPNRoad::childrenNamed(openvpn.pid(), "openvpn")) ::kill(pid, SIGTERM);
        ::kill(openvpn.pid(), SIGTERM);
        openvpn.finish(10000);
        return true;
    };

    std::vector<double> service;
    long openVPNKilobytes = -1;
    {
        bvVPNRoad::ServiceProcess process(
            net, {data, dir / "connection", dir / "drop", dir / "resolv.conf", dir / "service.out"});
        bvVPNRoad::Child& child = process.child();
        if (child.waitForLine("EV ready", 30000) < 0) {
            std::printf("the service did not start:\n%s", child.dump().c_str());
            return 1;
        }
        for (int i = 0; i < kRuns; ++i) {
            // Alternating, so that both see the same load of the machine, each
            // first every other time.
            if (i % 2 == 1 && !runBare(i)) return 1;
            const std::size_t mark = child.lines().size();
            const Clock::time_point start = Clock::now();
            child.send(std::string("start ") + kUser + " " + kPassword + " udp:" + remote);
            if (child.waitForLine("EV connected", 60000, mark) < 0) {
                std::printf("no connection:\n%s", child.dump().c_str());
                return 1;
            }
            service.push_back(msSince(start));
            if (i == kRuns - 1) {
                printTrace(child, mark, start);
                openVPNKilobytes = statusField(process.openVPNPid(), "VmRSS");
            }
            child.send("stop");
            child.waitForLine("EV stopped", 30000, mark);
            child.waitForLine("EV returned stop", 30000, mark);
            if (i % 2 == 0 && !runBare(i)) return 1;
        }
    }


    std::printf("service runs (ms):");
    for (double v : service) std::printf(" %.1f", v);
    std::printf("\nbare runs (ms):   ");
    for (double v : bare) std::printf(" %.1f", v);
    std::printf("\n");
    const double serviceMedian = median(service);
    const double bareMedian = median(bare);
    std::printf("start() to connected, median of %d: %.1f ms\n", kRuns, serviceMedian);
    std::printf("bare openvpn to Initialization Sequence Completed, median of %d: %.1f ms\n", kRuns, bareMedian);
    std::printf("ratio service/bare: %.2f\n", serviceMedian / bareMedian);
    printIdleHelper(dir / "helper", openVPNKilobytes);
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
