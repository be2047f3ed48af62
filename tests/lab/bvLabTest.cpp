// The lab as a person uses it: started and stopped by its script, the client's
// own web-API calls pointed at it only through the user settings BV_API_HOST and
// BV_API_CA, and the real helper, installed and socket-activated by the lab,
// carrying a TCP connection to the lab's namespace. Needs root, /dev/net/tun and
// network namespaces.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <sstream>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "account/api/bvACCBandwidthRequest.h"
#include "account/api/bvACCDeviceLoginRequest.h"
#include "account/api/bvACCDeviceRegistrationRequest.h"
#include "account/api/bvACCSubscriberLoginRequest.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/bvAPPClientIdentity.h"
#include "application/bvAPPHelperLayout.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/api/bvAPIRootCertificate.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/bvCORSha1.h"
#include "components/discovery/bvDISCRequest.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "tests/vpn/bvVPNServiceEvents.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNService.h"
#include "vpn/bvVPNStartCommand.h"
#include "vpn/bvVPNStartedNotificationCommand.h"

namespace {

namespace fs = boost::filesystem;

// Apart from a lab a developer keeps running (bvlab, 198.18.200.0/29) and from
// the other tests' namespaces (bvs*, bvc*, bvn*).
const char* const kLabName = "bvlabt";
const char* const kLabOctet = "201";
const char* const kUdpTunnelAddress = "198.19.201.1";  // the servers' own tunnel addresses
const char* const kTcpTunnelAddress = "198.19.201.129";
const char* const kServer1Address = "198.18.201.2";
const char* const kServer2Address = "198.18.201.4";
const char* const kServer2UdpTunnelAddress = "198.19.201.65";
const int kScriptMs = 180000;
const int kConnectMs = 60000;

std::string runLab(const std::string& command, const std::map<std::string, std::string>& environment,
                   int* status = nullptr)
{
    std::vector<std::string> argv{"/usr/bin/env"};
    for (const auto& variable : environment) argv.push_back(variable.first + "=" + variable.second);
    argv.insert(argv.end(), {"/bin/bash", "-c", std::string(BV_LAB_SCRIPT) + " " + command + " 2>&1"});
    std::string output;
    const int rc = bvVPNRoad::run(argv, kScriptMs, &output);
    if (status) *status = rc;
    return output;
}

// The value after "<key>" on a line of the status text, "" when none.
std::string statusValue(const std::string& status, const std::string& key)
{
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t at = line.find(key);
        if (at != std::string::npos) return line.substr(at + key.size());
    }
    return "";
}

// The processes whose command line mentions `text`.
std::vector<std::string> processesMentioning(const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos || std::stoi(pid) == ::getpid()) continue;
        std::ifstream file((entry.path() / "cmdline").string(), std::ios::binary);
        std::string cmdline;
        try {
            cmdline.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            continue;  // the process ended while it was read
        }
        for (char& c : cmdline)
            if (c == '\0') c = ' ';
        if (cmdline.find(text) != std::string::npos) found.push_back(pid + ": " + cmdline);
    }
    return found;
}

template <typename T>
boost::shared_ptr<T> receiveAs(bvDMNTest::Client& client, int timeoutMs)
{
    for (int i = 0; i < 10; ++i) {
        const boost::shared_ptr<bvIPC::Command> command = client.receive(timeoutMs);
        if (!command) return nullptr;
        if (const auto wanted = boost::dynamic_pointer_cast<T>(command)) return wanted;
    }
    return nullptr;
}

// The tun devices that `pid` and the processes below it hold open, by name, read
// from their descriptors ("iff:" of a tun descriptor's fdinfo): devices another
// test made meanwhile are not among them.
std::set<std::string> tunsHeldBelow(const std::string& pid)
{
    std::set<std::string> held;
    std::vector<std::string> pending{pid};
    while (!pending.empty()) {
        const std::string current = pending.back();
        pending.pop_back();
        const fs::path process = fs::path("/proc") / current;
        boost::system::error_code error;
        for (fs::directory_iterator task(process / "task", error), end; !error && task != end; task.increment(error)) {
            std::istringstream children(bvTest::readFile(task->path() / "children"));
            for (std::string child; children >> child;) pending.push_back(child);
        }
        for (fs::directory_iterator fd(process / "fdinfo", error), end; !error && fd != end; fd.increment(error)) {
            std::istringstream info(bvTest::readFile(fd->path()));
            for (std::string line; std::getline(info, line);)
                if (line.rfind("iff:", 0) == 0) held.insert(line.substr(line.find_first_not_of(" \t", 4)));
        }
    }
    return held;
}

