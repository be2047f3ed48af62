/*
 * Derives AES-256-CBC keys from pass phrases, then encrypts, decrypts and hashes with OpenSSL.
 * keyMaterial either uses the pass phrase as it is, or cuts the text from wrapPassPhrase down to
 * the pass phrase's length. aes_init turns that material into a key and vector for a fresh
 * context, and the update and final steps then run over the whole buffer at once. Secrets are held
 * in SecretText and in local arrays that are wiped before they are freed. A failure at any step
 * gives an empty pointer or a negative code.
 */
#include "components/io/bvIOAes.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace bvIO {

// Example: "ab" sums 97+98=195, so the default factors give 1544205 and 20422155, and the text is
// "1544205ab20422155". Bytes of 0x80 and above count as negative, so the sum and both numbers may
// carry a minus sign.
bool wrapPassPhrase(const std::string& passPhrase, const KeyWrapping& wrapping, std::string& wrapped)
{
    wrapped.clear();
    if (passPhrase.empty()) return true;
    long long sum = 0;
    for (char c : passPhrase) sum += static_cast<signed char>(c);  // cannot overflow: bounded by the string size
    long long leading = 0;
    long long trailing = 0;
    // __builtin_mul_overflow reports an overflow instead of wrapping; in that case wrapped stays
    // cleared.
    if (__builtin_mul_overflow(sum, wrapping.leadingFactor, &leading) ||
        __builtin_mul_overflow(sum, wrapping.trailingFactor, &trailing))
        return false;
    wrapped = std::to_string(leading) + passPhrase + std::to_string(trailing);
    return true;
}

}  // namespace bvIO

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// Wipes a secret held in a std::string before it goes.
struct SecretText
{
    std::string text;
    ~SecretText()
    {
        if (!text.empty()) OPENSSL_cleanse(&text[0], text.size());
    }
};

// The key material of a pass phrase: the first L bytes of its wrapped text, or
// the pass phrase itself. False when it cannot be built.
bool keyMaterial(const unsigned char* passPhrase, bool wrapped, const bvIO::KeyWrapping& wrapping, SecretText& out)
{
    if (!passPhrase) return false;
    SecretText plain;
    // Copies up to the first NUL, so L is the length of the C string.
    plain.text = reinterpret_cast<const char*>(passPhrase);
    if (!wrapped) {
        out.text = plain.text;
        return true;
    }
    SecretText full;
    if (!bvIO::wrapPassPhrase(plain.text, wrapping, full.text)) return false;
    // With "ab" and the default factors this keeps "15", the first two characters of the leading
    // number.
    out.text = full.text.substr(0, plain.text.size());
    return true;
}

bool validLength(const int* length)
{
    // Rejects null and negative lengths, and any length where length plus one maximal block would
    // overflow int when the output buffer is sized.
    return length && *length >= 0 && *length <= INT_MAX - EVP_MAX_BLOCK_LENGTH;
}

}  // namespace

int aes_init(const unsigned char* keyMaterial, int keyMaterialLength, EVP_CIPHER_CTX* encryptContext,
             EVP_CIPHER_CTX* decryptContext)
{
    unsigned char key[EVP_MAX_KEY_LENGTH];
    unsigned char iv[EVP_MAX_IV_LENGTH];
    // Uses no salt, SHA-1 and 5 rounds, and fills both key and vector. The result is the key
    // length in bytes: 32 for AES-256, or 0 on failure.
    const int keySize = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), nullptr, keyMaterial, keyMaterialLength, 5,
                                       key, iv);
    int result = 0;
    if (keySize != 32) {
        std::printf("Key size is %d bits - should be 256 bits\n", keySize * 8);
        result = -1;
    } else if ((encryptContext && EVP_EncryptInit_ex(encryptContext, EVP_aes_256_cbc(), nullptr, key, iv) != 1) ||
               (decryptContext && EVP_DecryptInit_ex(decryptContext, EVP_aes_256_cbc(), nullptr, key, iv) != 1)) {
        result = -1;
    }
    // Wiped on every path, whether the setup succeeded or failed.
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(iv, sizeof iv);
    return result;
}

