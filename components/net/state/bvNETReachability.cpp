/*
 * Answers whether an IPv4 destination is reachable. `isHostReachable` resolves the host to its
 * first IPv4 address, then asks the kernel via `RtnetlinkSocket::routeTo` which route it would
 * use. `routeFlags` maps that route to reachability bits, and `isReachable` judges them. Any
 * failure along the way yields no flags, so it counts as unreachable.
 */
#include "components/net/state/bvNETReachability.h"

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <netdb.h>
#include <sys/socket.h>

#include "components/net/state/bvNETRtnetlink.h"

namespace bvNET {

namespace {

// First IPv4 address of the host, in network byte order; false when it has none.
bool resolveIPv4(const std::string& host, uint32_t& address)
{
    // Fixing the socket type stops getaddrinfo from returning the same address once per socket
    // type.
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &result) != 0 || result == nullptr)
        return false;
    // With AF_INET in the hints, ai_addr is a sockaddr_in. The address stays in network byte
    // order, which is the form routeTo expects.
    address = reinterpret_cast<const sockaddr_in*>(result->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(result);
    return true;
}

uint32_t routeFlags(uint32_t destination)
{
    RtnetlinkSocket socket;
    if (!socket.isOpen())
        return 0;
    RouteEntry route;
    int error = 0;
    if (socket.routeTo(destination, route, error) != RtnetlinkSocket::Result::Ok)
        return 0;

    uint32_t flags = 0;
    // A local route means the address belongs to this machine.
    if (route.type == RTN_LOCAL)
        flags = kReachabilityReachable | kReachabilityIsLocalAddress | kReachabilityIsDirect;
    else if (route.type == RTN_UNICAST && (route.flags & RTNH_F_LINKDOWN) == 0)
        flags = kReachabilityReachable | (route.gateway == 0 ? uint32_t(kReachabilityIsDirect) : 0u);
    return flags;
}

}  // namespace

bool isReachable(uint32_t flags)
{
    const uint32_t transientAndRequired = kReachabilityTransientConnection | kReachabilityConnectionRequired;
    // Example: Reachable|Transient is reachable, while Reachable|Transient|ConnectionRequired is
    // not, because both bits of the mask are set.
    return (flags & kReachabilityReachable) != 0 && (flags & transientAndRequired) != transientAndRequired;
}

std::string reachabilityFlagsToString(uint32_t flags)
{
    const struct
    {
        uint32_t flag;
        char letter;
    } positions[] = {
        {kReachabilityReachable, 'R'},          {kReachabilityConnectionRequired, 'c'},
        {kReachabilityTransientConnection, 't'}, {kReachabilityInterventionRequired, 'i'},
        {kReachabilityConnectionOnTraffic, 'C'}, {kReachabilityConnectionOnDemand, 'D'},
        {kReachabilityIsLocalAddress, 'l'},      {kReachabilityIsDirect, 'd'},
    };
    std::string text;
    // The letters follow the array's order, so Reachable|IsDirect gives "R------d".
    for (const auto& p : positions)
        text += (flags & p.flag) != 0 ? p.letter : '-';
    return text;
}

bool isHostReachable(const std::string& host)
{
    uint32_t address = 0;
    // Short-circuit: when resolution fails, no routing socket is opened.
    return resolveIPv4(host, address) && isReachable(routeFlags(address));
}

}  // namespace bvNET
