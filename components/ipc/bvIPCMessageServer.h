#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/ipc/bvIPCPeerCredentials.h"

namespace bvIPC {

// The listening end of the framed-message channel. Listens on a loopback TCP
// port, a Unix-socket path or an already listening Unix socket handed over at
// start; gives every client an id (from 1, counting up, never handed out twice
// in the server's life) and runs one session per client.
//
// Unix-socket peers are checked before a byte is read: root, or a process whose
// group or supplementary groups hold the authorised group, is served; anyone
// else is logged and closed.
//
// Everything but numClients(), isConnected() and maxClients() must run on the
// thread that runs the I/O context; callers elsewhere post to it.
class MessageServer
{
public:
    using ClientID = std::uint64_t;
    using ClientSignal = boost::signals2::signal<void(ClientID clientID)>;
    using MessageSignal = boost::signals2::signal<void(ClientID clientID, const std::string& body)>;

    static constexpr const char* kDefaultAuthorisedGroup = "brevanto";

    explicit MessageServer(boost::asio::io_context& ioContext);

    // Each start operation throws boost::system::system_error when it cannot
    // listen; a second call is ignored until stop().
    void startTCP(unsigned short port);  // 127.0.0.1 only; 0 lets the system choose
    void startLocal(const std::string& path);
    void startWithListeningSocket(int socket);  // takes ownership of the descriptor
    // Drops both listeners and every client (each raises sigClientDisconnected
    // at once). What was queued for a client still goes out for up to the drain
    // limit before its connection is shut down; `drained`, when given, is called
    // on the I/O thread once every connection has been shut down.
    void stop();
    void stop(const std::function<void()>& drained);

    // The port the TCP listener is bound to; 0 without one.
    unsigned short tcpPort() const;

    // 0 means no limit (the default). Clients beyond a lowered limit stay.
    void setMaxClients(unsigned long count);
    unsigned long maxClients() const;

    // Unix-socket clients of one user beyond this many are closed at once; 0
    // means no limit (the default).
    void setMaxClientsPerUser(unsigned long count);
    // A client that has not sent one complete message this long after it
    // connected is closed; zero means never (the default).
    void setSilentClientLimit(std::chrono::milliseconds limit);
    // How long stop() lets each client's queued output drain (default 2 s).
    void setDrainLimit(std::chrono::milliseconds limit);
    // Output queued for one client beyond this closes it (default 1 MiB).
    void setMaxQueuedBytes(std::size_t bytes);

    // Group whose members may connect on a Unix socket besides root.
    void setAuthorisedGroup(const std::string& group);
    std::string authorisedGroup() const;

    // The credentials a connected Unix-socket client had when it connected;
    // none (not known()) for TCP clients and ids not connected.
    PeerCredentials peerCredentials(ClientID clientID) const;

    // To one client; false when the id is not connected or the session refused
    // the body (see Session::sendMessage).
    bool sendMessage(ClientID clientID, const std::string& body);
    // To every connected client, TCP clients first.
    void sendMessage(const std::string& body);

    std::size_t numClients() const;
    bool isConnected(ClientID clientID) const;

    ClientSignal& sigClientConnected();
    ClientSignal& sigClientDisconnected();
    MessageSignal& sigMessageReceived();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvIPC
