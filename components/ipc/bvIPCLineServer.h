#pragma once

#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

namespace bvIPC {

// A TCP server for line-based text protocols (lines end in CR LF) that serves one
// client at a time. It listens on the loopback address only: its peer is a local
// program (OpenVPN's management connection), and whoever connects can read what
// is sent on it.
//
// Everything runs as handlers of the given I/O service; call the operations on the
// thread that runs it, or while it does not run. Destroy the server only when the
// service no longer runs its handlers.
class LineServer
{
public:
    typedef boost::signals2::signal<void()> ClientSignal;
    typedef boost::signals2::signal<void(const std::string&)> LineSignal;

    explicit LineServer(boost::asio::io_context& ioService);
    ~LineServer();

    // Starts listening on 127.0.0.1 at `port` (0: a free port chosen by the
    // system). Does nothing when already started. Throws boost::system::system_error
    // when the port cannot be bound.
    void start(unsigned short port);
    // Closes the listening socket; a connected client stays connected.
    void stop();
    // The port the listening socket is bound to; 0 when not started.
    unsigned short port() const;

    // Whether a new client is accepted once the current one has disconnected.
    void setListenAfterDisconnect(bool listen);
    bool listenAfterDisconnect() const;

    ClientSignal& sigClientConnected();
    ClientSignal& sigClientDisconnected();
    LineSignal& sigLineRead();

    // Sends `line` followed by CR LF to the connected client.
    void sendLine(const std::string& line);

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvIPC
