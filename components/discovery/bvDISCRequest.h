#pragma once

#include <boost/shared_ptr.hpp>

#include "components/api/bvAPIRequest.h"
#include "components/core/bvCORSha1.h"
#include "components/discovery/bvDISCServer.h"
#include "components/geo/api/bvGEORegion.h"

namespace bvCOR {
class AsyncTask;
}

namespace bvDISC {

// The "discover.json" call: the VPN servers the client may use. Besides the
// server list it leaves every server address of the reply in "ips.txt" (the
// addresses API unblocking falls back on) and the OpenVPN cipher settings in
// "cipher.ovpn" (see CipherFile). Copies share one call.
class Request
{
public:
    // serial: the SHA-1 of the device identifier.
    explicit Request(const bvCOR::Sha1& serial);

    // Runs one call on the calling thread. source: the region the user is in;
    // requested: the region asked for; either may be null (not sent).
    void operator()(bvGEO::RegionPtr source, bvGEO::RegionPtr requested);
    // Interrupting the task aborts the transfer.
    void setTask(bvCOR::AsyncTask* task);

    // The servers of the last call: UDP ports before TCP ports for each address,
    // in reply order. Filled as soon as the reply's servers were read, so the
    // list can hold servers while the status is 2 (incomplete cipher settings).
    const Servers& servers() const;
    // Status, codes and errors of the call.
    bvAPI::Request& request();
    const bvAPI::Request& request() const;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvDISC
