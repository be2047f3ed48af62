#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvUP {

// The logger of the update framework: "updater".
bvCOR::Logger getLogger();

}  // namespace bvUP
