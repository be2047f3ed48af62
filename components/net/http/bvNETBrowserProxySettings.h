#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "components/net/http/bvNETProxy.h"

namespace bvNET {

// The desktop's proxy settings as its browsers use them (environment variables,
// desktop settings, proxy auto-configuration files), read through libproxy for
// each URL asked. Null when libproxy cannot be set up or no proxy is enabled:
// libproxy shows no settings, only answers, so a system whose answers for a plain
// http and https address are both a direct connection counts as having none.
// A configuration that libproxy cannot evaluate, or not within 10 s, is logged
// ("Error executing .pac file. ...", "Timeout occurred while executing .pac
// file.") and gives an empty list.
ProxyConfigPtr createBrowserProxyConfig();

// Ends the thread that asks libproxy, at the program's end, once a query under way
// is over, waiting up to `limit`. False when a query still runs past it (libproxy
// fetches and runs an auto-configuration file without a time limit). Queries
// asked afterwards get no answer. True at once when libproxy was never asked.
bool endBrowserProxyQueries(std::chrono::milliseconds limit);

// Turns the system's answer for one URL, proxy URLs in order, into a list:
// "direct://" is a direct (null) entry; "http://" and "https://" entries with a
// host and a port become proxies, and a user and password in them are stored for
// that proxy unless it already has credentials; every other kind (socks, an entry
// without host or port) is dropped. Only the first direct entry is kept.
ProxyList proxyListFromSystemAnswer(const std::vector<std::string>& entries);

}  // namespace bvNET
