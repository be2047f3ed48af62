#include "account/api/bvACCDeviceLoginRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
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
        setDeviceID(request, m_device.id());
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
    : AccountCall(boost::make_shared<Impl>(session, device))
{
}

bool DeviceLoginRequest::isLoggedIn() const
{
    return impl<Impl>().isLoggedIn();
}

}  // namespace bvACC
