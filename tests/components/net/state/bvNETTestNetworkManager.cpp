/*
 * Runs a private D-Bus system bus and a python-dbusmock process with its networkmanager template
 * on it, then shapes that mock over sd-bus. PrivateSystemBus writes a bus config, starts
 * dbus-daemon, waits until a client can connect and points DBUS_SYSTEM_BUS_ADDRESS at it.
 * NetworkManagerDouble needs a ready bus; it starts the mock with the same address and waits until
 * the mock owns the NetworkManager name. Its add methods call the mock's methods and return the
 * new object paths, which the set and remove methods then take. Each call's result goes to
 * throwIfFailed with a label naming the call.
 */
#include "tests/components/net/state/bvNETTestNetworkManager.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <boost/filesystem.hpp>

#include "tests/components/net/state/bvNETTestSdBusError.h"

namespace bvNETTest {

namespace {

using Clock = std::chrono::steady_clock;

const char* const kService = "org.freedesktop.NetworkManager";
const char* const kManagerPath = "/org/freedesktop/NetworkManager";
const char* const kMockInterface = "org.freedesktop.DBus.Mock";

// Answers come at once; the bound only keeps a broken double from hanging the test.
const int kStartSeconds = 15;

using Error = bvNETTest::SdBusError;

// Takes ownership of `reply` and releases it; reads one basic value of the given type code and
// gives "" when the read fails or yields no text.
std::string readPath(sd_bus_message* reply, const char* type)
{
    const char* text = nullptr;
    const int r = sd_bus_message_read_basic(reply, type[0], &text);
    std::string result = r > 0 && text ? text : "";
    sd_bus_message_unref(reply);
    return result;
}

}  // namespace

// If any step fails, the half-built connection is released and null is returned;
// sd_bus_set_bus_client makes it register on the bus like an ordinary client.
sd_bus* connectToBus(const std::string& address)
{
    sd_bus* bus = nullptr;
    if (sd_bus_new(&bus) >= 0 && sd_bus_set_address(bus, address.c_str()) >= 0 && sd_bus_set_bus_client(bus, 1) >= 0 &&
        sd_bus_start(bus) >= 0)
        return bus;
    sd_bus_unref(bus);
    return nullptr;
}

// Asks the bus driver's NameHasOwner every 20 ms until the name is owned, the mock process exits
// or timeoutMs runs out; a failed call leaves `owned` at 0 and the polling goes on.
bool waitForService(sd_bus* bus, const ChildProcess& mock, const char* service, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (mock.isRunning() && Clock::now() < deadline) {
        Error error;
        sd_bus_message* reply = nullptr;
        int owned = 0;
        if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "NameHasOwner", error.get(), &reply, "s", service) >= 0) {
            sd_bus_message_read(reply, "b", &owned);
            sd_bus_message_unref(reply);
        }
        if (owned != 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

PrivateSystemBus::PrivateSystemBus() : m_dir("bvnetbus")
{
    // Both the socket and the config live in m_dir.
    const boost::filesystem::path socket = m_dir / "system_bus_socket";
    const boost::filesystem::path config = m_dir / "bus.conf";
    // The policy lets any user own any name and send anywhere, so the mock can take the
    // NetworkManager name without further rules.
    bvTest::writeFile(config,
                      "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                      "<busconfig>\n"
                      "  <type>system</type>\n"
                      "  <listen>unix:path=" + socket.string() + "</listen>\n"
                      "  <auth>EXTERNAL</auth>\n"
                      "  <policy context=\"default\">\n"
                      "    <allow user=\"*\"/>\n"
                      "    <allow own=\"*\"/>\n"
                      "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                      "    <allow eavesdrop=\"true\"/>\n"
                      "  </policy>\n"
                      "</busconfig>\n");
    // Test clients and the mock process both connect through this address.
    m_address = "unix:path=" + socket.string();
    m_daemon.reset(new ChildProcess(
        {"/usr/bin/dbus-daemon", "--config-file=" + config.string(), "--nofork", "--nopidfile", "--nosyslog"}));

    // The socket file appears just before the daemon accepts on it: ready once a client
    // gets through.
    const auto deadline = Clock::now() + std::chrono::seconds(kStartSeconds);
    // A probe that connects is closed at once; after a failed one the loop waits 10 ms. The loop
    // also ends when the daemon exits or kStartSeconds pass.
    while (!m_ready && m_daemon->isRunning() && Clock::now() < deadline) {
        sd_bus* probe = connectToBus(m_address);
        m_ready = probe != nullptr;
        if (probe)
            sd_bus_flush_close_unref(probe);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Only a ready bus becomes this process's system bus, so code under test then talks to it
    // rather than to the host's.
    if (m_ready)
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.c_str(), 1);
}

// Clears the variable whether or not the constructor set it.
PrivateSystemBus::~PrivateSystemBus()
{
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

NetworkManagerDouble::NetworkManagerDouble(const PrivateSystemBus& bus)
{
    // Returns with m_ready still false, so a missing bus shows up as a double that is not ready.
    if (!bus.isReady())
        return;
    m_bus = connectToBus(bus.address());
    if (m_bus == nullptr)
        return;

    // The mock gets the private bus address in its environment, so it registers on that bus.
    m_mock.reset(new ChildProcess({"/usr/bin/python3", "-m", "dbusmock", "--system", "--template", "networkmanager"},
                                  {"DBUS_SYSTEM_BUS_ADDRESS=" + bus.address()}));
    // kStartSeconds * 1000, that is 15000 ms.
    m_ready = waitForService(m_bus, *m_mock, kService, kStartSeconds * 1000);
}

NetworkManagerDouble::~NetworkManagerDouble()
{
    // The mock process is stopped before the connection is closed.
    m_mock.reset();
    if (m_bus)
        sd_bus_flush_close_unref(m_bus);
}

std::string NetworkManagerDouble::addWiFiDevice(const std::string& name, unsigned state)
{
    Error error;
    sd_bus_message* reply = nullptr;
    // The name is passed for both string arguments, and the state goes as a signed int to match
    // the "ssi" signature.
    error.throwIfFailed(sd_bus_call_method(m_bus, kService, kManagerPath, kMockInterface, "AddWiFiDevice",
                                           error.get(), &reply, "ssi", name.c_str(), name.c_str(),
                                           static_cast<int>(state)),
                        "AddWiFiDevice");
    // The reply carries the new device's object path.
    const std::string device = readPath(reply, "s");
    Error added;
    // The device starts with ActiveAccessPoint set to the root path "/", which
    // setActiveAccessPoint later replaces.
    added.throwIfFailed(sd_bus_call_method(m_bus, kService, device.c_str(), kMockInterface, "AddProperty",
                                           added.get(), nullptr, "ssv",
                                           "org.freedesktop.NetworkManager.Device.Wireless", "ActiveAccessPoint",
                                           "o", "/"),
                        "AddProperty ActiveAccessPoint");
    return device;
}

std::string NetworkManagerDouble::addEthernetDevice(const std::string& name)
{
    Error error;
    sd_bus_message* reply = nullptr;
    // Ethernet devices are always created in state kActivated.
    error.throwIfFailed(sd_bus_call_method(m_bus, kService, kManagerPath, kMockInterface, "AddEthernetDevice",
                                           error.get(), &reply, "ssi", name.c_str(), name.c_str(),
                                           static_cast<int>(kActivated)),
                        "AddEthernetDevice");
    return readPath(reply, "s");
}

std::string NetworkManagerDouble::addAccessPoint(const std::string& device, const std::string& name,
                                                 const std::string& ssid, const std::string& bssid, unsigned flags,
                                                 unsigned wpaFlags, unsigned rsnFlags)
{
    Error error;
    sd_bus_message* reply = nullptr;
    // mode 2 (infrastructure), 2437 MHz, 54 Mb/s, strength 80; the template derives its
    // flags from one security value, so the three are set one by one afterwards.
    error.throwIfFailed(sd_bus_call_method(m_bus, kService, kManagerPath, kMockInterface, "AddAccessPoint",
                                           error.get(), &reply, "ssssuuuyu", device.c_str(), name.c_str(),
                                           ssid.c_str(), bssid.c_str(), 2u, 2437u, 54000u, 80, 0u),
                        "AddAccessPoint");
    // The flags can be set only once the access point exists, since setUInt needs its path.
    const std::string accessPoint = readPath(reply, "s");
    const char* apInterface = "org.freedesktop.NetworkManager.AccessPoint";
    setUInt(accessPoint, apInterface, "Flags", flags);
    setUInt(accessPoint, apInterface, "WpaFlags", wpaFlags);
    setUInt(accessPoint, apInterface, "RsnFlags", rsnFlags);
    return accessPoint;
}

void NetworkManagerDouble::setActiveAccessPoint(const std::string& device, const std::string& accessPoint)
{
    Error error;
    // The access point path is sent with type "o", as an object path.
    error.throwIfFailed(sd_bus_set_property(m_bus, kService, device.c_str(),
                                            "org.freedesktop.NetworkManager.Device.Wireless", "ActiveAccessPoint",
                                            error.get(), "o", accessPoint.c_str()),
                        "set ActiveAccessPoint");
}

void NetworkManagerDouble::setUInt(const std::string& path, const char* interface, const char* name, unsigned value)
{
    Error error;
    // The label is "set " followed by the property name, for example "set WpaFlags".
    error.throwIfFailed(
        sd_bus_set_property(m_bus, kService, path.c_str(), interface, name, error.get(), "u", value),
        std::string("set ") + name);
}

void NetworkManagerDouble::setBool(const std::string& path, const char* interface, const char* name, bool value)
{
    Error error;
    // The bool goes as 1 or 0 for the "b" type.
    error.throwIfFailed(
        sd_bus_set_property(m_bus, kService, path.c_str(), interface, name, error.get(), "b", value ? 1 : 0),
        std::string("set ") + name);
}

void NetworkManagerDouble::removeObject(const std::string& path)
{
    Error error;
    // Removal is asked of the mock on the manager path, with the object's path as the argument; no
    // reply is kept.
    error.throwIfFailed(sd_bus_call_method(m_bus, kService, kManagerPath, kMockInterface, "RemoveObject",
                                           error.get(), nullptr, "s", path.c_str()),
                        "RemoveObject");
}

}  // namespace bvNETTest
