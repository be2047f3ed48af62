// Sets up console logging and logs a line of each of three levels.
#include "components/core/thread/bvCORLogger.h"
#include "components/test/bvTESTLogging.h"

int main()
{
    bvTEST::drainAutoreleasePool();  // without a pool: nothing happens
    bvTEST::createAutoreleasePool();
    bvTEST::initLogging();
    BV_LOG_DEBUG(bvCOR::Logger("account"), "account line");
    BV_LOG_WARN(bvTEST::Logging::getLogger(), "test line");
    BV_LOG_TRACE(bvTEST::getLogger(), "trace line");
    bvTEST::drainAutoreleasePool();
    return 0;
}
