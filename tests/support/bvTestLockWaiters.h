#pragma once

#include <sys/types.h>

#include <sstream>
#include <string>

#include "tests/support/bvTestTempDir.h"

namespace bvTest {

// Whether process `pid` waits to take a file lock (a "->" entry of /proc/locks).
inline bool waitsForALock(pid_t pid)
{
    std::istringstream locks(readFile("/proc/locks"));
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, mode, access;
        pid_t holder = 0;
        if (fields >> number >> arrow >> kind >> mode >> access >> holder && arrow == "->" && holder == pid)
            return true;
    }
    return false;
}

}  // namespace bvTest
