/*
 * Drives the lab firewall by posting form fields to paths under "/firewall" on the LabService
 * endpoint. Each call returns whether the lab answered with success. Ports are sent as decimal
 * text, and the IP-based calls send only the address of the endpoint given. The default instance
 * is built once, on first use, from the lab settings current at that moment.
 */
#include "components/test/bvTESTFirewallControl.h"

namespace bvTEST {

namespace {
const std::string kService = "/firewall";
}

FirewallControl::FirewallControl(const bvNET::Endpoint& endpoint) : LabService(endpoint)
{
}

FirewallControl& FirewallControl::defaultInstance()
{
    // A function-local static, so later setLabSettings calls do not change its endpoint.
    static FirewallControl instance(labEndpoint());
    return instance;
}

bool FirewallControl::configure()
{
    return configureFromSettings(kService);
}

// Unlike the no-argument form, this sends the credentials as given rather than taking them from
// labSettings().
bool FirewallControl::configure(const std::string& host, const std::string& user, const std::string& password)
{
    return LabService::configure(kService, host, user, password);
}

bool FirewallControl::clear()
{
    return post(kService + "/clear");
}

bool FirewallControl::allow(int port)
{
    return post(kService + "/allow", {{"port", std::to_string(port)}});
}

bool FirewallControl::allowRange(int firstPort, int lastPort)
{
    // Both ends are sent unchanged; their order is not checked here.
    return post(kService + "/allowRange",
                {{"first_port", std::to_string(firstPort)}, {"last_port", std::to_string(lastPort)}});
}

bool FirewallControl::block(int port)
{
    return post(kService + "/block", {{"port", std::to_string(port)}});
}

bool FirewallControl::blockRange(int firstPort, int lastPort)
{
    return post(kService + "/blockRange",
                {{"first_port", std::to_string(firstPort)}, {"last_port", std::to_string(lastPort)}});
}

bool FirewallControl::blockIP(const bvNET::Endpoint& endpoint)
{
    return post(kService + "/blockIP", {{"ip", endpoint.ip().toString()}});
}

bool FirewallControl::allowIP(const bvNET::Endpoint& endpoint)
{
    return post(kService + "/allowIP", {{"ip", endpoint.ip().toString()}});
}

}  // namespace bvTEST
