#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "tests/support/bvTestFileTurn.h"
#include "tests/support/bvTestOwnCgroup.h"
#include "tests/support/bvTestPinnedProcess.h"
#include "tests/vpn/bvVPNRoadSupport.h"

// What the end-to-end test and the client benchmarks stand up: a lab of their
// own, an ordinary user in the helper's group, a virtual display with a tray, and
// the real client driven by a script (bvLabClientDriver) as that user. Every
// piece removes what it made in its destructor, also when a test fails.
namespace bvLabClient {

// Why the road cannot run here (not root, no /dev/net/tun, no namespaces, no
// Xvfb or trayer), or "".
std::string whyUnavailable();

// Names and addresses of a lab, apart from a lab a person runs (bvlab, 200) and
// from test_lab's (bvlabt, 201).
struct LabNames
{
    const char* name;
    const char* octet;
};

// A lab started and stopped by the project's script, in a folder of its own. On a
// machine without a default route the lab gives it one while it runs: the client
// needs one to take the lab for the internet.
class Lab
{
public:
    // `settings`: further BV_LAB_* settings of the script, by name.
    Lab(const boost::filesystem::path& folder, const LabNames& names,
        const std::map<std::string, std::string>& settings = {});
    ~Lab();
    Lab(const Lab&) = delete;
    Lab& operator=(const Lab&) = delete;

    // Runs the script with one command ("start", "stop", "status", "unplug",
    // "plug"); its output, and its exit status in `status` when given.
    std::string run(const std::string& command, int* status = nullptr) const;
    // The value after `key` on a line of the status text, "" when none.
    std::string statusValue(const std::string& key) const;

    const std::string& name() const { return m_names.name; }
    // The address of the lab's VPN server `server` (1 or 2) on the lab's link.
    std::string serverAddress(int server) const;
    // The UDP server's own address inside the tunnel, of server 1 or 2.
    std::string tunnelAddress(int server = 1) const;
    // What the lab's status says now of server 1 or 2: "<address> up, devices
    // connected: <n>, ..." or "<address> down".
    std::string serverStatus(int server) const;
    boost::filesystem::path installRoot() const { return m_folder / "root"; }
    boost::filesystem::path helperSocket() const;
    // The installed helper's cache folder, where the client leaves the cipher settings.
    boost::filesystem::path helperCache() const;
    // The group that may use the helper's socket.
    gid_t socketGroup() const;
    // The running helper processes of this lab.
    std::vector<pid_t> helperPids() const;
    // The process that holds the helper's socket and starts a helper for a
    // connection (as systemd's socket does), or -1 where systemd runs the helper.
    pid_t helperSupervisorPid() const;
    // The OpenVPN processes the helper of this lab runs (not the lab's servers).
    std::vector<pid_t> tunnelOpenVPNPids() const;
    // The lab's logs and the helper's own, for failure messages.
    std::string diagnosis() const;

private:
    boost::filesystem::path m_folder;
    struct Names
    {
        std::string name;
        std::string octet;
    } m_names;
    std::map<std::string, std::string> m_environment;
    mutable std::string m_status;
};

// A local group of a test's, made anew (one a killed earlier run left is
// removed first) and removed (groupdel) with the object.
class ThrowawayGroup
{
public:
    explicit ThrowawayGroup(const std::string& name);
    ~ThrowawayGroup();
    ThrowawayGroup(const ThrowawayGroup&) = delete;
    ThrowawayGroup& operator=(const ThrowawayGroup&) = delete;

    // Its gid; -1 when groupadd failed.
    gid_t gid() const { return m_gid; }

private:
    std::string m_name;
    gid_t m_gid = static_cast<gid_t>(-1);
};

// A local account for the client: its primary group the helper's socket group,
// no home of its own. Removed (userdel) with the object, once everything the
// test started as the user has been ended; one a killed earlier run left is
// removed first, and none of its processes is ended: by name or uid they cannot
// be told from another run's.
class ThrowawayUser
{
public:
    // With `uid`, the account gets that uid (one a removed account had, say).
    ThrowawayUser(const std::string& name, gid_t group, std::optional<uid_t> uid = std::nullopt);
    ~ThrowawayUser();
    ThrowawayUser(const ThrowawayUser&) = delete;
    ThrowawayUser& operator=(const ThrowawayUser&) = delete;