boost::shared_array<unsigned char> AesDoEncrypt(const unsigned char* passPhrase, unsigned char* data, int* length,
                                                const bvIO::KeyWrapping& wrapping)
{
    SecretText material;
    // A zero length with null data is let through; it encrypts to a single 16-byte padding block.
    if (!validLength(length) || (*length > 0 && !data) || !keyMaterial(passPhrase, true, wrapping, material))
        return {};
    CipherContext context = newContext();
    if (!context || aes_init(reinterpret_cast<const unsigned char*>(material.text.data()),
                             static_cast<int>(material.text.size()), context.get(), nullptr) != 0)
        return {};
    // Padding adds 1 to 16 bytes, so length plus EVP_MAX_BLOCK_LENGTH always fits: 20 bytes become
    // 32, and 16 bytes also become 32.
    boost::shared_array<unsigned char> out(new unsigned char[*length + EVP_MAX_BLOCK_LENGTH]);
    int updated = 0;
    int finished = 0;
    if (EVP_EncryptUpdate(context.get(), out.get(), &updated, data, *length) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.get() + updated, &finished) != 1)
        return {};
    *length = updated + finished;
    return out;
}

boost::shared_array<unsigned char> AesDoDecrypt(const unsigned char* passPhrase, unsigned char* data, int* length,
                                                const bvIO::KeyWrapping& wrapping)
{
    return AesDoDecryptSaltOptional(passPhrase, data, length, true, wrapping);
}

boost::shared_array<unsigned char> AesDoDecryptNoSalt(const unsigned char* passPhrase, unsigned char* data,
                                                      int* length)
{
    return AesDoDecryptSaltOptional(passPhrase, data, length, false);
}

boost::shared_array<unsigned char> AesDoDecryptSaltOptional(const unsigned char* passPhrase, unsigned char* data,
                                                            int* length, bool wrapped,
                                                            const bvIO::KeyWrapping& wrapping)
{
    SecretText material;
    if (!validLength(length) || (*length > 0 && !data) || !keyMaterial(passPhrase, wrapped, wrapping, material))
        return {};
    CipherContext context = newContext();
    if (!context || aes_init(reinterpret_cast<const unsigned char*>(material.text.data()),
                             static_cast<int>(material.text.size()), nullptr, context.get()) != 0)
        return {};
    // One block more than the input: the cipher may hold back a block in update.
    const int capacity = *length + EVP_MAX_BLOCK_LENGTH;
    boost::shared_array<unsigned char> out(new unsigned char[capacity]);
    int updated = 0;
    int finished = 0;
    // The final step checks the padding: without it a wrong pass phrase or a
    // damaged file would hand back plausible-looking partial plain text.
    if (EVP_DecryptUpdate(context.get(), out.get(), &updated, data, *length) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out.get() + updated, &finished) != 1) {
        // Update may already have written decrypted bytes, so the buffer is wiped before it is
        // freed.
        OPENSSL_cleanse(out.get(), capacity);
        return {};
    }
    *length = updated + finished;
    return out;
}

int SHA1String(const char* text, char* digest)
{
    if (!text || !digest) return -4;
    unsigned char hash[SHA_DIGEST_LENGTH];
    unsigned int hashLength = 0;
    if (EVP_Digest(text, std::strlen(text), hash, &hashLength, EVP_sha1(), nullptr) != 1 ||
        hashLength != SHA_DIGEST_LENGTH)
        return -4;
    // Each call writes two digits and a NUL at offset 2i. The next call overwrites that NUL, so
    // only the last one remains, at digest[40].
    for (unsigned int i = 0; i < hashLength; ++i) std::snprintf(digest + 2 * i, 3, "%02X", hash[i]);
    return 1;
}

int HashString(const char* text, char* digest, const bvIO::KeyWrapping& wrapping)
{
    // Unlike SHA1String, this rejects an empty text.
    if (!text || !digest || *text == '\0') return -4;
    SecretText wrapped;
    if (!bvIO::wrapPassPhrase(text, wrapping, wrapped.text)) return -4;
    return SHA1String(wrapped.text.c_str(), digest);
}
