/*
 * Support for the road tests: running commands with bounded waits, finding processes through
 * /proc, building a pair of network namespaces, a test PKI, an OpenVPN server and the road client
 * process. `run` and `waitBounded` spawn a command and reap it, killing it when over time. `Child`
 * spawns a program with a pipe on its standard input and, optionally, a line channel on a chosen
 * descriptor, and keeps every line read from it. The expected order is `NetworkPair`, then
 * `makeTestPKI` and `OpenVPNServer` on the same folder, then `installHelperData` and
 * `ServiceProcess`. `g_serial` is the only state shared between calls.
 */
#include "tests/vpn/bvVPNRoadSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <boost/filesystem/operations.hpp>

#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestPinnedProcess.h"
#include "tests/support/bvTestTempDir.h"

// The current environment, handed unchanged to every posix_spawn below.
extern char** environ;

namespace bvVPNRoad {

namespace {

// Absolute paths, because posix_spawn does no PATH search; whyUnavailable checks each one before a
// test relies on it.
const char* const kIp = "/usr/sbin/ip";
const char* const kOpenSSL = "/usr/bin/openssl";
const char* const kOpenVPN = "/usr/sbin/openvpn";

using Clock = std::chrono::steady_clock;

// The pointers point into the strings of argv, so argv must outlive the result and stay unchanged;
// the null at the end is what exec expects.
std::vector<char*> cArgs(const std::vector<std::string>& argv)
{
    std::vector<char*> out;
    for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Waits up to timeoutMs for pid; kills it when over. Its exit status or -1.
int waitBounded(pid_t pid, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // The result is the exit code, or 128 plus the signal number, so a child ended by SIGTERM
        // gives 143.
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // An error, such as a pid that is not our child or was already reaped, gives -1 and kills
        // nothing.
        if (r < 0) return -1;
        // When over time the child is killed and then reaped by a blocking wait, so no zombie
        // stays, and the result is -1.
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::atomic<unsigned> g_serial{0};

std::string uniqueName(const char* prefix)
{
    // The prefix, the process id, "x" and a serial: the first NetworkPair in process 4242 names
    // its namespaces "bvs4242x0" and "bvc4242x1". The atomic counter keeps concurrent callers
    // apart.
    return std::string(prefix) + std::to_string(::getpid()) + "x" + std::to_string(g_serial++);
}

void mustRun(const std::vector<std::string>& argv)
{
    // Any nonzero result throws, including the -1 of a failed spawn or of a timeout.
    if (run(argv) != 0) {
        std::string text;
        for (const std::string& a : argv) text += a + " ";
        throw std::runtime_error("command failed: " + text);
    }
}

}  // namespace

std::string whyUnavailable()
{
    if (::geteuid() != 0) return "needs root (network namespaces, a tun device and a real OpenVPN server)";
    if (::access("/dev/net/tun", R_OK | W_OK) != 0) return "needs /dev/net/tun";
    if (::access(kOpenVPN, X_OK) != 0) return "needs /usr/sbin/openvpn";
    if (::access(kIp, X_OK) != 0) return "needs /usr/sbin/ip";
    if (::access(kOpenSSL, X_OK) != 0) return "needs /usr/bin/openssl";
    // An empty text means every prerequisite is present; otherwise the first missing one is named.
    return "";
}

int run(const std::vector<std::string>& argv, int timeoutMs, std::string* output)
{
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        // Both ends are close-on-exec; the copy dup2 makes on descriptor 1 is not, so only the
        // child's standard output stays open.
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    std::vector<char*> args = cArgs(argv);
    const int rc = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end at once, so the read below sees end of file once the child
    // and its descendants close theirs.
    if (output) ::close(pipeFds[1]);
    if (rc != 0) {
        if (output) ::close(pipeFds[0]);
        return -1;
    }
    if (output) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        char buffer[4096];
        for (;;) {
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
            // Reading stops at the deadline, at a poll timeout, at end of file or on a read error;
            // output still unread then is lost.
            if (left <= 0) break;
            pollfd p{pipeFds[0], POLLIN, 0};
            if (::poll(&p, 1, left) <= 0) break;
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            output->append(buffer, static_cast<std::size_t>(n));
        }
        ::close(pipeFds[0]);
    }
    // The wait gets a fresh timeoutMs, so a call can take up to about twice timeoutMs in all.
    return waitBounded(pid, timeoutMs);
}

bool isChildNamed(pid_t pid, pid_t parent, const std::string& name)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The command name is taken between the first '(' and the last ')', since the name may itself
    // hold spaces or parentheses; after ") " come the state and then the parent's pid.
    const std::size_t open = line.find('(');
    const std::size_t close = line.rfind(')');
    // A line too short to hold anything after ") " is taken as not a match.
    if (open == std::string::npos || close == std::string::npos || close + 2 > line.size()) return false;
    const std::string comm = line.substr(open + 1, close - open - 1);
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    pid_t ppid = 0;
    rest >> state >> ppid;
    // The name is compared with the command name as the kernel keeps it, which is at most 15
    // characters.
    return ppid == parent && comm == name;
}

std::vector<pid_t> childrenNamed(pid_t parent, const std::string& name)
{
    std::vector<pid_t> out;
    for (const auto& entry : boost::filesystem::directory_iterator("/proc")) {
        const std::string pidText = entry.path().filename().native();
        // Only numeric entries of /proc are processes; one that ends during the scan fails its
        // read in isChildNamed and is skipped.
        if (pidText.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(pidText));
        if (isChildNamed(pid, parent, name)) out.push_back(pid);
    }
    return out;
}

std::vector<pid_t> processesNamedIn(const std::string& ns, const std::string& name)
{
    std::string pids;
    // The result of run is not checked: a failing command leaves the text empty, so nothing is
    // found.
    run({"/usr/sbin/ip", "netns", "pids", ns}, 10000, &pids);
    std::vector<pid_t> found;
    std::istringstream in(pids);
    for (pid_t pid; in >> pid;) {
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string line;
        if (std::getline(comm, line) && line == name) found.push_back(pid);
    }
    return found;
}

bool signalChildNamed(pid_t pid, pid_t parent, const std::string& name, int signal)
{
    // The name and parent check is handed over as a predicate on the pinned process, rather than
    // being tested once before signalling.
    return bvTest::signalIfOurs(pid, signal, [&](pid_t pinned) { return isChildNamed(pinned, parent, name); });
}

void endEveryProcessInNetns(const std::string& ns)
{
    // The name's file holds the namespace: its number is not handed on meanwhile.
    const int held = ::open(("/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
    // A namespace whose file is already gone has nothing to end.
    if (held < 0) return;
    // Failure is only reported on standard error; removal of the namespace goes on.
    if (!bvTest::endEveryProcessIn(held, "net")) std::fprintf(stderr, "processes in %s did not end\n", ns.c_str());
    ::close(held);
}

// --- Child -------------------------------------------------------------------

Child::Child(const std::vector<std::string>& argv, const boost::filesystem::path& outputFile, int channelFd)
{
    // The parent keeps the write end of this pipe as the child's standard input.
    int in[2];
    int channel[2] = {-1, -1};
    if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    if (channelFd >= 0 && ::pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    // Output is appended to outputFile, created with mode 0600, or discarded when no file is
    // given.
    const std::string out = outputFile.empty() ? std::string("/dev/null") : outputFile.native();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // File actions run in order, so standard error copies descriptor 1 only after it has been
    // opened on the file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The channel's write end becomes descriptor channelFd in the child; ServiceProcess passes 3,
    // where the road client writes its events.
    if (channelFd >= 0) posix_spawn_file_actions_adddup2(&actions, channel[1], channelFd);
    std::vector<char*> args = cArgs(argv);
    const int rc = ::posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    if (channelFd >= 0) ::close(channel[1]);
    m_input = in[1];
    m_channel = channel[0];
    // On failure the pid is set to -1 and the constructor throws, so the destructor does not run.
    if (rc != 0) {
        m_pid = -1;
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

Child::~Child()
{
    // finish closes the input, waits and drains the channel to end of file; the close that follows
    // covers only a channel still open.
    finish();
    if (m_channel >= 0) ::close(m_channel);
}

void Child::send(const std::string& line)
{
    const std::string data = line + "\n";
    // A write failure is ignored; the `(void)!` only silences the unused-result warning.
    if (m_input >= 0) (void)!::write(m_input, data.data(), data.size());
}

bool Child::readAvailable(int timeoutMs)
{
    // At most one poll and one read per call; false means nothing arrived in time or the channel
    // has ended.
    if (m_channel < 0) return false;
    pollfd p{m_channel, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    char buffer[8192];
    const ssize_t n = ::read(m_channel, buffer, sizeof buffer);
    // End of file or a read error closes the channel, so every later call returns false at once.
    if (n <= 0) {
        ::close(m_channel);
        m_channel = -1;
        return false;
    }
    m_partial.append(buffer, static_cast<std::size_t>(n));
    std::size_t eol;
    // Only complete lines are kept; a trailing fragment waits in m_partial for the rest, and each
    // line is stamped when it is read, not when it was written.
    while ((eol = m_partial.find('\n')) != std::string::npos) {
        m_lines.push_back(m_partial.substr(0, eol));
        m_times.push_back(Clock::now());
        m_partial.erase(0, eol + 1);
    }
    return true;
}

void Child::readAllAvailable()
{
    // Loops until nothing more can be read without waiting.
    while (readAvailable(0)) {
    }
}

// Returns the index of the first line at or after `from` that contains text, or -1; passing a
// found index plus one looks for a later occurrence.
int Child::waitForLine(const std::string& text, int timeoutMs, std::size_t from)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Lines already written but not yet read count, however short the wait.
        readAllAvailable();
        for (std::size_t i = from; i < m_lines.size(); ++i)
            if (m_lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // A closed channel ends the wait early, since no further line can come.
        if (left <= 0 || m_channel < 0) return -1;
        // Waits in slices of at most 200 ms, then searches again.
        readAvailable(static_cast<int>(std::min<long long>(left, 200)));
    }
}

std::vector<std::string> Child::lines()
{
    readAllAvailable();
    return m_lines;
}

std::vector<std::chrono::steady_clock::time_point> Child::lineTimes()
{
    // Only one read without waiting, unlike lines(); the times run parallel to m_lines.
    readAvailable(0);
    return m_times;
}

std::string Child::dump()
{
    std::string out;
    for (const std::string& l : lines()) out += l + "\n";
    return out;
}

int Child::finish(int timeoutMs)
{
    // Closing standard input tells a child that reads commands until end of input, as the road
    // client does, to finish.
    if (m_input >= 0) {
        ::close(m_input);
        m_input = -1;
    }
    int result = -1;
    if (m_pid > 0) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        int status = 0;
        pid_t ended = 0;
        // The channel is drained while waiting, so a child writing many lines does not block on a
        // full pipe.
        while ((ended = ::waitpid(m_pid, &status, WNOHANG)) == 0) {
            if (Clock::now() >= deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                ended = -1;
                break;
            }
            readAvailable(20);
        }
        // The exit code or 128 plus the signal; a child killed after the timeout, or a wait error,
        // gives -1.
        if (ended == m_pid) result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        m_pid = -1;
    }
    while (m_channel >= 0) readAvailable(100);
    return result;
}

// --- NetworkPair ---------------------------------------------------------------

NetworkPair::NetworkPair() : m_server(uniqueName("bvs")), m_client(uniqueName("bvc"))
{
    try {
        // Two namespaces joined by a veth pair, "vs" on the server side and "vc" on the client
        // side, each on a /30 with the client at 198.18.0.2.
        mustRun({kIp, "netns", "add", m_server});
        mustRun({kIp, "netns", "add", m_client});
        mustRun({kIp, "-n", m_server, "link", "add", "vs", "type", "veth", "peer", "name", "vc", "netns", m_client});
        mustRun({kIp, "-n", m_server, "addr", "add", std::string(kServerAddress) + "/30", "dev", "vs"});
        mustRun({kIp, "-n", m_client, "addr", "add", "198.18.0.2/30", "dev", "vc"});
        for (const std::string& ns : {m_server, m_client}) {
            mustRun({kIp, "-n", ns, "link", "set", "lo", "up"});
            mustRun({kIp, "-n", ns, "link", "set", ns == m_server ? "vs" : "vc", "up"});
        }
    } catch (...) {
        // Undoes whatever part was built before rethrowing; remove ignores failures, so missing
        // namespaces or links do no harm.
        remove();
        throw;
    }
}

NetworkPair::~NetworkPair()
{
    remove();
}

void NetworkPair::remove()
{
    for (const std::string& ns : {m_client, m_server}) {
        // The processes inside are ended before the namespace is deleted.
        endEveryProcessInNetns(ns);
        run({kIp, "netns", "del", ns}, 5000);
    }
}

void NetworkPair::inNamespace(const std::string& ns, const std::function<void()>& call)
{
    std::exception_ptr error;
    // A fresh thread is used because setns changes only the calling thread's network namespace, so
    // the caller's thread stays where it was.
    std::thread worker([&] {
        try {
            const int fd = ::open(("/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::setns(fd, CLONE_NEWNET) != 0) throw std::runtime_error("cannot enter " + ns);
            ::close(fd);
            call();
        } catch (...) {
            // The exception is carried across the join and rethrown on the caller's thread.
            error = std::current_exception();
        }
    });
    worker.join();
    if (error) std::rethrow_exception(error);
}

std::string NetworkPair::clientLinks() const
{
    std::string out;
    // "-o" prints each link on one line.
    run({kIp, "-n", m_client, "-o", "link", "show"}, 5000, &out);
    return out;
}

// --- PKI and server --------------------------------------------------------------

void makeTestPKI(const boost::filesystem::path& folder)
{
    // The folder path with a trailing slash, so file names can be appended.
    const std::string d = folder.native() + "/";
    // A self-signed CA with a P-256 key, no passphrase, valid for two days.
    mustRun({kOpenSSL, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", d + "ca.key", "-out", d + "ca.crt", "-days", "2", "-subj", "/CN=bvtest-ca"});
    mustRun({kOpenSSL, "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
             d + "server.key", "-out", d + "server.csr", "-subj", "/CN=bvtest-server"});
    // Extensions for the server certificate: not a CA, and usable for server authentication.
    bvTest::writeFile(folder / "ext.cnf",
                      "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyAgreement\n"
                      "extendedKeyUsage=serverAuth\n");
    // Signs the server certificate with the CA; -CAcreateserial writes the serial file next to the
    // CA.
    mustRun({kOpenSSL, "x509", "-req", "-in", d + "server.csr", "-CA", d + "ca.crt", "-CAkey", d + "ca.key",
             "-CAcreateserial", "-out", d + "server.crt", "-days", "2", "-extfile", d + "ext.cnf"});
}

// Runs in the server namespace with the other Settings fields left at their defaults.
OpenVPNServer::OpenVPNServer(const NetworkPair& net, const boost::filesystem::path& folder, const std::string& user,
                             const std::string& password)
    : OpenVPNServer(Settings{net.serverNs()}, folder, user, password)
{
}

OpenVPNServer::OpenVPNServer(const Settings& settings, const boost::filesystem::path& folder, const std::string& user,
                             const std::string& password)
    : m_log(folder / "server.log")
{
    // The expected credentials live in files the script compares against.
    bvTest::writeFile(folder / "expected.txt", user + "\n" + password + "\n");
    // OpenVPN's via-file hands the script a file holding the username and the password on its
    // first two lines; the script succeeds only when they equal expected.txt.
    bvTest::writeFile(folder / "auth.sh",
                      "#!/bin/sh\n"
                      "exp=\"$(dirname \"$0\")/expected.txt\"\n"
                      "[ \"$(head -n 2 \"$1\")\" = \"$(cat \"$exp\")\" ]\n");
    ::chmod((folder / "auth.sh").c_str(), 0755);
    std::ostringstream conf;
    conf << "dev tun\nproto udp\nport " << kPort << "\nlocal " << settings.address << "\n"
         << "topology subnet\nserver 198.19.0.0 255.255.255.0\n";
    for (const std::string& push : settings.pushes) conf << "push \"" << push << "\"\n";
    // The relative ca.crt, server.crt and server.key are found through --cd, so makeTestPKI must
    // have filled this folder first; dh none leaves elliptic-curve key exchange only, and clients
    // authenticate by username and password alone.
    conf << "ca ca.crt\ncert server.crt\nkey server.key\ndh none\n"
         << "verify-client-cert none\nusername-as-common-name\nscript-security 2\n"
         << "auth-user-pass-verify " << (folder / "auth.sh").native() << " via-file\n"
         << "keepalive 10 60\nverb 3\n";
    bvTest::writeFile(folder / "server.conf", conf.str());

    std::vector<std::string> argv = {kIp,          "netns",    "exec",    settings.ns, kOpenVPN,
                                     "--cd",       folder.native(), "--config", "server.conf", "--log",
                                     m_log.native()};
    std::vector<char*> args = cArgs(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = ::posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start the OpenVPN server");

    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // The server counts as up once its log holds "Initialization Sequence Completed"; the loop
    // polls every 50 ms for up to 20 seconds.
    while (bvTest::readFile(m_log).find("Initialization Sequence Completed") == std::string::npos) {
        int status;
        // Gives up at the deadline or when the process has already exited; the log is read before
        // stop, for the error text.
        if (Clock::now() >= deadline || ::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            const std::string log = bvTest::readFile(m_log);
            // The destructor does not run for a throwing constructor, so the process is stopped
            // here.
            stop();
            throw std::runtime_error("the OpenVPN server did not come up:\n" + log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

OpenVPNServer::~OpenVPNServer()
{
    stop();
}

void OpenVPNServer::stop()
{
    // A second call, or one after a failed start, does nothing.
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    // SIGTERM first; waitBounded kills with SIGKILL after 5 seconds.
    waitBounded(m_pid, 5000);
    m_pid = -1;
}

bvVPN::HelperSettings helperSettingsBelow(const boost::filesystem::path& dir, const std::string& mutexName)
{
    // Every folder and file lies under dir, so a test leaves the machine's own lock, data, DNS
    // state and resolv.conf alone.
    bvVPN::HelperSettings settings = bvVPN::HelperSettings::defaults();
    settings.mutexName = mutexName;
    settings.lockFolder = dir / "lock";
    settings.dataFolder = dir / "data";
    settings.connectionFolder = dir / "connection";
    settings.dropFolder = dir / "drop";
    settings.dnsStateFolder = dir / "dns";
    settings.resolvConf = dir / "resolv.conf";
    settings.updatePublicKey.clear();
    return settings;
}

void installHelperData(const boost::filesystem::path& folder, const boost::filesystem::path& pkiFolder)
{
    namespace fs = boost::filesystem;
    const fs::path resources = BV_HELPER_RESOURCES;
    // The scripts are replaced on every call and made executable, since OpenVPN runs them.
    for (const char* name : {"client.ovpn", "client.up", "client.down"})
        bvTest::copyFile(resources / name, folder / name, bvFS::ExistingTarget::Replace);
    ::chmod((folder / "client.up").c_str(), 0755);
    ::chmod((folder / "client.down").c_str(), 0755);
    bvTest::copyFile(pkiFolder / "ca.crt", folder / "ca.crt", bvFS::ExistingTarget::Replace);
    // The test CA is installed under both names, so the client trusts the test server through
    // either file.
    bvTest::copyFile(pkiFolder / "ca.crt", folder / "cipherca.crt", bvFS::ExistingTarget::Replace);
}

// --- ServiceProcess --------------------------------------------------------------

ServiceProcess::ServiceProcess(const NetworkPair& net, const Folders& f)
    : m_child({kIp, "netns", "exec", net.clientNs(), "/usr/bin/unshare", "--mount", "--propagation", "private",
               BV_ROAD_CLIENT, f.data.native(), f.connection.native(),
               f.drop.native(), f.resolvConf.native()},
              f.output, 3)
{
}

pid_t ServiceProcess::openVPNPid()
{
    // Takes the first child named "openvpn" of the spawned process, or -1 when there is none.
    const std::vector<pid_t> pids = childrenNamed(m_child.pid(), "openvpn");
    return pids.empty() ? -1 : pids.front();
}

}  // namespace bvVPNRoad
