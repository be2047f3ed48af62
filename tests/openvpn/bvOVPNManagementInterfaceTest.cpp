/*
 * Tests ManagementInterface by driving it through a bvOVPNTest::Session, which starts it and
 * records its signals as text events, against a FakePeer that connects to the returned port and
 * plays a transcript of send, expect, quiet and close lines in OpenVPN's role. Each test calls
 * session.start() first: it returns the listening port, or 0 when no TCP port could be taken. Only
 * then is a FakePeer built on that port, and its succeeded() and the session's waitEnded() are
 * checked afterwards. Promises returned by queued commands are read through outcome(), and
 * LogCapture checks what reached the log and at which level.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "openvpn/bvOVPNManagementInterface.h"
#include "openvpn/bvOVPNManagementInterfaceImpl.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/openvpn/bvOVPNTestPeer.h"
#include "tests/openvpn/bvOVPNTestSession.h"
#include "tests/support/bvTestLogCapture.h"

using bvOVPN::ManagementInterface;
using bvOVPNTest::FakePeer;
using bvOVPNTest::Session;
namespace Model = bvOVPN::Model;

namespace bvOVPN {
namespace Model {
// Needed for outcome() to compile when the promise yields a Version, since it streams whatever the
// future holds. It lives in the Model namespace so argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Version& version)
{
    return out << version.openVPNVersion() << " / " << version.managementVersion();
}
}  // namespace Model
}  // namespace bvOVPN

namespace {

// The first 17 characters, "OpenVPN Version: ", are the label; the parsed OpenVPN version is
// expected to be the rest, as kVersionLine.substr(17) checks below.
const std::string kVersionLine =
    "OpenVPN Version: OpenVPN 2.6.14 x86_64-pc-linux-gnu [SSL (OpenSSL)] [LZO] [LZ4] [EPOLL] "
    "[PKCS11] [MH/PKTINFO] [AEAD] [DCO]";

// Waits (bounded) until the future holds its value or exception.
template <typename F>
bool becomesReady(F& future)
{
    // Polls at most 500 times with 10 ms sleeps, so a future that never resolves costs about 5 s,
    // not a hung test.
    for (int i = 0; i < 500 && !future.is_ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return future.is_ready();
}

// Renders a command's result as text: the value printed with boolalpha ("true" or "false" for
// signals), "exception " plus what() for a Model::Exception, or "<pending>" when nothing arrived
// within about 5 s. Other exception types propagate and fail the test.
template <typename P>
std::string outcome(const P& promise)
{
    auto future = promise->get_future();
    if (!becomesReady(future)) return "<pending>";
    try {
        std::ostringstream out;
        out << std::boolalpha << future.get();
        return out.str();
    } catch (const Model::Exception& e) {
        return std::string("exception ") + e.what();
    }
}

}  // namespace

TEST(ManagementInterface, CredentialQueryIsAnsweredOneCommandAtATimeAndStopEndsTheSession)
{
    bvTest::LogCapture log;
    Session session("device 0001", "s3cret-pw");
    // As the VPN service does: real-time log messages are wanted.
    session.interface.sigReadyForCommands().connect([&] { session.interface.enableLogging(); });
    unsigned short port = session.start();
    ASSERT_NE(0, port);

    // Each "quiet 200" after an expect proves the interface waits for OpenVPN's reply before
    // writing the next command. The username is double-quoted because it contains a space, and the
    // password, having none, goes out bare.
    FakePeer peer(port, {
        "send >INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info",
        "send >PASSWORD:Need 'Auth' username/password",
        "expect state on",
        "quiet 200",
        "send SUCCESS: real-time state notification set to ON",
        "expect log on",
        "quiet 200",
        "send SUCCESS: real-time log notification set to ON",
        "expect username 'Auth' \"device 0001\"",
        "quiet 200",
        "send SUCCESS: 'Auth' username entered, but not yet verified",
        "expect password 'Auth' s3cret-pw",
        "quiet 200",
        "send SUCCESS: 'Auth' password entered, but not yet verified",
        "send >STATE:1797170024,WAIT,,,,,,",
        "send >LOG:1797170024,N,read UDPv4 [ECONNREFUSED]: Connection refused (fd=4,code=111)",
        "send >STATE:1797170030,CONNECTED,SUCCESS,10.8.0.2,127.0.0.1,1194,,",
        "expect signal SIGTERM",
        "quiet 200",
        "send SUCCESS: signal SIGTERM thrown",
        "expect quit",
        "send >STATE:1797170031,EXITING,SIGTERM,,,,,",
        "close",
    });
    // Waiting for the CONNECTED state, event "state 7", makes the stop land while a session is
    // live, so it has to be sent to OpenVPN as "signal SIGTERM" followed by "quit".
    ASSERT_TRUE(session.events.waitFor("state 7")) << session.events.dump() << peer.output();
    session.interface.stop();  // from another thread than the session's

    EXPECT_TRUE(peer.succeeded()) << peer.output();
    ASSERT_TRUE(session.waitEnded()) << session.events.dump();
    // The SUCCESS replies produce no events. Each STATE line becomes "state" plus a number: WAIT
    // gives 2, CONNECTED 7 and EXITING 10.
    const std::vector<std::string> expected = {
        "started",
        "clientConnected",
        "info OpenVPN Management Interface Version 5 -- type 'help' for more info",
        "ready",
        "state 2",
        "log 2 read UDPv4 [ECONNREFUSED]: Connection refused (fd=4,code=111)",
        "state 7",
        "state 10",
        "clientDisconnected",
        "stopped",
    };
    EXPECT_EQ(expected, session.events.events()) << session.events.dump();
    EXPECT_EQ(ManagementInterface::Stopped, session.interface.state());
    EXPECT_TRUE(log.contains("openvpn", "DEBUG", "Sending SIGTERM command to OpenVPN."));
    EXPECT_TRUE(log.contains("openvpn", "DEBUG", "ManagementInterface onClientDisconnected: Stopping"));
    EXPECT_TRUE(log.find("", "openvpn", "WARN").empty()) << log.dump();
    // The password was written to the peer but must never reach the log at any level.
    EXPECT_FALSE(log.containsText("s3cret-pw"));
}

TEST(ManagementInterface, CredentialThatCannotBeGivenFailsTheAttempt)
{
    struct Case
    {
        std::string username;
        std::string password;
        std::string query;
        std::string warning;
    };
    // Each case is refused before anything is written. The causes are an empty field the query
    // needs, CR LF or LF that would split the reply into two management lines (the first would
    // inject "signal SIGTERM"), more than 1,024 bytes, or an escape byte.
    const Case cases[] = {
        {"device-1", "", "username/password", "Password requested from OpenVPN, but not provided"},
        {"", "pw", "username/password", "Username requested from OpenVPN, but not provided"},
        {"", "", "password", "Password requested from OpenVPN, but not provided"},
        {"device-1", "pass\r\nsignal SIGTERM", "username/password",
         "Password requested from OpenVPN cannot be sent as one management line; not sent"},
        {"dev\nice", "pw", "username/password",
         "Username requested from OpenVPN cannot be sent as one management line; not sent"},
        // Past OpenVPN's 1,024-byte line buffer the tail would be read as a command.
        {"device-1", std::string(1100, 'p'), "username/password",
         "Password requested from OpenVPN cannot be sent as one management line; not sent"},
        {"device-1", "pw\x1b[1A", "username/password",
         "Password requested from OpenVPN cannot be sent as one management line; not sent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        bvTest::LogCapture log;
        Session session(c.username, c.password);
        unsigned short port = session.start();
        ASSERT_NE(0, port);
        // Nothing of the credentials is written: only the stop follows "state on".
        FakePeer peer(port, {
            "send >PASSWORD:Need 'Auth' " + c.query,
            "expect state on",
            "send SUCCESS: real-time state notification set to ON",
            "expect signal SIGTERM",
            "send SUCCESS: signal SIGTERM thrown",
            "expect quit",
            "close",
        });
        EXPECT_TRUE(peer.succeeded()) << peer.output();
        ASSERT_TRUE(session.waitEnded()) << session.events.dump();
        EXPECT_EQ(1u, session.events.count("authFailed")) << session.events.dump();
        EXPECT_EQ(1u, session.events.count("stopped"));
        EXPECT_TRUE(log.contains("openvpn", "WARN", c.warning)) << log.dump();
        // Only non-empty passwords are searched for, checking that even a refused password is kept
        // out of the log.
        if (!c.password.empty()) {
            EXPECT_FALSE(log.containsText(c.password)) << log.dump();
        }
    }
}

TEST(ManagementInterface, PasswordOnlyQueryIsAnsweredWithThePassword)
{
    Session session("", "pw with \"quote\"");
    unsigned short port = session.start();
    ASSERT_NE(0, port);
    // For a password-only query no username line is written. Quotes inside the password are
    // escaped as \" and the whole is wrapped in double quotes, so the peer expects exactly:
    // password 'Auth' "pw with \"quote\"".
    FakePeer peer(port, {
        "send >PASSWORD:Need 'Auth' password",
        "expect state on",
        "send SUCCESS: real-time state notification set to ON",
        "expect password 'Auth' \"pw with \\\"quote\\\"\"",
        "send SUCCESS: 'Auth' password entered, but not yet verified",
        "quiet 200",
        "close",
    });
    EXPECT_TRUE(peer.succeeded()) << peer.output();
    EXPECT_TRUE(session.events.waitFor("clientDisconnected"));
    EXPECT_EQ(0u, session.events.count("authFailed"));
}

TEST(ManagementInterface, RealTimeMessagesAreDispatchedOrWarnedAboutAndNothingIsWritten)
{
    bvTest::LogCapture log;
    Session session("device-1", "pw");
    unsigned short port = session.start();
    ASSERT_NE(0, port);
    // There is no expect line, so the closing "quiet 300" proves that none of these real-time
    // lines makes the interface write anything, not even "state on" for the PASSWORD lines.
    FakePeer peer(port, {
        "send >PASSWORD:Verification Failed: 'Auth'",
        "send >BYTECOUNT:1024,2048",
        "send >HOLD:Waiting for hold release:0",
        "send >ECHO:1797170024,some echo",
        "send >PASSWORD:Need 'Private Key' password",
        "send >PASSWORD:Auth-Token:SESSION-TOKEN-123",
        "send >PASSWORD:short",
        "send >NOCOLON",
        "send >:no name",
        "send >STATE:1797170024,CONNECTED,SUCCESS",
        "send >STATE:1797170024,connected,SUCCESS,10.8.0.2",
        "send >STATE:1797170025,RECONNECTING,init_instance,,",
        "send >STATE:1797170026,RECONNECTING,ping-restart,,",
        "send >LOG:not a log line",
        "send >LOG:1,WN,a,b,,c",
        "send >INFO:text: with a colon",
        "send >FATAL:cannot open tun",
        "send SUCCESS: nobody asked",
        "send",
        "quiet 300",
        "close",
    });
    EXPECT_TRUE(peer.succeeded()) << peer.output();
    ASSERT_TRUE(session.events.waitFor("clientDisconnected")) << session.events.dump();

    // The two RECONNECTING lines map to different states, 9 for init_instance and 8 for
    // ping-restart. The LOG line "1,WN,a,b,,c" keeps its commas after the second field and gets
    // flags value 10. The three-field STATE line and the lowercase state name give warnings, not
    // events.
    const std::vector<std::string> expectedEvents = {
        "started", "clientConnected", "authFailed", "state 9", "state 8", "log 10 a,b,,c",
        "info text: with a colon", "fatal cannot open tun", "clientDisconnected",
    };
    EXPECT_EQ(expectedEvents, session.events.events()) << session.events.dump();

    const char* warnings[] = {
        "Could not find handler for OpenVPN real time message: >BYTECOUNT:1024,2048",
        "Unimplemented command 'hold' Waiting for hold release:0",
        "Unimplemented command 'echo' 1797170024,some echo",
        "Unknown contents for PASSWORD message: Need 'Private Key' password",
        "Unknown contents for PASSWORD message: Auth-Token:[...]",
        "Unknown contents for PASSWORD message: short",
        "Could not find ':' delimiter in OpenVPN real time message: >NOCOLON",
        "No command name found in OpenVPN real time message: >:no name",
        "Unexpected state response: '1797170024,CONNECTED,SUCCESS'",
        "Got back Unknown OpenVPN state from: '1797170024,connected,SUCCESS,10.8.0.2'",
        "Received command output line from management console, but no active command.  "
        "line was 'SUCCESS: nobody asked'",
        "Received command output line from management console, but no active command.  line was ''",
    };
    for (const char* warning : warnings)
        EXPECT_EQ(1u, log.find(warning, "openvpn", "WARN").size()) << warning << "\n" << log.dump();
    // The total must equal the listed count, so lines such as ">LOG:not a log line" and
    // ">INFO:..." must raise no further warning.
    EXPECT_EQ(std::size(warnings), log.find("", "openvpn", "WARN").size()) << log.dump();
    EXPECT_FALSE(log.containsText("SESSION-TOKEN-123"));
}

TEST(ManagementInterface, QueuedCommandsAreWrittenInTurnAndADisconnectCancelsTheRest)
{
    bvTest::LogCapture log;
    Session session("device-1", "pw");
    // Queued before any session: written once OpenVPN connects.
    auto version = session.interface.version();
    auto logging = session.interface.disableLogging();
    auto usr1 = session.interface.signal(Model::Signal::SigUsr1);
    auto hup = session.interface.signal(Model::Signal::SigHup);
    unsigned short port = session.start();
    ASSERT_NE(0, port);
    {
        // The version reply spans several lines up to END. The >LOG line in its middle is a
        // real-time message and must not be taken into the reply.
        FakePeer peer(port, {
            "expect version",
            "quiet 200",
            "send " + kVersionLine,
            "send >LOG:1797170024,D,MANAGEMENT: CMD 'version'",
            "send Management Version: 5",
            "send END",
            "expect log off",
            "send ERROR: no",
            "expect signal SIGUSR1",
            "close",
        });
        EXPECT_TRUE(peer.succeeded()) << peer.output();
    }
    ASSERT_TRUE(session.events.waitFor("clientDisconnected")) << session.events.dump();

    auto versionFuture = version->get_future();
    ASSERT_TRUE(becomesReady(versionFuture));
    Model::Version got = versionFuture.get();
    // Only the version text after the label is kept.
    EXPECT_EQ(kVersionLine.substr(17), got.openVPNVersion());
    EXPECT_EQ(5, got.managementVersion());
    // An ERROR reply to "log off" resolves the promise to false and logs a warning instead of
    // throwing.
    EXPECT_EQ("false", outcome(logging));
    // SIGUSR1 was written but the peer closed before replying, and SIGHUP was never written. Both
    // pending promises end with the Cancelled exception.
    EXPECT_EQ("exception Cancelled", outcome(usr1));
    EXPECT_EQ("exception Cancelled", outcome(hup));
    EXPECT_TRUE(log.contains("openvpn", "WARN", "'log off' had error 'no'"));

    // Listening again by default: a second OpenVPN is served by the same session.
    EXPECT_EQ(ManagementInterface::Listening, session.interface.state());
    {
        // Queued while listening with no peer, this SIGHUP is written to the next OpenVPN that
        // connects, and its SUCCESS reply resolves the promise to true.
        auto state = session.interface.signal(Model::Signal::SigHup);
        FakePeer peer(port, {"expect signal SIGHUP", "send SUCCESS: signal SIGHUP thrown", "close"});
        EXPECT_TRUE(peer.succeeded()) << peer.output();
        EXPECT_EQ("true", outcome(state));
    }
    ASSERT_TRUE(session.events.waitFor("clientDisconnected"));
    session.interface.stop();
    ASSERT_TRUE(session.waitEnded());
    EXPECT_EQ(2u, session.events.count("clientConnected"));
    EXPECT_EQ(1u, session.events.count("stopped"));
}

TEST(ManagementInterface, StopWhileACommandWaitsWritesTheSignalAfterItsReply)
{
    Session session("device-1", "pw");
    auto version = session.interface.version();
    unsigned short port = session.start();
    ASSERT_NE(0, port);
    // The "quiet 500" proves stop() does not interrupt the pending version command: SIGTERM is
    // written only after the END of the version reply.
    FakePeer peer(port, {
        "expect version",
        "quiet 500",
        "send " + kVersionLine,
        "send Management Version: 5",
        "send END",
        "expect signal SIGTERM",
        "quiet 200",
        "send SUCCESS: signal SIGTERM thrown",
        "expect quit",
        "close",
    });
    ASSERT_TRUE(session.events.waitFor("clientConnected"));
    session.interface.stop();
    EXPECT_TRUE(peer.succeeded()) << peer.output();
    ASSERT_TRUE(session.waitEnded());
    EXPECT_EQ(1u, session.events.count("stopped"));
    auto versionFuture = version->get_future();
    EXPECT_TRUE(becomesReady(versionFuture));
}

TEST(ManagementInterface, StopWhileListeningEndsTheSessionAndASecondStartReturnsAtOnce)
{
    Session session("device-1", "pw");
    ASSERT_NE(0, session.start());
    EXPECT_EQ(ManagementInterface::Listening, session.interface.state());

    // A second start() while a session runs is ignored: no second "started" event, and its
    // credentials are not used.
    session.interface.start("other", "other");  // a session already runs
    EXPECT_EQ(1u, session.events.count("started"));

    session.interface.stop();
    ASSERT_TRUE(session.waitEnded());
    EXPECT_EQ((std::vector<std::string>{"started", "stopped"}), session.events.events());
    EXPECT_EQ(ManagementInterface::Stopped, session.interface.state());
    // Once stopped, port() falls back to 0 because no port was set explicitly.
    EXPECT_EQ(0, session.interface.port());
}

TEST(ManagementInterface, PortIsTheSetOneElseTheListeningOne)
{
    ManagementInterface interface;
    EXPECT_EQ(0, interface.port());
    interface.setListeningPort(5000);
    EXPECT_EQ(5000, interface.port());
    interface.setListeningPort(0);
    EXPECT_EQ(0, interface.port());
    // Continuing to listen after a disconnect is the default.
    EXPECT_TRUE(interface.listenAfterDisconnect());
    interface.setListenAfterDisconnect(false);
    EXPECT_FALSE(interface.listenAfterDisconnect());
}

TEST(ManagementInterface, PortInUseThrowsAndLeavesTheInterfaceReadyForAnotherStart)
{
    // Binding port 0 lets the kernel pick a free loopback port, read back with getsockname, which
    // the holder then keeps busy.
    int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    // The shared_ptr's deleter closes the holder socket even when an ASSERT returns early.
    std::shared_ptr<void> closeHolder(nullptr, [holder](void*) { ::close(holder); });
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, ::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ASSERT_EQ(0, ::listen(holder, 1));
    socklen_t length = sizeof address;
    ASSERT_EQ(0, ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length));
    unsigned short taken = ntohs(address.sin_port);

    Session session("device-1", "pw");
    session.interface.setListeningPort(taken);
    // A bind failure ends the session: start() returns 0, the failure arrives as a "threw" event,
    // and the state goes back to Stopped.
    EXPECT_EQ(0, session.start());
    ASSERT_TRUE(session.waitEnded());
    EXPECT_EQ(1u, session.events.count("threw bind: Address already in use")) << session.events.dump();
    EXPECT_EQ(ManagementInterface::Stopped, session.interface.state());

    session.interface.setListeningPort(0);
    // The failed start left the interface able to start again on a kernel-chosen port.
    EXPECT_NE(0, session.start()) << session.events.dump();
    EXPECT_EQ(ManagementInterface::Listening, session.interface.state());
}

TEST(ManagementInterface, WithoutListeningAfterDisconnectTheSessionEndsWhenOpenVPNLeaves)
{
    bvTest::LogCapture log;
    Session session("device-1", "pw");
    session.interface.setListenAfterDisconnect(false);
    auto version = session.interface.version();
    unsigned short port = session.start();
    ASSERT_NE(0, port);
    // The peer closes while "version" is still unanswered.
    FakePeer peer(port, {"expect version", "close"});
    EXPECT_TRUE(peer.succeeded()) << peer.output();
    ASSERT_TRUE(session.waitEnded()) << session.events.dump();

    EXPECT_EQ((std::vector<std::string>{"started", "clientConnected", "clientDisconnected", "stopped"}),
              session.events.events());
    // Without listening after disconnect, the pending command is cancelled and the session stops
    // instead of returning to Listening.
    EXPECT_EQ("exception Cancelled", outcome(version));
    EXPECT_TRUE(log.contains("openvpn", "DEBUG",
                             "ManagementInterface onClientDisconnected: m_server not set up to continue "
                             "listening.  Stopping."))
        << log.dump();
    // The stored setting stays for the next session.
    EXPECT_FALSE(session.interface.listenAfterDisconnect());
}

namespace {

// Connects to the interface's Unix socket and returns what the interface wrote
// after `line` was sent, until it closed or 10 s passed.
std::string exchangeOnSocket(const boost::filesystem::path& path, const std::string& line, bool& closed)
{
    // Returns what arrived up to and including the first CR LF, or everything before the interface
    // closed. closed becomes true when the connect fails or a read returns 0 or an error, but
    // stays false when the 10 s pass without either.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // snprintf cuts a path longer than sun_path rather than overrunning the address.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    closed = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        closed = true;
        return "";
    }
    // A refused connection may be closed before the line goes out.
    (void)!::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p {fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            closed = true;
            break;
        }
        received.append(buffer, static_cast<std::size_t>(n));
        if (received.find("\r\n") != std::string::npos) break;
    }
    ::close(fd);
    return received;
}

}  // namespace

TEST(ManagementInterface, OnAUnixSocketOnlyTheExpectedProcessIsAnswered)
{
    bvTest::TempDir dir;
    const boost::filesystem::path socket = dir / "management";
    Session session("device-1", "pw");
    session.interface.setSocketPath(socket);
    // PID 1 cannot be this test process, so the connection below comes from an unexpected peer.
    session.interface.setExpectedPeer(1);  // some other process: not this test
    session.start();
    ASSERT_TRUE(session.events.waitFor("started"));
    EXPECT_EQ(0, session.interface.port());

    bool closed = false;
    const std::string query = ">PASSWORD:Need 'Auth' username/password\r\n";
    // The rejected peer gets no reply and is closed, and no clientConnected event is raised.
    EXPECT_EQ("", exchangeOnSocket(socket, query, closed));
    EXPECT_TRUE(closed);
    EXPECT_EQ(0u, session.events.count("clientConnected"));

    session.interface.setExpectedPeer(::getpid());
    // Once the expected PID is this process, the same query is answered with "state on", the first
    // command after connecting, as in the TCP tests.
    EXPECT_EQ("state on\r\n", exchangeOnSocket(socket, query, closed));
    EXPECT_EQ(1u, session.events.count("clientConnected"));
    session.interface.stop();
    ASSERT_TRUE(session.waitEnded());
}

TEST(ManagementInterface, PerformStopEndsWithoutAWordToOpenVPNAndSetStateSetsTheState)
{
    // Impl is driven directly, with no socket or peer. performStop moves any state to Stopped and
    // emits sigStopped exactly once, without writing anything to OpenVPN.
    ManagementInterface::Impl impl;
    int stopped = 0;
    impl.sigStopped.connect([&] { ++stopped; });
    impl.setState(ManagementInterface::ClientConnected);
    EXPECT_EQ(ManagementInterface::ClientConnected, impl.getState());
    impl.performStop();
    EXPECT_EQ(ManagementInterface::Stopped, impl.getState());
    EXPECT_EQ(1, stopped);
    // A stopped interface takes a session again.
    impl.setState(ManagementInterface::Listening);
    EXPECT_EQ(ManagementInterface::Listening, impl.getState());
}
