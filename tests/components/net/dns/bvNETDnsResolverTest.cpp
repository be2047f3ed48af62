#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/dns/bvNETDnsResolver.h"
#include "tests/components/net/dns/bvNETLossyNameServer.h"
#include "tests/components/net/dns/bvNETScopedResolverConfiguration.h"
#include "tests/components/net/dns/bvNETSilentNameServer.h"
#include "tests/fixtures/bvTestDnsServer.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvTest::ScopedEnvironment;
using bvNET::DnsResolver;
using bvNET::DnsResolverSettings;
using bvNET::IPList;
using bvNETTest::ScopedResolverConfiguration;

const char* const kSignedName = "api.secure.example";
const char* const kUnsignedName = "api.plain.example";

class DnsResolverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string reason = bvTest::DnsServer::unavailableReason();
        BV_REQUIRE(reason.empty() ? reason : "DNS fixture not available: " + reason);
        server.reset(new bvTest::DnsServer({
            {"secure.example", true, {"api 60 IN A 198.18.0.10", "api 60 IN A 198.18.0.9"}},
            {"plain.example", false, {"api 60 IN A 198.18.0.20"}},
        }));
        settings.trustAnchor = server->trustAnchor();
        settings.rootHints = server->rootHintsFile().string();
    }

    // The application's cache folder, which does not exist yet.
    fs::path useCacheFolder()
    {
        bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
        info.overridePath(bvAI::kApplicationCachePath, cacheDir / "cache");
        bvAI::AppInfo::setDefault(info);
        return cacheDir / "cache/trust-anchor-file";
    }

    DnsResolver resolved(const std::string& name, bool useDNSSEC, const DnsResolverSettings& with)
    {
        DnsResolver resolver(name, useDNSSEC, with);
        resolver.resolve();
        return resolver;
    }

    std::unique_ptr<bvTest::DnsServer> server;
    DnsResolverSettings settings;
    bvTest::TempDir cacheDir{"bvdnscache"};
};

TEST_F(DnsResolverTest, SignedNameGivesAllAddressesSorted)
{
    useCacheFolder();
    const IPList expected{"198.18.0.10", "198.18.0.9"};  // text order: "10" before "9"
    for (bool useDNSSEC : {true, false}) {
        const DnsResolver resolver = resolved(kSignedName, useDNSSEC, settings);
        EXPECT_EQ(0, resolver.status()) << "DNSSEC " << useDNSSEC;
        EXPECT_EQ(2, resolver.addressCount());
        EXPECT_EQ(expected, resolver.addresses());
    }
}

TEST_F(DnsResolverTest, UnsignedNameFailsOnlyTheValidatedLookup)
{
    useCacheFolder();
    ScopedEnvironment testing("BV_TESTING", "1");
    bvTest::LogCapture log;
    const DnsResolver validated = resolved(kUnsignedName, true, settings);
    EXPECT_EQ(-1, validated.status());
    EXPECT_EQ(0, validated.addressCount());
    EXPECT_TRUE(log.contains("net", "DEBUG", std::string("resolved domain ") + kUnsignedName + " was not secure"))
        << log.dump();

    const DnsResolver plain = resolved(kUnsignedName, false, settings);
    EXPECT_EQ(0, plain.status());
    EXPECT_EQ(IPList{"198.18.0.20"}, plain.addresses());
}

// A name that does not exist fails both ways; the signed zone proves its absence,
// so the validated lookup does not call the answer insecure.
TEST_F(DnsResolverTest, MissingNameFailsBothLookups)
{
    useCacheFolder();
    ScopedEnvironment testing("BV_TESTING", "1");
    bvTest::LogCapture log;
    for (bool useDNSSEC : {true, false}) {
        const DnsResolver resolver = resolved("nothing.secure.example", useDNSSEC, settings);
        EXPECT_EQ(-1, resolver.status()) << "DNSSEC " << useDNSSEC;
        EXPECT_EQ(0, resolver.addressCount());
    }
    EXPECT_TRUE(log.contains("net", "DEBUG", "unbound returned invalid results"));
    EXPECT_FALSE(log.containsText("was not secure")) << log.dump();
}

// The anchor file is seeded from the settings once; after that the file, which
// libunbound keeps up to date, is what counts, and it is never written over.
TEST_F(DnsResolverTest, MissingAnchorFileIsCreatedOnceAndKept)
{
    const fs::path anchorFile = useCacheFolder();
    ASSERT_FALSE(fs::exists(anchorFile));
    EXPECT_EQ(0, resolved(kSignedName, true, settings).status());
    ASSERT_TRUE(fs::exists(anchorFile));
    const std::string key = settings.trustAnchor.substr(settings.trustAnchor.rfind(' ') + 1);
    EXPECT_NE(std::string::npos, bvTest::readFile(anchorFile).find(key));

    DnsResolverSettings otherAnchor = settings;
    otherAnchor.trustAnchor = DnsResolverSettings::kBuiltInRootTrustAnchor;
    EXPECT_EQ(0, resolved(kSignedName, true, otherAnchor).status()) << bvTest::readFile(anchorFile);
    EXPECT_EQ(std::string::npos, bvTest::readFile(anchorFile).find("AwEAAaz/tAm8yTn4"));
}

