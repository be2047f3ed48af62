/*
 * Builds the request that changes a subscriber's display name, e-mail address or password. The
 * public class only wraps an Impl made from the session and the three values. Impl supplies
 * AccountRequest's endpoint, name, request body and reply check.
 */
#include "account/api/bvACCUpdateSubscriber.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

class UpdateSubscriber::Impl : public AccountRequest
{
public:
    // The three values are copied and kept for the life of the call, so the caller's strings need
    // not outlive it.
    Impl(const APIToken& session, const std::string& displayName, const std::string& email,
         const std::string& password)
        : AccountRequest(session),
          m_displayName(displayName),
          m_email(email),
          m_password(password)
    {
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("update_subscriber"); }
    std::string name() override { return "UpdateSubscriber"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        // Each non-empty value becomes one POST parameter. For example, a new display name with
        // empty e-mail and password sends display_name alone.
        bvNET::HttpRequestPtr request = createAccountPost();
        if (!m_displayName.empty())
            request->setParameter("display_name", m_displayName);
        if (!m_email.empty())
            request->setParameter("email", m_email);
        if (!m_password.empty())
            request->setParameter("password", m_password);
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        // The reply counts as a success only when dataObject finds a data object in the tree; any
        // other shape is reported as an invalid response.
        return dataObject(tree, false) ? bvAPI::kStatusSuccess : bvAPI::kStatusInvalidResponse;
    }

private:
    std::string m_displayName;
    std::string m_email;
    std::string m_password;
};

UpdateSubscriber::UpdateSubscriber(const APIToken& session, const std::string& displayName, const std::string& email,
                                   const std::string& password)
    : AccountCall(boost::make_shared<Impl>(session, displayName, email, password))
{
}

}  // namespace bvACC