// Labs of parallel test processes would share the name and addresses: one at a time.
class LabLock
{
public:
    // On the lab's script, which always exists: no lock file is left behind.
    LabLock() : m_fd(::open(BV_LAB_SCRIPT, O_RDONLY | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && bvTest::waitUntil([this] { return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }, 240000);
    }
    ~LabLock()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool locked() const { return m_locked; }

private:
    int m_fd;
    bool m_locked = false;
};

class Lab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string why = bvVPNRoad::whyUnavailable();
        if (why.empty() && bvVPNRoad::run({"/usr/bin/unshare", "--net", "--mount", "/bin/true"}, 10000) != 0)
            why = "needs network and mount namespaces";
        if (!why.empty()) GTEST_SKIP() << "Lab test skipped: " << why;
        ASSERT_TRUE(lock.locked()) << "another lab test held the lock for 4 minutes";
        environment = {{"BV_LAB_NAME", kLabName},
                       {"BV_LAB_OCTET", kLabOctet},
                       {"BV_LAB_STATE", (dir / "state").string()},
                       {"BV_LAB_RUN", (dir / "run").string()},
                       {"BV_LAB_INSTALL_ROOT", (dir / "root").string()},
                       {"BV_LAB_BUILD", BV_BUILD_DIR},
                       {"BV_LAB_HELPER_MUTEX", helperMutex.name()}};
        runLab("stop", environment);  // a namespace a crashed run of this test left
    }

    void TearDown() override
    {
        if (!environment.empty()) runLab("stop", environment);
    }

    std::string start()
    {
        int status = -1;
        const std::string output = runLab("start", environment, &status);
        EXPECT_EQ(0, status) << output << diagnosis();
        return output;
    }

    void expectNothingLeft()
    {
        EXPECT_FALSE(fs::exists(dir / "run"));
        EXPECT_FALSE(fs::exists(std::string("/run/netns/") + kLabName));
        EXPECT_NE(0, bvVPNRoad::run({"/usr/sbin/ip", "link", "show", std::string(kLabName) + "0"}, 5000));
        EXPECT_FALSE(fs::exists(dir / "root" / "run" / "com.brevanto.TarrokService.socket"));
        EXPECT_EQ(std::vector<std::string>(), processesMentioning(dir.path().string()));
    }

    // Asks the helper to stop the tunnel and waits until it says it stopped.
    void stopTunnel(bvDMNTest::Client& helper) const
    {
        helper.send(bvVPN::StopCommand());
        bool stopped = false;
        for (int i = 0; i < 10 && !stopped; ++i) {
            const auto state = receiveAs<bvVPN::ConnectionStateNotificationCommand>(helper, kConnectMs);
            ASSERT_TRUE(state) << diagnosis();
            stopped = state->type() == bvVPN::ConnectionStateNotificationCommand::Stopped;
        }
        ASSERT_TRUE(stopped) << diagnosis();
    }

    std::string diagnosis() const
    {
        std::string text;
        for (const char* log : {"api.log", "openvpn-udp.log", "openvpn-tcp.log", "openvpn2-udp.log", "install.log", "helper.log"})
            text += std::string("--- ") + log + ":\n" + bvTest::readFile(dir / "state" / log);
        text += "--- helper's own log:\n" +
                bvTest::readFile(dir / "root/var/cache/com.brevanto.bv0212/com.brevanto.TarrokService.log");
        return text;
    }

    LabLock lock;
    bvTest::TempDir dir{"bvlab"};
    bvDMNTest::TestMutexName helperMutex;
    std::map<std::string, std::string> environment;
};

// The client side of the calls: what the client sets up at start, with the
// lab's host and authority given only as user settings.
class ClientSide
{
public:
    ClientSide(const std::string& status, const fs::path& folder)
        : m_host("BV_API_HOST", statusValue(status, "BV_API_HOST=")),
          m_authority("BV_API_CA", statusValue(status, "BV_API_CA=")),
          m_staging("BV_STAGING", nullptr)
    {
        curl_global_init(CURL_GLOBAL_ALL);
        bvAI::AppInfo info("bv0212", "Brevanto VPN", BV_VERSION);
        info.overridePath(bvAI::kApplicationCachePath, folder / "cache");
        // Where the installed helper looks for the cipher settings discovery leaves.
        info.overridePath(bvAI::kLocalSystemCachePath, folder / "root/var/cache/com.brevanto.bv0212");
        bvAPP::ClientIdentity().applyTo(info);
        bvAI::AppInfo::setDefault(info);
        bvAPI::setAPIHost("");
        bvNET::CertificateManager::instance().addCertificate(
            bvAPI::rootCertificateName(), bvAPI::rootCertificateFile(folder / "resources", folder / "certs").string());
    }
    ~ClientSide() { curl_global_cleanup(); }

private:
    bvTest::ScopedEnvironment m_host;
    bvTest::ScopedEnvironment m_authority;
    bvTest::ScopedEnvironment m_staging;
};

