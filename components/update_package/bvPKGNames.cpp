/*
 * Checks that bytes are well-formed UTF-8, and that a name is a plain relative path of such bytes
 * with bounded length, no control characters or backslashes, and no empty, "." or ".." parts. The
 * manifest uses the name check for every listed file.
 */
#include "components/update_package/bvPKGNames.h"

namespace bvPKG {

bool isValidUtf8(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned long codePoint = 0;
        // ASCII bytes need no further checks.
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            codePoint = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off at the end of the text fails.
        if (bytes.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = codePoint << 6 | (next & 0x3F);
        }
        static const unsigned long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // An overlong form falls below the smallest code point for its length. For example, C0 80
        // decodes to 0, which is below 0x80, and F4 90 80 80 exceeds 0x10FFFF.
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

bool isPlainRelativeName(const std::string& name, bool folder)
{
    std::string path = name;
    if (folder) {
        // A folder's trailing '/' is required and dropped. "a/" then checks as "a", but "a//"
        // leaves "a/", whose empty last part fails.
        if (path.empty() || path.back() != '/') return false;
        path.pop_back();
    }
    // The length limits apply after the folder slash is removed.
    if (path.empty() || path.size() > kMaxNameBytes || !isValidUtf8(path)) return false;
    for (const char c : path) {
        const unsigned char b = static_cast<unsigned char>(c);
        // Bytes 0x00 to 0x1F and 0x7F are refused. Bytes above 0x7F are allowed, since they passed
        // the UTF-8 check.
        if (b < 0x20 || b == 0x7F || c == '\\') return false;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A leading '/' makes the first part empty, so "/a" fails, as do "a//b" and "a/./b".
        if (part.empty() || part == "." || part == ".." || part.size() > kMaxNamePartBytes) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

}  // namespace bvPKG
