/*
 * Prepares and inspects lab tests that run the client as a throwaway user on a virtual display,
 * against lab servers started by a shell lab script. Lab runs that script through env and bash
 * with the lab's variables, keeps the output of "start" and "status" for statusValue, and reads
 * the helper's unit files below the install root. ThrowawayGroup and ThrowawayUser create accounts
 * and remove them at the end. asUser gives the command prefix that runs a program under such an
 * account, which VirtualDisplay uses for Xvfb and trayer and clientCommand uses for the client
 * inside a mount namespace of its own. ClientProcess reads the client's report lines through an
 * index that moves forward, and the free functions read /proc, routes, tun devices and the
 * downloaded update record.
 */
#include "tests/lab/bvLabClientSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <boost/filesystem/operations.hpp>

#include "application/bvAPPHelperLayout.h"
#include "tests/support/bvTestReachable.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNHelperSettings.h"

namespace bvLabClient {

namespace fs = boost::filesystem;

namespace {

const char* const kIp = "/usr/sbin/ip";
const char* const kHelperName = "com.brevanto.TarrokService";
// The time limit, in milliseconds, for each run of the lab script: three minutes.
const int kScriptMs = 180000;

std::string readProcFile(pid_t pid, const char* name)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return "";  // the process ended while it was read (ESRCH): it is no longer there
    }
    // /proc separates the command line's arguments with NUL bytes; as spaces, "a\0b\0" reads as "a
    // b " and can be searched as text.
    for (char& c : text)
        if (c == '\0') c = ' ';
    return text;
}

// The processes whose short name starts with `name` and whose command line mentions `text`.
std::vector<pid_t> processes(const std::string& name, const std::string& text)
{
    // Only numeric entries of /proc are processes; this process itself and processes that are no
    // longer running are skipped.
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t id = std::stoi(pid);
        if (id == ::getpid() || !isRunning(id)) continue;
        // rfind at position 0 tests that comm starts with name.
        if (readProcFile(id, "comm").rfind(name, 0) != 0) continue;
        if (readProcFile(id, "cmdline").find(text) != std::string::npos) found.push_back(id);
    }
    return found;
}

// The first value of `key=` in a unit file.
std::string unitValue(const fs::path& unit, const std::string& key)
{
    // Only a line that starts with the key and "=" counts: "ListenStream=/run/x.sock" gives
    // "/run/x.sock". The result is empty when no line matches.
    std::istringstream lines(bvTest::readFile(unit));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

// Closes its descriptor when it goes out of scope; -1 means nothing to close.
struct Descriptor
{
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    int fd;
};

void stopChild(std::unique_ptr<bvVPNRoad::Child>& child)
{
    if (!child) return;
    // SIGTERM first, then finish with a limit of five seconds, before the Child is dropped; a
    // Child already dropped is left alone.
    if (child->pid() > 0) ::kill(child->pid(), SIGTERM);
    child->finish(5000);
    child.reset();
}

}  // namespace

std::string whyUnavailable()
{
    // The first reason found is kept and the later checks are skipped; an empty result means the
    // machine has all the lab needs.
    std::string why = bvVPNRoad::whyUnavailable();
    if (why.empty() && bvVPNRoad::run({"/usr/bin/unshare", "--net", "--mount", "/bin/true"}, 10000) != 0)
        why = "needs network and mount namespaces";
    for (const char* program : {"/usr/bin/Xvfb", "/usr/bin/trayer", "/usr/bin/setpriv", "/usr/sbin/useradd"})
        if (why.empty() && ::access(program, X_OK) != 0) why = std::string("needs ") + program;
    return why;
}

// --- Lab -------------------------------------------------------------------------

