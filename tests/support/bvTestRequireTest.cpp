// A missing prerequisite skips on a developer's machine and fails in CI.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestRequire.h"

namespace {

void requireSomethingMissing()
{
    // With CI set, the FAIL() inside BV_REQUIRE returns from this helper, which is where
    // EXPECT_FATAL_FAILURE looks for it.
    BV_REQUIRE(std::string("needs a thing this machine lacks"));
}

bool s_bodyRan = false;

void requireNothingMissing()
{
    BV_REQUIRE(std::string());
    // Reached only because an empty reason makes BV_REQUIRE do nothing.
    s_bodyRan = true;
}

TEST(TestRequire, AMissingPrerequisiteFailsInCI)
{
    bvTest::ScopedEnvironment ci("CI", "true");
    EXPECT_FATAL_FAILURE(requireSomethingMissing(), "needs a thing this machine lacks");
}

TEST(TestRequire, AnEmptyCIValueStillCounts)
{
    // An empty value still counts: only whether CI exists is checked.
    bvTest::ScopedEnvironment ci("CI", "");
    EXPECT_TRUE(bvTest::prerequisitesAreRequired());
    EXPECT_FATAL_FAILURE(requireSomethingMissing(), "CI is set");
}

TEST(TestRequire, NothingMissingRunsTheRestInCIToo)
{
    bvTest::ScopedEnvironment ci("CI", "1");
    s_bodyRan = false;
    requireNothingMissing();
    EXPECT_TRUE(s_bodyRan);
}

TEST(TestRequire, OutsideCIAMissingPrerequisiteOnlySkips)
{
    bvTest::ScopedEnvironment ci("CI", nullptr);
    // A skip here would end this test as skipped, so only the switch is checked.
    EXPECT_FALSE(bvTest::prerequisitesAreRequired());
}

}  // namespace
