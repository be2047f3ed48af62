// The client program's assertion hook, its loggers and the lock folder lookup.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/app/bvUIAssert.h"
#include "ui/app/bvUIClientLoggers.h"

namespace {

// One captured handler call; the C strings are copied into std::string so they stay valid after
// the handler returns.
struct Failure
{
    std::string expression;
    std::string message;
    std::string file;
    int line;
};

// Shared by every test in the file; the fixture clears it before each test, so each test counts
// only its own failures.
std::vector<Failure> g_failures;

// Has the handler's signature but only appends, so a failed BV_UI_ASSERT lets the test go on to
// inspect what was passed.
void recordFailure(const char* expression, const char* message, const char* file, int line)
{
    g_failures.push_back({expression, message, file, line});
}

// Installs the recording handler for one test and puts the default back.
class AssertHook : public ::testing::Test
{
protected:
    AssertHook()
    {
        g_failures.clear();
        bvUI::setAssertHandler(&recordFailure);
    }
    // Passing nullptr puts the default handler back, so tests outside this fixture never record
    // into g_failures.
    ~AssertHook() override { bvUI::setAssertHandler(nullptr); }
};

TEST_F(AssertHook, FailedAssertionReachesTheHandlerWithItsFormattedMessage)
{
    EXPECT_EQ(&recordFailure, bvUI::getAssertHandler());
    const int retries = 3;
    // A true condition must not reach the handler at all.
    BV_UI_ASSERT(retries < 5, "never %d", retries);
    EXPECT_TRUE(g_failures.empty());

    // The assertion must stay on the very next line, because the handler's reported line is
    // compared with this value.
    const int line = __LINE__ + 1;
    BV_UI_ASSERT(retries == 0, "%d retries left for %s", retries, "tunnel");
    ASSERT_EQ(1u, g_failures.size());
    EXPECT_EQ("retries == 0", g_failures[0].expression);
    EXPECT_EQ("3 retries left for tunnel", g_failures[0].message);
    EXPECT_EQ(__FILE__, g_failures[0].file);
    EXPECT_EQ(line, g_failures[0].line);
}

TEST_F(AssertHook, LongMessagesAreCutToTheBuffer)
{
    const std::string longText(5000, 'x');
    BV_UI_ASSERT(false, "%s", longText.c_str());
    ASSERT_EQ(1u, g_failures.size());
    // 5000 characters go in and only 1023 come out: the formatted message is cut whatever the
    // argument's length.
    EXPECT_EQ(std::string(1023, 'x'), g_failures[0].message);
}

TEST_F(AssertHook, NullHandlerPutsTheDefaultBackWhichPrintsOneLine)
{
    bvUI::setAssertHandler(nullptr);
    EXPECT_EQ(&bvUI::defaultAssertHandler, bvUI::getAssertHandler());
    ::testing::internal::CaptureStderr();
    bvUI::assertFailed("a < b", "src/x.cpp", 42, "a is %d", 7);
    // The default handler writes file(line), the quoted expression and the formatted message as
    // one line on stderr.
    EXPECT_EQ("src/x.cpp(42): Assert Failure: 'a < b' a is 7\n", ::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(g_failures.empty());
}

TEST(ClientLoggers, EachAccessorLogsUnderItsName)
{
    struct Row
    {
        bvCOR::Logger logger;
        const char* name;
    };
    // Each accessor is paired with the logger name its messages must carry.
    const Row rows[] = {
        {bvUI::getAppInfoLogger(), "app_info"},
        {bvUI::getClientProgramLogger(), "brevanto_tarrok"},
        {bvUI::getClientUILogger(), "ui"},
    };
    for (const Row& row : rows) {
        // A fresh capture for each row, so one row's message cannot satisfy another row's check.
        bvTest::LogCapture log;
        BV_LOG_WARN(row.logger, "through " << row.name);
        EXPECT_TRUE(log.contains(row.name, "WARN", std::string("through ") + row.name)) << log.dump();
    }
}

TEST(ClientLoggers, CachePathIsTheLockFolderSetting)
{
    bvTest::TempDir folder("bvcachepath");
    ::setenv("BREVANTO_CLIENT_LOCK_DIR", folder.path().c_str(), 1);
    // The variable is set only around this call and unset before the check, so a failed
    // expectation leaves no setting behind for later tests.
    const std::string path = bvUI::clientCachePath();
    ::unsetenv("BREVANTO_CLIENT_LOCK_DIR");
    EXPECT_EQ(folder.path().string(), path);
}

}  // namespace
