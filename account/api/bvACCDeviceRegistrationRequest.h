#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "account/bvACCTypes.h"

namespace bvAPI {
class Request;
}
namespace bvCOR {
class AsyncTask;
}

namespace bvACC {

// Creates a device for the signed-in subscriber ("register_device") under the
// given name, with the client's code and the device hash. Copies share one call.
class DeviceRegistrationRequest
{
public:
    DeviceRegistrationRequest(const APIToken& session, const std::string& deviceName);

    void setTask(bvCOR::AsyncTask* task);
    void perform();

    // The new device's credentials; each empty until a reply carried it.
    const DeviceID& deviceID() const;
    const Password& password() const;
    const APIToken& apiToken() const;
    const bvAPI::Request& request() const;
    bvAPI::Request& request();

private:
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
