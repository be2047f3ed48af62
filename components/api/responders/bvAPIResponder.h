#pragma once

#include <boost/shared_ptr.hpp>

#include "components/net/http/bvNETHttpRequest.h"
#include "components/net/http/bvNETHttpResponse.h"

namespace bvAPI {

// Turns a built HTTP request into its response: over the network, or from a
// recorded answer. Runs on the thread that performs the call.
class Responder
{
public:
    virtual ~Responder() = default;
    // Null when no response came about.
    virtual bvNET::HttpResponsePtr perform(bvNET::HttpRequest& request) = 0;
};
typedef boost::shared_ptr<Responder> ResponderPtr;

}  // namespace bvAPI
