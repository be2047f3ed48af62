#include "account/api/bvACCSubscriberLoginRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

class SubscriberLoginRequest::Impl : public AccountRequest
{
public:
    explicit Impl(const Subscriber& subscriber) : m_subscriber(subscriber) {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("subscriber_login"); }
    std::string name() override { return "SubscriberLoginRequest"; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        // Empty input is the service's to refuse: the field is left out.
        if (m_subscriber.login().isValid())
            request->setParameter("login", m_subscriber.login().toString());
        if (m_subscriber.password().isValid())
            request->setParameter("password", m_subscriber.password().digest().str());
        return request;
    }

    // The session cookie is the whole answer; "data" is not needed.
    bvAPI::StatusCode parseJSONBodyData(JSONValue) override { return bvAPI::kStatusSuccess; }

private:
    Subscriber m_subscriber;
};

SubscriberLoginRequest::SubscriberLoginRequest(const Subscriber& subscriber)
    : AccountCall(boost::make_shared<Impl>(subscriber))
{
}

}  // namespace bvACC
