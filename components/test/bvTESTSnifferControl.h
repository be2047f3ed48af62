#pragma once

#include "components/test/bvTESTLabService.h"

namespace bvTEST {

// The lab's traffic sniffer ("/sniffer" on the lab endpoint).
class SnifferControl : public LabService
{
public:
    explicit SnifferControl(const bvNET::Endpoint& endpoint);
    // Made on first use from labEndpoint(); set the lab settings before.
    static SnifferControl& defaultInstance();

    bool configure();
    bool configure(const std::string& host, const std::string& user, const std::string& password);
    bool start();
    bool stop();
    bool addHTTP();
    bool addDNS();
    bool addSSL();
};

}  // namespace bvTEST
