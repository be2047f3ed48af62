/*
 * Runs the unblocking task against local DNS and HTTPS fixtures at addresses inside the test's
 * namespaces, and checks which host it settles on, which servers it probes and what it logs. A
 * global environment starts curl and one certificate authority, whose certificate is registered as
 * the API's root so that the mock servers it signs are accepted. Each test builds its name servers
 * (honest and signed, unsigned, or an honest one beside a lying one), its mock API servers, a
 * cached address list and fallback addresses. The fixture's resolver settings must be filled
 * before makeTask copies them. A run submits the task, polls the recorded signals for an end and
 * only then joins. The signal record, the captured discovery log and each mock's call list
 * together show the order of attempts.
 */
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvAIAppInfo.h"
#include "components/discovery/bvDISCUnblockTask.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/components/net/dns/bvNETSilentNameServer.h"
#include "tests/fixtures/bvTestCertificateAuthority.h"
#include "tests/fixtures/bvTestDnsServer.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;
using bvAPITest::ScopedEnvironment;
using bvTest::MockWebApi;
using bvTest::waitUntil;

const char* const kApiName = "api.brevanto.com";
const char* const kApiAddress = "198.18.0.10";       // what DNSSEC proves for kApiName
const char* const kPoisonedAddress = "198.18.0.66";  // what a lying resolver says instead
// Only the poisoned set-up gives the honest server this address, because there the lying server is
// built beside it without one.
const char* const kHonestDnsAddress = "198.18.53.2";
// Address of a name server that never answers, used to show that an address set by the user is
// never looked up.
const char* const kSilentDnsAddress = "198.18.53.3";
const char* const kOwnApiName = "api.own.example";  // a host of the user's choosing
const char* const kOwnApiAddress = "198.18.0.50";
// Namespaces, DNS and TLS set-up make a task slow under a full parallel run.
const int kEndWaitMs = 30000;

// One certificate authority for the test program, registered as the API's
// bundle the way the client registers its own at start-up.
std::unique_ptr<bvTest::CertificateAuthority> s_authority;

class ClientEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // curl's global state is set up once before any task sends a request, and released only
        // after the authority is gone.
        curl_global_init(CURL_GLOBAL_ALL);
        s_authority.reset(new bvTest::CertificateAuthority("Brevanto Unblocking Test CA"));
        // Registering under the API's root-certificate name lets the client accept the mock
        // servers, whose options name this authority.
        bvNET::CertificateManager::instance().addCertificate(bvAPI::rootCertificateName(),
                                                             s_authority->certificateFile());
    }
    void TearDown() override
    {
        s_authority.reset();
        curl_global_cleanup();
    }
};

// Registering during static initialisation makes gtest call SetUp before the first test and
// TearDown after the last; the pointer is kept only so that the call runs.
const ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new ClientEnvironment);

// An API server standing at an address of the test's namespaces, port 443.
struct ApiServer
{
    // Members are built in declaration order, so ip is made from the address before mock starts
    // its server on it.
    ApiServer(const std::string& address, const MockWebApi::Reply& version)
        : ip(address), mock(options(address))
    {
        mock.setReply("/version", version);
    }

    // The mock answers to both the default and the user's own API name, so one server can be
    // reached under either Host header.
    static bvTest::HttpsServer::Options options(const std::string& address)
    {
        bvTest::HttpsServer::Options o;
        o.authority = s_authority.get();
        o.address = address;
        o.port = 443;
        o.names = {kApiName, kOwnApiName};
        return o;
    }

    bvTest::NamespaceAddress ip;
    MockWebApi mock;
};

// What the task raised, in order, and on which thread.
struct Events
{
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;

    void add(const std::string& name)
    {
        std::lock_guard<std::mutex> lock(mutex);
        names.push_back(name);
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy taken under the lock, so callers can iterate while the worker keeps adding.
    std::vector<std::string> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return names;
    }
};

class UnblockTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // BV_REQUIRE gets an empty string when the DNS fixture can run, and the reason prefixed
        // with a note otherwise.
        const std::string reason = bvTest::DnsServer::unavailableReason();
        BV_REQUIRE(reason.empty() ? reason : "DNS fixture not available: " + reason);
        // A cache folder of its own: "ips.txt" and the trust-anchor file start afresh.
        bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
        info.overridePath(bvAI::kApplicationCachePath, cacheDir.path());
        bvAI::AppInfo::setDefault(info);
        // Clearing the stored host makes each test start from the default, so apiHost() afterwards
        // shows only what this task chose.
        bvAPI::setAPIHost("");
    }

    void TearDown() override { bvAPI::setAPIHost(""); }

    // Both lookups of the API name give kApiAddress.
    void serveHonestDns(bool isSigned = true)
    {
        // With isSigned false the zone gives no DNSSEC proof, and the task then treats the default
        // host as poisoned even though its address is right.
        honestDns.reset(new bvTest::DnsServer({{"brevanto.com", isSigned, {std::string("api 60 IN A ") + kApiAddress}}}));
        useHonestDns();
    }

    // DNSSEC proves kApiAddress; the system's resolver is told kPoisonedAddress.
    void servePoisonedDns()
    {
        honestDns.reset(new bvTest::DnsServer({{"brevanto.com", true, {std::string("api 60 IN A ") + kApiAddress}}},
                                              kHonestDnsAddress));
        lyingDns.reset(new bvTest::DnsServer({{"brevanto.com", false, {std::string("api 60 IN A ") + kPoisonedAddress}}}));
        useHonestDns();
    }

    // versionStatus lets a server answer /version with an error; the poisoned test shows that a
    // 404 still counts as an answer.
    ApiServer& addServer(const std::string& address, int versionStatus = 200)
    {
        MockWebApi::Reply version;
        version.json = "{}";
        version.status = versionStatus;
        servers.emplace_back(new ApiServer(address, version));
        return *servers.back();
    }

    static void writeCachedAddresses(const std::vector<std::string>& addresses)
    {
        bvAPI::writeCacheFile("ips.txt", addresses, static_cast<int>(addresses.size()));
    }

    boost::shared_ptr<bvDISC::UnblockTask> makeTask(const std::vector<std::string>& fallbacks)
    {
        // The task copies the resolver settings now, so the DNS servers must already be set up
        // when this is called.
        auto task = boost::make_shared<bvDISC::UnblockTask>();
        task->setResolverSettings(resolverSettings);
        task->setFallbackAddresses(fallbacks);
        // The record outlives the test should the task not end in time.
        const std::shared_ptr<Events> record = events;
        // The two unblocking signals come only when unblocking is tried, while sigFinished or
        // sigInterrupted ends every run; tests compare the whole sequence.
        task->sigUnblockingStarted().connect([record] { record->add("started"); });
        task->sigUnblockingFinished().connect([record] { record->add("finished"); });
        task->sigFinished.connect([record](bvCOR::AsyncTaskWeakPtr) { record->add("task finished"); });
        task->sigInterrupted.connect([record](bvCOR::AsyncTaskWeakPtr) { record->add("task interrupted"); });
        return task;
    }

    // Either task signal counts as an end, so an interrupted run is caught too.
    bool ended()
    {
        for (const std::string& name : events->snapshot())
            if (name == "task finished" || name == "task interrupted")
                return true;
        return false;
    }

    void waitForEnd(bvDISC::UnblockTask& task)
    {
        // join is called only after an end was seen, so a stuck task fails the test with the
        // captured log instead of blocking it forever.
        if (waitUntil([this] { return ended(); }, kEndWaitMs))
            task.join();
        else
            ADD_FAILURE() << "the task did not end\n" << log.dump();
    }

    void run(const boost::shared_ptr<bvDISC::UnblockTask>& task)
    {
        task->submit();
        waitForEnd(*task);
    }

    // Index of the first captured "discovery" line containing text; -1 when none.
    int position(const std::string& text)
    {
        const std::vector<bvTest::LogLine> lines = log.find("", "discovery");
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].message.find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }

    static size_t versionProbes(ApiServer& server)
    {
        size_t probes = 0;
        // Each call must be a /version probe whose Host header is the API name, even when the
        // server was reached by address, so any other request fails the test.
        for (const MockWebApi::Call& call : server.mock.calls()) {
            EXPECT_EQ("/version", call.path);
            EXPECT_EQ(kApiName, call.header("Host"));
            ++probes;
        }
        return probes;
    }

    // BV_TESTING enables the discovery log lines the checks read; QuietWithoutTesting shows that
    // none appear without it.
    ScopedEnvironment testing{"BV_TESTING", "1"};
    ScopedEnvironment production{"BV_STAGING", nullptr};
    bvTest::TempDir cacheDir{"bvunblock"};
    std::unique_ptr<bvTest::DnsServer> honestDns;
    std::unique_ptr<bvTest::DnsServer> lyingDns;
    bvNET::DnsResolverSettings resolverSettings;
    std::vector<std::unique_ptr<ApiServer>> servers;
    // Held by shared pointer so the task's signal handlers can keep it alive, and replaced per row
    // in HostSetByTheUserIsTheOneJudged so that each run starts from an empty record.
    std::shared_ptr<Events> events = std::make_shared<Events>();
    bvTest::LogCapture log;