TEST_F(DnsResolverTest, ExistingAnchorFileWinsOverTheSettings)
{
    const fs::path anchorFile = useCacheFolder();
    fs::create_directories(anchorFile.parent_path());
    bvTest::writeFile(anchorFile, std::string(DnsResolverSettings::kBuiltInRootTrustAnchor));
    EXPECT_EQ(-1, resolved(kSignedName, true, settings).status());
}

// Without BV_TESTING a success writes nothing and an error only its code.
TEST_F(DnsResolverTest, QuietUnlessTesting)
{
    useCacheFolder();
    ScopedEnvironment quiet("BV_TESTING", nullptr);
    bvTest::LogCapture log;
    EXPECT_EQ(0, resolved(kSignedName, true, settings).status());
    EXPECT_TRUE(log.find("", "net").empty()) << log.dump();

    DnsResolverSettings broken = settings;
    broken.rootHints = (cacheDir / "no-such-hints").string();
    EXPECT_EQ(-1, resolved(kSignedName, true, broken).status());
    const std::vector<bvTest::LogLine> lines = log.find("", "net");
    ASSERT_EQ(1u, lines.size()) << log.dump();
    EXPECT_EQ("INFO", lines[0].level);
    EXPECT_EQ(0u, lines[0].message.find("DNSSEC resolver return error ")) << lines[0].message;
}

// With no cache folder to keep the anchor file in, the settings' key is used
// directly and validation still works.
TEST_F(DnsResolverTest, WorksWithoutAnAnchorFile)
{
    bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
    info.overridePath(bvAI::kApplicationCachePath, "");
    bvAI::AppInfo::setDefault(info);
    const DnsResolver resolver = resolved(kSignedName, true, settings);
    EXPECT_EQ(0, resolver.status());
    EXPECT_EQ(2, resolver.addressCount());
}

// A validated lookup on the pool, as the unblock check runs one.
class LookupTask : public bvCOR::AsyncTask
{
public:
    LookupTask(const std::string& name, const DnsResolverSettings& settings) : m_resolver(name, true, settings) {}
    void run() override { m_resolver.resolve(); }
    int status() const { return m_resolver.status(); }

private:
    DnsResolver m_resolver;
};

// On a network whose name servers never answer, a validated lookup takes half a
// minute: interrupting its task (a cancel, the pool's end as the client quits)
// ends it at once, as a failed lookup.
TEST(DnsResolverInterrupt, ALookupNobodyAnswersEndsWhenItsTaskIsInterrupted)
{
    const std::string reason = bvTest::DnsServer::unavailableReason();
    BV_REQUIRE(reason.empty() ? reason : "DNS namespaces not available: " + reason);
    // The only root server takes every query and answers none.
    bvTest::NamespaceAddress silentAddress("198.18.53.9");
    bvNETTest::SilentNameServer silent(silentAddress.address());
    bvTest::TempDir dir("bvdnssilent");
    DnsResolverSettings settings;
    settings.rootHints = (dir.path() / "root.hints").string();
    std::ofstream(settings.rootHints) << ". 3600000 IN NS ns.\nns. 3600000 IN A " << silentAddress.address() << "\n";

    struct Row
    {
        const char* name;
        bool wholePool;  // the pool's end, as the client quits, rather than the task's own interrupt
    };
    for (const Row& row : {Row{"the task interrupted", false}, Row{"the pool finished", true}}) {
        SCOPED_TRACE(row.name);
        bvCOR::AsyncTaskThreadPool pool(1);
        auto task = boost::make_shared<LookupTask>("api.secure.example", settings);
        pool.submit(task);
        // The lookup is under way once its first query arrives.
        ASSERT_TRUE(silent.waitForQuery(10000)) << "no query reached the silent server";
        const long tookMs = bvNETTest::msToEnd(
            *task, [&] { row.wholePool ? pool.finish() : task->interrupt(); }, 5000);
        EXPECT_LT(tookMs, 5000) << "the lookup went on after its task was interrupted";
        EXPECT_EQ(-1, task->status());
        pool.finish();
    }
}

// What a lookup no name server answers may take: it gives up after five
// seconds as a whole, however long the resolver beneath would go on retrying
// (libunbound most of a minute; the system's resolver, told to wait long, as
// long as it was told; over TCP for good); a little more for a busy machine.
const long kGivesUpAfterMs = 5000;
const long kBusyMachineMs = 2000;

