#include <regex>

#include <gtest/gtest.h>

#include "tests/fixtures/bvTestFixtureProcess.h"

TEST(TestLogging, WritesDebugAndAboveToTheConsoleInTheLogLayout)
{
    bvTest::FixtureProcess child({BV_TEST_LOGGING_CHILD});
    const std::string line = child.readLine();
    // "%d [%-5t] %5p %c{1} - %m%n"
    EXPECT_TRUE(std::regex_match(
        line, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3} \[.{5,}\] DEBUG account - account line)")))
        << line;
    EXPECT_TRUE(std::regex_search(child.readLine(), std::regex(R"(  WARN test - test line$)")));
    // The TRACE line is not written: the child's output ends here.
    EXPECT_THROW(child.readLine(5000), std::runtime_error);
}
