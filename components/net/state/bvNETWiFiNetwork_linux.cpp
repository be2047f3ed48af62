/*
 * Reads the Wi-Fi network joined by each usable interface from NetworkManager over the system
 * D-Bus, using sd-bus. WiFiNetworkEnumerator::Impl opens one system-bus connection at construction
 * and asks the manager for its device paths. It keeps the paths whose DeviceType is Wi-Fi and
 * moves its position past devices that fail isUsable. current() follows the device's
 * ActiveAccessPoint path and turns that access point's flag words into a Security code through
 * securityOf, together with its SSID bytes and hardware address. Every bus read goes through
 * readProperty, so a failed call becomes false rather than an error.
 */
#include "components/net/state/bvNETWiFiNetwork.h"

#include <cstdint>
#include <vector>

#include <systemd/sd-bus.h>

namespace bvNET {

namespace {

// Well-known bus name, object path and interface names of NetworkManager's D-Bus API. Every
// property read and the GetDevices call are sent to kService.
const char* const kService = "org.freedesktop.NetworkManager";
const char* const kManagerPath = "/org/freedesktop/NetworkManager";
const char* const kManagerInterface = "org.freedesktop.NetworkManager";
const char* const kDeviceInterface = "org.freedesktop.NetworkManager.Device";
const char* const kWirelessInterface = "org.freedesktop.NetworkManager.Device.Wireless";
const char* const kAccessPointInterface = "org.freedesktop.NetworkManager.AccessPoint";

// NetworkManager's numbers (NMDeviceType, NMDeviceState, NM80211Mode, NM80211ApFlags,
// NM80211ApSecurityFlags).
const uint32_t kDeviceTypeWifi = 2;
const uint32_t kDeviceStateUnavailable = 20;  // radio off (rfkill) or not ready
const uint32_t kModeInfrastructure = 2;       // station
const uint32_t kApFlagPrivacy = 0x1;
const uint32_t kKeyMgmtPsk = 0x100;
const uint32_t kKeyMgmt8021X = 0x200;
// Masking with every key-management bit makes a network that offers PSK alongside another scheme,
// such as 0x100 | 0x400, differ from plain PSK. Bits outside this mask do not affect the result.
const uint32_t kKeyMgmtAll = 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000;  // PSK 802.1X SAE OWE OWE-TM SUITE-B

// Deleter for the bus connection: it flushes queued outgoing messages before it closes the
// connection and drops the reference.
struct BusClose
{
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
using BusPtr = std::unique_ptr<sd_bus, BusClose>;

struct MessageUnref
{
    void operator()(sd_bus_message* m) const { sd_bus_message_unref(m); }
};
using MessagePtr = std::unique_ptr<sd_bus_message, MessageUnref>;

// Owns one sd_bus_error for a single call and frees whatever that call filled in when it leaves
// scope. The error's details are never read here.
class BusError
{
public:
    ~BusError() { sd_bus_error_free(&m_error); }
    sd_bus_error* get() { return &m_error; }

private:
    sd_bus_error m_error = SD_BUS_ERROR_NULL;
};

// Reads one NetworkManager property; false when it cannot be read (no NetworkManager,
// the object has gone, another type).
bool readProperty(sd_bus* bus, const std::string& path, const char* interface, const char* name,
                  const char* type, MessagePtr& reply)
{
    BusError error;
    sd_bus_message* message = nullptr;
    // sd_bus_get_property checks the variant in the reply against `type`, so a property of another
    // type also fails here.
    if (sd_bus_get_property(bus, kService, path.c_str(), interface, name, error.get(), &message, type) < 0)
        return false;
    // The reply is left positioned inside the variant, so callers read the bare value. Ownership
    // of the message passes to `reply`.
    reply.reset(message);
    return true;
}

bool readUInt(sd_bus* bus, const std::string& path, const char* interface, const char* name, uint32_t& value)
{
    MessagePtr reply;
    return readProperty(bus, path, interface, name, "u", reply) && sd_bus_message_read(reply.get(), "u", &value) > 0;
}

bool readBool(sd_bus* bus, const std::string& path, const char* interface, const char* name, bool& value)
{
    MessagePtr reply;
    int b = 0;
    // sd-bus reads a D-Bus boolean into an int, not a bool, hence the conversion below.
    if (!readProperty(bus, path, interface, name, "b", reply) || sd_bus_message_read(reply.get(), "b", &b) <= 0)
        return false;
    value = b != 0;
    return true;
}

bool readText(sd_bus* bus, const std::string& path, const char* interface, const char* name, const char* type,
              std::string& value)
{
    MessagePtr reply;
    const char* text = nullptr;
    // type[0] is the single basic type code, 's' or 'o'. read_basic returns a pointer into the
    // message, so the text is copied before `reply` releases it.
    if (!readProperty(bus, path, interface, name, type, reply) ||
        sd_bus_message_read_basic(reply.get(), type[0], &text) <= 0 || text == nullptr)
        return false;
    value = text;
    return true;
}

bool readBytes(sd_bus* bus, const std::string& path, const char* interface, const char* name, std::string& value)
{
    MessagePtr reply;
    const void* data = nullptr;
    size_t size = 0;
    if (!readProperty(bus, path, interface, name, "ay", reply) ||
        sd_bus_message_read_array(reply.get(), 'y', &data, &size) < 0)
        return false;
    value.assign(static_cast<const char*>(data), size);
    return true;
}

// Security code of an access point from its privacy flag and its WPA and RSN (WPA2)
// capabilities. What has no code of its own (mixed WPA/WPA2, WPA3, enhanced open)
// is "other or unknown".
int securityOf(uint32_t flags, uint32_t wpaFlags, uint32_t rsnFlags)
{
    // Neither WPA nor RSN is advertised: a set privacy bit means WEP, otherwise the network is
    // open. Example: flags 0x1 with both other words 0 gives kWEP.
    if (wpaFlags == 0 && rsnFlags == 0)
        return (flags & kApFlagPrivacy) != 0 ? WiFiNetwork::kWEP : WiFiNetwork::kOpen;
    // Mixed WPA/WPA2 has no code of its own.
    if (wpaFlags != 0 && rsnFlags != 0)
        return WiFiNetwork::kOtherOrUnknown;
    const bool isRsn = rsnFlags != 0;
    // Example: rsnFlags 0x188 masks to 0x100 and gives kWPA2Personal. rsnFlags 0x500 (PSK and SAE)
    // masks to 0x500, which matches neither single scheme and falls through to kOtherOrUnknown.
    const uint32_t keyManagement = (isRsn ? rsnFlags : wpaFlags) & kKeyMgmtAll;
    if (keyManagement == kKeyMgmtPsk)
        return isRsn ? WiFiNetwork::kWPA2Personal : WiFiNetwork::kWPAPersonal;
    if (keyManagement == kKeyMgmt8021X)
        return isRsn ? WiFiNetwork::kWPA2Enterprise : WiFiNetwork::kWPAEnterprise;
    return WiFiNetwork::kOtherOrUnknown;
}

// Result used whenever an access point cannot be read: other-or-unknown security, an empty SSID
// and a default-constructed MacAddress.
WiFiNetworkPtr unknownNetwork()
{
    return std::make_shared<WiFiNetwork>(WiFiNetwork::kOtherOrUnknown, std::string(), MacAddress());
}

}  // namespace

// All three values are const, so a WiFiNetwork never changes after construction and its copies
// share one Impl.
class WiFiNetwork::Impl
{
public:
    Impl(int security, const std::string& ssid, const MacAddress& bssid)
        : security(security), ssid(ssid), bssid(bssid) {}

