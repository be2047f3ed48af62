/*
 * Tests how API endpoint URLs are built, which API host is chosen, and the cache file of API
 * addresses. A scheme written in the host wins over the secure flag, and append returns a new
 * endpoint while the base stays as it was. An empty current host resolves to a default that is
 * read from BV_API_HOST and BV_STAGING on each call, and reset goes back to that default. Cache
 * files are written scrambled, and each read appends to one shared address list, so the tests
 * measure what was added against the list's size before the read.
 */
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/api/bvAPIEndpoint.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestTempDir.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvAPITest::ScopedEnvironment;

namespace {

// The two built-in hosts: production when BV_STAGING is unset, staging when it is set.
const char* const kProduction = "api.brevanto.com";
const char* const kStaging = "api-staging.brevanto.com";

TEST(APIEndpoint, BuildsUrlsFromHostPathAndScheme)
{
    const struct
    {
        const char* host;
        const char* path;
        bool secure;
        const char* url;
        bool isSecure;
    } cases[] = {
        {"api.example.test", "v2", true, "https://api.example.test/v2", true},
        {"api.example.test", "v2", false, "http://api.example.test/v2", false},
        {"http://10.1.2.3", "v2", true, "http://10.1.2.3/v2", false},
        {"https://10.1.2.3", "v2", false, "https://10.1.2.3/v2", true},
        {"127.0.0.1:8443", "v3", true, "https://127.0.0.1:8443/v3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        bvAPI::Endpoint endpoint(c.host, c.path, c.secure, 0);
        EXPECT_EQ(c.url, endpoint.toString());
        EXPECT_EQ(c.isSecure, endpoint.isSecure());
    }
}

TEST(APIEndpoint, AppendJoinsPathComponents)
{
    const struct
    {
        const char* added;
        const char* url;
    } cases[] = {
        {"device_login", "https://h/v2/device_login"},
        {"a/b", "https://h/v2/a/b"},
        {"", "https://h/v2/"},
        {"/x", "https://h/v2//x"},
    };
    // The piece is joined with "/" exactly as given: "" leaves a trailing slash and "/x" gives
    // "//x".
    bvAPI::Endpoint base("h", "v2", true, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        EXPECT_EQ(c.url, base.append(c.added)->toString());
    }
    EXPECT_EQ("https://h/v2", base.toString());

    // A scheme in the host carries over to the appended endpoint, which stays non-secure even
    // though secure was passed as true.
    bvAPI::Endpoint plain("http://h", "v2", true, 0);
    const bvAPI::EndpointPtr appended = plain.append("geo_list");
    EXPECT_EQ("http://h/v2/geo_list", appended->toString());
    EXPECT_FALSE(appended->isSecure());
}

TEST(APIEndpoint, EmptyHostBecomesTheDefaultChosenByTheEnvironment)
{
    // With the current host empty, apiEndpoint and apiHost fall back to the default chosen by the
    // environment.
    ScopedAPIHost host("");
    {
        ScopedEnvironment production("BV_STAGING", nullptr);
        EXPECT_EQ(kProduction, bvAPI::defaultAPIHost());
        EXPECT_EQ(std::string("https://") + kProduction + "/v2", bvAPI::apiEndpoint(2)->toString());
        EXPECT_EQ(kProduction, bvAPI::apiHost());
    }
    // Empties the current host again, so the staging block starts from an empty host.
    bvAPI::setAPIHost("");
    {
        // Set to an empty value still means staging, read at the next call.
        ScopedEnvironment staging("BV_STAGING", "");
        EXPECT_EQ(kStaging, bvAPI::defaultAPIHost());
        EXPECT_EQ(std::string("https://") + kStaging + "/v2", bvAPI::apiEndpoint(2)->toString());
    }
}

TEST(APIEndpoint, SetAndResetTheCurrentHost)
{
    ScopedEnvironment production("BV_STAGING", nullptr);
    ScopedAPIHost host("10.20.30.40");
    EXPECT_EQ("https://10.20.30.40/v3", bvAPI::apiEndpoint(3)->toString());
    // Reset gives production here both after an explicit address and after an empty host.
    bvAPI::resetAPIHost();
    EXPECT_EQ(kProduction, bvAPI::apiHost());
    bvAPI::setAPIHost("");
    bvAPI::resetAPIHost();
    EXPECT_EQ(kProduction, bvAPI::apiHost());
}

TEST(APIEndpoint, OwnHostSettingReplacesTheBuiltInHostsWhenPlain)
{
    struct Row
    {
        const char* setting;  // BV_API_HOST; null: unset
        const char* staging;  // BV_STAGING; null: unset
        const char* host;
    };
    // BV_API_HOST is used when it is a plain host, host:port or bracketed IPv6 with a port, and it
    // wins over BV_STAGING. An empty BV_API_HOST counts as no setting, so "", "" gives staging.
    // Values with "/", CR LF, "@" or a space fall back to the built-in host.
    const Row rows[] = {
        {"198.18.200.3", nullptr, "198.18.200.3"},
        {"lab.example.test:8443", nullptr, "lab.example.test:8443"},
        {"[fd00::1]:443", nullptr, "[fd00::1]:443"},
        {"198.18.200.3", "", "198.18.200.3"},
        {nullptr, nullptr, kProduction},
        {"", "", kStaging},
        // Anything that could end the URL's authority or the Host header line.
        {"evil.test/path", nullptr, kProduction},
        {"evil.test\r\nX-Injected: 1", nullptr, kProduction},
        {"user@evil.test", nullptr, kProduction},
        {"two words", nullptr, kProduction},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("BV_API_HOST=") + (row.setting ? row.setting : "(unset)") +
                     " BV_STAGING=" + (row.staging ? row.staging : "(unset)"));
        ScopedEnvironment own("BV_API_HOST", row.setting);
        ScopedEnvironment staging("BV_STAGING", row.staging);
        ScopedAPIHost host("");
        EXPECT_EQ(row.host, bvAPI::defaultAPIHost());
        EXPECT_EQ(std::string("https://") + row.host + "/v2", bvAPI::apiEndpoint(2)->toString());
        // Going back to the default (tunnel up, network lost) keeps the user's host.
        bvAPI::setAPIHost("10.20.30.40");
        // Reset returns to the host this row chose, which may be the user's own setting rather
        // than a built-in one.
        bvAPI::resetAPIHost();
        EXPECT_EQ(row.host, bvAPI::apiHost());
    }
}

TEST(APIEndpoint, DefaultHostReferenceOutlivesAChangedSetting)
{
    ScopedEnvironment staging("BV_STAGING", nullptr);
    ScopedEnvironment own("BV_API_HOST", "first.example.test");
    const std::string& first = bvAPI::defaultAPIHost();
    ::setenv("BV_API_HOST", "second.example.test", 1);  // restored with `own`
    EXPECT_EQ("second.example.test", bvAPI::defaultAPIHost());
    // The reference taken earlier still reads the first value, so a later call must not overwrite
    // the storage that the old reference points at.
    EXPECT_EQ("first.example.test", first);
}

TEST(APIEndpoint, LocaleDefaultsToEnglish)
{
    EXPECT_EQ("en", bvAPI::clientLocale());
    bvAPI::setClientLocale("de_DE");
    EXPECT_EQ("de_DE", bvAPI::clientLocale());
    // Puts "en" back so later tests still see the default locale.
    bvAPI::setClientLocale("en");
}

TEST(APICacheFile, RoundTripsByteExactAndScrambled)
{
    const std::vector<std::string> addresses{"10.0.0.1", "192.168.100.200", "1.2.3.4"};
    ASSERT_TRUE(bvAPI::writeCacheFile("roundtrip.txt", addresses, 3));
    const std::string stored = bvTest::readFile(ClientEnvironment::cacheFolder() / "roundtrip.txt");
    // The plain text is 8+1+15+1+7+1 = 33 bytes. The stored file must be the same length and must
    // not show the first address in clear.
    ASSERT_EQ(std::string("10.0.0.1\n192.168.100.200\n1.2.3.4\n").size(), stored.size());
    EXPECT_EQ(std::string::npos, stored.find("10.0.0.1"));
    EXPECT_EQ(3, std::count(stored.begin(), stored.end(), '\n'));

    const std::vector<std::string> before = bvAPI::cachedAPIAddresses();
    ASSERT_TRUE(bvAPI::readCacheFile("roundtrip.txt"));
    // Reading twice appends twice; nothing is replaced or deduplicated, so six addresses are added
    // in file order.
    ASSERT_TRUE(bvAPI::readCacheFile("roundtrip.txt"));
    const std::vector<std::string> after = bvAPI::cachedAPIAddresses();
    ASSERT_EQ(before.size() + 6, after.size());
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(addresses[i % 3], after[before.size() + i]);

    // Written again from what was read, the file is the same bytes.
    ASSERT_TRUE(bvAPI::writeCacheFile("again.txt", std::vector<std::string>(after.end() - 3, after.end()), 3));
    EXPECT_EQ(stored, bvTest::readFile(ClientEnvironment::cacheFolder() / "again.txt"));
}

TEST(APICacheFile, MissingFileReadsAsEmptyAndIsCreatedOnce)
{
    const boost::filesystem::path path = ClientEnvironment::cacheFolder() / "missing.txt";
    const size_t before = bvAPI::cachedAPIAddresses().size();
    // A missing file counts as a successful, empty read and is not created.
    EXPECT_TRUE(bvAPI::readCacheFile("missing.txt"));
    EXPECT_EQ(before, bvAPI::cachedAPIAddresses().size());
    EXPECT_FALSE(boost::filesystem::exists(path));

    // hasCacheFile reports false for a missing file but creates it empty, so the next check
    // reports true.
    EXPECT_FALSE(bvAPI::hasCacheFile("missing.txt"));
    EXPECT_TRUE(boost::filesystem::exists(path));
    EXPECT_EQ(0u, boost::filesystem::file_size(path));
    EXPECT_TRUE(bvAPI::hasCacheFile("missing.txt"));
    EXPECT_TRUE(bvAPI::readCacheFile("missing.txt"));
    EXPECT_EQ(before, bvAPI::cachedAPIAddresses().size());
}

TEST(APICacheFile, CountLimitsWhatIsWritten)
{
    const std::vector<std::string> addresses{"10.0.0.1", "10.0.0.2"};
    const struct
    {
        int count;
        size_t lines;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 2}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(bvAPI::writeCacheFile("count.txt", addresses, c.count));
        const std::string stored = bvTest::readFile(ClientEnvironment::cacheFolder() / "count.txt");
        EXPECT_EQ(c.lines, static_cast<size_t>(std::count(stored.begin(), stored.end(), '\n')));
    }
}

TEST(APICacheFile, ScrambleKeepsEveryAddressCharacterOffTheLineEnd)
{
    // Every digit and "." survives the round trip as one line of its own.
    std::vector<std::string> characters;
    for (char c : std::string("0123456789."))
        characters.push_back(std::string(1, c));
    // Eleven one-character lines. If any character were scrambled into a newline, the read would
    // split or add lines and the comparison would fail.
    ASSERT_TRUE(bvAPI::writeCacheFile("chars.txt", characters, static_cast<int>(characters.size())));
    const size_t before = bvAPI::cachedAPIAddresses().size();
    bvAPI::readCacheFile("chars.txt");
    const std::vector<std::string> after = bvAPI::cachedAPIAddresses();
    EXPECT_EQ(characters, std::vector<std::string>(after.begin() + before, after.end()));
}

}  // namespace
