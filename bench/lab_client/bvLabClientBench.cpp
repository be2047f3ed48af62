// The real client against a lab of its own, run as an ordinary user on a
// virtual display with a tray, the way the end-to-end test runs it. Prints:
//   - cold start to the tray icon shown, median of 5;
//   - the click on the connect switch to the tunnel carrying a TCP connection,
//     next to the helper alone given the same kind of Start over its socket, in 5
//     pairs taken in turn (client, helper, client, ...) so that a busy moment of
//     the machine weighs on both sides alike: each pair's ratio client/helper and
//     their median;
//   - a network change under the connected client, as a laptop moving from one
//     network to another (the default route moves to another link of the
//     benchmark's own network namespace): the client's own reconnect time, from
//     the change until traffic crosses the tunnel it started again (goal under
//     2 s), each of 3 runs, with the lines of the client's log that show it
//     stopping the tunnel for the change and starting it again;
//   - the client signed in and connected, left alone for 60 s, once right after
//     signing in and once started again: CPU time and resident memory of the
//     client, the helper and openvpn (goal under 0.1 % of a core and 60 MB for
//     the client), the resident memory split into anonymous and file-backed, the
//     wake-ups per second (context switches of all threads), and the resident
//     size of the web engine's libraries in the client (from smaps).
// Needs root, /dev/net/tun, namespaces, Xvfb and trayer. Everything runs in a
// network namespace the benchmark makes for itself (see bvLabBenchNetworks.h):
// the machine's own routes are never touched.
// BV_BENCH_LAB_CLIENT_BINARIES names real client binaries, separated by ':' (an
// older build's beside this one, to compare), each then started once more signed
// in from the helper and left alone connected the same way; unset, none are.
// An older client knows no BV_PROBE_HOST and probes its default host, which the
// hosts file of that phase points at the lab's probe address for every binary.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <curl/curl.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include "account/api/bvACCDeviceRegistrationRequest.h"
#include "account/api/bvACCSubscriberLoginRequest.h"
#include "application/bvAPPClientIdentity.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "bench/lab_client/bvLabBenchNetworks.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/api/bvAPIRootCertificate.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/bvCORSha1.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "components/discovery/bvDISCRequest.h"
#include "components/net/bvNETNCSI.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNStartCommand.h"

