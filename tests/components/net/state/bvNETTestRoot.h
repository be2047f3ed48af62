#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

// Network namespaces can only be made by root.
#define BV_SKIP_UNLESS_ROOT()                                                                    \
    do {                                                                                         \
        if (::geteuid() != 0)                                                                    \
            GTEST_SKIP() << "needs root to create network namespaces; run the tests as root"; \
    } while (0)
