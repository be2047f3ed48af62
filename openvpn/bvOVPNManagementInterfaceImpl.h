#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>

#include <boost/asio/io_context.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include "components/ipc/bvIPCLineServer.h"
#include "openvpn/bvOVPNManagementInterface.h"
#include "openvpn/commands/bvOVPNBaseCommand.h"

namespace bvOVPN {

// The workings of ManagementInterface. Only the interface itself and its fuzz target,
// which feeds lines straight to onLineRead, include this header.
class ManagementInterface::Impl
{
public:
    typedef std::function<void(const std::string&)> Handler;
    typedef boost::shared_ptr<Command::BaseCommand> CommandPtr;

    Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void start(const std::string& username, const std::string& password);
    void stop();
    // Ends the session at once, without a word to OpenVPN: the line server stops,
    // the state becomes Stopped and sigStopped is raised on the caller's thread.
    void performStop();
    void setState(State state);
    unsigned short port() const;
    void setListeningPort(unsigned short port);
    boost::filesystem::path socketPath() const;
    void setSocketPath(const boost::filesystem::path& path);
    void setExpectedPeer(pid_t pid);
    bool getListenAfterDisconnect() const;
    void setListenAfterDisconnect(bool listen);
    State getState() const;

    VersionPromise version();
    BoolPromise enableLogging(bool enable);
    BoolPromise enableState(bool enable);
    BoolPromise signal(Model::Signal::Value signal);

    void registerHandler(const std::string& name, const Handler& handler);
    void unregisterHandler(const std::string& name);

    void enqueueOutgoingCommand(const CommandPtr& command);
    void sendOutgoingCommand();
    void drainCommandQueue();

    void onClientConnected();
    void onClientDisconnected();
    void onLineRead(const std::string& line);
    void dispatchRealTimeCommand(const std::string& line);
    void dispatchCommandOutput(const std::string& line);

    void onFatalErrorReceived(const std::string& text);
    void onInfoReceived(const std::string& text);
    void onStateReceived(const std::string& text);
    void onHoldReceived(const std::string& text);
    void onLogReceived(const std::string& text);
    void onEchoReceived(const std::string& text);
    void onPasswordReceived(const std::string& text, const std::string& username,
                            const std::string& password);
    void onUnimplementedCommand(const std::string& name, const std::string& text);

    StartedSignal sigStarted;
    EventSignal sigStopped;
    EventSignal sigClientConnected;
    EventSignal sigClientDisconnected;
    EventSignal sigReadyForCommands;
    TextSignal sigFatalError;
    TextSignal sigInfoMessage;
    LogSignal sigLogMessage;
    EventSignal sigAuthFailed;
    StateSignal sigOpenVPNState;
    StateTextSignal sigOpenVPNStateText;

    // The I/O service runs on the thread that calls start.
    boost::asio::io_context ioService;

private:
    void initSignals();
    void initHandlers();
    // Runs `call` at once on the I/O thread, else hands it over to that thread: the
    // line server must only be used from there.
    void runOnIOThread(const std::function<void()>& call);
    // Takes the session down after the run of start: no handlers left running.
    void endSession();

    std::atomic<unsigned short> m_listeningPort{0};
    std::atomic<unsigned short> m_serverPort{0};  // what the line server listens on
    std::atomic<bool> m_listenAfterDisconnect{true};
    mutable boost::recursive_mutex m_socketPathMutex;
    boost::filesystem::path m_socketPath;  // guarded by m_socketPathMutex
    std::atomic<pid_t> m_expectedPeer{0};
    bvIPC::LineServer m_lineServer;
    std::map<std::string, Handler> m_handlers;
    mutable boost::recursive_mutex m_mutex;
    State m_state = Stopped;
    bool m_clientConnected = false;  // OpenVPN's connection is open
    std::deque<CommandPtr> m_commandQueue;
    CommandPtr m_activeCommand;
};

}  // namespace bvOVPN
