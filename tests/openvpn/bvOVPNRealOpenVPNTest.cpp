// The management interface against the real openvpn: OpenVPN connects to the helper,
// asks for the credentials, tries a remote on 127.0.0.1 where nothing answers, and
// is stopped over the management connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "openvpn/bvOVPNLog.h"
#include "openvpn/bvOVPNManagementInterface.h"
#include "tests/openvpn/bvOVPNTestChild.h"
#include "tests/openvpn/bvOVPNTestSession.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

using bvOVPNTest::ChildProcess;
using bvOVPNTest::Session;

namespace {

const char kOpenVPN[] = "/usr/sbin/openvpn";
const char kOpenSSL[] = "/usr/bin/openssl";

// A UDP port on 127.0.0.1 that is bound, so nobody else takes it, and never answers.
class SilentUdpPort
{
public:
    // Binding port 0 lets the kernel choose a free loopback port, which getsockname then reads
    // back. Any failing step throws.
    SilentUdpPort()
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot bind a UDP port");
        m_port = ntohs(address.sin_port);
    }
    // The port stays bound until destruction, so no other process can take it and answer OpenVPN.
    ~SilentUdpPort() { ::close(m_fd); }
    unsigned short port() const { return m_port; }

private:
    int m_fd = -1;
    unsigned short m_port = 0;
};

// Lines of `text` that contain `needle`, in order.
std::vector<std::string> linesWith(const std::string& text, const std::string& needle)
{
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(needle) != std::string::npos) found.push_back(line.substr(line.find(needle)));
    return found;
}

}  // namespace

TEST(ManagementInterfaceWithOpenVPN, CredentialsAreAcceptedAndStopEndsOpenVPN)
{
    // The expression is empty when openvpn is executable and a reason otherwise. A missing openssl
    // skips the test outright.
    BV_REQUIRE(::access(kOpenVPN, X_OK) == 0 ? "" : std::string(kOpenVPN) + " is not installed");
    if (::access(kOpenSSL, X_OK) != 0) GTEST_SKIP() << kOpenSSL << " is not installed";

    bvTest::TempDir dir("bvovpn-real");
    {
        // Creates a throwaway self-signed EC certificate, so the config's "ca ca.crt" names a real
        // file. The inner scope destroys the ChildProcess once openssl has been waited for.
        ChildProcess openssl({kOpenSSL, "req", "-x509", "-newkey", "ec", "-pkeyopt",
                              "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", (dir / "ca.key").string(),
                              "-out", (dir / "ca.crt").string(), "-subj", "/CN=bv-test-ca", "-days", "2"},
                             (dir / "openssl.out").string());
        ASSERT_TRUE(openssl.wait(30000));
        ASSERT_EQ(0, openssl.exitStatus()) << bvTest::readFile(dir / "openssl.out");
    }
    // Nothing ever reads this port, so OpenVPN's UDP packets get no reply and it keeps waiting
    // there.
    SilentUdpPort remote;
    bvTest::writeFile(dir / "client.conf", "client\n"
                                           "dev tun\n"
                                           "nobind\n"
                                           "auth-user-pass\n"
                                           "ca ca.crt\n"
                                           "verb 3\n"
                                           "\n<connection>\n"
                                           "remote 127.0.0.1\n"
                                           "port " + std::to_string(remote.port()) + "\n"
                                           "proto udp\n"
                                           "</connection>\n");

    bvTest::LogCapture log;
    // Blanks, quotes and a backslash test the quoting on the management connection. The checks at
    // the end make sure no part of the password reaches the log.
    const std::string password = "pa ss \"w\\rd";
    Session session("device 0001", password);
    session.interface.setListenAfterDisconnect(false);
    // Logging is turned on only once the interface reports it is ready for commands, which is why
    // "log on" follows "state on" in the expected commands.
    session.interface.sigReadyForCommands().connect([&] { session.interface.enableLogging(); });
    session.interface.sigLogMessage().connect(&bvOVPN::log);
    // A port of 0 means the interface never reported started.
    unsigned short port = session.start();
    ASSERT_NE(0, port);

    // These are the same arguments, in the same order, that the options test expects from
    // toArgumentList.
    ChildProcess openvpn({kOpenVPN, "--cd", dir.path().string(), "--config", (dir / "client.conf").string(),
                          "--management", "127.0.0.1", std::to_string(port), "--management-query-passwords",
                          "--management-client", "--single-session", "--ping", "10", "--ping-restart", "15"},
                         (dir / "openvpn.out").string());

    // Past the credentials OpenVPN waits for its silent remote.
    ASSERT_TRUE(session.events.waitFor("state 2", 20000))
        << session.events.dump() << bvTest::readFile(dir / "openvpn.out");
    // The stop must end with a SIGTERM over the management connection, which the checks below find
    // in OpenVPN's output.
    session.interface.stop();

    ASSERT_TRUE(session.waitEnded(15000)) << session.events.dump();
    ASSERT_TRUE(openvpn.wait(15000)) << bvTest::readFile(dir / "openvpn.out");
    EXPECT_EQ(0, openvpn.exitStatus());

    const std::vector<std::string> events = session.events.events();
    EXPECT_EQ(1u, session.events.count("clientConnected")) << session.events.dump();
    EXPECT_EQ(1u, session.events.count("ready"));
    // OpenVPN reports EXITING while it shuts down, unless it reads the "quit" that
    // follows the signal's reply first and closes the connection before it gets there.
    EXPECT_GE(1u, session.events.count("state 10")) << session.events.dump();
    EXPECT_EQ(1u, session.events.count("clientDisconnected"));
    EXPECT_EQ(1u, session.events.count("stopped"));
    EXPECT_EQ(0u, session.events.count("authFailed"));
    // The session must end with clientDisconnected followed by stopped.
    EXPECT_EQ("stopped", events.back());
    EXPECT_EQ("clientDisconnected", events[events.size() - 2]);

    // OpenVPN's record of what the helper wrote, in order; every command succeeded.
    const std::string output = bvTest::readFile(dir / "openvpn.out");
    // OpenVPN echoes each command it received. It hides the password as "[...]", while the
    // username shows up quoted.
    const std::vector<std::string> commands = {
        "MANAGEMENT: CMD 'state on'",
        "MANAGEMENT: CMD 'log on'",
        "MANAGEMENT: CMD 'username 'Auth' \"device 0001\"'",
        "MANAGEMENT: CMD 'password [...]'",
        "MANAGEMENT: CMD 'signal SIGTERM'",
    };
    EXPECT_EQ(commands, linesWith(output, "MANAGEMENT: CMD")) << output;
    EXPECT_FALSE(linesWith(output, "SIGTERM[hard,] received, process exiting").empty()) << output;
    EXPECT_TRUE(log.find("had error").empty()) << log.dump();
    EXPECT_TRUE(log.contains("<openvpn>", "INFO", "SIGTERM[hard,] received, process exiting")) << log.dump();
    EXPECT_TRUE(log.contains("openvpn", "DEBUG", "Draining command queue."));
    // The two halves of the password are searched for separately, so a partly logged password is
    // caught too.
    EXPECT_FALSE(log.containsText("pa ss")) << "the password reached the log";
    EXPECT_FALSE(log.containsText("w\\rd")) << "the password reached the log";
}
