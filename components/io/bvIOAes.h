#pragma once

// AES-256-CBC over a pass phrase, and SHA-1 digest texts.
//
// Key and initialisation vector come from EVP_BytesToKey (SHA-1, no salt, 5
// rounds) over key material built from the pass phrase, so equal pass phrases
// always give equal keys: the encrypted account file carries no header, salt or
// stored vector. The key material is the first L bytes (L the pass phrase's
// length) of the wrapped text "<leading><pass phrase><trailing>", whose two
// numbers come from the sum of the pass phrase's bytes and the two wrapping
// factors. Files already written depend on exactly this; only the factors are
// configurable, and files can only be read back with the factors they were
// written with.

#include <string>

#include <boost/shared_array.hpp>
#include <openssl/evp.h>

namespace bvIO {

// The two factors that turn the pass phrase's byte sum into the wrapped text's
// numbers. They are settings: the defaults are the built-in values.
struct KeyWrapping
{
    long long leadingFactor = 7919;
    long long trailingFactor = 104729;
};

// Builds "<sum*leadingFactor><passPhrase><sum*trailingFactor>" with the bytes of
// the pass phrase summed as signed 8-bit values. An empty pass phrase gives an
// empty text. Returns false (and leaves `wrapped` empty) when a number does not
// fit 64 bits, which only absurd factors or pass phrases can cause.
bool wrapPassPhrase(const std::string& passPhrase, const KeyWrapping& wrapping, std::string& wrapped);

}  // namespace bvIO

// All lengths are in bytes. Each function returns an empty pointer when the key
// derivation fails, the length is out of range or, for decryption, the data is not
// what this pass phrase encrypted (the final padding block is checked: a wrong
// pass phrase or damaged data never yields partial plain text).

// Encrypts *length bytes under the wrapped key material of the NUL-terminated
// pass phrase; the result holds *length rounded up to the next multiple of 16
// (always at least one byte of padding) and *length is set to that size.
boost::shared_array<unsigned char> AesDoEncrypt(const unsigned char* passPhrase, unsigned char* data, int* length,
                                                const bvIO::KeyWrapping& wrapping = bvIO::KeyWrapping());

// AesDoDecryptSaltOptional with the wrapped key material.
boost::shared_array<unsigned char> AesDoDecrypt(const unsigned char* passPhrase, unsigned char* data, int* length,
                                                const bvIO::KeyWrapping& wrapping = bvIO::KeyWrapping());

// AesDoDecryptSaltOptional with the pass phrase itself as key material.
boost::shared_array<unsigned char> AesDoDecryptNoSalt(const unsigned char* passPhrase, unsigned char* data,
                                                      int* length);

// Decrypts *length bytes and sets *length to the number of plain bytes.
boost::shared_array<unsigned char> AesDoDecryptSaltOptional(const unsigned char* passPhrase, unsigned char* data,
                                                            int* length, bool wrapped,
                                                            const bvIO::KeyWrapping& wrapping = bvIO::KeyWrapping());

// Derives key and vector from the key material and initialises whichever of the
// two contexts is not null. 0 on success, -1 on failure.
int aes_init(const unsigned char* keyMaterial, int keyMaterialLength, EVP_CIPHER_CTX* encryptContext,
             EVP_CIPHER_CTX* decryptContext);

// The SHA-1 of the text's bytes as 40 upper-case hex digits and a NUL, into a
// buffer of at least 41 bytes. 1 on success, -4 when a pointer is null.
int SHA1String(const char* text, char* digest);

// SHA1String of the text's whole wrapped form. 1 on success, -4 when a pointer
// is null or the text is empty (or cannot be wrapped).
int HashString(const char* text, char* digest, const bvIO::KeyWrapping& wrapping = bvIO::KeyWrapping());
