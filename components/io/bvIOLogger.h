#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvIO {

// The serialiser belongs to the runtime foundation and logs as "core".
bvCOR::Logger getLogger();

}  // namespace bvIO
