#pragma once

namespace bvCOR {

// The first place where `needle` occurs entirely within the first `n` characters
// of `haystack`, or null. Bounded by `n` only, not by a zero inside `haystack`,
// so callers pass the number of valid characters of a buffer that need not be
// terminated. An empty needle is found at the start.
const char* strnstr(const char* haystack, const char* needle, unsigned long n);
char* strnstr(char* haystack, const char* needle, unsigned long n);

}  // namespace bvCOR
