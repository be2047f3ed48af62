/*
 * Gives the network layer's messages the logger named "net".
 */
#include "components/net/http/bvNETLogger.h"

namespace bvNET {

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("net");
}

}  // namespace bvNET
