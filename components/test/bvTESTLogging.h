#pragma once

#include "components/core/thread/bvCORLogger.h"

namespace bvTEST {

// The logger of runs outside the application: "test".
bvCOR::Logger getLogger();

namespace Logging {
bvCOR::Logger getLogger();
}

// Sends every message of DEBUG and above, of every logger, to the console in the
// application's log line layout instead of its log file.
void initLogging();

// Opens and ends the process-wide scope of a run's temporary objects. Ending it
// without opening it does nothing.
void createAutoreleasePool();
void drainAutoreleasePool();

}  // namespace bvTEST
