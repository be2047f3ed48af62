#include <string>

#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "vpn/bvVPNPathKeys.h"

namespace {

// The keys are the texts stored application information and peers use; a typo
// would silently look up another key. None of them is filled in by default.
TEST(VPNPathKeys, EachKeyIsItsOwnNameAndUnsetByDefault)
{
    struct Row
    {
        const char* key;
        const char* text;
    };
    const Row rows[] = {
        {bvVPN::kOpenVPNBinaryPath, "kOpenVPNBinaryPath"},
        {bvVPN::kOpenVPNConfigFilePath, "kOpenVPNConfigFilePath"},
        {bvVPN::kOpenVPNTempConfigFilePath, "kOpenVPNTempConfigFilePath"},
        {bvVPN::kOpenVPNcipherConfigFilePath, "kOpenVPNcipherConfigFilePath"},
        {bvVPN::kTUNDriverPath, "kTUNDriverPath"},
    };
    const bvAI::AppInfo info("bv0212", "Client", "3.9.665");
    for (const Row& row : rows) {
        EXPECT_EQ(std::string(row.text), row.key);
        EXPECT_TRUE(info.pathForKey(row.key).empty()) << row.text;
    }
}

}  // namespace
