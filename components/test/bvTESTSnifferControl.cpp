/*
 * Client of the lab's traffic sniffer. Each method POSTs one action under "/sniffer" on its
 * endpoint through LabService and returns the success flag; only the configure forms carry fields.
 */
#include "components/test/bvTESTSnifferControl.h"

namespace bvTEST {

namespace {
const std::string kService = "/sniffer";
}

SnifferControl::SnifferControl(const bvNET::Endpoint& endpoint) : LabService(endpoint)
{
}

SnifferControl& SnifferControl::defaultInstance()
{
    // Built once on the first call from the lab endpoint of that moment.
    static SnifferControl instance(labEndpoint());
    return instance;
}

bool SnifferControl::configure()
{
    return configureFromSettings(kService);
}

bool SnifferControl::configure(const std::string& host, const std::string& user, const std::string& password)
{
    // The call is qualified because this class's configure hides the base's protected one.
    return LabService::configure(kService, host, user, password);
}

bool SnifferControl::start()
{
    return post(kService + "/start");
}

bool SnifferControl::stop()
{
    return post(kService + "/stop");
}

bool SnifferControl::addHTTP()
{
    // Each add action is a bare POST with no form fields.
    return post(kService + "/addHTTP");
}

bool SnifferControl::addDNS()
{
    return post(kService + "/addDNS");
}

bool SnifferControl::addSSL()
{
    return post(kService + "/addSSL");
}

}  // namespace bvTEST
