/*
 * Both loggers name the "filesystem" channel; Logging::getLogger forwards to the free one.
 */
#include "components/filesystem/bvFSLogger.h"

namespace bvFS {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("filesystem");
}

bvCOR::Logger Logging::getLogger()
{
    return bvFS::getLogger();
}

}  // namespace bvFS
