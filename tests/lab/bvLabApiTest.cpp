// The lab's web API on loopback, answering the client's own calls: every call
// the client makes must get a reply the client accepts, and accounts, devices and
// sessions must behave as the service's do.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "account/api/bvACCAutoLoginToken.h"
#include "account/api/bvACCBandwidthRequest.h"
#include "account/api/bvACCDeviceGeneratePasswordRequest.h"
#include "account/api/bvACCDeviceLoginRequest.h"
#include "account/api/bvACCDeviceRegistrationRequest.h"
#include "account/api/bvACCEmailRequest.h"
#include "account/api/bvACCFeatureCounter.h"
#include "account/api/bvACCFeatureRequest.h"
#include "account/api/bvACCFeatureToggle.h"
#include "account/api/bvACCGeoRequest.h"
#include "account/api/bvACCReferralLink.h"
#include "account/api/bvACCRequestDownloadLinkEmail.h"
#include "account/api/bvACCRewardComplete.h"
#include "account/api/bvACCSMSDownloadLinks.h"
#include "account/api/bvACCSubscriberLoginRequest.h"
#include "account/api/bvACCSubscriberRegisterRequest.h"
#include "account/api/bvACCSubscriberRewardsRequest.h"
#include "account/api/bvACCTorrentRequest.h"
#include "account/api/bvACCUpdateSubscriber.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/bvCORSha1.h"
#include "components/update_framework/bvUPBaseUpdater.h"
#include "components/update_framework/bvUPDatafile.h"
#include "components/update_framework/bvUPUpdateAPI.h"
#include "components/discovery/bvDISCRequest.h"
#include "components/geo/api/bvGEORequest.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

using namespace bvACC;

// Sign-in and credential defaults point at this demo account. Its password is passed to the lab
// program through a file in the state folder, not as an argument.
const char* const kDemoEmail = "demo@lab.example.test";
const char* const kDemoPassword = "demo-password-1";
// Free-plan accounts with the demo password: 60 and 460 of the 500 MB used.
const char* const kFreeEmail = "free@lab.example.test";
// Both free accounts are passed to the program as "--free-account <e-mail>=<MB used>", against a
// 500 MB free limit.
const char* const kNearLimitEmail = "nearlimit@lab.example.test";
// Every account call sent with an empty token is expected to fail with this code as its first
// error.
const int kInvalidSession = 20;
// The update check is expected to fail with this code whenever the asker is not offered a package.
const int kNoUpdate = 1900;

// The lab's API program with a state folder of the test's own.
class LabApiProcess
{
public:
    // `servers`: its VPN servers, each "<address>[,<pid file>...]".
    explicit LabApiProcess(const bvTest::TempDir& dir, const std::vector<std::string>& servers = {"198.18.200.2"})
    {
        // The certificate is issued by the authority of bvAPITest::ClientEnvironment for the name
        // "lab-api"; its certificate and key files go to the program with --cert and --key.
        const bvTest::CertificateAuthority::Issued certificate =
            bvAPITest::ClientEnvironment::authority().issueServerCertificate("lab-api");
        // Written before the program starts, because the command names this file. A leftover file
        // from an earlier process in the same folder is overwritten.
        bvTest::writeFile(dir / "demo-password", std::string(kDemoPassword) + "\n");
        // With "--port 0" the program picks its own port, which is read back from its output
        // below. All of its state lives in the test's folder, so a later process on the same
        // folder finds it.
        std::vector<std::string> command{"/usr/bin/python3", BV_LAB_API, "--state", dir.path().string(),
                                         "--address", "127.0.0.1", "--port", "0", "--cert",
                                         certificate.certificateFile, "--key", certificate.keyFile,
                                         "--demo-email", kDemoEmail,
                                         "--demo-password-file", (dir / "demo-password").string(),
                                         "--free-limit-mb", "500", "--free-account",
                                         std::string(kFreeEmail) + "=60", "--free-account",
                                         std::string(kNearLimitEmail) + "=460"};
        // Each server string becomes its own "--vpn-server" pair. The default is one address with
        // no pid files.
        for (const std::string& server : servers) command.insert(command.end(), {"--vpn-server", server});
        // The process must be started before the host is built, since the port is known only from
        // the process's output.
        m_process.reset(new bvTest::FixtureProcess(command));
        m_host.reset(new bvAPITest::ScopedAPIHost("127.0.0.1:" + std::to_string(bvTest::readPortLine(*m_process))));
    }

private:
    // Declared before m_host, so it is destroyed after it: the host scope ends before the program
    // is stopped.
    std::unique_ptr<bvTest::FixtureProcess> m_process;
    std::unique_ptr<bvAPITest::ScopedAPIHost> m_host;
};

