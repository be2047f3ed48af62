// GoogleTest entry point of every test executable. Logging goes to every level so
// that tests can read the system's own log lines (bvTest::LogCapture); set
// BV_TEST_LOG=1 to also see them on standard error.
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include "components/core/thread/bvCORProgramEnd.h"
#include "tests/support/bvTestTempDirsLeft.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    auto root = log4cxx::Logger::getRootLogger();
    root->setLevel(log4cxx::Level::getTrace());
    if (std::getenv("BV_TEST_LOG")) {
        auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%d [%-5t] %5p %c{1} - %m%n"));
        root->addAppender(std::make_shared<log4cxx::ConsoleAppender>(layout, LOG4CXX_STR("System.err")));
    }
    const int result = RUN_ALL_TESTS();
    // Kept by static objects, and the end may leave without destroying them.
    bvTest::removeTempDirsLeft();
    // The pool's tasks end while logging is still whole.
    return bvCOR::finishBeforeExit(result);
}
