#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <boost/shared_ptr.hpp>

#include "account/bvACCVPNAccountsContainer.h"
#include "components/ipc/bvIPCCommand.h"
#include "tests/components/ipc/bvIPCTestSupport.h"

// The built helper as a separate process, started by systemd-socket-activate on
// a socket in a temporary tree that also holds its folders.
namespace bvDMNTest {

// A daemon lock name no other helper of the tests uses, so helpers of parallel
// tests never wait on each other's lock. The lock file, which a helper leaves
// behind, is removed with the object.
class TestMutexName
{
public:
    TestMutexName();
    ~TestMutexName();
    TestMutexName(const TestMutexName&) = delete;
    TestMutexName& operator=(const TestMutexName&) = delete;

    const std::string& name() const { return m_name; }
    boost::filesystem::path lockFile() const;

private:
    std::string m_name;
};

// A container of `accounts` distinct accounts, the last one latest.
bvACC::VPN::AccountsContainer makeAccounts(int accounts);

// Where a helper of the tests keeps its files, below one root folder.
struct HelperTree
{
    explicit HelperTree(const boost::filesystem::path& root);

    boost::filesystem::path socket;   // the activated socket
    boost::filesystem::path cache;    // log, per-connection files
    boost::filesystem::path state;    // account file
    boost::filesystem::path desktop;  // XDG_DESKTOP_DIR
    boost::filesystem::path userData; // XDG_DATA_HOME
    boost::filesystem::path output;   // the process's standard output and error
    // What OpenVPN's scripts leave for the helper to restore (the helper's
    // /run/brevanto-vpn, which the machine's own helper uses).
    boost::filesystem::path dnsState;
    // The install data of a helper a test gives none: nothing is there, as on a
    // machine without an install, whatever the machine's installed data folder
    // holds (an update's key, its record of the installed client).
    boost::filesystem::path noInstallData;

    boost::filesystem::path logFile() const { return cache / "com.brevanto.TarrokService.log"; }
    // The account file of one user of the helper; by default of the user the
    // test runs as, whom a client of the test connects as.
    boost::filesystem::path accountFile(uid_t uid = ::getuid()) const
    {
        return state / std::to_string(uid) / "account_info.bv";
    }
};

// A prefix for HelperProcess::Options: the helper runs in network namespace `ns`
// with private mounts, an empty /run but for `tree`'s DNS state folder as its
// /run/brevanto-vpn (so that the helper and OpenVPN's scripts share it), and
// `resolvConf` as its /etc/resolv.conf, so the tunnel's DNS set-up touches
// nothing of the machine's.
std::vector<std::string> privateClientNamespace(const std::string& ns, const boost::filesystem::path& resolvConf,
                                                const HelperTree& tree);

class HelperProcess
{
public:
    struct Options
    {
        bool activated = true;            // false: run the helper bare, with no socket
        std::vector<std::string> prefix;  // e.g. a namespace runner, ahead of everything
        boost::filesystem::path dataFolder;  // "" = the tree's, with nothing installed
        std::string group;  // the group whose members it serves besides root; "" = built-in (root), own (a user)
        boost::filesystem::path openVPN;  // "" = the installed OpenVPN
        unsigned int attemptLimitMs = 0;  // 0 = the built-in limit
        // The resolver file it restores OpenVPN's saved copies into: "" = the one
        // /etc/resolv.conf names where it runs.
        boost::filesystem::path resolvConf;
        boost::filesystem::path program;  // "" = the built helper
        // The daemon lock's name: "" = one of its own; another helper's to have
        // this one take that helper's lock.
        std::string mutexName;
        // Called with the helper's lock name just before it starts.
        std::function<void(const std::string& mutexName)> beforeStart;
    };

    HelperProcess(const HelperTree& tree, const Options& options);
    explicit HelperProcess(const HelperTree& tree) : HelperProcess(tree, Options()) {}
    // Kills the helper (and whatever it started) when it is still running.
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // The daemon lock it holds while it runs.
    const std::string& mutexName() const { return m_mutexName; }
    boost::filesystem::path lockFile() const;
    // Its exit status once it has ended within the time, else -1.
    int waitExit(int timeoutMs);
    // The helper's log file, "" when there is none.
    std::string log() const;
    // Waits (bounded) until the log holds `text`.
    bool waitForLog(const std::string& text, int timeoutMs = 10000) const;

private:
    // A bound for a socket that never listens, far above any start.
    static constexpr int kListenWaitMs = 60000;

    void waitUntilListening(std::size_t earlierOutput);

    const HelperTree& m_tree;
    TestMutexName m_mutex;
    std::string m_mutexName;
    pid_t m_pid = -1;
};

// A client of the helper speaking frames over a plain socket.
class Client
{
public:
    // Connects (retrying for up to 10 s while the socket appears).
    explicit Client(const boost::filesystem::path& socket);
    // Speaks over a connection made elsewhere (see connectAs).
    explicit Client(bvIPCTest::RawSocket socket);

    void send(const bvIPC::Command& command);
    void sendBody(const std::string& body);
    // The next body, "" when none arrives in time or the helper closed.
    std::string receiveBody(int timeoutMs = 10000);
    // The next command, null when none arrives in time or it cannot be read.
    boost::shared_ptr<bvIPC::Command> receive(int timeoutMs = 10000);
    // What the next command is: "restored" for an answer to a state request,
    // stateKind(type) for a connection-state notification, else "other", or
    // "none" when nothing comes in time.
    std::string receiveKind(int timeoutMs = 10000);
    void close() { m_socket.close(); }
    int fd() const { return m_socket.fd(); }

private:
    bvIPCTest::RawSocket m_socket;
};

// How receiveKind names a connection-state notification of `type`.
std::string stateKind(int type);

// A group made for one test (groupadd) and removed with the object (groupdel).
class TestGroup
{
public:
    TestGroup();
    ~TestGroup();
    TestGroup(const TestGroup&) = delete;
    TestGroup& operator=(const TestGroup&) = delete;

    const std::string& name() const { return m_name; }
    gid_t gid() const { return m_gid; }

private:
    std::string m_name;
    gid_t m_gid = static_cast<gid_t>(-1);
};

// A local user acting in a test: a uid of no account, with its own primary
// group and, for a member of the socket group, that group as a supplementary one.
struct LocalUser
{
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// `count` connections to the helper's socket, each made by a process of `who`
// run through setpriv, so the helper sees that user's credentials on them. The
// socket (and its folder) are first opened to everyone, as the installed
// socket is to the group. Throws when they cannot be made.
std::vector<bvIPCTest::RawSocket> connectAs(const LocalUser& who, const boost::filesystem::path& socket,
                                            int count = 1);

// The helper's resident memory in KiB (VmRSS), 0 when it cannot be read.
long residentKiB(pid_t pid);

}  // namespace bvDMNTest
