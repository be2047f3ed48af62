/*
 * Tests WiFiNetworkEnumerator against a NetworkManager double on a private system bus. Each test
 * shapes the double's devices and access points first, and only then builds the enumerator. The
 * tests check how the access point flags map to a security code, and that a network keeps the
 * values it had when current() read them. They also check radio switches, which devices are
 * skipped, devices or access points that vanish, and a bus where nothing answers for
 * NetworkManager.
 */
#include <string>

#include <gtest/gtest.h>

#include "components/net/state/bvNETWiFiNetwork.h"
#include "tests/components/net/state/bvNETTestNetworkManager.h"

namespace {

using bvNET::WiFiNetwork;
using bvNET::WiFiNetworkEnumerator;
using bvNETTest::NetworkManagerDouble;

// The object path and interface names that setBool and setUInt need.
const char* const kManagerPath = "/org/freedesktop/NetworkManager";
const char* const kManager = "org.freedesktop.NetworkManager";
const char* const kDevice = "org.freedesktop.NetworkManager.Device";
const char* const kWireless = "org.freedesktop.NetworkManager.Device.Wireless";
const char* const kAccessPoint = "org.freedesktop.NetworkManager.AccessPoint";

// NetworkManager's access point flags.
const unsigned kPrivacy = 0x1;
// Pairwise and group cipher bits plus key-management bits. The tests put them into WpaFlags or
// RsnFlags.
const unsigned kPairTkip = 0x4, kPairCcmp = 0x8, kGroupTkip = 0x40, kGroupCcmp = 0x80;
const unsigned kPsk = 0x100, k8021X = 0x200, kSae = 0x400, kOwe = 0x800;

// The member order matters: bus is built before nm, which needs the bus, and nm is destroyed
// before the bus.
class WiFi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isReady()) << "dbus-daemon did not start";
        ASSERT_TRUE(nm.isReady()) << "the NetworkManager double did not come up";
    }

    bvNETTest::PrivateSystemBus bus;
    NetworkManagerDouble nm{bus};
};

// `code` is the security() value that the enumerator must report for these flags.
struct SecurityCase
{
    const char* name;
    unsigned flags, wpaFlags, rsnFlags;
    int code;
};

// Names the case in test listings.
void PrintTo(const SecurityCase& c, std::ostream* os)
{
    *os << c.name;
}

class WiFiSecurity : public WiFi, public ::testing::WithParamInterface<SecurityCase>
{
};

TEST_P(WiFiSecurity, CodeComesFromTheActiveAccessPointsFlags)
{
    const SecurityCase& c = GetParam();
    const std::string device = nm.addWiFiDevice("wlan0");
    // A non-ASCII SSID and a mixed-case BSSID. The checks below expect the SSID unchanged and the
    // BSSID in lower case.
    const std::string ap = nm.addAccessPoint(device, "ap0", "Café Net", "0A:1b:2C:3d:4E:5f", c.flags, c.wpaFlags,
                                             c.rsnFlags);
    nm.setActiveAccessPoint(device, ap);

    WiFiNetworkEnumerator wifi;
    ASSERT_TRUE(wifi.isValid());
    const bvNET::WiFiNetworkPtr network = wifi.current();
    ASSERT_TRUE(network);
    EXPECT_EQ(c.code, network->security());
    EXPECT_EQ("Café Net", network->ssid());
    EXPECT_EQ("0a:1b:2c:3d:4e:5f", network->bssid().toString());
}

