/*
 * Checks how a subscriber's typed password becomes a SHA-1 digest, and which form fields the login
 * and registration requests send to the mock web API. Each request row sets a reply that issues a
 * session, performs the request, and compares the recorded form with the expected fields, sorted
 * by wireForm into the order they go out. Empty inputs are left out of the form, while
 * registration always adds a redemption code.
 */
#include <string>

#include <gtest/gtest.h>

#include "account/api/bvACCSubscriberLoginRequest.h"
#include "account/api/bvACCSubscriberPassword.h"
#include "account/api/bvACCSubscriberRegisterRequest.h"
#include "components/api/bvAPIRequest.h"
#include "tests/account/api/bvACCSignInTestSupport.h"

using bvACC::Subscriber;
using bvACC::SubscriberID;
using bvACC::SubscriberPassword;
using bvTest::HeaderList;
using bvTest::MockWebApi;

namespace {

const char* const kSecret1 = "2DA2DB258753EAF27600355FB787E71A4BDF6851";  // SHA-1 of "Secret1"

// The password is hashed exactly as typed: letter case, blanks and UTF-8 bytes
// all count.
TEST(SubscriberPassword, IsTheSha1OfTheTextAsTyped)
{
    const struct
    {
        const char* typed;
        const char* digest;
    } cases[] = {
        {"Secret1", kSecret1},
        {"secret1", "001B0A26F00751714971258B41C9F9A7376E68F4"},
        {" pw ", "4B53A63260FCBA6A4FEBD78A0A76639207D12AA8"},
        {"p\xC3\xA4ssword", "23B74494475F5F874980B7676D511E23D886DA64"},
    };
    // Every non-empty text gives a valid password whose digest is the uppercase hex string in the
    // table.
    for (const auto& c : cases) {
        const SubscriberPassword password(c.typed);
        EXPECT_TRUE(password.isValid()) << c.typed;
        EXPECT_EQ(c.digest, password.digest().str()) << c.typed;
    }
    // Empty text gives an invalid password whose digest string is empty, not a digest of zero
    // bytes.
    const SubscriberPassword none("");
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ("", none.digest().str());
}

TEST(SubscriberLoginRequest, SendsLoginAndPasswordDigestWhenGiven)
{
    const struct
    {
        const char* login;
        const char* password;
        HeaderList form;
    } cases[] = {
        {"ada@example.com", "Secret1", {{"login", "ada@example.com"}, {"password", kSecret1}}},
        {"", "Secret1", {{"password", kSecret1}}},
        {"ada@example.com", "", {{"login", "ada@example.com"}}},
        {"", "", {}},
    };
    bvACCTest::MockService service;
    // Each row resets the reply and reads the single call; a blank login or password is omitted
    // rather than sent empty, so the last row sends an empty form.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.login) + " / " + c.password);
        service.mock.setReply("/v2/subscriber_login", MockWebApi::success("{}", MockWebApi::kIssuesSession));

        bvACC::SubscriberLoginRequest request(Subscriber(SubscriberID(c.login), SubscriberPassword(c.password)));
        request.perform();

        const MockWebApi::Call call = service.onlyCall();
        // Sorting the expected list through wireForm keeps the comparison independent of the order
        // in which the rows list their fields.
        EXPECT_EQ(bvACCTest::wireForm(c.form), call.form);
        EXPECT_EQ(bvAPI::kStatusSuccess, request.request().status());
    }
}

// A sign-in needs no "data": the session cookie is the answer.
TEST(SubscriberLoginRequest, ReplyWithoutDataSucceedsOnTheCookie)
{
    bvACCTest::MockService service;
    // The reply body is only a return_code with no data object; the single cookie, fresh-1, alone
    // gives success and becomes the token.
    MockWebApi::Reply reply = MockWebApi::success();
    reply.json = "{\"return_code\":{\"0\":\"OK\"}}";
    service.mock.setReply("/v2/subscriber_login", bvACCTest::withSessionCookies(reply, {"fresh-1"}));

    bvACC::SubscriberLoginRequest request(Subscriber(SubscriberID("ada@example.com"), SubscriberPassword("Secret1")));
    request.perform();

    EXPECT_EQ(bvAPI::kStatusSuccess, request.request().status());
    EXPECT_EQ("fresh-1", request.apiToken().toString());
}

// Empty input is left out; the redemption code is always sent, the built-in one
// unless the setting says otherwise.
TEST(SubscriberRegisterRequest, SendsGivenFieldsAndAlwaysTheRedemptionCode)
{
    const std::string builtIn = bvACC::AccountCreationSettings::kBuiltInRedemptionCode;
    bvACC::AccountCreationSettings otherCode;
    otherCode.redemptionCode = "SPRING-26";
    const struct
    {
        const char* name;
        const char* login;
        const char* password;
        const char* displayName;
        const char* affiliate;
        bvACC::AccountCreationSettings settings;
        HeaderList form;
    } cases[] = {
        {"everything",
         "ada@example.com",
         "Secret1",
         "Ada",
         "aff-9",
         {},
         {{"display_name", "Ada"},
          {"affiliate_id", "aff-9"},
          {"email", "ada@example.com"},
          {"password", kSecret1},
          {"redemption_code", builtIn}}},
        {"no name or affiliate",
         "ada@example.com",
         "Secret1",
         "",
         "",
         {},
         {{"email", "ada@example.com"}, {"password", kSecret1}, {"redemption_code", builtIn}}},
        {"nothing typed", "", "", "", "", {}, {{"redemption_code", builtIn}}},
        {"code from the setting", "ada@example.com", "", "", "", otherCode,
         {{"email", "ada@example.com"}, {"redemption_code", "SPRING-26"}}},
    };
    EXPECT_FALSE(builtIn.empty());
    bvACCTest::MockService service;
    // The first row lists its fields out of order; wireForm sorts them to affiliate_id,
    // display_name, email, password, redemption_code, the order the request sends them in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.mock.setReply("/v2/register_subscriber", MockWebApi::success("{}", MockWebApi::kIssuesSession));

        bvACC::SubscriberRegisterRequest request(Subscriber(SubscriberID(c.login), SubscriberPassword(c.password)),
                                                 c.displayName, c.affiliate, c.settings);
        request.perform();

        // The last row sends the email and the code from its settings; its empty password is left
        // out like any other blank field.
        EXPECT_EQ(bvACCTest::wireForm(c.form), service.onlyCall().form);
        EXPECT_EQ(bvAPI::kStatusSuccess, request.request().status());
    }
}

}  // namespace
