#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvOS {

// The logger of the operating-system layer: "os".
bvCOR::Logger getLogger();

namespace Logging {
// The same logger as bvOS::getLogger().
bvCOR::Logger getLogger();
}  // namespace Logging

}  // namespace bvOS
