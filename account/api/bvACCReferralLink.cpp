/*
 * Fetches the subscriber's referral link and e-mail template from subscriber_referral_link.
 * ReferralLink wraps an Impl that posts with the device's id and stores both strings from the
 * reply's data object; the accessors return copies of them.
 */
#include "account/api/bvACCReferralLink.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "components/api/bvAPIJson.h"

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
        setDeviceID(request, m_device.id());
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        // Without a data object the call is an invalid response, and both strings keep what they
        // held.
        const yajl_val data = dataObject(tree, false);
        if (!data)
            return bvAPI::kStatusInvalidResponse;
        // When the key cannot be read the string is cleared, so the reply yields empty text rather
        // than an earlier value; either way the status stays success.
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

ReferralLink::ReferralLink(const APIToken& session, const Device& device) : AccountCall(boost::make_shared<Impl>(session, device)) {}

std::string ReferralLink::referralLink() const
{
    return impl<Impl>().link();
}

std::string ReferralLink::referralEmailTemplate() const
{
    return impl<Impl>().emailTemplate();
}

}  // namespace bvACC
