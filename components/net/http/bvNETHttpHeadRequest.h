/*
 * Declares the HEAD request, which shares the base transfer and differs from a GET only in its
 * prepareHandle override; copies are member-wise.
 */
#pragma once

#include "components/net/http/bvNETHttpRequest.h"

namespace bvNET {

// Headers only.
class HttpHeadRequest : public HttpRequest
{
public:
    HttpHeadRequest() = default;
    HttpHeadRequest(const HttpHeadRequest& other) = default;

    HttpRequestPtr clone() const override;
    void setParameter(const std::string& name, const std::string& value) override;

protected:
    void prepareHandle(CURL* handle) override;
};

}  // namespace bvNET
