/*
 * Client of the lab's proxy server. Each method maps to one action path under "/squid" on its
 * endpoint and POSTs it through LabService with at most two form fields, returning whether the
 * response was a clean 200. Actions are independent calls, so what earlier calls set is kept by
 * the server, not by this object.
 */
#include "components/test/bvTESTProxyServerControl.h"

namespace bvTEST {

namespace {
const std::string kService = "/squid";
}

ProxyServerControl::ProxyServerControl(const bvNET::Endpoint& endpoint) : LabService(endpoint)
{
}

ProxyServerControl& ProxyServerControl::defaultInstance()
{
    // Built once on the first call, so lab settings changed afterwards do not move this instance.
    static ProxyServerControl instance(labEndpoint());
    return instance;
}

bool ProxyServerControl::configure()
{
    // This form runs the configure action with the host, user and password held in the lab
    // settings.
    return configureFromSettings(kService);
}

bool ProxyServerControl::configure(const std::string& host, const std::string& user, const std::string& password)
{
    // The call is qualified because declaring configure here hides the base's protected configure.
    return LabService::configure(kService, host, user, password);
}

bool ProxyServerControl::start()
{
    return post(kService + "/start");
}

bool ProxyServerControl::stop()
{
    return post(kService + "/stop");
}

bool ProxyServerControl::restart()
{
    return post(kService + "/restart");
}

bool ProxyServerControl::clearConfig()
{
    return post(kService + "/clearConfig");
}

bool ProxyServerControl::setPort(int port)
{
    // The port goes out as decimal text, e.g. 3128 becomes "3128", without any range check.
    return post(kService + "/setPort", {{"port", std::to_string(port)}});
}

bool ProxyServerControl::addPort(int port)
{
    return post(kService + "/addPort", {{"port", std::to_string(port)}});
}

bool ProxyServerControl::addUser(const std::string& user, const std::string& password)
{
    return post(kService + "/addUser", {{"user", user}, {"password", password}});
}

bool ProxyServerControl::deleteUser(const std::string& user)
{
    return post(kService + "/deleteUser", {{"user", user}});
}

bool ProxyServerControl::clearUsers()
{
    return post(kService + "/clearUsers");
}

bool ProxyServerControl::disableAuthentication()
{
    return post(kService + "/disableAuthentication");
}

bool ProxyServerControl::enableAuthentication()
{
    return post(kService + "/enableAuthentication");
}

bool ProxyServerControl::blockIP(const bvNET::Endpoint& endpoint)
{
    // ip().toString() gives the address text. allowIP() sends the same "ip" field, so a block and
    // its allow name the host in the same form.
    return post(kService + "/blockIP", {{"ip", endpoint.ip().toString()}});
}

bool ProxyServerControl::allowIP(const bvNET::Endpoint& endpoint)
{
    return post(kService + "/allowIP", {{"ip", endpoint.ip().toString()}});
}

bool ProxyServerControl::blockDomain(const std::string& url)
{
    return post(kService + "/blockDomain", {{"url", url}});
}

bool ProxyServerControl::allowDomain(const std::string& url)
{
    return post(kService + "/allowDomain", {{"url", url}});
}

bool ProxyServerControl::redirectDomain(const std::string& from, const std::string& to)
{
    // Both arguments are strings, so their order matters: the first goes out as redirects_from,
    // the second as redirects_to.
    return post(kService + "/redirectDomain", {{"redirects_from", from}, {"redirects_to", to}});
}

bool ProxyServerControl::clearRedirects()
{
    return post(kService + "/clearRedirects");
}

}  // namespace bvTEST
