/*
 * Supplies the client's API key, product identifier block and platform text to the application
 * information, choosing staging or production values from the environment at each call.
 */
#include "application/bvAPPClientIdentity.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace bvAPP {

const char* const ClientIdentity::kBuiltInProductionKey =
    "6F1C0B9A47E25D83C4A1F07B92E6D35A8C0F4B17E9D26A53B8C1F04E7A92D6B3";
const char* const ClientIdentity::kBuiltInStagingKey =
    "A3D9E47B1C06F25E8B93D4A0C7F16E2B5D8A3C09F4E71B26D0A5C8E3F9B14D27";

namespace {

bool isStaging()
{
    // The environment is read on every call, so apiKey and productIdBlock each check it again
    // inside applyTo.
    return std::getenv("BV_STAGING") != nullptr;
}

}  // namespace

std::string ClientIdentity::apiKey() const
{
    return isStaging() ? stagingAPIKey : productionAPIKey;
}

ClientIdentity::ProductIdBlock ClientIdentity::productIdBlock() const
{
    ProductIdBlock block{};
    const std::string& value = isStaging() ? stagingProduct : productionProduct;
    // The last byte stays zero so the value always ends inside the block.
    const std::size_t nameLength = std::min(productHeader.size(), block.size() - 1);
    std::memcpy(block.data(), productHeader.data(), nameLength);
    // For a 32-byte block, the 13-byte header fills bytes 0 to 12 and byte 13 stays zero. The
    // value starts at byte 14 with room for 17 bytes, so the staging value's 22 bytes are cut to
    // 17.
    const std::size_t valueStart = nameLength + 1;
    if (valueStart < block.size() - 1)
        std::memcpy(block.data() + valueStart, value.data(), std::min(value.size(), block.size() - 1 - valueStart));
    return block;
}

void ClientIdentity::applyTo(bvAI::AppInfo& info) const
{
    info.setAPIKey(apiKey());
    info.setProductId(productIdBlock().data());
    info.setPlatformString(platform);
}

}  // namespace bvAPP
