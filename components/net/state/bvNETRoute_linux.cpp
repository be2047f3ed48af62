#include "components/net/state/bvNETRoute.h"

#include <cerrno>

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include "components/net/http/bvNETLogger.h"
#include "components/net/state/bvNETRtnetlink.h"

namespace bvNET {

namespace {

// The kernel answers a lookup of 0.0.0.0 with its local route, so the default route
// is found by listing the main table: the unicast default route with the lowest metric.
RtnetlinkSocket::Result lookUpDefaultRoute(RtnetlinkSocket& socket, RouteEntry& best, int& error)
{
    // Set by the callback once any route qualifies, so that the first candidate is taken whatever
    // its metric.
    bool found = false;
    const RtnetlinkSocket::Result result = socket.dump(
        RTM_GETROUTE, AF_INET,
        [&](const nlmsghdr* message) {
            RouteEntry route;
            if (!parseRoute(message, route) || !route.isMainDefault() || route.type != RTN_UNICAST)
                return;
            // The strict `<` keeps the earliest of equal metrics.
            if (!found || route.metric < best.metric) {
                best = route;
                found = true;
            }
        },
        error);
    // A table without a unicast default route is reported as a kernel error carrying ENETUNREACH,
    // so the caller logs it the same way as a failed routeTo.
    if (result == RtnetlinkSocket::Result::Ok && !found) {
        error = ENETUNREACH;  // what the kernel answers for an address without a route
        return RtnetlinkSocket::Result::KernelError;
    }
    return result;
}

}  // namespace

RouteInfo route(const IPAddress& destination)
{
    RtnetlinkSocket socket;
    if (!socket.isOpen()) {
        BV_LOG_WARN(getLogger(), "Could not open routing socket.");
        return RouteInfo();
    }

    const uint32_t address = htonl(destination.ipv4().toNetworkOrderInt());
    RouteEntry entry;
    int error = 0;
    const RtnetlinkSocket::Result result = address == 0 ? lookUpDefaultRoute(socket, entry, error)
                                                        : socket.routeTo(address, entry, error);
    // Every Result value has its own case, so only Ok reaches the conversion below.
    switch (result) {
    case RtnetlinkSocket::Result::Ok:
        break;
    case RtnetlinkSocket::Result::SendFailed:
        BV_LOG_WARN(getLogger(), "Error sending to routing socket.");
        return RouteInfo();
    case RtnetlinkSocket::Result::ReceiveFailed:
        BV_LOG_WARN(getLogger(), "Error while reading from routing socket");
        return RouteInfo();
    case RtnetlinkSocket::Result::KernelError:
        BV_LOG_WARN(getLogger(), "Routing message indicates error " << error);
        return RouteInfo();
    }

    // A zero gateway means the route has none, and it becomes IPv4Address::Zero.
    const IPv4Address gateway =
        entry.gateway != 0 ? IPv4Address::fromNetworkOrderInt(ntohl(entry.gateway)) : IPv4Address::Zero;
    // interfaceNameOf gives "" for index 0 or for a vanished interface, and the result then has an
    // invalid NetworkInterface.
    return RouteInfo(NetworkInterface(interfaceNameOf(entry.outputIndex)), IPAddress(gateway));
}

}  // namespace bvNET
