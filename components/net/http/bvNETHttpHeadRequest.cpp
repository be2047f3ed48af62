/*
 * Implements HEAD by setting CURLOPT_NOBODY, which makes libcurl send HEAD and skip the body;
 * named parameters are ignored.
 */
#include "components/net/http/bvNETHttpHeadRequest.h"

namespace bvNET {

HttpRequestPtr HttpHeadRequest::clone() const
{
    return HttpRequestPtr(new HttpHeadRequest(*this));
}

void HttpHeadRequest::setParameter(const std::string&, const std::string&)
{
}

void HttpHeadRequest::prepareHandle(CURL* handle)
{
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
}

}  // namespace bvNET
