/*
 * EventLog is a list of event strings guarded by a mutex, with a condition variable so the test
 * thread can wait for events the interface thread adds. Session turns each interface signal into
 * such a string and runs interface.start on its own thread. That thread sets m_ended when start
 * returns or throws. start waits for a new "started" event, and the destructor stops the interface
 * and joins the thread.
 */
#include "tests/openvpn/bvOVPNTestSession.h"

#include <algorithm>
#include <sstream>

namespace bvOVPNTest {

void EventLog::add(const std::string& event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
    // Waiters are woken under the lock after each add, so waitFor sees every new event.
    m_changed.notify_all();
}

bool EventLog::waitFor(const std::string& event, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is checked before sleeping, so an event that is already present returns true
    // at once.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::find(m_events.begin(), m_events.end(), event) != m_events.end();
    });
}

size_t EventLog::count(const std::string& event) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count(m_events.begin(), m_events.end(), event));
}

std::vector<std::string> EventLog::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::string EventLog::dump() const
{
    std::ostringstream out;
    // events() copies the list under the lock, so formatting happens without holding the mutex.
    for (const auto& e : events()) out << "  " << e << "\n";
    return out.str();
}

Session::Session(const std::string& username, const std::string& password)
    : m_username(username), m_password(password)
{
    interface.sigStarted().connect([this](unsigned short) { events.add("started"); });
    interface.sigStopped().connect([this] { events.add("stopped"); });
    interface.sigClientConnected().connect([this] { events.add("clientConnected"); });
    interface.sigClientDisconnected().connect([this] { events.add("clientDisconnected"); });
    interface.sigReadyForCommands().connect([this] { events.add("ready"); });
    interface.sigFatalError().connect([this](const std::string& t) { events.add("fatal " + t); });
    interface.sigInfoMessage().connect([this](const std::string& t) { events.add("info " + t); });
    interface.sigAuthFailed().connect([this] { events.add("authFailed"); });
    interface.sigOpenVPNState().connect(
        [this](bvOVPN::Model::State::Value v) { events.add("state " + std::to_string(v)); });
    interface.sigLogMessage().connect([this](const bvOVPN::Model::Log::Line& l) {
        events.add("log " + std::to_string(l.levelMask()) + " " + l.message());
    });
}

Session::~Session()
{
    // A session that was never started has nothing to stop or join.
    if (!m_thread.joinable()) return;
    interface.stop();
    m_thread.join();
}

unsigned short Session::start()
{
    // The previous run must have ended before start is called again, or the join below blocks
    // until it does.
    if (m_thread.joinable()) {
        // Another session on the same interface, after the last one ended.
        m_thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = false;
    }
    // Counting the earlier "started" events makes this run wait for its own event, not the one
    // from a previous run.
    size_t startedBefore = events.count("started");
    m_thread = std::thread([this] {
        try {
            // Blocks until the interface stops. An exception is recorded as a "threw" event, so
            // the test can still see it.
            interface.start(m_username, m_password);
        } catch (const std::exception& e) {
            events.add(std::string("threw ") + e.what());
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
        m_changed.notify_all();
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop polls for up to 5 seconds. waitEnded(10) both paces it and notices a start that
    // returned early, in which case the port is 0.
    while (std::chrono::steady_clock::now() < deadline) {
        if (events.count("started") > startedBefore) return interface.port();
        if (waitEnded(10)) return 0;
    }
    return 0;
}

bool Session::waitEnded(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_ended is read under m_mutex, the same lock the thread takes when it sets the flag.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_ended; });
}

}  // namespace bvOVPNTest