Lab::Lab(const fs::path& folder, const LabNames& names, const std::map<std::string, std::string>& settings)
    : m_folder(folder), m_names{names.name, names.octet}, m_environment(settings)
{
    // map::insert keeps keys already present, so a value the caller gave in settings for one of
    // these names wins over the one set here.
    m_environment.insert({{"BV_LAB_NAME", m_names.name},
                          {"BV_LAB_OCTET", m_names.octet},
                          {"BV_LAB_STATE", (folder / "state").string()},
                          {"BV_LAB_RUN", (folder / "run").string()},
                          {"BV_LAB_INSTALL_ROOT", (folder / "root").string()},
                          {"BV_LAB_BUILD", BV_BUILD_DIR},
                          {"BV_LAB_HELPER_MUTEX", "com.brevanto.lab." + m_names.name}});
    // Run before anything else, so a lab left over from an earlier run with these names is cleared
    // first.
    run("stop");  // what a killed earlier run left
}

Lab::~Lab()
{
    run("stop");
}

std::string Lab::run(const std::string& command, int* status) const
{
    std::vector<std::string> argv{"/usr/bin/env"};
    for (const auto& variable : m_environment) argv.push_back(variable.first + "=" + variable.second);
    // 2>&1 puts the script's error output into the same text the caller gets back.
    argv.insert(argv.end(), {"/bin/bash", "-c", std::string(BV_LAB_SCRIPT) + " " + command + " 2>&1"});
    std::string output;
    const int rc = bvVPNRoad::run(argv, kScriptMs, &output);
    if (status) *status = rc;
    // Only these two commands replace the cached status, so statusValue sees the latest of them.
    if (command == "start" || command == "status") m_status = output;
    return output;
}

std::string Lab::statusValue(const std::string& key) const
{
    // The lab script is run at most once here, when nothing is cached yet. The key may stand
    // anywhere in a line and the rest of that line is returned: a line "BV_API_HOST=x" gives "x"
    // for the key "BV_API_HOST=".
    if (m_status.empty()) run("status");
    std::istringstream lines(m_status);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(key);
        if (at != std::string::npos) return line.substr(at + key.size());
    }
    return "";
}

std::string Lab::serverAddress(int server) const
{
    // The lab's octet is the third part of the address; server 1 ends in 2 and any other number in
    // 4.
    return "198.18." + m_names.octet + (server == 1 ? ".2" : ".4");
}

std::string Lab::tunnelAddress(int server) const
{
    // Server 1 ends in 1 and any other number in 65.
    return "198.19." + m_names.octet + (server == 1 ? ".1" : ".65");
}

std::string Lab::serverStatus(int server) const
{
    // Runs the status command every time, so the answer is never a stale cached one.
    run("status");
    return statusValue("server " + std::to_string(server) + ": ");
}

fs::path Lab::helperSocket() const
{
    return unitValue(installRoot() / "etc/systemd/system" / (std::string(kHelperName) + ".socket"), "ListenStream");
}

fs::path Lab::helperCache() const
{
    // Only a line that starts with exactly this text counts; empty when there is none.
    std::istringstream lines(bvTest::readFile(installRoot() / "etc/systemd/system" / (std::string(kHelperName) + ".service")));
    const std::string key = "Environment=BREVANTO_HELPER_CACHE_DIR=";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return "";
}

gid_t Lab::socketGroup() const
{
    const std::string name =
        unitValue(installRoot() / "etc/systemd/system" / (std::string(kHelperName) + ".socket"), "SocketGroup");
    // -1 stands for no group when the unit names none or the system does not know the name.
    const group* entry = name.empty() ? nullptr : ::getgrnam(name.c_str());
    return entry ? entry->gr_gid : static_cast<gid_t>(-1);
}

// The command line must mention this lab's install root, so helpers of other labs are not counted.
std::vector<pid_t> Lab::helperPids() const
{
    // The short name is cut at 15 characters.
    return processes(std::string(kHelperName).substr(0, 15), installRoot().string());
}

pid_t Lab::helperSupervisorPid() const
{
    // atoi gives 0 for a missing or unreadable pid file, which leads to -1 below.
    const std::string text = bvTest::readFile(m_folder / "run" / "helper.pid");
    const pid_t pid = static_cast<pid_t>(std::atoi(text.c_str()));
    if (pid <= 0) return -1;
    const std::string commandLine = bvTest::readFile("/proc/" + std::to_string(pid) + "/cmdline");
    // A number from the pid file counts only while that process's command line names the
    // supervisor program.
    return commandLine.find("brevanto-helper-socket") == std::string::npos ? -1 : pid;
}

