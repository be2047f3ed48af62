/*
 * Implements the plain GET: clone copies the request, and named parameters and extra transfer
 * options are ignored.
 */
#include "components/net/http/bvNETHttpGetRequest.h"

namespace bvNET {

HttpRequestPtr HttpGetRequest::clone() const
{
    return HttpRequestPtr(new HttpGetRequest(*this));
}

void HttpGetRequest::setParameter(const std::string&, const std::string&)
{
}

void HttpGetRequest::prepareHandle(CURL*)
{
}

}  // namespace bvNET
