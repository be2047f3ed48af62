/*
 * Provides hexadecimal encoding and SHA-256 digests through OpenSSL's EVP interface. A digest can
 * be taken of an in-memory string in one call, or of a file descriptor streamed in 64 KiB reads.
 * toHex writes lower case and fromHex accepts either case, so digests compared as text must both
 * be lower case.
 */
#include "components/update_package/bvPKGDigest.h"

#include <errno.h>
#include <unistd.h>

#include <memory>

#include <openssl/evp.h>

namespace bvPKG {

namespace {

// Lets unique_ptr free the digest context on every return path of sha256OfDescriptor.
struct MdCtxDeleter
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Maps one hex digit to 0 to 15; -1 marks anything else, and fromHex treats that as failure.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string toHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const unsigned char b = static_cast<unsigned char>(byte);
        // For example, byte 0xA7 gives digits[10], 'a', then digits[7], '7', making "a7".
        text += digits[b >> 4];
        text += digits[b & 0xF];
    }
    return text;
}

bool fromHex(const std::string& text, std::string& bytes)
{
    if (text.size() % 2 != 0) return false;
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexValue(text[i]);
        const int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // For example, "3F" gives 3 << 4 | 15, which is 0x3F.
        out += static_cast<char>(high << 4 | low);
    }
    // bytes is replaced only on success; an odd length or a non-hex digit leaves it untouched.
    bytes.swap(out);
    return true;
}

std::string sha256Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An OpenSSL failure yields an empty string, never a partial digest.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return std::string();
    return toHex(std::string(reinterpret_cast<const char*>(digest), length));
}

bool sha256OfDescriptor(int fd, std::string& hexDigest, std::uint64_t& size)
{
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return false;
    char buffer[64 * 1024];
    // size counts the bytes hashed. On failure hexDigest is left unchanged, but size may hold a
    // partial count.
    size = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried, not treated as an error.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // Zero marks end of file. Hashing covers the bytes from the descriptor's current offset
        // onward.
        if (n == 0) break;
        if (EVP_DigestUpdate(ctx.get(), buffer, static_cast<std::size_t>(n)) != 1) return false;
        size += static_cast<std::uint64_t>(n);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return false;
    hexDigest = toHex(std::string(reinterpret_cast<const char*>(digest), length));
    return true;
}

}  // namespace bvPKG
