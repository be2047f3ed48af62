#pragma once

#include <cstdint>
#include <string>

#include <yajl/yajl_tree.h>

namespace bvAPI {

// Replies nested deeper are refused unparsed: the parser frees its tree by
// recursion, so a reply a million levels deep would overflow the stack.
const unsigned kMaxJsonDepth = 64;

// The tree of text, freed with yajl_tree_free; null with the reason in error
// when the text is no JSON or nests arrays and objects deeper than maxDepth.
yajl_val parseJson(const std::string& text, std::string& error, unsigned maxDepth = kMaxJsonDepth);

// Typed lookups of one key in a parsed reply: a value of another type counts as
// missing.

// The object under key, or null.
yajl_val jsonObject(yajl_val parent, const char* key);
// The object under key when it has at least one member, or null.
yajl_val jsonFilledObject(yajl_val parent, const char* key);
// The array under key, or null.
yajl_val jsonArray(yajl_val parent, const char* key);
// True and the text when key holds a string.
bool jsonString(yajl_val parent, const char* key, std::string& value);
// True and the integer reading when key holds a number: an integer as written,
// a fraction cut toward zero. A number beyond 64 bits counts as missing.
bool jsonInteger(yajl_val parent, const char* key, std::int64_t& value);
// True and the floating-point value when key holds a number (43 reads 43.0).
bool jsonDouble(yajl_val parent, const char* key, double& value);
// True and the number's text exactly as the reply wrote it when key holds a number.
bool jsonNumberText(yajl_val parent, const char* key, std::string& text);
// True only when key holds the JSON literal true; a string "true" or 1 is not.
bool jsonIsTrue(yajl_val parent, const char* key);
// The integer the JSON parser read for the number under key: a number that is
// not whole or does not fit reads as the largest (for negative numbers the
// smallest) 64-bit value. For fields where such numbers must fall out of range.
bool jsonParsedInteger(yajl_val parent, const char* key, long long& value);

}  // namespace bvAPI
