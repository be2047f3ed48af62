/*
 * Builds a new logger named "geo" on each call; nothing is cached.
 */
#include "components/geo/api/bvGEOLogger.h"

namespace bvGEO {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("geo");
}

}  // namespace bvGEO
