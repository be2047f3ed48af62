// The built helper as a separate process: started by socket activation with its
// folders in a temporary tree, driven over its socket, judged by its log file,
// its answers and its exit status.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "application/bvAPPInitLogging.h"
#include "application/commands/bvAPPRestartHelperCommand.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "tests/daemon/bvDMNDataFolder.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestLockWaiters.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNDaemonLock.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNStartCommand.h"

namespace {

namespace fs = boost::filesystem;
using bvDMNTest::Client;
using bvDMNTest::HelperProcess;
using bvDMNTest::HelperTree;
using Notification = bvVPN::ConnectionStateNotificationCommand;

const int kExitWaitMs = 20000;

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}


// Both containers written the same way means they hold the same accounts.
std::string written(const bvACC::VPN::AccountsContainer& container)
{
    std::ostringstream out;
    bvAPP::save(bvAPP::SaveStateCommand(container), out);
    return out.str();
}

// The next message of type T; notifications of the VPN service that come first
// (a stop reports "stopped" to everyone) are passed over.
template <typename T>
boost::shared_ptr<T> receiveAs(Client& client)
{
    for (int i = 0; i < 10; ++i) {
        const boost::shared_ptr<bvIPC::Command> command = client.receive();
        if (!command) return nullptr;
        if (const auto wanted = boost::dynamic_pointer_cast<T>(command)) return wanted;
    }
    return nullptr;
}

TEST(Helper, WithoutAnActivatedSocketLogsTheCheckInFailureAndExitsZero)
{
    bvTest::TempDir dir("bvdmn");
    const HelperTree tree(dir.path());
    HelperProcess::Options bare;
    bare.activated = false;
    HelperProcess helper(tree, bare);
    ASSERT_EQ(0, helper.waitExit(kExitWaitMs)) << bvTest::readFile(tree.output);

    const std::vector<std::string> log = lines(helper.log());
    ASSERT_GE(log.size(), 4u) << helper.log();
    // The built-in layout: "%d [%-5t] %5p %c{1} - %m%n".
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \[[^\]]{5,}\] )";
    EXPECT_TRUE(std::regex_match(log[0], std::regex(stamp + " INFO application - ={64}"))) << log[0];
    EXPECT_TRUE(std::regex_match(log[1], std::regex(stamp + " INFO application - Starting 3\\.9\\.665"))) << log[1];
    EXPECT_NE(std::string::npos, helper.log().find("ERROR application - Could not get the array of socket descriptors: 2."));
    EXPECT_NE(std::string::npos,
              helper.log().find("FATAL application - Unable to get listening socket. Application will now close."));
    EXPECT_NE(std::string::npos, helper.log().find("INFO daemon - io_service run completed."));
}

struct LogConfigCase
{
    const char* name;
    bool onDesktop;
    bool inSupport;
    const char* expectedLog;  // the file that gets the lines, relative to the tree
};

