/*
 * Checks how the geo lookup, subscriber rewards and reward completion requests read the mock web
 * API's replies. Each test sets a canned reply for a path through the AccountCallTest fixture,
 * builds a request on the fixture's session, calls perform(), and then checks the status and the
 * parsed fields. The cases cover full replies, values of the wrong JSON type, missing or empty
 * objects that end in status 2 with an account ERROR log, and data that is still readable when the
 * session cookie is lacking.
 */
#include <gtest/gtest.h>

#include "account/api/bvACCGeoRequest.h"
#include "account/api/bvACCRewardComplete.h"
#include "account/api/bvACCSubscriberRewardsRequest.h"
#include "tests/account/api/bvACCAccountCallTest.h"
#include "tests/support/bvTestLogCapture.h"

using bvTest::MockWebApi;

namespace {

const char* const kGeoPath = "/v2/geo_lookup";
const char* const kRewardsPath = "/v3/subscriber_rewards";

class GeoRewards : public bvACCTest::AccountCallTest
{
};

TEST_F(GeoRewards, GeoReplyFillsTheLocation)
{
    reply(kGeoPath, R"({"geo":{"country_code":"CA","country_name":"Canada","continent_code":"NA",
        "region_name":"Ontario","city_name":"Toronto","latitude":43,"longitude":-79.38,"ip":"198.18.0.7"}})");
    bvACC::GeoRequest request(session);
    request.perform();
    ASSERT_EQ(0, request.request().status());
    const bvACC::GeoLocation& geo = request.geo();
    EXPECT_EQ("CA", geo.countryCode);
    EXPECT_EQ("Canada", geo.countryName);
    EXPECT_EQ("NA", geo.continentCode);
    EXPECT_EQ("Ontario", geo.regionName);
    EXPECT_EQ("Toronto", geo.cityName);
    EXPECT_EQ("198.18.0.7", geo.ip);
    EXPECT_DOUBLE_EQ(43.0, geo.latitude);  // a whole number reads as a double
    EXPECT_DOUBLE_EQ(-79.38, geo.longitude);
}

TEST_F(GeoRewards, GeoValuesOfAnotherTypeLeaveTheirFieldsUnchanged)
{
    // Only country_code has the right type here: a quoted latitude, a null longitude and a numeric
    // city_name are all ignored, so those fields keep the defaults checked before perform(), and
    // the absent country_name stays empty.
    reply(kGeoPath, R"({"geo":{"country_code":"CA","latitude":"43.6","longitude":null,"city_name":5}})");
    bvACC::GeoRequest request(session);
    EXPECT_EQ(0.0, request.geo().latitude);
    EXPECT_EQ(0.0, request.geo().longitude);
    request.perform();
    ASSERT_EQ(0, request.request().status());
    EXPECT_EQ("CA", request.geo().countryCode);
    EXPECT_EQ("", request.geo().cityName);
    EXPECT_EQ("", request.geo().countryName);
    EXPECT_EQ(0.0, request.geo().latitude);
    EXPECT_EQ(0.0, request.geo().longitude);
}

TEST_F(GeoRewards, GeoReplyWithoutDataOrGeoIsInvalid)
{
    const struct
    {
        const char* data;
        const char* logged;
    } table[] = {
        {"{}", "Invalid response. Data object could not be found or is empty."},
        {R"({"where":1})", "Invalid response. Geo object could not be found or is empty."},
        {R"({"geo":{}})", "Invalid response. Geo object could not be found or is empty."},
    };
    // Each row gets its own reply, log capture and request. An empty reply object fails the data
    // check, while a reply with no geo key or with an empty geo object passes it and fails the geo
    // check; every row ends with status 2.
    for (const auto& c : table) {
        SCOPED_TRACE(c.data);
        reply(kGeoPath, c.data);
        bvTest::LogCapture log;
        bvACC::GeoRequest request(session);
        request.perform();
        EXPECT_EQ(2, request.request().status());
        EXPECT_TRUE(log.contains("account", "ERROR", c.logged)) << log.dump();
    }
}

