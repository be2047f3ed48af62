/*
 * Runs bvDISC::RequestTask against a MockWebApi serving the discovery path, with the default
 * AppInfo's system cache path pointed at a temporary folder that holds the helper's per-user drop
 * folder. Each test sets a reply, runs discover() (submit, wait until finished, join), then checks
 * the form that went out, the servers parsed, the discovery log lines, the "ips.txt" cache and the
 * cipher file. The fixture saves and restores the cache path around each test and removes the
 * shared cache file first, so no test sees another's files. Failures are arranged so servers are
 * read before cipher settings, and files change only on a usable reply.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvAIAppInfo.h"
#include "components/discovery/bvDISCCipherFile.h"
#include "components/discovery/bvDISCRequestTask.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNCipherConfig.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNDropFolder.h"
#include "vpn/bvVPNInstallData.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;
using bvTest::waitUntil;

namespace {

namespace fs = boost::filesystem;
namespace pt = boost::posix_time;

// The only path the mock is given a reply for; every test sets it before discovering.
const char* const kDiscoverPath = "/v2/discover.json";
// A name relative to ClientEnvironment::cacheFolder(), read and written through the bvAPI cache
// functions.
const char* const kCacheFile = "ips.txt";

// The complete, valid "config" part; its four values come back in kCipherLines as "key value"
// lines, followed by a fifth tls-auth line that the reply does not carry.
const char* const kOpenVPN =
    R"({"openvpn":{"cipher":"AES-256-GCM","auth":"SHA256",)"
    R"("tls-cipher":"TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:TLS-DHE-RSA-WITH-AES-256-GCM-SHA384",)"
    R"("tls-version-min":"1.2"}})";
const char* const kCipherLines =
    "cipher AES-256-GCM\n"
    "auth SHA256\n"
    "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:TLS-DHE-RSA-WITH-AES-256-GCM-SHA384\n"
    "tls-version-min 1.2\n"
    "tls-auth ta.key 1\n";
// One server with one TCP port and only a country code, so the default reply gives exactly one
// server, as the tests that check servers().size() == 1 rely on.
const char* const kOneServer = R"([{"ip":"198.18.0.10","ports":[443],"geo":{"country_code":"DE"}}])";
// Written before a run so a test can tell whether the cipher file was replaced, removed or left as
// it was.
const char* const kOldCipher = "cipher OLD-CIPHER\n";

// The "data" object of a discovery reply; an empty part is left out.
struct Data
{
    // Each part is raw JSON text put in unchanged, so a test can give a wrong type, such as a
    // quoted number, or leave a part out by emptying it.
    std::string currentTime = "1800000000";  // 2027-Jan-15 08:00:00
    std::string requesterGeo = R"({"country_code":"DE"})";
    std::string ips = kOneServer;
    std::string config = kOpenVPN;

    std::string json() const
    {
        std::string text;
        // Empty parts are skipped and the rest are joined by commas; with ips emptied, the object
        // holds current_time, requester_geo and config only.
        const auto add = [&text](const char* key, const std::string& value) {
            if (!value.empty())
                text += std::string(text.empty() ? "" : ",") + "\"" + key + "\":" + value;
        };
        add("current_time", currentTime);
        add("requester_geo", requesterGeo);
        add("ips", ips);
        add("config", config);
        return "{" + text + "}";
    }
    MockWebApi::Reply reply() const { return MockWebApi::success(json()); }
};

// Gives endpoint, "/", protocol number, country and state codes, then expiry; e.g. "…:1194/17
// DE,BE …", with 17 for UDP and 6 for TCP. A missing state leaves "FR," and a server with no
// expiry prints "+infinity".
std::string describe(const bvDISC::Server& server)
{
    return server.endpoint().toString() + "/" + std::to_string(server.endpoint().protocol()) + " " +
           server.region().countryCode() + "," + server.region().stateCode() + " " +
           pt::to_simple_string(server.expiry());
}

// The system cache folder of the default application information is a
// temporary folder for the test, with the drop folder the helper reads.
class DiscoveryTest : public ::testing::Test
{
protected:
    // The cache file lives in a folder shared by all tests, so it is removed here; otherwise a
    // test checking that no cache was written would see an earlier test's file.
    void SetUp() override
    {
        m_oldSystemCache = bvAI::AppInfo::Default().pathForKey(bvAI::kLocalSystemCachePath);
        bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_systemCache.path());
        fs::create_directories(dropFolder());
        fs::remove(ClientEnvironment::cacheFolder() / kCacheFile);
    }
    // Restores the path before m_systemCache is destroyed with the fixture, so later tests never
    // point at a removed folder.
    void TearDown() override { bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, m_oldSystemCache); }

    // This user's own folder in the helper's drop folder.
    fs::path dropFolder() const { return m_systemCache / "client" / std::to_string(::geteuid()); }
    // Both the client's CipherFile::path() and the helper's reader must arrive at this path, as
    // the cipher file test checks.
    fs::path cipherFile() const { return dropFolder() / "cipher.ovpn"; }
    fs::path cacheFile() const { return ClientEnvironment::cacheFolder() / kCacheFile; }

    // A null region leaves its field out of the form; an empty Region still sends four empty
    // quoted fields. The wait is an EXPECT, not an ASSERT, so a slow task is still joined and the
    // test goes on to report its checks.
    bvDISC::RequestTaskPtr discover(bvGEO::RegionPtr source = bvGEO::RegionPtr(),
                                    bvGEO::RegionPtr requested = bvGEO::RegionPtr())
    {
        auto task = boost::make_shared<bvDISC::RequestTask>(serial, source, requested);
        task->submit();
        EXPECT_TRUE(waitUntil([&] { return task->isFinished(); }));
        task->join();
        return task;
    }

    // The addresses "ips.txt" holds, read back the way unblocking reads them.
    static std::vector<std::string> cachedAddresses()
    {
        // readCacheFile appends to a process-wide list, so the size taken before is used to return
        // only what this read added; with 3 cached before and 9 in the file, the result is entries
        // 3 through 11.
        const size_t before = bvAPI::cachedAPIAddresses().size();
        bvAPI::readCacheFile(kCacheFile);
        const std::vector<std::string> all = bvAPI::cachedAPIAddresses();
        return std::vector<std::string>(all.begin() + before, all.end());
    }

    // Its str() is the 40-character text sent as serial_no and logged in full.
    const bvCOR::Sha1 serial{std::string("device identifier")};
    // mock is declared before host so it is built first and outlives the host redirection that
    // sends API traffic to it.
    MockWebApi mock{&ClientEnvironment::authority()};
    ScopedAPIHost host{mock.host()};

private:
    // Destroyed with the fixture, after TearDown has already restored m_oldSystemCache.
    bvTest::TempDir m_systemCache{"bvdisc-syscache"};
    fs::path m_oldSystemCache;
};

TEST_F(DiscoveryTest, SendsTheSerialWantUdpAndTheRegionsGiven)
{
    // Both discover() calls below get this same reply.
    mock.setReply(kDiscoverPath, Data().reply());
    bvTest::LogCapture log;
    discover();
    // An empty source Region and a requested Region of "DE" show how regions are sent when given.
    discover(boost::make_shared<bvGEO::Region>(), boost::make_shared<bvGEO::Region>("DE"));

    const std::vector<MockWebApi::Call> calls = mock.calls();
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(kDiscoverPath, calls[0].path);
    // The Host header keeps the default API host even though ScopedAPIHost sends the connection to
    // the mock.
    EXPECT_EQ(bvAPI::defaultAPIHost(), calls[0].header("Host"));
    EXPECT_EQ("application/json", calls[0].header("Accept"));
    // The form goes out in name order.
    EXPECT_EQ((bvTest::HeaderList{{"serial_no", serial.str()}, {"want_udp", "true"}}), calls[0].form);
    EXPECT_EQ((bvTest::HeaderList{{"requested_geo", R"("DE","","","")"},
                                  {"serial_no", serial.str()},
                                  {"source_geo", R"("","","","")"},
                                  {"want_udp", "true"}}),
              calls[1].form);
    EXPECT_EQ(40u, serial.str().size());
    // One DEBUG line per request, each naming the full serial.
    EXPECT_EQ(2u, log.count("discovery", "DEBUG", "DiscoveryRequest serial=" + serial.str())) << log.dump();
}

TEST_F(DiscoveryTest, ServersComeUdpFirstAndOnlyFromUsableElements)
{
    Data data;
    // Reply order matters: the first element keeps two UDP ports and one TCP port, and its expiry
    // equals the server time, so it is kept; the second keeps only 65534 of its ports; the third
    // expired one second before server time; the fourth's negative expiry is refused and then read
    // as the epoch; the .256 address is invalid; the repeat of the first address differs in ports
    // and geo and stays as its own endpoint; the rest lack ports, geo, geo codes or ip, or give ip
    // as a number.
    data.ips = R"([
        {"ip":"198.18.0.10","ports":[443],"udp_ports":[1194,53],"geo":{"country_code":"DE","state_code":"BE"},
         "expiry_time":1800000000},
        {"ip":"198.18.0.11","ports":[0,65535,70000,65534,"80",-1],"geo":{"country_code":"FR"}},
        {"ip":"198.18.0.12","ports":[443],"geo":{"country_code":"NL"},"expiry_time":1799999999},
        {"ip":"198.18.0.13","ports":[443],"geo":{"country_code":"NL"},"expiry_time":-5},
        {"ip":"198.18.0.256","ports":[443],"geo":{"country_code":"NL"}},
        {"ip":"198.18.0.10","ports":[443],"geo":{"country_code":"DE"}},
        {"ip":"198.18.0.14","geo":{"country_code":"NL"}},
        {"ip":"198.18.0.15","ports":[443]},
        {"ip":"198.18.0.16","ports":[443],"geo":{"city":"Amsterdam"}},
        {"ports":[443],"geo":{"country_code":"NL"}},
        {"ip":17,"ports":[443],"geo":{"country_code":"NL"}}])";
    mock.setReply(kDiscoverPath, data.reply());
    bvTest::LogCapture log;
    const bvDISC::RequestTaskPtr task = discover();

    // Dropped elements do not fail the request.
    EXPECT_EQ(bvAPI::kStatusSuccess, task->request().request().status());
    std::vector<std::string> servers;
    for (const bvDISC::ServerPtr& server : task->request().servers())
        servers.push_back(describe(*server));
    // Within each element, UDP ports come in reply order before the TCP port; elements keep reply
    // order.
    EXPECT_EQ((std::vector<std::string>{
                  "198.18.0.10:1194/17 DE,BE 2027-Jan-15 08:00:00",
                  "198.18.0.10:53/17 DE,BE 2027-Jan-15 08:00:00",
                  "198.18.0.10:443/6 DE,BE 2027-Jan-15 08:00:00",
                  "198.18.0.11:65534/6 FR, +infinity",
                  "198.18.0.10:443/6 DE, +infinity",
              }),
              servers);

    const std::string extract = "DiscoveryRequest: extractServer: ";
    // Each warning appears exactly once, so the log must not repeat a line for a repeated cause.
    for (const std::string& line : {
             extract + "Ignoring out of range port 0",
             extract + "Ignoring out of range port 65535",
             extract + "Ignoring out of range port 70000",
             extract + "Ignoring out of range port -1",
             extract + "Server 198.18.0.12 is already expired (expiry time: 2027-Jan-15 07:59:59, server time: "
                       "2027-Jan-15 08:00:00)",
             std::string("DiscoveryRequest: extractTime: -5 is out of range."),
             extract + "Server 198.18.0.13 is already expired (expiry time: 1970-Jan-01 00:00:00, server time: "
                       "2027-Jan-15 08:00:00)",
             std::string("Invalid IP received: 198.18.0.256"),
             extract + "Could not find ports and udp_ports",
             extract + "Could not find geo",
             extract + "Could not find any subkeys of geo",
         })
        EXPECT_EQ(1u, log.count("discovery", "WARN", line)) << line << "\n" << log.dump();
    // Two elements have no usable ip: one leaves it out and one gives it as a number.
    EXPECT_EQ(2u, log.count("discovery", "WARN", extract + "Could not find ip")) << log.dump();
    // 13 is the 11 lines checked above plus the two ip warnings; any extra warning fails here.
    EXPECT_EQ(13u, log.find("", "discovery", "WARN").size()) << log.dump();  // "80" is dropped silently
    EXPECT_TRUE(log.contains("discovery", "INFO", "DiscoveryRequest: extractServers: Found 5 unique endpoints."));
    // The cache is saved even though several elements were unusable.
    EXPECT_TRUE(log.contains("discovery", "INFO", "Saving IPs to discovery cache."));

    // Every "ip" text, in reply order, duplicates and unusable ones included.
    EXPECT_EQ((std::vector<std::string>{"198.18.0.10", "198.18.0.11", "198.18.0.12", "198.18.0.13", "198.18.0.256",
                                        "198.18.0.10", "198.18.0.14", "198.18.0.15", "198.18.0.16"}),
              cachedAddresses());
}

TEST_F(DiscoveryTest, EmptyServerListGivesAnEmptyCache)
{
    // The old cache holds one address, so a file of zero bytes afterwards proves it was
    // overwritten and not skipped.
    bvAPI::writeCacheFile(kCacheFile, {"203.0.113.9"}, 1);
    Data data;
    data.ips = "[]";
    mock.setReply(kDiscoverPath, data.reply());
    const bvDISC::RequestTaskPtr task = discover();

    EXPECT_EQ(bvAPI::kStatusSuccess, task->request().request().status());
    EXPECT_TRUE(task->request().servers().empty());
    ASSERT_TRUE(fs::exists(cacheFile()));
    EXPECT_EQ(0u, fs::file_size(cacheFile()));
}

// What the client leaves in the drop folder, the helper's own reader and
// allow-list take as it is.
TEST_F(DiscoveryTest, CipherFileHoldsTheFiveLinesTheHelperAccepts)
{
    // Another member of the group could plant a link in the shared folder.
    bvTest::TempDir elsewhere("bvdisc-victim");
    // The link points outside the drop folder; the file it points to must be unchanged afterwards
    // while cipherFile() becomes a regular file, so the write replaced the link and did not go
    // through it.
    bvTest::writeFile(elsewhere / "victim", "keep me\n");
    fs::create_symlink(elsewhere / "victim", cipherFile());

    mock.setReply(kDiscoverPath, Data().reply());
    const bvDISC::RequestTaskPtr task = discover();

    EXPECT_EQ(bvAPI::kStatusSuccess, task->request().request().status());
    EXPECT_EQ(1u, task->request().servers().size());
    EXPECT_EQ("keep me\n", bvTest::readFile(elsewhere / "victim"));
    // symlink_status does not follow links, so this checks the path itself and not the target.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(cipherFile())));
    EXPECT_EQ(kCipherLines, bvTest::readFile(cipherFile()));
    struct stat info {};
    ASSERT_EQ(0, ::stat(cipherFile().c_str(), &info));
    // Only the permission bits are compared, and they must be exactly owner read and write.
    EXPECT_EQ(0600u, info.st_mode & 07777);

    // The helper's defaults must resolve to the same per-user folder and file name that the client
    // wrote to.
    const bvVPN::HelperSettings helper = bvVPN::HelperSettings::defaults();
    EXPECT_EQ(dropFolder(), bvVPN::DropFolder::forUser(helper.dropFolder, ::geteuid()));
    EXPECT_EQ(cipherFile(), bvDISC::CipherFile::path());
    std::string text;
    std::string reason;
    bool found = false;
    // The helper's reader opens the file as this user with a 16 KiB cap and fills reason when it
    // refuses.
    ASSERT_TRUE(bvVPN::DropFolder::readAsUser(
        bvVPN::DropFolder::forUser(helper.dropFolder, ::geteuid()) / bvVPN::HelperSettings::cipherFileName(),
        ::geteuid(), ::getegid(), 16 * 1024, text, found, reason))
        << reason;
    EXPECT_TRUE(found);
    // The key line is taken where the helper's install data holds the key.
    bvTest::TempDir data("bvdisc-helper-data");
    // sanitizeCipherConfig looks for ta.key in the folder it is given, so the tls-auth line can be
    // accepted.
    bvTest::writeFile(data / "ta.key",
                      "-----BEGIN OpenVPN Static key V1-----\n00\n-----END OpenVPN Static key V1-----\n");
    std::string merged;
    std::string badLine;
    EXPECT_TRUE(bvVPN::sanitizeCipherConfig(text, data.path(), merged, badLine)) << badLine;
    // Sanitizing leaves the client's file byte for byte as written.
    EXPECT_EQ(kCipherLines, merged);
}

// One row per kind of "config" part: only a missing part or a complete clean one changes the file.
struct CipherCase
{
    const char* name;
    std::string config;  // "" leaves "config" out
    bvAPI::StatusCode status;
    // Null means no file and no link either, as checked with symlink_status.
    const char* fileAfter;  // null: the file is gone
    const char* warning;
};

// Values are raw JSON, so a row can pass a number, as in "auth not text", or a string with
// escapes.
std::string openvpn(const std::string& cipher, const std::string& auth, const std::string& tlsCipher,
                    const std::string& tlsVersionMin)
{
    return R"({"openvpn":{"cipher":)" + cipher + R"(,"auth":)" + auth + R"(,"tls-cipher":)" + tlsCipher +
           R"(,"tls-version-min":)" + tlsVersionMin + "}}";
}

// The servers are read before the cipher settings, so they are there whatever
// happens to the file; the file changes only with a complete, clean set.
TEST_F(DiscoveryTest, CipherFileChangesOnlyWithCompleteCleanSettings)
{
    const std::string refused = "DiscoveryRequest: Refusing the value of ";
    // A missing "config" still succeeds and removes the old file; every faulty one is an invalid
    // response that keeps kOldCipher; only "complete" writes kCipherLines.
    const CipherCase cases[] = {
        {"no config", "", bvAPI::kStatusSuccess, nullptr, "DiscoveryRequest: Could not find config"},
        {"no openvpn", R"({"other":{}})", bvAPI::kStatusInvalidResponse, kOldCipher,
         "DiscoveryRequest: Could not find openvpn"},
        {"no tls-version-min", R"({"openvpn":{"cipher":"AES-256-GCM","auth":"SHA256","tls-cipher":"X"}})",
         bvAPI::kStatusInvalidResponse, kOldCipher, "DiscoveryRequest: Could not find tls-version-min"},
        {"auth not text", openvpn(R"("AES-256-GCM")", "256", R"("X")", R"("1.2")"), bvAPI::kStatusInvalidResponse,
         kOldCipher, "DiscoveryRequest: Could not find auth"},
        {"line feed", openvpn(R"("AES-256-GCM\nup /bin/sh")", R"("SHA256")", R"("X")", R"("1.2")"),
         bvAPI::kStatusInvalidResponse, kOldCipher, "DiscoveryRequest: Refusing the value of cipher"},
        {"carriage return", openvpn(R"("AES-256-GCM")", R"("SHA256\r")", R"("X")", R"("1.2")"),
         bvAPI::kStatusInvalidResponse, kOldCipher, "DiscoveryRequest: Refusing the value of auth"},
        {"blank", openvpn(R"("AES-256-GCM")", R"("SHA256")", R"("A B")", R"("1.2")"), bvAPI::kStatusInvalidResponse,
         kOldCipher, "DiscoveryRequest: Refusing the value of tls-cipher"},
        {"tab", openvpn(R"("AES-256-GCM")", R"("SHA256")", R"("A\tB")", R"("1.2")"), bvAPI::kStatusInvalidResponse,
         kOldCipher, "DiscoveryRequest: Refusing the value of tls-cipher"},
        {"semicolon", openvpn(R"("AES-256-GCM")", R"("SHA256")", R"("X")", R"("1.2;x")"),
         bvAPI::kStatusInvalidResponse, kOldCipher, "DiscoveryRequest: Refusing the value of tls-version-min"},
        {"slash", openvpn(R"("../ca.crt")", R"("SHA256")", R"("X")", R"("1.2")"), bvAPI::kStatusInvalidResponse,
         kOldCipher, "DiscoveryRequest: Refusing the value of cipher"},
        {"empty", openvpn(R"("")", R"("SHA256")", R"("X")", R"("1.2")"), bvAPI::kStatusInvalidResponse, kOldCipher,
         "DiscoveryRequest: Refusing the value of cipher"},
        {"complete", kOpenVPN, bvAPI::kStatusSuccess, kCipherLines, nullptr},
    };
    for (const CipherCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewritten before each row, so fileAfter always compares against the same starting file.
        bvTest::writeFile(cipherFile(), kOldCipher);
        Data data;
        data.config = c.config;
        mock.setReply(kDiscoverPath, data.reply());
        bvTest::LogCapture log;
        const bvDISC::RequestTaskPtr task = discover();

        EXPECT_EQ(c.status, task->request().request().status());
        // Servers are read before the cipher settings, so every row still yields the one default
        // server.
        EXPECT_EQ(1u, task->request().servers().size());
        if (c.fileAfter) {
            EXPECT_EQ(c.fileAfter, bvTest::readFile(cipherFile()));
        } else {
            // symlink_status also catches a link left behind, which exists() on the path would not
            // report.
            EXPECT_FALSE(fs::exists(fs::symlink_status(cipherFile())));
        }
        if (c.warning) {
            EXPECT_TRUE(log.contains("discovery", "WARN", c.warning)) << log.dump();
        }
        // A refused value is named by its key only.
        EXPECT_TRUE(log.find("/bin/sh", "discovery").empty()) << log.dump();
    }
}

// Files of this process may not grow beyond `bytes` while it exists; a write
// past the limit fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    // Only the soft limit changes, the hard one is kept, so the destructor can restore it;
    // ignoring SIGXFSZ first makes an oversized write return EFBIG instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, so no write between the two can meet the signal with
    // its old handler.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // Not copyable, so one object alone restores the saved limit and handler.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

// A cipher file that cannot be written is an error, and no older file stays to
// be merged with settings meant for other servers.
TEST_F(DiscoveryTest, CipherFileThatCannotBeWrittenIsAnError)
{
    mock.setReply(kDiscoverPath, Data().reply());
    {
        SCOPED_TRACE("no drop folder");
        // Without the drop folder the write fails with ENOENT; the request is an invalid response
        // even though its one server was read.
        fs::remove(dropFolder());
        bvTest::LogCapture log;
        const bvDISC::RequestTaskPtr task = discover();

        EXPECT_EQ(bvAPI::kStatusInvalidResponse, task->request().request().status());
        EXPECT_EQ(1u, task->request().servers().size());
        EXPECT_TRUE(log.contains("discovery", "ERROR",
                                 "DiscoveryRequest: Could not write " + cipherFile().string() +
                                     ": No such file or directory"))
            << log.dump();
    }
    {
        SCOPED_TRACE("disk quota reached half-way");
        // The folder comes back with the old file so the test can see that a failed write removes
        // it.
        fs::create_directories(dropFolder());
        bvTest::writeFile(cipherFile(), kOldCipher);
        bvTest::LogCapture log;
        bvDISC::RequestTaskPtr task;
        {
            // Room for "ips.txt", not for the cipher settings.
            FileSizeLimit limit(64);
            // The limit ends with this inner scope, before the checks below read any file.
            task = discover();
        }
        EXPECT_EQ(bvAPI::kStatusInvalidResponse, task->request().request().status());
        EXPECT_EQ(1u, task->request().servers().size());
        EXPECT_TRUE(log.contains("discovery", "ERROR",
                                 "DiscoveryRequest: Could not write " + cipherFile().string() + ": File too large"))
            << log.dump();
        // The old file is gone, not left in place to be merged with the new servers' settings.
        EXPECT_FALSE(fs::exists(fs::symlink_status(cipherFile())));
        // An empty listing means no temporary file from the half-done write is left in the folder.
        EXPECT_EQ(std::vector<fs::path>{}, [&] {
            std::vector<fs::path> left;  // no temporary file stays behind either
            for (const auto& entry : fs::directory_iterator(dropFolder()))
                left.push_back(entry.path());
            return left;
        }());
    }
}

// When logger, level and line are null, the row expects no particular log line.
struct FailureCase
{
    const char* name;
    MockWebApi::Reply reply;
    bvAPI::StatusCode status;
    const char* logger;
    const char* level;
    const char* line;
};

// Returns the default reply with one part emptied, so json() leaves that key out entirely.
Data without(std::string Data::*part)
{
    Data data;
    data.*part = "";
    return data;
}

// Returns the default reply with one part replaced by raw JSON text, e.g. a quoted time or a geo
// with no codes.
Data with(std::string Data::*part, const std::string& value)
{
    Data data;
    data.*part = value;
    return data;
}

// A reply that fails before the servers were read changes neither file.
TEST_F(DiscoveryTest, BrokenRepliesLeaveBothFilesAlone)
{
    // A body that would parse fine, sent with HTTP status 500, so only the status can fail it.
    MockWebApi::Reply serverError = MockWebApi::success(Data().json());
    serverError.status = 500;
    const std::string extractTime = "DiscoveryRequest: extractTime: ";
    // Every row fails before servers are read; the fractional time is logged as the largest signed
    // 64-bit value, and "current_time zero" expects no line at all.
    const FailureCase cases[] = {
        {"empty data", MockWebApi::success("{}"), bvAPI::kStatusInvalidResponse, "discovery", "ERROR",
         "Invalid response. Data object could not be found or is empty."},
        {"no current_time", without(&Data::currentTime).reply(), bvAPI::kStatusInvalidResponse, "discovery", "WARN",
         "DiscoveryRequest: Could not find current_time"},
        {"current_time as text", with(&Data::currentTime, R"("1800000000")").reply(), bvAPI::kStatusInvalidResponse,
         "discovery", "WARN", "DiscoveryRequest: Could not find current_time"},
        {"current_time zero", with(&Data::currentTime, "0").reply(), bvAPI::kStatusInvalidResponse, nullptr,
         nullptr, nullptr},
        {"negative current_time", with(&Data::currentTime, "-1").reply(), bvAPI::kStatusInvalidResponse,
         "discovery", "WARN", "DiscoveryRequest: extractTime: -1 is out of range."},
        {"fractional current_time", with(&Data::currentTime, "1800000000.5").reply(),
         bvAPI::kStatusInvalidResponse, "discovery", "WARN",
         "DiscoveryRequest: extractTime: 9223372036854775807 is out of range."},
        {"current_time after the year 9999", with(&Data::currentTime, "253402300800").reply(),
         bvAPI::kStatusInvalidResponse, "discovery", "WARN",
         "DiscoveryRequest: extractTime: 253402300800 is out of range."},
        {"no requester_geo", without(&Data::requesterGeo).reply(), bvAPI::kStatusInvalidResponse, "discovery",
         "WARN", "DiscoveryRequest: Could not find requester_geo"},
        {"requester_geo without codes", with(&Data::requesterGeo, R"({"city":"Berlin"})").reply(),
         bvAPI::kStatusInvalidResponse, "discovery", "WARN",
         "DiscoveryRequest: Could not find any subkeys of requester_geo"},
        {"no ips", without(&Data::ips).reply(), bvAPI::kStatusInvalidResponse, "discovery", "WARN",
         "DiscoveryRequest: Could not find ips"},
        {"API error", MockWebApi::apiError(801, "No servers"), bvAPI::kStatusAPIError, nullptr, nullptr, nullptr},
        {"HTTP error", serverError, bvAPI::kStatusHttpError, "api", "ERROR", "Bad server response: "},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are reset before each row so each comparison below starts from the same known
        // content.
        bvAPI::writeCacheFile(kCacheFile, {"203.0.113.9"}, 1);
        const std::string cacheBefore = bvTest::readFile(cacheFile());
        bvTest::writeFile(cipherFile(), kOldCipher);
        mock.setReply(kDiscoverPath, c.reply);
        bvTest::LogCapture log;
        const bvDISC::RequestTaskPtr task = discover();

        EXPECT_EQ(c.status, task->request().request().status());
        // No row yields any server, whether it fails on data, API error or HTTP status.
        EXPECT_TRUE(task->request().servers().empty());
        EXPECT_EQ(cacheBefore, bvTest::readFile(cacheFile()));
        EXPECT_EQ(kOldCipher, bvTest::readFile(cipherFile()));
        if (c.line) {
            EXPECT_TRUE(log.contains(c.logger, c.level, c.line)) << log.dump();
        }
        // A time of 0 is refused without the out-of-range warning.
        if (!c.line || std::string(c.line).find(extractTime) == std::string::npos) {
            // Rows whose own line is not from extractTime must produce no extractTime line of any
            // kind.
            EXPECT_FALSE(log.containsText(extractTime)) << log.dump();
        }
    }
}

TEST_F(DiscoveryTest, InterruptionAbortsTheTransferAndLeavesTheFiles)
{
    bvTest::writeFile(cipherFile(), kOldCipher);
    MockWebApi::Reply stalled = Data().reply();
    // Stalling before headers keeps the transfer in flight, so the interrupt lands mid-request.
    stalled.stall = bvTest::HttpReply::Stall::BeforeHeaders;
    mock.setReply(kDiscoverPath, stalled);

    auto task = boost::make_shared<bvDISC::RequestTask>(serial);
    task->submit();
    // Waiting for the mock to see the call ensures the interrupt reaches a request already sent.
    ASSERT_TRUE(waitUntil([&] { return mock.calls().size() == 1; }));
    task->interrupt();
    ASSERT_TRUE(waitUntil([&] { return task->isFinished(); }));
    task->join();

    const bvAPI::Request& request = task->request().request();
    EXPECT_EQ(42, request.networkCode());
    // The aborted transfer is reported as a network error, not an SSL error.
    EXPECT_EQ(bvAPI::kStatusNetworkError, request.status());
    EXPECT_FALSE(request.isSSLError());
    EXPECT_TRUE(task->request().servers().empty());
    EXPECT_EQ(kOldCipher, bvTest::readFile(cipherFile()));
    // SetUp removed the cache and the interrupted run wrote none.
    EXPECT_FALSE(fs::exists(cacheFile()));
    EXPECT_STREQ("disc_request", task->taskName());
}

}  // namespace
