#include "account/api/bvACCDeviceRegistrationRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "components/core/bvAIAppInfo.h"
#include "components/os/bvACCDeviceHash.h"

namespace bvACC {

namespace {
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
    : m_impl(boost::make_shared<Impl>(session, deviceName))
{
}

void DeviceRegistrationRequest::setTask(bvCOR::AsyncTask* task)
{
    m_impl->setTask(task);
}

void DeviceRegistrationRequest::perform()
{
    m_impl->perform();
}

const DeviceID& DeviceRegistrationRequest::deviceID() const
{
    return m_impl->deviceID();
}

const Password& DeviceRegistrationRequest::password() const
{
    return m_impl->password();
}

const APIToken& DeviceRegistrationRequest::apiToken() const
{
    return m_impl->apiToken();
}

const bvAPI::Request& DeviceRegistrationRequest::request() const
{
    return *m_impl;
}

bvAPI::Request& DeviceRegistrationRequest::request()
{
    return *m_impl;
}

}  // namespace bvACC
