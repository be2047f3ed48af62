/*
 * Parses a dotted version text into signed 32-bit parts, which Version compares as a vector. The
 * text is split at each dot and every piece goes through parsePart. One bad piece leaves the
 * version empty.
 */
#include "components/update_framework/bvUPVersion.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace bvUP {

namespace {

// One part: an optional sign, then decimal digits only, within 32 bits.
bool parsePart(const std::string& part, std::int32_t& value)
{
    // digitsAt skips one leading sign, so "+" or "-" alone is refused.
    const size_t digitsAt = (!part.empty() && (part[0] == '+' || part[0] == '-')) ? 1 : 0;
    if (part.size() == digitsAt || part.find_first_not_of("0123456789", digitsAt) != std::string::npos)
        return false;
    // errno is cleared so that ERANGE reflects only this call. The digit check above means strtoll
    // consumes the whole part.
    errno = 0;
    const long long parsed = std::strtoll(part.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed < std::numeric_limits<std::int32_t>::min() ||
        parsed > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(parsed);
    return true;
}

}  // namespace

Version::Version(const std::string& text)
{
    if (text.empty())
        return;
    std::vector<std::int32_t> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        std::int32_t value = 0;
        if (!parsePart(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start), value))
            return;
        parts.push_back(value);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    // Parts are kept only after all of them pass, so "3.x" yields an empty version and not [3].
    m_parts.swap(parts);
}

}  // namespace bvUP
