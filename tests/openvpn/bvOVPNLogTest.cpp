#include <gtest/gtest.h>

#include "openvpn/bvOVPNLog.h"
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
