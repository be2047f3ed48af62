#pragma once

#include "account/api/bvACCAccountCall.h"
#include "account/api/bvACCBandwidthUsage.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// Asks for the account's data use with its plan summary ("subscriber_usage"),
// on the account's session. Copies share one call.
class BandwidthRequest : public AccountCall
{
public:
    BandwidthRequest(const APIToken& session, const DeviceID& deviceID);

    // Filled by a successful reply; read it only when the status is 0.
    const BandwidthUsage& usage() const;

private:
    class Impl;
};

}  // namespace bvACC
