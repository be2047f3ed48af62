#pragma once

#include <boost/shared_ptr.hpp>

#include "account/bvACCTypes.h"

namespace bvAPI {
class Request;
}
namespace bvCOR {
class AsyncTask;
}

namespace bvACC {

// Asks the service for a new password of an existing device
// ("device_generate_password"), on the account's session. Copies share one call.
class DeviceGeneratePasswordRequest
{
public:
    DeviceGeneratePasswordRequest(const APIToken& session, const DeviceID& deviceID);

    void setTask(bvCOR::AsyncTask* task);
    void perform();

    // The new password; empty when the reply carried none.
    const Password& password() const;
    const APIToken& apiToken() const;
    const bvAPI::Request& request() const;
    bvAPI::Request& request();

private:
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
