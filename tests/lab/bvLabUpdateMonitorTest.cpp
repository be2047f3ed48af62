// The lab's update monitor and installer on loopback: another local user who
// reaches the monitor's port before the installer does gets nothing of theirs
// run, one who holds thousands of connections to it does not keep the
// installer out, one who holds the port instead of the asking user's monitor
// hears nothing, one whose answer trickles or floods holds the installer only
// for its deadline and leaves its memory as it was, and the installer, run as
// root, still has the new client started. Needs root (the other users are taken with setpriv), bash, gzip and
// python3.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <boost/asio/io_service.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestPinnedProcess.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;

// Every wait here is for an event; the bound only ends a test whose event never
// comes. It is above the lab programs' own limits (the installer gives the
// monitor 5 s to take its connection and answer, the monitor waits 30 s for
// the old client), which a machine running the rest of the suite can come near.
const int kWaitMs = 45000;

// A loopback port nobody listens on now.
int freeLoopbackPort()
{
    boost::asio::io_service service;
    boost::asio::ip::tcp::acceptor acceptor(
        service, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

// Whether something listens on 127.0.0.1:`port`, read from the kernel's table
// (a connection to find out would be one more peer for the monitor).
bool listensOn(int port)
{
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
    std::istringstream table(bvTest::readFile("/proc/net/tcp"));
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (local == wanted && state == "0A")
            return true;
    }
    return false;
}

int run(const std::string& command) { return std::system(command.c_str()); }

// `code`'s lines, each indented one step (a block of Python).
std::string indented(const std::string& code)
{
    std::string out;
    std::istringstream lines(code);
    for (std::string line; std::getline(lines, line);)
        out += "    " + line + "\n";
    return out;
}

struct Row
{
    const char* what;
    // Run by bash as the other user, with $PORT and $THEIRS set.
    const char* theirWord;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.what; }

struct ModeRow;

class LabUpdate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the other local user is taken with setpriv");
        BV_REQUIRE(run("command -v setpriv >/dev/null") == 0 ? "" : "setpriv is missing");
        ::chmod(dir.path().c_str(), 0755);
        // What a restart could start: the other user's program, and the new
        // client the installer puts in place of the old one.
        script(dir / "theirs", "touch " + (dir / "theirs-ran").string());
        fs::create_directories(dir / "package" / "client" / "bin");
        fs::create_directories(dir / "bin");
        script(dir / "package" / "client" / "bin" / "BrevantoVPN", "touch " + (dir / "ours-ran").string());
        script(dir / "package" / "com.brevanto.TarrokService", "exit 0");
        script(dir / "bin" / "BrevantoVPN", "exit 1");
        script(dir / "bin" / "com.brevanto.TarrokService", "exit 1");
        // The lab's programs as its update package carries them.
        std::string installer = bvTest::readFile(BV_SOURCE_DIR "/tools/lab/update/BVUpdInstaller");
        installer.replace(installer.find("@RECORD@"), 8, (dir / "record").string());
        bvTest::writeFile(dir / "BVUpdInstaller", installer);
        ::chmod((dir / "BVUpdInstaller").c_str(), 0700);
        port = freeLoopbackPort();
    }

    void TearDown() override
    {
        oldClientQuits();
        // Only while the process is still the one started here: the numbers
        // were read from files, and may be another's by now.
        if (!monitorPid.empty())
            endIfItRuns(monitorPid, std::string("BVUpdMonitor") + '\0' + std::to_string(port) + '\0');
        for (const std::string& pid : others) endIfItRuns(pid, dir.path().string());
    }

    // Ends the process numbered `pid` while its command line holds `holds`.
    static void endIfItRuns(const std::string& pid, const std::string& holds)
    {
        bvTest::signalIfOurs(std::atoi(pid.c_str()), SIGTERM, [&](pid_t pinned) {
            return bvTest::readFile("/proc/" + std::to_string(pinned) + "/cmdline").find(holds) != std::string::npos;
        });
    }

    void script(const fs::path& path, const std::string& body)
    {
        bvTest::writeFile(path, "#!/bin/sh\n" + body + "\n");
        ::chmod(path.c_str(), 0755);
    }

    // The monitor, started by a shell that plays the old client: it runs until
    // oldClientQuits(), and the monitor starts the new client only after that.
    // As the client does, it hands the monitor the port's listening socket,
    // with the system's largest backlog.
    void startMonitor()
    {
        const fs::path pidFile = dir / "monitor.pid";
        const std::string withSocket =
            "import os, socket, sys; s = socket.socket(); s.bind((\"127.0.0.1\", int(sys.argv[2]))); "
            "s.listen(socket.SOMAXCONN); os.dup2(s.fileno(), 3); os.set_inheritable(3, True); "
            "os.environ[\"LISTEN_FDS\"] = \"1\"; "
            "os.environ[\"LISTEN_PID\"] = str(os.getpid()); os.execv(sys.argv[1], sys.argv[1:])";
        bvTest::writeFile(dir / "with-socket.py", withSocket);
        ASSERT_EQ(0, run("/bin/sh -c '/usr/bin/python3 \"$5\" \"$0\" \"$1\" > \"$2\" 2>&1 & echo $! > \"$3\"; "
                         "while [ ! -e \"$4\" ] && [ -e \"$5\" ]; do sleep 0.1; done' " BV_SOURCE_DIR
                         "/tools/lab/update/BVUpdMonitor " +
                         std::to_string(port) + " " + (dir / "monitor.log").string() + " " + pidFile.string() +
                         " " + (dir / "quit").string() + " " + (dir / "with-socket.py").string() + " &"));
        ASSERT_TRUE(bvTest::waitUntil([&] { return !bvTest::readFile(pidFile).empty(); }, kWaitMs));
        monitorPid = bvTest::readFile(pidFile);
        monitorPid.erase(monitorPid.find_last_not_of("\n") + 1);
        ASSERT_TRUE(bvTest::waitUntil([&] { return listensOn(port); }, kWaitMs)) << bvTest::readFile(dir / "monitor.log");
    }

    void oldClientQuits() { bvTest::writeFile(dir / "quit", ""); }

    // The last lines of the monitor's log: thousands of refusals come before them.
    std::string monitorLogEnd() const
    {
        const std::string log = bvTest::readFile(dir / "monitor.log");
        return log.size() > 2000 ? "..." + log.substr(log.size() - 2000) : log;
    }

    // The installer as the helper runs it: root, with a parameter file naming
    // the package, the installed programs, the monitor's port and the uid of
    // the user who asked (the monitor runs as root here).
    int runInstaller(const std::string& portOwner = "0")
    {
        const std::string parameters = "kInstallParameterUpdatePackage|" + (dir / "package").string() +
                                       "\nkInstallParameterRestartUIBinary|" + (dir / "bin" / "BrevantoVPN").string() +
                                       "\nkInstallParameterServiceBinary|" +
                                       (dir / "bin" / "com.brevanto.TarrokService").string() +
                                       "\nkInstallParameterPortList|" + std::to_string(port) +
                                       ",\nkInstallParameterPortOwner|" + portOwner + "\n";
        bvTest::writeFile(dir / "parameters", parameters);
        run("gzip -f " + (dir / "parameters").string());
        // Run under a parent that notes the largest resident size of the
        // installer and everything it started (the kernel passes a reaped
        // child's peak up to whoever reaps its parent).
        const std::string peakNoter =
            "import resource, subprocess, sys; code = subprocess.run(sys.argv[2:]).returncode; "
            "open(sys.argv[1], 'w').write(str(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)); "
            "sys.exit(code)";
        bvTest::writeFile(dir / "peak-noter.py", peakNoter);
        return run("/usr/bin/python3 " + (dir / "peak-noter.py").string() + " " + (dir / "installer.peak").string() +
                   " " + (dir / "BVUpdInstaller").string() + " " + (dir / "parameters.gz").string() + " >" +
                   (dir / "installer.log").string() + " 2>&1");
    }

    // Installs the rows' files and checks their modes (see below).
    void installAndCheck(const std::vector<ModeRow>& rows, bool withModes);

    // The largest resident size, in KiB, of the last runInstaller()'s processes.
    long installerPeakKiB() const { return std::atol(bvTest::readFile(dir / "installer.peak").c_str()); }

    // Runs `program` (Python) as uid `uid`, in the background, with $PORT set;
    // its output goes to `output` in the test's folder. Ended with the test.
    void runAs(int uid, const std::string& program, const std::string& output)
    {
        bvTest::writeFile(dir / (output + ".py"), program);
        const fs::path pidFile = dir / (output + ".pid");
        ASSERT_EQ(0, run("PORT=" + std::to_string(port) + " setpriv --reuid=" + std::to_string(uid) +
                         " --regid=" + std::to_string(uid) + " --clear-groups /usr/bin/python3 " +
                         (dir / (output + ".py")).string() + " > " + (dir / output).string() + " 2>&1 & echo $! > " +
                         pidFile.string()));
        const std::string pid = bvTest::readFile(pidFile);
        others.push_back(pid.substr(0, pid.find('\n')));
    }

    bvTest::TempDir dir{"bvlabmonitor"};
    int port = 0;
    std::string monitorPid;
    std::vector<std::string> others;  // processes of the other users
};