std::vector<pid_t> Lab::tunnelOpenVPNPids() const
{
    return processes("openvpn", installRoot().string());
}

std::string Lab::diagnosis() const
{
    std::string text;
    // Each log gets a heading line; the helper's own log is read from the cache folder named in
    // its unit file.
    for (const char* log : {"api.log", "openvpn-udp.log", "openvpn2-udp.log", "install.log", "helper.log"})
        text += std::string("--- lab ") + log + ":\n" + bvTest::readFile(m_folder / "state" / log);
    text += "--- the helper's own log:\n" + bvTest::readFile(helperCache() / (std::string(kHelperName) + ".log"));
    return text;
}

// --- ThrowawayUser ---------------------------------------------------------------

ThrowawayGroup::ThrowawayGroup(const std::string& name) : m_name(name)
{
    // A group left by an earlier run is deleted, so the group comes fresh from groupadd; m_gid is
    // -1 when it cannot be found afterwards.
    if (::getgrnam(name.c_str())) bvVPNRoad::run({"/usr/sbin/groupdel", name}, 20000);
    bvVPNRoad::run({"/usr/sbin/groupadd", name}, 20000);
    const group* entry = ::getgrnam(name.c_str());
    m_gid = entry ? entry->gr_gid : static_cast<gid_t>(-1);
}

ThrowawayGroup::~ThrowawayGroup()
{
    // Deleted only while the group still exists.
    if (::getgrnam(m_name.c_str())) bvVPNRoad::run({"/usr/sbin/groupdel", m_name}, 20000);
}

namespace {

// Removes the account `name` even while processes of its uid run: after a test
// has ended everything it started as the user, whatever still runs under that
// uid is another run's (whose copy of /etc gave out the same uid), and not the
// test's to end. Retried, bounded, while another account change holds the lock.
bool removeAccount(const std::string& name, std::string& output)
{
    return bvTest::waitUntil(
        [&] {
            // The name is given to sh as $0 and quoted there, so the shell does not split or
            // expand it. The attempt counts as done when userdel succeeds or the account no longer
            // exists, and it is retried for at most ten seconds.
            return bvVPNRoad::run({"/bin/sh", "-c", "/usr/sbin/userdel --force \"$0\" 2>&1", name}, 20000, &output) ==
                       0 ||
                   !::getpwnam(name.c_str());
        },
        10000);
}

}  // namespace

ThrowawayUser::ThrowawayUser(const std::string& name, gid_t group, std::optional<uid_t> uid) : m_name(name), m_gid(group)
{
    if (!m_processes.failure().empty())
        std::fprintf(stderr, "%s: only the processes the test itself records are ended\n",
                     m_processes.failure().c_str());
    std::string output;
    // Left by a killed earlier run. Its processes are not ended here: by uid or
    // name they cannot be told from those of another run going on now.
    if (::getpwnam(name.c_str()) && !removeAccount(name, output))
        std::fprintf(stderr, "userdel %s failed: %s\n", name.c_str(), output.c_str());
    // No home folder and no own group are made; the account gets the given group and a shell that
    // refuses logins.
    std::vector<std::string> useradd{"/usr/sbin/useradd", "--no-create-home", "--no-user-group", "--gid",
                                     std::to_string(group), "--home-dir", "/nonexistent", "--shell",
                                     "/usr/sbin/nologin"};
    if (uid) useradd.insert(useradd.end(), {"--uid", std::to_string(*uid)});
    useradd.push_back(name);
    // A failed useradd throws, so no ThrowawayUser exists without its account.
    if (bvVPNRoad::run(useradd, 20000) != 0)
        throw std::runtime_error("useradd " + name + " failed");
    const passwd* entry = ::getpwnam(name.c_str());
    if (!entry) throw std::runtime_error("no account " + name + " after useradd");
    // The uid is read back because useradd picks one when none is given.
    m_uid = entry->pw_uid;
}

