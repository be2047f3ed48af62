#pragma once

#include <string>
#include <vector>

namespace bvLabClient {

// A default route into a lab, for a machine (or the network namespace a test runs
// in) that has none of its own: the client takes a machine without one for one
// without internet, and a test's lab is all the world it needs. Made only where
// no default route other than another lab's exists, at a metric of this lab's
// own far above any a system sets, so that two labs' routes never clash; removed
// with the object. What it carries ends in the lab's namespace, which forwards
// nothing.
class LabDefaultRoute
{
public:
    // `link`: the machine's end of the lab's link; `gateway`: an address of the
    // lab on it; `octet`: the lab's own number, 0-255, which picks the metric.
    LabDefaultRoute(const std::string& link, const std::string& gateway, int octet);
    ~LabDefaultRoute();
    LabDefaultRoute(const LabDefaultRoute&) = delete;
    LabDefaultRoute& operator=(const LabDefaultRoute&) = delete;

    // Whether it made the route (the machine had none).
    bool made() const { return m_made; }

    // The routing protocol number labs mark their default routes with, to tell
    // them from the machine's own.
    static constexpr const char* kProtocol = "198";

private:
    std::vector<std::string> routeArguments() const;

    std::string m_link;
    std::string m_gateway;
    std::string m_metric;
    bool m_made = false;
};

}  // namespace bvLabClient
