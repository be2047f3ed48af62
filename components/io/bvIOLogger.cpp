/*
 * Returns the serialiser's logger, built afresh under "core" on each call.
 */
#include "components/io/bvIOLogger.h"

namespace bvIO {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("core");
}

}  // namespace bvIO
