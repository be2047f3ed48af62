/*
 * Tests the feature calls. FeatureRequest reads a features array into a map keyed by id,
 * FeatureToggle reads the single feature echoed back, and FeatureCounter reads daily usage and
 * blocked counts into fixed per-day arrays. Each test registers a reply on the fixture's mock,
 * performs the call with the fixture's session and checks the parsed values, the status and the
 * log lines. The copy and assignment tests show that features travel with a copy while each object
 * keeps its own request.
 */
#include <memory>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include "account/api/bvACCFeatureCounter.h"
#include "account/api/bvACCFeatureRequest.h"
#include "account/api/bvACCFeatureToggle.h"
#include "tests/account/api/bvACCAccountCallTest.h"
#include "tests/support/bvTestLogCapture.h"

using bvACCTest::testDeviceID;
using bvTest::MockWebApi;

namespace {

const char* const kFeaturesPath = "/v2/subscriber_features";
const char* const kTogglePath = "/v2/feature_configure";
const char* const kCountersPath = "/v2/feature_counters";

class FeatureRequests : public bvACCTest::AccountCallTest
{
};

TEST_F(FeatureRequests, FeatureReplyFillsTheMap)
{
    // Entries whose feature_id is not a string, entries with no id, and elements that are not
    // objects add nothing. "on" counts only as the literal true.
    reply(kFeaturesPath, R"({"features":[
        {"feature_id":"data_compression","description":"Compress","on":true},
        {"feature_id":"ad_tracker_blocking","description":"Ads","on":"true"},
        {"feature_id":"bittorrent","on":1},
        {"feature_id":"twice","description":"first","on":true},
        {"feature_id":"twice","description":"last","on":false},
        {"feature_id":7,"description":"numeric id","on":true},
        {"description":"no id","on":true},
        "not an entry"
    ]})");
    bvACC::FeatureRequest request(session, testDeviceID());
    // A feature set before perform survives, because the reply adds to the map rather than
    // replacing it.
    request.feature("kept") = bvACC::Feature("kept", "from before", true);
    request.perform();
    ASSERT_EQ(0, request.request().status());

    struct Expected
    {
        const char* id;
        const char* description;
        bool on;
    };
    const Expected table[] = {
        {"data_compression", "Compress", true},  // only the literal true is on
        {"ad_tracker_blocking", "Ads", false},
        {"bittorrent", "", false},  // no description: empty
        {"twice", "last", false},   // the last of a duplicate wins
        {"kept", "from before", true},
    };
    // Five entries: the four usable ids from the reply plus "kept", so the three unusable elements
    // added none.
    EXPECT_EQ(sizeof table / sizeof table[0], request.features().size());
    for (const Expected& e : table) {
        SCOPED_TRACE(e.id);
        ASSERT_EQ(1u, request.features().count(e.id));
        const bvACC::Feature& feature = request.features().at(e.id);
        EXPECT_EQ(e.id, feature.featureID);
        EXPECT_EQ(e.description, feature.description);
        EXPECT_EQ(e.on, feature.on);
    }
}

TEST_F(FeatureRequests, EmptyFeatureArrayLeavesTheMapUnchanged)
{
    reply(kFeaturesPath, R"({"features":[]})");
    bvACC::FeatureRequest request(session, testDeviceID());
    // An empty array is still a valid reply with status 0, and it removes nothing from the map.
    request.feature("bittorrent").on = true;
    request.perform();
    EXPECT_EQ(0, request.request().status());
    ASSERT_EQ(1u, request.features().size());
    EXPECT_TRUE(request.feature("bittorrent").on);
}

TEST_F(FeatureRequests, FeatureReplyWithoutUsableDataIsInvalid)
{
    const struct
    {
        const char* data;
        const char* logged;
    } table[] = {
        {"{}", "FeatureRequest: Invalid response. Data object could not be found or is empty."},
        {R"({"features":{}})", "FeatureRequest: Invalid response. Features array could not be found."},
    };
    // Missing data and a features value that is not an array each give status 2, with their own
    // ERROR line.
    for (const auto& c : table) {
        SCOPED_TRACE(c.data);
        reply(kFeaturesPath, c.data);
        bvTest::LogCapture log;
        bvACC::FeatureRequest request(session, testDeviceID());
        request.perform();
        EXPECT_EQ(2, request.request().status());
        EXPECT_TRUE(log.contains("account", "ERROR", c.logged)) << log.dump();
    }
}

TEST_F(FeatureRequests, AskingForAnUnknownFeatureAddsItOff)
{
    // A default-constructed request with no call, used here only as a map of features.
    bvACC::FeatureRequest value;
    // feature() on an unknown id inserts an entry with that id, an empty description and off, so
    // it also grows the map.
    const bvACC::Feature& feature = value.feature("bittorrent");
    EXPECT_EQ("bittorrent", feature.featureID);
    EXPECT_EQ("", feature.description);
    EXPECT_FALSE(feature.on);
    EXPECT_EQ(1u, value.features().size());
}

