#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace bvTest {

// Whether a test whose prerequisite is missing fails rather than skips: in CI
// (the CI variable set, to anything) a machine without root, /dev/net/tun or
// openvpn must not pass green by skipping what it cannot run.
inline bool prerequisitesAreRequired()
{
    return std::getenv("CI") != nullptr;
}

// Prerequisites the tests check, each the reason it is missing or "".
inline std::string missingRoot()
{
    return ::geteuid() == 0 ? "" : "needs root";
}

inline std::string missingTun()
{
    return ::access("/dev/net/tun", R_OK | W_OK) == 0 ? "" : "needs /dev/net/tun";
}

inline std::string missingOpenVPN()
{
    return ::access("/usr/sbin/openvpn", X_OK) == 0 ? "" : "needs /usr/sbin/openvpn";
}

}  // namespace bvTest

// Ends the current test (a void function: a test body or SetUp) when `missing`,
// a reason text, is not empty: a skip, or a failure in CI.
#define BV_REQUIRE(missing)                                                                       \
    do {                                                                                          \
        const std::string bvRequireReason_ = (missing);                                           \
        if (!bvRequireReason_.empty()) {                                                          \
            if (::bvTest::prerequisitesAreRequired()) {                                           \
                FAIL() << "missing prerequisite (CI is set, so this fails): " << bvRequireReason_; \
            } else {                                                                              \
                GTEST_SKIP() << bvRequireReason_;                                                 \
            }                                                                                     \
        }                                                                                         \
    } while (0)

// Root, with the reason root is needed.
#define BV_REQUIRE_ROOT(why) \
    BV_REQUIRE(::bvTest::missingRoot().empty() ? std::string() : ::bvTest::missingRoot() + ": " + (why))
