#pragma once

#include <vector>

namespace bvCOR {

// A run of bytes held in memory.
typedef std::vector<char> Buffer;

}  // namespace bvCOR