TEST_F(FeatureRequests, CopiesFillTheirOwnMap)
{
    reply(kFeaturesPath, R"({"features":[{"feature_id":"bittorrent","on":true}]})");
    bvACC::FeatureRequest original(session, testDeviceID());
    // Calling feature() alone is enough to add an entry.
    original.feature("only_in_original");

    // The copy takes the token, the device and the features, but gets its own request object, so
    // performing it changes only its own map.
    bvACC::FeatureRequest copy(original);
    EXPECT_EQ(session, copy.token());
    EXPECT_EQ(testDeviceID(), copy.deviceID());
    EXPECT_EQ(1u, copy.features().count("only_in_original"));
    EXPECT_NE(&original.request(), &copy.request());

    copy.perform();
    ASSERT_EQ(0, copy.request().status());
    EXPECT_TRUE(copy.features().at("bittorrent").on);
    EXPECT_EQ(0u, original.features().count("bittorrent"));
}

TEST_F(FeatureRequests, AssignmentTakesTheOthersFeaturesButKeepsItsOwnCall)
{
    reply(kFeaturesPath, R"({"features":[{"feature_id":"from_reply","on":true}]})");
    bvACC::FeatureRequest source(bvACC::APIToken("other-token"), bvACC::DeviceID("other-device"));
    source.feature("from_source").on = true;

    bvACC::FeatureRequest held(session, testDeviceID());
    held.feature("stale");
    const bvAPI::Request* const ownCall = &held.request();
    // Assignment replaces the token, the device id and the features, dropping "stale", but keeps
    // the request object held already.
    held = source;
    EXPECT_EQ(1u, held.features().size());
    EXPECT_TRUE(held.feature("from_source").on);
    EXPECT_EQ(bvACC::APIToken("other-token"), held.token());
    EXPECT_EQ(bvACC::DeviceID("other-device"), held.deviceID());
    EXPECT_EQ(ownCall, &held.request());

    // The call still goes out with what the object was made with.
    held.perform();
    EXPECT_EQ(session.toString(), onlyCall().session);
    // The reply's feature lands in held only; source, which was assigned from, stays untouched.
    EXPECT_TRUE(held.features().at("from_reply").on);
    EXPECT_EQ(0u, source.features().count("from_reply"));
}

TEST_F(FeatureRequests, CopyHandedOnFromTheTaskCarriesTheFeatures)
{
    reply(kFeaturesPath, R"({"features":[{"feature_id":"bittorrent","on":true}]})");
    auto request = boost::make_shared<bvACC::FeatureRequest>(session, testDeviceID());
    std::unique_ptr<bvACC::FeatureRequest> received;
    ASSERT_TRUE(bvAPITest::runAsRequestTask(request, [&](bvACC::FeatureRequest& done) {
        // Copies the finished request only when both the network code and the status are 0. The
        // copy outlives the reset of the shared request below.
        if (done.networkCode() == 0 && done.request().status() == 0)
            received.reset(new bvACC::FeatureRequest(done));
    }));
    ASSERT_TRUE(received);
    request.reset();
    // The copy still holds the feature after the task's object is released, so it owns its
    // features.
    EXPECT_TRUE(received->feature("bittorrent").on);
}

TEST_F(FeatureRequests, ToggleReadsTheEchoedFeature)
{
    const struct
    {
        const char* data;
        const char* id;
        const char* description;
        const char* on;
    } table[] = {
        {R"({"feature":{"feature_id":"data_compression","description":"Compress","on":true}})", "data_compression",
         "Compress", "true"},
        {R"({"feature":{"feature_id":"data_compression","on":false}})", "data_compression", "", "false"},
        {R"({"feature":{"feature_id":"data_compression"}})", "data_compression", "", "false"},  // no "on": off
        {R"({"feature":{"feature_id":"data_compression","on":"true"}})", "data_compression", "", "false"},
        {R"({"feature":{"description":"no id","on":true}})", "", "no id", "true"},
    };
    // Here the echoed "on" is compared as text. It is "true" only for the JSON true; without "on"
    // or with the string "true" it is "false". A missing feature_id leaves the id empty while the
    // description is still read.
    for (const auto& c : table) {
        SCOPED_TRACE(c.data);
        reply(kTogglePath, c.data);
        bvACC::FeatureToggle toggle(session, testDeviceID(), "data_compression", "true");
        toggle.perform();
        ASSERT_EQ(0, toggle.request().status());
        EXPECT_EQ(c.id, toggle.feature().featureID);
        EXPECT_EQ(c.description, toggle.feature().description);
        EXPECT_EQ(c.on, toggle.feature().on);
    }
}

TEST_F(FeatureRequests, ToggleWithoutTheFeatureObjectIsInvalid)
{
    // No feature key, an empty feature object and an array all give status 2, leave "on" empty and
    // log the same ERROR line.
    for (const char* data : {"{}", R"({"feature":{}})", R"({"feature":[1]})"}) {
        SCOPED_TRACE(data);
        reply(kTogglePath, data);
        bvTest::LogCapture log;
        bvACC::FeatureToggle toggle(session, testDeviceID(), "data_compression", "true");
        toggle.perform();
        EXPECT_EQ(2, toggle.request().status());
        EXPECT_EQ("", toggle.feature().on);
        EXPECT_TRUE(log.contains("account", "ERROR",
                                 "FeatureToggle: Invalid response. Data object could not be found or is empty."));
    }
}

