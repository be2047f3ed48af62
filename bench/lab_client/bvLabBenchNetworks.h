#pragma once

#include <string>
#include <thread>
#include <vector>

// The networks of the machine the benchmark plays: a network namespace of its
// own, made for the benchmark process, with two links standing for a laptop's
// two networks (wired and wireless, say). The lab, the helper, OpenVPN and the
// client all run in it, so the benchmark moves the default route from one link
// to the other, as a laptop changing networks, without touching the machine's.
namespace bvLabBench {

// Moves the calling process into a network namespace of its own with loopback up;
// "" or why it could not. Call before any thread starts: only the calling thread
// moves, and what it starts later follows it.
std::string enterOwnNetworkNamespace();

class LaptopNetworks
{
public:
    // Both links, each a veth pair whose far end is a router in a namespace of its
    // own that answers for the whole internet the way this machine's network does:
    // every name lookup "no such name", every connection refused. So nothing
    // leaves, and the client's lookups end at once instead of at their time-outs.
    // The first link holds the default route.
    LaptopNetworks();
    ~LaptopNetworks();
    LaptopNetworks(const LaptopNetworks&) = delete;
    LaptopNetworks& operator=(const LaptopNetworks&) = delete;

    // "" when both links and the default route are in place, else what failed.
    const std::string& error() const { return m_error; }
    // The link holding the default route now.
    std::string primaryLink() const;
    // The default route moves to the other link: added there first, ahead of the
    // old one, which is then removed, so the machine is never without one. ""
    // when it moved, else what failed.
    std::string change();

private:
    std::string addDefaultRoute(int link);
    // Answers the routers' name lookups until the stop pipe is written to.
    void answerLookups();

    std::string m_error;
    int m_primary = 0;
    int m_metric = 1000;
    std::vector<int> m_dnsSockets;
    int m_stop[2] = {-1, -1};
    std::thread m_answerer;
};

}  // namespace bvLabBench
