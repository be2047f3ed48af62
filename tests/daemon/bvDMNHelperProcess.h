#pragma once

#include <sys/types.h>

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

// A system-wide mutex name no other helper of the tests uses, so helpers of
// parallel tests never wait on each other's lock. The mutex is removed with the
// object: a helper leaves it behind on purpose (the next one removes it).
class TestMutexName
{
public:
    TestMutexName();
    ~TestMutexName();
    TestMutexName(const TestMutexName&) = delete;
    TestMutexName& operator=(const TestMutexName&) = delete;

    const std::string& name() const { return m_name; }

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

    boost::filesystem::path logFile() const { return cache / "com.brevanto.TarrokService.log"; }
    boost::filesystem::path accountFile() const { return state / "account_info.bv"; }
};

class HelperProcess
{
public:
    struct Options
    {
        bool activated = true;            // false: run the helper bare, with no socket
        std::vector<std::string> prefix;  // e.g. a namespace runner, ahead of everything
        boost::filesystem::path dataFolder;
    };

    HelperProcess(const HelperTree& tree, const Options& options);
    explicit HelperProcess(const HelperTree& tree) : HelperProcess(tree, Options()) {}
    // Kills the helper (and whatever it started) when it is still running.
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // The system-wide mutex it holds while it runs.
    const std::string& mutexName() const { return m_mutex.name(); }
    // Its exit status once it has ended within the time, else -1.
    int waitExit(int timeoutMs);
    // The helper's log file, "" when there is none.
    std::string log() const;
    // Waits (bounded) until the log holds `text`.
    bool waitForLog(const std::string& text, int timeoutMs = 10000) const;

private:
    const HelperTree& m_tree;
    TestMutexName m_mutex;
    pid_t m_pid = -1;
};

// A client of the helper speaking frames over a plain socket.
class Client
{
public:
    // Connects (retrying for up to 10 s while the socket appears).
    explicit Client(const boost::filesystem::path& socket);

    void send(const bvIPC::Command& command);
    void sendBody(const std::string& body);
    // The next body, "" when none arrives in time or the helper closed.
    std::string receiveBody(int timeoutMs = 10000);
    // The next command, null when none arrives in time or it cannot be read.
    boost::shared_ptr<bvIPC::Command> receive(int timeoutMs = 10000);
    void close() { m_socket.close(); }

private:
    bvIPCTest::RawSocket m_socket;
};

}  // namespace bvDMNTest
