#pragma once

#include <array>

#include "components/core/bvAIAppInfo.h"

namespace bvAI {

class AppInfo::Impl
{
public:
    Impl(const std::string& code, const std::string& name, const std::string& version);

    // Fills the map from the platform's folders (bvAIAppInfo_linux.cpp).
    void initializePathMap();
    // Stores the path, or "." when the platform could not name it.
    void setPathOrDefault(const std::string& key, const boost::filesystem::path& path);
    void overridePath(const std::string& key, const boost::filesystem::path& path);

    std::string code;
    std::string name;
    std::string version;
    std::string apiKey;
    std::string locale;
    std::string platform = kDefaultPlatformString;
    std::array<unsigned char, kProductIdSize> productId{};
    PathMap paths;
};

namespace detail {

// The resource folder for a program at `executable`: `<p>/share/brevanto-vpn`
// for a program installed as `<p>/bin/<name>`, else the build tree's resource
// folder when it runs from inside `buildDir`, else `<prefix>/share/brevanto-vpn`.
boost::filesystem::path resourceFolderFor(const boost::filesystem::path& executable,
                                          const boost::filesystem::path& buildDir,
                                          const boost::filesystem::path& prefix);

}  // namespace detail
}  // namespace bvAI
