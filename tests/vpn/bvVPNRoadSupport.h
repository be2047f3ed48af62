#pragma once

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "vpn/bvVPNHelperSettings.h"

// Everything the VPN road tests and the connect benchmark stand up: two network
// namespaces joined by a veth pair, a test PKI made with the openssl command, a real
// OpenVPN server with username/password checking, and the VPN service running in
// a child process inside the other namespace. Every piece removes what it made
// (processes, namespaces, links) in its destructor, also when a test fails.
namespace bvVPNRoad {

// Why the road cannot be built here (not root, no /dev/net/tun, no openvpn), or "".
std::string whyUnavailable();

// Runs a program by absolute path with the given arguments, bounded in time (killed
// when over); its exit status, or -1. Standard output is kept in `output` when given.
int run(const std::vector<std::string>& argv, int timeoutMs = 20000, std::string* output = nullptr);

// The processes' identifiers whose parent is `parent` and whose name is `name`.
std::vector<pid_t> childrenNamed(pid_t parent, const std::string& name);
// Whether the process numbered `pid` is now a child of `parent` named `name`.
bool isChildNamed(pid_t pid, pid_t parent, const std::string& name);
// Sends `signal` to the process numbered `pid` while it is a child of `parent`
// named `name` (see bvTest::signalIfOurs); `parent` is one whose number stays
// its own meanwhile, such as a child of the test's not yet reaped.
bool signalChildNamed(pid_t pid, pid_t parent, const std::string& name, int signal);
// The processes in the named network namespace ("ip netns") named `name`, to look
// at only: their numbers are not pinned.
std::vector<pid_t> processesNamedIn(const std::string& ns, const std::string& name);
// Ends every process in the named network namespace ("ip netns"), named by the
// namespace itself rather than by the numbers of its processes.
void endEveryProcessInNetns(const std::string& ns);

// A child process with a pipe to its standard input and one from a chosen descriptor.
class Child
{
public:
    // `argv[0]` is an absolute path. The child's standard output and error go to
    // `outputFile` (or /dev/null); its descriptor `channelFd` feeds lines().
    Child(const std::vector<std::string>& argv, const boost::filesystem::path& outputFile, int channelFd = -1);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return m_pid; }
    void send(const std::string& line);
    // Waits (bounded) for a line containing `text`, starting at line `from`;
    // its index, or -1. What the child has already written is always looked at,
    // even with no time to wait.
    int waitForLine(const std::string& text, int timeoutMs, std::size_t from = 0);
    std::vector<std::string> lines();
    // When each line of lines() arrived.
    std::vector<std::chrono::steady_clock::time_point> lineTimes();
    std::string dump();
    // Closes its input and waits (bounded) for it to end; kills it when over.
    // Its exit status (128 + the signal when one ended it), or -1 when it had to
    // be killed or had ended before.
    int finish(int timeoutMs = 15000);

private:
    // Reads one chunk when there is one within `timeoutMs`; false when none came.
    bool readAvailable(int timeoutMs);
    // Reads until nothing more is waiting in the pipe.
    void readAllAvailable();

    pid_t m_pid = -1;
    int m_input = -1;
    int m_channel = -1;
    std::string m_partial;
    std::vector<std::string> m_lines;
    std::vector<std::chrono::steady_clock::time_point> m_times;
};

// Two namespaces, "server" at 198.18.0.1/30 and "client" at 198.18.0.2/30.
class NetworkPair
{
public:
    NetworkPair();
    ~NetworkPair();
    NetworkPair(const NetworkPair&) = delete;
    NetworkPair& operator=(const NetworkPair&) = delete;

    const std::string& serverNs() const { return m_server; }
    const std::string& clientNs() const { return m_client; }
    // Runs `call` on a thread that entered the namespace; sockets it opens stay there.
    static void inNamespace(const std::string& ns, const std::function<void()>& call);
    // The names of the client namespace's links.
    std::string clientLinks() const;

    static constexpr const char* kServerAddress = "198.18.0.1";
    static constexpr const char* kServerTunnelAddress = "198.19.0.1";
    static constexpr const char* kPushedDns = "198.19.0.53";

private:
    void remove();

    std::string m_server;
    std::string m_client;
};

// A CA ("ca.crt") and a server certificate and key signed by it, in `folder`.
void makeTestPKI(const boost::filesystem::path& folder);

// A real OpenVPN server on UDP port 1194, by default at 198.18.0.1 in the server
// namespace, accepting exactly one user name and password.
class OpenVPNServer
{
public:
    static constexpr int kPort = 1194;

    // Where it runs and what it pushes to its clients besides their addresses.
    struct Settings
    {
        std::string ns;
        std::string address = NetworkPair::kServerAddress;
        std::vector<std::string> pushes{std::string("dhcp-option DNS ") + NetworkPair::kPushedDns};
    };

    OpenVPNServer(const NetworkPair& net, const boost::filesystem::path& folder, const std::string& user,
                  const std::string& password);
    OpenVPNServer(const Settings& settings, const boost::filesystem::path& folder, const std::string& user,
                  const std::string& password);
    ~OpenVPNServer();

    // Ends the server, as an outage would; idempotent.
    void stop();

private:
    boost::filesystem::path m_log;
    pid_t m_pid = -1;
};

// A test service's settings: every folder of the helper's below `dir`, and no
// update key; `mutexName` keeps concurrent runs apart.
bvVPN::HelperSettings helperSettingsBelow(const boost::filesystem::path& dir, const std::string& mutexName);

// The helper's install data for a test: the template, scripts and CA of the
// repository and the test PKI, root-owned, in `folder`.
void installHelperData(const boost::filesystem::path& folder, const boost::filesystem::path& pkiFolder);

// The VPN service in its own process in the client namespace, with a private mount
// namespace whose /etc/resolv.conf is `resolvConf` and whose /run is empty. It
// takes line commands ("start <user> <password> <proto:address:port>...", "stop",
// "cancel", "update <installer> <config>") and reports "EV <event>" lines and every
// log line as "LOG <level> <logger> <message>".
class ServiceProcess
{
public:
    struct Folders
    {
        boost::filesystem::path data;
        boost::filesystem::path connection;
        boost::filesystem::path drop;
        boost::filesystem::path resolvConf;
        boost::filesystem::path output;
    };

    ServiceProcess(const NetworkPair& net, const Folders& folders);

    Child& child() { return m_child; }
    // The OpenVPN process the service runs, or -1.
    pid_t openVPNPid();
    // Sends `signal` to `openvpn` (from openVPNPid()) while it is still the service's OpenVPN.
    bool signalOpenVPN(pid_t openvpn, int signal) { return signalChildNamed(openvpn, m_child.pid(), "openvpn", signal); }

private:
    Child m_child;
};

}  // namespace bvVPNRoad
