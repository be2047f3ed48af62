#pragma once

#include <sys/types.h>

#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>
#include <boost/thread/future.hpp>

#include "openvpn/bvOVPNModel.h"

namespace bvOVPN {

// The helper's end of OpenVPN's management interface. The helper listens on a Unix
// socket (or a loopback TCP port) and OpenVPN, started with the management-client
// options, connects to it. On a Unix socket only the expected peer process is
// served: the connection carries the VPN credentials.
// Over that connection the interface raises OpenVPN's real-time messages as signals,
// answers its credential query, writes management commands one at a time, and stops
// OpenVPN with "signal SIGTERM" and "quit".
//
// `start` runs the session on the calling thread and returns when it is over; `stop`
// and the command operations may be called from any thread.
class ManagementInterface
{
public:
    enum State { Stopped = 0, Listening = 1, ClientConnected = 2, Stopping = 3 };

    typedef boost::signals2::signal<void(unsigned short)> StartedSignal;
    typedef boost::signals2::signal<void()> EventSignal;
    typedef boost::signals2::signal<void(const std::string&)> TextSignal;
    typedef boost::signals2::signal<void(const Model::Log::Line&)> LogSignal;
    typedef boost::signals2::signal<void(Model::State::Value)> StateSignal;
    // A known state with the whole text of its message (for CONNECTED it names the
    // server OpenVPN reached: time,CONNECTED,SUCCESS,local,remote,port,...).
    typedef boost::signals2::signal<void(Model::State::Value, const std::string&)> StateTextSignal;
    typedef boost::shared_ptr<boost::promise<bool> > BoolPromise;
    typedef boost::shared_ptr<boost::promise<Model::Version> > VersionPromise;

    ManagementInterface();

    // Runs one management session on this thread. The strings are used by reference
    // and must outlive the call. Throws boost::system::system_error when the port
    // cannot be bound.
    void start(const std::string& username, const std::string& password);
    void stop();

    // The port set with setListeningPort, else the port the session listens on.
    unsigned short port() const;
    void setListeningPort(unsigned short port);
    // Listen on a Unix socket at this path instead of a TCP port (empty: TCP).
    boost::filesystem::path socketPath() const;
    void setSocketPath(const boost::filesystem::path& path);
    // The process that may connect on the Unix socket: the OpenVPN just launched.
    // Until it is set a peer waits; every other process is refused. Cleared when a
    // session ends.
    void setExpectedPeer(pid_t pid);
    bool listenAfterDisconnect() const;
    void setListenAfterDisconnect(bool listen);
    State state() const;

    VersionPromise version();
    BoolPromise enableLogging();
    BoolPromise disableLogging();
    BoolPromise signal(Model::Signal::Value signal);

    StartedSignal& sigStarted();
    EventSignal& sigStopped();
    EventSignal& sigClientConnected();
    EventSignal& sigClientDisconnected();
    EventSignal& sigReadyForCommands();
    TextSignal& sigFatalError();
    TextSignal& sigInfoMessage();
    LogSignal& sigLogMessage();
    EventSignal& sigAuthFailed();
    StateSignal& sigOpenVPNState();
    StateTextSignal& sigOpenVPNStateText();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvOVPN
