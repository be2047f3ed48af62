#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvGEO {

// The logger of the region list: "geo".
bvCOR::Logger getLogger();

}  // namespace bvGEO
