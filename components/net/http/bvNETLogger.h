#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvNET {

// The logger of the client's network layer: "net".
bvCOR::Logger getLogger();

}  // namespace bvNET
