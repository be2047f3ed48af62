/*
 * Checks that the core logger is named "core" and that LogCapture records its lines with logger
 * name and level, so a line matches only at the level it was logged at.
 */
#include <gtest/gtest.h>

#include "components/core/thread/bvCORLogger.h"
#include "tests/support/bvTestLogCapture.h"

TEST(Logger, CoreLoggerIsNamedCoreAndItsLinesAreCaptured)
{
    bvTest::LogCapture log;
    EXPECT_STREQ("core", bvCOR::getLogger().name());
    BV_LOG_DEBUG(bvCOR::getLogger(), "value " << 42);
    EXPECT_TRUE(log.contains("core", "DEBUG", "value 42"));
    EXPECT_FALSE(log.contains("core", "INFO", "value 42"));
}
