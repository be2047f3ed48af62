/*
 * Both getLogger functions return the same logger, built on each call.
 */
#include "account/bvACCLogger.h"

namespace bvACC {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("account");
}

bvCOR::Logger Logging::getLogger()
{
    return bvACC::getLogger();
}

}  // namespace bvACC
