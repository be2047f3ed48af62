#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "components/net/http/bvNETProxy.h"
#include "components/net/http/bvNETProxySettings.h"

namespace bvNET {

// One proxy for every URL, except URLs whose host part is on the bypass list.
class FixedProxyConfig : public ProxyConfig
{
public:
    explicit FixedProxyConfig(const Proxy& proxy);

    void addBypassHost(const std::string& host);
    // True when the URL's host part, port and user part included ("h:8443" for
    // a URL of host h and port 8443), equals a whole bypass entry byte for byte.
    bool isBypassed(const std::string& url) const;

    // A direct entry for a bypassed URL, else a fresh copy of the proxy.
    ProxyList proxiesForUrl(const std::string& url) override;

private:
    Proxy m_proxy;
    std::vector<std::string> m_bypassHosts;
};

// Sends every request of the calling thread that has no configuration of its
// own to 127.0.0.1:port, for as long as the returned scope lives.
ScopedProxySettingsPtr createLocalProxySettings(uint16_t port);

}  // namespace bvNET
