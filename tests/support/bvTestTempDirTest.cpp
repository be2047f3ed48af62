// A test program's temporary folders go however the program ends: also a folder
// a static object keeps, when the program's end gives up on its work at the limit
// and leaves without destroying static objects.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

extern char** environ;

namespace {

TEST(TempDirLeft, AProgramEndedAtTheLimitLeavesNoFolderOfAStaticObject)
{
    bvTest::TempDir folder("bvtempdirleft");
    const std::string note = (folder / "note").string();
    const std::string errors = (folder / "errors").string();

    std::vector<std::string> environment{"BV_TEMP_DIR_NOTE=" + note, "BV_TEST_LOG=1"};
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(&entry[0]);
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(BV_TEMP_DIR_CHILD), nullptr};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, BV_TEMP_DIR_CHILD, &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(0, spawned);
    int status = 0;
    const bool ended = bvTest::waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 60000);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    const std::string kept = bvTest::readFile(note);
    ASSERT_TRUE(ended) << bvTest::readFile(errors);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << bvTest::readFile(errors);
    // It did end at the limit, its static objects never destroyed.
    EXPECT_NE(std::string::npos, bvTest::readFile(errors).find("Ending the program with 1 kind(s) of work"))
        << bvTest::readFile(errors);
    ASSERT_NE("", kept);
    boost::system::error_code error;
    EXPECT_FALSE(boost::filesystem::exists(kept, error)) << kept << " was left behind";
    boost::filesystem::remove_all(kept, error);
}

}  // namespace
