/*
 * Resends the confirmation e-mail through an Impl request part that posts only the session cookie
 * and accepts any JSON body. Success therefore rests on the base handling and the rotated session
 * cookie.
 */
#include "account/api/bvACCEmailRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

class EmailRequest::Impl : public AccountRequest
{
public:
    explicit Impl(const APIToken& session) : AccountRequest(session, "EmailRequest") {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("request_confirmation_email"); }
    // This name differs from the trace name; DEBUG lines still say "EmailRequest".
    std::string name() override { return "RequestConfirmationEmail"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override { return createAccountPost(); }

    // The reply carries nothing to read; a missing "data" is fine.
    bvAPI::StatusCode parseJSONBodyData(JSONValue) override { return bvAPI::kStatusSuccess; }
};

EmailRequest::EmailRequest() = default;

EmailRequest::EmailRequest(const APIToken& session) : AccountCall(boost::make_shared<Impl>(session)) {}

}  // namespace bvACC
