#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>
#include <boost/system/error_code.hpp>

namespace bvIPC {

// The connecting end of the framed-message channel: one session to a Unix
// socket path or a loopback TCP port. It never retries; the caller decides.
//
// All calls but sendMessage, and all signals, belong to the thread that runs
// the I/O context; a caller on another thread posts its calls there.
class MessageClient
{
public:
    // `error` is what the connect itself failed with (EACCES for a socket this
    // process may not write, ECONNREFUSED with nobody listening, ...); it is
    // empty for a peer refused by requirePeerUid, which was reachable.
    using ConnectFailedSignal =
        boost::signals2::signal<void(const std::string& reason, const boost::system::error_code& error)>;
    using StateSignal = boost::signals2::signal<void()>;
    using MessageSignal = boost::signals2::signal<void(const std::string& body)>;

    explicit MessageClient(boost::asio::io_context& ioContext);

    // Start connecting and return at once; ignored while a session is held
    // (connecting, connected, or ended by the peer until disconnect()).
    // connectLocal throws boost::system::system_error for a path over 107 bytes.
    void connectLocal(const std::string& path);
    void connectTCP(unsigned short port);  // 127.0.0.1 only
    // From now on a local peer is taken only when the socket file is owned by
    // `uid` and the process listening on it runs as `uid` (SO_PEERCRED); any
    // other peer is a failed connect, its reason logged and signalled, and
    // nothing queued reaches it.
    void requirePeerUid(uid_t uid);
    // Closes the connection quietly (no sigDisconnected) and forgets the session.
    void disconnect();
    // Sends over the current session; a body given while connecting is sent
    // once connected, and with no session it is dropped (but see
    // holdUntilConnected). Callable from any thread: off the I/O thread the body
    // is posted to the I/O context.
    void sendMessage(const std::string& body);
    // From now on a body given while no session is open (none, connecting, or
    // ended by the peer) is kept, across disconnect() and failed connects, and
    // sent in order as soon as a later connect succeeds; a close (closeAfterDrain)
    // drops and logs what is still kept.
    void holdUntilConnected();
    // Gives what is queued up to `limit` to reach the peer, then closes the
    // connection quietly (no sigDisconnected, no more messages) and calls
    // `drained` on the I/O thread, at once when there is no open session.
    // Callable from any thread. The close is final: later connects and
    // disconnects are ignored, so a retry that fires meanwhile neither cuts the
    // drain short nor opens a new session.
    void closeAfterDrain(std::chrono::milliseconds limit, std::function<void()> drained);

    ConnectFailedSignal& sigConnectFailed();
    StateSignal& sigConnected();
    StateSignal& sigDisconnected();
    MessageSignal& sigMessageReceived();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvIPC
