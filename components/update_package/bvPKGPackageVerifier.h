#pragma once

#include <string>
#include <vector>

#include "components/update_package/bvPKGManifest.h"
#include "components/update_package/bvPKGSignature.h"

namespace bvPKG {

// A package folder holds "Manifest" (the signed list of its files),
// "Manifest.sig" (the signature over the package statement) and the files
// the manifest lists.
constexpr const char* kManifestName = "Manifest";
constexpr const char* kSignatureName = "Manifest.sig";

// Opens regular file `name` below the folder open as `folder` without following
// any link, leaving the folder or crossing into another mount on the way (EXDEV);
// -1 (errno set) otherwise. The descriptor is read-only.
int openBeneath(int folder, const std::string& name);

// Reads at most `maxBytes` of an open file; false when it holds more.
bool readAll(int fd, std::size_t maxBytes, std::string& bytes);

// Checks a package against the update key before anything in it is used.
class PackageVerifier
{
public:
    struct Verified
    {
        std::string version;
        PackageManifest manifest;
    };

    explicit PackageVerifier(const PublicKey& key) : m_key(key) {}

    // Files the manifest must list for the package to be of any use.
    void setRequiredFiles(const std::vector<std::string>& names) { m_required = names; }

    // Reads and checks the signature and the manifest from the folder open as
    // `folder`: the signature verifies, the manifest reads and lists every
    // required file. False with a reason.
    bool verifySignature(int folder, Verified& verified, std::string& reason) const;

    // The same checks of a manifest and a signature file already read.
    bool verifyBytes(const std::string& manifestBytes, const std::string& signatureText, Verified& verified,
                     std::string& reason) const;

    // verifySignature(), then every listed file has its size and SHA-256, and
    // the folder holds nothing else (no unlisted file, link or device).
    bool verifyFolder(const std::string& folder, Verified& verified, std::string& reason) const;

private:
    const PublicKey& m_key;
    std::vector<std::string> m_required;
};

}  // namespace bvPKG
