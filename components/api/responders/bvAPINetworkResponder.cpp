/*
 * Hands the request to its own perform, which does the transfer.
 */
#include "components/api/responders/bvAPINetworkResponder.h"

namespace bvAPI {

bvNET::HttpResponsePtr NetworkResponder::perform(bvNET::HttpRequest& request)
{
    return request.perform();
}

}  // namespace bvAPI
