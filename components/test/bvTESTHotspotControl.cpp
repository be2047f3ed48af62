/*
 * Controls the lab's Wi-Fi hotspot by posting to "/hotspot" paths on the LabService endpoint.
 * start and stop send no fields, and deAuth sends only an IP address. The default instance keeps
 * the lab endpoint read on first use.
 */
#include "components/test/bvTESTHotspotControl.h"

namespace bvTEST {

namespace {
const std::string kService = "/hotspot";
}

HotspotControl::HotspotControl(const bvNET::Endpoint& endpoint) : LabService(endpoint)
{
}

HotspotControl& HotspotControl::defaultInstance()
{
    static HotspotControl instance(labEndpoint());
    return instance;
}

bool HotspotControl::configure()
{
    return configureFromSettings(kService);
}

bool HotspotControl::start()
{
    return post(kService + "/start");
}

bool HotspotControl::stop()
{
    return post(kService + "/stop");
}

bool HotspotControl::deAuth(const bvNET::Endpoint& endpoint)
{
    return post(kService + "/deAuth", {{"ip", endpoint.ip().toString()}});
}

}  // namespace bvTEST
