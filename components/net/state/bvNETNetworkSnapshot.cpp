/*
 * Builds a one-moment picture of the IPv4 network by running three rtnetlink dumps over one
 * request socket: links, IPv4 addresses and routes. The dumps fill an index-keyed link map, a set
 * of indexes that carry an IPv4 address, and a list of main-table default routes. The queries only
 * read that state, so `read` must succeed before their answers mean anything. Each `read` clears
 * the earlier state first. `primaryRoute` picks the lowest-metric unicast default route that names
 * an interface, and `primaryInterfaceName` and `internetReachabilityFlags` build on it.
 */
#include "components/net/state/bvNETNetworkSnapshot.h"

#include <cstring>

#include <linux/if_addr.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>

#include "components/net/state/bvNETReachability.h"

namespace bvNET {

namespace {

// Stores one link under its kernel index, so a later message for the same index replaces the
// earlier entry. It ignores any other message type, and any message too short to hold the
// ifinfomsg header.
void readLink(const nlmsghdr* message, std::map<int, NetworkSnapshot::Link>& links)
{
    if (message->nlmsg_type != RTM_NEWLINK || message->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg)))
        return;
    const ifinfomsg* info = static_cast<const ifinfomsg*>(NLMSG_DATA(message));
    NetworkSnapshot::Link link;
    link.flags = info->ifi_flags;
    // IFLA_PAYLOAD counts only the attribute bytes after the ifinfomsg header. RTA_NEXT shrinks
    // `length`, so RTA_OK stops at the end or at a truncated attribute.
    int length = static_cast<int>(IFLA_PAYLOAD(message));
    for (const rtattr* a = IFLA_RTA(info); RTA_OK(a, length); a = RTA_NEXT(a, length)) {
        // strnlen bounds the name by the attribute payload, so a name without a terminating NUL
        // cannot be read past its end. A link with no IFLA_IFNAME keeps an empty name.
        if (a->rta_type == IFLA_IFNAME)
            link.name.assign(static_cast<const char*>(RTA_DATA(a)),
                             strnlen(static_cast<const char*>(RTA_DATA(a)), RTA_PAYLOAD(a)));
    }
    links[info->ifi_index] = link;
}

// Only whether an address is present matters here: a link with two IPv4 addresses still gives one
// set entry.
void readAddress(const nlmsghdr* message, std::set<int>& linksWithIPv4)
{
    if (message->nlmsg_type != RTM_NEWADDR || message->nlmsg_len < NLMSG_LENGTH(sizeof(ifaddrmsg)))
        return;
    const ifaddrmsg* address = static_cast<const ifaddrmsg*>(NLMSG_DATA(message));
    // The family is checked per message even though the dump already asks for AF_INET.
    if (address->ifa_family == AF_INET)
        linksWithIPv4.insert(static_cast<int>(address->ifa_index));
}

// A VPN's own interface (tun*, tap*, utun*) and loopback never count as a network.
bool isTunnelOrLoopbackName(const std::string& name)
{
    // compare(0, n, prefix) is a prefix test, so "tun0" matches. "utun" needs its own entry
    // because "utun0" does not start with "tun".
    for (const char* prefix : {"tun", "tap", "utun"}) {
        if (name.compare(0, std::strlen(prefix), prefix) == 0)
            return true;
    }
    return name == "lo";
}

}  // namespace

// All three containers are cleared up front. A dump that fails midway returns false and keeps
// whatever was collected before it.
bool NetworkSnapshot::read()
{
    m_links.clear();
    m_linksWithIPv4.clear();
    m_defaultRoutes.clear();

    // One socket serves the three dumps in turn, and `request` tells their answers apart by
    // sequence number.
    RtnetlinkSocket socket;
    if (!socket.isOpen())
        return false;
    int error = 0;
    if (socket.dump(RTM_GETLINK, AF_UNSPEC, [this](const nlmsghdr* m) { readLink(m, m_links); },
                    error) != RtnetlinkSocket::Result::Ok)
        return false;
    if (socket.dump(RTM_GETADDR, AF_INET, [this](const nlmsghdr* m) { readAddress(m, m_linksWithIPv4); },
                    error) != RtnetlinkSocket::Result::Ok)
        return false;
    return socket.dump(RTM_GETROUTE, AF_INET,
                       [this](const nlmsghdr* m) {
                           RouteEntry route;
                           // Only main-table default routes are kept; every other route of the
                           // dump is dropped.
                           if (parseRoute(m, route) && route.isMainDefault())
                               m_defaultRoutes.push_back(route);
                       },
                       error) == RtnetlinkSocket::Result::Ok;
}

const RouteEntry* NetworkSnapshot::primaryRoute() const
{
    const RouteEntry* best = nullptr;
    for (const RouteEntry& route : m_defaultRoutes) {
        // Routes of any other type and routes without an output interface are never primary. The
        // strict `<` keeps the first of equal metrics: with metrics 100, 50, 50 the second route
        // wins.
        if (route.type != RTN_UNICAST || route.outputIndex == 0)
            continue;
        if (best == nullptr || route.metric < best->metric)
            best = &route;
    }
    return best;
}

std::string NetworkSnapshot::primaryInterfaceName() const
{
    const RouteEntry* route = primaryRoute();
    if (route == nullptr)
        return std::string();
    // The route's interface can be absent from m_links if it appeared between the link dump and
    // the route dump. The name is then empty.
    const auto link = m_links.find(route->outputIndex);
    return link == m_links.end() ? std::string() : link->second.name;
}

std::vector<std::string> NetworkSnapshot::routableInterfaceNames() const
{
    // Indexes of interfaces that carry a usable default route, collected first so that each link
    // test below is a set lookup.
    std::set<int> withDefaultRoute;
    for (const RouteEntry& route : m_defaultRoutes) {
        if (route.type == RTN_UNICAST && route.outputIndex != 0)
            withDefaultRoute.insert(route.outputIndex);
    }
    std::vector<std::string> names;
    // m_links is a std::map, so the names come out in ascending link-index order.
    for (const auto& entry : m_links) {
        const Link& link = entry.second;
        if ((link.flags & IFF_UP) != 0 && m_linksWithIPv4.count(entry.first) != 0 &&
            withDefaultRoute.count(entry.first) != 0 && !isTunnelOrLoopbackName(link.name))
            names.push_back(link.name);
    }
    return names;
}

uint32_t NetworkSnapshot::internetReachabilityFlags() const
{
    const RouteEntry* route = primaryRoute();
    // The kernel sets RTNH_F_LINKDOWN on a route whose interface has lost its carrier.
    if (route == nullptr || (route->flags & RTNH_F_LINKDOWN) != 0)
        return 0;
    const auto link = m_links.find(route->outputIndex);
    if (link == m_links.end() || (link->second.flags & IFF_UP) == 0)
        return 0;
    // Only the Reachable bit is ever reported; the local and direct bits stay clear here.
    return kReachabilityReachable;
}

}  // namespace bvNET
