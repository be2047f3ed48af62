/*
 * Hands out the logger that bvDISC code writes through.
 */
#include "components/discovery/bvDISCLogger.h"

namespace bvDISC {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("discovery");
}

}  // namespace bvDISC
