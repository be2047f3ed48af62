/*
 * Hands out the update framework's logger, built anew per call.
 */
#include "components/update_framework/bvUPLogging.h"

namespace bvUP {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("updater");
}

}  // namespace bvUP
