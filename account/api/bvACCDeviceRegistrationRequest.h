#pragma once

#include <string>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Creates a device for the signed-in subscriber ("register_device") under the
// given name, with the client's code and the device hash. Copies share one call.
class DeviceRegistrationRequest : public AccountCall
{
public:
    DeviceRegistrationRequest(const APIToken& session, const std::string& deviceName);

    // The new device's credentials; each empty until a reply carried it.
    const DeviceID& deviceID() const;
    const Password& password() const;

private:
    class Impl;
};

}  // namespace bvACC
