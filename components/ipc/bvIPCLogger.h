#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvIPC {

// The logger of the bvIPC namespace: "ipc".
bvCOR::Logger getLogger();

}  // namespace bvIPC
