#pragma once

#include <string>
#include <vector>

#include "components/net/http/bvNETProxy.h"

namespace bvNET {

// The desktop's proxy settings as its browsers use them (environment variables,
// desktop settings, proxy auto-configuration files), read through libproxy for
// each URL asked. Null only when libproxy cannot be set up; a system without a
// proxy then answers every URL with a direct entry.
ProxyConfigPtr createBrowserProxyConfig();

// Turns the system's answer for one URL, proxy URLs in order, into a list:
// "direct://" is a direct (null) entry; "http://" and "https://" entries with a
// host and a port become proxies, and a user and password in them are stored for
// that proxy unless it already has credentials; every other kind (socks, an entry
// without host or port) is dropped. Only the first direct entry is kept.
ProxyList proxyListFromSystemAnswer(const std::vector<std::string>& entries);

}  // namespace bvNET
