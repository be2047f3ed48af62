#pragma once

#include <memory>
#include <string>

#include "components/net/state/bvNETMacAddress.h"

namespace bvNET {

// The Wi-Fi network an interface has joined, as read at one moment.
class WiFiNetwork
{
public:
    // Security codes.
    enum Security
    {
        kOpen = 0,
        kWEP = 1,
        kWPAPersonal = 2,
        kWPAEnterprise = 3,
        kWPA2Personal = 4,
        kWPA2Enterprise = 5,
        kDynamicWEP = 7,
        kOtherOrUnknown = 8,
    };

    WiFiNetwork(int security, const std::string& ssid, const MacAddress& bssid);

    int security() const;
    const std::string& ssid() const;         // "" when the network has no name
    const MacAddress& bssid() const;         // zero when the access point is unknown

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

using WiFiNetworkPtr = std::shared_ptr<WiFiNetwork>;

// Walks the Wi-Fi interfaces that NetworkManager manages on the system bus, stopping
// only at interfaces whose radio is on and that are in station (client) mode. Without
// NetworkManager there are no Wi-Fi interfaces. Use it on one thread.
class WiFiNetworkEnumerator
{
public:
    // Positioned on the first usable interface.
    WiFiNetworkEnumerator();

    // True while the position names an interface.
    bool isValid() const;
    // The network of the interface at the position (only while isValid()). An
    // interface that has gone, or has joined no network, gives the code for "other or
    // unknown" with no name and no access point, never an open network.
    WiFiNetworkPtr current() const;
    // Moves on to the next usable interface.
    void next();
    // Reads the interfaces again and stands on the first, usable or not.
    void reset();

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

}  // namespace bvNET