void PrintTo(const LogConfigCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelperLogConfig : public ::testing::TestWithParam<LogConfigCase>
{
};

TEST_P(HelperLogConfig, AUserConfigurationReplacesTheBuiltInSetUp)
{
    const LogConfigCase& c = GetParam();
    bvTest::TempDir dir("bvdmn-logcfg");
    const HelperTree tree(dir.path());
    const auto config = [&](const fs::path& folder, const std::string& logName) {
        fs::create_directories(folder);
        bvTest::writeFile(folder / "bvvpn.logconfig.txt",
                          "log4j.rootLogger=DEBUG, f\n"
                          "log4j.appender.f=org.apache.log4j.FileAppender\n"
                          "log4j.appender.f.File=" + (dir / logName).string() + "\n"
                          "log4j.appender.f.layout=org.apache.log4j.PatternLayout\n"
                          "log4j.appender.f.layout.ConversionPattern=USER %p %c %m%n\n");
    };
    if (c.onDesktop) config(tree.desktop, "desktop.log");
    if (c.inSupport) config(tree.userData / "com.brevanto.TarrokService", "support.log");

    HelperProcess::Options bare;
    bare.activated = false;
    HelperProcess helper(tree, bare);
    ASSERT_EQ(0, helper.waitExit(kExitWaitMs));

    EXPECT_FALSE(fs::exists(tree.logFile()));
    for (const char* name : {"desktop.log", "support.log"}) {
        const std::string text = bvTest::readFile(dir / name);
        if (name == std::string(c.expectedLog))
            EXPECT_NE(std::string::npos,
                      text.find("USER FATAL application Unable to get listening socket. Application will now close."))
                << text;
        else
            EXPECT_EQ("", text) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Helper, HelperLogConfig,
                         ::testing::Values(LogConfigCase{"desktop", true, false, "desktop.log"},
                                           LogConfigCase{"support", false, true, "support.log"},
                                           LogConfigCase{"both_desktop_wins", true, true, "desktop.log"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Helper, SaveStateThenRestoreStateReturnsTheSameAccountsFromAPrivateFile)
{
    bvTest::TempDir dir("bvdmn-state");
    const HelperTree tree(dir.path());
    HelperProcess helper(tree);
    Client client(tree.socket);

    client.send(bvAPP::RestoreStateCommand());
    const auto empty = receiveAs<bvAPP::RestoredStateNotification>(client);
    ASSERT_TRUE(empty);
    EXPECT_EQ(0u, empty->container().size());

    const bvACC::VPN::AccountsContainer accounts = bvDMNTest::makeAccounts(3);
    client.send(bvAPP::SaveStateCommand(accounts));
    const auto saved = receiveAs<bvAPP::SavedStateNotification>(client);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->saved());
    struct stat st {};
    ASSERT_EQ(0, ::stat(tree.accountFile().c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);

    client.send(bvAPP::RestoreStateCommand());
    const auto restored = receiveAs<bvAPP::RestoredStateNotification>(client);
    ASSERT_TRUE(restored);
    EXPECT_EQ(3u, restored->container().size());
    EXPECT_EQ(written(accounts), written(restored->container()));

    client.close();
    EXPECT_EQ(0, helper.waitExit(kExitWaitMs));
    EXPECT_NE(std::string::npos, helper.log().find("INFO application - Performing restore state command"));
}

TEST(Helper, HoldsTheLockItsUnitNamesUntilItEnds)
{
    BV_REQUIRE_ROOT("takes the helper's daemon lock in a root-only folder");
    bvTest::TempDir dir("bvdmn-mutex");
    const HelperTree tree(dir.path());
    HelperProcess helper(tree);
    Client client(tree.socket);
    client.send(bvAPP::RestoreStateCommand());
    ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(client));

    // Opening fails when the helper took another name.
    const int lock = ::open(helper.lockFile().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lock, 0) << helper.lockFile();
    EXPECT_NE(0, ::flock(lock, LOCK_EX | LOCK_NB));

    client.close();
    ASSERT_EQ(0, helper.waitExit(kExitWaitMs));
    EXPECT_EQ(0, ::flock(lock, LOCK_EX | LOCK_NB));
    ::close(lock);
}

TEST(Helper, AFailedSaveIsAnsweredNotSavedAndLogged)
{
    bvTest::TempDir dir("bvdmn-nosave");
    const HelperTree tree(dir.path());
    bvTest::writeFile(tree.state, "a file where the settings folder belongs");
    HelperProcess helper(tree);
    Client client(tree.socket);

    client.send(bvAPP::SaveStateCommand(bvDMNTest::makeAccounts(1)));
    const auto saved = receiveAs<bvAPP::SavedStateNotification>(client);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->saved());
    EXPECT_TRUE(helper.waitForLog("ERROR application - Could not save the accounts to " + tree.accountFile().string()));
}

TEST(Helper, BadDocumentsAreLoggedAndTheConnectionKeepsWorking)
{
    bvTest::TempDir dir("bvdmn-garbage");
    const HelperTree tree(dir.path());
    HelperProcess helper(tree);
    Client client(tree.socket);

    // A Start that claims four billion endpoints but holds none.
    std::ostringstream start;
    bvAPP::save(bvVPN::StartCommand(), start);
    std::string huge = start.str();
    const std::string count = "\"\" 0\n";
    huge.replace(huge.find(count), count.size(), "\"\" 4294967295\n");

    const std::vector<std::string> bad{"not a document \x01\x02", "", huge,
                                       "msg com.brevanto.unknown\n{\n\"\" 1\nsub \"\"\n}\n"};
    for (const std::string& body : bad) client.sendBody(body);
    client.send(bvAPP::RestoreStateCommand());
    EXPECT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(client)) << helper.log();

    const std::string log = helper.log();
    size_t errors = 0;
    for (size_t at = log.find("ERROR daemon - Could not deserialize command."); at != std::string::npos;
         at = log.find("ERROR daemon - Could not deserialize command.", at + 1))
        ++errors;
    EXPECT_EQ(bad.size(), errors) << log;
    EXPECT_EQ(-1, helper.waitExit(0));
}

TEST(Helper, EndsWithStatusZeroOnlyWhenTheLastClientHasGone)
{
    bvTest::TempDir dir("bvdmn-clients");
    const HelperTree tree(dir.path());
    HelperProcess helper(tree);
    Client first(tree.socket);
    Client second(tree.socket);
    // Both are served before one leaves.
    for (Client* client : {&first, &second}) {
        client->send(bvAPP::RestoreStateCommand());
        ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(*client));
    }

    first.close();
    ASSERT_TRUE(helper.waitForLog("Client disconnected."));
    // A stop with no VPN running reaches the service and changes nothing else.
    second.send(bvVPN::StopCommand());
    second.send(bvAPP::RestoreStateCommand());
    EXPECT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(second));
    EXPECT_EQ(-1, helper.waitExit(0));
    EXPECT_EQ(std::string::npos, helper.log().find("Terminating daemon."));

    second.close();
    EXPECT_EQ(0, helper.waitExit(kExitWaitMs));
    const std::string log = helper.log();
    EXPECT_NE(std::string::npos, log.find("INFO daemon - Terminating daemon."));
    EXPECT_EQ(std::string::npos, log.find("VPN Service still running."));
    EXPECT_EQ(std::string::npos, log.find("VPN Service is connecting."));
}

