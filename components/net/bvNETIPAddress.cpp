/*
 * Converts IPv4 addresses between dotted text, a 32-bit value with the first octet in the high
 * byte, and the bvIO message format. It wraps them in IPAddress, a kind plus an IPv4 value
 * followed by an always-empty IPv6 slot, and in Endpoint, an address, port and protocol. Each
 * type's ReadState constructor only sets defaults, and read() then fills it from the context.
 * IPAddress and Endpoint write each contained value inside a sub-message and read it back through
 * the registry's readDirectObject.
 */
#include "components/net/bvNETIPAddress.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOWriteContext.h"

namespace bvNET {

namespace {

// Reads one number of dotted text the way strtoul does in base 10; a negative
// number wraps to a huge value, which the range check then refuses.
bool readOctet(const char* from, unsigned char& octet)
{
    // With no end pointer, the text after the digits is not checked here; fromString finds the
    // next part by the next dot.
    const unsigned long value = std::strtoul(from, nullptr, 10);
    if (value > 255) return false;
    octet = static_cast<unsigned char>(value);
    return true;
}

}  // namespace

IPv4Address::IPv4Address(bvIO::ReadState& rs) : IPv4Address(Zero)
{
    (void)rs;  // read() fills it
}

IPv4Address IPv4Address::fromString(const std::string& text)
{
    return fromString(text.c_str());
}

IPv4Address IPv4Address::fromString(const char* text)
{
    unsigned char octets[4];
    const char* part = text;
    if (!readOctet(part, octets[0])) return Zero;
    for (int i = 1; i < 4; ++i) {
        const char* dot = std::strchr(part, '.');
        if (!dot || dot[1] == '\0') return Zero;
        part = dot + 1;
        if (!readOctet(part, octets[i])) return Zero;
    }
    return IPv4Address(octets[0], octets[1], octets[2], octets[3]);
}

std::string IPv4Address::toString() const
{
    return std::to_string(m_octets[0]) + "." + std::to_string(m_octets[1]) + "." + std::to_string(m_octets[2]) +
           "." + std::to_string(m_octets[3]);
}

IPv4Address IPv4Address::fromNetworkOrderInt(unsigned int value)
{
    return IPv4Address(static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                       static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value));
}

unsigned int IPv4Address::toNetworkOrderInt() const
{
    return (static_cast<unsigned int>(m_octets[0]) << 24) | (static_cast<unsigned int>(m_octets[1]) << 16) |
           (static_cast<unsigned int>(m_octets[2]) << 8) | static_cast<unsigned int>(m_octets[3]);
}

bool IPv4Address::operator==(const IPv4Address& other) const
{
    return std::memcmp(m_octets, other.m_octets, sizeof m_octets) == 0;
}

// Read as one unsigned int, in the same first-octet-high order that write() uses.
void IPv4Address::read(bvIO::ReadState& rs)
{
    *this = fromNetworkOrderInt(rs.context.readUInt());
}

void IPv4Address::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeUInt(toNetworkOrderInt());
}

void swap(IPv4Address& a, IPv4Address& b)
{
    std::swap(a.m_octets, b.m_octets);
}

IPAddress::IPAddress(const IPv4Address& address) : m_kind(IPv4), m_ipv4(address) {}

IPAddress::IPAddress(bvIO::ReadState& rs) : m_kind(Unread), m_ipv4(IPv4Address::Zero)
{
    (void)rs;  // read() fills it
}

bool IPAddress::operator==(const IPAddress& other) const
{
    // Kinds must match. IPv4 compares the stored octets, and two IPv6 values are equal since none
    // is stored; any other kind, such as Unread, is never equal, even to itself.
    if (m_kind != other.m_kind) return false;
    if (m_kind == IPv4) return m_ipv4 == other.m_ipv4;
    return m_kind == IPv6;
}

void IPAddress::read(bvIO::ReadState& rs)
{
    m_kind = rs.context.readInt();
    // The IPv4 value is read whatever the kind, since write() always writes it.
    m_ipv4 = *rs.registry.readDirectObject<IPv4Address>(rs);
    // The room for an IPv6 value: always empty.
    rs.context.startSubMessage();
    rs.context.endSubMessage();
}

void IPAddress::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeInt(m_kind);
    wi.context.startSubMessage();
    m_ipv4.write(wi);
    wi.context.endSubMessage();
    wi.context.startSubMessage();
    wi.context.endSubMessage();
}

void swap(IPAddress& a, IPAddress& b)
{
    std::swap(a.m_kind, b.m_kind);
    swap(a.m_ipv4, b.m_ipv4);
}

Endpoint::Endpoint() : m_address(IPv4Address::Zero), m_port(0), m_protocol(IPProtocol::TCP) {}

Endpoint::Endpoint(const IPAddress& address, int port, IPProtocol::Code protocol)
    : m_address(address), m_port(port), m_protocol(protocol)
{
}

Endpoint::Endpoint(bvIO::ReadState& rs) : Endpoint()
{
    (void)rs;  // read() fills it
}

std::string Endpoint::toString() const
{
    // The protocol is left out, so endpoints that differ only in protocol print alike yet compare
    // unequal.
    return m_address.toString() + ":" + std::to_string(m_port);
}

bool Endpoint::operator==(const Endpoint& other) const
{
    return m_address == other.m_address && m_port == other.m_port && m_protocol == other.m_protocol;
}

void Endpoint::read(bvIO::ReadState& rs)
{
    m_address = *rs.registry.readDirectObject<IPAddress>(rs);
    m_port = rs.context.readInt();
    // A message without the protocol extension reads as TCP.
    rs.context.nextExtension();
    m_protocol = rs.context.isValidExtension() ? static_cast<IPProtocol::Code>(rs.context.readInt())
                                               : IPProtocol::TCP;
}

void Endpoint::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.startSubMessage();
    m_address.write(wi);
    wi.context.endSubMessage();
    wi.context.writeInt(m_port);
    wi.context.startExtension();  // closed by whoever ends the enclosing level
    wi.context.writeInt(m_protocol);
}

void swap(Endpoint& a, Endpoint& b)
{
    swap(a.m_address, b.m_address);
    std::swap(a.m_port, b.m_port);
    std::swap(a.m_protocol, b.m_protocol);
}

}  // namespace bvNET

namespace bvCOR {

template <>
std::string obfuscate<bvNET::IPv4Address>(const bvNET::IPv4Address& value)
{
    const std::string text = value.toString();
    return text.substr(0, text.find('.'));
}

}  // namespace bvCOR
