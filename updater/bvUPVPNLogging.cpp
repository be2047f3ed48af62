#include "updater/bvUPVPNLogging.h"

namespace bvUP {
namespace VPN {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("vpn-updater");
}

}  // namespace VPN
}  // namespace bvUP