// Many short lives, every other one held to one CPU, where its threads' ends
// and main's return meet in every order: each life ends by returning from main
// (status 0), never by a signal, as it would if a thread of the helper's
// outlived main and met logging torn down under it.
TEST(Helper, ManyShortLivesEachEndWithStatusZeroNeverBySignal)
{
    BV_REQUIRE(::access("/usr/bin/taskset", X_OK) == 0 ? "" : "needs /usr/bin/taskset");
    bvTest::TempDir dir("bvdmn-lives");
    const HelperTree tree(dir.path());
    for (int life = 0; life < 24; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        HelperProcess::Options options;
        if (life % 2 == 1) options.prefix = {"/usr/bin/taskset", "-c", "0"};
        HelperProcess helper(tree, options);
        {
            Client client(tree.socket);
            client.send(bvAPP::RestoreStateCommand());
            ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(client)) << helper.log();
        }
        ASSERT_EQ(0, helper.waitExit(kExitWaitMs)) << helper.log();
    }
}

// A server's cipher settings, as the helper merges them from the caller's drop
// folder into the configuration OpenVPN is given (OpenVPN stood in by a program
// that keeps a copy of it): broken suites are left out of a list and named in the
// log, HMAC-SHA1 is taken, and a line with nothing strong in it, or one OpenVPN
// would refuse the whole configuration over, ends the attempt before OpenVPN
// runs, named in the log.
TEST(Helper, MergesTheStrongCipherSettingsAndRefusesBrokenOnes)
{
    BV_REQUIRE_ROOT("the helper runs only a root-owned OpenVPN");
    bvTest::TempDir dir("bvdmn-cipher");
    const HelperTree tree(dir.path());
    const fs::path data = dir / "data";
    const fs::path copy = dir / "given.ovpn";
    // OpenVPN stood in by a copier of the configuration it is given.
    const HelperProcess::Options options = bvDMNTest::scriptedOpenVPN(
        data, dir / "openvpn-copies",
        "for a in \"$@\"; do [ -n \"$next\" ] && cp \"$a\" " + copy.native() +
            "; next=; [ \"$a\" = --config ] && next=1; done; exit 1");
    HelperProcess helper(tree, options);
    Client client(tree.socket);
    client.send(bvAPP::RestoreStateCommand());
    ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(client)) << helper.log();

    const char* const strongSuites = "TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:TLS-DHE-RSA-WITH-AES-256-CBC-SHA256";
    const char* const brokenSuites = "TLS-ECDHE-RSA-WITH-RC4-128-SHA:TLS-DHE-RSA-WITH-3DES-EDE-CBC-SHA:"
                                     "TLS-DH-anon-WITH-AES-256-GCM-SHA384:TLS-ECDHE-PSK-WITH-AES-256-CBC-SHA384";
    const std::string strongLines = std::string("tls-cipher ") + strongSuites + "\nauth SHA1\n";
    // 255 bytes of strong suites: one more than OpenVPN reads.
    std::string longLine = "tls-cipher ECDHE-RSA-CAMELLIA128-SHA256";
    for (int i = 0; i < 6; ++i) longLine += ":ECDHE-RSA-AES256-GCM-SHA384";
    longLine += ":ECDHE-RSA-AES128-SHA256:ECDHE-RSA-AES128-SHA256";
    bvTest::writeFile(data / "ta.key",
                      "-----BEGIN OpenVPN Static key V1-----\n00\n-----END OpenVPN Static key V1-----\n");
    struct Row
    {
        std::string name;
        std::string cipherFile;
        bool merged;
        std::string logLine;
        std::string given = "";  // the merged tls-cipher, auth, tls-version-min and tls-auth lines; "" for strongLines
        bool givenBegins = false;  // `given` is only how they begin
    };
    const Row rows[] = {
        {"strong and broken suites",
         std::string("tls-cipher ") + strongSuites + ":" + brokenSuites + ":EXP-RC2-CBC-MD5\nauth SHA1\n", true,
         std::string("Leaving out weak TLS cipher suites: '") + brokenSuites + ":EXP-RC2-CBC-MD5'"},
        {"strong suites only", strongLines, true, ""},
        {"Blowfish", "cipher BF-CBC\n", false, "Refusing cipher configuration line: 'cipher BF-CBC'"},
        {"MD5", "auth MD5\n", false, "Refusing cipher configuration line: 'auth MD5'"},
        {"every suite, the broken ones excluded", "tls-cipher ALL\n", true, "", "tls-cipher ALL:!", true},
        {"TLS 1.0 allowed", strongLines + "tls-version-min 1.0\n", true, "Raising tls-version-min 1.0 to 1.2.",
         strongLines + "tls-version-min 1.2\n"},
        {"broken suites only", std::string("tls-cipher ") + brokenSuites + "\n", false,
         std::string("Refusing cipher configuration line: 'tls-cipher ") + std::string(brokenSuites).substr(0, 69)},
        // What OpenVPN would refuse the whole configuration over.
        {"the key the client names, installed", strongLines + "tls-auth ta.key 1\n", true, "",
         strongLines + "tls-auth ta.key 1\n"},
        {"a key that is not installed", strongLines + "tls-auth absent.key 1\n", false,
         "Refusing cipher configuration line: 'tls-auth absent.key 1'"},
        {"TLS 1.3 or the highest", strongLines + "tls-version-min 1.3 or-highest\n", true, "",
         strongLines + "tls-version-min 1.3 or-highest\n"},
        {"a version OpenVPN does not know", strongLines + "tls-version-min 1.20\n", false,
         "Refusing cipher configuration line: 'tls-version-min 1.20'"},
        {"a list -ALL empties", "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:-ALL\n", false,
         "Refusing cipher configuration line: 'tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384:-ALL'"},
        {"a line longer than OpenVPN reads", strongLines + longLine + "\n", false,
         "Refusing cipher configuration line: '" + longLine.substr(0, 80) + "... (255 bytes)'"},
    };
    bvVPN::StartCommand start;
    start.addRemoteServer(bvNET::Endpoint(bvNET::IPv4Address::fromString("127.0.0.1"), 1194, bvNET::IPProtocol::UDP));
    start.setCredentials(bvVPN::User(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw")));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(copy);
        const std::size_t logged = helper.log().size();
        // The helper runs as root, whose drop folder is "0".
        bvTest::writeFile(tree.cache / "client" / "0" / "cipher.ovpn", row.cipherFile);
        client.send(start);
        boost::shared_ptr<Notification> answer;
        do answer = receiveAs<Notification>(client);
        while (answer && answer->type() != Notification::Stopped);
        ASSERT_TRUE(answer) << helper.log();

        const std::string log = helper.log().substr(logged);
        EXPECT_EQ(row.merged, fs::exists(copy)) << "whether OpenVPN ran\n" << log;
        if (!row.logLine.empty()) {
            EXPECT_NE(std::string::npos, log.find(row.logLine)) << log;
        }
        if (!row.merged) continue;
        EXPECT_EQ(std::string::npos, log.find("Refusing cipher")) << log;
        EXPECT_EQ(row.logLine.rfind("Leaving out", 0) != 0, log.find("Leaving out") == std::string::npos) << log;
        std::string given;
        for (const std::string& line : lines(bvTest::readFile(copy)))
            if (line.rfind("tls-cipher ", 0) == 0 || line.rfind("auth ", 0) == 0 ||
                line.rfind("tls-version-min ", 0) == 0 || line.rfind("tls-auth ", 0) == 0)
                given += line + "\n";
        const std::string expected = row.given.empty() ? strongLines : row.given;
        EXPECT_EQ(expected, row.givenBegins ? given.substr(0, expected.size()) : given) << bvTest::readFile(copy);
    }
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The system's stop while the helper is still setting up: here it waits for the
// daemon lock, which an ending helper (the test) still holds. The signal must
// not kill it, nor leave it waiting out the lock's limit (30 s) when the lock
// is held on: it stops waiting at once, ends in order, says why, and exits 0.
TEST(Helper, AStopSignalWhileSettingUpEndsItInOrderNotBySignal)
{
    BV_REQUIRE_ROOT("takes the helper's daemon lock in a root-only folder");
    struct Row
    {
        int signal;
        const char* said;
        bool heldOn;  // the lock stays held until the helper has ended
    };
    const char* const bySigterm = "INFO daemon - Asked to stop by SIGTERM: ending the tunnel and the helper.";
    const char* const bySigint = "INFO daemon - Asked to stop by SIGINT: ending the tunnel and the helper.";
    const Row rows[] = {{SIGTERM, bySigterm, false}, {SIGINT, bySigint, false}, {SIGTERM, bySigterm, true},
                        {SIGINT, bySigint, true}};
    const fs::path lockFolder = bvVPN::HelperSettings().lockFolder;
    ::mkdir(lockFolder.c_str(), 0755);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.said) + (row.heldOn ? ", the lock held on" : ", the lock let go"));
        bvTest::TempDir dir("bvdmn-early");
        const HelperTree tree(dir.path());
        int lock = -1;
        HelperProcess::Options options;
        options.beforeStart = [&](const std::string& mutexName) {
            lock = ::open(bvVPN::DaemonLock::fileFor(lockFolder, mutexName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC,
                          0600);
            if (lock >= 0) ::flock(lock, LOCK_EX);
        };
        HelperProcess helper(tree, options);
        ASSERT_GE(lock, 0);
        struct LetGo
        {
            int& lock;
            ~LetGo() { ::close(lock); }
        } letGo{lock};
        Client client(tree.socket);  // its connection has the helper started
        const bool waiting = bvTest::waitUntil([&] { return bvTest::waitsForALock(helper.pid()); }, 10000);
        if (waiting) ::kill(helper.pid(), row.signal);
        if (!row.heldOn) ::close(std::exchange(lock, -1));
        ASSERT_TRUE(waiting) << "the helper never waited for the lock\n" << helper.log();

        EXPECT_EQ(0, helper.waitExit(kExitWaitMs)) << helper.log();
        const std::string log = helper.log();
        EXPECT_EQ(1u, occurrences(log, row.said)) << log;
        EXPECT_EQ(1u, occurrences(log, "INFO daemon - Terminating daemon.")) << log;
        EXPECT_NE(std::string::npos, log.find("DEBUG daemon - Application::Impl::run fully complete.")) << log;
        if (row.heldOn) {
            EXPECT_NE(std::string::npos, log.find("the process was asked to stop while waiting for it")) << log;
        }
    }
}

