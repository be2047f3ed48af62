/*
 * Asks for a fresh device password through an Impl request part that posts the session cookie and
 * the hashed device identifier. The reply must hold a non-empty device_password in a non-empty
 * data object. password() reads the Impl's stored Password, which only a fully valid reply
 * replaces.
 */
#include "account/api/bvACCDeviceGeneratePasswordRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"

namespace bvACC {

class DeviceGeneratePasswordRequest::Impl : public AccountRequest
{
public:
    Impl(const APIToken& session, const DeviceID& deviceID) : AccountRequest(session), m_deviceID(deviceID) {}

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("device_generate_password"); }
    std::string name() override { return "DeviceGeneratePasswordRequest"; }

    const Password& password() const { return m_password; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        setDeviceID(request, m_deviceID);
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = dataObject(tree, true);
        std::string password;
        // Short-circuit order keeps a null data away from requiredString; either failure leaves
        // m_password as it was.
        if (!data || !requiredString(data, "device_password", "DeviceGeneratePasswordRequest", password))
            return bvAPI::kStatusInvalidResponse;
        m_password = Password(password);
        return bvAPI::kStatusSuccess;
    }

private:
    DeviceID m_deviceID;
    Password m_password;
};

DeviceGeneratePasswordRequest::DeviceGeneratePasswordRequest(const APIToken& session, const DeviceID& deviceID)
    : AccountCall(boost::make_shared<Impl>(session, deviceID))
{
}

const Password& DeviceGeneratePasswordRequest::password() const
{
    return impl<Impl>().password();
}

}  // namespace bvACC
