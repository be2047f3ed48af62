// The client's frame: the helper's frame plus libcurl, which only the client uses.
#include <curl/curl.h>

#include "application/bvAPPVPNApplication.h"
#include "application/bvAPPCrashHandler.h"
#include "components/core/bvAIAppInfo.h"

namespace bvAPP::VPN {

Application::Application(bvAI::AppInfo& info, const ClientIdentity& identity)
{
    init(info, info.pathForKey(bvAI::kUserCachePath), identity, LifeLines::WrittenAtOnce);
    curl_global_init(CURL_GLOBAL_ALL | CURL_GLOBAL_ACK_EINTR);
    // OpenSSL 1.1 and later lock for threads themselves: nothing to register.
}

}  // namespace bvAPP::VPN
