#pragma once

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Asks the service for a new password of an existing device
// ("device_generate_password"), on the account's session. Copies share one call.
class DeviceGeneratePasswordRequest : public AccountCall
{
public:
    DeviceGeneratePasswordRequest(const APIToken& session, const DeviceID& deviceID);

    // The new password; empty when the reply carried none.
    const Password& password() const;

private:
    class Impl;
};

}  // namespace bvACC
