/*
 * Asks request_download_link_email to e-mail download links. The wrapper stores the client type
 * and address in an Impl, which adds each as a POST parameter only when it is non-empty. The reply
 * counts as success as soon as it has a data object, and nothing from it is kept.
 */
#include "account/api/bvACCRequestDownloadLinkEmail.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

class RequestDownloadLinkEmail::Impl : public AccountRequest
{
public:
    Impl(const APIToken& session, const std::string& clientType, const std::string& email)
        : AccountRequest(session), m_clientType(clientType), m_email(email)
    {
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("request_download_link_email"); }
    std::string name() override { return "RequestDownloadLinkEmail"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        if (!m_clientType.empty())
            request->setParameter("client_type", m_clientType);
        if (!m_email.empty())
            request->setParameter("email", m_email);
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        // Only the presence of data is checked; its contents are ignored, so an empty reply body
        // with data still succeeds.
        return dataObject(tree, false) ? bvAPI::kStatusSuccess : bvAPI::kStatusInvalidResponse;
    }

private:
    std::string m_clientType;
    std::string m_email;
};

RequestDownloadLinkEmail::RequestDownloadLinkEmail(const APIToken& session, const std::string& clientType,
                                                   const std::string& email)
    : AccountCall(boost::make_shared<Impl>(session, clientType, email))
{
}

}  // namespace bvACC