// Only open, WEP, and pure WPA or WPA2 with PSK or 802.1X get a named code. Any mix, such as WPA
// together with WPA2, and any SAE or OWE bit give kOtherOrUnknown.
const SecurityCase kSecurityCases[] = {
    {"Open", 0, 0, 0, WiFiNetwork::kOpen},
    {"WEP", kPrivacy, 0, 0, WiFiNetwork::kWEP},
    {"WPAPersonal", kPrivacy, kPairTkip | kGroupTkip | kPsk, 0, WiFiNetwork::kWPAPersonal},
    {"WPAEnterprise", kPrivacy, kPairTkip | kGroupTkip | k8021X, 0, WiFiNetwork::kWPAEnterprise},
    {"WPA2Personal", kPrivacy, 0, kPairCcmp | kGroupCcmp | kPsk, WiFiNetwork::kWPA2Personal},
    {"WPA2Enterprise", kPrivacy, 0, kPairCcmp | kGroupCcmp | k8021X, WiFiNetwork::kWPA2Enterprise},
    {"MixedWPAAndWPA2Personal", kPrivacy, kPairTkip | kGroupTkip | kPsk, kPairCcmp | kGroupTkip | kPsk,
     WiFiNetwork::kOtherOrUnknown},
    {"WPA3Personal", kPrivacy, 0, kPairCcmp | kGroupCcmp | kSae, WiFiNetwork::kOtherOrUnknown},
    {"WPA2AndWPA3Personal", kPrivacy, 0, kPairCcmp | kGroupCcmp | kPsk | kSae, WiFiNetwork::kOtherOrUnknown},
    {"EnhancedOpen", 0, 0, kPairCcmp | kGroupCcmp | kOwe, WiFiNetwork::kOtherOrUnknown},
};

// Case names become test names, so each must be a distinct identifier.
INSTANTIATE_TEST_SUITE_P(NetworkManager, WiFiSecurity, ::testing::ValuesIn(kSecurityCases),
                         [](const ::testing::TestParamInfo<SecurityCase>& info) { return info.param.name; });

TEST_F(WiFi, ValuesAreReadWhenAsked)
{
    const std::string device = nm.addWiFiDevice("wlan0");
    const std::string open = nm.addAccessPoint(device, "ap0", "Lobby", "00:11:22:33:44:55", 0, 0, 0);
    const std::string secured =
        nm.addAccessPoint(device, "ap1", "Office", "00:11:22:33:44:66", kPrivacy, 0, kPairCcmp | kGroupCcmp | kPsk);
    nm.setActiveAccessPoint(device, open);

    WiFiNetworkEnumerator wifi;
    ASSERT_TRUE(wifi.isValid());
    const bvNET::WiFiNetworkPtr first = wifi.current();
    // The switch comes after `first` was read. `first` must keep the old access point's values,
    // and the next current() must read the new ones.
    nm.setActiveAccessPoint(device, secured);
    const bvNET::WiFiNetworkPtr second = wifi.current();

    EXPECT_EQ(WiFiNetwork::kOpen, first->security());
    EXPECT_EQ("Lobby", first->ssid());  // a network does not change once read
    EXPECT_EQ(WiFiNetwork::kWPA2Personal, second->security());
    EXPECT_EQ("Office", second->ssid());
    EXPECT_EQ("00:11:22:33:44:66", second->bssid().toString());
}

struct RadioCase
{
    const char* name;
    const char* property;
};

// Names the case in test listings.
void PrintTo(const RadioCase& c, std::ostream* os)
{
    *os << c.name;
}

class WiFiRadioOff : public WiFi, public ::testing::WithParamInterface<RadioCase>
{
};

TEST_P(WiFiRadioOff, LeavesNoUsableInterface)
{
    const std::string device = nm.addWiFiDevice("wlan0");
    nm.setActiveAccessPoint(device, nm.addAccessPoint(device, "ap0", "Lobby", "00:11:22:33:44:55", 0, 0, 0));
    // Either the software or the hardware radio switch, set off for the whole manager.
    nm.setBool(kManagerPath, kManager, GetParam().property, false);

    WiFiNetworkEnumerator wifi;
    // The enumerator is invalid even though the device has an active access point.
    EXPECT_FALSE(wifi.isValid());
}

INSTANTIATE_TEST_SUITE_P(NetworkManager, WiFiRadioOff,
                         ::testing::Values(RadioCase{"Software", "WirelessEnabled"},
                                           RadioCase{"Hardware", "WirelessHardwareEnabled"}),
                         [](const ::testing::TestParamInfo<RadioCase>& info) { return info.param.name; });

