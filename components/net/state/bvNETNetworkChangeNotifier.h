#pragma once

#include <memory>

#include <boost/signals2/signal.hpp>

#include "components/net/state/bvNETReachability.h"
#include "components/net/state/bvNETRoute.h"

namespace bvNET {

// Watches the kernel's network state (links, IPv4 addresses, IPv4 routes) for changes
// that matter to a connection over one interface, and signals when that interface is
// no longer the primary one (the one of the lowest-metric default route), when there
// is no primary interface or no default route at all, or when another IPv4 interface
// gains a default route (a second network; links without one do not count). Make
// and drop it on the main loop's thread (MainLoop::instance()); it signals there.
// Without a main loop it never signals.
class NetworkInterfaceChangeNotifier
{
public:
    explicit NetworkInterfaceChangeNotifier(const NetworkInterface& interface);

    boost::signals2::signal<void()>& signal();

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

// Watches whether the internet as a whole is reachable (a usable default route) and
// signals available or unavailable once at start and then on every change, on the main
// loop's thread. Use it on that thread only.
class InternetConnectionNotifier
{
public:
    InternetConnectionNotifier();

    // Raises one of the two signals at once, on the calling thread, then watches.
    // Only the first call does anything, also after stop.
    void start();
    // Stops watching for good.
    void stop();

    boost::signals2::signal<void()>& availableSignal();
    boost::signals2::signal<void()>& unavailableSignal();

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

}  // namespace bvNET