namespace {

namespace fs = boost::filesystem;
using Clock = std::chrono::steady_clock;
using bvLabClient::ClientProcess;

const bvLabClient::LabNames kLabNames{"bvlabb", "203"};
const char* const kUserName = "bvlabbench";
constexpr int kRuns = 5;

double median(std::vector<double> values)
{
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void printRuns(const char* what, const std::vector<double>& values)
{
    std::printf("%s (ms):", what);
    for (double v : values) std::printf(" %.0f", v);
    std::printf("  median %.0f\n", median(values));
}

// Whether a TCP connection through the tunnel carried bytes within a minute;
// `meanwhile` runs between tries (reading the client's reports, so its pipe never
// fills while it logs its way through connecting).
bool trafficWithinAMinute(const bvLabClient::Lab& lab, const std::function<void()>& meanwhile = [] {})
{
    return bvTest::waitUntil(
        [&] {
            meanwhile();
            return bvLabClient::echoThroughTunnel(lab.name(), lab.tunnelAddress(), 1).empty();
        },
        60000);
}

bool isOk(const std::string& answer, const char* step)
{
    if (answer.rfind("ok ", 0) == 0) return true;
    std::printf("%s: %s\n", step, answer.c_str());
    return false;
}

// The same Start the client sends, made by the client's own calls with the lab's
// settings as user settings: the demo account's new device, the discovered servers.
boost::shared_ptr<bvVPN::StartCommand> startForTheLab(const bvLabClient::Lab& lab, const fs::path& folder)
{
    bvTest::ScopedEnvironment host("BV_API_HOST", lab.statusValue("BV_API_HOST="));
    bvTest::ScopedEnvironment authority("BV_API_CA", lab.statusValue("BV_API_CA="));
    bvAI::AppInfo info("bv0212", "Brevanto VPN", BV_VERSION);
    info.overridePath(bvAI::kApplicationCachePath, folder / "cache");
    info.overridePath(bvAI::kLocalSystemCachePath, lab.helperCache());
    bvAPP::ClientIdentity().applyTo(info);
    bvAI::AppInfo::setDefault(info);
    bvAPI::setAPIHost("");
    bvNET::CertificateManager::instance().addCertificate(
        bvAPI::rootCertificateName(), bvAPI::rootCertificateFile(folder / "resources", folder / "certs").string());

    bvACC::SubscriberLoginRequest login{bvACC::Subscriber(bvACC::SubscriberID(lab.statusValue("e-mail:   ")),
                                                          bvACC::SubscriberPassword(lab.statusValue("password: ")))};
    login.perform();
    bvACC::DeviceRegistrationRequest registration(login.apiToken(), "bench");
    registration.perform();
    if (registration.request().status() != bvAPI::kStatusSuccess) return nullptr;
    bvDISC::Request discovery{bvCOR::Sha1(registration.deviceID().toString())};
    discovery(nullptr, nullptr);
    if (discovery.servers().empty()) return nullptr;
    auto start = boost::make_shared<bvVPN::StartCommand>();
    for (const bvDISC::ServerPtr& server : discovery.servers()) start->addRemoteServer(server->endpoint());
    // The client's VPN user name is the device's serial, not its identifier.
    start->setCredentials(bvVPN::User(bvVPN::User::UserID(bvCOR::Sha1(registration.deviceID().toString()).str()),
                                      bvVPN::User::Password(registration.password().toString())));
    return start;
}

bool waitForHelperState(bvDMNTest::Client& helper, bvVPN::ConnectionStateNotificationCommand::Type wanted)
{
    for (int i = 0; i < 20; ++i) {
        const boost::shared_ptr<bvIPC::Command> command = helper.receive(30000);
        if (!command) return false;
        const auto state = boost::dynamic_pointer_cast<bvVPN::ConnectionStateNotificationCommand>(command);
        if (state && state->type() == wanted) return true;
    }
    return false;
}

// Context switches so far of each thread of the process, by thread id: each is
// a wake-up. Kept per thread so that a thread ending between two readings takes
// its count out of neither reading (a plain sum would then shrink).
std::map<std::string, long long> contextSwitches(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::map<std::string, long long> byThread;
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir) return byThread;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream status(tasks + "/" + entry->d_name + "/status");
        long long& count = byThread[entry->d_name];
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                count += std::stoll(line.substr(line.find(':') + 1));
        }
    }
    ::closedir(dir);
    return byThread;
}

// Wake-ups between two readings: each thread's growth, a thread born since then
// counted from zero; threads that ended in between are not counted.
long long wakeUpsBetween(const std::map<std::string, long long>& before, const std::map<std::string, long long>& after)
{
    long long total = 0;
    for (const auto& thread : after) {
        const auto earlier = before.find(thread.first);
        total += thread.second - (earlier == before.end() ? 0 : earlier->second);
    }
    return total;
}

// Resident kB of the mappings whose file name contains `part`.
long residentOfMappings(pid_t pid, const std::string& part)
{
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    long total = 0;
    bool matching = false;
    for (std::string line; std::getline(smaps, line);) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            matching = line.find(part) != std::string::npos;
        } else if (matching && line.rfind("Rss:", 0) == 0) {
            total += std::stol(line.substr(4));
        }
    }
    return total;
}

// glibc's arenas besides the main one: each is a 64 MiB-aligned anonymous heap
// whose unused rest is reserved right after it (thread stacks have their guard
// below them instead).
int mallocArenas(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    int arenas = 0;
    unsigned long previousStart = 0;
    bool previousIsAlignedHeap = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const unsigned long start = std::stoul(range.substr(0, range.find('-')), nullptr, 16);
        const bool anonymous = inode == "0" && path.empty();
        if (previousIsAlignedHeap && anonymous && permissions == "---p" && start > previousStart) ++arenas;
        previousIsAlignedHeap = anonymous && permissions == "rw-p" && start % (64ul << 20) == 0;
        previousStart = start;
    }
    return arenas;
}

struct Usage
{
    double cpu;
    long residentKiB;
    long anonymousKiB;  // the process's own pages
    long fileKiB;       // pages of mapped files: libraries, fonts, caches
    std::map<std::string, long long> wakeUps;
};

