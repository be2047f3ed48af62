/*
 * Tests the subscriber usage call against a mock service: the form it sends, how each field of the
 * reply's data fills a BandwidthUsage record, how the plan summary sets the limit and the
 * unlimited flag, and which failures give which status and log line. usageFrom registers a reply
 * that issues a session, performs one call and returns the record. Most tests therefore vary only
 * the JSON and read the record's getters.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "account/api/bvACCBandwidthRequest.h"
#include "components/api/bvAPIRequest.h"
#include "tests/account/api/bvACCSignInTestSupport.h"
#include "tests/support/bvTestLogCapture.h"

using bvACC::BandwidthUsage;
using bvTest::HeaderList;
using bvTest::MockWebApi;

namespace {

const char* const kPath = "/v2/subscriber_usage";
// Decimal units: a gigabyte is 1000^3 bytes and a megabyte 1000^2 bytes, as the 50 gb and 500 mb
// cases below expect.
const std::uint64_t kGB = 1000000000ULL;
const std::uint64_t kMB = 1000000ULL;

// The record one reply to the usage call gives.
BandwidthUsage usageFrom(bvACCTest::MockService& service, const std::string& data)
{
    // kIssuesSession gives the reply a new session cookie, so whether the call succeeds depends
    // only on the data.
    service.mock.setReply(kPath, MockWebApi::success(data, MockWebApi::kIssuesSession));
    bvACC::BandwidthRequest request(bvACC::APIToken("session-1"), bvACC::DeviceID("dev-1"));
    request.perform();
    // Streams the data into the failure message, so a failing case names its JSON.
    EXPECT_EQ(bvAPI::kStatusSuccess, request.request().status()) << data;
    return request.usage();
}

TEST(BandwidthRequest, SendsHashedDeviceAndPlanSummaryWithTheSession)
{
    bvACCTest::MockService service;
    service.mock.setReply(kPath, MockWebApi::success("{\"cycle_up\":1}", MockWebApi::kIssuesSession));

    bvACC::BandwidthRequest request(bvACC::APIToken("session-1"), bvACC::DeviceID("abc"));
    request.perform();

    const MockWebApi::Call call = service.onlyCall();
    // The identifier is sent as the uppercase hex SHA-1 of "abc", together with plan_summary
    // "true".
    const HeaderList form{{"device_id", "A9993E364706816ABA3E25717850C26C9CD0D89D"}, {"plan_summary", "true"}};
    EXPECT_EQ(bvACCTest::wireForm(form), call.form);
    EXPECT_EQ("session-1", call.session);
    // The request adopts the session issued in the reply as its new token.
    EXPECT_EQ(call.sessionIssued, request.apiToken().toString());
    EXPECT_EQ(0, request.networkCode());
}

TEST(BandwidthRequest, ReadsCountersAndLeavesTheRestAtDefaults)
{
    bvACCTest::MockService service;
    // Only cycle_up is given, so every other counter is 0, the texts are empty, the refresh is 60
    // and each flag is false.
    const BandwidthUsage only = usageFrom(service, "{\"cycle_up\":5}");
    EXPECT_EQ(5u, only.cycleUp());
    EXPECT_EQ(0u, only.cycleDown());
    EXPECT_EQ(0u, only.lifetimeUp());
    EXPECT_EQ(0u, only.lifetimeDown());
    EXPECT_EQ("", only.cycleStart());
    EXPECT_EQ("", only.planName());
    EXPECT_EQ(0u, only.dataLimit());
    EXPECT_FALSE(only.isUnlimited());  // no plan summary was read
    // 60 is the refresh interval used when the service gives none.
    EXPECT_EQ(60, only.subscriberUsageRefresh());
    EXPECT_FALSE(only.isRewardable() || only.isUpgradable() || only.isMarketable() || only.hasRecurringData() ||
                 only.enforceEdgeAccess());

    // Keys the record does not know, such as cycle_down_text and lifetime_up_str, are ignored and
    // leave cycle_down and lifetime_up as read.
    const BandwidthUsage full = usageFrom(service, 
        "{\"cycle_start\":\"2026-12-01\",\"cycle_end\":\"2026-12-31\",\"cycle_up\":1,\"cycle_down\":2,"
        "\"lifetime_up\":3000000000000,\"lifetime_down\":4,\"cycle_down_text\":\"x\",\"lifetime_up_str\":1}");
    EXPECT_EQ("2026-12-01", full.cycleStart());
    EXPECT_EQ("2026-12-31", full.cycleEnd());
    EXPECT_EQ(2u, full.cycleDown());
    // A counter beyond 32 bits is kept whole: 3000000000000.
    EXPECT_EQ(3000000000000u, full.lifetimeUp());
    EXPECT_EQ(4u, full.lifetimeDown());

    // A negative counter keeps its bit pattern; a text where a number belongs is missing.
    EXPECT_EQ(std::numeric_limits<std::uint64_t>::max(), usageFrom(service, "{\"cycle_up\":-1}").cycleUp());
    EXPECT_EQ(0u, usageFrom(service, "{\"cycle_up\":\"5\"}").cycleUp());
}

// Without a data_limit the plan is unlimited. data_limit times its unit (gb 1000^3, mb 1000^2)
// gives the bytes, and a limit given as text reads as 0 and so unlimited. A summary that is not an
// object leaves isUnlimited false, the same as no summary at all.
TEST(BandwidthRequest, PlanSummaryDecidesTheLimit)
{
    bvACCTest::MockService service;
    const struct
    {
        const char* name;
        const char* data;
        std::uint64_t limit;
        const char* unit;
        std::uint64_t bytes;
        bool unlimited;
    } cases[] = {
        {"no limit", "{\"plan_summary\":{\"plan_name\":\"Free\"}}", 0, "", 0, true},
        {"gigabytes", "{\"plan_summary\":{\"data_limit\":50,\"data_limit_unit\":\"gb\"}}", 50, "gb", 50 * kGB, false},
        {"another unit", "{\"plan_summary\":{\"data_limit\":500,\"data_limit_unit\":\"mb\"}}", 500, "mb", 500 * kMB,
         false},
        {"limit as text", "{\"plan_summary\":{\"data_limit\":\"50\",\"data_limit_unit\":\"gb\"}}", 0, "gb", 0, true},
        {"summary not an object", "{\"plan_summary\":true,\"cycle_up\":1}", 0, "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BandwidthUsage usage = usageFrom(service, c.data);
        EXPECT_EQ(c.limit, usage.dataLimit());
        EXPECT_EQ(c.unit, usage.dataLimitUnit());
        EXPECT_EQ(c.bytes, usage.dataLimitBytes());
        EXPECT_EQ(c.unlimited, usage.isUnlimited());
    }
    // The plan name also comes from the summary.
    EXPECT_EQ("Free", usageFrom(service, "{\"plan_summary\":{\"plan_name\":\"Free\"}}").planName());
}

// Setting max/1000 gigabytes makes the exact product overflow, so the byte count stops at the
// uint64 maximum. 18446744073 GB is 18446744073000000000 bytes, which still fits under
// 18446744073709551615 and comes out exact.
TEST(BandwidthUsage, LimitInBytesSaturates)
{
    BandwidthUsage usage;
    usage.setDataLimitUnit("gb");
    usage.setDataLimit(std::numeric_limits<std::uint64_t>::max() / 1000);
    EXPECT_EQ(std::numeric_limits<std::uint64_t>::max(), usage.dataLimitBytes());
    usage.setDataLimit(18446744073ULL);
    EXPECT_EQ(18446744073ULL * kGB, usage.dataLimitBytes());
}

// Only the JSON literal true sets a flag.
TEST(BandwidthRequest, FlagsAreTrueOnlyForTheLiteralTrue)
{
    bvACCTest::MockService service;
    const char* const keys[] = {"is_rewardable", "is_upgradable", "is_marketable", "has_recurring_data",
                                "enforce_edge_access"};
    const struct
    {
        const char* value;
        bool set;
    } values[] = {{"true", true}, {"\"true\"", false}, {"1", false}, {"false", false}};
    for (const char* key : keys) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(key) + ": " + v.value);
            // Each key is set on its own, so only the flag with that key may be true and the other
            // four stay false.
            const BandwidthUsage usage = usageFrom(service, std::string("{\"") + key + "\":" + v.value + "}");
            const bool flags[] = {usage.isRewardable(), usage.isUpgradable(), usage.isMarketable(),
                                  usage.hasRecurringData(), usage.enforceEdgeAccess()};
            // 5 is the number of keys and of flags, which are listed in the same order.
            for (size_t i = 0; i < 5; ++i)
                EXPECT_EQ(v.set && keys[i] == key, flags[i]) << keys[i];
        }
    }
}

// The interval is stored as the service sent it; the poller bounds it.
TEST(BandwidthRequest, RefreshIsStoredAsGiven)
{
    bvACCTest::MockService service;
    // Zero and negative values are stored, 90.7 is cut to 90, and a missing value or one given as
    // text gives the default 60.
    const struct
    {
        const char* data;
        std::int64_t refresh;
    } cases[] = {
        {"{\"subscriber_usage_refresh\":300}", 300}, {"{\"subscriber_usage_refresh\":0}", 0},
        {"{\"subscriber_usage_refresh\":-5}", -5},   {"{\"subscriber_usage_refresh\":90.7}", 90},
        {"{\"cycle_up\":1}", 60},                   {"{\"subscriber_usage_refresh\":\"300\"}", 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.refresh, usageFrom(service, c.data).subscriberUsageRefresh()) << c.data;
}

// Every failure leaves the token empty. Empty data gives status 2 with an ERROR line, an API error
// gives 1 with a DEBUG "failed" line, and a reply without a session cookie gives 2 with a DEBUG
// ParseError line. Each line must be logged exactly once.
TEST(BandwidthRequest, FailuresAndTheirLines)
{
    const struct
    {
        const char* name;
        MockWebApi::Reply reply;
        int status;
        const char* level;
        const char* line;
    } cases[] = {
        {"empty data", MockWebApi::success("{}", MockWebApi::kIssuesSession), 2, "ERROR",
         "Invalid response. Data object could not be found or is empty."},
        {"API error", MockWebApi::apiError(3304, "Session expired"), 1, "DEBUG",
         "BandwidthRequest::Impl::handleJSONBody failed"},
        {"no cookie", MockWebApi::success("{\"cycle_up\":5}"), 2, "DEBUG",
         "BandwidthRequest::Impl::handleJSONBody ParseError"},
    };
    bvACCTest::MockService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.mock.setReply(kPath, c.reply);
        bvTest::LogCapture log;

        bvACC::BandwidthRequest request(bvACC::APIToken("session-1"), bvACC::DeviceID("dev-1"));
        request.perform();

        EXPECT_EQ(c.status, request.request().status());
        EXPECT_EQ(1u, log.count("account", c.level, c.line)) << log.dump();
        EXPECT_EQ("", request.apiToken().toString());
    }
}

}  // namespace
