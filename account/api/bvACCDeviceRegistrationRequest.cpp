/*
 * Registers a new device through an Impl request part. The form sends the session cookie, the
 * client's code, the device hash and the chosen name, and the reply must give a non-empty
 * device_id and device_password. The public accessors return references into the Impl, so they
 * show whatever the parse stored.
 */
#include "account/api/bvACCDeviceRegistrationRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "components/core/bvAIAppInfo.h"
#include "components/os/bvACCDeviceHash.h"

namespace bvACC {

namespace {
// Serves both as the call's name() and as the owner in requiredString's WARN lines.
const char* const kOwner = "DeviceRegistrationRequest";
}

class DeviceRegistrationRequest::Impl : public AccountRequest
{
public:
    Impl(const APIToken& session, const std::string& deviceName) : AccountRequest(session), m_deviceName(deviceName)
    {
    }

    bvAPI::EndpointPtr endpoint() override { return bvAPI::apiEndpoint(2)->append("register_device"); }
    std::string name() override { return kOwner; }

    const DeviceID& deviceID() const { return m_deviceID; }
    const Password& password() const { return m_password; }

protected:
    bvNET::HttpRequestPtr buildHttpRequest() override
    {
        bvNET::HttpRequestPtr request = createAccountPost();
        request->setParameter("client_type", bvAI::AppInfo::Default().code());
        request->setParameter("device_hash", deviceHash());
        request->setParameter("device_name", m_deviceName);
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = dataObject(tree, true);
        if (!data)
            return bvAPI::kStatusInvalidResponse;
        std::string value;
        // The identifier is stored before the password is checked, so a reply with an id but no
        // password fails yet leaves the new id in m_deviceID.
        if (!requiredString(data, "device_id", kOwner, value))
            return bvAPI::kStatusInvalidResponse;
        m_deviceID = DeviceID(value);
        if (!requiredString(data, "device_password", kOwner, value))
            return bvAPI::kStatusInvalidResponse;
        m_password = Password(value);
        return bvAPI::kStatusSuccess;
    }

private:
    std::string m_deviceName;
    DeviceID m_deviceID;
    Password m_password;
};

DeviceRegistrationRequest::DeviceRegistrationRequest(const APIToken& session, const std::string& deviceName)
    : AccountCall(boost::make_shared<Impl>(session, deviceName))
{
}

const DeviceID& DeviceRegistrationRequest::deviceID() const
{
    return impl<Impl>().deviceID();
}

const Password& DeviceRegistrationRequest::password() const
{
    return impl<Impl>().password();
}

}  // namespace bvACC
