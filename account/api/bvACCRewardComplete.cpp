#include "account/api/bvACCRewardComplete.h"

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
        request->setParameter("code", m_code);
        return request;
    }

    // The reply carries nothing to read; a missing "data" is fine.
    bvAPI::StatusCode parseJSONBodyData(JSONValue) override { return bvAPI::kStatusSuccess; }

private:
    std::string m_code;
};

RewardComplete::RewardComplete(const APIToken& token, const std::string& code) : m_impl(new Impl(token, code)) {}

void RewardComplete::setTask(bvCOR::AsyncTask* task)
{
    m_impl->setTask(task);
}

void RewardComplete::perform()
{
    m_impl->perform();
}

const bvAPI::Request& RewardComplete::request() const
{
    return *m_impl;
}

bvAPI::Request& RewardComplete::request()
{
    return *m_impl;
}

int RewardComplete::networkCode() const
{
    return m_impl->networkCode();
}

}  // namespace bvACC