class LabUpdateMonitor : public LabUpdate, public ::testing::WithParamInterface<Row>
{
};

TEST_P(LabUpdateMonitor, AnotherUsersWordRunsNothingAndTheInstallersRestartStillWorks)
{
    const Row& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startMonitor());

    // Another local user reaches the port first.
    const std::string theirs = "PORT=" + std::to_string(port) + " THEIRS=" + (dir / "theirs").string() +
                               " setpriv --reuid=65534 --regid=65534 --clear-groups /bin/bash -c '" +
                               row.theirWord + "'";
    run(theirs + " 2>/dev/null");
    ASSERT_TRUE(bvTest::waitUntil(
        [&] { return bvTest::readFile(dir / "monitor.log").find("refused a connection") != std::string::npos; },
        kWaitMs))
        << bvTest::readFile(dir / "monitor.log");
    EXPECT_TRUE(listensOn(port)) << "the monitor stopped listening";

    oldClientQuits();
    EXPECT_EQ(0, runInstaller()) << bvTest::readFile(dir / "installer.log") << bvTest::readFile(dir / "record");
    EXPECT_TRUE(bvTest::waitUntil([&] { return fs::exists(dir / "ours-ran"); }, kWaitMs))
        << bvTest::readFile(dir / "monitor.log");
    EXPECT_FALSE(fs::exists(dir / "theirs-ran")) << bvTest::readFile(dir / "monitor.log");
    monitorPid.clear();  // it became the new client, which has ended
}