Usage usageOf(pid_t pid)
{
    return {bvLabClient::cpuSeconds(pid), bvLabClient::statusField(pid, "VmRSS"),
            bvLabClient::statusField(pid, "RssAnon"), bvLabClient::statusField(pid, "RssFile"), contextSwitches(pid)};
}

void printIdle(const char* who, pid_t pid, const Usage& before, double seconds)
{
    const Usage after = usageOf(pid);
    std::printf("  %-8s CPU %.3f s in %.0f s (%.3f %% of a core), resident %.1f MB (anonymous %.1f MB, "
                "file-backed %.1f MB), %.1f wake-ups/s\n",
                who, after.cpu - before.cpu, seconds, 100.0 * (after.cpu - before.cpu) / seconds,
                after.residentKiB / 1024.0, after.anonymousKiB / 1024.0, after.fileKiB / 1024.0,
                static_cast<double>(wakeUpsBetween(before.wakeUps, after.wakeUps)) / seconds);
}

void printLoad()
{
    std::ifstream load("/proc/loadavg");
    std::string one, five;
    load >> one >> five;
    std::printf("  machine load (1 and 5 min): %s %s on %ld cores\n", one.c_str(), five.c_str(),
                ::sysconf(_SC_NPROCESSORS_ONLN));
}

// Leaves the connected client alone for 60 s and prints its CPU time and resident
// memory next to the helper's and openvpn's; false when there is nothing to watch.
bool leaveAlone(const char* which, pid_t clientPid, const std::function<void()>& drain, const bvLabClient::Lab& lab)
{
    const std::vector<pid_t> helpers = lab.helperPids();
    const std::vector<pid_t> openvpns = lab.tunnelOpenVPNPids();
    if (helpers.empty() || openvpns.empty()) {
        std::printf("no helper or openvpn to watch\n");
        return false;
    }
    const Usage clientBefore = usageOf(clientPid);
    const Usage helperBefore = usageOf(helpers.front());
    const Usage openvpnBefore = usageOf(openvpns.front());
    const Clock::time_point idleStart = Clock::now();
    for (int second = 0; second < 60; ++second) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        drain();
    }
    const double idleSeconds = msSince(idleStart) / 1000;
    std::printf("connected and left alone, %s (goal under 0.1 %% of a core and 60 MB):\n", which);
    printIdle("client", clientPid, clientBefore, idleSeconds);
    printIdle("helper", helpers.front(), helperBefore, idleSeconds);
    printIdle("openvpn", openvpns.front(), openvpnBefore, idleSeconds);
    std::printf("  client's web engine libraries (libQt5WebKit*) resident: %.1f MB; malloc arenas besides the "
                "main one: %d; threads: %ld\n",
                residentOfMappings(clientPid, "libQt5WebKit") / 1024.0, mallocArenas(clientPid),
                bvLabClient::statusField(clientPid, "Threads"));
    printLoad();
    return true;
}

bool leaveAlone(const char* which, ClientProcess& client, const bvLabClient::Lab& lab)
{
    return leaveAlone(which, client.pid(), [&] { client.drain(); }, lab);
}

// Stops a tunnel a client left behind, so that the next start begins disconnected.
void stopLeftTunnel(const bvLabClient::Lab& lab)
{
    if (lab.tunnelOpenVPNPids().empty()) return;
    bvDMNTest::Client helper(lab.helperSocket());
    helper.send(bvVPN::StopCommand());
    bvTest::waitUntil([&] { return lab.tunnelOpenVPNPids().empty(); }, 30000);
}

// The client's command with a hosts file naming the lab's probe address as the
// default probe host, mounted in the client's own mount namespace.
std::vector<std::string> withProbeHost(std::vector<std::string> command, const bvLabClient::Lab& lab,
                                       const fs::path& hosts)
{
    std::ofstream(hosts.string()) << "127.0.0.1 localhost\n"
                                  << lab.statusValue("BV_PROBE_HOST=") << " " << bvNET::NCSISettings::kDefaultTestPageHost << "\n";
    ::chmod(hosts.c_str(), 0644);
    const std::string resolver = "/etc/resolv.conf && ";
    for (std::string& argument : command) {
        const size_t at = argument.find(resolver);
        if (at == std::string::npos) continue;
        argument.insert(at + resolver.size(), "mount --bind '" + hosts.string() + "' /etc/hosts && ");
        break;
    }
    return command;
}

