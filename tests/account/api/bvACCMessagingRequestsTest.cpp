/*
 * Checks the form fields, headers and parsed values of the SMS, download-link email, subscriber
 * update, referral link, auto-login token and confirmation email requests against the mock web
 * API. Each test sets a reply for the request's path, performs the request on the fixture's
 * session and reads either the single recorded call or the parsed result. Table-driven cases cover
 * missing or mistyped referral values, how the auto-login expiry is parsed, and which requests
 * reject a reply that has no data object.
 */
#include <cstdint>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "account/api/bvACCAutoLoginToken.h"
#include "account/api/bvACCEmailRequest.h"
#include "account/api/bvACCReferralLink.h"
#include "account/api/bvACCRequestDownloadLinkEmail.h"
#include "account/api/bvACCSMSDownloadLinks.h"
#include "account/api/bvACCUpdateSubscriber.h"
#include "components/api/bvAPIEndpoint.h"
#include "tests/account/api/bvACCAccountCallTest.h"
#include "tests/support/bvTestLogCapture.h"

using bvACC::APIToken;
using bvACCTest::testDeviceID;
using bvTest::HeaderList;
using bvTest::MockWebApi;

namespace {

const char* const kReferralPath = "/v2/subscriber_referral_link";
const char* const kAutoLoginPath = "/v2/get_auto_login_token";

// One device shared by every referral link request in this file.
const bvACC::Device kDevice(testDeviceID(), bvACC::Password("device-password"));

class MessagingRequests : public bvACCTest::AccountCallTest
{
};

// The client locale for the scope, "en" again afterwards.
class ScopedClientLocale
{
public:
    explicit ScopedClientLocale(const std::string& locale) { bvAPI::setClientLocale(locale); }
    // The destructor always sets en, not whatever locale was in force before construction, so the
    // tests after it run with en.
    ~ScopedClientLocale() { bvAPI::setClientLocale("en"); }
};

TEST_F(MessagingRequests, SmsCarriesThePhoneNumberAndTheClientLocale)
{
    reply("/v2/send_sms", "{}");
    ScopedClientLocale locale("de");
    bvACC::SMSDownloadLinks request(session, "+1 555 0100");
    request.perform();
    EXPECT_EQ(0, request.request().status());
    const MockWebApi::Call call = onlyCall();
    // The locale travels twice: as the locale form field, listed before phone_number because the
    // form goes out in name order, and as the BV-Client-Locale header.
    EXPECT_EQ((HeaderList{{"locale", "de"}, {"phone_number", "+1 555 0100"}}), call.form);
    EXPECT_EQ("de", call.header("BV-Client-Locale"));
}

TEST_F(MessagingRequests, DownloadLinkEmailSendsOnlyWhatIsGiven)
{
    reply("/v2/request_download_link_email", "{}");
    bvACC::RequestDownloadLinkEmail request(session, "linux", "user@example.com");
    request.perform();
    EXPECT_EQ(0, request.request().status());
    // Exactly these two fields are sent; the request adds none of its own.
    EXPECT_EQ((HeaderList{{"client_type", "linux"}, {"email", "user@example.com"}}), onlyCall().form);
}

TEST_F(MessagingRequests, UpdateSubscriberSendsThePasswordAsPassed)
{
    reply("/v2/update_subscriber", "{}");
    bvACC::UpdateSubscriber request(session, "Ann", "ann@example.com", "new pass&word");
    request.perform();
    EXPECT_EQ(0, request.request().status());
    // The password field keeps its blank and ampersand as typed and is not hashed, unlike the
    // SHA-1 digest that the subscriber login sends.
    EXPECT_EQ((HeaderList{{"display_name", "Ann"},
                          {"email", "ann@example.com"},
                          {"password", "new pass&word"}}),
              onlyCall().form);
}

TEST_F(MessagingRequests, ReferralReplyFillsLinkAndTemplate)
{
    const struct
    {
        const char* data;
        const char* link;
        const char* emailTemplate;
    } table[] = {
        {R"({"referral_link":"https://example.com/r/7","referral_email_template":"Join me"})",
         "https://example.com/r/7", "Join me"},
        {R"({"referral_link":"https://example.com/r/7"})", "https://example.com/r/7", ""},
        {R"({"referral_link":7,"referral_email_template":null})", "", ""},
    };
    // A missing template reads as empty; a numeric link and a null template also read as empty,
    // while the status stays 0.
    for (const auto& c : table) {
        SCOPED_TRACE(c.data);
        reply(kReferralPath, c.data);
        bvACC::ReferralLink request(session, kDevice);
        request.perform();
        ASSERT_EQ(0, request.request().status());
        EXPECT_EQ(c.link, request.referralLink());
        EXPECT_EQ(c.emailTemplate, request.referralEmailTemplate());
    }
}

TEST_F(MessagingRequests, AutoLoginExpiryReadsAsUnsigned64Bits)
{
    const struct
    {
        const char* expiry;
        std::uint64_t value;
    } table[] = {
        {"1700000000", 1700000000u},
        {"-1", std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", 0},  // more than 64 bits: refused
        {"12.5", 0},
        {"1e3", 0},
        {"\"60\"", 0},  // not a number
    };
    // Every row keeps status 0 and the token; only the expiry changes. The text -1 wraps to the
    // 64-bit maximum, the same value as 18446744073709551615 written out, while one more than
    // that, a fraction, an exponent or a quoted string all leave 0.
    for (const auto& c : table) {
        SCOPED_TRACE(c.expiry);
        // The expiry text is spliced in raw, so the -1 row sends
        // {"auto_login_token":"one-time-7","expiry":-1} and the quoted row sends a JSON string.
        reply(kAutoLoginPath, std::string(R"({"auto_login_token":"one-time-7","expiry":)") + c.expiry + "}");
        bvACC::AutoLoginToken request(session);
        request.perform();
        ASSERT_EQ(0, request.request().status());
        EXPECT_EQ("one-time-7", request.autoLoginToken());
        EXPECT_EQ(c.value, request.expiry());
    }
}

TEST_F(MessagingRequests, RepliesWithoutDataAreInvalidExceptForTheConfirmationEmail)
{
    const struct
    {
        const char* path;
        // Each lambda builds a different request type on the given session, performs it and
        // returns its status as an int, so one loop can drive all of them.
        std::function<int(const APIToken&)> run;
    } table[] = {
        {kReferralPath,
         [](const APIToken& t) {
             bvACC::ReferralLink r(t, kDevice);
             r.perform();
             return int(r.request().status());
         }},
        {kAutoLoginPath,
         [](const APIToken& t) {
             bvACC::AutoLoginToken r(t);
             r.perform();
             return int(r.request().status());
         }},
        {"/v2/send_sms",
         [](const APIToken& t) {
             bvACC::SMSDownloadLinks r(t, "1");
             r.perform();
             return int(r.request().status());
         }},
        {"/v2/request_download_link_email",
         [](const APIToken& t) {
             bvACC::RequestDownloadLinkEmail r(t, "", "a@example.com");
             r.perform();
             return int(r.request().status());
         }},
        {"/v2/update_subscriber",
         [](const APIToken& t) {
             bvACC::UpdateSubscriber r(t, "", "a@example.com", "");
             r.perform();
             return int(r.request().status());
         }},
    };
    // A reply with a return_code but no data object, under the kAccountCall session policy, used
    // for every path below.
    MockWebApi::Reply noData;
    noData.json = R"({"return_code":{"0":"OK"}})";
    noData.sessionPolicy = MockWebApi::kAccountCall;
    // Each of the five requests ends with status 2 and logs the same account ERROR when the data
    // object is absent.
    for (const auto& c : table) {
        SCOPED_TRACE(c.path);
        mock.setReply(c.path, noData);
        bvTest::LogCapture log;
        EXPECT_EQ(2, c.run(session));
        EXPECT_TRUE(log.contains("account", "ERROR", "Invalid response. Data object could not be found."))
            << log.dump();
    }

    // The confirmation email request is the exception: the same data-less reply leaves status 0
    // and a non-empty token.
    mock.setReply("/v2/request_confirmation_email", noData);
    bvACC::EmailRequest email(session);
    email.perform();
    EXPECT_EQ(0, email.request().status());
    EXPECT_FALSE(email.apiToken().toString().empty());
}

TEST_F(MessagingRequests, FirstSessionCookieWins)
{
    // Both headers set api_session; the request's token comes from the first one and the second is
    // ignored.
    MockWebApi::Reply twoCookies = MockWebApi::success("{}");
    twoCookies.headers = {{"Set-Cookie", "api_session=first-new; Path=/"},
                          {"Set-Cookie", "api_session=second-new; Path=/"}};
    mock.setReply("/v2/request_confirmation_email", twoCookies);
    bvACC::EmailRequest request(session);
    request.perform();
    EXPECT_EQ(0, request.request().status());
    EXPECT_EQ("first-new", request.apiToken().toString());
}

TEST_F(MessagingRequests, DataReadStaysWhenTheCookieIsMissing)
{
    // Under kRequiresSession the call ends with status 2 and an empty token, yet the referral link
    // read from the reply is kept.
    mock.setReply(kReferralPath, MockWebApi::success(R"({"referral_link":"https://example.com/r/9"})",
                                                     MockWebApi::kRequiresSession));
    bvACC::ReferralLink request(session, kDevice);
    request.perform();
    EXPECT_EQ(2, request.request().status());
    EXPECT_EQ("https://example.com/r/9", request.referralLink());
    EXPECT_TRUE(request.apiToken().toString().empty());
}

}  // namespace
