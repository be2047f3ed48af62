#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvDISC {

// The logger of server discovery and API unblocking: "discovery".
bvCOR::Logger getLogger();

}  // namespace bvDISC
