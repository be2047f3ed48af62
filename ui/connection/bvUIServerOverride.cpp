/*
 * Reads the BV_SERVER environment variable and, when the process-wide switch allows it, turns its
 * address into three servers on that one IPv4 address. The switch starts from the build flag and
 * can be changed at run time.
 */
#include "ui/connection/bvUIServerOverride.h"

#include <atomic>
#include <cstdlib>

#include <boost/make_shared.hpp>

#include "components/net/bvNETIPAddress.h"
#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

#ifdef BV_ALLOW_SERVER_OVERRIDE
// Atomic, so the switch may be set and read from different threads.
std::atomic<bool> s_allowed{true};
#else
std::atomic<bool> s_allowed{false};
#endif

}  // namespace

void setServerOverrideAllowed(bool allowed)
{
    s_allowed = allowed;
}

bool serverOverrideAllowed()
{
    return s_allowed;
}

bvDISC::Servers serverOverride()
{
    const char* address = std::getenv("BV_SERVER");
    if (!address)
        return bvDISC::Servers();
    // Checked only once the variable is found, so the warning is logged only when BV_SERVER is
    // actually set.
    if (!s_allowed) {
        BV_LOG_WARN(getLogger(), "BV_SERVER is ignored: this client takes its servers from discovery only.");
        return bvDISC::Servers();
    }
    const bvNET::IPv4Address ip = bvNET::IPv4Address::fromString(address);
    BV_LOG_WARN(getLogger(), "BV_SERVER is set: the tunnel is sent to " << ip.toString());
    bvDISC::Servers servers;
    // The same address three times, differing only in port and protocol.
    servers.push_back(boost::make_shared<bvDISC::Server>(bvNET::Endpoint(ip, 53, bvNET::IPProtocol::UDP)));
    servers.push_back(boost::make_shared<bvDISC::Server>(bvNET::Endpoint(ip, 1194, bvNET::IPProtocol::UDP)));
    servers.push_back(boost::make_shared<bvDISC::Server>(bvNET::Endpoint(ip, 443, bvNET::IPProtocol::TCP)));
    return servers;
}

}  // namespace bvUI