// Each test gets its own state folder, its own system cache folder, a log capture and a freshly
// started lab program.
class LabApi : public ::testing::Test
{
protected:
    // Discovery leaves its cipher settings in this user's own folder of the drop
    // folder below the system cache folder: a folder of the test's own, with the
    // user's folder the helper would make.
    void SetUp() override
    {
        // The previous path is kept so that TearDown can put it back. Without that, later tests in
        // the same binary would write into a deleted temp folder.
        m_oldSystemCache = bvAI::AppInfo::Default().pathForKey(bvAI::kLocalSystemCachePath);
        // From here on, discovery writes below this test's folder instead of the real system
        // cache.
        bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, systemCache.path());
        // Discovery writes cipher.ovpn into this folder and expects it to exist; the discovery
        // test checks that file.
        boost::filesystem::create_directories(userDropFolder());
    }
    // Restores the path saved in SetUp, undoing the override for later tests.
    void TearDown() override { bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_oldSystemCache); }

    // The per-user folder is named after the effective uid. For example, uid 1000 gives
    // <systemCache>/client/1000.
    boost::filesystem::path userDropFolder() const { return systemCache / "client" / std::to_string(::geteuid()); }

    // The account's session token; empty when sign-in failed.
    APIToken signIn(const std::string& password = kDemoPassword, const std::string& email = kDemoEmail)
    {
        // Signs in with the given e-mail and password; by default, the demo account.
        SubscriberLoginRequest login{Subscriber(SubscriberID(email), SubscriberPassword(password))};
        login.perform();
        // Any failure yields an empty token, so tests detect failure by comparing toString() with
        // "".
        return login.request().status() == bvAPI::kStatusSuccess ? login.apiToken() : APIToken();
    }

    // A failed registration is only recorded as a test failure: a Device is still returned, so
    // callers check its id.
    Device registerDevice(const APIToken& session)
    {
        DeviceRegistrationRequest registration(session, "lab api test");
        registration.perform();
        EXPECT_EQ(bvAPI::kStatusSuccess, registration.request().status());
        return Device(registration.deviceID(), registration.password());
    }

    bool deviceSignsIn(const Device& device)
    {
        // Device sign-in sends no session token. The result is only whether the device ended up
        // logged in.
        DeviceLoginRequest login(APIToken(), device);
        login.perform();
        return login.isLoggedIn();
    }

    // The OpenVPN servers' store: "<device serial> <sha256 of the password>" lines,
    // the serial (the SHA-1 of the identifier) being the client's VPN user name.
    std::string credentialsLineOf(const Device& device)
    {
        // The lab program writes this store into its state folder.
        const std::string store = bvTest::readFile(dir / "vpn-credentials");
        // The key is the SHA-1 of the device id followed by a space, so only a whole serial field
        // matches, not a longer serial beginning with it.
        const size_t at = store.find(bvCOR::Sha1(device.id().toString()).str() + " ");
        // For the last line with no newline, find returns npos. substr then clamps the length and
        // takes the rest of the file.
        return at == std::string::npos ? "" : store.substr(at, store.find('\n', at) - at);
    }

    // Declared before api, so the folder exists when the member initializer below starts the
    // program in it.
    bvTest::TempDir dir{"bvlab-api"};
    bvTest::TempDir systemCache{"bvlab-syscache"};
    bvTest::LogCapture log;
    // Starting the program at construction means every test begins with the program running on an
    // empty state folder.
    std::unique_ptr<LabApiProcess> api{new LabApiProcess(dir)};

private:
    // Filled in by SetUp and read by TearDown.
    boost::filesystem::path m_oldSystemCache;
};

