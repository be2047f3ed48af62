/*
 * Both accessors return a new Logger named "os", so the two namespaces log under the same name.
 */
#include "components/os/bvOSLogging.h"

namespace bvOS {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("os");
}

namespace Logging {
bvCOR::Logger getLogger()
{
    return bvOS::getLogger();
}
}  // namespace Logging

}  // namespace bvOS