INSTANTIATE_TEST_SUITE_P(
    TheirWays, LabUpdateMonitor,
    ::testing::Values(
        // Holds the connection open, as the installer does, so that it is live.
        Row{"holds", "exec 3<>/dev/tcp/127.0.0.1/$PORT; printf \"restart %s\\n\" \"$THEIRS\" >&3; read -t 5 -u 3 _"},
        // Closes at once: its end is then no one's, which the kernel lists as uid 0.
        Row{"closes", "printf \"restart %s\\n\" \"$THEIRS\" > /dev/tcp/127.0.0.1/$PORT"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.what); });

// A user holding thousands of connections to the monitor, each refused as it
// comes, does not keep root's installer waiting behind them.
TEST_F(LabUpdate, ThousandsOfIdleConnectionsDoNotKeepTheInstallerOut)
{
    const int kHeld = 3000;
    ASSERT_NO_FATAL_FAILURE(startMonitor());
    ASSERT_NO_FATAL_FAILURE(runAs(65534,
                                  "import os, resource, socket, sys, time\n"
                                  "resource.setrlimit(resource.RLIMIT_NOFILE, (" + std::to_string(kHeld + 100) +
                                      ",) * 2)\n"
                                  "held = [socket.create_connection(('127.0.0.1', int(os.environ['PORT'])))"
                                  " for _ in range(" + std::to_string(kHeld) + ")]\n"
                                  "print('held', len(held), flush=True)\n"
                                  "time.sleep(300)\n",
                                  "holder"));
    ASSERT_TRUE(bvTest::waitUntil([&] { return bvTest::readFile(dir / "holder").find("held") == 0; }, kWaitMs))
        << bvTest::readFile(dir / "holder");

    oldClientQuits();
    EXPECT_EQ(0, runInstaller()) << bvTest::readFile(dir / "installer.log") << bvTest::readFile(dir / "record");
    EXPECT_TRUE(bvTest::waitUntil([&] { return fs::exists(dir / "ours-ran"); }, kWaitMs))
        << bvTest::readFile(dir / "record") << monitorLogEnd();
    monitorPid.clear();
}

struct ListenerRow
{
    const char* what;
    const char* portOwner;  // the uid the helper names as the one who asked
    bool told;
};

// The user who asked let the monitor's port go once the installer ran, and
// another user (uid 65534) took it: root's installer tells the program on it
// only when that program is the asker's.
TEST_F(LabUpdate, TheInstallerTellsOnlyAListenerOfTheUserWhoAsked)
{
    const std::vector<ListenerRow> rows{
        {"the asker's own listener", "65534", true},
        {"another user's listener on the asker's port", "65533", false},
    };
    for (const ListenerRow& row : rows) {
        SCOPED_TRACE(row.what);
        port = freeLoopbackPort();
        fs::remove(dir / "heard");
        ASSERT_NO_FATAL_FAILURE(runAs(65534,
                                      "import os, socket\n"
                                      "s = socket.socket()\n"
                                      "s.bind(('127.0.0.1', int(os.environ['PORT'])))\n"
                                      "s.listen()\n"
                                      "s.settimeout(60)\n"
                                      "c, _ = s.accept()\n"
                                      "c.settimeout(20)\n"
                                      "line = c.makefile().readline()\n"
                                      "print('heard', repr(line), flush=True)\n"
                                      "c.sendall(b'ok\\n')\n",
                                      "heard"));
        ASSERT_TRUE(bvTest::waitUntil([&] { return listensOn(port); }, kWaitMs)) << bvTest::readFile(dir / "heard");

        EXPECT_EQ(0, runInstaller(row.portOwner)) << bvTest::readFile(dir / "installer.log");

        ASSERT_TRUE(bvTest::waitUntil([&] { return !bvTest::readFile(dir / "heard").empty(); }, kWaitMs));
        EXPECT_EQ(row.told ? "heard 'restart " + (dir / "bin" / "BrevantoVPN").string() + "\\n'\n" : "heard ''\n",
                  bvTest::readFile(dir / "heard"));
        EXPECT_EQ(!row.told, bvTest::readFile(dir / "record").find("the monitor is told nothing") != std::string::npos)
            << bvTest::readFile(dir / "record");
    }
}

// The install is done before the monitor is told, but while the installer runs
// the helper starts no other member's update: a port that listens but never
// takes the connection holds it only for the installer's few seconds.
TEST_F(LabUpdate, AMonitorThatNeverTakesTheConnectionHoldsTheInstallerOnlyBriefly)
{
    ASSERT_NO_FATAL_FAILURE(runAs(0,
                                  "import os, socket, time\n"
                                  "s = socket.socket()\n"
                                  "s.bind(('127.0.0.1', int(os.environ['PORT'])))\n"
                                  "s.listen()\n"
                                  "print('listening', flush=True)\n"
                                  "time.sleep(120)\n",
                                  "never"));
    ASSERT_TRUE(bvTest::waitUntil([&] { return listensOn(port); }, kWaitMs)) << bvTest::readFile(dir / "never");

    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(0, runInstaller()) << bvTest::readFile(dir / "installer.log");
    const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - before);

    const std::string record = bvTest::readFile(dir / "record");
    EXPECT_NE(std::string::npos, record.find("installer: done")) << record;
    EXPECT_NE(std::string::npos,
              record.find("the monitor at port " + std::to_string(port) +
                          " did not take the connection within 5 s; it is told nothing"))
        << record;
    // Its own 5 s, with room for a loaded machine; far below the 30 s a
    // never-accepting port held it before.
    EXPECT_GT(std::chrono::seconds(15), took) << took.count() << " s";
    EXPECT_FALSE(fs::exists(dir / "ours-ran"));
}

