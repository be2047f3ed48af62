/*
 * Hands out the logger that bvCOR code writes through.
 */
#include "components/core/thread/bvCORLogger.h"

namespace bvCOR {

Logger getLogger()
{
    return Logger("core");
}

}  // namespace bvCOR
