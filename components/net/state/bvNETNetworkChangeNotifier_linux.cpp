#include "components/net/state/bvNETNetworkChangeNotifier.h"

#include <set>
#include <string>
#include <vector>

#include <linux/rtnetlink.h>

#include "components/net/http/bvNETLogger.h"
#include "components/net/state/bvNETMainLoop.h"
#include "components/net/state/bvNETNetworkSnapshot.h"
#include "components/net/state/bvNETRtnetlink.h"

namespace bvNET {

namespace {

const uint32_t kWatchedGroups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE;

// An event socket registered with the main loop for as long as it exists.
class NetworkEventWatch
{
public:
    NetworkEventWatch() : m_socket(kWatchedGroups) {}
    ~NetworkEventWatch() { stop(); }
    NetworkEventWatch(const NetworkEventWatch&) = delete;
    NetworkEventWatch& operator=(const NetworkEventWatch&) = delete;

    // Calls `onChange` on the main loop's thread after each burst of events.
    bool start(const MainLoop::Callback& onChange)
    {
        m_loop = MainLoop::instance();
        if (!m_socket.isOpen() || !m_loop)
            return false;
        m_watch = m_loop->addReadWatch(m_socket.fd(), [this, onChange] {
            if (!m_socket.drainEvents()) {
                // A broken socket would stay readable and keep the loop busy.
                BV_LOG_WARN(getLogger(), "Stopped watching the network: the netlink socket failed");
                stop();
                return;
            }
            onChange();
        });
        m_watching = true;
        return true;
    }

    void stop()
    {
        if (m_watching)
            m_loop->removeWatch(m_watch);
        m_watching = false;
    }

private:
    RtnetlinkSocket m_socket;
    MainLoopPtr m_loop;
    MainLoop::WatchId m_watch = 0;
    bool m_watching = false;
};

// What the interface notifier compares between two looks: the default route, its
// interface and gateway, and the set of interfaces the machine can route through.
// A link without a default route (a container's bridge, a virtual machine's veth)
// is left out, so it never restarts the tunnel.
struct GlobalIPv4State
{
    bool hasDefaultRoute = false;
    std::string primaryInterface;
    uint32_t gateway = 0;
    std::vector<std::string> ipv4Interfaces;

    explicit GlobalIPv4State(const NetworkSnapshot& snapshot)
        : hasDefaultRoute(!snapshot.defaultRoutes().empty()),
          primaryInterface(snapshot.primaryInterfaceName()),
          gateway(snapshot.primaryRoute() ? snapshot.primaryRoute()->gateway : 0),
          ipv4Interfaces(snapshot.routableInterfaceNames())
    {
    }
    GlobalIPv4State() = default;

    bool operator==(const GlobalIPv4State& o) const
    {
        return hasDefaultRoute == o.hasDefaultRoute && primaryInterface == o.primaryInterface &&
               gateway == o.gateway && ipv4Interfaces == o.ipv4Interfaces;
    }
};

}  // namespace

class NetworkInterfaceChangeNotifier::Impl
{
public:
    explicit Impl(const NetworkInterface& interface) : m_interfaceName(interface.name())
    {
        NetworkSnapshot snapshot;
        if (snapshot.read()) {
            m_last = GlobalIPv4State(snapshot);
            m_known.insert(m_last.ipv4Interfaces.begin(), m_last.ipv4Interfaces.end());
        }
        if (!m_events.start([this] { onNetworkChanged(); }))
            BV_LOG_WARN(getLogger(), "Could not watch the network for changes of interface " << m_interfaceName);
    }

    boost::signals2::signal<void()> signal;

private:
    void onNetworkChanged()
    {
        NetworkSnapshot snapshot;
        if (!snapshot.read())
            return;
        GlobalIPv4State current(snapshot);
        if (current == m_last)
            return;  // nothing that decides the primary interface changed
        m_last = current;

        BV_LOG_DEBUG(getLogger(), "Checking against interface " << m_interfaceName << " for changes");
        if (!current.hasDefaultRoute) {
            BV_LOG_INFO(getLogger(), "No network interface available after network change");
            signal();
            return;
        }
        if (current.primaryInterface.empty()) {
            BV_LOG_INFO(getLogger(), "No primary interface defined after network change");
            signal();
            return;
        }
        if (current.primaryInterface != m_interfaceName) {
            BV_LOG_INFO(getLogger(), "Interface " << m_interfaceName << " no longer primary network interface");
            signal();
            return;
        }

        size_t stillKnown = 0;
        for (const std::string& name : current.ipv4Interfaces) {
            if (m_known.count(name) == 0) {
                BV_LOG_INFO(getLogger(), "New IPv4 interface found: " << name);
                refillKnown(current);
                signal();
                return;
            }
            ++stillKnown;
        }
        if (stillKnown != m_known.size())
            refillKnown(current);  // an IPv4 interface went away
        BV_LOG_DEBUG(getLogger(),
                     "Underlying network changes did not affect interface " << m_interfaceName << " priority");
    }

    void refillKnown(const GlobalIPv4State& state)
    {
        m_known = std::set<std::string>(state.ipv4Interfaces.begin(), state.ipv4Interfaces.end());
    }

    const std::string m_interfaceName;
    std::set<std::string> m_known;  // the routable IPv4 interfaces at the last look
    GlobalIPv4State m_last;
    NetworkEventWatch m_events;     // last member: stops calling back before the rest goes
};

NetworkInterfaceChangeNotifier::NetworkInterfaceChangeNotifier(const NetworkInterface& interface)
    : m_impl(std::make_shared<Impl>(interface))
{
}

boost::signals2::signal<void()>& NetworkInterfaceChangeNotifier::signal()
{
    return m_impl->signal;
}

class InternetConnectionNotifier::Impl
{
public:
    void start()
    {
        if (m_started)
            return;
        m_started = true;
        // Watch first so that no change between the first look and the watch is lost.
        if (!m_events.start([this] { onNetworkChanged(); }))
            BV_LOG_WARN(getLogger(), "Could not watch the network for changes of internet reachability");
        NetworkSnapshot snapshot;
        if (snapshot.read())
            report(snapshot.internetReachabilityFlags());
    }

    void stop() { m_events.stop(); }

    boost::signals2::signal<void()> availableSignal;
    boost::signals2::signal<void()> unavailableSignal;

private:
    void onNetworkChanged()
    {
        NetworkSnapshot snapshot;
        if (!snapshot.read())
            return;
        const uint32_t flags = snapshot.internetReachabilityFlags();
        if (m_haveFlags && flags == m_flags)
            return;
        report(flags);
    }

    void report(uint32_t flags)
    {
        m_flags = flags;
        m_haveFlags = true;
        if (isReachable(flags))
            availableSignal();
        else
            unavailableSignal();
    }

    bool m_started = false;
    bool m_haveFlags = false;
    uint32_t m_flags = 0;
    NetworkEventWatch m_events;  // last member: stops calling back before the rest goes
};

InternetConnectionNotifier::InternetConnectionNotifier() : m_impl(std::make_shared<Impl>()) {}

void InternetConnectionNotifier::start()
{
    m_impl->start();
}

void InternetConnectionNotifier::stop()
{
    m_impl->stop();
}

boost::signals2::signal<void()>& InternetConnectionNotifier::availableSignal()
{
    return m_impl->availableSignal;
}

boost::signals2::signal<void()>& InternetConnectionNotifier::unavailableSignal()
{
    return m_impl->unavailableSignal;
}

}  // namespace bvNET