TEST_F(LabApi, SignInChecksThePasswordAndDevicesGetCredentialsTheServersCheck)
{
    // A wrong password must give no token at all.
    EXPECT_EQ("", signIn("wrong").toString());
    const APIToken session = signIn();
    ASSERT_NE("", session.toString());

    const Device device = registerDevice(session);
    ASSERT_NE("", device.id().toString());
    const std::string line = credentialsLineOf(device);
    ASSERT_NE("", line);
    // The line holds the hashed password, so the plain password must not appear in it.
    EXPECT_EQ(std::string::npos, line.find(device.password().toString())) << "the store keeps no password";
    EXPECT_TRUE(deviceSignsIn(device));
    EXPECT_FALSE(deviceSignsIn(Device(device.id(), Password("not-it"))));

    // Asking for a new password must make the old one stop working, and must change the stored
    // line.
    DeviceGeneratePasswordRequest renew(session, device.id());
    renew.perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, renew.request().status());
    const Device renewed(device.id(), renew.password());
    EXPECT_NE(device.password().toString(), renewed.password().toString());
    EXPECT_FALSE(deviceSignsIn(device));
    EXPECT_TRUE(deviceSignsIn(renewed));
    // The stored line differs because its hash is of the new password.
    EXPECT_NE(line, credentialsLineOf(renewed));
}

TEST_F(LabApi, ANewAccountCanSignInAndAnExistingOneCannotBeTakenOver)
{
    // This e-mail is not among the program's accounts, so registration creates a new one.
    const Subscriber fresh(SubscriberID("new@lab.example.test"), SubscriberPassword("fresh-password"));
    SubscriberRegisterRequest create(fresh, "New", "");
    create.perform();
    EXPECT_EQ(bvAPI::kStatusSuccess, create.request().status());
    SubscriberLoginRequest login(fresh);
    login.perform();
    EXPECT_EQ(bvAPI::kStatusSuccess, login.request().status());

    // Registering an e-mail that already exists must fail with an API error. The demo password
    // must not change.
    SubscriberRegisterRequest takeOver(Subscriber(SubscriberID(kDemoEmail), SubscriberPassword("mine now")), "", "");
    takeOver.perform();
    EXPECT_EQ(bvAPI::kStatusAPIError, takeOver.request().status());
    EXPECT_NE("", signIn().toString()) << "the demo password still holds";
}

// The client turns only the service's own codes into its texts; any other code
// reaches the user as a bare number.
TEST_F(LabApi, FailuresCarryTheServicesOwnCodes)
{
    // The three failing calls run first; the rows below hold references to their requests, which
    // must stay alive while the rows are read.
    SubscriberLoginRequest wrongPassword{Subscriber(SubscriberID(kDemoEmail), SubscriberPassword("wrong"))};
    wrongPassword.perform();
    SubscriberRegisterRequest takenEmail(Subscriber(SubscriberID(kDemoEmail), SubscriberPassword("mine now")), "", "");
    takenEmail.perform();
    DeviceLoginRequest unknownDevice(APIToken(), Device(DeviceID("lab-none"), Password("none")));
    unknownDevice.perform();

    // The request is held by reference, so the row must not outlive the request it names.
    struct Row
    {
        const char* failure;
        const bvAPI::Request& request;
        int code;
    };
    // These are the codes the lab must send for each failure.
    const Row rows[] = {
        {"wrong password", wrongPassword.request(), 7},
        {"e-mail in use", takenEmail.request(), 601},
        {"unknown device", unknownDevice.request(), 8},
    };
    // SCOPED_TRACE tags any failure in the loop with the row's name.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.failure);
        EXPECT_EQ(bvAPI::kStatusAPIError, row.request.status());
        // ASSERT stops the row before front() is called on an empty list.
        ASSERT_FALSE(row.request.errors().empty());
        EXPECT_EQ(row.code, row.request.errors().front().code());
    }
}

