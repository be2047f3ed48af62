#pragma once

#include "ui/app/bvUIMetaTypes.h"

namespace bvUI {

// The client's pictures and catalogues live in a static library, whose resource
// registration the linker would drop: every program and test main calls this once.
void initResources();

}  // namespace bvUI
