// Prints, for each URL argument, the proxy list that the system configuration
// gives it, one line per URL: "DIRECT" or host:port, with "(user:password)" when
// credentials are stored for the proxy; "NONE" for every URL when no proxy is
// enabled. Then the network layer's log lines, as "LOG <level> <message>";
// "QUERIES ENDED" once the thread that asks libproxy has been ended and joined
// (within 1.5 s), "QUERIES LEFT" when a query still runs; and "END". Run with the
// environment under test.
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/net/http/bvNETBrowserProxySettings.h"
#include "tests/support/bvTestLogCapture.h"

int main(int argc, char** argv)
{
    bvTest::LogCapture log;
    const bvNET::ProxyConfigPtr config = bvNET::createBrowserProxyConfig();
    for (int i = 1; i < argc; ++i) {
        std::string line = config ? "" : "NONE";
        for (const bvNET::ProxyPtr& proxy : config ? config->proxiesForUrl(argv[i]) : bvNET::ProxyList()) {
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
    for (const bvTest::LogLine& line : log.lines())
        if (line.logger == "net") std::cout << "LOG " << line.level << " " << line.message << std::endl;
    const bool ended = bvNET::endBrowserProxyQueries(std::chrono::milliseconds(1500));
    std::cout << (ended ? "QUERIES ENDED" : "QUERIES LEFT") << std::endl;
    std::cout << "END" << std::endl;
    if (ended) return bvCOR::finishBeforeExit(0);
    // A script that never ends still runs on libproxy's thread: no clean-up that
    // could wait for it.
    std::_Exit(0);
}
