/*
 * Bounded substring search: memcmp tries each offset while n still covers the whole needle; with n
 * 5 and a 3-character needle, offsets 0 to 2.
 */
#include "components/core/thread/bvCORStrnstr.h"

#include <cstring>

namespace bvCOR {

const char* strnstr(const char* haystack, const char* needle, unsigned long n)
{
    const unsigned long length = std::strlen(needle);
    for (; n >= length; ++haystack, --n)
        if (std::memcmp(haystack, needle, length) == 0) return haystack;
    return nullptr;
}

char* strnstr(char* haystack, const char* needle, unsigned long n)
{
    return const_cast<char*>(strnstr(static_cast<const char*>(haystack), needle, n));
}

}  // namespace bvCOR
