#pragma once

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Signs the device in ("device_login") with its identifier, sent only as its
// SHA-1, its password and the device hash, on the account's session. Copies
// share one call.
class DeviceLoginRequest : public AccountCall
{
public:
    DeviceLoginRequest(const APIToken& session, const Device& device);

    // True only when the whole call succeeded (status 0), so a signed-in device
    // always comes with its new session token.
    bool isLoggedIn() const;

private:
    class Impl;
};

}  // namespace bvACC