    const int security;
    const std::string ssid;
    const MacAddress bssid;
};

WiFiNetwork::WiFiNetwork(int security, const std::string& ssid, const MacAddress& bssid)
    : m_impl(std::make_shared<Impl>(security, ssid, bssid))
{
}

int WiFiNetwork::security() const
{
    return m_impl->security;
}

const std::string& WiFiNetwork::ssid() const
{
    return m_impl->ssid;
}

const MacAddress& WiFiNetwork::bssid() const
{
    return m_impl->bssid;
}

class WiFiNetworkEnumerator::Impl
{
public:
    // If the system bus cannot be opened, m_bus stays empty and readDevices marks the list
    // unavailable, so isValid is false from the start.
    Impl()
    {
        sd_bus* bus = nullptr;
        if (sd_bus_open_system(&bus) >= 0)
            m_bus.reset(bus);
        readDevices();
        skipUnusable();
    }

    bool isValid() const { return m_haveDevices && m_position < m_devices.size(); }

    WiFiNetworkPtr current() const
    {
        // at() throws std::out_of_range past the end, so call current() only after isValid()
        // returns true.
        const std::string& device = m_devices.at(m_position);
        std::string accessPoint;
        // NetworkManager reports "/" as the active access point when the device has joined no
        // network.
        if (!readText(m_bus.get(), device, kWirelessInterface, "ActiveAccessPoint", "o", accessPoint) ||
            accessPoint == "/")
            return unknownNetwork();

        uint32_t flags = 0, wpaFlags = 0, rsnFlags = 0;
        // securityOf needs all three flag words. If any read fails, the access point is treated as
        // unreadable rather than being guessed as open.
        if (!readUInt(m_bus.get(), accessPoint, kAccessPointInterface, "Flags", flags) ||
            !readUInt(m_bus.get(), accessPoint, kAccessPointInterface, "WpaFlags", wpaFlags) ||
            !readUInt(m_bus.get(), accessPoint, kAccessPointInterface, "RsnFlags", rsnFlags))
            return unknownNetwork();

        std::string ssid, bssid;
        // The results of these two reads are ignored. A missing SSID or address leaves its string
        // empty before conversion.
        readBytes(m_bus.get(), accessPoint, kAccessPointInterface, "Ssid", ssid);
        readText(m_bus.get(), accessPoint, kAccessPointInterface, "HwAddress", "s", bssid);
        return std::make_shared<WiFiNetwork>(securityOf(flags, wpaFlags, rsnFlags), ssid,
                                             MacAddress::fromString(bssid));
    }

