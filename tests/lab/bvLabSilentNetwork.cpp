#include "tests/lab/bvLabSilentNetwork.h"

#include "tests/lab/bvLabClientSupport.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace bvLabClient {

namespace {

const char* const kIp = "/usr/sbin/ip";
const int kStepMs = 10000;

}  // namespace

SilentNetwork::SilentNetwork(const std::string& name, const std::string& octet)
    : m_name(name), m_prefix("198.18." + octet + ".")
{
    remove();  // what a killed earlier run left
    const std::string link = m_name + "0";
    const std::string gateway = m_prefix + "1";
    runAll({{kIp, "netns", "add", m_name},
            {kIp, "-n", m_name, "link", "add", link, "type", "veth", "peer", "name", gatewayLink()},
            {kIp, "-n", m_name, "addr", "add", m_prefix + "2/30", "dev", link},
            {kIp, "-n", m_name, "link", "set", "lo", "up"},
            {kIp, "-n", m_name, "link", "set", link, "up"},
            {kIp, "-n", m_name, "link", "set", gatewayLink(), "up"},
            {kIp, "-n", m_name, "neigh", "add", gateway, "lladdr", "02:00:00:00:00:01", "dev", link, "nud", "permanent"},
            {kIp, "-n", m_name, "route", "add", "default", "via", gateway}});
}

SilentNetwork::~SilentNetwork()
{
    remove();
}

std::string SilentNetwork::joinLab(const Lab& lab)
{
    // The lab's addresses are the namespace's own there: nothing is forwarded,
    // and its answers go back over this link, the only way to its other end.
    const std::string here = m_name + "2";
    const std::string there = m_name + "3";
    const std::string labNetwork = lab.serverAddress(1).substr(0, lab.serverAddress(1).rfind('.')) + ".0/29";
    runAll({{kIp, "-n", m_name, "link", "add", here, "type", "veth", "peer", "name", there, "netns", lab.name()},
            {kIp, "-n", m_name, "addr", "add", m_prefix + "5/30", "dev", here},
            {kIp, "-n", lab.name(), "addr", "add", m_prefix + "6/30", "dev", there},
            {kIp, "-n", m_name, "link", "set", here, "up"},
            {kIp, "-n", lab.name(), "link", "set", there, "up"},
            {kIp, "-n", m_name, "route", "add", labNetwork, "via", m_prefix + "6"}});
    return m_failed;
}

bool SilentNetwork::runAll(const std::vector<std::vector<std::string>>& steps)
{
    for (const std::vector<std::string>& step : steps) {
        if (!m_failed.empty()) return false;
        if (bvVPNRoad::run(step, kStepMs) != 0) {
            for (const std::string& word : step) m_failed += word + " ";
            m_failed += "failed";
        }
    }
    return m_failed.empty();
}

// The links go with the namespace, the lab's end of the joining one too.
void SilentNetwork::remove()
{
    bvVPNRoad::run({kIp, "netns", "del", m_name}, kStepMs);
}

}  // namespace bvLabClient