struct MonitorRow
{
    const char* what;
    // Run by python3 as root, after the monitor's port is taken and the
    // installer's word read from `c`.
    const char* answer;
    const char* recorded;  // what the installer records of it, after the port
};

// The monitor is the asking member's program: one that answers a byte at a
// time, never ending its line, or floods without a line end, keeps root's
// installer (and so every other member's update) no longer than the
// installer's one deadline over the whole exchange, and no larger than it is.
TEST_F(LabUpdate, AMonitorThatTricklesOrFloodsHoldsTheInstallerOnlyBrieflyAndSmall)
{
    const std::vector<MonitorRow> rows{
        // A byte a second for 40 s: each alone well within any limit per read.
        {"a trickle", "for _ in range(40):\n    c.sendall(b'o')\n    time.sleep(1)\n",
         " did not answer within 5 s"},
        // 64 MiB without a line end, then the connection kept open.
        {"a flood", "chunk = b'o' * 65536\nfor _ in range(1024):\n    c.sendall(chunk)\ntime.sleep(40)\n",
         " answered more than 64 bytes without a line end"},
    };
    for (const MonitorRow& row : rows) {
        SCOPED_TRACE(row.what);
        port = freeLoopbackPort();
        const std::string output = "monitor-" + std::to_string(&row - rows.data());
        ASSERT_NO_FATAL_FAILURE(runAs(0,
                                      std::string("import os, socket, time\n"
                                                  "s = socket.socket()\n"
                                                  "s.bind(('127.0.0.1', int(os.environ['PORT'])))\n"
                                                  "s.listen()\n"
                                                  "s.settimeout(60)\n"
                                                  "c, _ = s.accept()\n"
                                                  "c.recv(4096)\n"
                                                  "try:\n") +
                                          indented(row.answer) + "except OSError:\n    pass\n",
                                      output));
        ASSERT_TRUE(bvTest::waitUntil([&] { return listensOn(port); }, kWaitMs)) << bvTest::readFile(dir / output);

        const auto before = std::chrono::steady_clock::now();
        EXPECT_EQ(0, runInstaller()) << bvTest::readFile(dir / "installer.log");
        const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - before);

        const std::string record = bvTest::readFile(dir / "record");
        EXPECT_NE(std::string::npos, record.find("installer: done")) << record;
        EXPECT_NE(std::string::npos, record.find("installer: the monitor at port " + std::to_string(port) + row.recorded))
            << record;
        // Its one 5 s deadline, with room for a loaded machine; far below the
        // 40 s the trickle lasts.
        EXPECT_GT(std::chrono::seconds(15), took) << took.count() << " s";
        // Python and the shell take about 10 MiB; the flood is 64 MiB.
        EXPECT_GT(32 * 1024, installerPeakKiB());
    }
}

struct ModeRow
{
    const char* what;
    const char* relative;  // below the package's client/ and the install prefix
    mode_t staged;         // as the helper's copy has it: only whether it runs
    const char* listed;    // the package's mode in installer/modes; "" when none
    mode_t replaced;       // the installed file's mode before; 0 when there is none
    mode_t installed;
};