ThrowawayUser::~ThrowawayUser()
{
    // Whatever the test started as the user, and all they started in turn.
    if (!m_processes.endAll())
        std::fprintf(stderr, "processes %s started did not end\n", m_name.c_str());
    std::string output;
    if (!removeAccount(m_name, output))
        std::fprintf(stderr, "userdel %s failed: %s\n", m_name.c_str(), output.c_str());
}

std::vector<std::string> ThrowawayUser::asUser(const std::map<std::string, std::string>& environment) const
{
    // The command is built in layers: m_processes' join prefix, the prefix that makes the checkout
    // reachable, then setpriv switching to the account's uid, its group and its supplementary
    // groups. env -i then clears the environment, leaving PATH and the given variables; the caller
    // appends the program.
    std::vector<std::string> argv = m_processes.joinPrefix();
    // The programs a test runs as the user lie in the checkout, wherever it is.
    const std::vector<std::string> reachable = bvTest::checkoutReachableByAll();
    argv.insert(argv.end(), reachable.begin(), reachable.end());
    argv.insert(argv.end(), {"/usr/bin/setpriv", "--reuid", m_name, "--regid", std::to_string(m_gid), "--init-groups",
                             "/usr/bin/env", "-i", "PATH=/usr/bin:/bin"});
    for (const auto& variable : environment) argv.push_back(variable.first + "=" + variable.second);
    return argv;
}

// --- VirtualDisplay --------------------------------------------------------------

