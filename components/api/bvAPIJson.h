#pragma once

#include <cstdint>
#include <string>

#include <yajl/yajl_tree.h>

namespace bvAPI {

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
// True only when key holds the literal true (not "true", not 1).
bool jsonTrue(yajl_val parent, const char* key);
// True and the value when key holds a number.
bool jsonDouble(yajl_val parent, const char* key, double& value);
// True and the value when key holds a whole number that fits 64 bits.
bool jsonInt64(yajl_val parent, const char* key, std::int64_t& value);
// True and the number's text as the reply wrote it when key holds a number.
bool jsonNumberText(yajl_val parent, const char* key, std::string& text);

}  // namespace bvAPI
