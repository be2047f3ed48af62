/*
 * Runs bvIPC::Process against real children to check argument building, executable-path checks,
 * how wait statuses map to exit statuses, what the child inherits, termination with escalation,
 * the working folder and message exchange over pipes. The child is watched from outside through
 * /proc: openDescriptors lists its open descriptors and processState reads its state letter, while
 * eventually polls a condition until a deadline. ChildGuard ends a child that is still running
 * when a failed ASSERT returns early, so a "sleep 30" never outlives its test. Table suites print
 * each case by its name. LogCapture checks the "ipc" log lines Process writes along the way.
 */
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/interprocess/shared_memory_object.hpp>
#include <gtest/gtest.h>

#include "components/ipc/bvIPCArgumentList.h"
#include "components/ipc/bvIPCProcess.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

namespace {

using bvIPC::ArgumentList;
using bvIPC::Message;
using bvIPC::Process;
using namespace std::chrono_literals;

// Helper program from the build; the first argument picks its mode ("args", "ignore-term" or "ipc"
// here).
const char* const kChild = BV_TEST_CHILD;

// Ends a child the test started if the test fails before it does.
struct ChildGuard
{
    explicit ChildGuard(Process& process) : process(process) {}
    ~ChildGuard()
    {
        // A child that has been reaped reports not running, so after wait(), run() or terminate()
        // the destructor does nothing.
        if (process.isRunning())
            process.terminate();
    }
    Process& process;
};

// Waits (bounded) until `condition` holds.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout = 5s)
{
    // steady_clock, so a change of the wall clock neither stretches nor cuts the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tried before the deadline, so one that already holds returns true without
    // sleeping; with the default 5s and 10ms steps that is about 500 tries.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Each entry under /proc/<pid>/fd is named by a descriptor number; an empty set comes back when
// the folder cannot be opened, as for a process that is gone.
std::set<int> openDescriptors(int pid)
{
    std::set<int> fds;
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return fds;
    while (dirent* entry = ::readdir(dir)) {
        // Skips "." and "..".
        if (entry->d_name[0] != '.')
            fds.insert(std::stoi(entry->d_name));
    }
    ::closedir(dir);
    return fds;
}

// The stat line reads "pid (comm) S ...", and comm may itself hold spaces or ')', so the last ')'
// is searched and the state letter sits two places after it. For "123 (sleep) Z 1", ')' is at 10
// and text[12] is 'Z'; '?' comes back for an unreadable or cut-short file.
char processState(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

// add appends one value of some type; expected is the string that value must become.
struct ArgumentCase
{
    const char* name;
    std::function<void(ArgumentList&)> add;
    std::string expected;
};

// Names the case instead of dumping its bytes into the test name.
void PrintTo(const ArgumentCase& c, std::ostream* out)
{
    *out << c.name;
}

class ArgumentListAppend : public ::testing::TestWithParam<ArgumentCase>
{
};

TEST_P(ArgumentListAppend, AppendsOneElement)
{
    // Starting with one element also checks that append adds at the end instead of replacing the
    // list.
    ArgumentList arguments{"first"};
    GetParam().add(arguments);
    ASSERT_EQ(2u, arguments.size());
    EXPECT_EQ("first", arguments[0]);
    EXPECT_EQ(GetParam().expected, arguments[1]);
}

// The path keeps its space inside one element, and 4294967295u (UINT32_MAX) must not come out
// signed.
INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentListAppend,
    ::testing::Values(
        ArgumentCase{"Path", [](ArgumentList& a) { bvIPC::append(a, boost::filesystem::path("/etc/openvpn/x y.conf")); },
                     "/etc/openvpn/x y.conf"},
        ArgumentCase{"String", [](ArgumentList& a) { bvIPC::append(a, std::string("--verb")); }, "--verb"},
        ArgumentCase{"CString", [](ArgumentList& a) { bvIPC::append(a, "--cd"); }, "--cd"},
        ArgumentCase{"NegativeInt", [](ArgumentList& a) { bvIPC::append(a, -42); }, "-42"},
        ArgumentCase{"UnsignedInt", [](ArgumentList& a) { bvIPC::append(a, 4294967295u); }, "4294967295"}),
    [](const ::testing::TestParamInfo<ArgumentCase>& info) { return info.param.name; });

TEST(Process, ExecutablePathMustBeAnAbsolutePathToARegularFile)
{
    bvTest::TempDir dir;
    bvTest::LogCapture log;
    Process process("/bin/sh");
    ASSERT_EQ("/bin/sh", process.executablePath());

    struct Refused
    {
        boost::filesystem::path path;
        std::string reason;
    };
    // Each refused path leaves the earlier path in place and logs a WARN naming it, ending with
    // the reason: a folder, a missing file, or a name without a leading '/'.
    for (const Refused& refused : {Refused{dir.path(), "\" is not a regular file."},
                                   Refused{dir / "missing", "\" does not exist."},
                                   Refused{"sh", "\" is not an absolute path."},
                                   Refused{"bin/sh", "\" is not an absolute path."}}) {
        process.setExecutablePath(refused.path);
        EXPECT_EQ("/bin/sh", process.executablePath()) << refused.path;
        EXPECT_TRUE(log.contains("ipc", "WARN", "Process executable path \"" + refused.path.string() + refused.reason))
            << log.dump();
    }
    process.setExecutablePath("");  // ignored without a word
    EXPECT_EQ("/bin/sh", process.executablePath());
}

// status is what run() and exitStatus() report, and waitStatus is the raw status from the wait.
struct ExitCase
{
    const char* name;
    std::string script;
    Process::StatusType status;
    std::string trace;  // a TRACE line that must be logged ("" for none to check)
    Process::StatusType waitStatus;
};

// Names the case instead of dumping its bytes into the test name.
void PrintTo(const ExitCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProcessExit : public ::testing::TestWithParam<ExitCase>
{
};

TEST_P(ProcessExit, RunReturnsTheStatus)
{
    bvTest::LogCapture log;
    Process process("/bin/sh", {"-c", GetParam().script});
    EXPECT_EQ(GetParam().status, process.run());
    EXPECT_EQ(GetParam().status, process.exitStatus());
    EXPECT_EQ(GetParam().waitStatus, process.waitStatus());
    EXPECT_FALSE(process.isRunning());
    EXPECT_EQ(Process::kInvalidId, process.id());
    EXPECT_TRUE(log.contains("ipc", "TRACE", "Wait for process ")) << log.dump();
    if (!GetParam().trace.empty()) {
        EXPECT_TRUE(log.contains("ipc", "TRACE", GetParam().trace)) << log.dump();
    }
}

// A normal exit sits in the high byte of the raw status: "exit 3" gives 3 << 8 = 768. A signal
// gives its number raw and reads as 128 + signal, so SIGKILL (9) is 137 and SIGTERM (15) is 143.
INSTANTIATE_TEST_SUITE_P(
    Table, ProcessExit,
    ::testing::Values(ExitCase{"CleanExit", "exit 0", 0, "WIFEXITED(0): 1 -> WEXITSTATUS(0) -> 0", 0},
                      ExitCase{"ExitCode3", "exit 3", 3, "WIFEXITED(768): 1 -> WEXITSTATUS(768) -> 3", 768},
                      ExitCase{"KilledBySigkill", "kill -KILL $$", 137, "WIFSIGNALED(9): 1 -> WTERMSIG(9) -> 9", 9},
                      // Reads like SIGKILL through exitStatus(); only the wait status tells them apart.
                      ExitCase{"ExitCode137", "exit 137", 137, "", 137 << 8},
                      ExitCase{"EndedBySigterm", "kill -TERM $$", 143, "WIFSIGNALED(15): 1 -> WTERMSIG(15) -> 15", 15}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

TEST(Process, ArgumentsReachTheChildUnsplitAndAreLogged)
{
    bvTest::TempDir dir;
    bvTest::LogCapture log;
    const boost::filesystem::path out = dir / "args";
    // An empty argument, quotes, "$HOME" and "*" would change under a shell, so arriving unchanged
    // shows the arguments go to exec as they are.
    ArgumentList arguments{"args", out.string(), "a b", "", "--x=\"y\"", "$HOME", "*"};
    Process process(kChild, arguments);
    EXPECT_EQ(0, process.run());
    const std::string written = bvTest::readFile(out);
    // The child writes each argument after the output path, each followed by a NUL: "a b" 4, "" 1,
    // --x="y" 8, $HOME 6 and * 2, which makes 21 bytes.
    EXPECT_EQ(std::string("a b\0\0--x=\"y\"\0$HOME\0*\0", 21), written);

    Process echo("/bin/echo", {"a", "b"});
    echo.run();
    // Exactly one INFO line starts with this prefix, and its message shows the path and the
    // arguments joined by blanks.
    const std::vector<bvTest::LogLine> launched = log.find("Launching process: /bin/echo", "ipc", "INFO");
    ASSERT_EQ(1u, launched.size()) << log.dump();
    EXPECT_EQ("Launching process: /bin/echo a b ", launched[0].message);  // with the trailing blank
}

TEST(Process, LaunchWithoutAPathStartsNothing)
{
    bvTest::LogCapture log;
    Process process;
    process.launch();
    EXPECT_TRUE(log.contains("ipc", "ERROR", "Error launching process. Executable path is empty."));
    EXPECT_FALSE(process.isRunning());
    // With no launch ever made, the id is -1 and the exit status still reads as "still running".
    EXPECT_EQ(-1, process.id());
    EXPECT_EQ(Process::kStatusStillRunning, process.exitStatus());
}

TEST(Process, AFileThatCannotBeExecutedEndsTheChildWith127)
{
    bvTest::TempDir dir;
    const boost::filesystem::path notExecutable = dir / "plain";
    bvTest::writeFile(notExecutable, "#!/bin/sh\nexit 0\n");
    ::chmod(notExecutable.c_str(), 0644);
    bvTest::LogCapture log;
    Process process(notExecutable);
    process.launch();
    EXPECT_TRUE(log.contains("ipc", "ERROR", "Unable to launch process: " + std::to_string(EACCES))) << log.dump();
    // The child exits with 127 when exec fails, and wait() returns that code.
    EXPECT_EQ(127, process.wait());
}

TEST(Process, RunningUntilWaitedForAndLaunchedOnlyOnce)
{
    bvTest::LogCapture log;
    Process process("/bin/sleep", {"30"});
    ChildGuard guard(process);
    process.launch();
    const int pid = process.id();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(process.isRunning());
    EXPECT_EQ(Process::kStatusStillRunning, process.exitStatus());

    // A second launch while the child lives only warns: the pid stays the same and "Launching
    // process" is logged once.
    process.launch();
    EXPECT_TRUE(log.contains("ipc", "WARN", "Trying to launch a process that is already running."));
    EXPECT_EQ(pid, process.id());
    EXPECT_EQ(1u, log.count("ipc", "INFO", "Launching process: "));

    // Ended but not reaped: still counts as running until wait().
    ASSERT_EQ(0, ::kill(pid, SIGKILL));
    // State 'Z' means the child has ended but has not been reaped yet, and isRunning stays true
    // until wait() reaps it.
    ASSERT_TRUE(eventually([&] { return processState(pid) == 'Z'; }));
    EXPECT_TRUE(process.isRunning());
    // 137 is 128 + SIGKILL.
    EXPECT_EQ(137, process.wait());
    EXPECT_FALSE(process.isRunning());

    // Once waited for, the same object takes a new path and new arguments and launches again.
    process.setExecutablePath("/bin/true");  // and it can be launched again
    process.setArguments({});
    EXPECT_EQ(0, process.run());
}

TEST(Process, TheChildGetsOnlyTheStandardDescriptors)
{
    // Descriptors the parent holds open and that would be inherited: a listening
    // socket, a socket pair and a pipe, none of them close-on-exec.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address is zero-initialised, so port 0 lets the kernel pick a free port on loopback.
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local));
    ASSERT_EQ(0, ::listen(listener, 1));
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair));
    int pipeEnds[2];
    ASSERT_EQ(0, ::pipe(pipeEnds));
    // A copy at the lowest free number from 900 up checks that the child also closes high
    // descriptors, not only the first few.
    const int high = ::fcntl(pipeEnds[0], F_DUPFD, 900);
    const std::vector<int> held = {listener, pair[0], pair[1], pipeEnds[0], pipeEnds[1], high};

    Process process("/bin/sleep", {"30"});
    ChildGuard guard(process);
    process.launch();
    ASSERT_GT(process.id(), 0);
    // The loader briefly opens the program's libraries after exec; inherited
    // descriptors would stay for good.
    const std::set<int> standard{0, 1, 2};
    // Polls until the set is exactly {0,1,2}; a descriptor the child inherited would never go
    // away, so the condition would time out.
    EXPECT_TRUE(eventually([&] { return openDescriptors(process.id()) == standard; }))
        << "descriptors left open: " << ::testing::PrintToString(openDescriptors(process.id()));
    process.terminate();
    // The held descriptors stay open in the parent until the child has been terminated, so they
    // were open for the child's whole life.
    for (int fd : held)
        ::close(fd);
}

TEST(Process, TerminateEndsAChildThatIgnoresSigterm)
{
    bvTest::TempDir dir;
    bvTest::LogCapture log;
    const boost::filesystem::path ready = dir / "ready";
    // The test waits for the ready file before calling terminate(), so the signal reaches a child
    // that is already set up.
    Process process(kChild, {"ignore-term", ready.string()});
    ChildGuard guard(process);
    process.launch();
    ASSERT_TRUE(eventually([&] { return boost::filesystem::exists(ready); }));
    const int pid = process.id();

    const auto started = std::chrono::steady_clock::now();
    process.terminate();
    const auto took = std::chrono::steady_clock::now() - started;
    // terminate() must give up on SIGTERM once the grace period ends; one extra second is allowed
    // for the rest.
    EXPECT_LT(took, std::chrono::milliseconds(Process::kTerminateGracePeriodMs) + 1s);
    // kill(pid, 0) still succeeds for a zombie, so -1 shows the child was reaped as well as ended.
    EXPECT_EQ(-1, ::kill(pid, 0));  // gone and reaped
    EXPECT_FALSE(process.isRunning());
    // 137 shows the end came from SIGKILL.
    EXPECT_EQ(137, process.exitStatus());
    EXPECT_TRUE(log.contains("ipc", "WARN", "did not end within")) << log.dump();
}

TEST(Process, TerminateReapsTheChildAndForgetsIt)
{
    bvTest::LogCapture log;
    // Launched from a thread that blocks SIGTERM: the child must not inherit the mask.
    sigset_t term;
    sigset_t previous;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // SIGTERM is blocked only around launch(). A child that inherited the mask would ignore
    // SIGTERM, and terminate() would then need SIGKILL, giving 137 and the "did not end within"
    // warning.
    ASSERT_EQ(0, pthread_sigmask(SIG_BLOCK, &term, &previous));
    Process process("/bin/sleep", {"30"});
    ChildGuard guard(process);
    process.launch();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    const int pid = process.id();
    ASSERT_GT(pid, 0);

    process.terminate();
    EXPECT_EQ(143, process.exitStatus());  // SIGTERM was enough
    EXPECT_FALSE(log.containsText("did not end within"));
    EXPECT_EQ(Process::kInvalidId, process.id());
    EXPECT_EQ(-1, ::kill(pid, 0));

    // A second terminate() on the forgotten child only warns.
    process.terminate();
    EXPECT_TRUE(log.contains("ipc", "WARN", "Trying to terminate a process that is not running."));
    // With no child left, wait() logs an error naming pid -1 and returns the last exit status,
    // 143.
    EXPECT_EQ(143, process.wait());  // no child left to wait for
    EXPECT_TRUE(log.contains("ipc", "ERROR", "Could not wait for process -1")) << log.dump();
}

TEST(Process, TheChildRunsInItsWorkingFolder)
{
    bvTest::TempDir dir;
    Process process("/bin/sh", {"-c", "pwd > out"});
    // The working folder defaults to the parent's current path.
    EXPECT_EQ(boost::filesystem::current_path(), process.cwd());
    process.setCWD(dir.path());
    EXPECT_EQ(dir.path(), process.cwd());
    EXPECT_EQ(0, process.run());
    // The temp path may not be in canonical form, while the path pwd prints here is compared in
    // canonical form.
    EXPECT_EQ(boost::filesystem::canonical(dir.path()).string() + "\n", bvTest::readFile(dir / "out"));
}

// Two refusals are checked: with IPC off sendMessage only warns, and with IPC on but no child
// launched with pipes it fails with an ERROR.
TEST(Process, SendMessageNeedsIPC)
{
    bvTest::LogCapture log;
    Process process("/bin/true");
    EXPECT_FALSE(process.isIPCEnabled());
    EXPECT_FALSE(process.sendMessage(Message("hello")));
    EXPECT_TRUE(log.contains("ipc", "WARN",
                             "Warning: calling sendMessage() without IPC enabled. Message cannot be sent."));
    process.enableIPC();  // enabled, but no child launched with pipes yet
    EXPECT_FALSE(process.sendMessage(Message("hello")));
    EXPECT_TRUE(log.contains("ipc", "ERROR", "Error writing to pipe. Write handle has been closed."));
}

// The only test that uses the system-wide shared-memory name.
TEST(Process, ParentAndChildExchangeMessagesOverPipes)
{
    bvTest::LogCapture log;
    bvIPCTest::EventQueue<Message> received;
    {
        // The inner scope ends this Process before the shared-memory check below, which expects
        // the record to be gone.
        Process process(kChild, {"ipc"});
        ChildGuard guard(process);
        // Connected before launch so the child's first "hello" cannot arrive before anyone
        // listens.
        process.sigMessageReceived().connect([&](const Message& message) { received.push(message); });
        // IPC must be on before launch() for the pipes to be made for the child.
        process.enableIPC();
        ASSERT_TRUE(process.isIPCEnabled());
        process.launch();
        ASSERT_GT(process.id(), 0);
        EXPECT_TRUE(log.contains("ipc", "INFO", "Parent pipe handles -- Read: "));
        EXPECT_TRUE(log.contains("ipc", "INFO", "Child pipe handles -- Read: "));

        boost::optional<Message> hello = received.pop();
        ASSERT_TRUE(hello) << log.dump();
        // The child greets with its own pid, so this compares against the id launch() recorded.
        EXPECT_EQ(Message("hello", {std::to_string(process.id())}), *hello);

        // A space inside an argument and an empty argument must both come back unchanged in the
        // echo.
        ASSERT_TRUE(process.sendMessage(Message("ping", {"a b", ""})));
        boost::optional<Message> echo = received.pop();
        ASSERT_TRUE(echo);
        EXPECT_EQ(Message("echo:ping", {"a b", ""}), *echo);

        ASSERT_TRUE(process.sendMessage(Message("quit")));
        boost::optional<Message> bye = received.pop();
        ASSERT_TRUE(bye);
        EXPECT_EQ(Message("bye"), *bye);
        // "quit" makes the child say "bye" and exit with 0.
        EXPECT_EQ(0, process.wait());

        // A second launch gets pipes of its own, and the record names them.
        process.launch();
        ASSERT_GT(process.id(), 0);
        // The second greeting carries the new pid, so it came from the new child through its own
        // pipes.
        hello = received.pop();
        ASSERT_TRUE(hello) << log.dump();
        EXPECT_EQ(Message("hello", {std::to_string(process.id())}), *hello);
        ASSERT_TRUE(process.sendMessage(Message("quit")));
        bye = received.pop();
        ASSERT_TRUE(bye);
        EXPECT_EQ(Message("bye"), *bye);
        EXPECT_EQ(0, process.wait());
    }
    // The published record goes with the object that published it.
    EXPECT_THROW(boost::interprocess::shared_memory_object(boost::interprocess::open_only, bvIPC::kSharedMemoryKey,
                                                           boost::interprocess::read_only),
                 boost::interprocess::interprocess_exception);
}

}  // namespace
