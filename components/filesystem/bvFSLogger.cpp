#include "components/filesystem/bvFSLogger.h"

namespace bvFS {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("filesystem");
}

}  // namespace bvFS
