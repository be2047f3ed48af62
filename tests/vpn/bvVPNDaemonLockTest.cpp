// The daemon lock: held while it exists, and a failure to take it is logged,
// never thrown.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