// Each row is checked once with the demo session and once with an empty token.
TEST_F(LabApi, EveryCallTheClientMakesIsAnsweredAndAccountCallsNeedASession)
{
    const APIToken session = signIn();
    ASSERT_NE("", session.toString());
    const Device device = registerDevice(session);

    struct Row
    {
        const char* name;
        bool needsSession;
        // Returns a reference to a request object that `calls` keeps alive for the rest of the
        // test.
        std::function<const bvAPI::Request&(const APIToken&)> call;
    };
    // Each call runs once and hands back its request, which outlives it in `calls`.
    std::vector<std::shared_ptr<void>> calls;
    // Copies the call object into a shared_ptr and stores it as shared_ptr<void>, which still
    // destroys it as its own type. It then performs the call and returns its request. Each row
    // runs twice, so `calls` ends up holding 28 objects.
    auto run = [&calls](auto call) -> const bvAPI::Request& {
        auto held = std::make_shared<decltype(call)>(call);
        calls.push_back(held);
        held->perform();
        return held->request();
    };
    // Copied once so that every lambda can capture the same id by reference.
    const DeviceID id = device.id();
    const Row rows[] = {
        {"subscriber_usage", true, [&](const APIToken& t) -> const bvAPI::Request& { return run(BandwidthRequest(t, id)); }},
        {"subscriber_features", true, [&](const APIToken& t) -> const bvAPI::Request& { return run(FeatureRequest(t, id)); }},
        {"feature_configure", true,
         [&](const APIToken& t) -> const bvAPI::Request& { return run(FeatureToggle(t, id, "malware_blocking", "true")); }},
        {"feature_counters", true,
         [&](const APIToken& t) -> const bvAPI::Request& { return run(FeatureCounter(t, id, 1700000000, 1700086400)); }},
        {"geo_lookup", true, [&](const APIToken& t) -> const bvAPI::Request& { return run(GeoRequest(t)); }},
        {"subscriber_rewards", true, [&](const APIToken& t) -> const bvAPI::Request& { return run(SubscriberRewardsRequest(t)); }},
        {"subscriber_reward_completed", true,
         [&](const APIToken& t) -> const bvAPI::Request& { return run(RewardComplete(t, "reward-1")); }},
        {"request_confirmation_email", true, [&](const APIToken& t) -> const bvAPI::Request& { return run(EmailRequest(t)); }},
        {"subscriber_referral_link", true,
         [&](const APIToken& t) -> const bvAPI::Request& { return run(ReferralLink(t, device)); }},
        {"get_auto_login_token", true, [&](const APIToken& t) -> const bvAPI::Request& { return run(AutoLoginToken(t)); }},
        {"send_sms", true, [&](const APIToken& t) -> const bvAPI::Request& { return run(SMSDownloadLinks(t, "+15550100")); }},
        {"request_download_link_email", true,
         [&](const APIToken& t) -> const bvAPI::Request& { return run(RequestDownloadLinkEmail(t, "bv0212", kDemoEmail)); }},
        {"update_subscriber", true,
         [&](const APIToken& t) -> const bvAPI::Request& { return run(UpdateSubscriber(t, "Demo", "", "")); }},
        {"torrent_client_list", true, [&](const APIToken& t) -> const bvAPI::Request& { return run(TorrentRequest(t)); }},
    };
    // For example, "subscriber_usage" must succeed with the session. Without one it must fail as
    // an API error whose first code is kInvalidSession.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bvAPI::kStatusSuccess, row.call(session).status()) << log.dump();
        // This call goes through the same lambda, so the second object it creates is also kept in
        // `calls`.
        const bvAPI::Request& without = row.call(APIToken());
        EXPECT_EQ(bvAPI::kStatusAPIError, without.status());
        ASSERT_FALSE(without.errors().empty());
        EXPECT_EQ(kInvalidSession, without.errors().front().code());
    }

    // Region lookup is sent without a session, with the SHA-1 of the device id.
    bvGEO::Request regions("en", bvCOR::Sha1(id.toString()));
    regions.perform();
    EXPECT_EQ(bvAPI::kStatusSuccess, regions.request().status());
    EXPECT_FALSE(regions.regions().empty());
    // Discovery is likewise keyed by the SHA-1 of the device id and sends no session.
    bvDISC::Request discovery{bvCOR::Sha1(id.toString())};
    discovery(nullptr, nullptr);
    EXPECT_EQ(bvAPI::kStatusSuccess, discovery.request().status()) << log.dump();
    // The cipher settings land in the user folder that SetUp created under this test's system
    // cache.
    EXPECT_TRUE(boost::filesystem::exists(userDropFolder() / "cipher.ovpn"));
    // With the default single server, the two entries must be that one server's UDP and TCP
    // endpoints.
    ASSERT_EQ(2u, discovery.servers().size()) << "UDP and TCP of the lab's server";
}

