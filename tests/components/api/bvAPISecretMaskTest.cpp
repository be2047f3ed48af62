/*
 * Checks that maskSecrets replaces the value of each member whose name is exactly a secret name
 * with a quoted "***", whatever the value's type, and leaves every other byte as it was, spacing
 * included.
 */
#include <gtest/gtest.h>

#include "components/api/bvAPISecretMask.h"

namespace {

TEST(APISecretMask, ReplacesTheValuesOfSecretMembersOnly)
{
    // A string with an escaped quote, a number, and an object holding a brace inside a string each
    // become one quoted "***". A string value cut off by the end of the text is masked and closed
    // with a quote. A name with nothing after its colon is left as it is.
    const struct
    {
        const char* body;
        const char* masked;
    } cases[] = {
        {"{\"data\":{\"device_id\":\"d1\",\"device_password\":\"s3cret\"}}",
         "{\"data\":{\"device_id\":\"d1\",\"device_password\":\"***\"}}"},
        {"{\"password\" : \"a\\\"b\", \"token\":\"t\",\"api_session\":\"x\"}",
         "{\"password\" : \"***\", \"token\":\"***\",\"api_session\":\"***\"}"},
        {"{\"auto_login_token\":\"abc\",\"expiry\":17}", "{\"auto_login_token\":\"***\",\"expiry\":17}"},
        {"{\"referral_link\":\"https://r/x\",\"referral_email_template\":\"Hi\"}",
         "{\"referral_link\":\"***\",\"referral_email_template\":\"***\"}"},
        {"{\"token\":12345,\"n\":1}", "{\"token\":\"***\",\"n\":1}"},
        {"{\"token\":{\"a\":\"}\"},\"n\":1}", "{\"token\":\"***\",\"n\":1}"},
        // A secret name as a value, and names that only contain a secret name, stay.
        {"{\"name\":\"password\",\"passwords\":\"p\",\"my_token\":\"t\"}",
         "{\"name\":\"password\",\"passwords\":\"p\",\"my_token\":\"t\"}"},
        {"<html>password: none</html>", "<html>password: none</html>"},
        // Cut short: nothing of the secret is left.
        {"{\"device_password\":\"s3cr", "{\"device_password\":\"***\""},
        {"{\"device_password\":", "{\"device_password\":"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(c.masked, bvAPI::maskSecrets(c.body));
    }
}

}  // namespace
