#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSLockFile.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;

const char* const kAlreadyRunning = "The application is already running.";
const uid_t kNobody = 65534;

mode_t modeOf(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// A second process holding the lock, as another running client would.
class Holder
{
public:
    explicit Holder(const fs::path& lockPath) : m_process({BV_LOCK_HOLDER, lockPath.string()}) {}
    std::string status() { return m_process.readLine(); }
    void kill()
    {
        ::kill(m_process.pid(), SIGKILL);
        m_process.stop();  // reaps it: its descriptors are closed by then
    }

private:
    bvTest::FixtureProcess m_process;
};

// Restores the process's file-creation mask.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }

private:
    mode_t m_old;
};

TEST(LockFile, SecondProcessIsToldTheApplicationIsRunningUntilTheHolderIsKilled)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    Holder holder(path);
    ASSERT_EQ("locked", holder.status());

    {
        bvTest::LogCapture log;
        bvFS::LockFile second(path.string());
        EXPECT_TRUE(second.failed());
        EXPECT_EQ(kAlreadyRunning, second.errorString());
        const auto errors = log.find("", "filesystem", "ERROR");
        ASSERT_EQ(1u, errors.size()) << log.dump();
        EXPECT_EQ(0u, errors[0].message.rfind("lock error code: ", 0)) << errors[0].message;
    }

    holder.kill();
    bvFS::LockFile next(path.string());
    EXPECT_FALSE(next.failed()) << next.errorString();
    EXPECT_EQ("", next.errorString());
}

TEST(LockFile, ReleasedWhenTheObjectGoes)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    {
        bvFS::LockFile first(path.string());
        ASSERT_FALSE(first.failed());
        Holder refused(path);
        EXPECT_EQ(std::string("failed: ") + kAlreadyRunning, refused.status());
    }
    Holder holder(path);
    EXPECT_EQ("locked", holder.status());
    EXPECT_TRUE(fs::exists(path)) << "the file stays on disk";
}

TEST(LockFile, SecondObjectInOneProcessFails)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    bvFS::LockFile first(path.string());
    bvFS::LockFile second(path.string());
    EXPECT_FALSE(first.failed());
    EXPECT_TRUE(second.failed());
    EXPECT_EQ(kAlreadyRunning, second.errorString());
}

TEST(LockFile, ExistingUnlockedFileIsReusedUnchanged)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    bvTest::writeFile(path, "left by an earlier run\n");
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
    {
        bvFS::LockFile lock(path.string());
        EXPECT_FALSE(lock.failed()) << lock.errorString();
    }
    EXPECT_EQ("left by an earlier run\n", bvTest::readFile(path));
    EXPECT_EQ(0600u, modeOf(path));
}

TEST(LockFile, MissingFileIsCreatedReadableByAllWhateverTheUmask)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    ScopedUmask mask(077);
    bvFS::LockFile lock(path.string());
    EXPECT_FALSE(lock.failed()) << lock.errorString();
    EXPECT_EQ(0644u, modeOf(path));
    EXPECT_EQ(0u, fs::file_size(path));
}

TEST(LockFile, OpenFailuresNameThePathAndTheSystemError)
{
    struct Row
    {
        const char* name;
        std::function<fs::path(const fs::path& dir)> prepare;
        const char* systemText;
    };
    const Row rows[] = {
        {"missing folder", [](const fs::path& dir) { return dir / "absent" / "Brevanto.lock"; },
         "No such file or directory"},
        {"link at the path", [](const fs::path& dir) {
             bvTest::writeFile(dir / "target", "");
             fs::create_symlink(dir / "target", dir / "Brevanto.lock");
             return dir / "Brevanto.lock";
         },
         "Too many levels of symbolic links"},
        {"dangling link at the path", [](const fs::path& dir) {
             fs::create_symlink(dir / "nowhere", dir / "Brevanto.lock");
             return dir / "Brevanto.lock";
         },
         "Too many levels of symbolic links"},
    };
    for (const Row& row : rows) {
        bvTest::TempDir dir("bvlock");
        const fs::path path = row.prepare(dir.path());
        bvTest::LogCapture log;
        bvFS::LockFile lock(path.string());
        EXPECT_TRUE(lock.failed()) << row.name;
        EXPECT_EQ("Could not open the lock file \"" + path.string() + "\": " + row.systemText, lock.errorString())
            << row.name;
        EXPECT_EQ(1u, log.find("", "filesystem", "ERROR").size()) << row.name << "\n" << log.dump();
        EXPECT_FALSE(fs::exists(dir / "nowhere")) << row.name << ": a link was followed to create its target";
    }
}

