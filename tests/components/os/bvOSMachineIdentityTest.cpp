/*
 * Tests the platform serial number and the device hash, reading from a fake system tree whose
 * relative paths sit under tree.root(). The serial comes from the firmware file without its line
 * end; when that is empty or unreadable, it comes from the machine identifier. Identifiers are
 * hashed case-insensitively into unpadded base64. deviceHash joins the digests of the serial and
 * of the default route interface's address into a "v1|mac|serial|address|" string.
 */
#include <sstream>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/os/bvACCDeviceHash.h"
#include "components/os/bvOSSerialNumber.h"
#include "tests/components/os/bvOSTestSystemTree.h"

namespace {

using bvTest::SystemTree;

// Relative paths, joined under tree.root().
const char* const kFirmwareSerial = "sys/class/dmi/id/product_serial";
const char* const kMachineId = "etc/machine-id";

TEST(PlatformSerialNumber, FirmwareSerialWithoutItsLineEnd)
{
    SystemTree tree;
    tree.put(kFirmwareSerial, "C02ABC123\n");
    // A machine identifier is also present, to show that the firmware serial wins.
    tree.put(kMachineId, "4f1e0c2a9b3d4e5f8a7b6c5d4e3f2a1b\n");
    EXPECT_EQ("C02ABC123", bvOS::platformSerialNumber(tree.root()));
}

// The firmware serial is root-only on Linux; a user's client falls back to the
// machine identifier. An empty or unreadable serial counts as missing.
TEST(PlatformSerialNumber, FallsBackToTheMachineId)
{
    struct Case
    {
        const char* name;
        // A plain function pointer, which the captureless lambdas below convert to.
        void (*prepare)(const SystemTree&);
    };
    const Case cases[] = {
        {"missing", [](const SystemTree&) {}},
        {"empty", [](const SystemTree& t) { t.put(kFirmwareSerial, "\n"); }},
        {"unreadable", [](const SystemTree& t) {
             boost::filesystem::create_directories(t.root() / kFirmwareSerial);  // a folder reads nothing
         }},
    };
    for (const Case& c : cases) {
        SystemTree tree;
        c.prepare(tree);
        tree.put(kMachineId, "4f1e0c2a9b3d4e5f8a7b6c5d4e3f2a1b\n");
        EXPECT_EQ("4f1e0c2a9b3d4e5f8a7b6c5d4e3f2a1b", bvOS::platformSerialNumber(tree.root())) << c.name;
    }
}

TEST(PlatformSerialNumber, EmptyWhenNothingCanBeRead)
{
    SystemTree tree;
    // With neither file present, the result is empty.
    EXPECT_EQ("", bvOS::platformSerialNumber(tree.root()));
    // An empty machine identifier also gives an empty result.
    tree.put(kMachineId, "");
    EXPECT_EQ("", bvOS::platformSerialNumber(tree.root()));
}

TEST(PlatformSerialNumber, RunningSystemHasOne)
{
    // Debian always has a machine identifier, so the running system gives a value.
    const std::string serial = bvOS::platformSerialNumber();
    EXPECT_FALSE(serial.empty());
    EXPECT_EQ(std::string::npos, serial.find('\n'));
}

TEST(HashedIdentifier, LowerCasedSha1InUnpaddedBase64)
{
    // "abc" and "ABC" expect the same digest, which shows the text is lower-cased first. A 20-byte
    // SHA-1 gives 27 base64 characters when there is no padding.
    const struct
    {
        const char* text;
        const char* digest;
    } cases[] = {
        {"abc", "qZk+NkcGgWq6PiVxeFDCbJzQ2J0"},
        {"ABC", "qZk+NkcGgWq6PiVxeFDCbJzQ2J0"},
        {"C02ABC123", "DnmoKt/bdOttIULzCAsyqY7keOA"},
        {"00:1c:42:0a:ff:03", "MGrxAvq8wzPnh6nR730Um049DVI"},
        {"", "2jmj7l5rSw0yVb/vlWAYkK/YBwk"},
    };
    // Unlike deviceHash, this function hashes an empty text too, as the last row shows.
    for (const auto& c : cases) {
        std::ostringstream out;
        bvACC::writeHashedIdentifier(out, c.text);
        EXPECT_EQ(c.digest, out.str()) << c.text;
    }
}

TEST(DeviceHash, DigestsOfSerialAndPrimaryAddress)
{
    SystemTree tree;
    tree.put(kFirmwareSerial, "C02ABC123\n");
    // The default route through eth0 makes eth0 the interface whose address is read.
    tree.put("proc/net/route", SystemTree::routeHeader() + SystemTree::defaultRoute("eth0", 100));
    tree.put("sys/class/net/eth0/address", "00:1c:42:0a:ff:03\n");
    // Both digests equal the ones in the table above for "C02ABC123" and "00:1c:42:0a:ff:03".
    EXPECT_EQ("v1|mac|DnmoKt/bdOttIULzCAsyqY7keOA|MGrxAvq8wzPnh6nR730Um049DVI|", bvACC::deviceHash(tree.root()));
}

// A value that cannot be read is left out, never replaced by the digest of "".
TEST(DeviceHash, MissingValuesAreLeftOut)
{
    SystemTree neither;
    // Every separator stays, so each field keeps its position even when it is empty.
    EXPECT_EQ("v1|mac|||", bvACC::deviceHash(neither.root()));

    SystemTree serialOnly;
    serialOnly.put(kFirmwareSerial, "C02ABC123\n");
    EXPECT_EQ("v1|mac|DnmoKt/bdOttIULzCAsyqY7keOA||", bvACC::deviceHash(serialOnly.root()));

    SystemTree addressOnly;
    // This tree has no machine identifier either, so the serial field stays empty.
    addressOnly.put("proc/net/route", SystemTree::routeHeader() + SystemTree::defaultRoute("eth0", 100));
    addressOnly.put("sys/class/net/eth0/address", "00:1c:42:0a:ff:03\n");
    EXPECT_EQ("v1|mac||MGrxAvq8wzPnh6nR730Um049DVI|", bvACC::deviceHash(addressOnly.root()));
}

}  // namespace