    void next()
    {
        // The position advances first so the current device is not checked again, and then devices
        // that are not usable are skipped.
        ++m_position;
        skipUnusable();
    }

    void reset()
    {
        // skipUnusable is not called here, so the position stays on the first Wi-Fi device whether
        // or not it is usable.
        readDevices();
    }

private:
    // The Wi-Fi devices in NetworkManager's order; none at all without NetworkManager.
    void readDevices()
    {
        // Everything is cleared first so that any early return leaves an empty, invalid
        // enumeration rather than stale paths.
        m_position = 0;
        m_devices.clear();
        m_haveDevices = false;
        if (!m_bus)
            return;

        BusError error;
        sd_bus_message* message = nullptr;
        if (sd_bus_call_method(m_bus.get(), kService, kManagerPath, kManagerInterface, "GetDevices", error.get(),
                               &message, "") < 0)
            return;
        MessagePtr reply(message);
        // GetDevices returns an array of object paths. The loop reads until read_basic returns 0
        // at the end of the array, or a negative value on error.
        if (sd_bus_message_enter_container(reply.get(), 'a', "o") < 0)
            return;
        const char* path = nullptr;
        std::vector<std::string> all;
        while (sd_bus_message_read_basic(reply.get(), 'o', &path) > 0)
            all.emplace_back(path);

        // Each device costs one DeviceType property call. A device whose type cannot be read is
        // dropped.
        for (const std::string& device : all) {
            uint32_t type = 0;
            if (readUInt(m_bus.get(), device, kDeviceInterface, "DeviceType", type) && type == kDeviceTypeWifi)
                m_devices.push_back(device);
        }
        // Set only after GetDevices succeeded, even when none of the devices is Wi-Fi.
        m_haveDevices = true;
    }

    // Radio on (NetworkManager's switches and the device's own state) and station mode.
    bool isUsable(const std::string& device) const
    {
        bool enabled = false, hardwareEnabled = false;
        uint32_t state = 0, mode = 0;
        // The checks short-circuit in order: the manager-wide software and hardware radio
        // switches, then a device state above unavailable, then an infrastructure Wireless Mode.
        // Any failed read counts as unusable. The two switches are read again for every device.
        return readBool(m_bus.get(), kManagerPath, kManagerInterface, "WirelessEnabled", enabled) && enabled &&
               readBool(m_bus.get(), kManagerPath, kManagerInterface, "WirelessHardwareEnabled", hardwareEnabled) &&
               hardwareEnabled && readUInt(m_bus.get(), device, kDeviceInterface, "State", state) &&
               state > kDeviceStateUnavailable &&
               readUInt(m_bus.get(), device, kWirelessInterface, "Mode", mode) && mode == kModeInfrastructure;
    }

    void skipUnusable()
    {
        // Stops at the first usable device or one past the end. Without a device list nothing
        // moves.
        while (m_haveDevices && m_position < m_devices.size() && !isUsable(m_devices[m_position]))
            ++m_position;
    }

    BusPtr m_bus;
    bool m_haveDevices = false;          // false when NetworkManager could not be asked
    std::vector<std::string> m_devices;  // object paths of the Wi-Fi devices
    // Index into m_devices; it equals the list's size once the enumeration is finished.
    size_t m_position = 0;
};

// The public classes only forward to Impl, which holds the bus connection and the position.
WiFiNetworkEnumerator::WiFiNetworkEnumerator() : m_impl(std::make_shared<Impl>()) {}

bool WiFiNetworkEnumerator::isValid() const
{
    return m_impl->isValid();
}

WiFiNetworkPtr WiFiNetworkEnumerator::current() const
{
    return m_impl->current();
}

void WiFiNetworkEnumerator::next()
{
    m_impl->next();
}

void WiFiNetworkEnumerator::reset()
{
    m_impl->reset();
}

}  // namespace bvNET