// A real client binary started as the user, signed in from what the helper kept and
// connecting because the user left it on, then left alone connected.
void leaveRealClientAlone(const bvLabClient::ClientSetup& setup, const bvLabClient::Lab& lab,
                          const std::string& binary, const fs::path& output)
{
    stopLeftTunnel(lab);
    bvVPNRoad::Child child(
        withProbeHost(bvLabClient::clientCommand(setup, binary), lab, output.parent_path() / "hosts"), output);
    if (!trafficWithinAMinute(lab)) {
        std::printf("%s: no traffic through the tunnel within 60 s (its output: %s)\n", binary.c_str(),
                    output.c_str());
    } else {
        const std::string which = "the binary " + binary + ", started signed in from the helper";
        leaveAlone(which.c_str(), child.pid(), [] {}, lab);
    }
    ::kill(child.pid(), SIGTERM);
    child.finish(10000);
    stopLeftTunnel(lab);
}

std::vector<std::string> realClientBinaries()
{
    std::vector<std::string> binaries;
    const char* list = std::getenv("BV_BENCH_LAB_CLIENT_BINARIES");
    std::istringstream names(list ? list : "");
    for (std::string name; std::getline(names, name, ':');)
        if (!name.empty()) binaries.push_back(name);
    return binaries;
}

// The client's connect switch clicked, to traffic through its tunnel; then
// disconnected again unless it is to stay connected. -1 when a step failed (said).
double clientClickToTraffic(ClientProcess& client, const bvLabClient::Lab& lab, bool stayConnected)
{
    const Clock::time_point start = Clock::now();
    if (!isOk(client.ask("toggle"), "connect")) return -1;
    if (!trafficWithinAMinute(lab, [&] { client.drain(); })) {
        std::printf("the client's tunnel carried no traffic:\n%s", client.dump().c_str());
        return -1;
    }
    const double took = msSince(start);
    if (!isOk(client.ask("wait connected 10000", 10000), "connected")) return -1;
    if (stayConnected) return took;
    if (!isOk(client.ask("toggle"), "disconnect") || !isOk(client.ask("wait disconnected 30000", 30000), "disconnected"))
        return -1;
    bvTest::waitUntil([&] { return lab.tunnelOpenVPNPids().empty(); }, 30000);
    return took;
}

// The helper alone given `start` over the benchmark's own connection, to traffic
// through the tunnel, then stopped. The client, signed in and disconnected beside
// it, never hears of this tunnel (the helper tells only the user whose tunnel it
// is), so it does not stop it. -1 when a step failed (said).
double helperStartToTraffic(bvDMNTest::Client& helper, const bvVPN::StartCommand& start, ClientProcess& client,
                            const bvLabClient::Lab& lab)
{
    double took = -1;
    const Clock::time_point begin = Clock::now();
    helper.send(start);
    if (trafficWithinAMinute(lab))
        took = msSince(begin);
    else
        std::printf("the helper alone carried no traffic:\n%s", lab.diagnosis().c_str());
    helper.send(bvVPN::StopCommand());
    waitForHelperState(helper, bvVPN::ConnectionStateNotificationCommand::Stopped);
    bvTest::waitUntil([&] { return lab.tunnelOpenVPNPids().empty(); }, 30000);
    client.drain();
    return took;
}

// Log lines by which the client shows that it restarted the tunnel for a change
// of network: it stops the tunnel, then starts it again.
const char* const kStoppedForChange = "Network interfaces changed, stopping VPN service";
const char* const kStartedAgain = "VPN Service started";

struct Reconnect
{
    double ms = -1;  // -1: no traffic through a new tunnel within a minute
    std::string stoppedLine;
    std::string startedLine;
};

