#pragma once

#include <string>

#include <yajl/yajl_tree.h>

namespace bvAPI {

// Typed lookups of one key in a parsed reply: a value of another type counts as
// missing.

// The object under key, or null.
yajl_val jsonObject(yajl_val parent, const char* key);
// True and the text when key holds a string.
bool jsonString(yajl_val parent, const char* key, std::string& value);
// The array under key, or null.
yajl_val jsonArray(yajl_val parent, const char* key);
// True and the number's integer value when key holds a number. A number that is
// not whole or does not fit reads as the largest (for negative numbers the
// smallest) 64-bit value.
bool jsonInteger(yajl_val parent, const char* key, long long& value);

}  // namespace bvAPI
