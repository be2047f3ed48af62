#pragma once

#include <string>
#include <vector>

namespace bvLabClient {

class Lab;

// A network namespace of a test's own whose default route leads to a gateway
// that takes every packet and answers none: the gateway's address is resolved
// to a hardware address no one has, so nothing comes back, not even a refusal.
// Its links are named after it ("<name>0".."<name>3") and its addresses are in
// 198.18.<octet>.0/29: the namespace's end .2/30 and the gateway .1; a name
// server anywhere beyond the gateway never answers. Removed with the object;
// one a killed earlier run left is removed first.
class SilentNetwork
{
public:
    SilentNetwork(const std::string& name, const std::string& octet);
    ~SilentNetwork();
    SilentNetwork(const SilentNetwork&) = delete;
    SilentNetwork& operator=(const SilentNetwork&) = delete;

    const std::string& name() const { return m_name; }
    // The link at the gateway's end, where what the namespace sends arrives.
    std::string gatewayLink() const { return m_name + "1"; }
    // The command that made it and failed, "" when it stands.
    const std::string& failed() const { return m_failed; }

    // Joins the namespace to `lab`'s by a link of its own (198.18.<octet>.4/30)
    // over which the lab's addresses are routed: the lab then answers and
    // nothing else does. "" when joined, else the command that failed.
    std::string joinLab(const Lab& lab);

private:
    bool runAll(const std::vector<std::vector<std::string>>& steps);
    void remove();

    std::string m_name;
    std::string m_prefix;  // "198.18.<octet>."
    std::string m_failed;
};

}  // namespace bvLabClient