// A new device of the demo account, registered as the client registers one.
bvACC::Device registerDemoDevice(const std::string& status, std::string* diagnosis)
{
    bvACC::SubscriberLoginRequest login{bvACC::Subscriber(bvACC::SubscriberID(statusValue(status, "e-mail:   ")),
                                                          bvACC::SubscriberPassword(statusValue(status, "password: ")))};
    login.perform();
    EXPECT_EQ(bvAPI::kStatusSuccess, login.request().status()) << login.networkCode() << *diagnosis;
    bvACC::DeviceRegistrationRequest registration(login.apiToken(), "lab test");
    registration.perform();
    EXPECT_EQ(bvAPI::kStatusSuccess, registration.request().status()) << *diagnosis;
    return bvACC::Device(registration.deviceID(), registration.password());
}

// The Start the client sends for the device and the servers discovery named.
bvVPN::StartCommand startCommandFor(const bvACC::Device& device, const bvDISC::Servers& servers)
{
    bvVPN::StartCommand start;
    for (const bvDISC::ServerPtr& server : servers) start.addRemoteServer(server->endpoint());
    // The client's VPN user name: the device's serial, not its identifier.
    start.setCredentials(bvVPN::User(bvVPN::User::UserID(bvCOR::Sha1(device.id().toString()).str()),
                                     bvVPN::User::Password(device.password().toString())));
    return start;
}

// The addresses discovery names for the device, in its order.
std::vector<std::string> discoveredAddresses(const bvACC::Device& device)
{
    bvDISC::Request discovery{bvCOR::Sha1(device.id().toString())};
    discovery(nullptr, nullptr);
    std::vector<std::string> addresses;
    for (const bvDISC::ServerPtr& server : discovery.servers()) addresses.push_back(server->endpoint().ip().toString());
    return addresses;
}