private:
    void useHonestDns()
    {
        // The trust anchor and root hints aim the task's resolver at the fixture's zones; without
        // them no lookup could be proved.
        resolverSettings.trustAnchor = honestDns->trustAnchor();
        resolverSettings.rootHints = honestDns->rootHintsFile().string();
    }
};

TEST_F(UnblockTaskTest, AnsweringHostIsProbedOnceWithoutSignals)
{
    serveHonestDns();
    ApiServer& api = addServer(kApiAddress);
    ApiServer& fallback = addServer("198.18.0.41");
    writeCachedAddresses({"198.18.0.41"});
    auto task = makeTask({"198.18.0.41"});
    run(task);

    // A proved default host that answers needs no unblocking, so neither unblocking signal is
    // raised, and the fallback, though cached, is never asked.
    EXPECT_EQ((std::vector<std::string>{"task finished"}), events->snapshot());
    EXPECT_EQ(1u, versionProbes(api));
    EXPECT_EQ(0u, versionProbes(fallback));
    EXPECT_EQ(kApiName, bvAPI::apiHost());
    EXPECT_TRUE(log.contains("discovery", "INFO", "Trying default API hostname \"api.brevanto.com\" as an API proxy..."));
    EXPECT_TRUE(log.contains("discovery", "INFO", "api.brevanto.com is available as an API proxy."));
    EXPECT_TRUE(log.contains("discovery", "DEBUG", "    IP: 198.18.0.10"));
    EXPECT_FALSE(log.containsText("poisoned")) << log.dump();
}

TEST_F(UnblockTaskTest, QuietWithoutTesting)
{
    ScopedEnvironment quiet("BV_TESTING", nullptr);
    serveHonestDns();
    ApiServer& api = addServer(kApiAddress);
    run(makeTask({}));
    EXPECT_EQ(1u, versionProbes(api));
    // Without BV_TESTING the probe still goes out, but not one discovery line is logged.
    EXPECT_TRUE(log.find("", "discovery").empty()) << log.dump();
}

// The lying resolver's address and the proved one both have a server: neither
// may be asked, the default host is skipped altogether. The cached addresses do
// not answer; of the fallbacks the one that answers, even with a 404, wins.
TEST_F(UnblockTaskTest, PoisonedHostIsSkippedThenCachedThenFallbacks)
{
    servePoisonedDns();
    ApiServer& proved = addServer(kApiAddress);
    ApiServer& poisoned = addServer(kPoisonedAddress);
    // Only .41 has a server among the fallbacks, so .42 fails first and .41 wins despite its 404.
    ApiServer& fallback = addServer("198.18.0.41", 404);
    // Neither cached address has a server, so both fail before the fallbacks are tried.
    writeCachedAddresses({"198.18.0.21", "198.18.0.22"});
    auto task = makeTask({"198.18.0.42", "198.18.0.41"});
    run(task);

    EXPECT_EQ((std::vector<std::string>{"started", "finished", "task finished"}), events->snapshot());
    ASSERT_FALSE(events->threads.empty());
    EXPECT_NE(std::this_thread::get_id(), events->threads.front());  // the worker's
    EXPECT_EQ("198.18.0.41", bvAPI::apiHost());
    EXPECT_EQ(1u, versionProbes(fallback));
    EXPECT_EQ(0u, versionProbes(proved));
    EXPECT_EQ(0u, versionProbes(poisoned));

    const int skipped = position("Default API hostname has been DNS poisoned, skipping default API check.");
    const int cached = position("Trying cached list of IPs as API proxy...");
    const int first = position("198.18.0.21 is not available as an API proxy. (error = ");
    const int second = position("198.18.0.22 is not available as an API proxy. (error = ");
    const int fallbacks = position("Trying hardcoded list of IPs as API proxy...");
    const int found = position("198.18.0.41 is available as an API proxy.");
    EXPECT_TRUE(0 <= skipped && skipped < cached && cached < first && first < second && second < fallbacks &&
                fallbacks < found)
        << log.dump();
    EXPECT_TRUE(log.contains("discovery", "INFO", "Default API hostname has been DNS poisoned"));
    EXPECT_EQ(-1, position("Trying default API hostname"));
    EXPECT_EQ(-1, position("No available API proxies."));
}

