#pragma once

#include <string>

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOReadState.h"

namespace bvNET {

// An IPv4 address: four octets in address order (the first is written first in
// dotted text).
class IPv4Address
{
public:
    constexpr IPv4Address(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
        : m_octets{a, b, c, d}
    {
    }
    explicit IPv4Address(bvIO::ReadState& rs);

    static const IPv4Address Zero;       // 0.0.0.0
    static const IPv4Address Broadcast;  // 255.255.255.255
    static const IPv4Address LocalHost;  // 127.0.0.1

    // Dotted text, read as C strtoul reads each number (leading blanks and a sign
    // taken, leading zeros decimal, anything between a number and the next dot or
    // after the fourth number ignored). Text that does not give four numbers up
    // to 255 gives Zero.
    static IPv4Address fromString(const std::string& text);
    static IPv4Address fromString(const char* text);
    std::string toString() const;

    // The first octet in the most significant byte.
    static IPv4Address fromNetworkOrderInt(unsigned int value);
    unsigned int toNetworkOrderInt() const;

    bool operator==(const IPv4Address& other) const;
    bool operator!=(const IPv4Address& other) const { return !(*this == other); }

    // One unsigned number, as toNetworkOrderInt.
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

    friend void swap(IPv4Address& a, IPv4Address& b);

private:
    unsigned char m_octets[4];
};

constexpr IPv4Address IPv4Address::Zero(0, 0, 0, 0);
constexpr IPv4Address IPv4Address::Broadcast(255, 255, 255, 255);
constexpr IPv4Address IPv4Address::LocalHost(127, 0, 0, 1);

namespace IPProtocol {
// Transport protocols by their IANA numbers; other numbers pass through unchanged.
enum Code : int
{
    TCP = 6,
    UDP = 17,
};
}  // namespace IPProtocol

// An address of a kind; only IPv4 carries a value (an IPv6 address has no storage
// of its own and shows the stored IPv4 text).
class IPAddress
{
public:
    enum Kind
    {
        Unread = -1,
        IPv4 = 0,
        IPv6 = 1,
    };

    IPAddress(const IPv4Address& address);  // implicit, like the value it holds
    explicit IPAddress(bvIO::ReadState& rs);

    bool isIPv4() const { return m_kind == IPv4; }
    bool isIPv6() const { return m_kind == IPv6; }
    const IPv4Address& ipv4() const { return m_ipv4; }
    std::string toString() const { return m_ipv4.toString(); }

    // Same kind and, for IPv4, the same address; two IPv6 addresses are equal;
    // addresses of any other kind are never equal, not even to themselves.
    bool operator==(const IPAddress& other) const;
    bool operator!=(const IPAddress& other) const { return !(*this == other); }

    // The kind, a sub-message with the IPv4 address, and an empty sub-message.
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

    friend void swap(IPAddress& a, IPAddress& b);

private:
    int m_kind;
    IPv4Address m_ipv4;
};

// A server: address, port and transport protocol.
class Endpoint
{
public:
    Endpoint();  // 0.0.0.0, port 0, TCP
    Endpoint(const IPAddress& address, int port, IPProtocol::Code protocol);
    explicit Endpoint(bvIO::ReadState& rs);

    const IPAddress& ip() const { return m_address; }
    int port() const { return m_port; }
    IPProtocol::Code protocol() const { return m_protocol; }

    // "192.0.2.10:443"; the protocol is not shown.
    std::string toString() const;

    bool operator==(const Endpoint& other) const;
    bool operator!=(const Endpoint& other) const { return !(*this == other); }

    // A sub-message with the address, the port, then an extension with the
    // protocol; a document without the extension reads as TCP.
    void read(bvIO::ReadState& rs);
    void write(bvIO::BaseWriteInterface& wi) const;

    friend void swap(Endpoint& a, Endpoint& b);

private:
    IPAddress m_address;
    int m_port;
    IPProtocol::Code m_protocol;
};

}  // namespace bvNET

namespace bvCOR {

// A value's text cut short enough to log without naming it in full.
template <typename T>
std::string obfuscate(const T& value);

// Only the first octet: "192" for 192.0.2.10.
template <>
std::string obfuscate<bvNET::IPv4Address>(const bvNET::IPv4Address& value);

}  // namespace bvCOR
