#include "account/api/bvACCDeviceGeneratePasswordRequest.h"

#include <boost/make_shared.hpp>

#include "account/api/bvACCAccountRequest.h"
#include "components/core/bvCORSha1.h"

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
        request->setParameter("device_id", bvCOR::Sha1(m_deviceID.toString()).str());
        return request;
    }

    bvAPI::StatusCode parseJSONBodyData(JSONValue tree) override
    {
        const yajl_val data = dataObject(tree, true);
        std::string password;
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
    : m_impl(boost::make_shared<Impl>(session, deviceID))
{
}

void DeviceGeneratePasswordRequest::setTask(bvCOR::AsyncTask* task)
{
    m_impl->setTask(task);
}

void DeviceGeneratePasswordRequest::perform()
{
    m_impl->perform();
}

const Password& DeviceGeneratePasswordRequest::password() const
{
    return m_impl->password();
}

const APIToken& DeviceGeneratePasswordRequest::apiToken() const
{
    return m_impl->apiToken();
}

const bvAPI::Request& DeviceGeneratePasswordRequest::request() const
{
    return *m_impl;
}

bvAPI::Request& DeviceGeneratePasswordRequest::request()
{
    return *m_impl;
}

}  // namespace bvACC
