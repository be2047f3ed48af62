/*
 * Reports a completed reward by posting its code to subscriber_reward_completed. The wrapper just
 * builds an Impl from the token and code, and any parsed reply body counts as success.
 */
#include "account/api/bvACCRewardComplete.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

class RewardComplete::Impl : public AccountRequest
{
public:
    Impl(const APIToken& token, const std::string& code) : AccountRequest(token, "RewardComplete"), m_code(code) {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("subscriber_reward_completed"); }
    std::string name() override { return "SubscriberRewardCompleted"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        // The code is sent as given, even when it is empty; it is the only parameter added to the
        // account post.
        request->setParameter("code", m_code);
        return request;
    }

    // The reply carries nothing to read; a missing "data" is fine.
    bvAPI::StatusCode parseJSONBodyData(JSONValue) override { return bvAPI::kStatusSuccess; }

private:
    std::string m_code;
};

RewardComplete::RewardComplete(const APIToken& token, const std::string& code) : AccountCall(boost::make_shared<Impl>(token, code)) {}

}  // namespace bvACC