TEST_F(GeoRewards, RewardsKeepReplyOrderAndSkipEntriesWithoutCode)
{
    // Five entries go in and three come out: the entry without a code and the one whose code is a
    // number are dropped, while the second add_device entry is kept in its reply position after
    // twitter_follow.
    reply(kRewardsPath, R"({"rewards":[
        {"code":"add_device","menu_title":"Add","menu_subtitle":"a device","reward_title":"More data",
         "reward_description":"500 MB","icon":"device.png","renewable":true,"reusable":false,"completed":true},
        {"code":"twitter_follow","completed":"true","renewable":1},
        {"menu_title":"no code"},
        {"code":3,"menu_title":"numeric code"},
        {"code":"add_device","reusable":true}
    ]})");
    bvACC::SubscriberRewardsRequest request(session);
    request.perform();
    ASSERT_EQ(0, request.request().status());
    const std::vector<bvACC::Reward>& list = request.rewards().rewardList();
    ASSERT_EQ(3u, list.size());

    EXPECT_EQ("add_device", list[0].code);
    EXPECT_EQ("Add", list[0].menuTitle);
    EXPECT_EQ("a device", list[0].menuSubtitle);
    EXPECT_EQ("More data", list[0].rewardTitle);
    EXPECT_EQ("500 MB", list[0].rewardDescription);
    EXPECT_EQ("device.png", list[0].icon);
    EXPECT_TRUE(list[0].renewable);
    EXPECT_FALSE(list[0].reusable);
    EXPECT_TRUE(list[0].completed);

    EXPECT_EQ("twitter_follow", list[1].code);
    EXPECT_EQ("", list[1].icon);
    EXPECT_FALSE(list[1].completed);  // only the literal true counts
    // A renewable value of 1 is not the JSON literal true either, so it also reads as false.
    EXPECT_FALSE(list[1].renewable);

    EXPECT_EQ("add_device", list[2].code);  // duplicates kept
    EXPECT_TRUE(list[2].reusable);
}

TEST_F(GeoRewards, RewardsWithoutEntriesAreInvalid)
{
    const struct
    {
        const char* data;
        const char* logged;
    } table[] = {
        {R"({"rewards":[]})", "Available Rewards: Invalid response. Data object could not be found or is empty."},
        {R"({"rewards":{}})", "Available Rewards: Invalid response. Data object could not be found or is empty."},
        {"{}", "SubscriberRewardsRequest: Invalid response. Data object could not be found or is empty."},
    };
    // An empty rewards array or a rewards object fails while the reward list is parsed and logs
    // the Available Rewards prefix; a reply with no rewards key fails earlier and logs the
    // SubscriberRewardsRequest prefix.
    for (const auto& c : table) {
        SCOPED_TRACE(c.data);
        reply(kRewardsPath, c.data);
        bvTest::LogCapture log;
        bvACC::SubscriberRewardsRequest request(session);
        request.perform();
        EXPECT_EQ(2, request.request().status());
        EXPECT_TRUE(request.rewards().rewardList().empty());
        EXPECT_TRUE(log.contains("account", "ERROR", c.logged)) << log.dump();
    }
}

TEST_F(GeoRewards, RewardValuesShareTheResult)
{
    reply(kRewardsPath, R"({"rewards":[{"code":"use_for_5_days"}]})");
    bvACC::SubscriberRewardsRequest request(session);
    request.perform();
    ASSERT_EQ(0, request.request().status());
    // A default-constructed SubscriberRewardsRequest starts with no rewards; assigning
    // request.rewards() to it gives it the one parsed entry.
    bvACC::SubscriberRewardsRequest shown;
    EXPECT_TRUE(shown.rewardList().empty());
    shown = request.rewards();
    ASSERT_EQ(1u, shown.rewardList().size());
    EXPECT_EQ("use_for_5_days", shown.rewardList()[0].code);
}

TEST_F(GeoRewards, RewardCompletedNeedsNoData)
{
    // The JSON holds only a return_code and no data object, yet the completion call ends with
    // status 0 and sends the reward code as the form field code.
    MockWebApi::Reply noData;
    noData.json = R"({"return_code":{"0":"OK"}})";
    noData.sessionPolicy = MockWebApi::kAccountCall;
    mock.setReply("/v2/subscriber_reward_completed", noData);
    bvACC::RewardComplete request(session, "facebook_like");
    request.perform();
    EXPECT_EQ(0, request.request().status());
    EXPECT_EQ("facebook_like", onlyCall().field("code"));
}

TEST_F(GeoRewards, DataReadStaysWhenTheCookieIsMissing)
{
    // With the kRequiresSession policy the call ends with status 2, yet the city parsed from the
    // reply is still there afterwards, so this failure does not undo what was read.
    mock.setReply(kGeoPath, MockWebApi::success(R"({"geo":{"city_name":"Toronto"}})", MockWebApi::kRequiresSession));
    bvACC::GeoRequest geo(session);
    geo.perform();
    EXPECT_EQ(2, geo.request().status());
    EXPECT_EQ("Toronto", geo.geo().cityName);
}

}  // namespace
