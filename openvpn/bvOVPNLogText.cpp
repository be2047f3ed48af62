/*
 * Makes text from OpenVPN fit for a log line: escapeForLog writes control bytes, DEL and backslash
 * as \xHH, excerptForLog escapes at most maxBytes and adds the full length, and isPrintableUtf8
 * accepts only well-formed UTF-8 without control characters.
 */
#include "openvpn/bvOVPNLogText.h"

#include <cstdint>

namespace bvOVPN {

std::string escapeForLog(const std::string& text)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Escaping the backslash keeps the output unambiguous: input text \x41 becomes \x5cx41,
        // and a newline byte 0x0a becomes \x0a.
        if (byte < 0x20 || byte == 0x7f || byte == '\\') {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

std::string excerptForLog(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return escapeForLog(text);
    // The appended count is the whole text's size, so the reader sees how much was dropped.
    return escapeForLog(text.substr(0, maxBytes)) + "... (" + std::to_string(text.size()) + " bytes)";
}

bool isPrintableUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t code = 0;
        std::size_t length = 0;
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            code = lead & 0x1f;
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            code = lead & 0x0f;
            length = 3;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            code = lead & 0x07;
            length = 4;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            // Each continuation byte adds six bits: 0xc3 0xa9 gives (0x03 << 6) | 0x29 = 0xe9.
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static const std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
        // C0 controls, DEL and C1 controls 0x80-0x9f are rejected, so 0xe9 passes.
        if (code < 0x20 || (code >= 0x7f && code <= 0x9f)) return false;
        i += length;
    }
    return true;
}

}  // namespace bvOVPN
