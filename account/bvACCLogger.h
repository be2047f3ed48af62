#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvACC {

// The logger of the account model and the account file: "account".
bvCOR::Logger getLogger();

namespace Logging {
bvCOR::Logger getLogger();
}

}  // namespace bvACC