// A child that has ended: unreaped it is a zombie, reaped its pid names nothing.
class EndedChild
{
public:
    // The child calls _exit at once, so it runs no destructors and flushes no buffers it shares
    // with the test. If fork fails, m_pid is -1 and reap does nothing.
    EndedChild() : m_pid(::fork())
    {
        if (m_pid == 0) ::_exit(0);
    }
    // Reaping in the destructor leaves no zombie behind once the test ends.
    ~EndedChild() { reap(); }
    void reap()
    {
        // waitpid blocks until the child has exited, and it runs at most once per object.
        if (m_pid > 0 && !m_reaped) ::waitpid(m_pid, nullptr, 0);
        m_reaped = true;
    }
    pid_t pid() const { return m_pid; }
    // In /proc/<pid>/stat the state letter follows the name's closing parenthesis, so ") Z " marks
    // a zombie. A child this object has reaped never counts as one.
    bool zombie()
    {
        const std::string stat = bvTest::readFile("/proc/" + std::to_string(m_pid) + "/stat");
        return !m_reaped && stat.find(") Z ") != std::string::npos;
    }

private:
    pid_t m_pid;
    bool m_reaped = false;
};

// Discovery sends a device to the first server whose OpenVPN processes all run
// (a zombie or a missing pid file is a process that does not), and to the first
// one when none does.
TEST_F(LabApi, DiscoveryNamesTheFirstServerWhoseProcessesAllRun)
{
    // The child may take a moment to exit, so the test waits up to 5 seconds for the zombie state.
    EndedChild zombie;
    ASSERT_TRUE(bvTest::waitUntil([&] { return zombie.zombie(); }, 5000));
    // Reaped at once, so its pid names an ended process.
    EndedChild gone;
    gone.reap();
    // The test's own pid is certain to name a running process.
    const std::string running = std::to_string(::getpid());
    const std::string dead = std::to_string(gone.pid());
    const std::string unreaped = std::to_string(zombie.pid());
    // An empty entry means that row writes no pid file.
    const std::string none = "";
    // The old program is stopped first, before a new one is started on the same state folder.
    api.reset();
    const auto pidFile = [&](const char* name) { return (dir / name).string(); };
    // Two servers, each with a UDP and a TCP pid file, listed in this order: the first is
    // preferred.
    api.reset(new LabApiProcess(dir, {"198.18.200.2," + pidFile("1-udp.pid") + "," + pidFile("1-tcp.pid"),
                                      "198.18.200.4," + pidFile("2-udp.pid") + "," + pidFile("2-tcp.pid")}));
    // The device must be registered with the new process, since the account state comes from the
    // shared folder.
    const Device device = registerDevice(signIn());

    struct Row
    {
        const char* servers;
        std::string pids[4];  // server 1 UDP and TCP, server 2 UDP and TCP; "" no file
        const char* named;
    };
    const Row rows[] = {
        {"both run", {running, running, running, running}, "198.18.200.2"},
        {"server 1's UDP ended", {dead, running, running, running}, "198.18.200.4"},
        {"server 1's TCP a zombie", {running, unreaped, running, running}, "198.18.200.4"},
        {"server 1 without pid files", {none, none, running, running}, "198.18.200.4"},
        {"both down", {dead, dead, running, dead}, "198.18.200.2"},
        {"server 1 back, server 2 down", {running, running, dead, dead}, "198.18.200.2"},
    };
    // The order matches the indices of Row::pids.
    const char* const files[] = {"1-udp.pid", "1-tcp.pid", "2-udp.pid", "2-tcp.pid"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.servers);
        // Each row removes all four files first, so an empty entry really means no file, and
        // nothing is left over from the row before.
        for (int i = 0; i < 4; ++i) {
            boost::filesystem::remove(dir / files[i]);
            if (!row.pids[i].empty()) bvTest::writeFile(dir / files[i], row.pids[i] + "\n");
        }
        bvDISC::Request discovery{bvCOR::Sha1(device.id().toString())};
        discovery(nullptr, nullptr);
        ASSERT_EQ(bvAPI::kStatusSuccess, discovery.request().status()) << log.dump();
        // Both entries must be the same named server, one for UDP and one for TCP.
        ASSERT_EQ(2u, discovery.servers().size()) << "UDP and TCP of one server";
        for (const bvDISC::ServerPtr& server : discovery.servers())
            EXPECT_EQ(row.named, server->endpoint().ip().toString());
    }
}

