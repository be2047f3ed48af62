#pragma once

#include "components/test/bvTESTLabService.h"

namespace bvTEST {

// The lab's proxy server ("/squid" on the lab endpoint).
class ProxyServerControl : public LabService
{
public:
    explicit ProxyServerControl(const bvNET::Endpoint& endpoint);
    // Made on first use from labEndpoint(); set the lab settings before.
    static ProxyServerControl& defaultInstance();

    bool configure();
    bool configure(const std::string& host, const std::string& user, const std::string& password);
    bool start();
    bool stop();
    bool restart();
    bool clearConfig();
    bool setPort(int port);
    bool addPort(int port);
    bool addUser(const std::string& user, const std::string& password);
    bool deleteUser(const std::string& user);
    bool clearUsers();
    bool disableAuthentication();
    bool enableAuthentication();
    // Only the endpoint's address is sent.
    bool blockIP(const bvNET::Endpoint& endpoint);
    bool allowIP(const bvNET::Endpoint& endpoint);
    bool blockDomain(const std::string& url);
    bool allowDomain(const std::string& url);
    bool redirectDomain(const std::string& from, const std::string& to);
    bool clearRedirects();
};

}  // namespace bvTEST
