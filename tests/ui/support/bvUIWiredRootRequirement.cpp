// Programs whose tests wire the whole client against a helper of the test's own
// need root for every one of them: the client installs that helper below the
// test's folder, and only a client run as root asks for an install anywhere but
// the system's. Run as another user, each is skipped with the reason (failed
// when CI is set), instead of waiting for a helper that is never started.
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"

namespace {

class RootForTheWiredClient : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const std::string missing = ::bvTest::missingRoot();
        // A skip here runs none of the program's tests, but this googletest
        // then prints no per-test skip marker, the line ctest reads a skip from.
        if (!missing.empty() && !::bvTest::prerequisitesAreRequired())
            std::cout << "[  SKIPPED ] " << missing << std::endl;
        BV_REQUIRE_ROOT("the wired client installs its test helper below the test's folder, which only root's does");
    }
};

const ::testing::Environment* const kRootForTheWiredClient =
    ::testing::AddGlobalTestEnvironment(new RootForTheWiredClient);

}  // namespace
