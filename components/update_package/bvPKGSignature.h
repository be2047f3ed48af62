#pragma once

#include <memory>
#include <string>

namespace bvPKG {

// The signature file of a package ("Manifest.sig"), exactly two lines:
//   version <the package's version, one to four dot-separated numbers>
//   signature <128 lower-case hex digits: an Ed25519 signature>
struct SignatureFile
{
    std::string version;
    std::string signature;  // the 64 raw bytes

    static constexpr std::size_t kSignatureBytes = 64;
    static constexpr std::size_t kMaxBytes = 4096;

    // False for anything but the two lines above, each ending in "\n".
    static bool parse(const std::string& text, SignatureFile& file);
    std::string text() const;
};

// What a package's signature covers: its version and its manifest's bytes,
//   "com.brevanto.update-package\nversion <v>\nmanifest-sha256 <64 hex>\n".
// The first line keeps a package signature from ever passing as one over
// anything else signed with the same key.
std::string packageStatement(const std::string& version, const std::string& manifestBytes);

// One to four dot-separated decimal numbers, each at most nine digits.
bool isVersion(const std::string& text);
// Whether `candidate` is newer than `running`; false when either is no version.
bool isNewerVersion(const std::string& candidate, const std::string& running);

// An Ed25519 public key that signatures are checked against.
class PublicKey
{
public:
    ~PublicKey();
    PublicKey(const PublicKey&) = delete;
    PublicKey& operator=(const PublicKey&) = delete;

    // Null (with a reason) unless the PEM text holds an Ed25519 public key.
    static std::unique_ptr<PublicKey> fromPem(const std::string& pem, std::string& reason);
    static std::unique_ptr<PublicKey> fromPemFile(const std::string& path, std::string& reason);

    bool verify(const std::string& message, const std::string& signature) const;

private:
    struct Key;
    explicit PublicKey(Key* key);
    Key* m_key;
};

}  // namespace bvPKG
