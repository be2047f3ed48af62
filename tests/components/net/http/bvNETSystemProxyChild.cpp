// Prints, for each URL argument, the proxy list that the system configuration
// gives it, one line per URL: "DIRECT" or host:port, with "(user:password)" when
// credentials are stored for the proxy. Run with the environment under test.
#include <iostream>

#include "components/net/http/bvNETBrowserProxySettings.h"

int main(int argc, char** argv)
{
    const bvNET::ProxyConfigPtr config = bvNET::createBrowserProxyConfig();
    if (!config)
        return 1;
    for (int i = 1; i < argc; ++i) {
        std::string line;
        for (const bvNET::ProxyPtr& proxy : config->proxiesForUrl(argv[i])) {
            line += line.empty() ? "" : " ";
            if (!proxy) {
                line += "DIRECT";
                continue;
            }
            line += proxy->toString();
            if (const bvNET::ProxyCredentialsPtr credentials = proxy->credentials())
                line += "(" + credentials->user() + ":" + credentials->password() + ")";
        }
        std::cout << line << std::endl;
    }
    return 0;
}