// Puts each row's file in the package (and, where it has one, the installed
// file it replaces), with an installer/modes of the rows' listed modes when
// `withModes`, runs the installer and checks each installed file.
void LabUpdate::installAndCheck(const std::vector<ModeRow>& rows, bool withModes)
{
    std::string modes;
    for (const ModeRow& row : rows) {
        const fs::path file = dir / "package" / "client" / row.relative;
        fs::create_directories(file.parent_path());
        bvTest::writeFile(file, row.what);
        ::chmod(file.c_str(), row.staged);
        fs::create_directories((dir / row.relative).parent_path());
        if (row.replaced) {
            bvTest::writeFile(dir / row.relative, "before");
            ::chmod((dir / row.relative).c_str(), row.replaced);
        }
        if (*row.listed) modes += std::string(row.listed) + " " + row.relative + "\n";
    }
    if (withModes) {
        fs::create_directories(dir / "package" / "installer");
        bvTest::writeFile(dir / "package" / "installer" / "modes", modes);
    }

    ASSERT_EQ(0, runInstaller()) << bvTest::readFile(dir / "installer.log") << bvTest::readFile(dir / "record");
    for (const ModeRow& row : rows) {
        SCOPED_TRACE(row.what);
        struct stat st {};
        ASSERT_EQ(0, ::lstat((dir / row.relative).c_str(), &st));
        EXPECT_EQ(row.what, bvTest::readFile(dir / row.relative));
        EXPECT_EQ(row.installed, st.st_mode & 07777) << std::oct << (st.st_mode & 07777);
        EXPECT_EQ(0u, st.st_uid);
    }
}

// The client's files are put in place with the package's own modes, which the
// unpacking and the helper's copy do not keep: the tls-auth key stays root's
// alone. Nothing becomes set-id or writable by others, and a file the package
// names no mode for is readable by all (and runs when it ran) unless it
// replaces one that was not.
TEST_F(LabUpdate, TheClientsFilesGetThePackagesModes)
{
    installAndCheck(
                    {
                        {"the tls-auth key", "libexec/brevanto-vpn/package/helper-data/ta.key", 0600, "0600", 0, 0600},
                        {"a resource", "share/brevanto-vpn/page.html", 0600, "0644", 0, 0644},
                        {"a listed resource over a private one", "share/brevanto-vpn/listed.html", 0600, "0644",
                         0600, 0644},
                        {"a program", "libexec/brevanto-vpn/tool", 0700, "0755", 0, 0755},
                        {"a set-id program, writable by all", "libexec/brevanto-vpn/setid", 0700, "4777", 0, 0755},
                        {"a file writable by all", "share/brevanto-vpn/open.txt", 0600, "0666", 0, 0644},
                        {"an unlisted file", "share/brevanto-vpn/unlisted.txt", 0600, "", 0, 0644},
                        {"an unlisted program", "share/brevanto-vpn/unlisted-tool", 0700, "", 0, 0755},
                        {"an unlisted file over a private one", "share/brevanto-vpn/private.txt", 0600, "", 0600,
                         0600},
                    },
                    true);
}

// A package without installer/modes: each file is readable by all (and runs
// when it ran), but gives the group and others nothing the file it replaces
// did not, so the installed tls-auth key stays root's alone.
TEST_F(LabUpdate, APackageWithoutModesKeepsWhatTheReplacedFilesKeptFromOthers)
{
    installAndCheck(
                    {
                        {"the tls-auth key", "libexec/brevanto-vpn/package/helper-data/ta.key", 0600, "", 0600, 0600},
                        {"a new file", "share/brevanto-vpn/new.txt", 0600, "", 0, 0644},
                        {"a new program", "libexec/brevanto-vpn/new-tool", 0700, "", 0, 0755},
                        {"a file over a public one", "share/brevanto-vpn/page.html", 0600, "", 0644, 0644},
                        {"a file over one the group alone reads", "share/brevanto-vpn/group.txt", 0600, "", 0640,
                         0640},
                        {"a file over one others alone read", "share/brevanto-vpn/others.txt", 0600, "", 0604, 0604},
                        {"a program over a private one", "libexec/brevanto-vpn/tool", 0700, "", 0700, 0700},
                        {"a file over a program", "share/brevanto-vpn/was-tool", 0600, "", 0755, 0644},
                    },
                    false);
}

}  // namespace
