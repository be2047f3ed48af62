/*
 * Starts and drives a helper process for daemon tests. HelperTree puts every path the helper uses
 * under one root. HelperProcess forks the helper, optionally behind systemd-socket-activate, with
 * an environment aimed at that tree, and can wait until its socket listens. Client then talks to
 * it over the Unix socket with length-prefixed command frames. TestMutexName and TestGroup give
 * each test a unique lock name and system group and remove them on destruction, while connectAs,
 * residentKiB and makeAccounts let tests connect as another user, read memory use and build
 * account sets.
 */
#include "tests/daemon/bvDMNHelperProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include "account/bvACCVPNAccount.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "tests/support/bvTestOwnGroup.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNDaemonLock.h"
#include "vpn/bvVPNHelperSettings.h"

namespace bvDMNTest {

namespace fs = boost::filesystem;

// Every path sits directly under `root`, so one temporary folder keeps a test's socket, caches,
// DNS copies and output apart from the machine's and from other tests'.
HelperTree::HelperTree(const fs::path& root)
    : socket(root / "helper.socket"),
      cache(root / "cache"),
      state(root / "state"),
      desktop(root / "desktop"),
      userData(root / "userdata"),
      output(root / "helper.out"),
      dnsState(root / "dns"),
      noInstallData(root / "no-install-data")
{
}

TestMutexName::TestMutexName()
{
    // The counter is shared by every instance in the process and the pid separates processes, so
    // concurrent test binaries get distinct names; pid 4120 yields bvdmn-4120-0, then
    // bvdmn-4120-1.
    static std::atomic<int> next{0};
    m_name = "bvdmn-" + std::to_string(::getpid()) + "-" + std::to_string(next++);
}

// Removes the lock file a helper would create for this name; the unlink result is ignored, so a
// name no helper ever locked is fine.
TestMutexName::~TestMutexName()
{
    ::unlink(lockFile().c_str());
}

boost::filesystem::path TestMutexName::lockFile() const
{
    // Same derivation as HelperProcess::lockFile, the helper settings' lock folder plus the name,
    // so both yield one file for one mutex name.
    return bvVPN::DaemonLock::fileFor(bvVPN::HelperSettings().lockFolder, m_name);
}

// Runs a program in network namespace `ns` inside a private mount namespace where /run is a fresh
// tmpfs, /etc/resolv.conf is `resolvConf` and /run/brevanto-vpn is the tree's DNS folder. The two
// paths reach sh -c as $0 and $1; after `shift`, "$@" holds only what the caller appends to this
// vector, which is then exec'd. The folder is made only after the tmpfs mount, since the fresh
// /run starts empty.
std::vector<std::string> privateClientNamespace(const std::string& ns, const fs::path& resolvConf,
                                                const HelperTree& tree)
{
    return {"/usr/sbin/ip", "netns", "exec", ns, "/usr/bin/unshare", "--mount", "--propagation", "private",
            "/bin/sh", "-c",
            "mount -t tmpfs -o mode=0755 tmpfs /run && mount --bind \"$0\" /etc/resolv.conf && "
            "mkdir /run/brevanto-vpn && mount --bind \"$1\" /run/brevanto-vpn && shift && exec \"$@\"",
            resolvConf.string(), tree.dnsState.string()};
}

// m_mutex.name() is read during initialisation here, which is well defined only if m_mutex is
// declared before m_mutexName.
HelperProcess::HelperProcess(const HelperTree& tree, const Options& options)
    : m_tree(tree), m_mutexName(options.mutexName.empty() ? m_mutex.name() : options.mutexName)
{
    // The helper gets only this environment, not the test's, with every folder it would take from
    // the machine or user pointed into the tree; HOME is the tree root, the desktop folder's
    // parent.
    std::vector<std::string> environment{"BREVANTO_HELPER_MUTEX_NAME=" + m_mutexName,
                                         "PATH=/usr/sbin:/usr/bin:/sbin:/bin",
                                         "HOME=" + tree.desktop.parent_path().string(),
                                         "XDG_DESKTOP_DIR=" + tree.desktop.string(),
                                         "XDG_DATA_HOME=" + tree.userData.string(),
                                         "BREVANTO_HELPER_CACHE_DIR=" + tree.cache.string(),
                                         "BREVANTO_HELPER_STATE_DIR=" + tree.state.string(),
                                         "BREVANTO_HELPER_DNS_STATE_DIR=" + tree.dnsState.string()};
    // Without a data folder of its own the helper is given a path in the tree that this file never
    // creates, rather than installed data.
    environment.push_back("BREVANTO_HELPER_DATA_DIR=" +
                          (options.dataFolder.empty() ? tree.noInstallData : options.dataFolder).string());
    // Root is served whatever the group. A user's run serves its own client
    // through the user's own group: the built-in one is the system's, which the
    // user need not be in.
    const std::string group = !options.group.empty() || ::geteuid() == 0 ? options.group : bvTest::ownGroupName();
    // An empty group leaves the variable unset so the helper's built-in group applies; that
    // happens only for root with no group in the options.
    if (!group.empty()) environment.push_back("BREVANTO_HELPER_GROUP=" + group);
    // Each optional setting is passed only when set, so an empty path or a zero limit keeps the
    // helper's own default.
    if (!options.openVPN.empty()) environment.push_back("BREVANTO_HELPER_OPENVPN=" + options.openVPN.string());
    if (!options.resolvConf.empty())
        environment.push_back("BREVANTO_HELPER_RESOLV_CONF=" + options.resolvConf.string());
    if (options.attemptLimitMs != 0)
        environment.push_back("BREVANTO_HELPER_ATTEMPT_LIMIT_MS=" + std::to_string(options.attemptLimitMs));
    // The thread sanitizer's settings reach the helper too (the activation passes
    // on only what it is told): a report there ends it as it ends the test.
    if (const char* sanitizer = std::getenv("TSAN_OPTIONS"))
        environment.push_back(std::string("TSAN_OPTIONS=") + sanitizer);

    // `prefix` goes first, so a wrapper such as the command from privateClientNamespace runs the
    // activation or the helper itself.
    std::vector<std::string> arguments = options.prefix;
    if (options.activated) {
        // An earlier helper of the same tree leaves its socket behind: waiting for
        // the socket to appear would end at once and the connection be refused
        // before this one listens.
        boost::system::error_code ignored;
        fs::remove(tree.socket, ignored);
        arguments.push_back("/usr/bin/systemd-socket-activate");
        arguments.push_back("--listen=" + tree.socket.string());
        arguments.push_back("--fdname=MasterSocket");
        // It hands the helper only what it is told to, as the socket unit would.
        for (const std::string& variable : environment) arguments.push_back("--setenv=" + variable);
    }
    // BV_TEST_HELPER is the helper binary used unless the options name another program.
    arguments.push_back(options.program.empty() ? std::string(BV_TEST_HELPER) : options.program.string());
    // argv and envp point into the strings of `arguments` and `environment`, which stay alive
    // through the execve below.
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    // The DNS state folder exists and is owner-only before beforeStart or the helper runs.
    fs::create_directories(tree.dnsState);
    ::chmod(tree.dnsState.c_str(), 0700);
    // beforeStart receives the final mutex name, so a test can act on the helper's lock before the
    // helper exists.
    if (options.beforeStart) options.beforeStart(m_mutexName);
    // Earlier helpers of the tree wrote to the same output; its folder may be
    // made only by the socket's activation otherwise, too late for the output.
    fs::create_directories(tree.output.parent_path());
    // Output already in the file is skipped when looking for the listening message, so an earlier
    // helper's line cannot end the wait at once.
    const std::size_t earlierOutput = bvTest::readFile(tree.output).size();
    m_pid = ::fork();
    if (m_pid < 0) throw std::runtime_error("fork failed");
    // In the child the output file, opened for append, becomes stdout and stderr; if it cannot be
    // opened the child keeps the test's. Status 127 marks a failed exec.
    if (m_pid == 0) {
        ::setpgid(0, 0);  // so the helper and what it starts can be ended together
        const int out = ::open(tree.output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(m_pid, m_pid);
    // Parent and child both set the process group, so it exists whichever runs first and a kill of
    // the negative pid reaches it. Without activation the constructor returns at once and Client's
    // own connection retries cover the wait.
    if (options.activated) waitUntilListening(earlierOutput);
}

boost::filesystem::path HelperProcess::lockFile() const
{
    // Uses the name the helper actually received, which may come from the options instead of
    // m_mutex.
    return bvVPN::DaemonLock::fileFor(bvVPN::HelperSettings().lockFolder, m_mutexName);
}

// systemd-socket-activate says so once its socket listens, and runs the helper
// at the first connection. The socket file alone says less: it appears at
// bind, a moment before listen, and a connection made in between is refused.
void HelperProcess::waitUntilListening(std::size_t earlierOutput)
{
    // The state letter follows the last ") " because the command name in parentheses may itself
    // contain ") "; no such text, as when the file is missing, or a state of Z means the child has
    // ended.
    const std::string stat = "/proc/" + std::to_string(m_pid) + "/stat";
    const bool listening = bvTest::waitUntil(
        [&] {
            // Searching from earlierOutput ignores messages left by previous helpers in the same
            // file.
            if (bvTest::readFile(m_tree.output).find("Listening on ", earlierOutput) != std::string::npos) return true;
            // Ended before it got there: nothing will listen.
            const std::string fields = bvTest::readFile(stat);
            const std::size_t state = fields.rfind(") ");
            return state == std::string::npos || fields.compare(state + 2, 1, "Z") == 0;
        },
        kListenWaitMs);
    if (listening) return;
    // No destructor runs for an object whose constructor throws.
    ::kill(-m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    throw std::runtime_error("nothing listens at " + m_tree.socket.string());
}

HelperProcess::~HelperProcess()
{
    // m_pid is -1 once waitExit has reaped the child, so a helper already waited for is not killed
    // again.
    if (m_pid <= 0) return;
    // waitExit(0) checks once; a helper still running is killed with its whole process group,
    // including what it started, then reaped so no zombie remains.
    if (waitExit(0) == -1) {
        ::kill(-m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

// Polls every 20 ms until the child ends or timeoutMs passes. Returns the exit status, 128 plus
// the signal for a signal death (SIGKILL gives 137), or -1 on timeout, on a waitpid error or when
// the child was already reaped.
int HelperProcess::waitExit(int timeoutMs)
{
    if (m_pid <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        // A timeout of 0 still makes one WNOHANG check before giving up.
        if (done < 0 || std::chrono::steady_clock::now() >= deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string HelperProcess::log() const
{
    // Reads the helper's log file named by the tree, not the captured stdout and stderr in
    // `output`.
    return bvTest::readFile(m_tree.logFile());
}

// Rereads the whole log every 20 ms, so text logged before the call also matches.
bool HelperProcess::waitForLog(const std::string& text, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (log().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Retries every 20 ms for up to 10 s, since the helper may not listen yet; after the deadline the
// last runtime_error is rethrown. Reads then time out after 10 s.
Client::Client(const fs::path& socket)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        try {
            m_socket = bvIPCTest::RawSocket::connectLocal(socket.string());
            m_socket.setTimeout(10000);
            return;
        } catch (const std::runtime_error&) {
            if (std::chrono::steady_clock::now() >= deadline) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

// Wraps a socket already connected, such as one returned by connectAs.
Client::Client(bvIPCTest::RawSocket socket) : m_socket(std::move(socket))
{
    m_socket.setTimeout(10000);
}

void Client::send(const bvIPC::Command& command)
{
    std::ostringstream body;
    // Commands go through bvAPP::save and are then framed by sendBody.
    if (!bvAPP::save(command, body)) throw std::runtime_error("command could not be written");
    sendBody(body.str());
}

void Client::sendBody(const std::string& body)
{
    m_socket.send(bvIPCTest::frame(body));
}

// A frame is a 4-byte big-endian length and then the body: header bytes 00 00 01 02 give 258. A
// short header, as on timeout or a closed socket, yields an empty body. The timeout set here stays
// on the socket for later calls.
std::string Client::receiveBody(int timeoutMs)
{
    m_socket.setTimeout(timeoutMs);
    const std::string header = m_socket.read(4);
    if (header.size() != 4) return "";
    const auto byte = [&](int i) { return static_cast<uint32_t>(static_cast<unsigned char>(header[i])); };
    const uint32_t size = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    return m_socket.read(size);
}

boost::shared_ptr<bvIPC::Command> Client::receive(int timeoutMs)
{
    std::istringstream body(receiveBody(timeoutMs));
    boost::shared_ptr<bvIPC::Command> command;
    // An empty or unreadable body gives null, which callers treat as nothing more having arrived.
    if (!bvAPP::restore(command, body)) return nullptr;
    return command;
}

// Turns what arrives into "none", "restored", a "state N" string or "other", so a test compares
// one string.
std::string Client::receiveKind(int timeoutMs)
{
    const boost::shared_ptr<bvIPC::Command> command = receive(timeoutMs);
    if (!command) return "none";
    if (boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(command)) return "restored";
    if (const auto state = boost::dynamic_pointer_cast<bvVPN::ConnectionStateNotificationCommand>(command))
        return stateKind(state->type());
    return "other";
}

// Shared with receiveKind so expected strings are built the same way: type 3 gives "state 3".
std::string stateKind(int type)
{
    return "state " + std::to_string(type);
}

TestGroup::TestGroup()
{
    // Process numbers repeat (a test in a PID namespace of its own starts from
    // the same few), and a run that was killed leaves its group behind: a name
    // already taken is passed over for the next, never taken over or removed.
    static std::atomic<int> next{0};
    constexpr int kNameInUse = 9;  // groupadd's status for a name already taken
    int status = kNameInUse;
    // Up to 64 names are tried; only status 9 moves to the next name, and any other failure ends
    // the loop and throws below. Names look like bvt4120x0.
    for (int tries = 0; tries < 64 && status == kNameInUse; ++tries) {
        m_name = "bvt" + std::to_string(::getpid()) + "x" + std::to_string(next++);
        const int waited = ::system(("/usr/sbin/groupadd " + m_name + " 2>/dev/null").c_str());
        status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    }
    if (status != 0) throw std::runtime_error("groupadd " + m_name + " failed");
    const group* entry = ::getgrnam(m_name.c_str());
    if (!entry) throw std::runtime_error("group " + m_name + " not found after groupadd");
    m_gid = entry->gr_gid;
}

TestGroup::~TestGroup()
{
    // A failed removal is reported on stderr, not thrown, since an exception leaving a destructor
    // ends the program.
    if (::system(("/usr/sbin/groupdel " + m_name).c_str()) != 0)
        std::fprintf(stderr, "groupdel %s failed\n", m_name.c_str());
}

// Waits for the socket file, opens its folder and the socket to everyone so another user can reach
// them, then runs the peer program under setpriv as `who`. The peer connects `count` times and
// passes the connected descriptors back as ancillary data over fd 3, one end of a socketpair; this
// side collects them until the peer's end closes.
std::vector<bvIPCTest::RawSocket> connectAs(const LocalUser& who, const fs::path& socket, int count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(socket)) {
        if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("no socket at " + socket.string());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::chmod(socket.parent_path().c_str(), 0755);
    ::chmod(socket.c_str(), 0666);

    int channel[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) throw std::runtime_error("socketpair");
    std::string groups;
    // Group ids are joined with commas, so {10,20} gives 10,20; an empty list clears supplementary
    // groups instead.
    for (gid_t g : who.groups) groups += (groups.empty() ? "" : ",") + std::to_string(g);
    std::vector<std::string> arguments{"/usr/bin/setpriv",
                                       "--reuid=" + std::to_string(who.uid),
                                       "--regid=" + std::to_string(who.gid),
                                       groups.empty() ? "--clear-groups" : "--groups=" + groups,
                                       BV_TEST_PEER,
                                       socket.string(),
                                       std::to_string(count)};
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(channel[1], 3);  // dup2 clears close-on-exec
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(channel[1]);
    // The parent's copy of the child's end is closed just before, so recvmsg sees end-of-file once
    // the peer exits instead of waiting out the 20 s timeout.
    bvIPCTest::RawSocket receiving(channel[0]);
    receiving.setTimeout(20000);
    std::vector<bvIPCTest::RawSocket> sockets;
    for (;;) {
        char byte;
        iovec data{&byte, 1};
        // Room for up to 64 descriptors per message; the one data byte is there because ancillary
        // data travels only with ordinary data.
        std::vector<char> control(CMSG_SPACE(64 * sizeof(int)));
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        // MSG_CMSG_CLOEXEC marks received descriptors close-on-exec, so processes the test forks
        // later do not inherit them.
        if (::recvmsg(receiving.fd(), &message, MSG_CMSG_CLOEXEC) <= 0) break;
        for (cmsghdr* h = CMSG_FIRSTHDR(&message); h; h = CMSG_NXTHDR(&message, h)) {
            // The descriptor count is the header's length minus its fixed part over sizeof(int):
            // two descriptors give cmsg_len of CMSG_LEN(8).
            const size_t n = (h->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const int* fds = reinterpret_cast<const int*>(CMSG_DATA(h));
            for (size_t i = 0; i < n; ++i) sockets.emplace_back(fds[i]);
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The peer must exit 0 and exactly `count` sockets must have arrived; otherwise the error
    // gives the uid, the raw wait status and the count received.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || sockets.size() != static_cast<size_t>(count))
        throw std::runtime_error("connecting as uid " + std::to_string(who.uid) + " failed (status " +
                                 std::to_string(status) + ", " + std::to_string(sockets.size()) + " sockets)");
    return sockets;
}

// Returns VmRSS from /proc/<pid>/status in KiB, with stol skipping the leading spaces and stopping
// at " kB", or 0 when no VmRSS line is found.
long residentKiB(pid_t pid)
{
    std::istringstream status(bvTest::readFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, 6, "VmRSS:") == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// Builds `accounts` accounts with distinct names, such as subscriber-0, dev-subscriber-0 and
// token-subscriber-0, each passed to setLatestLoggedIn in turn.
bvACC::VPN::AccountsContainer makeAccounts(int accounts)
{
    using namespace bvACC;
    VPN::AccountsContainer container;
    for (int i = 0; i < accounts; ++i) {
        const std::string subscriber = "subscriber-" + std::to_string(i);
        container.setLatestLoggedIn(boost::make_shared<VPN::Account>(
            APIToken("token-" + subscriber), Device(DeviceID("dev-" + subscriber), Password("pw")),
            SubscriberID(subscriber), RegionCountryCode("US")));
    }
    return container;
}

}  // namespace bvDMNTest
