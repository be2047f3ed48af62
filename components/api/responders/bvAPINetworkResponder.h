#pragma once

#include "components/api/responders/bvAPIResponder.h"

namespace bvAPI {

// Sends the request over the network with the calling thread's proxy settings.
class NetworkResponder : public Responder
{
public:
    bvNET::HttpResponsePtr perform(bvNET::HttpRequest& request) override;
};

}  // namespace bvAPI