TEST_F(Lab, TheHelperCarriesTrafficWithTheLabsDeviceCredentialsAndStopLeavesNothing)
{
    start();
    int status = -1;
    const std::string again = runLab("start", environment, &status);
    EXPECT_EQ(0, status) << again;
    EXPECT_NE(std::string::npos, again.find("already running")) << again;

    const std::string text = runLab("status", environment, &status);
    ASSERT_EQ(0, status) << text << diagnosis();
    EXPECT_EQ("198.18.201.3", statusValue(text, "BV_API_HOST="));
    const std::string email = statusValue(text, "e-mail:   ");
    const std::string password = statusValue(text, "password: ");
    ASSERT_EQ("demo@lab.brevanto.test", email) << text;
    ASSERT_GE(password.size(), 12u) << text;

    struct stat state {};
    ASSERT_EQ(0, ::stat((dir / "state").c_str(), &state));
    EXPECT_EQ(0700u, state.st_mode & 07777) << "the state folder holds the lab's keys";

    // Asked without the build and the install root it was started with (from
    // another checkout, another shell), the lab says the same, and nothing
    // about that build or the system's own helper.
    EXPECT_EQ((dir / "root").string(), statusValue(text, "install root: ")) << text;
    EXPECT_EQ((dir / "root" / "run" / "com.brevanto.TarrokService.socket").string(),
              statusValue(text, "helper socket: "))
        << text;
    std::map<std::string, std::string> elsewhere = environment;
    elsewhere["BV_LAB_BUILD"] = (dir / "no-build").string();
    elsewhere.erase("BV_LAB_INSTALL_ROOT");
    const std::string withoutBuild = runLab("status", elsewhere, &status);
    EXPECT_EQ(0, status) << withoutBuild;
    EXPECT_EQ(text, withoutBuild);

    // The service's files a build of the client ships with its helper, the
    // ones the lab's helper was installed with: all but the tls-auth key
    // readable by anyone who configures a build, that key root's alone.
    const fs::path serviceFiles = statusValue(text, "BV_SERVICE_FILES=");
    ASSERT_EQ(dir / "run" / "service-files", serviceFiles) << text;
    const fs::path installedData = bvAPP::HelperLayout(dir / "root", "brevanto").dataFolder();
    for (const auto& [name, mode] : std::vector<std::pair<std::string, unsigned>>{
             {"ca.crt", 0644}, {"cipherca.crt", 0644}, {"ta.key", 0600}, {"update-key.pem", 0644}}) {
        struct stat st {};
        ASSERT_EQ(0, ::lstat((serviceFiles / name).c_str(), &st)) << name;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        EXPECT_EQ(0u, st.st_uid) << name;
        EXPECT_EQ(mode, st.st_mode & 07777) << name;
        EXPECT_FALSE(bvTest::readFile(serviceFiles / name).empty()) << name;
        EXPECT_EQ(bvTest::readFile(installedData / name), bvTest::readFile(serviceFiles / name)) << name;
    }

    ClientSide client(text, dir.path());
    bvACC::SubscriberLoginRequest login{
        bvACC::Subscriber(bvACC::SubscriberID(email), bvACC::SubscriberPassword(password))};
    login.perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, login.request().status()) << login.networkCode() << diagnosis();

    // The free-plan accounts the status names sign in with the same password and
    // have a data limit: the first below the client's data warning (80%), the
    // second within it and not yet over.
    struct FreeRow
    {
        const char* key;
        const char* email;
        std::uint64_t lowestPercent;
        std::uint64_t highestPercent;
    };
    const FreeRow freeAccounts[] = {{"free e-mail: ", "free@lab.brevanto.test", 1, 79},
                                    {"near-limit e-mail: ", "nearlimit@lab.brevanto.test", 80, 99}};
    for (const FreeRow& row : freeAccounts) {
        SCOPED_TRACE(row.key);
        const std::string shown = statusValue(text, row.key);
        EXPECT_EQ(row.email, shown.substr(shown.find_first_not_of(' '))) << text;
        bvACC::SubscriberLoginRequest freeLogin{
            bvACC::Subscriber(bvACC::SubscriberID(row.email), bvACC::SubscriberPassword(password))};
        freeLogin.perform();
        ASSERT_EQ(bvAPI::kStatusSuccess, freeLogin.request().status()) << diagnosis();
        bvACC::BandwidthRequest usage(freeLogin.apiToken(), bvACC::DeviceID());
        usage.perform();
        ASSERT_EQ(bvAPI::kStatusSuccess, usage.request().status()) << diagnosis();
        ASSERT_EQ(500u, usage.usage().dataLimit());
        const std::uint64_t percent = (usage.usage().cycleDown() + usage.usage().cycleUp()) / (500 * 10000);
        EXPECT_GE(percent, row.lowestPercent);
        EXPECT_LE(percent, row.highestPercent);
    }

    bvACC::DeviceRegistrationRequest registration(login.apiToken(), "lab test");
    registration.perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, registration.request().status()) << diagnosis();
    const bvACC::Device device(registration.deviceID(), registration.password());
    bvACC::DeviceLoginRequest deviceLogin(registration.apiToken(), device);
    deviceLogin.perform();
    EXPECT_TRUE(deviceLogin.isLoggedIn());
    bvACC::DeviceLoginRequest wrongPassword(registration.apiToken(),
                                            bvACC::Device(device.id(), bvACC::Password("not-it")));
    wrongPassword.perform();
    EXPECT_FALSE(wrongPassword.isLoggedIn());

    // As the client does: the helper first, which makes this user's drop folder,
    // then discovery, which leaves the cipher settings there.
    bvDMNTest::Client helper(dir / "root" / "run" / "com.brevanto.TarrokService.socket");
    helper.send(bvAPP::RestoreStateCommand());
    ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(helper, 10000)) << diagnosis();
    bvDISC::Request discovery{bvCOR::Sha1(device.id().toString())};
    discovery(nullptr, nullptr);
    ASSERT_EQ(bvAPI::kStatusSuccess, discovery.request().status()) << diagnosis();
    ASSERT_FALSE(discovery.servers().empty());

    const std::vector<std::string> tunsListed = bvLabClient::tunDevices();
    const std::set<std::string> tunsBefore(tunsListed.begin(), tunsListed.end());
    const bvVPN::StartCommand startCommand = startCommandFor(device, discovery.servers());
    helper.send(startCommand);
    const auto started = receiveAs<bvVPN::StartedNotificationCommand>(helper, kConnectMs);
    ASSERT_TRUE(started) << diagnosis();
    EXPECT_EQ(discovery.servers().front()->endpoint(), started->endpoint());
    const long helperPid = std::stol("0" + bvTest::readFile(dir / "run" / "helper.pid"));
    const std::set<std::string> heldByTheHelper = tunsHeldBelow(std::to_string(helperPid));
    std::set<std::string> tunsOfTheTunnel;
    for (const std::string& name : bvLabClient::tunDevices())  // "<name>#<index>"
        if (!tunsBefore.count(name) && heldByTheHelper.count(name.substr(0, name.find('#'))))
            tunsOfTheTunnel.insert(name);
    EXPECT_EQ(1u, tunsOfTheTunnel.size()) << heldByTheHelper.size() << " held by the helper's processes";

    EXPECT_EQ("", bvLabClient::echoThroughTunnel(kLabName, kUdpTunnelAddress)) << diagnosis();

    // The TCP server alone, after the tunnel was stopped.
    ASSERT_NO_FATAL_FAILURE(stopTunnel(helper));
    bvVPN::StartCommand overTcp;
    for (const bvDISC::ServerPtr& server : discovery.servers())
        if (server->endpoint().protocol() == bvNET::IPProtocol::TCP) overTcp.addRemoteServer(server->endpoint());
    overTcp.setCredentials(startCommand.user());
    helper.send(overTcp);
    const auto startedOverTcp = receiveAs<bvVPN::StartedNotificationCommand>(helper, kConnectMs);
    ASSERT_TRUE(startedOverTcp) << diagnosis();
    EXPECT_EQ(443, startedOverTcp->endpoint().port());
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(kLabName, kTcpTunnelAddress)) << diagnosis();

    // Stopped, too, without the install root it was started with: its own
    // socket goes.
    const std::string stoppedLab = runLab("stop", elsewhere, &status);
    EXPECT_EQ(0, status) << stoppedLab;
    expectNothingLeft();
    const std::vector<std::string> tunsAfter = bvLabClient::tunDevices();
    for (const std::string& name : tunsOfTheTunnel)
        EXPECT_EQ(tunsAfter.end(), std::find(tunsAfter.begin(), tunsAfter.end(), name)) << name;
    const std::string second = runLab("stop", environment, &status);
    EXPECT_EQ(0, status) << "a second stop: " << second;
    expectNothingLeft();
}

