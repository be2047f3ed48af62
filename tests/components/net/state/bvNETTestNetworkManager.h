#pragma once

#include <memory>
#include <string>

#include <systemd/sd-bus.h>

#include "tests/components/net/state/bvNETTestProcess.h"
#include "tests/support/bvTestTempDir.h"

namespace bvNETTest {

// A dbus-daemon of the test's own, made this process's system bus
// (DBUS_SYSTEM_BUS_ADDRESS) while it exists.
class PrivateSystemBus
{
public:
    PrivateSystemBus();
    ~PrivateSystemBus();

    bool isReady() const { return m_ready; }
    const std::string& address() const { return m_address; }

private:
    bvTest::TempDir m_dir;
    std::string m_address;
    std::unique_ptr<ChildProcess> m_daemon;
    bool m_ready = false;
};

// A client connection to the bus at `address` (sd_bus_unref it), or null.
sd_bus* connectToBus(const std::string& address);

// Waits, bounded, until the dbusmock process `mock` owns `service` on `bus`; false
// when the mock ended or the time ran out first.
bool waitForService(sd_bus* bus, const ChildProcess& mock, const char* service, int timeoutMs);

// NetworkManager as seen on the bus, played by python3-dbusmock's NetworkManager
// template, with the mock's calls to shape its devices and access points. Every call
// throws std::runtime_error with the bus's message when it fails.
class NetworkManagerDouble
{
public:
    explicit NetworkManagerDouble(const PrivateSystemBus& bus);
    ~NetworkManagerDouble();

    bool isReady() const { return m_ready; }

    // A Wi-Fi device in station mode, without an active access point; its path.
    std::string addWiFiDevice(const std::string& name, unsigned state = kActivated);
    std::string addEthernetDevice(const std::string& name);
    // An access point of the device with NetworkManager's security flags; its path.
    std::string addAccessPoint(const std::string& device, const std::string& name, const std::string& ssid,
                               const std::string& bssid, unsigned flags, unsigned wpaFlags, unsigned rsnFlags);
    void setActiveAccessPoint(const std::string& device, const std::string& accessPoint);
    void setUInt(const std::string& path, const char* interface, const char* name, unsigned value);
    void setBool(const std::string& path, const char* interface, const char* name, bool value);
    void removeObject(const std::string& path);

    static const unsigned kActivated = 100;
    static const unsigned kUnavailable = 20;

private:
    std::unique_ptr<ChildProcess> m_mock;
    sd_bus* m_bus = nullptr;
    bool m_ready = false;
};

}  // namespace bvNETTest
