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

// Signs the device in ("device_login") with its identifier, sent only as its
// SHA-1, its password and the device hash, on the account's session. Copies
// share one call.
class DeviceLoginRequest
{
public:
    DeviceLoginRequest(const APIToken& session, const Device& device);

    void setTask(bvCOR::AsyncTask* task);
    void perform();

    // True only when the whole call succeeded (status 0), so a signed-in device
    // always comes with its new session token.
    bool isLoggedIn() const;
    const APIToken& apiToken() const;
    const bvAPI::Request& request() const;
    bvAPI::Request& request();

private:
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
