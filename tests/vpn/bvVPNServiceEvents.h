#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "vpn/bvVPNService.h"

namespace bvVPNTest {

// The events a service raised, in order.
class ServiceEvents
{
public:
    explicit ServiceEvents(bvVPN::Service& service)
    {
        service.sigConnected().connect([this](const bvNET::Endpoint& e) { add("connected " + e.toString()); });
        service.sigReconnecting().connect([this] { add("reconnecting"); });
        service.sigDisconnected().connect([this] { add("disconnected"); });
        service.sigStopped().connect([this] { add("stopped"); });
        service.sigFatalError().connect([this](const std::string& text) { add("fatal " + text); });
        service.sigUpdateStarted().connect([this] { add("update started"); });
        service.sigUpdateError().connect([this](const std::string& text) { add("update error: " + text); });
    }

    // Waits (bounded) until `event` has been raised `times` times.
    bool waitFor(const std::string& event, int timeoutMs = 20000, long times = 1)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            return std::count(m_events.begin(), m_events.end(), event) >= times;
        });
    }

    std::vector<std::string> all()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    void add(const std::string& event)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(event);
        }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

// Destroys the service on a thread of its own and waits for that at most
// `timeoutMs`: true once it is gone. A service still going by then is left to end
// on its own, with `alsoKept` (what its signals reach), so that the test fails by
// its own wait and names what hung instead of running out the test's time.
inline bool goneWithin(std::unique_ptr<bvVPN::Service> service, std::shared_ptr<void> alsoKept, int timeoutMs)
{
    auto gone = std::make_shared<std::promise<void>>();
    std::future<void> done = gone->get_future();
    std::thread([service = std::move(service), alsoKept = std::move(alsoKept), gone]() mutable {
        service.reset();
        gone->set_value();
    }).detach();
    return done.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
}

}  // namespace bvVPNTest