TEST_F(Lab, StartCleansUpWhatAKilledRunLeft)
{
    start();
    const std::string authority = bvTest::readFile(dir / "run" / "api-ca.pem");
    const std::string demoPassword = statusValue(runLab("status", environment), "password: ");
    ASSERT_NE("", authority);
    // The lab's processes die without a word; namespace, link and socket stay.
    for (const char* name : {"api.pid", "openvpn-udp.pid", "openvpn-tcp.pid", "helper.pid"})
        ASSERT_TRUE(bvLabClient::labProcess(dir / "run" / name).signal(SIGKILL)) << name;
    int status = -1;
    EXPECT_TRUE(bvTest::waitUntil([&] {
        runLab("status", environment, &status);
        return status != 0;
    }, 10000)) << "status still reports a running lab";

    start();
    const std::string text = runLab("status", environment, &status);
    EXPECT_EQ(0, status) << text << diagnosis();
    // The authority and the demo account of the first start are kept.
    EXPECT_EQ(authority, bvTest::readFile(dir / "run" / "api-ca.pem"));
    EXPECT_EQ(demoPassword, statusValue(text, "password: "));
    bvDMNTest::Client helper(dir / "root" / "run" / "com.brevanto.TarrokService.socket");
    helper.send(bvAPP::RestoreStateCommand());
    EXPECT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(helper, 10000)) << diagnosis();
    helper.close();

    runLab("stop", environment, &status);
    EXPECT_EQ(0, status);
    expectNothingLeft();
}