TEST_F(WiFi, SkipsDevicesThatAreOffOrNotInStationModeAndEndsAfterTheLast)
{
    nm.addEthernetDevice("eth0");
    nm.addWiFiDevice("wlan0", NetworkManagerDouble::kUnavailable);  // radio of this device off
    const std::string accessPointMode = nm.addWiFiDevice("wlan1");
    // Changes the Mode property, which takes wlan1 out of station mode so next() skips it.
    nm.setUInt(accessPointMode, kWireless, "Mode", 3);
    const std::string station = nm.addWiFiDevice("wlan2");
    nm.setActiveAccessPoint(station, nm.addAccessPoint(station, "ap0", "Home", "00:11:22:33:44:55", kPrivacy, 0,
                                                       kPairCcmp | kGroupCcmp | kPsk));

    WiFiNetworkEnumerator wifi;
    ASSERT_TRUE(wifi.isValid());
    EXPECT_EQ("Home", wifi.current()->ssid());
    // There is no usable device after wlan2, so the enumerator ends.
    wifi.next();
    EXPECT_FALSE(wifi.isValid());

    // reset stands on the first Wi-Fi device, usable or not.
    wifi.reset();
    ASSERT_TRUE(wifi.isValid());
    // reset() stands on wlan0, whose radio is off, so it reports kOtherOrUnknown. eth0 is never
    // visited.
    EXPECT_EQ(WiFiNetwork::kOtherOrUnknown, wifi.current()->security());
    // next() skips wlan1 and lands on wlan2.
    wifi.next();
    ASSERT_TRUE(wifi.isValid());
    EXPECT_EQ("Home", wifi.current()->ssid());
}

// Neither a device that has gone nor one that has joined nothing may read as an open
// network: the unsecured Wi-Fi protection would act on it.
TEST_F(WiFi, VanishedDeviceOrNoAccessPointIsNeverOpen)
{
    // No access point is activated yet, so the first current() sees a device that has joined
    // nothing.
    const std::string device = nm.addWiFiDevice("wlan0");
    const std::string ap = nm.addAccessPoint(device, "ap0", "Lobby", "00:11:22:33:44:55", 0, 0, 0);

    WiFiNetworkEnumerator wifi;
    ASSERT_TRUE(wifi.isValid());
    // Braced lists are evaluated left to right. The three reads therefore cover, in order: no
    // active access point, an active access point that was removed, and a device that was removed.
    for (const bvNET::WiFiNetworkPtr& network : {wifi.current(), [&] {
                                                     nm.setActiveAccessPoint(device, ap);
                                                     nm.removeObject(ap);  // the access point went away
                                                     return wifi.current();
                                                 }(),
                                                 [&] {
                                                     nm.removeObject(device);
                                                     return wifi.current();
                                                 }()}) {
        // Each case still gives a network object, never null.
        ASSERT_TRUE(network);
        EXPECT_EQ(WiFiNetwork::kOtherOrUnknown, network->security());
        EXPECT_EQ("", network->ssid());
        EXPECT_FALSE(network->bssid().isValid());
    }
}

TEST_F(WiFi, NoWiFiDevicesGiveAnInvalidEnumerator)
{
    // An Ethernet device alone leaves no Wi-Fi device to enumerate.
    nm.addEthernetDevice("eth0");
    WiFiNetworkEnumerator wifi;
    EXPECT_FALSE(wifi.isValid());
}

TEST(WiFiWithoutNetworkManager, HasNoInterfaces)
{
    bvNETTest::PrivateSystemBus bus;  // a system bus on which nobody answers for NetworkManager
    ASSERT_TRUE(bus.isReady());
    WiFiNetworkEnumerator wifi;
    EXPECT_FALSE(wifi.isValid());
    // reset() does not make the enumerator valid either.
    wifi.reset();
    EXPECT_FALSE(wifi.isValid());
}

}  // namespace
