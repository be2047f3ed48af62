/*
 * Joins the member configurations' proxy lists for one URL, in the order they were added.
 */
#include "components/net/http/bvNETCompoundProxyConfig.h"

namespace bvNET {

void CompoundProxyConfig::add(const ProxyConfigPtr& config)
{
    m_configs.push_back(config);
}

ProxyList CompoundProxyConfig::proxiesForUrl(const std::string& url)
{
    ProxyList result;
    for (const ProxyConfigPtr& config : m_configs) {
        // A null member is skipped, and splice moves each answer's entries onto the end.
        if (config)
            result.splice(result.end(), config->proxiesForUrl(url));
    }
    return result;
}

}  // namespace bvNET