// The lab's second server: discovery names the first server whose OpenVPN
// processes all run, server-down and server-up take one away and back, and the
// status says which are up and how many devices each carries.
TEST_F(Lab, DiscoveryPassesOverAServerTakenDownUntilItIsBack)
{
    start();
    int status = -1;
    const std::string text = runLab("status", environment, &status);
    ASSERT_EQ(0, status) << text << diagnosis();
    EXPECT_EQ(std::string(kServer1Address) + " up, devices connected: 0, pushing DNS 198.19.201.1",
              statusValue(text, "server 1: "))
        << text;
    EXPECT_EQ(std::string(kServer2Address) + " up, devices connected: 0, pushing DNS 198.19.201.65",
              statusValue(text, "server 2: "))
        << text;

    ClientSide client(text, dir.path());
    std::string why = diagnosis();
    const bvACC::Device device = registerDemoDevice(text, &why);
    bvDMNTest::Client helper(dir / "root" / "run" / "com.brevanto.TarrokService.socket");
    helper.send(bvAPP::RestoreStateCommand());
    ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(helper, 10000)) << diagnosis();

    struct Row
    {
        const char* command;  // the lab command, "" for none
        const char* server1;  // what the status then says of each server
        const char* server2;
        const char* discovered;
    };
    const Row rows[] = {
        {"", "up", "up", kServer1Address},
        {"server-down 1", "down", "up", kServer2Address},
        {"server-down 2", "down", "down", kServer1Address},
        {"server-up 2", "down", "up", kServer2Address},
        {"server-up 1", "up", "up", kServer1Address},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        if (*row.command) {
            const std::string output = runLab(row.command, environment, &status);
            ASSERT_EQ(0, status) << output << diagnosis();
        }
        const std::string now = runLab("status", environment, &status);
        EXPECT_EQ(0, status) << "the lab runs with its servers down\n" << now;
        EXPECT_NE(std::string::npos, statusValue(now, "server 1: ").find(std::string(" ") + row.server1)) << now;
        EXPECT_NE(std::string::npos, statusValue(now, "server 2: ").find(std::string(" ") + row.server2)) << now;
        EXPECT_EQ(std::vector<std::string>(2, row.discovered), discoveredAddresses(device)) << diagnosis();
    }

    // With server 1 down, a tunnel to what discovery names reaches server 2,
    // whose tunnel network is its own, and server 2 counts the device.
    const std::string down = runLab("server-down 1", environment, &status);
    ASSERT_EQ(0, status) << down;
    bvDISC::Request discovery{bvCOR::Sha1(device.id().toString())};
    discovery(nullptr, nullptr);
    helper.send(startCommandFor(device, discovery.servers()));
    const auto started = receiveAs<bvVPN::StartedNotificationCommand>(helper, kConnectMs);
    ASSERT_TRUE(started) << diagnosis();
    EXPECT_EQ(kServer2Address, started->endpoint().ip().toString());
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(kLabName, kServer2UdpTunnelAddress)) << diagnosis();
    std::string counted;
    EXPECT_TRUE(bvTest::waitUntil([&] {
        counted = statusValue(runLab("status", environment), "server 2: ");
        return counted.find("devices connected: 1,") != std::string::npos;
    }, 10000)) << counted;
    EXPECT_EQ(std::string(kServer1Address) + " down", statusValue(runLab("status", environment), "server 1: "));

    // A tunnel over UDP that stops tells its server so: the device is gone from
    // it within seconds (the server waits 5 s after the notice), not after the
    // two minutes of its keepalive.
    helper.send(bvVPN::StopCommand());
    bool stopped = false;
    for (int i = 0; i < 10 && !stopped; ++i) {
        const auto state = receiveAs<bvVPN::ConnectionStateNotificationCommand>(helper, kConnectMs);
        ASSERT_TRUE(state) << diagnosis();
        stopped = state->type() == bvVPN::ConnectionStateNotificationCommand::Stopped;
    }
    EXPECT_TRUE(bvTest::waitUntil([&] {
        counted = statusValue(runLab("status", environment), "server 2: ");
        return counted.find("devices connected: 0,") != std::string::npos;
    }, 30000)) << counted << diagnosis();
}

