#include "account/api/bvACCDeviceLoginRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "components/core/bvCORSha1.h"
#include "components/os/bvACCDeviceHash.h"

namespace bvACC {

class DeviceLoginRequest::Impl : public AccountRequest
{
public:
    Impl(const APIToken& session, const Device& device) : AccountRequest(session), m_device(device) {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("device_login"); }
    std::string name() override { return "DeviceLoginRequest"; }

    bool isLoggedIn() const { return m_loggedIn; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        request->setParameter("device_id", bvCOR::Sha1(m_device.id().toString()).str());
        // The service checks the password as it issued it.
        request->setParameter("password", m_device.password().toString());
        request->setParameter("device_hash", deviceHash());
        return request;
    }

    bvAPI::StatusCode handleJSONBody(bvNET::HttpResponsePtr response) override
    {
        const bvAPI::StatusCode status = AccountRequest::handleJSONBody(response);
        // A reply without the session cookie leaves the device without a usable
        // session, so it is no sign-in.
        m_loggedIn = status == bvAPI::kStatusSuccess;
        return status;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        // Nothing is read from "data", but a reply without it is no sign-in.
        return dataObject(tree, false) ? bvAPI::kStatusSuccess : bvAPI::kStatusInvalidResponse;
    }

private:
    Device m_device;
    bool m_loggedIn = false;
};

DeviceLoginRequest::DeviceLoginRequest(const APIToken& session, const Device& device)
    : m_impl(boost::make_shared<Impl>(session, device))
{
}

void DeviceLoginRequest::setTask(bvCOR::AsyncTask* task)
{
    m_impl->setTask(task);
}

void DeviceLoginRequest::perform()
{
    m_impl->perform();
}

bool DeviceLoginRequest::isLoggedIn() const
{
    return m_impl->isLoggedIn();
}

const APIToken& DeviceLoginRequest::apiToken() const
{
    return m_impl->apiToken();
}

const bvAPI::Request& DeviceLoginRequest::request() const
{
    return *m_impl;
}

bvAPI::Request& DeviceLoginRequest::request()
{
    return *m_impl;
}

}  // namespace bvACC
