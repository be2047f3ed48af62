#pragma once

#include <cstdint>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvPKG {

// Lower-case hexadecimal of `bytes`.
std::string toHex(const std::string& bytes);
// False unless `text` is an even number of hexadecimal digits (either case).
bool fromHex(const std::string& text, std::string& bytes);
// SHA-256 of `bytes` in lower-case hexadecimal.
std::string sha256Hex(const std::string& bytes);
// SHA-256 of the file opened from descriptor `fd` (read to its end) and its size.
bool sha256OfDescriptor(int fd, std::string& hexDigest, std::uint64_t& size);

}  // namespace bvPKG