// A process of the test's that took over the number in one of the lab's pid
// files: a sleep, leading a session of its own when asked, as the helper's
// supervisor does.
class Stranger
{
public:
    explicit Stranger(bool ownSession) : m_pid(::fork())
    {
        if (m_pid == 0) {
            if (ownSession) ::setsid();
            ::execl("/bin/sleep", "sleep", "300", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~Stranger()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    Stranger(const Stranger&) = delete;
    Stranger& operator=(const Stranger&) = delete;

    pid_t pid() const { return m_pid; }
    bool runs() const { return m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t m_pid;
};

// The processes in the process group `group`.
std::vector<pid_t> groupMembers(pid_t group)
{
    std::vector<pid_t> members;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = bvTest::readFile(entry.path() / "stat");
        const std::size_t end = stat.rfind(')');
        if (end == std::string::npos) continue;
        std::istringstream fields(stat.substr(end + 1));
        std::string state;
        pid_t parent = 0, itsGroup = 0;
        if (fields >> state >> parent >> itsGroup && itsGroup == group)
            members.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return members;
}

// Ends the lab's process named in `pidFile` as a crash would, with its whole
// process group when told, and waits until it is gone.
void crash(const fs::path& pidFile, bool wholeSession)
{
    const bvTest::PinnedProcess leader = bvLabClient::labProcess(pidFile);
    if (!leader.pinned()) {
        ADD_FAILURE() << "no process of the lab's in " << pidFile;
        return;
    }
    if (wholeSession) {
        // The members are pinned first: while the leader still runs after
        // that, the group's number was its own when they were read.
        const std::vector<bvTest::PinnedProcess> members =
            bvTest::pinListed([&] { return groupMembers(leader.pid()); });
        if (leader.signal(0))
            for (const bvTest::PinnedProcess& member : members) member.signal(SIGKILL);
    }
    leader.signal(SIGKILL);
    EXPECT_TRUE(leader.waitGone(10000)) << pidFile;
}

// A pid file outlives its process, and its number may by then be another
// process's: server-down and stop end only what the lab started, however its
// files name another.
TEST_F(Lab, ServerDownAndStopLeaveAProcessThatTookOverAPidFilesNumber)
{
    start();
    const fs::path run = dir / "run";
    crash(run / "openvpn2-udp.pid", false);
    Stranger server(false);
    bvTest::writeFile(run / "openvpn2-udp.pid", std::to_string(server.pid()) + "\n");
    int status = -1;
    const std::string down = runLab("server-down 2", environment, &status);
    EXPECT_EQ(0, status) << down;
    EXPECT_TRUE(server.runs()) << "server-down killed a process not of the lab's";
    EXPECT_EQ(std::string(kServer2Address) + " down", statusValue(runLab("status", environment), "server 2: "));

    crash(run / "api.pid", false);
    crash(run / "helper.pid", true);
    Stranger api(false);
    Stranger supervisor(true);
    bvTest::writeFile(run / "api.pid", std::to_string(api.pid()) + "\n");
    bvTest::writeFile(run / "helper.pid", std::to_string(supervisor.pid()) + "\n");
    const std::string stopped = runLab("stop", environment, &status);
    EXPECT_EQ(0, status) << stopped;
    EXPECT_TRUE(server.runs());
    EXPECT_TRUE(api.runs()) << "stop killed what the web API's pid file named";
    EXPECT_TRUE(supervisor.runs()) << "stop killed the session the helper's pid file named";
    expectNothingLeft();
}

// The helper ends when its last client leaves. As with systemd, the socket stays
// and listens: an ordinary user of the socket group who connects right then
// gets in, and the helper answers again on the same socket.
TEST_F(Lab, AClientOfTheSocketGroupGetsInRightAfterTheHelperEnded)
{
    start();
    ::chmod(dir.path().c_str(), 0755);  // the folder a person's lab would be in
    const fs::path socket = dir / "root" / "run" / "com.brevanto.TarrokService.socket";
    struct stat made {};
    ASSERT_EQ(0, ::stat(socket.c_str(), &made)) << diagnosis();
    EXPECT_EQ(0660u, made.st_mode & 07777);
    EXPECT_EQ(0u, made.st_uid);
    ASSERT_NE(0u, made.st_gid) << "the socket group";

    const std::vector<std::string> connectAsGroupMember{
        "/usr/bin/setpriv", "--reuid=65534", "--regid=" + std::to_string(made.st_gid), "--clear-groups",
        "/usr/bin/python3", "-c", "import socket, sys; socket.socket(socket.AF_UNIX).connect(sys.argv[1])",
        socket.string()};
    for (int round = 0; round < 3; ++round) {
        {
            bvDMNTest::Client helper(socket);
            helper.send(bvAPP::RestoreStateCommand());
            ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(helper, 10000)) << diagnosis();
        }  // the helper's last client leaves: it ends
        std::string output;
        EXPECT_EQ(0, bvVPNRoad::run(connectAsGroupMember, 10000, &output)) << "round " << round << ": " << output;
    }
    bvDMNTest::Client helper(socket);
    helper.send(bvAPP::RestoreStateCommand());
    EXPECT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(helper, 10000)) << diagnosis();
}

// The lab's helper keeps its DNS state in a folder of the lab's own. A service
// that sees another resolver file and ends an attempt while the lab's tunnel is up
// (as every helper test beside a lab test does) leaves both that file and the
// lab's copy alone; the lab's own file comes back when its tunnel goes down, and
// the machine's is never touched.
TEST_F(Lab, AnotherServicesAttemptEndLeavesTheLabsSavedResolverFileToTheLabsTunnel)
{
    const std::string machinesBefore = bvTest::readFile("/etc/resolv.conf");
    start();
    const fs::path labsResolvConf = dir / "state" / "resolv.conf";
    const fs::path labsDNSState = dir / "run" / "brevanto-vpn";
    const std::string labsBefore = bvTest::readFile(labsResolvConf);
    int status = -1;
    const std::string text = runLab("status", environment, &status);
    ASSERT_EQ(0, status) << text << diagnosis();
    ClientSide client(text, dir.path());
    std::string why = diagnosis();
    const bvACC::Device device = registerDemoDevice(text, &why);
    bvDMNTest::Client helper(dir / "root" / "run" / "com.brevanto.TarrokService.socket");
    helper.send(bvAPP::RestoreStateCommand());
    ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(helper, 10000)) << diagnosis();
    bvDISC::Request discovery{bvCOR::Sha1(device.id().toString())};
    discovery(nullptr, nullptr);
    ASSERT_FALSE(discovery.servers().empty()) << diagnosis();
    helper.send(startCommandFor(device, discovery.servers()));
    ASSERT_TRUE(receiveAs<bvVPN::StartedNotificationCommand>(helper, kConnectMs)) << diagnosis();
    const std::string labsTunnels = bvTest::readFile(labsResolvConf);
    ASSERT_NE(labsBefore, labsTunnels) << "the lab's tunnel set its DNS server" << diagnosis();
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(labsDNSState))
        if (entry.path().filename().string().rfind("resolv.conf.", 0) == 0) copies.push_back(entry.path().string());
    ASSERT_EQ(1u, copies.size()) << "the lab's copy, in the lab's own folder" << diagnosis();
    const std::string labsCopy = bvTest::readFile(copies.front());

