#include "account/api/bvACCReferralLink.h"

#include "account/api/bvACCAccountRequest.h"
#include "components/api/bvAPIJson.h"
#include "components/core/bvCORSha1.h"

namespace bvACC {

class ReferralLink::Impl : public AccountRequest
{
public:
    Impl(const APIToken& session, const Device& device) : AccountRequest(session), m_device(device) {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("subscriber_referral_link"); }
    std::string name() override { return "SubscriberReferralLink"; }

    const std::string& link() const { return m_link; }
    const std::string& emailTemplate() const { return m_emailTemplate; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        request->setParameter("device_id", bvCOR::Sha1(m_device.id().toString()).str());
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = dataObject(tree, false);
        if (!data)
            return bvAPI::kStatusInvalidResponse;
        if (!bvAPI::jsonString(data, "referral_link", m_link))
            m_link.clear();
        if (!bvAPI::jsonString(data, "referral_email_template", m_emailTemplate))
            m_emailTemplate.clear();
        return bvAPI::kStatusSuccess;
    }

private:
    Device m_device;
    std::string m_link;
    std::string m_emailTemplate;
};

ReferralLink::ReferralLink(const APIToken& session, const Device& device) : m_impl(new Impl(session, device)) {}

void ReferralLink::setTask(bvCOR::AsyncTask* task)
{
    m_impl->setTask(task);
}

void ReferralLink::perform()
{
    m_impl->perform();
}

const bvAPI::Request& ReferralLink::request() const
{
    return *m_impl;
}

bvAPI::Request& ReferralLink::request()
{
    return *m_impl;
}

const APIToken& ReferralLink::apiToken() const
{
    return m_impl->apiToken();
}

std::string ReferralLink::referralLink() const
{
    return m_impl->link();
}

std::string ReferralLink::referralEmailTemplate() const
{
    return m_impl->emailTemplate();
}

}  // namespace bvACC
