/*
 * Adds an IPv4 default route into the lab only when the main table has none besides other labs'
 * routes, and deletes it again in the destructor. The constructor and destructor build their
 * commands from routeArguments, so the deletion names exactly the route that was added.
 */
#include "tests/lab/bvLabDefaultRoute.h"

#include <cstdio>
#include <sstream>

#include "tests/vpn/bvVPNRoadSupport.h"

namespace bvLabClient {

namespace {

const char* const kIp = "/usr/sbin/ip";
const long kMetricBase = 2000000000;

// Whether the IPv4 main table has a default route that no lab made.
bool machineHasDefaultRoute()
{
    std::string routes;
    // When the routes cannot be listed, this counts as the machine having one, so nothing is
    // added.
    if (bvVPNRoad::run({kIp, "-4", "-o", "route", "show", "default"}, 5000, &routes) != 0) return true;
    const std::string mark = std::string(" proto ") + LabDefaultRoute::kProtocol + " ";
    std::istringstream lines(routes);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && (line + " ").find(mark) == std::string::npos) return true;
    return false;
}

}  // namespace

LabDefaultRoute::LabDefaultRoute(const std::string& link, const std::string& gateway, int octet)
    : m_link(link), m_gateway(gateway), m_metric(std::to_string(kMetricBase + octet))
{
    if (machineHasDefaultRoute()) return;
    std::vector<std::string> add{kIp, "-4", "route", "add"};
    const std::vector<std::string> route = routeArguments();
    add.insert(add.end(), route.begin(), route.end());
    m_made = bvVPNRoad::run(add, 5000) == 0;
    if (!m_made) std::fprintf(stderr, "no default route into the lab through %s\n", m_link.c_str());
}

LabDefaultRoute::~LabDefaultRoute()
{
    if (!m_made) return;
    // Gone already when the lab's link went first.
    std::vector<std::string> remove{kIp, "-4", "route", "del"};
    const std::vector<std::string> route = routeArguments();
    remove.insert(remove.end(), route.begin(), route.end());
    bvVPNRoad::run(remove, 5000);
}

std::vector<std::string> LabDefaultRoute::routeArguments() const
{
    return {"default", "via", m_gateway, "dev", m_link, "proto", kProtocol, "metric", m_metric};
}

}  // namespace bvLabClient
