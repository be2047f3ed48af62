/*
 * Fetches the auto-login token through an Impl request part that posts a bare account form on the
 * session and reads "auto_login_token" and "expiry" from the reply's data object. The public
 * accessors reach the Impl through impl<Impl>(), so they return whatever the last parsed reply
 * left there.
 */
#include "account/api/bvACCAutoLoginToken.h"

#include <boost/make_shared.hpp>

#include <limits>

#include "account/api/bvACCAccountRequest.h"
#include "components/api/bvAPIJson.h"

namespace bvACC {

namespace {

// Optional sign, then decimal digits only; more than 64 bits is refused. A
// negative value wraps round, so "-1" reads as the largest value.
bool parseUnsigned64(const std::string& text, std::uint64_t& value)
{
    // Example: "+42" skips the sign and yields 42; "" or "-" alone leaves nothing to read and
    // fails; "-1" yields 1, then wraps to 2^64-1.
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    if (i == text.size())
        return false;
    std::uint64_t result = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        // Checks before multiplying: result*10+digit fits only when result <= (max-digit)/10, so
        // "18446744073709551615" passes while "18446744073709551616" fails at its last digit.
        if (result > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return false;
        result = result * 10 + digit;
    }
    value = negative ? 0 - result : result;
    return true;
}

}  // namespace

class AutoLoginToken::Impl : public AccountRequest
{
public:
    explicit Impl(const APIToken& session) : AccountRequest(session) {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("get_auto_login_token"); }
    std::string name() override { return "AutoLoginToken"; }

    const std::string& token() const { return m_token; }
    std::uint64_t expiry() const { return m_expiry; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override { return createAccountPost(); }

    // Only a missing data object fails; absent fields still give success.
    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = dataObject(tree, false);
        if (!data)
            return bvAPI::kStatusInvalidResponse;
        // A missing or non-string token clears m_token rather than keeping a stale one.
        if (!bvAPI::jsonString(data, "auto_login_token", m_token))
            m_token.clear();
        // Nobody relies on the expiry: one that is not a plain integer is left as it was.
        std::string expiry;
        // The number is taken as text and parsed here, so a fractional or oversized value fails
        // parseUnsigned64, which leaves m_expiry untouched.
        if (bvAPI::jsonNumberText(data, "expiry", expiry))
            parseUnsigned64(expiry, m_expiry);
        return bvAPI::kStatusSuccess;
    }

private:
    std::string m_token;
    std::uint64_t m_expiry = 0;
};

AutoLoginToken::AutoLoginToken(const APIToken& session) : AccountCall(boost::make_shared<Impl>(session)) {}

std::string AutoLoginToken::autoLoginToken() const
{
    return impl<Impl>().token();
}

std::uint64_t AutoLoginToken::expiry() const
{
    return impl<Impl>().expiry();
}

}  // namespace bvACC