// The system's stop with clients connected: the stop closes them, and their
// leaving must not announce the helper's end a second time.
TEST(Helper, AStopSignalWithClientsConnectedSaysTerminatingOnce)
{
    struct Row
    {
        int signal;
        const char* said;
    };
    const Row rows[] = {{SIGTERM, "Asked to stop by SIGTERM"}, {SIGINT, "Asked to stop by SIGINT"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.said);
        bvTest::TempDir dir("bvdmn-stopsignal");
        const HelperTree tree(dir.path());
        HelperProcess helper(tree);
        Client first(tree.socket);
        Client second(tree.socket);
        for (Client* client : {&first, &second}) {
            client->send(bvAPP::RestoreStateCommand());
            ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(*client)) << helper.log();
        }
        ASSERT_EQ(0, ::kill(helper.pid(), row.signal));
        EXPECT_EQ(0, helper.waitExit(kExitWaitMs)) << helper.log();
        const std::string log = helper.log();
        EXPECT_EQ(1u, occurrences(log, row.said)) << log;
        EXPECT_EQ(2u, occurrences(log, "INFO daemon - Client disconnected.")) << log;
        EXPECT_EQ(1u, occurrences(log, "INFO daemon - Terminating daemon.")) << log;
    }
}

// What /proc/<pid>/status says of `field` ("Name", "Threads", "State"); "" once
// the process is gone.
std::string statusField(pid_t pid, const std::string& field)
{
    std::istringstream status(bvTest::readFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return line.substr(line.find_first_not_of(" \t", field.size() + 1));
    return std::string();
}

// The system's stop the moment the helper's set-up before main() is under way
// (the worker pool's threads are starting, its log and socket are still to come),
// life after life: it is noted, not fatal, and ends the helper in order once it
// listens. Only a stop while the dynamic loader still maps the libraries, before
// any of the helper's own code runs, is not covered.
TEST(Helper, AStopSignalBeforeMainEndsItInOrderNotBySignal)
{
    const int kLives = 20;
    for (int life = 0; life < kLives; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        bvTest::TempDir dir("bvdmn-premain");
        const HelperTree tree(dir.path());
        HelperProcess helper(tree);
        // The connection has systemd-socket-activate exec the helper in its place.
        bvIPCTest::RawSocket connection = bvIPCTest::RawSocket::connectLocal(tree.socket.string());
        // Polled without a pause: the set-up before main() lasts tens of milliseconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool settingUp = false;
        while (!settingUp && std::chrono::steady_clock::now() < deadline) {
            const std::string name = statusField(helper.pid(), "Name");
            if (name.empty() || statusField(helper.pid(), "State")[0] == 'Z') break;
            settingUp = name == "com.brevanto.Ta" && std::atoi(statusField(helper.pid(), "Threads").c_str()) > 1;
        }
        ASSERT_TRUE(settingUp) << "never saw the helper set up\n" << helper.log();
        ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));

        EXPECT_EQ(0, helper.waitExit(kExitWaitMs)) << helper.log();
        const std::string log = helper.log();
        EXPECT_EQ(1u, occurrences(log, "INFO daemon - Asked to stop by SIGTERM: ending the tunnel and the helper."))
            << log;
        EXPECT_EQ(1u, occurrences(log, "INFO daemon - Terminating daemon.")) << log;
    }
}

