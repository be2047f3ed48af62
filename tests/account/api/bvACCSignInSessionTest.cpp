// What every sign-in call shares: whether it sends the session, and how the
// session cookie of the reply decides its status and its new token.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/api/bvACCDeviceGeneratePasswordRequest.h"
#include "account/api/bvACCDeviceLoginRequest.h"
#include "account/api/bvACCDeviceRegistrationRequest.h"
#include "account/api/bvACCSubscriberLoginRequest.h"
#include "account/api/bvACCSubscriberRegisterRequest.h"
#include "components/api/bvAPIRequest.h"
#include "tests/account/api/bvACCSignInTestSupport.h"
#include "tests/support/bvTestLogCapture.h"

using bvTest::MockWebApi;

namespace {

// What one sign-in call left behind: its status, its token as text, and the codes of its errors in
// reported order.
struct Outcome
{
    int status;
    std::string token;
    std::vector<int> errors;
};

// Takes the request by value so each lambda can pass a temporary, performs it once and copies
// status, token and each error code out before the request goes away.
template <class Call>
Outcome run(Call call)
{
    call.perform();
    Outcome outcome{call.request().status(), call.apiToken().toString(), {}};
    for (const bvAPI::Error& e : call.request().errors())
        outcome.errors.push_back(e.code());
    return outcome;
}

// One row per sign-in request: the path its reply is set on and a lambda that builds, performs and
// sums up the request.
struct SignInCall
{
    const char* name;
    const char* path;
    const char* acceptedData;  // a "data" object the call reads without complaint
    // True for the device calls, which are expected to send the session passed in; the subscriber
    // lambdas ignore that argument.
    bool carriesSession;
    std::function<Outcome(const bvACC::APIToken&)> perform;
};

// Built once on first use and shared by the subscriber login and account creation rows.
const bvACC::Subscriber& subscriber()
{
    static const bvACC::Subscriber s(bvACC::SubscriberID("ada@example.com"), bvACC::SubscriberPassword("Secret1"));
    return s;
}

const std::vector<SignInCall>& signInCalls()
{
    // Five rows, built once; the loops below run them in this order.
    static const std::vector<SignInCall> calls{
        {"device login", "/v2/device_login", "{}", true,
         [](const bvACC::APIToken& session) {
             return run(bvACC::DeviceLoginRequest(
                 session, bvACC::Device(bvACC::DeviceID("dev-1"), bvACC::Password("pw-1"))));
         }},
        {"password generation", "/v2/device_generate_password", "{\"device_password\":\"new-pw\"}", true,
         [](const bvACC::APIToken& session) {
             return run(bvACC::DeviceGeneratePasswordRequest(session, bvACC::DeviceID("dev-1")));
         }},
        {"device registration", "/v2/register_device", "{\"device_id\":\"dev-2\",\"device_password\":\"pw-2\"}",
         true,
         [](const bvACC::APIToken& session) { return run(bvACC::DeviceRegistrationRequest(session, "laptop")); }},
        {"subscriber login", "/v2/subscriber_login", "{}", false,
         [](const bvACC::APIToken&) { return run(bvACC::SubscriberLoginRequest(subscriber())); }},
        {"account creation", "/v2/register_subscriber", "{}", false,
         [](const bvACC::APIToken&) {
             return run(bvACC::SubscriberRegisterRequest(subscriber(), "Ada", "aff-9"));
         }},
    };
    return calls;
}

// The device calls send the account's session; the subscriber calls, which
// create one, send no cookie at all. Every call takes the token the reply issued.
TEST(SignInSession, SentByDeviceCallsAndRotatedByAll)
{
    // One mock serves every row; onlyCall() clears the recorded calls after each look, so each row
    // sees only its own call.
    bvACCTest::MockService service;
    for (const SignInCall& c : signInCalls()) {
        SCOPED_TRACE(c.name);
        // A fresh session is registered for each row, so the cookie that each device call sends
        // can be checked against a known value.
        const std::string session = service.mock.addSession("session-1");
        service.mock.setReply(c.path, MockWebApi::success(c.acceptedData, MockWebApi::kIssuesSession));

        const Outcome outcome = c.perform(bvACC::APIToken(session));

        const MockWebApi::Call call = service.onlyCall();
        EXPECT_EQ(c.path, call.path);
        EXPECT_EQ(bvAPI::kStatusSuccess, outcome.status);
        EXPECT_FALSE(call.sessionIssued.empty());
        // The token the request now holds is the one the mock issued, not the session it started
        // with.
        EXPECT_EQ(call.sessionIssued, outcome.token);
        if (c.carriesSession) {
            EXPECT_EQ(session, call.session);
            EXPECT_TRUE(call.sessionValid);
        } else {
            // Subscriber calls send no Cookie header at all.
            EXPECT_EQ("", call.header("Cookie"));
        }
    }
}

// A reply that would succeed but hands out no session leaves the caller with
// nothing to continue on: an invalid response without a token.
TEST(SignInSession, ReplyWithoutCookieIsInvalid)
{
    bvACCTest::MockService service;
    for (const SignInCall& c : signInCalls()) {
        SCOPED_TRACE(c.name);
        // Without kIssuesSession the success reply carries no session cookie, which turns it into
        // an invalid response with exactly one WARN.
        service.mock.setReply(c.path, MockWebApi::success(c.acceptedData));
        bvTest::LogCapture log;

        const Outcome outcome = c.perform(bvACC::APIToken("session-1"));

        EXPECT_EQ(bvAPI::kStatusInvalidResponse, outcome.status);
        EXPECT_EQ("", outcome.token);
        EXPECT_EQ(1u, log.count("account", "WARN", "Could not find session cookie in response")) << log.dump();
    }
}

// An API error is the service's refusal: a cookie on it is not taken.
TEST(SignInSession, ErrorReplyTakesNoToken)
{
    bvACCTest::MockService service;
    for (const SignInCall& c : signInCalls()) {
        SCOPED_TRACE(c.name);
        // The refusal does carry a fresh session, as the sessionIssued check below shows, yet the
        // request keeps no token and logs no missing-cookie warning.
        MockWebApi::Reply refusal = MockWebApi::apiError(1001, "Refused");
        refusal.sessionPolicy = MockWebApi::kIssuesSession;
        service.mock.setReply(c.path, refusal);
        bvTest::LogCapture log;

        const Outcome outcome = c.perform(bvACC::APIToken("session-1"));

        EXPECT_FALSE(service.onlyCall().sessionIssued.empty());
        EXPECT_EQ(bvAPI::kStatusAPIError, outcome.status);
        EXPECT_EQ(std::vector<int>{1001}, outcome.errors);
        EXPECT_EQ("", outcome.token);
        EXPECT_FALSE(log.containsText("Could not find session cookie")) << log.dump();
    }
}

TEST(SignInSession, FirstOfTwoCookiesWins)
{
    bvACCTest::MockService service;
    for (const SignInCall& c : signInCalls()) {
        SCOPED_TRACE(c.name);
        // Two Set-Cookie headers for api_session, first and second in that order; every row ends
        // with success and the token first.
        service.mock.setReply(c.path,
                              bvACCTest::withSessionCookies(MockWebApi::success(c.acceptedData), {"first", "second"}));

        const Outcome outcome = c.perform(bvACC::APIToken("session-1"));

        EXPECT_EQ(bvAPI::kStatusSuccess, outcome.status);
        EXPECT_EQ("first", outcome.token);
    }
}

}  // namespace
