#pragma once

#include <boost/shared_ptr.hpp>

#include "account/api/bvACCBandwidthUsage.h"
#include "account/bvACCTypes.h"

namespace bvAPI {
class Request;
}
namespace bvCOR {
class AsyncTask;
}

namespace bvACC {

// Asks for the account's data use with its plan summary ("subscriber_usage"),
// on the account's session. Copies share one call.
class BandwidthRequest
{
public:
    BandwidthRequest(const APIToken& session, const DeviceID& deviceID);

    void setTask(bvCOR::AsyncTask* task);
    void perform();

    // Filled by a successful reply; read it only when the status is 0.
    const BandwidthUsage& usage() const;
    const APIToken& apiToken() const;
    int networkCode() const;
    const bvAPI::Request& request() const;
    bvAPI::Request& request();

private:
    class Impl;
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvACC
