// The daemon lock: held while it exists, and a failure to take it is logged,
// never thrown.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestLockWaiters.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNDaemonLock.h"

namespace {

namespace fs = boost::filesystem;

// Whether another open file description could take the lock now.
bool lockable(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(DaemonLock, IsHeldExactlyWhileItExists)
{
    bvTest::TempDir dir("bvlock");
    const fs::path folder = dir / "run";
    const fs::path file = bvVPN::DaemonLock::fileFor(folder, "Held");
    {
        bvVPN::DaemonLock lock(folder, "Held");
        ASSERT_TRUE(lock.held());
        EXPECT_FALSE(lockable(file));
        struct stat st {};
        ASSERT_EQ(0, ::stat(folder.c_str(), &st));
        EXPECT_EQ(0u, st.st_mode & 022) << "no one else may write where the lock lives";
    }
    EXPECT_TRUE(lockable(file));
}

TEST(DaemonLock, WhatCannotBeTakenIsLoggedAndNotThrown)
{
    bvTest::TempDir dir("bvlock");
    struct Row
    {
        const char* name;
        const char* lockName;
        void (*plant)(const fs::path& folder);
    };
    const Row rows[] = {
        {"a file where the folder belongs", "Lock", [](const fs::path& folder) { bvTest::writeFile(folder, "x"); }},
        {"a folder others may write to", "Lock",
         [](const fs::path& folder) {
             fs::create_directories(folder);
             ::chmod(folder.c_str(), 0777);
         }},
        {"a link where the lock file belongs", "Lock",
         [](const fs::path& folder) {
             fs::create_directories(folder);
             fs::create_symlink("/etc/hostname", folder / "Lock.lock");
         }},
        {"a name that is a path", "../Lock", [](const fs::path&) {}},
    };
    int i = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = dir / ("case" + std::to_string(i++));
        row.plant(folder);
        bvTest::LogCapture log;
        std::unique_ptr<bvVPN::DaemonLock> lock;
        ASSERT_NO_THROW(lock = std::make_unique<bvVPN::DaemonLock>(folder, row.lockName));
        EXPECT_FALSE(lock->held());
        EXPECT_TRUE(log.contains("vpn", "ERROR", "Could not take the daemon lock")) << log.dump();
    }
}

// Another process's hold on the lock (an open file description of the test's
// own conflicts as one would): the lock is waited for while it lasts, up to the
// limit; past it the service goes on without, saying why.
TEST(DaemonLock, IsWaitedForWhileHeldElsewhereButOnlyUpToItsLimit)
{
    struct Row
    {
        const char* name;
        bool letGo;  // once the lock is waited for
        bool held;
    };
    const Row rows[] = {
        {"let go within the limit", true, true},
        {"held past the limit", false, false},
    };
    bvTest::TempDir dir("bvlock");
    const fs::path folder = dir / "run";
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    const fs::path file = bvVPN::DaemonLock::fileFor(folder, "Busy");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int other = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_LE(0, other);
        ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
        std::thread release;
        if (row.letGo)
            release = std::thread([&] {
                bvTest::waitUntil([] { return bvTest::waitsForALock(::getpid()); }, 10000);
                ::close(other);
            });
        bvTest::LogCapture log;
        const bvVPN::DaemonLock lock(folder, "Busy", std::chrono::milliseconds(row.held ? 30000 : 300));
        if (release.joinable()) release.join();
        EXPECT_EQ(row.held, lock.held());
        EXPECT_EQ(!row.held, log.contains("vpn", "ERROR", "another process still holds it after 300 milliseconds"))
            << log.dump();
        if (!row.held) {
            EXPECT_FALSE(lockable(file)) << "the other process lost its lock";
            ::close(other);
            // Given up on, the wait takes the lock and lets it go as soon as it can.
            EXPECT_TRUE(bvTest::waitUntil([&] { return lockable(file); }, 10000));
        } else {
            EXPECT_FALSE(lockable(file));
        }
    }
}

// The lock is the helper's alone: a program it starts (OpenVPN, an installer)
// holds nothing of it, so it is free once the helper's hold has gone, however
// long that program lives.
TEST(DaemonLock, IsNotPassedOnToAProgramStarted)
{
    bvTest::TempDir dir("bvlock");
    const fs::path folder = dir / "run";
    const fs::path file = bvVPN::DaemonLock::fileFor(folder, "Passed");
    pid_t child = -1;
    {
        const bvVPN::DaemonLock lock(folder, "Passed");
        ASSERT_TRUE(lock.held());
        int started[2];
        ASSERT_EQ(0, ::pipe2(started, O_CLOEXEC));
        child = ::fork();
        if (child == 0) {
            ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(started[1]);
        // The pipe's end closes with the exec: what the child holds now, it holds for good.
        pollfd execed{started[0], POLLIN, 0};
        EXPECT_EQ(1, ::poll(&execed, 1, 10000));
        ::close(started[0]);
    }
    EXPECT_TRUE(lockable(file)) << "the started program holds the lock";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

std::atomic<int> programsOwnWakes{0};
void countProgramsOwnWake(int)
{
    programsOwnWakes.fetch_add(1);
}

// POSIX timers this process has (/proc/self/timers).
int timersOfThisProcess()
{
    std::istringstream timers(bvTest::readFile("/proc/self/timers"));
    int count = 0;
    for (std::string line; std::getline(timers, line);)
        if (line.compare(0, 3, "ID:") == 0) ++count;
    return count;
}

// The wait borrows SIGRTMIN and a timer of its own; however it ends (the lock
// let go, the limit), the program finds its own handler of that signal, its
// signal mask and its timers as they were: a wake left armed would otherwise
// meet the default action, which ends the helper.
TEST(DaemonLock, AWaitLeavesTheProcessAsItFoundIt)
{
    struct Row
    {
        const char* name;
        bool letGo;
    };
    const Row rows[] = {{"let go within the limit", true}, {"held past the limit", false}};
    bvTest::TempDir dir("bvlock");
    const fs::path folder = dir / "run";
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    const fs::path file = bvVPN::DaemonLock::fileFor(folder, "Borrowed");
    struct sigaction programs {};
    programs.sa_handler = countProgramsOwnWake;
    sigemptyset(&programs.sa_mask);
    struct sigaction original {};
    ASSERT_EQ(0, ::sigaction(SIGRTMIN, &programs, &original));
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGRTMIN);
    sigset_t maskBefore;
    ASSERT_EQ(0, ::pthread_sigmask(SIG_BLOCK, &blocked, &maskBefore));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int timersBefore = timersOfThisProcess();
        const int other = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_LE(0, other);
        ASSERT_EQ(0, ::flock(other, LOCK_EX | LOCK_NB));
        std::thread release;
        if (row.letGo)
            release = std::thread([&] {
                bvTest::waitUntil([] { return bvTest::waitsForALock(::getpid()); }, 10000);
                ::close(other);
            });
        {
            const bvVPN::DaemonLock lock(folder, "Borrowed", std::chrono::milliseconds(row.letGo ? 30000 : 300));
            if (release.joinable()) release.join();
            EXPECT_EQ(row.letGo, lock.held());
        }
        if (!row.letGo) ::close(other);

        struct sigaction now {};
        ASSERT_EQ(0, ::sigaction(SIGRTMIN, nullptr, &now));
        EXPECT_EQ(&countProgramsOwnWake, now.sa_handler) << "the program's own handler was not put back";
        sigset_t maskAfter;
        ASSERT_EQ(0, ::pthread_sigmask(SIG_SETMASK, nullptr, &maskAfter));
        EXPECT_EQ(1, sigismember(&maskAfter, SIGRTMIN)) << "the signal mask was not put back";
        EXPECT_EQ(timersBefore, timersOfThisProcess()) << "the wait's timer was left\n"
                                                       << bvTest::readFile("/proc/self/timers");
        EXPECT_EQ(0, programsOwnWakes.load());
    }
    ::pthread_sigmask(SIG_SETMASK, &maskBefore, nullptr);
    ::sigaction(SIGRTMIN, &original, nullptr);
}

}  // namespace