TEST_F(LabApi, EachAccountHasItsPlanAndNewAccountsStartFree)
{
    const Subscriber fresh(SubscriberID("new@lab.example.test"), SubscriberPassword("fresh-password"));
    SubscriberRegisterRequest create(fresh, "New", "");
    create.perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, create.request().status());

    struct Row
    {
        const char* email;
        const char* password;
        std::uint64_t limitMB;
        std::uint64_t usedMB;
    };
    // The demo account has limit 0, which counts as unlimited and not upgradable. Any account with
    // a nonzero limit must report as upgradable.
    const Row rows[] = {
        {kDemoEmail, kDemoPassword, 0, 0},
        {kFreeEmail, kDemoPassword, 500, 60},
        {kNearLimitEmail, kDemoPassword, 500, 460},
        {"new@lab.example.test", "fresh-password", 500, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.email);
        const APIToken session = signIn(row.password, row.email);
        ASSERT_NE("", session.toString());
        BandwidthRequest usage(session, DeviceID());
        usage.perform();
        ASSERT_EQ(bvAPI::kStatusSuccess, usage.request().status()) << log.dump();
        EXPECT_EQ(row.limitMB, usage.usage().dataLimit());
        EXPECT_EQ(row.limitMB == 0, usage.usage().isUnlimited());
        EXPECT_EQ(row.limitMB != 0, usage.usage().isUpgradable());
        // A MB is counted as 1,000,000 bytes. For example, the free account's 60 MB must equal
        // 60,000,000 bytes of upload plus download.
        EXPECT_EQ(row.usedMB * 1000000, usage.usage().cycleUp() + usage.usage().cycleDown());

        // The two timestamps are 86400 seconds apart.
        FeatureCounter counters(session, DeviceID(), 1700000000, 1700086400);
        counters.perform();
        ASSERT_EQ(bvAPI::kStatusSuccess, counters.request().status());
        std::uint64_t days = 0;
        // The signed counts are summed as unsigned.
        for (std::int64_t bytes : counters.usage().totalBytes())
            days += static_cast<std::uint64_t>(bytes);
        // A 30-byte tolerance is allowed between the daily counts' sum and the total.
        EXPECT_NEAR(static_cast<double>(row.usedMB * 1000000), static_cast<double>(days), 30.0)
            << "the days add up to the month's usage";
    }
}

TEST_F(LabApi, AFeatureSwitchIsStoredForItsAccountAlone)
{
    const APIToken demo = signIn();
    const APIToken other = signIn(kDemoPassword, kFreeEmail);
    ASSERT_NE("", demo.toString());
    ASSERT_NE("", other.toString());
    // Reads the account's current setting through a separate features request, as a later poll
    // would.
    const auto adTrackerBlocking = [](const APIToken& session) {
        FeatureRequest features(session, DeviceID());
        features.perform();
        EXPECT_EQ(bvAPI::kStatusSuccess, features.request().status());
        return features.feature("ad_tracker_blocking").on;
    };
    const auto blockedToday = [](const APIToken& session) {
        FeatureCounter counters(session, DeviceID(), 1700000000, 1700086400);
        counters.perform();
        // back() is the last entry of the blocked counts the counter call returns.
        return counters.usage().blocked().back();
    };
    EXPECT_FALSE(adTrackerBlocking(demo));
    EXPECT_EQ(0, blockedToday(demo));

    FeatureToggle on(demo, DeviceID(), "ad_tracker_blocking", "true");
    on.perform();
    ASSERT_EQ(bvAPI::kStatusSuccess, on.request().status());
    EXPECT_EQ("true", on.feature().on);
    EXPECT_TRUE(adTrackerBlocking(demo)) << "the next poll still shows it on";
    EXPECT_GT(blockedToday(demo), 0) << "something is blocked while it is on";
    // The other account's setting must be untouched by the demo account's switch.
    EXPECT_FALSE(adTrackerBlocking(other));

    // The program restarts on the same state folder, so the switch must come back from disk.
    api.reset();
    api.reset(new LabApiProcess(dir));
    EXPECT_TRUE(adTrackerBlocking(demo)) << "kept across a restart";
    FeatureToggle off(demo, DeviceID(), "ad_tracker_blocking", "false");
    off.perform();
    EXPECT_EQ("false", off.feature().on);
    EXPECT_FALSE(adTrackerBlocking(demo));

    // A feature name the lab does not know must be rejected as an API error.
    FeatureToggle unknown(demo, DeviceID(), "no_such_feature", "true");
    unknown.perform();
    EXPECT_EQ(bvAPI::kStatusAPIError, unknown.request().status());
}