// Moves the default route to the other network under the connected client and
// times the client's reconnect: until traffic crosses a tunnel other than the
// one it had (the old one keeps carrying traffic until the client stops it, and
// a tunnel device made again under the same name is told apart by its index).
// Then waits for the client to show itself connected again.
Reconnect reconnectAfterNetworkChange(bvLabBench::LaptopNetworks& networks, ClientProcess& client,
                                      const bvLabClient::Lab& lab)
{
    client.drain();
    const std::size_t mark = client.reportCount();
    const std::set<std::string> before = bvLabClient::tunDeviceSet();
    const Clock::time_point start = Clock::now();
    const std::string error = networks.change();
    Reconnect reconnect;
    if (!error.empty()) {
        std::printf("the network did not change: %s\n", error.c_str());
        return reconnect;
    }
    const auto onlyNewTunnels = [&] {
        const std::set<std::string> now = bvLabClient::tunDeviceSet();
        return !now.empty() &&
               std::none_of(now.begin(), now.end(), [&](const std::string& device) { return before.count(device) > 0; });
    };
    if (bvTest::waitUntil(
            [&] {
                client.drain();
                return onlyNewTunnels() && bvLabClient::echoThroughTunnel(lab.name(), lab.tunnelAddress(), 1).empty();
            },
            60000))
        reconnect.ms = msSince(start);
    // The client tells of the new tunnel once the helper has told it.
    isOk(client.ask("wait connected 30000", 30000), "connected after the change");
    reconnect.stoppedLine = client.loggedSince(mark, kStoppedForChange);
    reconnect.startedLine = client.loggedSince(mark, kStartedAgain);
    return reconnect;
}

}  // namespace

