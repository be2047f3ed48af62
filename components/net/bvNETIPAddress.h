#pragma once
// Stand-in until the address values land from their own branch; replaced on merge.
#include <arpa/inet.h>
#include <string>

namespace bvNET {

class IPv4Address
{
public:
    IPv4Address(unsigned char a = 0, unsigned char b = 0, unsigned char c = 0, unsigned char d = 0)
        : m_o{a, b, c, d} {}
    static IPv4Address fromString(const std::string& text)
    {
        in_addr a{};
        if (inet_pton(AF_INET, text.c_str(), &a) != 1)
            return IPv4Address();
        return fromNetworkOrderInt(ntohl(a.s_addr));
    }
    static IPv4Address fromNetworkOrderInt(unsigned int v)
    {
        return IPv4Address(v >> 24, (v >> 16) & 255, (v >> 8) & 255, v & 255);
    }
    unsigned int toNetworkOrderInt() const
    {
        return (unsigned(m_o[0]) << 24) | (unsigned(m_o[1]) << 16) | (unsigned(m_o[2]) << 8) | m_o[3];
    }
    std::string toString() const
    {
        return std::to_string(m_o[0]) + "." + std::to_string(m_o[1]) + "." + std::to_string(m_o[2]) + "." +
               std::to_string(m_o[3]);
    }
    bool operator==(const IPv4Address& o) const { return toNetworkOrderInt() == o.toNetworkOrderInt(); }
    bool operator!=(const IPv4Address& o) const { return !(*this == o); }
    static const IPv4Address Zero;

private:
    unsigned char m_o[4];
};
inline const IPv4Address IPv4Address::Zero{};

class IPAddress
{
public:
    IPAddress(const IPv4Address& a) : m_kind(0), m_ipv4(a) {}
    bool isIPv4() const { return m_kind == 0; }
    const IPv4Address& ipv4() const { return m_ipv4; }
    std::string toString() const { return m_ipv4.toString(); }
    bool operator==(const IPAddress& o) const { return m_kind == o.m_kind && m_ipv4 == o.m_ipv4; }

private:
    int m_kind;
    IPv4Address m_ipv4;
};

}  // namespace bvNET
