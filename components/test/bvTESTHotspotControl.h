#pragma once

#include "components/test/bvTESTLabService.h"

namespace bvTEST {

// The lab's Wi-Fi hotspot ("/hotspot" on the lab endpoint).
class HotspotControl : public LabService
{
public:
    explicit HotspotControl(const bvNET::Endpoint& endpoint);
    // Made on first use from labEndpoint(); set the lab settings before.
    static HotspotControl& defaultInstance();

    // Always with the host, user and password of the lab settings.
    bool configure();
    bool start();
    bool stop();
    // Only the endpoint's address is sent.
    bool deAuth(const bvNET::Endpoint& endpoint);
};

}  // namespace bvTEST
