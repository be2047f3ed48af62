#pragma once
// Stand-in until the network logger lands with the HTTP layer; replaced on merge.
#include "components/core/thread/bvCORLogger.h"

namespace bvNET {
inline bvCOR::Logger getLogger() { return bvCOR::Logger("net"); }
}  // namespace bvNET