TEST(LockFile, LinkedTargetIsNotLocked)
{
    bvTest::TempDir dir("bvlock");
    bvTest::writeFile(dir / "target", "");
    fs::create_symlink(dir / "target", dir / "Brevanto.lock");
    bvFS::LockFile viaLink((dir / "Brevanto.lock").string());
    ASSERT_TRUE(viaLink.failed());
    bvFS::LockFile target((dir / "target").string());
    EXPECT_FALSE(target.failed()) << "the link's target must not have been locked";
}

// True when any open descriptor of the process refers to `path`.
bool holdsDescriptorOf(pid_t pid, const fs::path& path)
{
    boost::system::error_code error;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end; !error && it != end;
         it.increment(error)) {
        if (fs::read_symlink(it->path(), error) == path)
            return true;
    }
    return false;
}

TEST(LockFile, ChildStartedWithExecHoldsNoDescriptor)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    bvFS::LockFile lock(path.string());
    ASSERT_FALSE(lock.failed());
    ASSERT_TRUE(holdsDescriptorOf(::getpid(), path));

    // A plain fork and exec that closes nothing, as a careless launcher would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const bool execed = bvTest::waitUntil([&] {
        return bvTest::readFile("/proc/" + std::to_string(child) + "/comm") == "sleep\n";
    }, 10000);
    const bool inherited = holdsDescriptorOf(child, path);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(execed);
    EXPECT_FALSE(inherited);
}

TEST(LockFile, AnotherUsersFileInAStickyFolderIsLocked)
{
    BV_REQUIRE_ROOT("to give the file to another user");
    bvTest::TempDir dir("bvlock");
    ASSERT_EQ(0, ::chmod(dir.path().c_str(), 01777));
    const fs::path path = dir / "Brevanto.lock";
    bvTest::writeFile(path, "");
    ASSERT_EQ(0, ::chown(path.c_str(), kNobody, kNobody));
    ASSERT_EQ(0, ::chmod(path.c_str(), 0644));

    bvFS::LockFile lock(path.string());
    EXPECT_FALSE(lock.failed()) << lock.errorString();
}

size_t openDescriptors()
{
    size_t count = 0;
    for (fs::directory_iterator it("/proc/self/fd"), end; it != end; ++it)
        ++count;
    return count;
}

TEST(LockFile, RetryTakesTheLockOnceTheHolderIsGoneWithoutKeepingOldDescriptors)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    Holder holder(path);
    ASSERT_EQ("locked", holder.status());

    bvFS::LockFile lock(path.string());
    ASSERT_TRUE(lock.failed());
    const size_t descriptors = openDescriptors();
    for (int i = 0; i < 3; ++i)
        lock.retry();
    EXPECT_TRUE(lock.failed());
    EXPECT_EQ(kAlreadyRunning, lock.errorString());
    EXPECT_EQ(descriptors, openDescriptors());

    holder.kill();
    lock.retry();
    EXPECT_FALSE(lock.failed()) << lock.errorString();
    EXPECT_EQ("", lock.errorString());
    // Held for real: another attempt is refused, and a retry of the holder keeps it.
    EXPECT_TRUE(bvFS::LockFile(path.string()).failed());
    lock.retry();
    EXPECT_FALSE(lock.failed()) << lock.errorString();
    EXPECT_TRUE(bvFS::LockFile(path.string()).failed());
}

}  // namespace
