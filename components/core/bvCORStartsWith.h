#pragma once

#include <string>

namespace bvCOR {

// Whether `text` begins with `prefix`, byte for byte.
inline bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace bvCOR
