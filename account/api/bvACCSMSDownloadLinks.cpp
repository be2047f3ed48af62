/*
 * Asks send_sms to text download links to a phone number. The wrapper stores the number in an
 * Impl, which posts it with the client locale and treats a reply with a data object as success;
 * nothing from the reply is kept.
 */
#include "account/api/bvACCSMSDownloadLinks.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

class SMSDownloadLinks::Impl : public AccountRequest
{
public:
    Impl(const APIToken& session, const std::string& phoneNumber) : AccountRequest(session), m_phoneNumber(phoneNumber)
    {
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("send_sms"); }
    std::string name() override { return "SendSMS"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        request->setParameter("phone_number", m_phoneNumber);
        // The locale is read when the request is built, not when the object is constructed.
        request->setParameter("locale", bvAPI::clientLocale());
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        return dataObject(tree, false) ? bvAPI::kStatusSuccess : bvAPI::kStatusInvalidResponse;
    }

private:
    std::string m_phoneNumber;
};

SMSDownloadLinks::SMSDownloadLinks(const APIToken& session, const std::string& phoneNumber)
    : AccountCall(boost::make_shared<Impl>(session, phoneNumber))
{
}

}  // namespace bvACC