    // A service of the machine's view, sharing the lab's DNS state folder as test
    // services shared the machine's: its OpenVPN ends at once.
    const fs::path other = dir / "other-service";
    bvVPN::HelperSettings settings = bvVPNRoad::helperSettingsBelow(other, "bvlab-other" + std::to_string(::getpid()));
    settings.dnsStateFolder = labsDNSState;
    settings.openVPNBinary = other / "openvpn";
    settings.updateStagingFolder = other / "staging";
    settings.stopLimitMs = 500;
    fs::create_directories(settings.dataFolder);
    fs::create_directories(other / "pki");
    bvTest::writeFile(other / "pki" / "ca.crt", "");
    bvVPNRoad::installHelperData(settings.dataFolder, other / "pki");
    bvTest::writeFile(settings.openVPNBinary, "#!/bin/sh\nexit 3\n");
    ::chmod(settings.openVPNBinary.c_str(), 0755);
    const std::string othersFile = "nameserver 198.18.255.7\n";
    bvTest::writeFile(settings.resolvConf, othersFile);
    {
        bvVPN::Service service(settings);
        bvVPNTest::ServiceEvents events(service);
        service.start(bvVPN::User(bvVPN::User::UserID("dev-other"), bvVPN::User::Password("pw")),
                      {bvNET::Endpoint(bvNET::IPv4Address(198, 18, 0, 1), 1194, bvNET::IPProtocol::UDP)},
                      boost::make_shared<bvAI::AppInfo>(bvAI::AppInfo::Default()));
        ASSERT_TRUE(events.waitFor("stopped")) << "the other service's attempt ended";
    }
    EXPECT_EQ(othersFile, bvTest::readFile(settings.resolvConf));
    EXPECT_EQ(labsCopy, bvTest::readFile(copies.front())) << "the lab's copy stays for the lab's tunnel";
    EXPECT_EQ(labsTunnels, bvTest::readFile(labsResolvConf));

    ASSERT_NO_FATAL_FAILURE(stopTunnel(helper));
    EXPECT_EQ(labsBefore, bvTest::readFile(labsResolvConf)) << diagnosis();
    EXPECT_FALSE(fs::exists(copies.front()));
    runLab("stop", environment);
    EXPECT_EQ(machinesBefore, bvTest::readFile("/etc/resolv.conf"));
}

}  // namespace
