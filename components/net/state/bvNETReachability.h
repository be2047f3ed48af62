#pragma once

#include <cstdint>
#include <string>

namespace bvNET {

// Reachability flag bits.
enum : uint32_t
{
    kReachabilityTransientConnection = 1,
    kReachabilityReachable = 2,
    kReachabilityConnectionRequired = 4,
    kReachabilityConnectionOnTraffic = 8,
    kReachabilityInterventionRequired = 16,
    kReachabilityConnectionOnDemand = 32,
    kReachabilityIsLocalAddress = 65536,
    kReachabilityIsDirect = 131072,
};

// Reachable unless the connection is both transient and still to be established.
bool isReachable(uint32_t flags);

// Eight characters, "-" for each flag that is not set: R c t i C D l d (Reachable,
// ConnectionRequired, TransientConnection, InterventionRequired, ConnectionOnTraffic,
// ConnectionOnDemand, IsLocalAddress, IsDirect).
std::string reachabilityFlagsToString(uint32_t flags);

// Whether the host (a name or a dotted IPv4 address) resolves to an IPv4 address that
// the routing table of the caller's network namespace can reach.
bool isHostReachable(const std::string& host);

}  // namespace bvNET
