/*
 * Creates a subscriber account through register_subscriber. The wrapper copies the subscriber,
 * display name, affiliate id and settings into an Impl. That Impl is built without a token and
 * turns these inputs into POST parameters. The body of the reply is not read.
 */
#include "account/api/bvACCSubscriberRegisterRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

// The redemption code each AccountCreationSettings starts with; callers can replace it on any
// settings object.
const char* const AccountCreationSettings::kBuiltInRedemptionCode = "BV0212-DESKTOP";

class SubscriberRegisterRequest::Impl : public AccountRequest
{
public:
    Impl(const Subscriber& subscriber, const std::string& displayName, const std::string& affiliateID,
         const AccountCreationSettings& settings)
        : m_subscriber(subscriber), m_displayName(displayName), m_affiliateID(affiliateID), m_settings(settings)
    {
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("register_subscriber"); }
    std::string name() override { return "SubscriberRegisterRequest"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        // Empty input is the service's to refuse: the field is left out.
        if (!m_displayName.empty())
            request->setParameter("display_name", m_displayName);
        if (!m_affiliateID.empty())
            request->setParameter("affiliate_id", m_affiliateID);
        // The login is sent under the key email, and the password as its digest text, never as the
        // plain text.
        if (m_subscriber.login().isValid())
            request->setParameter("email", m_subscriber.login().toString());
        if (m_subscriber.password().isValid())
            request->setParameter("password", m_subscriber.password().digest().str());
        // Unlike the fields above, this one is set even when redemptionCode is empty.
        request->setParameter("redemption_code", m_settings.redemptionCode);
        return request;
    }

    // The session cookie is the whole answer; "data" is not needed.
    bvAPI::StatusCode parseJSONBodyData(JSONValue) override { return bvAPI::kStatusSuccess; }

private:
    Subscriber m_subscriber;
    std::string m_displayName;
    std::string m_affiliateID;
    AccountCreationSettings m_settings;
};

SubscriberRegisterRequest::SubscriberRegisterRequest(const Subscriber& subscriber, const std::string& displayName,
                                                     const std::string& affiliateID,
                                                     const AccountCreationSettings& settings)
    : AccountCall(boost::make_shared<Impl>(subscriber, displayName, affiliateID, settings))
{
}

}  // namespace bvACC
