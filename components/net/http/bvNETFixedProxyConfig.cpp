/*
 * Gives one fixed proxy for every URL except those whose host part matches a bypass entry exactly,
 * and makes thread-scoped settings that point at a local port.
 */
#include "components/net/http/bvNETFixedProxyConfig.h"

#include <algorithm>

namespace bvNET {

namespace {

// What follows the scheme, up to the first '/': host, and port or user part when present.
std::string hostPart(const std::string& url)
{
    std::string rest = url;
    const std::string::size_type scheme = url.find("://");
    if (url.size() > 2 && scheme != std::string::npos)
        rest = url.substr(scheme + 3);
    return rest.substr(0, rest.find('/'));
}

}  // namespace

FixedProxyConfig::FixedProxyConfig(const Proxy& proxy) : m_proxy(proxy)
{
}

void FixedProxyConfig::addBypassHost(const std::string& host)
{
    m_bypassHosts.push_back(host);
}

bool FixedProxyConfig::isBypassed(const std::string& url) const
{
    return std::find(m_bypassHosts.begin(), m_bypassHosts.end(), hostPart(url)) != m_bypassHosts.end();
}

ProxyList FixedProxyConfig::proxiesForUrl(const std::string& url)
{
    if (isBypassed(url))
        return ProxyList{ProxyPtr()};
    // Each call hands out its own copy, so a caller that changes it leaves m_proxy as it is.
    return ProxyList{ProxyPtr(new Proxy(m_proxy))};
}

ScopedProxySettingsPtr createLocalProxySettings(uint16_t port)
{
    const ProxyConfigPtr config(new FixedProxyConfig(Proxy("127.0.0.1", port)));
    return ScopedProxySettingsPtr(new ScopedProxySettings(config, ProxyCredentialsCallback()));
}

}  // namespace bvNET
