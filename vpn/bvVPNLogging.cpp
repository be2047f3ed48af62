/*
 * Builds the VPN engine's logger, named "vpn", anew on each call.
 */
#include "vpn/bvVPNLogging.h"

namespace bvVPN {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("vpn");
}

}  // namespace bvVPN
