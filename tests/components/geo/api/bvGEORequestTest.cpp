#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "components/geo/api/bvGEORequest.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"

using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;

namespace {

const char* const kGeoListPath = "/v2/geo_list";

// The "geo" lines of exactly this text and level.
size_t exactLines(const bvTest::LogCapture& log, const std::string& level, const std::string& message)
{
    size_t count = 0;
    for (const bvTest::LogLine& line : log.lines())
        count += line.logger == "geo" && line.level == level && line.message == message;
    return count;
}

// Runs the call the way the region controller does: as a request task on the pool.
void runOnPool(const boost::shared_ptr<bvGEO::Request>& request)
{
    bool completed = false;
    ASSERT_TRUE(bvAPITest::runAsRequestTask(request, [&](bvGEO::Request&) { completed = true; }));
    ASSERT_TRUE(completed);
}

class GeoList : public ::testing::Test
{
protected:
    MockWebApi mock{&ClientEnvironment::authority()};
    ScopedAPIHost host{mock.host()};
};

TEST_F(GeoList, SendsItsLocaleAndReadsRegionsInReplyOrder)
{
    mock.setReply(kGeoListPath, MockWebApi::success(R"({"geos":[
        {"country_code":"DE","country":"Deutschland"},
        {"country_code":"FR"},
        {"country":"Nirgendwo"},
        {"country_code":"US","country":"Vereinigte Staaten"},
        {"country_code":"DE","country":"Deutschland"},
        {"country_code":7,"country":"Zahl"},
        "text"]})"));
    const bvCOR::Sha1 device("device identifier");
    auto request = boost::make_shared<bvGEO::Request>("de", device);
    bvTest::LogCapture log;
    runOnPool(request);

    EXPECT_EQ(bvAPI::kStatusSuccess, request->request().status());
    const std::vector<MockWebApi::Call> calls = mock.calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(kGeoListPath, calls[0].path);
    EXPECT_EQ((bvTest::HeaderList{{"device_id", device.str()}, {"locale", "de"}}), calls[0].form);
    // The header follows the call's locale, not the client's.
    EXPECT_EQ("en", bvAPI::clientLocale());
    EXPECT_EQ("de", calls[0].header("BV-Client-Locale"));
    EXPECT_EQ(bvAPI::defaultAPIHost(), calls[0].header("Host"));
    EXPECT_EQ("application/json", calls[0].header("Accept"));

    std::vector<std::string> regions;
    for (const bvGEO::RegionPtr& region : request->regions())
        regions.push_back(region->toString());
    // Duplicates stay; elements without one of the two texts are left out.
    EXPECT_EQ((std::vector<std::string>{"Deutschland/DE/", "Vereinigte Staaten/US/", "Deutschland/DE/"}), regions);
    EXPECT_EQ(1u, exactLines(log, "WARN", "extractGeoList: extractServer: Could not find country")) << log.dump();
    EXPECT_EQ(3u, exactLines(log, "WARN", "extractGeoList: extractServer: Could not find country_code"))
        << log.dump();
    EXPECT_EQ(1u, exactLines(log, "DEBUG", "GeoRequest: extractGeoList: Found 3 unique endpoints.")) << log.dump();
}

// A list of `count` regions, each named at length as a translated list may be.
std::string longList(size_t count)
{
    std::string geos;
    for (size_t i = 0; i < count; ++i) {
        const std::string code = std::to_string(10000 + i);
        geos += std::string(i ? "," : "") + R"({"country_code":"C)" + code + R"(","country":"Region )" + code + " " +
                std::string(80, 'n') + R"("})";
    }
    return R"({"geos":[)" + geos + "]}";
}

// Every region is named in the user's language: the list is read whole well
// beyond the few kilobytes of other replies, up to 1 MB; beyond that it is
// refused as the service's fault, not the network's.
TEST_F(GeoList, LongListsAreReadUpToOneMegabyte)
{
    struct Row
    {
        const char* name;
        size_t regions;
        bvAPI::StatusCode status;
    };
    const Row rows[] = {
        {"about 300 KB", 2330, bvAPI::kStatusSuccess},
        {"just under 1 MB", 7900, bvAPI::kStatusSuccess},
        {"beyond 1 MB", 8000, bvAPI::kStatusReplyTooLarge},
    };
    for (const Row& row : rows) {
        const std::string list = longList(row.regions);
        SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(list.size()) + " bytes of data");
        mock.setReply(kGeoListPath, MockWebApi::success(list));
        auto request = boost::make_shared<bvGEO::Request>("en", bvCOR::Sha1("device"));
        runOnPool(request);
        EXPECT_EQ(row.status, request->request().status());
        EXPECT_EQ(row.status == bvAPI::kStatusSuccess ? row.regions : 0u, request->regions().size());
    }
}

struct ReplyCase
{
    const char* name;
    MockWebApi::Reply reply;
    bvAPI::StatusCode status;
    const char* logger;  // a line this logger must have written, or null
    const char* level;
    const char* line;
};

MockWebApi::Reply withStatus(const char* json, int status)
{
    MockWebApi::Reply reply;
    reply.json = json;
    reply.status = status;
    return reply;
}

// A failed call, or a reply without regions, leaves an empty list, also after an
// earlier call read one.
TEST_F(GeoList, RepliesWithoutRegionsGiveAnEmptyList)
{
    const ReplyCase cases[] = {
        {"empty data", MockWebApi::success("{}"), bvAPI::kStatusInvalidResponse, "geo", "ERROR",
         "Invalid response. Data object could not be found or is empty."},
        {"data not an object", withStatus(R"({"return_code":{"0":"OK"},"data":[1]})", 200),
         bvAPI::kStatusInvalidResponse, "geo", "ERROR", "Invalid response. Data object could not be found or is empty."},
        {"no geos", MockWebApi::success(R"({"other":1})"), bvAPI::kStatusInvalidResponse, "geo", "WARN",
         "extractGeosList: Could not find geos"},
        {"geos not an array", MockWebApi::success(R"({"geos":{"country_code":"DE","country":"Deutschland"}})"),
         bvAPI::kStatusInvalidResponse, "geo", "WARN", "extractGeosList: Could not find geos"},
        {"empty geos", MockWebApi::success(R"({"geos":[]})"), bvAPI::kStatusSuccess, "geo", "DEBUG",
         "GeoRequest: extractGeoList: Found 0 unique endpoints."},
        {"API error", MockWebApi::apiError(1001, "No regions"), bvAPI::kStatusAPIError, nullptr, nullptr, nullptr},
        {"HTTP error", withStatus("<html>Bad gateway</html>", 502), bvAPI::kStatusHttpError, "api", "ERROR",
         "Bad server response: "},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        bvGEO::Request request("en", bvCOR::Sha1("device"));
        mock.setReply(kGeoListPath, MockWebApi::success(R"({"geos":[{"country_code":"DE","country":"Germany"}]})"));
        request.perform();
        ASSERT_EQ(1u, request.regions().size());

        mock.setReply(kGeoListPath, c.reply);
        bvTest::LogCapture log;
        request.perform();
        EXPECT_EQ(c.status, request.request().status());
        EXPECT_TRUE(request.regions().empty());
        if (c.line) {
            EXPECT_TRUE(log.contains(c.logger, c.level, c.line)) << log.dump();
        }
    }
}

}  // namespace
