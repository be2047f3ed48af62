/*
 * Holds one discovered server and serialises it: write() puts the endpoint and the region each in
 * its own sub-message, then the expiry as a raw 64-bit count, and read() takes them back in that
 * same order, so the two must change together.
 */
#include "components/discovery/bvDISCServer.h"

#include "components/io/bvIOMessageRegistry.h"

namespace bvDISC {

namespace {

// The time point's internal count, which the time type keeps to itself.
struct TimeCount : boost::posix_time::ptime
{
    // Names the protected member through the derived type, where access is allowed, and then
    // applies that member pointer to a plain time point.
    static long long of(const boost::posix_time::ptime& time) { return (time.*(&TimeCount::time_)).time_count(); }
    static boost::posix_time::ptime from(long long count)
    {
        // Rebuilding from the raw count keeps special values such as +infinity through the round
        // trip.
        return boost::posix_time::ptime(boost::posix_time::ptime::time_rep_type(count));
    }
};

}  // namespace

Server::Server() : m_expiry(boost::posix_time::pos_infin) {}

Server::Server(const bvNET::Endpoint& endpoint) : m_endpoint(endpoint), m_expiry(boost::posix_time::pos_infin) {}

Server::Server(bvIO::ReadState&) : Server() {}

void Server::setRegion(const bvGEO::RegionPtr& region)
{
    if (region)
        m_region = *region;
}

void Server::read(bvIO::ReadState& rs)
{
    m_endpoint = *rs.registry.readDirectObject<bvNET::Endpoint>(rs);
    m_region = *rs.registry.readDirectObject<bvGEO::Region>(rs);
    m_expiry = TimeCount::from(rs.context.readInt64());
}

void Server::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.startSubMessage();
    m_endpoint.write(wi);
    wi.context.endSubMessage();
    wi.context.startSubMessage();
    m_region.write(wi);
    wi.context.endSubMessage();
    wi.context.writeInt64(TimeCount::of(m_expiry));
}

}  // namespace bvDISC
