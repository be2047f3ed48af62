/*
 * Declares the plain GET, which adds nothing to the base transfer: libcurl's default method is
 * used and setParameter has no effect.
 */
#pragma once

#include "components/net/http/bvNETHttpRequest.h"

namespace bvNET {

// A plain GET.
class HttpGetRequest : public HttpRequest
{
public:
    HttpGetRequest() = default;
    HttpGetRequest(const HttpGetRequest& other) = default;

    HttpRequestPtr clone() const override;
    void setParameter(const std::string& name, const std::string& value) override;

protected:
    void prepareHandle(CURL* handle) override;
};

}  // namespace bvNET
