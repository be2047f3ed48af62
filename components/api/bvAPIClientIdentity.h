#pragma once

#include <array>
#include <string>

#include "components/core/bvAIAppInfo.h"

namespace bvAPI {

// What identifies the client to the web API: its API key and the product
// identifier block behind the product identification header. These are
// settings; the defaults are the built-in values, the staging ones while
// BV_STAGING is set (to anything, even "").
struct ClientIdentity
{
    typedef std::array<unsigned char, bvAI::kProductIdSize> ProductIdBlock;

    std::string apiKey;
    ProductIdBlock productId{};

    // The built-in values for the environment at the moment of the call.
    static ClientIdentity builtIn();

    // Stores the key and the product identifier in the application information.
    void applyTo(bvAI::AppInfo& info) const;
};

}  // namespace bvAPI
