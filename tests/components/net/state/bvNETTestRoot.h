#pragma once

#include "tests/support/bvTestRequire.h"

// Network namespaces can only be made by root.
#define BV_SKIP_UNLESS_ROOT() BV_REQUIRE_ROOT("creating network namespaces")
