#include "account/api/bvACCRequestDownloadLinkEmail.h"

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
        return dataObject(tree, false) ? bvAPI::kStatusSuccess : bvAPI::kStatusInvalidResponse;
    }

private:
    std::string m_clientType;
    std::string m_email;
};

RequestDownloadLinkEmail::RequestDownloadLinkEmail(const APIToken& session, const std::string& clientType,
                                                   const std::string& email)
    : m_impl(new Impl(session, clientType, email))
{
}

void RequestDownloadLinkEmail::setTask(bvCOR::AsyncTask* task)
{
    m_impl->setTask(task);
}

void RequestDownloadLinkEmail::perform()
{
    m_impl->perform();
}

const bvAPI::Request& RequestDownloadLinkEmail::request() const
{
    return *m_impl;
}

bvAPI::Request& RequestDownloadLinkEmail::request()
{
    return *m_impl;
}

const APIToken& RequestDownloadLinkEmail::apiToken() const
{
    return m_impl->apiToken();
}

}  // namespace bvACC