VirtualDisplay::VirtualDisplay(const ThrowawayUser& user, const fs::path& folder) : m_folder(folder)
{
    std::vector<std::string> server = user.asUser({});
    // With -displayfd 3, Xvfb writes the display number it picked to descriptor 3, which the Child
    // is given to read lines from; the screen is 1280x800 in 24-bit colour and no TCP listener is
    // opened.
    server.insert(server.end(), {"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    m_server = std::make_unique<bvVPNRoad::Child>(server, folder / "xvfb.log", 3);
    // Up to 20 seconds for that number; without it m_display stays empty and no tray is started.
    const int line = m_server->waitForLine("", 20000);
    if (line < 0) return;
    // The number Xvfb wrote, say "99", becomes the display ":99".
    m_display = ":" + m_server->lines()[static_cast<size_t>(line)];
    // Docked at the top right, where the client's windows open under their icon.
    std::vector<std::string> tray = user.asUser({{"DISPLAY", m_display}});
    tray.insert(tray.end(), {"/usr/bin/trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                             "--heighttype", "pixel", "--height", "24", "--SetDockType", "true", "--transparent",
                             "false"});
    m_tray = std::make_unique<bvVPNRoad::Child>(tray, folder / "trayer.log");
}

VirtualDisplay::~VirtualDisplay()
{
    // The tray is a client of the display server, so it is stopped first.
    stopChild(m_tray);
    stopChild(m_server);
}

std::string VirtualDisplay::log() const
{
    return "--- Xvfb:\n" + bvTest::readFile(m_folder / "xvfb.log") + "--- trayer:\n" +
           bvTest::readFile(m_folder / "trayer.log");
}

// --- ClientProcess ---------------------------------------------------------------

void makeUserFolders(const ClientSetup& setup)
{
    // The empty name is the home folder itself; it and each folder below it go to the user with
    // mode 0700.
    for (const char* folder : {"", "config", "cache", "data", "runtime"}) {
        const fs::path path = setup.home / folder;
        fs::create_directories(path);
        if (::chown(path.c_str(), setup.user->uid(), setup.user->gid()) != 0)
            throw std::runtime_error("cannot hand " + path.string() + " to the user");
        ::chmod(path.c_str(), 0700);
    }
}

namespace {

// A resolver configuration naming only the setup's name server: by default
// loopback, so that the names of the service's sites (its account site, say)
// fail at once, and the test sends nothing beyond loopback and the lab.
fs::path resolverConfiguration(const ClientSetup& setup)
{
    // Written next to the home folder, readable by all, and mounted over /etc/resolv.conf by
    // clientCommand.
    const fs::path file = setup.home.parent_path() / "resolv.conf";
    bvTest::writeFile(file, "nameserver " + setup.nameServer + "\n");
    ::chmod(file.c_str(), 0644);
    return file;
}

}  // namespace

std::string clientLog(const fs::path& home)
{
    std::string text;
    boost::system::error_code error;
    // Every ".log" file anywhere under the home folder is added; an error ends the walk quietly
    // with what was read so far.
    for (fs::recursive_directory_iterator it(home, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".log") text += bvTest::readFile(it->path());
    return text;
}

std::map<std::string, std::string> sessionEnvironment(const ClientSetup& setup)
{
    return {
        {"HOME", setup.home.string()},
        {"USER", setup.user->name()},
        {"LOGNAME", setup.user->name()},
        {"DISPLAY", setup.display},
        {"QT_QPA_PLATFORM", "xcb"},
        {"BV_LANGUAGE", setup.language},
        {"XDG_CONFIG_HOME", (setup.home / "config").string()},
        {"XDG_CACHE_HOME", (setup.home / "cache").string()},
        {"XDG_DATA_HOME", (setup.home / "data").string()},
        {"XDG_RUNTIME_DIR", (setup.home / "runtime").string()},
    };
}

// The client is told only what a user could set. What the test changes on the
// machine, for the client alone, in a mount namespace of its own: the resolver
// above, and, because the helper lives below a folder of the test rather than at
// the system's root, two of the system's folders are that folder's, mounted at
// their real places: the system cache folder, where the client leaves the cipher
// settings for the helper, and the helper's data folder, whose record of the
// installed client a client that is not root reads only there. Where the
// machine has no data folder, it is made in an overlay (on the namespace's own
// /var/cache) of the nearest folder the machine has, with that folder's owner
// and mode: nothing is made on the machine.
std::vector<std::string> clientCommand(const ClientSetup& setup, const std::string& program)
{
    // The shell's arguments are "$1" the lab's helper cache, "$2" the system cache folder, "$3"
    // the resolver file, "$4" the lab's data folder and "$5" the system's data folder. A tmpfs
    // over /var/cache keeps all changes inside the namespace. shift 5 drops these five, and exec
    // runs the user command that follows them.
    const fs::path systemCache = "/var/cache/com.brevanto.bv0212";
    const fs::path systemData = bvVPN::HelperSettings::defaults().dataFolder;
    const fs::path labData = bvAPP::HelperLayout(setup.lab->installRoot(), bvAPP::kDefaultSocketGroup).dataFolder();
    std::vector<std::string> argv;
    // When a network namespace is given, the whole chain runs inside it.
    if (!setup.networkNamespace.empty()) argv = {kIp, "netns", "exec", setup.networkNamespace};
    argv.insert(argv.end(), {
        "/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c",
        "mount -t tmpfs -o mode=0755 tmpfs /var/cache && mkdir -p \"$2\" && mount --bind \"$1\" \"$2\" && "
        "mount --bind \"$3\" /etc/resolv.conf && "
        "nearest=\"$5\" && while [ ! -d \"$nearest\" ]; do nearest=$(dirname \"$nearest\"); done && "
        "if [ \"$nearest\" != \"$5\" ]; then "
        "layer=/var/cache/.helper-data && mkdir -p \"$layer/upper\" \"$layer/work\" && "
        "chown --reference=\"$nearest\" \"$layer/upper\" && chmod --reference=\"$nearest\" \"$layer/upper\" && "
        "mount -t overlay overlay -o \"lowerdir=$nearest,upperdir=$layer/upper,workdir=$layer/work\" \"$nearest\" && "
        "(umask 022 && mkdir -p \"$5\"); fi && "
        "mount --bind \"$4\" \"$5\" && shift 5 && exec \"$@\"",
        "sh", setup.lab->helperCache().string(), systemCache.string(), resolverConfiguration(setup).string(),
        labData.string(), systemData.string()});
    std::map<std::string, std::string> environment = sessionEnvironment(setup);
    // map::insert keeps the session's keys if a name repeats; the lab values come from the cached
    // status output.
    environment.insert({
        {"BV_API_HOST", setup.lab->statusValue("BV_API_HOST=")},
        {"BV_API_CA", setup.lab->statusValue("BV_API_CA=")},
        {"BV_PROBE_HOST", setup.lab->statusValue("BV_PROBE_HOST=")},
        {"BV_UPDATE_KEY", setup.lab->statusValue("BV_UPDATE_KEY=")},
        {"BREVANTO_CLIENT_HELPER_SOCKET", setup.lab->helperSocket().string()},
        {"BREVANTO_CLIENT_INSTALL_ROOT", setup.lab->installRoot().string()},
    });
    const std::vector<std::string> asUser = setup.user->asUser(environment);
    argv.insert(argv.end(), asUser.begin(), asUser.end());
    // The program is the last argument, after the asUser prefix and the environment it sets.
    argv.push_back(program);
    return argv;
}

ClientProcess::ClientProcess(const ClientSetup& setup, const fs::path& output)
    : m_child(clientCommand(setup, BV_LAB_CLIENT_DRIVER), output, 3), m_pid(m_child.pid()), m_output(output)
{
}

ClientProcess::~ClientProcess()
{
    // Only a client still running is finished.
    if (m_pid > 0 && isRunning(m_pid)) {
        m_child.finish(10000);  // a closed input quits the client
    }
}

std::string ClientProcess::nextLine(const std::string& prefix, const std::vector<std::string>& alsoAccepted,
                                    int timeoutMs)
{
    // Lines that match neither the prefix nor an accepted alternative are consumed and skipped.
    // Asking for "ok " over "log …", "box …", "ok wait" returns "ok wait", and the next search
    // starts after it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is clamped at 0, and the search starts at m_read, the first line not yet
        // consumed.
        const int index = m_child.waitForLine("", std::max<int>(0, static_cast<int>(left.count())), m_read);
        if (index < 0) return "";
        // Moving m_read past the line returned means a line is never handed out twice.
        m_read = static_cast<size_t>(index) + 1;
        const std::string line = m_child.lines()[static_cast<size_t>(index)];
        if (line.rfind(prefix, 0) == 0) return line;
        for (const std::string& other : alsoAccepted)
            if (line.rfind(other, 0) == 0) return line;
    }
}

std::string ClientProcess::ask(const std::string& command, int timeoutMs)
{
    m_child.send(command);
    // The script answers after its own wait; a little more for the answer to travel.
    const std::string answer = nextLine("ok ", {"fail "}, timeoutMs + 5000);
    return answer.empty() ? "no answer to '" + command + "'" : answer;
}

std::string ClientProcess::waitForReport(const std::string& prefix, int timeoutMs)
{
    return nextLine(prefix, {}, timeoutMs);
}

void ClientProcess::drain()
{
    m_child.waitForLine("\n", 0, m_read);  // no line holds one: reads all there is
}

bool ClientProcess::logged(const std::string& text)
{
    // Searches all log lines since the start, whatever has been consumed.
    return !loggedSince(0, text).empty();
}

std::size_t ClientProcess::reportCount()
{
    // An index for loggedSince: take n = reportCount() before an action, then loggedSince(n, text)
    // finds only log lines that came after it.
    return m_child.lines().size();
}

std::string ClientProcess::loggedSince(std::size_t from, const std::string& text)
{
    const std::vector<std::string> lines = m_child.lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind("log ", 0) == 0 && lines[i].find(text) != std::string::npos) return lines[i];
    return "";
}

bool ClientProcess::waitForExit(int timeoutMs)
{
    // finish is called with one more second whether or not the client ended in time.
    const bool ended = bvTest::waitUntil([this] { return !isRunning(m_pid); }, timeoutMs);
    m_child.finish(1000);
    return ended;
}

std::string ClientProcess::dump()
{
    std::string text = "--- the client's reports:\n";
    for (const std::string& line : m_child.lines()) text += line + "\n";
    return text + "--- its output:\n" + bvTest::readFile(m_output);
}

// --- the machine -----------------------------------------------------------------

std::string routeDevice(const std::string& address)
{
    std::string out;
    // From "ip -o route get" output like "… dev tun0 src …", the word after " dev " is returned:
    // "tun0". Empty when ip fails or names no device.
    if (bvVPNRoad::run({kIp, "-o", "route", "get", address}, 5000, &out) != 0) return "";
    const size_t at = out.find(" dev ");
    if (at == std::string::npos) return "";
    const size_t start = at + 5;
    return out.substr(start, out.find(' ', start) - start);
}

std::string echoThroughTunnel(const std::string& ns, const std::string& address, int timeoutSeconds)
{
    // openvpn adds its routes just after the tun device appears: give them the
    // same time as the echo.
    std::string device;
    // An empty result means the echo went through; any other text says what went wrong.
    bvTest::waitUntil([&] { return (device = routeDevice(address)).rfind("tun", 0) == 0; }, timeoutSeconds * 1000);
    if (device.rfind("tun", 0) != 0) return "the route to " + address + " goes through '" + device + "', no tunnel";
    Descriptor listener(-1);
    // The listener is made inside the lab's namespace, bound to any address and port 0 so the
    // kernel picks the port. When bind or listen fails it is closed and the fd set back to -1.
    bvVPNRoad::NetworkPair::inNamespace(ns, [&] {
        listener.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        if (::bind(listener.fd, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0 || ::listen(listener.fd, 1) != 0)
            ::close(std::exchange(listener.fd, -1));
    });
    if (listener.fd < 0) return "no listener in the lab's namespace";
    sockaddr_in target{};
    socklen_t length = sizeof target;
    ::getsockname(listener.fd, reinterpret_cast<sockaddr*>(&target), &length);
    ::inet_pton(AF_INET, address.c_str(), &target.sin_addr);
    Descriptor connection(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // On Linux, SO_SNDTIMEO also bounds how long connect may block.
    const timeval limit{timeoutSeconds, 0};
    ::setsockopt(connection.fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (::connect(connection.fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0)
        return "cannot connect to " + address + " through " + device;
    Descriptor accepted(::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC));
    ::setsockopt(accepted.fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (::write(connection.fd, "hello", 5) != 5) return "cannot send";
    char received[8] = {};
    // The buffer is zeroed and one byte is kept free, so it always ends in a NUL; exactly five
    // bytes reading "hello" count as success.
    if (::read(accepted.fd, received, sizeof received - 1) != 5 || std::string(received) != "hello")
        return std::string("received '") + received + "'";
    return "";
}

std::set<std::string> tunDeviceSet()
{
    const std::vector<std::string> names = tunDevices();
    return {names.begin(), names.end()};
}

bool onlyDevicesOf(const std::set<std::string>& before)
{
    const std::set<std::string> now = tunDeviceSet();
    // std::includes(before, now) holds when every device present now was already there before, so
    // any new device, even one reusing a name, makes it false.
    return std::includes(before.begin(), before.end(), now.begin(), now.end());
}

ClientTestTurn::ClientTestTurn() : FileTurn(BV_LAB_CLIENT_DRIVER, 400000) {}

std::vector<std::string> tunDevices()
{
    std::string out;
    // Lines of "ip -o link" look like "5: tun0: <…>"; each becomes "tun0#5", with the interface
    // index added so that a device made again under the same name differs from the earlier one.
    bvVPNRoad::run({kIp, "-o", "link", "show", "type", "tun"}, 5000, &out);
    std::vector<std::string> names;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(": ");
        if (colon != std::string::npos)
            names.push_back(line.substr(colon + 2, line.find(':', colon + 2) - colon - 2) + "#" + line.substr(0, colon));
    }
    return names;
}

long statusField(pid_t pid, const std::string& field)
{
    std::istringstream status(readProcFile(pid, "status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

double cpuSeconds(pid_t pid)
{
    const std::string stat = readProcFile(pid, "stat");
    // The name in parentheses may hold spaces or parentheses itself, so fields are counted after
    // the last ')'; +2 skips ") ".
    const size_t end = stat.rfind(')');
    if (end == std::string::npos) return -1;
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    // The ticks are divided by the clock rate: 250 ticks at 100 per second are 2.5 seconds. -1
    // when the stat cannot be read.
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

bool isRunning(pid_t pid)
{
    const std::string stat = readProcFile(pid, "stat");
    const size_t end = stat.rfind(')');
    // The state letter right after ") " decides; a zombie ('Z') and a process whose stat cannot be
    // read both count as not running.
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z';
}

bvTest::PinnedProcess labProcess(const fs::path& pidFile)
{
    const std::string file = pidFile.filename().string();
    // The text a process's command line must hold is picked from the pid file's name; a file name
    // not listed here leaves it empty, and then no process matches.
    const std::string command = file.rfind("openvpn", 0) == 0 ? "--writepid " + pidFile.string()
                                : file == "api.pid"           ? std::string("/tools/lab/lab_api.py --state ")
                                : file == "helper.pid"        ? std::string("/targets/helper-install/brevanto-helper-socket ")
                                                              : std::string();
    const auto named = [&] { return static_cast<pid_t>(std::atoi(bvTest::readFile(pidFile).c_str())); };
    return bvTest::PinnedProcess(named(), [&](pid_t pid) {
        return !command.empty() && isRunning(pid) && named() == pid &&
               readProcFile(pid, "cmdline").find(command) != std::string::npos;
    });
}

std::vector<pid_t> processesRunning(const fs::path& program, uid_t uid)
{
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        struct stat st {};
        boost::system::error_code error;
        const fs::path exe = fs::read_symlink(entry.path() / "exe", error);
        // The exe link must be the program, and the /proc entry's owner, which is the process's
        // uid, must match; when the link cannot be read the process is skipped.
        if (!error && exe == program && ::stat(entry.path().c_str(), &st) == 0 && st.st_uid == uid)
            found.push_back(std::stoi(name));
    }
    return found;
}

namespace {

// Up to `size` bytes of `file` from `offset` on.
std::string readAt(const fs::path& file, off_t offset, size_t size)
{
    // pread may return fewer bytes than asked, hence the loop; at end of file the result is
    // shorter than size, and it is empty when the file cannot be opened.
    std::string bytes(size, '\0');
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string();
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, &bytes[done], size - done, offset + static_cast<off_t>(done));
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

}  // namespace

// The package record starts at 512 KiB with "UISO" and the size in four
// big-endian bytes; the file is large, so its header is what is read while
// waiting, the package's bytes only once it matches.
bool updatePackageDownloaded(const fs::path& updateFolder, const fs::path& clientCache, int timeoutMs)
{
    const std::string offer = bvTest::readFile(updateFolder / "offer.json");
    const size_t at = offer.find("\"file\": \"");
    if (at == std::string::npos) return false;
    // 9 is the length of the text searched for, so the name runs from there to the next quote.
    const std::string name = offer.substr(at + 9, offer.find('"', at + 9) - at - 9);
    const std::string package = bvTest::readFile(updateFolder / name);
    if (package.empty()) return false;
    // The size goes out most significant byte first: a size of 0x01020304 adds the bytes 01 02 03
    // 04 after "UISO".
    const std::string header = std::string("UISO") + char(package.size() >> 24) + char(package.size() >> 16) +
                               char(package.size() >> 8) + char(package.size());
    const fs::path record = clientCache / "Update.1";
    // The header is written before the bytes: a package still being written is
    // compared again a while later.
    std::chrono::steady_clock::time_point nextComparison;
    return bvTest::waitUntil(
        [&] {
            // 524288 is 512 KiB. The short header is compared on every poll; until the wait time
            // set below has passed, a poll does no comparison at all.
            if (std::chrono::steady_clock::now() < nextComparison || readAt(record, 524288, header.size()) != header)
                return false;
            // After a full comparison that did not match, the next one waits 500 ms. The first
            // full comparison runs at once, since nextComparison starts at the clock's epoch.
            nextComparison = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            return readAt(record, 524288 + header.size(), package.size()) == package;
        },
        timeoutMs);
}

}  // namespace bvLabClient
