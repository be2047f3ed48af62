#pragma once

#include <array>
#include <string>

namespace bvNET {

// A six-byte hardware address in transmission order: byte 0 is the first on the
// wire and the first pair of the text form. All zero means "no address".
class MacAddress
{
public:
    using Bytes = std::array<unsigned char, 6>;

    MacAddress();
    explicit MacAddress(const Bytes& bytes);

    const Bytes& bytes() const { return m_bytes; }
    // True when at least one byte is not zero.
    bool isValid() const;
    // "00:1c:42:0a:ff:03" (lower case, always 17 characters); "" for the zero address.
    std::string toString() const;
    // Parses six colon-separated parts of two hexadecimal digits each (either case);
    // any other text gives the zero address.
    static MacAddress fromString(const std::string& text);

    bool operator==(const MacAddress& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const MacAddress& other) const { return m_bytes != other.m_bytes; }

private:
    Bytes m_bytes;
};

}  // namespace bvNET
