/*
 * Reads and writes the two-line package signature file, checks version strings, and builds the
 * statement a package signature covers. parse() is strict: it accepts exactly one spelling of each
 * line. packageStatement() binds the signed version to the SHA-256 of the manifest bytes.
 * PublicKey wraps an OpenSSL Ed25519 key that verify() uses to check 64-byte signatures over such
 * statements.
 */
#include "components/update_package/bvPKGSignature.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "components/update_package/bvPKGDigest.h"

namespace bvPKG {

namespace {

// Each key ends in its separating space, so valueAfter returns the value with no space in front of
// it.
const char* const kVersionKey = "version ";
const char* const kSignatureKey = "signature ";

// Splits a version into at most four numbers. "1.2.3" gives {1,2,3}, while "1..2", ".1", "1." and
// "1.2.3.4.5" all fail. Nine digits at most keep each part within std::stoul's range, so it never
// throws here.
bool versionParts(const std::string& text, std::vector<unsigned long>& parts)
{
    parts.clear();
    if (text.empty() || text.back() == '.') return false;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        parts.push_back(std::stoul(part));
        // The fifth part is rejected after it is pushed, so a version of exactly four parts still
        // passes.
        if (parts.size() > 4) return false;
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

// The rest of `line` after `key`, when the line starts with it.
bool valueAfter(const std::string& line, const char* key, std::string& value)
{
    const std::string prefix(key);
    // A line shorter than the key compares unequal and is refused.
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    value = line.substr(prefix.size());
    return true;
}

}  // namespace

bool SignatureFile::parse(const std::string& text, SignatureFile& file)
{
    // The file must end in a newline, so both finds below find one; firstEnd is never npos.
    if (text.size() > kMaxBytes || text.empty() || text.back() != '\n') return false;
    const std::string::size_type firstEnd = text.find('\n');
    if (firstEnd + 1 == text.size()) return false;  // one line only
    const std::string::size_type secondEnd = text.find('\n', firstEnd + 1);
    // With a final newline, the second line's end must be the last character of the text, so a
    // third line fails here.
    if (secondEnd + 1 != text.size()) return false;  // more than two lines
    std::string version;
    std::string hexSignature;
    std::string signature;
    if (!valueAfter(text.substr(0, firstEnd), kVersionKey, version) || !isVersion(version) ||
        !valueAfter(text.substr(firstEnd + 1, secondEnd - firstEnd - 1), kSignatureKey, hexSignature))
        return false;
    // One spelling only, so that a file has one reading whatever reads it.
    if (hexSignature.find_first_not_of("0123456789abcdef") != std::string::npos ||
        !fromHex(hexSignature, signature) || signature.size() != kSignatureBytes)
        return false;
    // `file` is assigned only on success; on failure the caller's object is left untouched.
    file.version = version;
    file.signature = signature;
    return true;
}

std::string SignatureFile::text() const
{
    // This gives the form that parse() accepts when `version` is a valid version and `signature`
    // holds 64 bytes.
    return std::string(kVersionKey) + version + "\n" + kSignatureKey + toHex(signature) + "\n";
}

std::string packageStatement(const std::string& version, const std::string& manifestBytes)
{
    // The manifest enters only as its hex SHA-256, and the signed version is the one written in
    // the signature file, so a package cannot claim another version without a new signature.
    return "com.brevanto.update-package\nversion " + version + "\nmanifest-sha256 " + sha256Hex(manifestBytes) +
           "\n";
}

bool isVersion(const std::string& text)
{
    std::vector<unsigned long> parts;
    return versionParts(text, parts);
}

bool isNewerVersion(const std::string& candidate, const std::string& running)
{
    std::vector<unsigned long> a;
    std::vector<unsigned long> b;
    if (!versionParts(candidate, a) || !versionParts(running, b)) return false;
    // The versions are padded with zeros to four parts and then compared element by element. "1.2"
    // and "1.2.0" come out equal and so not newer, and "1.10" is newer than "1.9" because 10 > 9.
    a.resize(4, 0);
    b.resize(4, 0);
    return a > b;
}

// The OpenSSL key is hidden here so the header needs no OpenSSL include; the destructor frees it
// along with this struct.
struct PublicKey::Key
{
    EVP_PKEY* key = nullptr;
};

PublicKey::PublicKey(Key* key) : m_key(key) {}

PublicKey::~PublicKey()
{
    EVP_PKEY_free(m_key->key);
    delete m_key;
}

std::unique_ptr<PublicKey> PublicKey::fromPem(const std::string& pem, std::string& reason)
{
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    EVP_PKEY* key = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
    // The BIO is freed whether or not a key was read; the key is kept only if it was read and is
    // Ed25519, and is freed otherwise.
    BIO_free(bio);
    if (!key || EVP_PKEY_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        reason = "not an Ed25519 public key";
        return nullptr;
    }
    return std::unique_ptr<PublicKey>(new PublicKey(new Key{key}));
}

std::unique_ptr<PublicKey> PublicKey::fromPemFile(const std::string& path, std::string& reason)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "no update key at " + path;
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::unique_ptr<PublicKey> key = fromPem(text.str(), reason);
    // The path is put before fromPem's reason, so a bad file is reported as "the update key in
    // <path> is not an Ed25519 public key".
    if (!key) reason = "the update key in " + path + " is " + reason;
    return key;
}

bool PublicKey::verify(const std::string& message, const std::string& signature) const
{
    // A signature that is not 64 bytes is refused before OpenSSL is called.
    if (signature.size() != SignatureFile::kSignatureBytes) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Ed25519 is set up with no digest and checked in one call over the whole message, as OpenSSL
    // requires for this key type; only a return of 1 counts as verified.
    const bool verified =
        ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, m_key->key) == 1 &&
        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return verified;
}

}  // namespace bvPKG
