/*
 * Returns a new logger value named "ipc" on each call.
 */
#include "components/ipc/bvIPCLogger.h"

namespace bvIPC {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("ipc");
}

}  // namespace bvIPC
