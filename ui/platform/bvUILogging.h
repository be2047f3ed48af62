#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvUI {

// The logger of the client's windows and controllers: "ui".
bvCOR::Logger getLogger();

}  // namespace bvUI
