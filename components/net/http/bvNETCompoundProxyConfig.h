#pragma once

#include <vector>

#include "components/net/http/bvNETProxy.h"

namespace bvNET {

// Asks its member configurations in the order added and joins their answers,
// entries kept as they are (nothing merged or removed).
class CompoundProxyConfig : public ProxyConfig
{
public:
    CompoundProxyConfig() = default;

    void add(const ProxyConfigPtr& config);
    ProxyList proxiesForUrl(const std::string& url) override;

private:
    std::vector<ProxyConfigPtr> m_configs;
};

}  // namespace bvNET
