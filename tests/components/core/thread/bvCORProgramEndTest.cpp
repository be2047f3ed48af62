// A program ends through bvCOR::finishBeforeExit() while work of its own still
// runs: what ends in time, and what it left running, is joined before the
// ordinary teardown begins; what outlives the limit ends with the process, which
// keeps its status and its log.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

extern char** environ;

namespace {

// The child's own status when it ended through finishBeforeExit().
const int kChildStatus = 3;
// Far longer than any row's limit and far shorter than the stubborn task.
const int kChildEndsWithinMs = 60000;
// The limit a program's end waits when its main names none: the 3 s users are told.
const int kDefaultLimitMs = 3000;
// A row's limit that stands for "the default".
const int kDefault = -1;

struct Ended
{
    bool inTime = false;
    int status = -1;  // exit status, or -1 when it did not exit
};

// Runs the child with standard error into `errors`; kills it when it has not
// ended within kChildEndsWithinMs.
Ended runChild(const std::string& log, const std::string& work, int limitMs, const std::string& errors)
{
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string limit = limitMs == kDefault ? "default" : std::to_string(limitMs);
    std::vector<char*> argv{const_cast<char*>(BV_PROGRAM_END_CHILD), const_cast<char*>(log.c_str()),
                            const_cast<char*>(work.c_str()), const_cast<char*>(limit.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, BV_PROGRAM_END_CHILD, &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    Ended ended;
    if (spawned != 0) return ended;
    int status = 0;
    ended.inTime = bvTest::waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, kChildEndsWithinMs);
    if (!ended.inTime) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended;
}

struct Row
{
    const char* work;
    int limitMs;
    bool tornDown;  // the ordinary teardown ran, beside no other thread: nothing outlived the limit
    std::vector<std::string> logged;
    std::vector<std::string> notLogged;
};

TEST(ProgramEnd, JoinsWhatEndsInTimeAndEndsTheProcessOnWhatOutlivesTheLimit)
{
    const std::string interrupted = "AsyncTask: Task interrupted.";
    const Row rows[] = {
        // Interrupted, joined, its end logged; then the ordinary teardown.
        {"polite", 20000, true, {"main ends", interrupted, "polite task ended"}, {"Ending the program"}},
        // Deaf to the interruption but done within the limit: waited for.
        {"brief", 20000, true, {"stubborn task ended after 300 ms"}, {"Ending the program"}},
        // Deaf for ten minutes: the polite one is still joined and logged, and the
        // warning, written once the limit passed, reaches the log.
        // The limit leaves the polite one time to end on a busy machine.
        {"polite,stubborn",
         3000,
         false,
         {interrupted, "polite task ended", "Ending the program with 1 kind(s) of work still running after 3000 ms."},
         {"stubborn task ended"}},
        // A thread outside the pool registered to end with the program.
        {"straggler", 500, false, {"Ending the program with 1 kind(s) of work still running after 500 ms."}, {}},
        // The default limit: work that takes a third of it is waited for, work
        // that never ends is given up on once all of it passed.
        {"second", kDefault, true, {"stubborn task ended after 1000 ms"}, {"Ending the program"}},
        {"straggler",
         kDefault,
         false,
         {"Ending the program with 1 kind(s) of work still running after " + std::to_string(kDefaultLimitMs) + " ms."},
         {}},
        // Each of two works ends only once both were asked: the end asks every
        // work before it waits for any.
        {"together", 20000, true, {"work asked together ended"}, {"Ending the program"}},
        // The interrupted task leaves its fetch running after the fetches'
        // wait (registered before the pool's) found none: the fetch still ends,
        // and logs, before the teardown begins. (The fetch, which stops once
        // the pool is finished, may also end before the task is interrupted.)
        {"probe", 20000, true, {"HttpProber: Response had the following status: error: 42 "}, {"Ending the program"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.work) + ", limit " + std::to_string(row.limitMs));
        bvTest::TempDir folder("bvprogramend");
        const std::string log = (folder / "child.log").string();
        const std::string errors = (folder / "errors").string();
        const Ended ended = runChild(log, row.work, row.limitMs, errors);
        ASSERT_TRUE(ended.inTime) << "the program did not end; its standard error: " << bvTest::readFile(errors);
        EXPECT_EQ(kChildStatus, ended.status) << bvTest::readFile(errors);
        const std::string logged = bvTest::readFile(log);
        for (const std::string& line : row.logged) EXPECT_NE(std::string::npos, logged.find(line)) << line << "\n" << logged;
        for (const std::string& line : row.notLogged) EXPECT_EQ(std::string::npos, logged.find(line)) << line;
        const std::string errorText = bvTest::readFile(errors);
        EXPECT_EQ(row.tornDown, errorText.find("teardown begins beside 0 other thread(s)\n") != std::string::npos)
            << errorText;
        EXPECT_EQ(row.tornDown, errorText.find("statics torn down") != std::string::npos) << errorText;
    }
}

}  // namespace