TEST_F(UnblockTaskTest, FirstAnsweringCachedAddressBecomesTheHost)
{
    servePoisonedDns();
    ApiServer& first = addServer("198.18.0.23");
    ApiServer& second = addServer("198.18.0.24");
    ApiServer& fallback = addServer("198.18.0.41");
    writeCachedAddresses({"198.18.0.21", "198.18.0.23", "198.18.0.24"});
    run(makeTask({"198.18.0.41"}));

    EXPECT_EQ((std::vector<std::string>{"started", "finished", "task finished"}), events->snapshot());
    EXPECT_EQ("198.18.0.23", bvAPI::apiHost());
    EXPECT_EQ(1u, versionProbes(first));
    EXPECT_EQ(0u, versionProbes(second));
    EXPECT_EQ(0u, versionProbes(fallback));
    EXPECT_EQ(-1, position("Trying hardcoded list of IPs as API proxy...")) << log.dump();
}

// A probe that hangs is ended by the interrupt; nothing after it is tried, and
// whoever shows the user that unblocking runs still hears that it finished.
TEST_F(UnblockTaskTest, InterruptDuringCachedListStopsAfterTheCurrentProbe)
{
    servePoisonedDns();
    ApiServer& hanging = addServer("198.18.0.25");
    MockWebApi::Reply never;
    // Stalling before the headers keeps the probe waiting, so only the interrupt can end it.
    never.stall = bvTest::HttpReply::Stall::BeforeHeaders;
    hanging.mock.setReply("/version", never);
    ApiServer& next = addServer("198.18.0.23");
    ApiServer& fallback = addServer("198.18.0.41");
    writeCachedAddresses({"198.18.0.25", "198.18.0.23"});
    auto task = makeTask({"198.18.0.41"});
    task->submit();

    // Interrupting only once the hanging server has seen its call makes sure the task is inside
    // the first cached probe.
    ASSERT_TRUE(waitUntil([&] { return !hanging.mock.calls().empty(); }, kEndWaitMs)) << log.dump();
    task->interrupt();
    waitForEnd(*task);

    // Even after an interrupt the run ends with the unblocking finished signal and sigFinished,
    // not sigInterrupted.
    EXPECT_EQ((std::vector<std::string>{"started", "finished", "task finished"}), events->snapshot());
    EXPECT_TRUE(log.contains("discovery", "INFO", "Unblock check terminated by task cancellation.")) << log.dump();
    EXPECT_EQ(0u, versionProbes(next));
    EXPECT_EQ(0u, versionProbes(fallback));
    // No address answered, so the host stays at the default name.
    EXPECT_EQ(kApiName, bvAPI::apiHost());
    EXPECT_EQ(-1, position("Trying hardcoded list of IPs as API proxy..."));
}

// Each of these would reach the answering server if it were put into a URL.
TEST_F(UnblockTaskTest, OnlyDottedIPv4EntriesAreProbed)
{
    servePoisonedDns();
    ApiServer& api = addServer("198.18.0.31");
    // All entries but the last are rejected: a port, a user part, a path with fragment, a query, a
    // leading zero or a leading space. Only the plain dotted form is probed, and only once.
    writeCachedAddresses({"198.18.0.31:443", "probe@198.18.0.31", "198.18.0.31/#", "198.18.0.31/status?",
                          "198.018.0.31", " 198.18.0.31", "198.18.0.31"});
    run(makeTask({}));

    ASSERT_EQ(1u, versionProbes(api)) << log.dump();
    EXPECT_EQ("198.18.0.31", bvAPI::apiHost());
}

TEST_F(UnblockTaskTest, NoAnswerAnywhere)
{
    servePoisonedDns();
    // "not an address" is dropped before any probe, so the only cached failure logged is
    // 198.18.0.21.
    writeCachedAddresses({"198.18.0.21", "not an address"});
    run(makeTask({"198.18.0.42", "198.18.0.43", "198.18.0.44", "198.18.0.45"}));

    EXPECT_EQ((std::vector<std::string>{"started", "finished", "task finished"}), events->snapshot());
    EXPECT_EQ(kApiName, bvAPI::apiHost());
    EXPECT_TRUE(log.contains("discovery", "INFO", "No available API proxies.")) << log.dump();
    // The one cached address and three of the four fallbacks.
    EXPECT_EQ(4u, log.count("discovery", "INFO", " is not available as an API proxy. (error = ")) << log.dump();
}

