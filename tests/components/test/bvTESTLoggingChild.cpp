// Sets up console logging and logs a line of each of three levels.
#include "components/core/thread/bvCORLogger.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "components/test/bvTESTLogging.h"

static int runProgram()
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

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
