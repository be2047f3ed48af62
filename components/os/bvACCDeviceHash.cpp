/*
 * Builds the device hash from the platform serial number and the primary hardware address. Each
 * value passes through writeHashedIdentifier, so only an unpadded base64 SHA-1 digest of it
 * appears in the text.
 */
#include "components/os/bvACCDeviceHash.h"

#include <sstream>
#include <vector>

#include <openssl/evp.h>

#include "components/core/bvCORSha1.h"
#include "components/net/state/bvNETPrimaryMacAddress.h"
#include "components/os/bvOSSerialNumber.h"

namespace bvACC {

void writeHashedIdentifier(std::ostream& out, const std::string& text)
{
    std::string lowered = text;
    for (char& c : lowered) {
        // Only ASCII letters, so the result does not depend on the process's locale.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    const std::vector<std::uint8_t> digest = bvCOR::Sha1(lowered).toBytes();
    // SHA-1 gives 20 bytes. In base64, six full 3-byte groups make 24 characters and the 2
    // leftover bytes make 4 characters with one '=' pad, so 28 in all; the loop below trims the
    // result to 27.
    unsigned char encoded[32];  // 4 * ceil(20 / 3) = 28 characters and a zero
    const int length = EVP_EncodeBlock(encoded, digest.data(), static_cast<int>(digest.size()));
    std::string base64(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
    while (!base64.empty() && base64.back() == '=')
        base64.pop_back();
    out << base64;
}

std::string deviceHash(const boost::filesystem::path& root)
{
    std::ostringstream hash;
    hash << "v1|mac|";
    const std::string serial = bvOS::platformSerialNumber(root);
    if (!serial.empty())
        writeHashedIdentifier(hash, serial);
    hash << "|";
    const bvNET::MacAddress address = bvNET::primaryMacAddress(root);
    // An invalid address leaves its field empty, as an empty serial does, so both separators stay
    // in place.
    if (address.isValid())
        writeHashedIdentifier(hash, address.toString());
    hash << "|";
    return hash.str();
}

}  // namespace bvACC
