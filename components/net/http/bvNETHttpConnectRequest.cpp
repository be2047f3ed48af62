/*
 * Clones the request and prepares its libcurl handle, keeping peer verification on and logging any
 * request to turn it off.
 */
#include "components/net/http/bvNETHttpConnectRequest.h"

#include "components/net/http/bvNETLogger.h"

namespace bvNET {

HttpRequestPtr HttpConnectRequest::clone() const
{
    return HttpRequestPtr(new HttpConnectRequest(*this));
}

// Parameters are accepted and dropped.
void HttpConnectRequest::setParameter(const std::string&, const std::string&)
{
}

void HttpConnectRequest::prepareHandle(CURL* handle)
{
    if (!m_verifyPeer)
        BV_LOG_WARN(getLogger(), "HttpConnectRequest: Refusing to turn off peer verification for " << url() << ".");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
}

}  // namespace bvNET
