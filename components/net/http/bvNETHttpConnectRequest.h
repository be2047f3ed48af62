#pragma once

#include "components/net/http/bvNETHttpRequest.h"

namespace bvNET {

// A GET that was meant to be able to turn off peer verification. Verification is
// never turned off: asking for it is refused and logged.
class HttpConnectRequest : public HttpRequest
{
public:
    explicit HttpConnectRequest(bool verifyPeer) : m_verifyPeer(verifyPeer) {}
    HttpConnectRequest(const HttpConnectRequest& other) = default;

    HttpRequestPtr clone() const override;
    void setParameter(const std::string& name, const std::string& value) override;

protected:
    void prepareHandle(CURL* handle) override;

private:
    bool m_verifyPeer;
};

}  // namespace bvNET
