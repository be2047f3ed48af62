#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "components/net/state/bvNETRtnetlink.h"

namespace bvNET {

// The IPv4 network state of the caller's network namespace at one moment: links,
// which links carry an IPv4 address, and the main table's default routes.
class NetworkSnapshot
{
public:
    struct Link
    {
        std::string name;
        unsigned flags = 0;  // IFF_* bits
    };

    // Reads the state from the kernel; false when any part could not be read.
    bool read();

    // The main table's default routes, in the kernel's order.
    const std::vector<RouteEntry>& defaultRoutes() const { return m_defaultRoutes; }
    // The unicast default route with the lowest metric that names an interface; null
    // when there is none. The interface of this route is the primary interface.
    const RouteEntry* primaryRoute() const;
    std::string primaryInterfaceName() const;
    // Links the machine can route through: up, carrying an IPv4 address and a
    // default route of the main table, and neither loopback nor tunnels (lo, tun*,
    // tap*, utun*: a VPN's own interface must not count), by link index. Bridges,
    // veth pairs and other virtual links of containers and virtual machines carry
    // no default route and so are no network of this machine's.
    std::vector<std::string> routableInterfaceNames() const;
    // Reachability flags for the internet as a whole: Reachable when the primary
    // route's link is up and has a carrier.
    uint32_t internetReachabilityFlags() const;

private:
    std::map<int, Link> m_links;
    std::set<int> m_linksWithIPv4;
    std::vector<RouteEntry> m_defaultRoutes;
};

}  // namespace bvNET
