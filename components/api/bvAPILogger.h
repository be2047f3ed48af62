#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvAPI {

// The logger of the web-API client: "api".
bvCOR::Logger getLogger();

}  // namespace bvAPI
