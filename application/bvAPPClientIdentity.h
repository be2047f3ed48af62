#pragma once

#include <array>
#include <string>

#include "components/core/bvAIAppInfo.h"

namespace bvAPP {

// What identifies the client to the web API: its API key, the product
// identification header and the platform text. The one place these live; both
// programs' application frames give them to their application information.
// Settings: the defaults are the built-in values, and the staging ones are
// chosen while BV_STAGING is set (to anything, even "").
struct ClientIdentity
{
    typedef std::array<unsigned char, bvAI::kProductIdSize> ProductIdBlock;

    static const char* const kBuiltInProductionKey;
    static const char* const kBuiltInStagingKey;

    std::string productionAPIKey = kBuiltInProductionKey;
    std::string stagingAPIKey = kBuiltInStagingKey;
    std::string productHeader = "BV-Product-ID";
    std::string productionProduct = "bv0212-desktop";
    std::string stagingProduct = "bv0212-desktop-staging";
    std::string platform = bvAI::kDefaultPlatformString;

    // The key for the environment at the moment of the call.
    std::string apiKey() const;
    // The product identifier block: the header name, a zero byte, then the value,
    // zero-padded (cut to fit the block).
    ProductIdBlock productIdBlock() const;

    // Stores the key, the product identifier and the platform text in `info`.
    void applyTo(bvAI::AppInfo& info) const;
};

}  // namespace bvAPP