// A helper's data folder whose template is a pipe no one writes, as a file
// system that never answers would hold it: a connection attempt stays stuck in
// its preparation for good. Whatever waits on it is let go with the object.
class StuckPreparation
{
public:
    explicit StuckPreparation(const fs::path& root) : m_data(root / "data")
    {
        fs::create_directories(m_data);
        bvDMNTest::writeScript(m_data / "client.up", "exit 0");
        bvDMNTest::writeScript(m_data / "client.down", "exit 0");
        ::mkfifo((m_data / "client.ovpn").c_str(), 0600);
        bvDMNTest::writeScript(root / "openvpn-stub", "exec sleep 30");
        options.dataFolder = m_data;
        options.openVPN = root / "openvpn-stub";
    }
    ~StuckPreparation() { letGo(); }

    // Starts a connection attempt for `client`; true once it is under way.
    bool startAttempt(Client& client, const HelperProcess& helper)
    {
        client.send(bvAPP::RestoreStateCommand());
        if (!receiveAs<bvAPP::RestoredStateNotification>(client)) return false;
        bvVPN::StartCommand start;
        start.addRemoteServer(
            bvNET::Endpoint(bvNET::IPv4Address::fromString("198.18.0.1"), 1194, bvNET::IPProtocol::UDP));
        start.setCredentials(bvVPN::User(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw")));
        client.send(start);
        return helper.waitForLog("Attempting to connect to");
    }

    // Lets a helper that waits on the template without a limit go.
    void letGo()
    {
        const int writer = ::open((m_data / "client.ovpn").c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }

    HelperProcess::Options options;

private:
    fs::path m_data;
};

// A connection attempt stuck in its preparation for good keeps the helper from
// ending no longer than its limit, whether its last client leaves or the system
// stops it with SIGTERM: it ends with status 0 and says why.
TEST(Helper, EndsWithinItsLimitWhileAnAttemptIsStuckInItsPreparation)
{
    BV_REQUIRE_ROOT("the helper runs only a root-owned OpenVPN");
    struct Row
    {
        const char* name;
        bool sigterm;
    };
    const Row rows[] = {{"the last client leaves", false}, {"SIGTERM", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir dir("bvdmn-stuck");
        const HelperTree tree(dir.path());
        StuckPreparation stuck(dir.path());
        HelperProcess helper(tree, stuck.options);
        Client client(tree.socket);
        ASSERT_TRUE(stuck.startAttempt(client, helper)) << helper.log();

        if (row.sigterm)
            ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));
        else
            client.close();
        // Its stop limit (10 s) for the attempt, and no more.
        const int status = helper.waitExit(30000);
        if (status == -1) stuck.letGo();  // then fail
        EXPECT_EQ(0, status) << helper.log();
        const std::string log = helper.log();
        EXPECT_NE(std::string::npos,
                  log.find("ERROR daemon - Terminating daemon without the connection attempt that did not end."))
            << log;
        EXPECT_EQ(row.sigterm,
                  log.find("INFO daemon - Asked to stop by SIGTERM: ending the tunnel and the helper.") !=
                      std::string::npos)
            << log;
    }
}

// The built helper at `program`, carrying `version` in place of its own, put
// there by rename as an update does it.
void installHelperVersion(const fs::path& program, const std::string& version)
{
    const std::string running = bvAPP::versionString();
    std::string bytes = bvTest::readFile(BV_TEST_HELPER);
    for (size_t at = bytes.find(running + '\0'); at != std::string::npos;
         at = bytes.find(running + '\0', at + running.size()))
        bytes.replace(at, running.size(), version);
    fs::create_directories(program.parent_path());
    bvTest::writeFile(program.string() + ".new", bytes);
    ::chmod((program.string() + ".new").c_str(), 0755);
    ::rename((program.string() + ".new").c_str(), program.c_str());
}

// A helper asked to make way restarts only for an installed program of another
// version: the program it runs from, replaced by rename as an update does it.
TEST(Helper, MakesWayWhenAskedOnlyForAnInstalledProgramOfAnotherVersion)
{
    const std::string running = bvAPP::versionString();
    std::string other = running;
    other.back() = other.back() == '5' ? '6' : '5';
    struct Row
    {
        const char* what;
        std::string replacement;  // the version put in its place; "" none; "-" removed
        bool ends;
    };
    const Row rows[] = {
        {"its own file", "", false},
        {"a reinstall of its version", running, false},
        {"another version", other, true},
        {"a removed program", "-", false},
    };
    ASSERT_NE(std::string::npos, bvTest::readFile(BV_TEST_HELPER).find(running + '\0'));
    for (const Row& row : rows) {
        bvTest::TempDir dir("bvdmn-replaced");
        const HelperTree tree(dir.path());
        const boost::filesystem::path program = dir / "bin" / "com.brevanto.TarrokService";
        const auto install = [&](const std::string& version) { installHelperVersion(program, version); };
        install(running);
        HelperProcess::Options options;
        options.program = program;
        HelperProcess helper(tree, options);
        Client client(tree.socket);
        client.send(bvAPP::RestoreStateCommand());
        const auto restored = receiveAs<bvAPP::RestoredStateNotification>(client);
        ASSERT_TRUE(restored) << row.what;
        EXPECT_EQ(running, restored->helperVersion()) << row.what;

        if (row.replacement == "-")
            boost::filesystem::remove(program);
        else if (!row.replacement.empty())
            install(row.replacement);
        client.send(bvAPP::RestartReplacedHelperCommand());
        if (row.ends) {
            EXPECT_EQ(0, helper.waitExit(kExitWaitMs)) << row.what;
            EXPECT_TRUE(helper.waitForLog("Version " + other + " replaced version " + running)) << row.what;
            continue;
        }
        client.send(bvAPP::RestoreStateCommand());
        EXPECT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(client)) << row.what;
        EXPECT_EQ(-1, helper.waitExit(0)) << row.what;
        EXPECT_TRUE(helper.waitForLog("version " + running + " stays.")) << row.what << "\n" << helper.log();
    }
}

// The system's stop while the helper already ends (it makes way for a
// replaced program and waits for a stuck attempt meanwhile) is the same end:
// it is not acted on a second time.
TEST(Helper, AStopSignalWhileItAlreadyEndsIsNotActedOnAgain)
{
    BV_REQUIRE_ROOT("the helper runs only a root-owned OpenVPN");
    const std::string running = bvAPP::versionString();
    std::string other = running;
    other.back() = other.back() == '5' ? '6' : '5';
    bvTest::TempDir dir("bvdmn-endingstop");
    const HelperTree tree(dir.path());
    StuckPreparation stuck(dir.path());
    HelperProcess::Options options = stuck.options;
    options.program = dir / "bin" / "com.brevanto.TarrokService";
    installHelperVersion(options.program, running);
    HelperProcess helper(tree, options);
    Client client(tree.socket);
    ASSERT_TRUE(stuck.startAttempt(client, helper)) << helper.log();

    installHelperVersion(options.program, other);
    client.send(bvAPP::RestartReplacedHelperCommand());
    ASSERT_TRUE(helper.waitForLog("VPN Service is connecting.  Canceling...")) << helper.log();
    ASSERT_EQ(0, ::kill(helper.pid(), SIGTERM));

    const int status = helper.waitExit(30000);
    if (status == -1) stuck.letGo();  // then fail
    EXPECT_EQ(0, status) << helper.log();
    const std::string log = helper.log();
    EXPECT_EQ(1u, occurrences(log, "INFO daemon - Terminating daemon.")) << log;
    EXPECT_EQ(0u, occurrences(log, "Asked to stop by SIGTERM")) << log;
}


// Asked to make way twice in one read (both requests come in one frame
// burst, before the end they decide can run), or asked once: the helper ends
// once and says so once.
TEST(Helper, MakingWayForAReplacementIsDecidedOnce)
{
    const std::string running = bvAPP::versionString();
    std::string other = running;
    other.back() = other.back() == '5' ? '6' : '5';
    std::ostringstream request;
    ASSERT_TRUE(bvAPP::save(bvAPP::RestartReplacedHelperCommand(), request));
    for (const int asked : {1, 2}) {
        SCOPED_TRACE("asked " + std::to_string(asked) + " times");
        bvTest::TempDir dir("bvdmn-makeway");
        const HelperTree tree(dir.path());
        HelperProcess::Options options;
        options.program = dir / "bin" / "com.brevanto.TarrokService";
        installHelperVersion(options.program, running);
        HelperProcess helper(tree, options);
        Client client(tree.socket);
        client.send(bvAPP::RestoreStateCommand());
        ASSERT_TRUE(receiveAs<bvAPP::RestoredStateNotification>(client)) << helper.log();

        installHelperVersion(options.program, other);
        std::string burst;
        for (int i = 0; i < asked; ++i) burst += bvIPCTest::frame(request.str());
        ASSERT_EQ(static_cast<ssize_t>(burst.size()), ::send(client.fd(), burst.data(), burst.size(), MSG_NOSIGNAL));
        EXPECT_EQ(0, helper.waitExit(kExitWaitMs)) << helper.log();
        const std::string log = helper.log();
        EXPECT_EQ(static_cast<std::size_t>(asked), occurrences(log, "Version " + other + " replaced version " + running))
            << log;
        EXPECT_EQ(1u, occurrences(log, "INFO daemon - Terminating daemon.")) << log;
    }
}

}  // namespace
