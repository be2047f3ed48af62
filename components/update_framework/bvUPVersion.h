#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bvUP {

// A dotted version number such as 3.9.665. Ordered part by part; a version that
// is a prefix of another is the smaller one, so 3.9 < 3.9.0 < 3.10. A text with
// any part that is not a decimal 32-bit integer (letters, blanks, an empty part
// as in "3.9." or "1..2") gives the empty version, which is lower than any other.
class Version
{
public:
    Version() = default;
    explicit Version(const std::string& text);

    bool isEmpty() const { return m_parts.empty(); }
    explicit operator bool() const { return !isEmpty(); }
    const std::vector<std::int32_t>& parts() const { return m_parts; }

    bool operator==(const Version& other) const { return m_parts == other.m_parts; }
    bool operator!=(const Version& other) const { return !(*this == other); }
    bool operator<(const Version& other) const { return m_parts < other.m_parts; }
    bool operator<=(const Version& other) const { return !(other < *this); }
    bool operator>(const Version& other) const { return other < *this; }
    bool operator>=(const Version& other) const { return !(*this < other); }

    bool operator==(const std::string& text) const { return *this == Version(text); }
    bool operator!=(const std::string& text) const { return *this != Version(text); }
    bool operator<(const std::string& text) const { return *this < Version(text); }
    bool operator<=(const std::string& text) const { return *this <= Version(text); }
    bool operator>(const std::string& text) const { return *this > Version(text); }
    bool operator>=(const std::string& text) const { return *this >= Version(text); }

private:
    std::vector<std::int32_t> m_parts;
};

}  // namespace bvUP
