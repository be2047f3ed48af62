/*
 * Computes and holds SHA-1 digests as 40 hexadecimal characters. An Encoder feeds bytes into one
 * boost SHA-1 state shared by its copies. digest() finishes a copy of that state, splits its five
 * 32-bit words into 20 bytes, most significant first, and fromDigestBytes writes them as
 * upper-case hex. fromString only validates text, equals ignores case, and toBytes parses the text
 * back into bytes.
 */
#include "components/core/bvCORSha1.h"

#include <boost/uuid/detail/sha1.hpp>

namespace bvCOR {

namespace {

constexpr std::size_t kDigestSize = 20;
constexpr const char* kHexDigits = "0123456789ABCDEF";

// The -1 for a non-hex character is what fromString and toBytes test to reject text.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// ASCII letters only, which covers every hex digit equals can meet.
char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

class Sha1::Encoder::Impl
{
public:
    boost::uuids::detail::sha1 state;
};

Sha1::Sha1() = default;

Sha1::Sha1(const std::string& data)
{
    *this = Encoder().update(data.data(), data.size()).digest();
}

Sha1::Sha1(const std::vector<std::uint8_t>& data)
{
    *this = Encoder().update(data).digest();
}

Sha1 Sha1::fromString(const std::string& text)
{
    Sha1 digest;
    // The length is checked before any character, so 39 or 41 digits give the empty digest at
    // once.
    if (text.size() != 2 * kDigestSize)
        return digest;
    for (char c : text) {
        if (hexValue(c) < 0)
            return digest;
    }
    // The text is kept in its given case; equals and toBytes accept either.
    digest.m_text = text;
    return digest;
}

Sha1 Sha1::fromDigestBytes(const std::uint8_t* bytes)
{
    Sha1 digest;
    digest.m_text.reserve(2 * kDigestSize);
    for (std::size_t i = 0; i < kDigestSize; ++i) {
        // For example, byte 0xA7 yields 'A' from its high nibble and '7' from its low one.
        digest.m_text.push_back(kHexDigits[bytes[i] >> 4]);
        digest.m_text.push_back(kHexDigits[bytes[i] & 0x0f]);
    }
    return digest;
}

void Sha1::swap(Sha1& other)
{
    m_text.swap(other.m_text);
}

bool Sha1::equals(const Sha1& other) const
{
    if (m_text.size() != other.m_text.size())
        return false;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        if (upper(m_text[i]) != upper(other.m_text[i]))
            return false;
    }
    return true;
}

bool Sha1::isEmpty() const
{
    return m_text.empty();
}

std::vector<std::uint8_t> Sha1::toBytes() const
{
    std::vector<std::uint8_t> bytes;
    // The empty digest, or any text of another length, gives an empty vector.
    if (m_text.size() != 2 * kDigestSize)
        return bytes;
    bytes.reserve(kDigestSize);
    for (std::size_t i = 0; i < kDigestSize; ++i) {
        const int high = hexValue(m_text[2 * i]);
        const int low = hexValue(m_text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::vector<std::uint8_t>();
        // For example, the pair "A7" gives 10 << 4 | 7 = 167.
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

Sha1::Encoder::Encoder() : m_impl(std::make_shared<Impl>())
{
}

Sha1::Encoder& Sha1::Encoder::update(const std::vector<std::uint8_t>& data)
{
    return update(data.data(), data.size());
}

Sha1::Encoder& Sha1::Encoder::update(const std::string& data)
{
    return update(data.data(), data.size());
}

Sha1::Encoder& Sha1::Encoder::update(const void* data, std::size_t size)
{
    // A zero-length piece never reaches the hash state.
    if (size > 0)
        m_impl->state.process_bytes(data, size);
    return *this;
}

Sha1 Sha1::Encoder::digest() const
{
    // Finishing consumes a state, so finish a copy and keep the running one.
    boost::uuids::detail::sha1 finished = m_impl->state;
    boost::uuids::detail::sha1::digest_type words;
    finished.get_digest(words);
    std::uint8_t bytes[kDigestSize];
    // With b = 0 the shift is 24, so word 0x67452301 becomes the bytes 67 45 23 01.
    for (std::size_t i = 0; i < 5; ++i) {
        for (std::size_t b = 0; b < 4; ++b)
            bytes[4 * i + b] = static_cast<std::uint8_t>(words[i] >> (24 - 8 * b));
    }
    return Sha1::fromDigestBytes(bytes);
}

}  // namespace bvCOR
