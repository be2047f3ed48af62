#include "application/bvAPPVPNApplication.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include <boost/filesystem/operations.hpp>
#include <curl/curl.h>

#include "application/bvAPPInitLogging.h"
#include "components/core/bvAIAppInfo.h"

namespace bvAPP::VPN {

namespace fs = boost::filesystem;

namespace {

const char* const kLogConfigFileName = "bvvpn.logconfig.txt";
const char* const kProductHeader = "X-Brevanto-Product";

// The product identification block: the header name, a NUL, then the value,
// zero-padded to the block's size.
std::array<unsigned char, bvAI::kProductIdSize> productIdBlock(bool staging)
{
    const char* value = staging ? "desktop-linux-staging" : "desktop-linux";
    std::array<unsigned char, bvAI::kProductIdSize> block{};
    const std::size_t nameLength = std::strlen(kProductHeader) + 1;
    std::memcpy(block.data(), kProductHeader, nameLength);
    std::memcpy(block.data() + nameLength, value, std::strlen(value));
    return block;
}

bool isPresent(const fs::path& path)
{
    boost::system::error_code error;
    return fs::exists(path, error);
}

}  // namespace

Application::Application(bvAI::AppInfo& info)
{
    init(info, info.pathForKey(bvAI::kUserCachePath));
}

Application::Application(bvAI::AppInfo& info, const fs::path& logFolder)
{
    init(info, logFolder);
}

void Application::init(bvAI::AppInfo& info, const fs::path& logFolder)
{
    bvAI::AppInfo::setDefault(info);
    info.setAPIKey(clientAPIKey());
    info.setProductId(productIdBlock(std::getenv("BV_STAGING") != nullptr).data());

    // A configuration the user put in place wins over the built-in set-up; a
    // folder of that name counts too and is left to log4cxx to reject.
    const bvAI::AppInfo defaults = bvAI::AppInfo::Default();
    const fs::path desktopConfig = defaults.pathForKey(bvAI::kUserDesktopPath) / kLogConfigFileName;
    const fs::path supportConfig = defaults.pathForKey(bvAI::kUserApplicationSupportPath) / kLogConfigFileName;
    if (isPresent(desktopConfig))
        initLoggingFromConfigFile(desktopConfig);
    else if (isPresent(supportConfig))
        initLoggingFromConfigFile(supportConfig);
    else
        initLogging(logFolder / (info.name() + ".log"));

    curl_global_init(CURL_GLOBAL_ALL | CURL_GLOBAL_ACK_EINTR);
    // OpenSSL 1.1 and later lock for threads themselves: nothing to register.

    BV_LOG_INFO(getLogger(), std::string(64, '='));
    BV_LOG_INFO(getLogger(), "Starting " << versionString());
}

}  // namespace bvAPP::VPN
