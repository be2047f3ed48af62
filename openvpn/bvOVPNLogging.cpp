/*
 * Provides the "openvpn" logger, reachable from the namespace and from Logging.
 */
#include "openvpn/bvOVPNLogging.h"

namespace bvOVPN {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("openvpn");
}

namespace Logging {
bvCOR::Logger getLogger()
{
    return bvOVPN::getLogger();
}
}  // namespace Logging

}  // namespace bvOVPN
