/*
 * Finds a MAC address for the machine without netlink. It parses the IPv4 routing table text under
 * `root`, keeps the up default routes and orders them by metric. It then reads each route's
 * interface address from sysfs until one parses as a valid MAC. Routes that cannot be parsed,
 * skipped interface names and unreadable address files all just move on to the next route.
 */
#include "components/net/state/bvNETPrimaryMacAddress.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "components/os/bvOSSystemFile.h"

namespace bvNET {

namespace {

// Bit tested in the hexadecimal Flags column of the route table.
constexpr unsigned long kRouteUp = 0x1;  // RTF_UP

struct DefaultRoute
{
    std::string interface;
    unsigned long metric;
};

// Besides loopback and tunnels, names with '/' and the dot names are rejected, so that joining the
// name into a sysfs path cannot leave the sys/class/net directory.
bool isSkippedInterface(const std::string& name)
{
    return name == "lo" || name.compare(0, 3, "tun") == 0 || name.compare(0, 3, "tap") == 0 ||
           name.find('/') != std::string::npos || name == "." || name == "..";
}

// The IPv4 default routes of the main table, lowest metric first (the kernel's
// order among equal metrics).
std::vector<DefaultRoute> defaultRoutes(const boost::filesystem::path& root)
{
    std::vector<DefaultRoute> routes;
    std::ifstream table((root / "proc/net/route").string());
    std::string line;
    // The first line holds column names and is read only to skip it.
    std::getline(table, line);  // column names
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string interface, destination, gateway, flags, refCount, use, metric, mask;
        // A line with fewer than eight fields is skipped.
        if (!(fields >> interface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask))
            continue;
        try {
            // The destination, mask and flags columns are hexadecimal. Both destination and mask
            // being zero marks a default route. stoul throws invalid_argument or out_of_range on
            // bad text, which the catch below turns into a skip.
            if (std::stoul(destination, nullptr, 16) != 0 || std::stoul(mask, nullptr, 16) != 0 ||
                (std::stoul(flags, nullptr, 16) & kRouteUp) == 0)
                continue;
            // The metric column is read as decimal.
            routes.push_back(DefaultRoute{interface, std::stoul(metric)});
        } catch (const std::exception&) {
            continue;  // not a route line
        }
    }
    // stable_sort keeps the file's order among routes with equal metrics.
    std::stable_sort(routes.begin(), routes.end(),
                     [](const DefaultRoute& a, const DefaultRoute& b) { return a.metric < b.metric; });
    return routes;
}

}  // namespace

MacAddress primaryMacAddress(const boost::filesystem::path& root)
{
    for (const DefaultRoute& route : defaultRoutes(root)) {
        if (isSkippedInterface(route.interface))
            continue;
        std::string text;
        // A missing or unreadable address file skips to the next route.
        if (!bvOS::readSystemLine(root / "sys/class/net" / route.interface / "address", text))
            continue;
        const MacAddress address = MacAddress::fromString(text);
        // An address that does not parse as valid also falls through to the next route.
        if (address.isValid())
            return address;
    }
    return MacAddress();
}

}  // namespace bvNET
