#pragma once

#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>
#include <boost/shared_ptr.hpp>

#include "components/geo/api/bvGEORegion.h"
#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOReadState.h"
#include "components/net/bvNETIPAddress.h"

namespace bvDISC {

// One VPN server endpoint as discovery found it: where, in which region, and
// until when (UTC) the address may be used.
class Server
{
public:
    // 0.0.0.0, port 0, TCP; no region; never expires.
    Server();
    // No region; never expires.
    explicit Server(const bvNET::Endpoint& endpoint);
    // For the serialiser: the fields are read afterwards.
    explicit Server(bvIO::ReadState& rs);

    const bvNET::Endpoint& endpoint() const { return m_endpoint; }
    const bvGEO::Region& region() const { return m_region; }
    // Copies the region pointed to; a null pointer leaves the region as it is.
    void setRegion(const bvGEO::RegionPtr& region);
    const boost::posix_time::ptime& expiry() const { return m_expiry; }
    void setExpiry(const boost::posix_time::ptime& expiry) { m_expiry = expiry; }

    // A sub-message with the endpoint, one with the region, then the expiry as
    // the time point's signed 64-bit internal count (+infinity included).
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

private:
    bvNET::Endpoint m_endpoint;
    bvGEO::Region m_region;
    boost::posix_time::ptime m_expiry;
};

typedef boost::shared_ptr<Server> ServerPtr;
// Made once while a reply is read and never changed: holders share them.
typedef std::vector<ServerPtr> Servers;

}  // namespace bvDISC
