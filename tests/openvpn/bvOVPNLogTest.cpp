#include <gtest/gtest.h>

#include "openvpn/bvOVPNLog.h"
#include "openvpn/bvOVPNLogText.h"
#include "tests/support/bvTestLogCapture.h"

namespace Log = bvOVPN::Model::Log;

TEST(OpenVPNLog, FirstFlagDecidesTheLevelAndOnlyTheMessageIsLogged)
{
    const std::pair<int, const char*> cases[] = {
        {Log::Info, "INFO"},
        {Log::Fatal | Log::Error, "FATAL"},
        {Log::Error | Log::Warning, "ERROR"},
        {Log::Warning | Log::Debug, "WARN"},
        {Log::Info | Log::Warning, "INFO"},
        {Log::Debug, "DEBUG"},
        {0, "DEBUG"},
    };
    for (const auto& c : cases) {
        bvTest::LogCapture log;
        bvOVPN::log(Log::Line(1234, c.first, "message with, comma"));
        auto lines = log.find("message with, comma");
        ASSERT_EQ(1u, lines.size()) << c.first;
        EXPECT_EQ("<openvpn>", lines[0].logger);
        EXPECT_EQ(c.second, lines[0].level) << "mask " << c.first;
        EXPECT_EQ("message with, comma", lines[0].message);
    }
}

// Text of another's making goes into the log as its first bytes and its length:
// a line of any length costs the log at most the excerpt.
TEST(OpenVPNLog, AnExcerptIsTheTextUpToItsLimitThenItsFirstBytesAndItsLength)
{
    struct Row
    {
        std::string text;
        std::string logged;
    };
    const Row rows[] = {
        {"", ""},
        {std::string(8, 'a'), std::string(8, 'a')},
        {std::string(9, 'a'), std::string(8, 'a') + "... (9 bytes)"},
        {std::string(16000, 'b'), std::string(8, 'b') + "... (16000 bytes)"},
        // Cut where the text has 8 bytes, not where its escaped form does.
        {"abcdef\r\ngh", "abcdef\\x0d\\x0a... (10 bytes)"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.logged, bvOVPN::excerptForLog(row.text, 8)) << row.text.size();
}