TEST(DnsResolverTimeLimit, ALookupNobodyAnswersGivesUpAfterFiveSeconds)
{
    const std::string reason = bvTest::DnsServer::unavailableReason();
    BV_REQUIRE(reason.empty() ? reason : "DNS namespaces not available: " + reason);
    bvTest::NamespaceAddress silentAddress("198.18.53.9");
    bvNETTest::SilentNameServer silent(silentAddress.address());
    bvTest::TempDir dir("bvdnslimit");
    // The validated lookup's only root server is the silent one.
    DnsResolverSettings settings;
    settings.rootHints = (dir.path() / "root.hints").string();
    std::ofstream(settings.rootHints) << ". 3600000 IN NS ns.\nns. 3600000 IN A " << silentAddress.address() << "\n";
    const std::string resolver = "nameserver " + silentAddress.address() + "\n";

    struct Row
    {
        const char* name;
        bool useDNSSEC;
        const char* resolverOptions;  // the system resolver's, so that it alone would wait far longer
        bool overTcp;
    };
    for (const Row& row : {Row{"validated", true, "", false},
                           Row{"system, UDP", false, "options timeout:30 attempts:5\n", false},
                           Row{"system, TCP", false, "options use-vc timeout:30 attempts:5\n", true}}) {
        SCOPED_TRACE(row.name);
        ScopedResolverConfiguration configuration(dir.path() / "resolv.conf", resolver + row.resolverOptions);
        bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
        info.overridePath(bvAI::kApplicationCachePath, dir.path() / row.name);
        bvAI::AppInfo::setDefault(info);

        DnsResolver lookup("api.silent.example", row.useDNSSEC, settings);
        const auto started = std::chrono::steady_clock::now();
        lookup.resolve();
        const long tookMs = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - started)
                                                  .count());
        EXPECT_EQ(-1, lookup.status());
        EXPECT_EQ(0, lookup.addressCount());
        // Else the row would not show what it is about: the silent server was asked.
        EXPECT_TRUE(silent.waitForQuery(0)) << "no query reached the silent server";
        EXPECT_EQ(row.overTcp, silent.connections() > 0);
        EXPECT_GE(tookMs, kGivesUpAfterMs) << "the lookup gave up before its time";
        EXPECT_LT(tookMs, kGivesUpAfterMs + kBusyMachineMs) << "the lookup went on past its limit";
    }
}

// A name server that loses the first query of every question, as a lossy link
// now and then does: each lookup asks again within its limit and gets its
// answer, the system's resolver as configured by default (which alone would
// ask again only as the limit ends).
TEST(DnsResolverLostQuery, ALookupWhoseFirstQueryIsLostAsksAgainAndSucceeds)
{
    const std::string reason = bvTest::DnsServer::unavailableReason();
    BV_REQUIRE(reason.empty() ? reason : "DNS namespaces not available: " + reason);
    // The zones' name server sits behind the lossy one, which stands where
    // they name it and where the system's resolver asks.
    const int kServerPort = 5300;
    bvTest::DnsServer server({{"secure.example", true, {"api 60 IN A 198.18.0.10", "api 60 IN A 198.18.0.9"}},
                              {"plain.example", false, {"api 60 IN A 198.18.0.20"}}},
                             bvTest::DnsServer::kAddress, kServerPort);
    DnsResolverSettings settings;
    settings.trustAnchor = server.trustAnchor();
    settings.rootHints = server.rootHintsFile().string();
    bvTest::TempDir dir("bvdnslost");
    ScopedResolverConfiguration configuration(dir.path() / "resolv.conf",
                                              std::string("nameserver ") + bvTest::DnsServer::kAddress + "\n");

    struct Row
    {
        const char* name;
        bool useDNSSEC;
        const char* host;
        IPList expected;
    };
    const Row rows[] = {
        {"validated", true, kSignedName, {"198.18.0.10", "198.18.0.9"}},
        {"system", false, kUnsignedName, {"198.18.0.20"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
        info.overridePath(bvAI::kApplicationCachePath, dir.path() / row.name);
        bvAI::AppInfo::setDefault(info);
        bvNETTest::LossyNameServer lossy(bvTest::DnsServer::kAddress, kServerPort);

        DnsResolver lookup(row.host, row.useDNSSEC, settings);
        lookup.resolve();
        EXPECT_EQ(0, lookup.status());
        EXPECT_EQ(row.expected, lookup.addresses());
        // Else the row would not show what it is about: the name's own query was lost once.
        const std::vector<std::string> lost = lossy.lost();
        EXPECT_NE(lost.end(), std::find(lost.begin(), lost.end(), std::string(row.host) + ". 1"))
            << ::testing::PrintToString(lost);
    }
}

// The default anchor is the root key set that Debian's dns-root-data ships.
TEST(DnsResolverSettings, DefaultAnchorIsDebiansRootKeySet)
{
    std::ifstream debian("/usr/share/dns/root.key");
    if (!debian)
        GTEST_SKIP() << "dns-root-data is not installed";
    std::set<std::string> shipped, builtIn;
    auto collect = [](std::istream& in, std::set<std::string>& records) {
        std::string line;
        while (std::getline(in, line)) {
            std::string record = line.substr(0, line.find(';'));
            record.erase(record.find_last_not_of(" \t") + 1);
            if (!record.empty())
                records.insert(record);
        }
    };
    collect(debian, shipped);
    std::istringstream text(DnsResolverSettings::kBuiltInRootTrustAnchor);
    collect(text, builtIn);
    EXPECT_EQ(shipped, builtIn);
    EXPECT_TRUE(DnsResolverSettings().rootHints.empty());
    EXPECT_EQ(DnsResolverSettings::kBuiltInRootTrustAnchor, DnsResolverSettings().trustAnchor);
}

}  // namespace
