/*
 * Checks how bvNET parses, prints, compares and reads IP addresses and endpoints. Text parsing
 * goes through IPv4Address::fromString in both its std::string and C-string forms, numbers through
 * the network-order conversions, and stored addresses through hand-written property-tree documents
 * read by a bvTestIO::CollectingReader. AddressHolder and addressOfKind build a one-message
 * document whose address has a chosen kind and number, so equality can be checked for the IPv4,
 * IPv6 and unknown kinds. The last test reads an Endpoint without its protocol extension and
 * round-trips one with a protocol code that has no name.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "components/io/bvIOPropertyTreeContext.h"
#include "components/net/bvNETIPAddress.h"
#include "tests/components/io/bvIOTestDocuments.h"

namespace {

using bvNET::IPv4Address;

TEST(IPv4Address, ParsesDottedTextAsStrtoulDoes)
{
    struct Row
    {
        const char* text;
        const char* parsed;
    };
    const Row rows[] = {
        {"10.0.0.1", "10.0.0.1"},
        {"010.001.002.003", "10.1.2.3"},
        {"255.255.255.255", "255.255.255.255"},
        {" 1. 2.+3.4", "1.2.3.4"},
        {"1x.2.3.4", "1.2.3.4"},  // characters before the next dot are passed over
        {"1.2.3.4.5", "1.2.3.4"},
        {"1.2.3.4x", "1.2.3.4"},
        {"256.1.1.1", "0.0.0.0"},
        {"1.2.3.256", "0.0.0.0"},
        {"1.2.3.", "0.0.0.0"},
        {"1.2.3", "0.0.0.0"},
        {"-1.2.3.4", "0.0.0.0"},
        {"1.-2.3.4", "0.0.0.0"},
        {"99999999999999999999.1.1.1", "0.0.0.0"},
        {"", "0.0.0.0"},
        {"1234", "0.0.0.0"},
    };
    for (const Row& row : rows) {
        // Both overloads run per row so the string and C-string paths cannot drift apart.
        EXPECT_EQ(row.parsed, IPv4Address::fromString(std::string(row.text)).toString()) << '"' << row.text << '"';
        EXPECT_EQ(row.parsed, IPv4Address::fromString(row.text).toString()) << '"' << row.text << '"';
    }
}

TEST(IPv4Address, NetworkOrderNumberHasTheFirstOctetHighest)
{
    const IPv4Address address(192, 0, 2, 10);
    // First octet highest: 192*2^24 + 0*2^16 + 2*2^8 + 10 = 3221225472 + 512 + 10 = 3221225994.
    EXPECT_EQ(3221225994u, address.toNetworkOrderInt());
    EXPECT_EQ(address, IPv4Address::fromNetworkOrderInt(address.toNetworkOrderInt()));
    EXPECT_EQ("127.0.0.1", IPv4Address::LocalHost.toString());
    EXPECT_EQ(0xffffffffu, IPv4Address::Broadcast.toNetworkOrderInt());
    EXPECT_EQ(0u, IPv4Address::Zero.toNetworkOrderInt());
    EXPECT_NE(address, IPv4Address(192, 0, 2, 11));
    // The printed form keeps only the first octet, 192.
    EXPECT_EQ("192", bvCOR::obfuscate(address));
}

TEST(Endpoint, PrintsAddressAndPortAndComparesAllFields)
{
    const bvNET::Endpoint endpoint(IPv4Address(192, 0, 2, 10), 443, bvNET::IPProtocol::UDP);
    EXPECT_EQ("192.0.2.10:443", endpoint.toString());
    EXPECT_EQ(endpoint, bvNET::Endpoint(IPv4Address(192, 0, 2, 10), 443, bvNET::IPProtocol::UDP));
    EXPECT_NE(endpoint, bvNET::Endpoint(IPv4Address(192, 0, 2, 10), 443, bvNET::IPProtocol::TCP));
    EXPECT_NE(endpoint, bvNET::Endpoint(IPv4Address(192, 0, 2, 10), 444, bvNET::IPProtocol::UDP));
    const bvNET::Endpoint fallback;
    EXPECT_EQ("0.0.0.0:0", fallback.toString());
    EXPECT_EQ(bvNET::IPProtocol::TCP, fallback.protocol());
    EXPECT_TRUE(fallback.ip().isIPv4());
}

// Reads one IPAddress from a hand-made document of a given kind.
struct AddressHolder
{
    AddressHolder() = default;
    // Lets the registry build the holder straight from the read state as well as through read().
    explicit AddressHolder(bvIO::ReadState& rs) : address(rs) {}
    void read(bvIO::ReadState& rs) { address = *rs.registry.readDirectObject<bvNET::IPAddress>(rs); }
    void write(bvIO::BaseWriteInterface&) const {}
    bvNET::IPAddress address{IPv4Address::Zero};
};

bvNET::IPAddress addressOfKind(int kind, const char* number = "1")
{
    bvTestIO::CollectingReader reader([](bvIO::MessageRegistry& r) { r.add<AddressHolder>("a"); });
    // The kind goes in the first unnamed value and the number in the block after it; the Endpoint
    // document further down has the same shape, with kind 0 and the IPv4 number 3221225994.
    const std::string text = std::string("msg a\n{\n\"\" 1\nsub\n{\nsub\n{\n\"\" ") + std::to_string(kind) +
                             "\nsub\n{\n\"\" " + number + "\n}\nsub \"\"\n}\n}\n}\n";
    EXPECT_TRUE(bvTestIO::readDocument(text, reader)) << text;
    // The first collected object is the "a" message; its holder's address is returned by value.
    return reader.objects.at(0).second.as<AddressHolder>()->address;
}

TEST(IPAddress, EqualityDependsOnTheKind)
{
    EXPECT_EQ(addressOfKind(0, "16909060"), bvNET::IPAddress(IPv4Address(1, 2, 3, 4)));
    EXPECT_NE(addressOfKind(0, "16909061"), bvNET::IPAddress(IPv4Address(1, 2, 3, 4)));
    EXPECT_TRUE(addressOfKind(1).isIPv6());
    EXPECT_EQ(addressOfKind(1, "5"), addressOfKind(1, "6"));  // no IPv6 value to compare
    const bvNET::IPAddress unknown = addressOfKind(7);
    // An address of an unknown kind equals nothing, not even itself.
    EXPECT_NE(unknown, unknown);

    std::istringstream none;
    const auto context = bvIO::allocPropertyTreeReadContext(none);
    bvIO::MessageRegistry registry;
    bvCOR::TypedTypeContainer<bvIO::BaseReadInterface> interfaces;
    bvIO::ReadState rs(*context, registry, interfaces);
    // Read from an empty stream, the address is neither IPv4 nor IPv6 and, like the unknown kind,
    // is unequal to itself.
    const bvNET::IPAddress unread(rs);
    EXPECT_FALSE(unread.isIPv4());
    EXPECT_FALSE(unread.isIPv6());
    EXPECT_NE(unread, unread);
}

TEST(Endpoint, WithoutTheProtocolExtensionReadsAsTCP)
{
    // Written as an older writer did: address and port, no extension.
    const std::string text =
        "msg com.brevanto.vpn.command.StartedNotificationCommand\n{\n\"\" 1\nsub\n{\nsub\n{\n"
        "sub\n{\n\"\" 0\nsub\n{\n\"\" 3221225994\n}\nsub \"\"\n}\n\"\" 443\n}\n}\n}\n";
    bvTestIO::CollectingReader reader(bvTestIO::registerShapedMessages);
    ASSERT_TRUE(bvTestIO::readDocument(text, reader));
    const auto started = reader.objects.at(0).second.as<bvTestIO::StartedShaped>();
    EXPECT_EQ(bvNET::Endpoint(IPv4Address(192, 0, 2, 10), 443, bvNET::IPProtocol::TCP), started->endpoint);

    // A protocol number without a name of its own is carried through.
    std::string other = bvTestIO::writeDocument(bvTestIO::registerShapedMessages, [](bvIO::BaseWriteInterface& wi) {
        bvTestIO::StartedShaped s;
        // 132 is used only as a code outside the named ones; the reader must keep it rather than
        // fall back to TCP.
        s.endpoint = bvNET::Endpoint(IPv4Address(192, 0, 2, 10), 443, static_cast<bvNET::IPProtocol::Code>(132));
        wi.registry.writeMessage(&s, wi);
    });
    bvTestIO::CollectingReader again(bvTestIO::registerShapedMessages);
    ASSERT_TRUE(bvTestIO::readDocument(other, again));
    EXPECT_EQ(132, again.objects.at(0).second.as<bvTestIO::StartedShaped>()->endpoint.protocol());
}

}  // namespace