    const std::string& name() const { return m_name; }
    uid_t uid() const { return m_uid; }
    gid_t gid() const { return m_gid; }
    // The command prefix that runs a program as this user with only `environment`;
    // the program, and all it starts, is ended with the object. The checkout's
    // programs are within the user's reach there, wherever the checkout lies.
    std::vector<std::string> asUser(const std::map<std::string, std::string>& environment) const;

private:
    bvTest::OwnCgroup m_processes;
    std::string m_name;
    uid_t m_uid = static_cast<uid_t>(-1);
    gid_t m_gid = static_cast<gid_t>(-1);
};

// A throw-away X display (Xvfb picks a free one) with trayer docking tray icons,
// both run as `user`.
class VirtualDisplay
{
public:
    VirtualDisplay(const ThrowawayUser& user, const boost::filesystem::path& folder);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":<n>", or "" when Xvfb did not come up.
    const std::string& display() const { return m_display; }
    std::string log() const;

private:
    boost::filesystem::path m_folder;
    std::string m_display;
    std::unique_ptr<bvVPNRoad::Child> m_server;
    std::unique_ptr<bvVPNRoad::Child> m_tray;
};

// Everything the client is given: only what a user could set.
struct ClientSetup
{
    const Lab* lab;
    const ThrowawayUser* user;
    std::string display;
    // The user's own folders (home, XDG), kept across the client's runs.
    boost::filesystem::path home;
    // The language the session gives its programs (BV_LANGUAGE).
    std::string language = "english";
    // The network namespace the client runs in; "" for the machine's.
    std::string networkNamespace{};
    // The only name server the system's resolver asks. Loopback, where none
    // listens, makes every name the client asks about fail at once.
    std::string nameServer = "127.0.0.1";
};

// The user's folders for the client, owned by the user.
void makeUserFolders(const ClientSetup& setup);
// What the user's desktop session gives the programs it starts: the home and
// its XDG folders, the display, the language.
std::map<std::string, std::string> sessionEnvironment(const ClientSetup& setup);

// The text of the client's log files below `home`.
std::string clientLog(const boost::filesystem::path& home);

// The command that runs `program` as the setup's user with the client's
// settings (see the definition for what it changes on the machine for it alone).
std::vector<std::string> clientCommand(const ClientSetup& setup, const std::string& program);

// The client program, driven by its script, as the setup's user.
class ClientProcess
{
public:
    ClientProcess(const ClientSetup& setup, const boost::filesystem::path& output);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // Sends one script command and returns its answer ("ok ..." or "fail ..."),
    // "no answer" when none came within `timeoutMs`.
    std::string ask(const std::string& command, int timeoutMs = 10000);
    // Waits for an unasked report starting with `prefix` ("box ", "exit ");
    // the line, or "" when none came.
    std::string waitForReport(const std::string& prefix, int timeoutMs);
    // Reads what the client reported so far, so that its pipe never fills.
    void drain();
    // Whether some log line so far contains `text`.
    bool logged(const std::string& text);
    // The number of reports so far: a mark for loggedSince.
    std::size_t reportCount();
    // The first log line from report `from` on that contains `text`, "" when none.
    std::string loggedSince(std::size_t from, const std::string& text);
    // Waits until the process has ended (bounded), killing it when over; true when
    // it ended by itself.
    bool waitForExit(int timeoutMs);
    // Its reports and output, for failure messages.
    std::string dump();

private:
    std::string nextLine(const std::string& prefix, const std::vector<std::string>& alsoAccepted, int timeoutMs);

    bvVPNRoad::Child m_child;
    pid_t m_pid;
    boost::filesystem::path m_output;
    std::size_t m_read = 0;
};

// The device the route to `address` goes out of, "" when none.
std::string routeDevice(const std::string& address);
// Sends a few bytes to a listener in namespace `ns` at `address`, only when the
// route to it goes through a tun device (waited for up to the timeout); "" when
// they arrived, else what failed.
std::string echoThroughTunnel(const std::string& ns, const std::string& address, int timeoutSeconds = 10);
// The tun devices on this machine, each as "<name>#<interface index>": tests
// running beside each other reuse names, and a device made again under the
// same name is told apart by its new index.
std::vector<std::string> tunDevices();
// The same, as a set to compare before and after.
std::set<std::string> tunDeviceSet();
// No tun device is there now that was not among `before`: what a tunnel made is
// gone. One of another test's that went meanwhile changes nothing.
bool onlyDevicesOf(const std::set<std::string>& before);

// One test running the client at a time: they share the lab's names and users,
// and tests that run programs named like torrent clients take the same turn, so
// the client never sees one while it connects.
class ClientTestTurn : public bvTest::FileTurn
{
public:
    ClientTestTurn();
    bool locked() const { return taken(); }
};
// The processes of `uid` running `program` (as their namespace names it).
std::vector<pid_t> processesRunning(const boost::filesystem::path& program, uid_t uid);
// The process a lab's pid file names, pinned while it runs, the file still names
// it and its command line is the one the lab started it with (as lab.sh knows
// its own): a number the file names may be another's by now.
bvTest::PinnedProcess labProcess(const boost::filesystem::path& pidFile);

// Whether the client whose cache folder is `clientCache` holds, within
// `timeoutMs`, the package the lab's update folder `updateFolder` offers now
// (its "offer.json" names it).
bool updatePackageDownloaded(const boost::filesystem::path& updateFolder, const boost::filesystem::path& clientCache,
                             int timeoutMs);

// A field of /proc/<pid>/status, in kB for sizes; -1 when unknown.
long statusField(pid_t pid, const std::string& field);
// User plus system CPU time of a process so far, in seconds; -1 when unknown.
double cpuSeconds(pid_t pid);
bool isRunning(pid_t pid);

}  // namespace bvLabClient
