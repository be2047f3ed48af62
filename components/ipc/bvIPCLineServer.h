#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

namespace bvIPC {

// A server for line-based text protocols (lines end in CR LF) that serves one
// client at a time, on a loopback TCP port or on a Unix socket. Its peer is a local
// program (OpenVPN's management connection), and whoever connects can read what is
// sent on it: on a Unix socket a peer check decides, from the peer's credentials,
// who is served before a byte is written. A line longer than kMaxLineBytes ends the
// connection.
//
// Everything runs as handlers of the given I/O service; call the operations on the
// thread that runs it, or while it does not run. Destroy the server only when the
// service no longer runs its handlers.
class LineServer
{
public:
    typedef boost::signals2::signal<void()> ClientSignal;
    typedef boost::signals2::signal<void(const std::string&)> LineSignal;

    static constexpr std::size_t kMaxLineBytes = 64 * 1024;
    // How long a peer may stay undecided before it is refused.
    static constexpr int kUndecidedPeerLimitMs = 2000;

    struct PeerCredentials
    {
        pid_t pid = 0;
        uid_t uid = 0;
        gid_t gid = 0;
    };
    enum class PeerVerdict { Accept, Refuse, Undecided };
    // Undecided: asked again a little later (the expected peer may not be known yet).
    typedef std::function<PeerVerdict(const PeerCredentials&)> PeerCheck;

    explicit LineServer(boost::asio::io_context& ioService);
    ~LineServer();

    // Starts listening on 127.0.0.1 at `port` (0: a free port chosen by the
    // system). Does nothing when already started. Throws boost::system::system_error
    // when the port cannot be bound.
    void start(unsigned short port);
    // Starts listening on a Unix socket at `socketPath` (an old file there is
    // replaced; the socket is 0600). Neither the path nor the port is logged. Throws
    // boost::system::system_error when the socket cannot be bound.
    void startLocal(const boost::filesystem::path& socketPath);
    // Closes the listening socket; a connected client stays connected.
    void stop();
    // The port the listening socket is bound to; 0 when not started or local.
    unsigned short port() const;
    // Checks every accepted peer of a Unix socket; a refused peer is closed unwritten,
    // logged with its pid and uid, and the next peer is awaited. With a check set, a
    // TCP peer (which has no credentials) is refused.
    void setPeerCheck(const PeerCheck& check);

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
