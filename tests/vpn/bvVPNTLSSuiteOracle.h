#pragma once

// What OpenSSL makes of a "tls-cipher" list, each suite judged by OpenSSL's own
// description of it (key exchange, authentication, cipher, MAC), not by its name
// as the helper's filter does. Header-only: the cipher fuzz target uses it too.

#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/ssl.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace bvVPNTest {

// Forward secrecy, a certificate, a 128-bit block cipher or ChaCha20-Poly1305,
// a SHA-1 or SHA-2 MAC where the cipher brings none, and no 64-bit CCM tag.
inline bool isSoundSuite(const SSL_CIPHER* suite)
{
    const int kx = SSL_CIPHER_get_kx_nid(suite);
    const int auth = SSL_CIPHER_get_auth_nid(suite);
    const int cipher = SSL_CIPHER_get_cipher_nid(suite);
    const int digest = SSL_CIPHER_get_digest_nid(suite);
    const auto oneOf = [](int nid, std::initializer_list<int> nids) {
        for (const int n : nids)
            if (n == nid) return true;
        return false;
    };
    if (!oneOf(kx, {NID_kx_ecdhe, NID_kx_dhe}) || !oneOf(auth, {NID_auth_rsa, NID_auth_ecdsa, NID_auth_dss}))
        return false;
    if (SSL_CIPHER_get_bits(suite, nullptr) < 128 || std::strstr(SSL_CIPHER_get_name(suite), "CCM8")) return false;
    const bool aead = oneOf(cipher, {NID_aes_128_gcm, NID_aes_256_gcm, NID_aes_128_ccm, NID_aes_256_ccm,
                                     NID_aria_128_gcm, NID_aria_256_gcm, NID_chacha20_poly1305});
    const bool block = oneOf(cipher, {NID_aes_128_cbc, NID_aes_256_cbc, NID_camellia_128_cbc, NID_camellia_256_cbc});
    return (aead && digest == NID_undef) || (block && oneOf(digest, {NID_sha1, NID_sha256, NID_sha384}));
}

struct SuitesTaken
{
    std::vector<std::string> sound;
    std::vector<std::string> broken;
};

// The TLS 1.2 and older suites OpenSSL takes from `list` (in its own spelling),
// sorted by the judgement above; none at all when it refuses the list. Read as
// OpenVPN reads it, into a context of its own: a list may change the context it
// is read into for every later one (SUITEB128 does).
inline SuitesTaken suitesOpenSSLTakes(const std::string& list)
{
    struct Context
    {
        SSL_CTX* const context = SSL_CTX_new(TLS_method());
        ~Context() { SSL_CTX_free(context); }
    };
    const Context probe;
    SuitesTaken taken;
    if (probe.context && SSL_CTX_set_cipher_list(probe.context, list.c_str()) == 1) {
        STACK_OF(SSL_CIPHER)* ciphers = SSL_CTX_get_ciphers(probe.context);
        for (int i = 0; i < sk_SSL_CIPHER_num(ciphers); ++i) {
            const SSL_CIPHER* suite = sk_SSL_CIPHER_value(ciphers, i);
            if (std::strcmp(SSL_CIPHER_get_version(suite), "TLSv1.3") == 0) continue;
            (isSoundSuite(suite) ? taken.sound : taken.broken).push_back(SSL_CIPHER_get_name(suite));
        }
    }
    ERR_clear_error();
    return taken;
}

}  // namespace bvVPNTest