// Without a DNSSEC answer the host cannot be trusted, though it would answer; a
// missing "ips.txt" is created empty and skipped.
TEST_F(UnblockTaskTest, UnprovableHostCountsAsPoisoned)
{
    serveHonestDns(false);
    ApiServer& api = addServer(kApiAddress);
    ApiServer& fallback = addServer("198.18.0.41");
    const fs::path cacheFile = cacheDir / "ips.txt";
    ASSERT_FALSE(fs::exists(cacheFile));
    run(makeTask({"198.18.0.41"}));

    EXPECT_TRUE(log.contains("discovery", "DEBUG", "no secure domains found for api.brevanto.com")) << log.dump();
    EXPECT_TRUE(log.contains("discovery", "INFO", "Default API hostname has been DNS poisoned"));
    EXPECT_EQ(0u, versionProbes(api));
    EXPECT_EQ(1u, versionProbes(fallback));
    EXPECT_EQ("198.18.0.41", bvAPI::apiHost());
    EXPECT_TRUE(fs::exists(cacheFile));
    EXPECT_EQ(0u, fs::file_size(cacheFile));
    EXPECT_EQ(-1, position("Trying cached list of IPs as API proxy..."));
}

// A host the user set (BV_API_HOST) is the one judged. Set as an address it
// is called as it stands: no name server is asked about it (here the only root
// server would never answer, and the client would wait on it). Set as a name,
// that name's lookups decide, as the default name's do.
TEST_F(UnblockTaskTest, HostSetByTheUserIsTheOneJudged)
{
    // In the address rows the silent server is the only root in the hints, so looking up an
    // address setting would stall the task instead of failing fast.
    bvTest::NamespaceAddress silentAddress(kSilentDnsAddress);
    bvNETTest::SilentNameServer silent(silentAddress.address());
    ApiServer& api = addServer(kOwnApiAddress);
    struct Row
    {
        const char* setting;
        bool isName;
    };
    // The rows are a plain address, an address with a port, and a name; each probe's Host header
    // carries the setting as given.
    for (const Row& row : {Row{kOwnApiAddress, false}, Row{"198.18.0.50:443", false}, Row{kOwnApiName, true}}) {
        SCOPED_TRACE(row.setting);
        ScopedEnvironment own("BV_API_HOST", row.setting);
        // Each row resets the host, the signal record and the log, so the checks see only this
        // row's run.
        bvAPI::setAPIHost("");
        events = std::make_shared<Events>();
        log.clear();
        if (row.isName) {
            honestDns.reset(new bvTest::DnsServer({{"own.example", true, {std::string("api 60 IN A ") + kOwnApiAddress}}}));
            resolverSettings.trustAnchor = honestDns->trustAnchor();
            resolverSettings.rootHints = honestDns->rootHintsFile().string();
        } else {
            resolverSettings.rootHints = (cacheDir / "silent.hints").string();
            bvTest::writeFile(resolverSettings.rootHints,
                              std::string(". 3600000 IN NS ns.\nns. 3600000 IN A ") + kSilentDnsAddress + "\n");
        }
        // The mock keeps its calls across rows, so each row counts from the number already there.
        const size_t probesBefore = api.mock.calls().size();
        run(makeTask({}));

        EXPECT_EQ((std::vector<std::string>{"task finished"}), events->snapshot()) << log.dump();
        EXPECT_EQ(row.setting, bvAPI::apiHost());
        const std::vector<MockWebApi::Call> calls = api.mock.calls();
        ASSERT_EQ(probesBefore + 1, calls.size()) << log.dump();
        EXPECT_EQ("/version", calls.back().path);
        EXPECT_EQ(row.setting, calls.back().header("Host"));
        EXPECT_FALSE(silent.waitForQuery(0)) << "a name server was asked about an address";
        // The resolved-IP debug line appears only when the setting was a name that had to be
        // looked up.
        EXPECT_EQ(row.isName, log.contains("discovery", "DEBUG", std::string("    IP: ") + kOwnApiAddress)) << log.dump();
    }
}

}  // namespace