TEST_F(LabApi, SessionsAndDevicesOutliveARestart)
{
    const APIToken session = signIn();
    const Device device = registerDevice(session);
    // The old process ends before the new one starts. The session token issued before the restart
    // must still be accepted after it.
    api.reset();
    api.reset(new LabApiProcess(dir));
    EXPECT_TRUE(deviceSignsIn(device));
    BandwidthRequest usage(session, device.id());
    usage.perform();
    EXPECT_EQ(bvAPI::kStatusSuccess, usage.request().status());
}

// The update check is made without a session (the call needs no sign-in): a
// device of a lab account is offered the package offer.json describes, which
// the client then downloads and accepts by its digest; anyone else, and every
// device while there is no offer, hears code 1900.
TEST_F(LabApi, TheUpdateCheckNeedsNoSessionAndOffersTheLabsPackageToItsAccountsDevices)
{
    const Device device = registerDevice(signIn());
    const std::string package = "the lab's package bytes";
    boost::filesystem::create_directories(dir / "update");
    // The package and offer.json are placed in the update folder of the program's state folder.
    bvTest::writeFile(dir / "update" / "brevanto-3.9.666.zip", package);
    // hash_value is the SHA-1 of the package bytes and file_size is their length: 23 bytes for
    // this text.
    bvTest::writeFile(dir / "update" / "offer.json",
                      R"({"file": "brevanto-3.9.666.zip", "new_version": "3.9.666", "hash_value": ")" +
                          bvCOR::Sha1(package).str() + R"(", "file_size": )" + std::to_string(package.size()) + "}");

    struct Row
    {
        const char* asker;
        std::string deviceId;
        bool offered;
    };
    // A device is recognised both by its raw id and by the SHA-1 of that id. An unknown id or an
    // empty one gets no offer.
    const Row rows[] = {
        {"the account's device", device.id().toString(), true},
        {"its digest", bvCOR::Sha1(device.id().toString()).str(), true},
        {"an unknown device", "lab-none", false},
        {"no device", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asker);
        // 3.9.665 is older than the offered 3.9.666.
        bvUP::UpdateAPI check("3.9.665", row.deviceId, "");
        check.perform();
        EXPECT_EQ(row.offered, check.hasUpdate()) << log.dump();
        if (row.offered) {
            EXPECT_EQ("3.9.666", check.newVersion());
            EXPECT_EQ(package.size(), check.fileSize());
        } else {
            ASSERT_FALSE(check.errors().empty());
            EXPECT_EQ(kNoUpdate, check.errors().front().code());
        }
    }

    // A temporary application cache receives the download, so nothing is written into the real
    // one.
    bvTest::TempDir cache{"bvlab-api-cache"};
    const boost::filesystem::path oldCache = bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationCachePath);
    bvAI::AppInfo::Default().overridePath(bvAI::kApplicationCachePath, cache.path());
    // Clears the shared application-cache datafile before and after, so no state crosses into or
    // out of this test.
    bvUP::Datafile::ApplicationCache() = bvUP::Datafile();
    {
        // The updater lives in its own block, so it is destroyed before the cache path is
        // restored.
        bvUP::BaseUpdater updater;
        ASSERT_TRUE(updater.checkForUpdate("3.9.665", device.id().toString()));
        // The flag is atomic because the signal handler sets it while waitUntil polls it.
        std::atomic<bool> finished{false};
        updater.sigDownloadFinished().connect([&] { finished = true; });
        updater.startDownload();
        EXPECT_TRUE(bvTest::waitUntil([&] { return finished.load(); }, 30000));
        EXPECT_TRUE(updater.isUpdateDownloaded()) << log.dump();
    }
    bvUP::Datafile::ApplicationCache() = bvUP::Datafile();
    bvAI::AppInfo::Default().overridePath(bvAI::kApplicationCachePath, oldCache);

    // With offer.json gone there is no offer, so even the account's device is told there is no
    // update.
    boost::filesystem::remove(dir / "update" / "offer.json");
    bvUP::UpdateAPI none("3.9.665", device.id().toString(), "");
    none.perform();
    EXPECT_FALSE(none.hasUpdate());
}

}  // namespace
