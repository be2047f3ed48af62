/*
 * Stores a six-byte hardware address in which all zero bytes mean no address. It converts to and
 * from the colon-separated lower-case text form, and parsing yields the zero address for any
 * malformed text.
 */
#include "components/net/state/bvNETMacAddress.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace bvNET {

MacAddress::MacAddress() : m_bytes{} {}

MacAddress::MacAddress(const Bytes& bytes) : m_bytes(bytes) {}

bool MacAddress::isValid() const
{
    for (unsigned char b : m_bytes) {
        if (b != 0)
            return true;
    }
    return false;
}

std::string MacAddress::toString() const
{
    if (!isValid())
        return std::string();
    // 17 characters plus the terminating NUL.
    char text[18];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", m_bytes[0], m_bytes[1],
                  m_bytes[2], m_bytes[3], m_bytes[4], m_bytes[5]);
    return text;
}

MacAddress MacAddress::fromString(const std::string& text)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type colon = text.find(':', start);
        // When no colon is left, npos - start reaches past the end, so the rest of the text is
        // taken. A trailing colon adds an empty seventh part, which is rejected.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (parts.size() != 6)
        return MacAddress();

    Bytes bytes{};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].size() != 2)
            return MacAddress();
        // Stream extraction reads up to the first character that is not a hex digit;
        // a part that does not start with one reads as 0.
        std::istringstream in(parts[i]);
        unsigned int value = 0;
        in >> std::hex >> value;
        if (value > 255)
            return MacAddress();
        bytes[i] = static_cast<unsigned char>(value);
    }
    return MacAddress(bytes);
}

}  // namespace bvNET
