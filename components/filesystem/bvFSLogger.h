#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvFS {

// The logger of the file utilities: "filesystem".
bvCOR::Logger getLogger();
namespace Logging {
bvCOR::Logger getLogger();
}

}  // namespace bvFS
