// What every account call has in common: its endpoint and exact form fields,
// the session cookie sent and the rotated one taken back, and the outcome of a
// reply without that cookie or with an API error.

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "account/api/bvACCAutoLoginToken.h"
#include "account/api/bvACCEmailRequest.h"
#include "account/api/bvACCFeatureCounter.h"
#include "account/api/bvACCFeatureRequest.h"
#include "account/api/bvACCFeatureToggle.h"
#include "account/api/bvACCGeoRequest.h"
#include "account/api/bvACCReferralLink.h"
#include "account/api/bvACCRequestDownloadLinkEmail.h"
#include "account/api/bvACCRewardComplete.h"
#include "account/api/bvACCSMSDownloadLinks.h"
#include "account/api/bvACCSubscriberRewardsRequest.h"
#include "account/api/bvACCUpdateSubscriber.h"
#include "tests/account/api/bvACCAccountCallTest.h"
#include "tests/support/bvTestLogCapture.h"

using bvACC::APIToken;
using bvACCTest::kDeviceDigest;
using bvACCTest::testDeviceID;
using bvTest::HeaderList;
using bvTest::MockWebApi;

namespace {

// Holds what one performed call left behind: the status of its request and, only for calls that
// expose it, the session token it took from the reply. When exposesToken is false, newToken is
// never read from the call and stays empty.
struct Outcome
{
    int status;
    bool exposesToken;
    std::string newToken;
};

// For calls whose token is not read here. It runs the call synchronously and keeps only the
// status, so the first test skips the rotation check for these calls.
template <class T>
Outcome perform(T& call)
{
    call.perform();
    return {call.request().status(), false, ""};
}

// Also reads apiToken() after perform, so a test can compare it with the session the mock issued.
// The token string is empty when the call took none.
template <class T>
Outcome performWithToken(T& call)
{
    call.perform();
    return {call.request().status(), true, call.apiToken().toString()};
}

// One account call as the tests drive it. It names the path its reply is registered under and the
// data that reply carries, and its run lambda builds the call with the given session and performs
// it.
struct CallCase
{
    const char* path;
    const char* data;   // a "data" object the call accepts
    const char* trace;  // the class name of its DEBUG lines; "" when it writes none
    HeaderList form;    // in byte order of the names, as the form is sent
    std::function<Outcome(const APIToken&)> run;
};

// Builds one case per account call. Each run lambda makes a fresh call object, so every test can
// run the same table against different replies.
std::vector<CallCase> everyCall()
{
    // Captured by value into the ReferralLink lambda, so this Device still exists after the
    // function has returned its cases.
    const bvACC::Device device(testDeviceID(), bvACC::Password("device-password"));
    return {
        {"/v2/subscriber_features", R"({"features":[{"feature_id":"bittorrent","on":true}]})", "FeatureRequest",
         {{"device_id", kDeviceDigest}},
         [](const APIToken& t) {
             bvACC::FeatureRequest call(t, testDeviceID());
             return perform(call);
         }},
        {"/v2/feature_configure", R"({"feature":{"feature_id":"ad_tracker_blocking","on":false}})", "FeatureToggle",
         {{"device_id", kDeviceDigest}, {"feature_id", "ad_tracker_blocking"}, {"on", "false"}},
         [](const APIToken& t) {
             bvACC::FeatureToggle call(t, testDeviceID(), "ad_tracker_blocking", "false");
             return perform(call);
         }},
        {"/v2/feature_counters", R"({"usage":[{"total_bytes":1}]})", "FeatureCounter",
         {{"device_id", kDeviceDigest}, {"end_date", "18446744073709551615"}, {"start_date", "0"}},
         [](const APIToken& t) {
             // Asks for the widest range: start 0 and the largest uint64 as the end. In the form,
             // the end appears as its full decimal digits, 18446744073709551615.
             bvACC::FeatureCounter call(t, testDeviceID(), 0, std::numeric_limits<std::uint64_t>::max());
             return perform(call);
         }},
        {"/v2/geo_lookup", R"({"geo":{"country_code":"DE"}})", "GeoRequest", {},
         [](const APIToken& t) {
             bvACC::GeoRequest call(t);
             return perform(call);
         }},
        {"/v3/subscriber_rewards", R"({"rewards":[{"code":"add_device"}]})", "SubscriberRewardsRequest", {},
         [](const APIToken& t) {
             bvACC::SubscriberRewardsRequest call(t);
             return perform(call);
         }},
        {"/v2/subscriber_reward_completed", "{}", "RewardComplete", {{"code", "twitter_follow"}},
         [](const APIToken& t) {
             bvACC::RewardComplete call(t, "twitter_follow");
             return perform(call);
         }},
        {"/v2/request_confirmation_email", "{}", "EmailRequest", {},
         [](const APIToken& t) {
             bvACC::EmailRequest call(t);
             return performWithToken(call);
         }},
        {"/v2/subscriber_referral_link", R"({"referral_link":"https://example.com/r/1"})", "",
         {{"device_id", kDeviceDigest}},
         [device](const APIToken& t) {
             bvACC::ReferralLink call(t, device);
             return performWithToken(call);
         }},
        {"/v2/get_auto_login_token", R"({"auto_login_token":"one-time","expiry":60})", "", {},
         [](const APIToken& t) {
             bvACC::AutoLoginToken call(t);
             return performWithToken(call);
         }},
        // An empty phone number is still sent.
        {"/v2/send_sms", "{}", "", {{"locale", "en"}, {"phone_number", ""}},
         [](const APIToken& t) {
             bvACC::SMSDownloadLinks call(t, "");
             return performWithToken(call);
         }},
        {"/v2/request_download_link_email", "{}", "", {{"email", "user@example.com"}},
         [](const APIToken& t) {
             // With an empty first argument, only the email field is expected in the form.
             bvACC::RequestDownloadLinkEmail call(t, "", "user@example.com");
             return performWithToken(call);
         }},
        {"/v2/update_subscriber", "{}", "", {},
         [](const APIToken& t) {
             // Three empty arguments: the expected form has no fields at all.
             bvACC::UpdateSubscriber call(t, "", "", "");
             return performWithToken(call);
         }},
    };
}

class AccountCalls : public bvACCTest::AccountCallTest
{
};

// Registers every reply first. Before each call it clears the mock's record, so onlyCall sees only
// that call's request. Each call must send the fixture's session, ask for JSON and get a newly
// issued session back.
TEST_F(AccountCalls, EachSendsItsFieldsAndSessionAndTakesTheRotatedToken)
{
    const std::vector<CallCase> cases = everyCall();
    for (const CallCase& c : cases)
        reply(c.path, c.data);

    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.path);
        mock.clearCalls();
        const Outcome outcome = c.run(session);
        EXPECT_EQ(0, outcome.status);
        const MockWebApi::Call call = onlyCall();
        EXPECT_EQ(c.path, call.path);
        EXPECT_EQ(c.form, call.form);
        EXPECT_EQ(session.toString(), call.session);
        EXPECT_TRUE(call.sessionValid);
        EXPECT_EQ("application/json", call.header("Accept"));
        // ASSERT ends the whole test, not only this case, when the mock issued no new session.
        ASSERT_FALSE(call.sessionIssued.empty());
        // Only calls run through performWithToken expose their token, so the rotated token is
        // compared only for them.
        if (outcome.exposesToken) {
            EXPECT_EQ(call.sessionIssued, outcome.newToken);
        }
    }
}

