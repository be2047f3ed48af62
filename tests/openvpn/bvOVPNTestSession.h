#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "openvpn/bvOVPNManagementInterface.h"

namespace bvOVPNTest {

// The interface's signals as text, in the order they were raised, e.g. "started",
// "clientConnected", "ready", "state 7", "info <text>", "log <mask> <message>",
// "fatal <text>", "authFailed", "clientDisconnected", "stopped".
class EventLog
{
public:
    void add(const std::string& event);
    // Waits (bounded) until `event` was recorded; true when it was.
    bool waitFor(const std::string& event, int timeoutMs = 5000) const;
    size_t count(const std::string& event) const;
    std::vector<std::string> events() const;
    std::string dump() const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

// Runs one ManagementInterface session on a thread of its own, as the helper does,
// and records its signals. The destructor stops the session and joins the thread.
class Session
{
public:
    Session(const std::string& username, const std::string& password);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts the session thread; returns the listening port (0 when it did not start,
    // "threw <what>" is then recorded). May be called again once a session has ended.
    unsigned short start();
    // Waits (bounded) until start has returned.
    bool waitEnded(int timeoutMs = 10000);

    bvOVPN::ManagementInterface interface;
    EventLog events;

private:
    const std::string m_username;
    const std::string m_password;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended = false;
};

}  // namespace bvOVPNTest
