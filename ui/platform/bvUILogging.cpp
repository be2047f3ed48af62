/*
 * Makes a new logger named "ui" on each call and returns it by value.
 */
#include "ui/platform/bvUILogging.h"

namespace bvUI {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("ui");
}

}  // namespace bvUI