// A kRequiresSession reply carries the data but no session cookie. Every call then ends with
// status 2 and an empty token, and warns. Calls with a trace name also log a ParseError DEBUG
// line; the others log no handleJSONBody line at all.
TEST_F(AccountCalls, ReplyWithoutSessionCookieIsInvalid)
{
    const std::vector<CallCase> cases = everyCall();
    for (const CallCase& c : cases)
        mock.setReply(c.path, MockWebApi::success(c.data, MockWebApi::kRequiresSession));

    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.path);
        bvTest::LogCapture log;
        const Outcome outcome = c.run(session);
        EXPECT_EQ(2, outcome.status);
        // For calls run through perform this holds trivially; for the others it shows that no
        // token was taken.
        EXPECT_EQ("", outcome.newToken);
        EXPECT_TRUE(log.contains("account", "WARN", "Could not find session cookie in response")) << log.dump();
        // trace is never null, so this test is false only for the empty string of the calls that
        // write no DEBUG lines.
        if (*c.trace) {
            EXPECT_TRUE(log.contains("account", "DEBUG", std::string(c.trace) + "::Impl::handleJSONBody ParseError"))
                << log.dump();
        } else {
            EXPECT_FALSE(log.containsText("::Impl::handleJSONBody")) << log.dump();
        }
    }
}

// An API error reply gives status 1, and no call then warns about a missing cookie. Traced calls
// log their "failed" DEBUG line instead.
TEST_F(AccountCalls, ApiErrorIsReturnedWithoutLookingForTheCookie)
{
    const std::vector<CallCase> cases = everyCall();
    for (const CallCase& c : cases)
        mock.setReply(c.path, MockWebApi::apiError(1001, "Something failed"));

    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.path);
        bvTest::LogCapture log;
        EXPECT_EQ(1, c.run(session).status);
        EXPECT_FALSE(log.containsText("Could not find session cookie")) << log.dump();
        if (*c.trace) {
            EXPECT_TRUE(log.contains("account", "DEBUG", std::string(c.trace) + "::Impl::handleJSONBody failed"))
                << log.dump();
        }
    }
}

// Made by their default constructors these are plain values without a call:
// using one as a call fails clearly instead of reaching for a call that is not
// there.
TEST(ValueOnlyAccountCalls, RefuseToActAsCalls)
{
    bvACC::FeatureRequest features;
    bvACC::FeatureCounter counters;
    bvACC::SubscriberRewardsRequest rewards;
    bvACC::EmailRequest email;
    // All four are used through the AccountCall base, so each base member is checked to throw
    // logic_error.
    for (bvACC::AccountCall* call : std::vector<bvACC::AccountCall*>{&features, &counters, &rewards, &email}) {
        EXPECT_THROW(call->setTask(nullptr), std::logic_error);
        EXPECT_THROW(call->perform(), std::logic_error);
        EXPECT_THROW(call->request(), std::logic_error);
        EXPECT_THROW(call->apiToken(), std::logic_error);
    }
    // The result accessors of the individual classes throw as well, not only the base members.
    EXPECT_THROW(counters.usage(), std::logic_error);
    EXPECT_THROW(rewards.rewards(), std::logic_error);
}

}  // namespace
