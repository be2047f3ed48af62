#include "components/api/bvAPIClientIdentity.h"

#include <cstdlib>
#include <cstring>

namespace bvAPI {

namespace {

const char* const kProductionAPIKey = "6F1C2B9E4D7A3058B1E6F29C0A4D8E7315B2C9F06A3E8D41B7C52F9E0D6A1B38";
const char* const kStagingAPIKey = "0B8E3F6A1C9D2547E8B0F3A6C1D94E7205A8F3B6D1C49E0725B8A3F6C0D91E42";

// The block as the application information reads it: the header name, a zero
// byte, then the value, zero-padded to the block's size.
ClientIdentity::ProductIdBlock productBlock(const char* name, const char* value)
{
    ClientIdentity::ProductIdBlock block{};
    const size_t nameLength = std::strlen(name);
    std::memcpy(block.data(), name, nameLength);
    std::memcpy(block.data() + nameLength + 1, value, std::strlen(value));
    return block;
}

}  // namespace

ClientIdentity ClientIdentity::builtIn()
{
    const bool staging = std::getenv("BV_STAGING") != nullptr;
    ClientIdentity identity;
    identity.apiKey = staging ? kStagingAPIKey : kProductionAPIKey;
    identity.productId = staging ? productBlock("BV-Product-ID", "bv0212-desktop-staging")
                                 : productBlock("BV-Product-ID", "bv0212-desktop");
    return identity;
}

void ClientIdentity::applyTo(bvAI::AppInfo& info) const
{
    info.setAPIKey(apiKey);
    info.setProductId(productId.data());
}

}  // namespace bvAPI
