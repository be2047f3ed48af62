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
