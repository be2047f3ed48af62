#pragma once

#include <string>

namespace bvPKG {

// The longest name a package may hold, and the longest part of one.
constexpr std::size_t kMaxNameBytes = 1024;
constexpr std::size_t kMaxNamePartBytes = 255;

// True when `bytes` is well-formed UTF-8 (shortest forms, no surrogates).
bool isValidUtf8(const std::string& bytes);

// A name that can only mean one place below the folder it is relative to:
// UTF-8 without control characters or backslashes, parts separated by single
// "/", none of them empty, "." or "..", no leading "/". A trailing "/" (a
// folder) is allowed only when `folder` is true, and then required.
bool isPlainRelativeName(const std::string& name, bool folder = false);

}  // namespace bvPKG
