/*
 * Builds the client's named loggers anew on each call, passes the UI one on from getLogger, and
 * reads the lock folder from the client's application information as a string.
 */
#include "ui/app/bvUIClientLoggers.h"

#include "ui/app/bvUIClientInfo.h"
#include "ui/platform/bvUILogging.h"

namespace bvUI {

bvCOR::Logger getAppInfoLogger()
{
    return bvCOR::Logger("app_info");
}

bvCOR::Logger getClientProgramLogger()
{
    return bvCOR::Logger("brevanto_tarrok");
}

bvCOR::Logger getClientUILogger()
{
    return getLogger();
}

std::string clientCachePath()
{
    return clientAppInfo().pathForKey(kClientLockPath).string();
}

}  // namespace bvUI
