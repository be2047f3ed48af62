#pragma once

#include "components/test/bvTESTLabService.h"

namespace bvTEST {

// The lab's firewall ("/firewall" on the lab endpoint).
class FirewallControl : public LabService
{
public:
    explicit FirewallControl(const bvNET::Endpoint& endpoint);
    // Made on first use from labEndpoint(); set the lab settings before.
    static FirewallControl& defaultInstance();

    bool configure();
    bool configure(const std::string& host, const std::string& user, const std::string& password);
    bool clear();
    bool allow(int port);
    bool allowRange(int firstPort, int lastPort);
    bool block(int port);
    bool blockRange(int firstPort, int lastPort);
    // Only the endpoint's address is sent.
    bool blockIP(const bvNET::Endpoint& endpoint);
    bool allowIP(const bvNET::Endpoint& endpoint);
};

}  // namespace bvTEST
