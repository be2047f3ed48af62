/*
 * Gives the web-API client's code its logger, named "api".
 */
#include "components/api/bvAPILogger.h"

namespace bvAPI {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("api");
}

}  // namespace bvAPI