static int runProgram()
{
    setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    const std::string why = bvLabClient::whyUnavailable();
    if (!why.empty()) {
        std::printf("bench_lab_client skipped: %s\n", why.c_str());
        return 0;
    }
    const std::string isolated = bvLabBench::enterOwnNetworkNamespace();
    if (!isolated.empty()) {
        std::printf("bench_lab_client: no network namespace of its own: %s\n", isolated.c_str());
        return 1;
    }
    bvLabBench::LaptopNetworks networks;
    if (!networks.error().empty()) {
        std::printf("bench_lab_client: the networks were not made: %s\n", networks.error().c_str());
        return 1;
    }
    curl_global_init(CURL_GLOBAL_ALL);
    // The bench's own web-API calls (the helper-alone Start) have nothing to say.
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getOff());
    bvTest::TempDir dir("bvlabbench");
    ::chmod(dir.path().c_str(), 0755);
    bvLabClient::Lab lab(dir.path(), kLabNames);
    int status = -1;
    const std::string started = lab.run("start", &status);
    if (status != 0) {
        std::printf("the lab did not start:\n%s\n%s", started.c_str(), lab.diagnosis().c_str());
        return 1;
    }
    bvLabClient::ThrowawayUser user(kUserName, lab.socketGroup());
    bvLabClient::VirtualDisplay display(user, dir.path());
    if (display.display().empty()) {
        std::printf("no display:\n%s", display.log().c_str());
        return 1;
    }
    const bvLabClient::ClientSetup setup{&lab, &user, display.display(), dir / "home"};
    bvLabClient::makeUserFolders(setup);
    int runs = 0;
    const auto startClient = [&] {
        return std::make_unique<ClientProcess>(setup, dir / ("client" + std::to_string(++runs) + ".out"));
    };

    // Cold start to the tray icon shown.
    std::vector<double> coldStarts;
    for (int i = 0; i < kRuns; ++i) {
        const Clock::time_point start = Clock::now();
        auto client = startClient();
        if (!isOk(client->ask("wait trayShown 30000", 30000), "cold start")) {
            std::printf("%s", client->dump().c_str());
            return 1;
        }
        coldStarts.push_back(msSince(start));
        client->ask("quit");
        client->waitForExit(30000);
    }
    printRuns("cold start to the tray icon shown", coldStarts);

    // Signed in, then disconnected: the pairs start from disconnected.
    auto client = startClient();
    if (!isOk(client->ask("wait welcomePage 30000", 30000), "welcome page") ||
        !isOk(client->ask("click loginButton"), "welcome page's sign-in") ||
        !isOk(client->ask("wait loginPage 5000", 5000), "sign-in page") ||
        !isOk(client->ask("signin " + lab.statusValue("e-mail:   ") + " " + lab.statusValue("password: ")),
              "sign-in") ||
        !isOk(client->ask("wait loggedIn 30000", 30000), "signed in") || !isOk(client->ask("show main"), "window")) {
        std::printf("%s%s", client->dump().c_str(), lab.diagnosis().c_str());
        return 1;
    }
    // Signing in connects at once.
    if (!isOk(client->ask("wait connected 60000", 60000), "connected after sign-in") ||
        !isOk(client->ask("toggle"), "disconnect") || !isOk(client->ask("wait disconnected 30000", 30000), "disconnected"))
        return 1;
    bvTest::waitUntil([&] { return lab.tunnelOpenVPNPids().empty(); }, 30000);

    // Click to traffic for the client, Start to traffic for the helper alone, in
    // turn. The benchmark's connection is made first: the helper then makes its
    // drop folder, where discovery leaves the servers' cipher settings.
    auto helper = std::make_unique<bvDMNTest::Client>(lab.helperSocket());
    helper->send(bvAPP::RestoreStateCommand());
    helper->receive(10000);
    const boost::shared_ptr<bvVPN::StartCommand> start = startForTheLab(lab, dir.path());
    if (!start) {
        std::printf("no Start for the helper alone:\n%s", lab.diagnosis().c_str());
        return 1;
    }
    std::vector<double> throughClient, helperAlone, ratios;
    for (int i = 0; i < kRuns; ++i) {
        throughClient.push_back(clientClickToTraffic(*client, lab, false));
        if (throughClient.back() < 0) return 1;
        helperAlone.push_back(helperStartToTraffic(*helper, *start, *client, lab));
        if (helperAlone.back() < 0) return 1;
        ratios.push_back(throughClient.back() / helperAlone.back());
        std::printf("pair %d: client %.0f ms, helper alone %.0f ms, ratio %.2f\n", i + 1, throughClient.back(),
                    helperAlone.back(), ratios.back());
    }

    helper.reset();

    // The network changes under the connected client.
    if (clientClickToTraffic(*client, lab, true) < 0) return 1;
    std::vector<Reconnect> reconnects;
    for (int i = 0; i < 3; ++i) {
        reconnects.push_back(reconnectAfterNetworkChange(networks, *client, lab));
        const Reconnect& reconnect = reconnects.back();
        std::printf("network changed to %s: traffic through the new tunnel after %.0f ms\n  stopped: %s\n  "
                    "started: %s\n",
                    networks.primaryLink().c_str(), reconnect.ms,
                    reconnect.stoppedLine.empty() ? "(no such line in the client's log)" : reconnect.stoppedLine.c_str(),
                    reconnect.startedLine.empty() ? "(no such line in the client's log)" : reconnect.startedLine.c_str());
        if (reconnect.ms < 0) break;
    }

    // Left alone, connected: first the client that was just signed in (its web
    // sign-up view loaded at first start), then the same client started again, as
    // at every later log-in: signed in from what the helper kept, connected because
    // the user left it on.
    if (!leaveAlone("the client signed in at this start", *client, lab)) return 1;
    client->ask("quit");
    client->waitForExit(30000);
    bvTest::waitUntil([&] { return lab.tunnelOpenVPNPids().empty(); }, 30000);
    client = startClient();
    if (!isOk(client->ask("wait loggedIn 30000", 30000), "signed in again") ||
        !isOk(client->ask("wait connected 60000", 60000), "connected again") ||
        !leaveAlone("the client started again, signed in from the helper", *client, lab))
        return 1;
    client->ask("quit");
    client->waitForExit(30000);
    bvTest::waitUntil([&] { return lab.tunnelOpenVPNPids().empty(); }, 30000);

    for (const std::string& binary : realClientBinaries())
        leaveRealClientAlone(setup, lab, binary, dir / ("real" + std::to_string(++runs) + ".out"));

    std::printf("\nsummary:\n");
    printRuns("cold start to the tray icon shown", coldStarts);
    printRuns("connect click to traffic through the tunnel, the client", throughClient);
    printRuns("Start to traffic through the tunnel, the helper alone", helperAlone);
    std::printf("ratio client/helper alone, pair by pair:");
    for (double ratio : ratios) std::printf(" %.2f", ratio);
    std::printf("  median %.2f\n", median(ratios));
    std::vector<double> afterChange;
    for (const Reconnect& reconnect : reconnects)
        afterChange.push_back(reconnect.stoppedLine.empty() ? -1 : reconnect.ms);
    printRuns("network change to traffic through the restarted tunnel, the client (goal under 2000)", afterChange);
    curl_global_cleanup();
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
