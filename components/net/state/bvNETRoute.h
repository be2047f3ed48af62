#pragma once

#include <string>

#include "components/net/bvNETIPAddress.h"

namespace bvNET {

// A network interface by its kernel name (eth0, wlan0); empty when there is none.
class NetworkInterface
{
public:
    NetworkInterface() = default;
    explicit NetworkInterface(const std::string& name) : m_name(name) {}

    const std::string& name() const { return m_name; }
    bool isValid() const { return !m_name.empty(); }

private:
    std::string m_name;
};

// Which interface and gateway the system uses to reach an address. The default
// value (no interface, gateway 0.0.0.0) stands for "no route".
class RouteInfo
{
public:
    RouteInfo() : m_gateway(IPv4Address::Zero) {}
    RouteInfo(const NetworkInterface& interface, const IPAddress& gateway)
        : m_interface(interface), m_gateway(gateway) {}

    const NetworkInterface& interface() const { return m_interface; }
    const IPAddress& gateway() const { return m_gateway; }

private:
    NetworkInterface m_interface;
    IPAddress m_gateway;
};

// Asks the kernel's routing table for the route to an IPv4 address, in the network
// namespace of the calling thread. 0.0.0.0 gives the default route. Never throws: a
// failure is logged as a warning and gives the default RouteInfo.
RouteInfo route(const IPAddress& destination);

}  // namespace bvNET
