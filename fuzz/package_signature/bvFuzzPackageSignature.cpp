// Feeds arbitrary text to the reader of a package's signature file. What it
// accepts must have one spelling (written again it gives the same bytes), and
// no input may pass as signed by the key below, whose private half is gone.
// Version comparison must stay a strict order on whatever the text holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "components/update_package/bvPKGSignature.h"

namespace {

const char* const kPublicKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MCowBQYDK2VwAyEALRwFrM8Z2unHRPx5FHs0QgNDTUBAXxghsXrqnpnS/Ns=\n"
    "-----END PUBLIC KEY-----\n";

const bvPKG::PublicKey& publicKey()
{
    static std::string reason;
    static const std::unique_ptr<bvPKG::PublicKey> key = bvPKG::PublicKey::fromPem(kPublicKey, reason);
    if (!key) std::abort();
    return *key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    bvPKG::SignatureFile file;
    if (bvPKG::SignatureFile::parse(text, file)) {
        if (file.text() != text) std::abort();
        if (!bvPKG::isVersion(file.version)) std::abort();
        if (publicKey().verify(bvPKG::packageStatement(file.version, text), file.signature)) std::abort();
    }

    const std::string::size_type newline = text.find('\n');
    const std::string first = text.substr(0, newline);
    const std::string second = newline == std::string::npos ? std::string() : text.substr(newline + 1);
    if (bvPKG::isNewerVersion(first, first)) std::abort();
    if (bvPKG::isNewerVersion(first, second) && bvPKG::isNewerVersion(second, first)) std::abort();
    return 0;
}