// A "usage" array of n entries whose entry i carries total_bytes 1000 + i.
std::string usageArray(int n)
{
    std::string json = "[";
    // For n = 2 this builds [{"total_bytes":1000},{"total_bytes":1001}].
    for (int i = 0; i < n; ++i)
        json += (i ? "," : "") + std::string("{\"total_bytes\":") + std::to_string(1000 + i) + "}";
    return json + "]";
}

TEST_F(FeatureRequests, CountersReadUpToThirtyDaysAndZeroTheRest)
{
    const struct
    {
        int entries;
        int read;
    } table[] = {{40, 30}, {30, 30}, {5, 5}, {0, 0}};
    // Every one of the kDays slots is checked. Of 40 entries only the first 30 are read, days
    // without an entry read 0, and blocked stays 0 without an ad_tracker_blocking array.
    for (const auto& c : table) {
        SCOPED_TRACE(c.entries);
        reply(kCountersPath, "{\"usage\":" + usageArray(c.entries) + "}");
        bvACC::FeatureCounter counter(session, testDeviceID(), 100, 200);
        counter.perform();
        ASSERT_EQ(0, counter.request().status());
        for (int day = 0; day < bvACC::FeatureCounter::kDays; ++day) {
            EXPECT_EQ(day < c.read ? 1000 + day : 0, counter.usage().totalBytes()[day]) << day;
            EXPECT_EQ(0, counter.usage().blocked()[day]) << day;
        }
    }
}

TEST_F(FeatureRequests, CounterEntriesWithoutANumberCountZero)
{
    // Entries that give no number (an empty object, text, a bare 7, null) count 0. A negative
    // value is kept, and 12.9 is cut toward zero to 12.
    reply(kCountersPath, R"({
        "usage":[{"total_bytes":5000000000},{},{"total_bytes":"12"},7,{"total_bytes":-3},{"total_bytes":12.9}],
        "ad_tracker_blocking":[{"blocked":9},{"blocked":null},{"blocked":2}]})");
    bvACC::FeatureCounter counter(session, testDeviceID(), 0, 1);
    counter.perform();
    ASSERT_EQ(0, counter.request().status());
    const bvACC::FeatureCounter::Counters& bytes = counter.usage().totalBytes();
    EXPECT_EQ(5000000000, bytes[0]);
    EXPECT_EQ(0, bytes[1]);
    EXPECT_EQ(0, bytes[2]);
    EXPECT_EQ(0, bytes[3]);
    EXPECT_EQ(-3, bytes[4]);
    EXPECT_EQ(12, bytes[5]);  // a fraction is cut toward zero
    EXPECT_EQ(9, counter.usage().blocked()[0]);
    EXPECT_EQ(0, counter.usage().blocked()[1]);
    EXPECT_EQ(2, counter.usage().blocked()[2]);
}

TEST_F(FeatureRequests, CounterValuesAndCopiesShareTheResult)
{
    // A default-constructed counter holds 0 on every day.
    const bvACC::FeatureCounter empty;
    for (int day = 0; day < bvACC::FeatureCounter::kDays; ++day) {
        EXPECT_EQ(0, empty.totalBytes()[day]);
        EXPECT_EQ(0, empty.blocked()[day]);
    }

    reply(kCountersPath, R"({"ad_tracker_blocking":[{"blocked":4}]})");
    bvACC::FeatureCounter counter(session, testDeviceID(), 10, 20);
    counter.perform();
    ASSERT_EQ(0, counter.request().status());
    bvACC::FeatureCounter shown;
    // usage() gives a FeatureCounter value, and assigning it carries the counters together with
    // the call's start, end and device.
    shown = counter.usage();
    EXPECT_EQ(4, shown.blocked()[0]);
    EXPECT_EQ(10u, shown.startDate());
    EXPECT_EQ(20u, shown.endDate());
    EXPECT_EQ(testDeviceID(), shown.deviceID());
}

TEST_F(FeatureRequests, CountersWithoutDataAreInvalid)
{
    reply(kCountersPath, "{}");
    bvTest::LogCapture log;
    bvACC::FeatureCounter counter(session, testDeviceID(), 0, 1);
    counter.perform();
    EXPECT_EQ(2, counter.request().status());
    EXPECT_TRUE(log.contains("account", "ERROR",
                             "FeatureCounter: Invalid response. Data object could not be found or is empty."));
}

TEST_F(FeatureRequests, DataReadStaysWhenTheCookieIsMissing)
{
    // With kRequiresSession the reply carries data but no cookie. The status is 2, yet the
    // features already parsed from the data stay in the map.
    mock.setReply(kFeaturesPath, MockWebApi::success(R"({"features":[{"feature_id":"bittorrent","on":true}]})",
                                                     MockWebApi::kRequiresSession));
    bvACC::FeatureRequest request(session, testDeviceID());
    request.perform();
    EXPECT_EQ(2, request.request().status());
    EXPECT_TRUE(request.features().at("bittorrent").on);
}

}  // namespace
