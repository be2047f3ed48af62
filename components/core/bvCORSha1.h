#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bvCOR {

// A SHA-1 digest held as text: 40 upper-case hexadecimal digits, or empty for
// "no digest". Digests compare equal when their texts match ignoring case, so a
// digest published in lower case equals the one computed here.
class Sha1
{
public:
    class Encoder;

    // The empty digest (not the digest of no data).
    Sha1();
    // The digest of every byte of `data`, embedded zero bytes included.
    explicit Sha1(const std::string& data);
    explicit Sha1(const std::vector<std::uint8_t>& data);
    // A digest given as text (a published one, say): kept as it is when it is
    // exactly 40 hexadecimal digits in either case, else the empty digest.
    static Sha1 fromString(const std::string& text);

    void swap(Sha1& other);

    const std::string& str() const { return m_text; }
    bool equals(const Sha1& other) const;
    bool isEmpty() const;
    // The 20 digest bytes; empty for the empty digest.
    std::vector<std::uint8_t> toBytes() const;
    // The first five digits, enough to tell digests apart in a log line; empty
    // for the empty digest.
    std::string shortString() const { return m_text.substr(0, 5); }

    bool operator==(const Sha1& other) const { return equals(other); }
    bool operator!=(const Sha1& other) const { return !equals(other); }

private:
    friend class Encoder;
    static Sha1 fromDigestBytes(const std::uint8_t* bytes);

    std::string m_text;
};

// Computes a digest over data that arrives in pieces. Copies share one running
// state. digest() leaves the state as it is, so more data can follow.
class Sha1::Encoder
{
public:
    Encoder();

    Encoder& update(const std::vector<std::uint8_t>& data);
    // Every byte of the string, embedded zero bytes included.
    Encoder& update(const std::string& data);
    Encoder& update(const void* data, std::size_t size);
    Sha1 digest() const;

private:
    class Impl;
    std::shared_ptr<Impl> m_impl;
};

}  // namespace bvCOR
