/*
 * Builds the helper's default settings from fixed program paths, the data folder set at build
 * time, and folders under a system cache folder that the process-default application information
 * may override.
 */
#include "vpn/bvVPNHelperSettings.h"

#include <stdexcept>

#include "components/core/bvAIAppInfo.h"

#ifndef BV_HELPER_DATA_DIR
#error "BV_HELPER_DATA_DIR names the installed helper data folder"
#endif

namespace bvVPN {

HelperSettings HelperSettings::defaults()
{
    boost::filesystem::path cache = "/var/cache/com.brevanto.bv0212";
    try {
        const boost::filesystem::path& fromInfo =
            bvAI::AppInfo::Default().pathForKey(bvAI::kLocalSystemCachePath);
        // An empty path or "." from the application information keeps the installed cache folder.
        if (!fromInfo.empty() && fromInfo != ".") cache = fromInfo;
    } catch (const std::logic_error&) {
        // no process default yet: the installed layout
    }
    HelperSettings s;
    s.openVPNBinary = "/usr/sbin/openvpn";
    s.dataFolder = BV_HELPER_DATA_DIR;
    s.connectionFolder = cache / "connection";
    s.dropFolder = cache / "client";
    s.updatePublicKey = s.dataFolder / "update-key.pem";
    s.updateStagingFolder = cache / "update";
    s.memberChildrenFolder = cache / "member-children";
    return s;
}

}  // namespace bvVPN
