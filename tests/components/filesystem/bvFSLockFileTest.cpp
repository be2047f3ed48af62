/*
 * Tests bvFS::LockFile. The lock shuts out a second process and a second object in the same
 * process. It is released when the object goes or when its holder is killed. It creates a missing
 * file 0600 whatever the umask and leaves an existing file's content and mode alone. Links are
 * refused, exec'd children inherit no descriptor, and retry neither leaks descriptors nor gives up
 * a lock already held. Holder runs the helper program given by BV_LOCK_HOLDER, which prints one
 * status line and keeps the lock until its standard input closes. ClientLock runs that helper in
 * --client mode as another uid with a cleared environment, to check which path the client's own
 * lock ends up at. Tests that plant files for other users or switch user are guarded by
 * BV_REQUIRE_ROOT.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "components/filesystem/bvFSLockFile.h"
#include "tests/components/filesystem/bvFSTestFiles.h"
#include "tests/fixtures/bvTestFixtureProcess.h"
#include "application/bvAPPInitLogging.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestReachable.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;
using bvFSTest::kNobody;
using bvFSTest::modeOf;

// The errorString a LockFile gives when another holder has the lock. The helper prints it after
// "failed: ".
const char* const kAlreadyRunning = "The application is already running.";

// A second process holding the lock, as another running client would.
class Holder
{
public:
    // The helper gets the lock path as its only argument.
    explicit Holder(const fs::path& lockPath) : m_process({BV_LOCK_HOLDER, lockPath.string()}) {}
    std::string status() { return m_process.readLine(); }
    // SIGKILL gives the helper no chance to unlock, so a later successful lock shows the lock ends
    // with the process's descriptors.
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
    // umask returns the previous mask; it is kept for the destructor.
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
    // Waiting for "locked" first means the attempt below cannot start before the helper holds the
    // lock.
    ASSERT_EQ("locked", holder.status());

    {
        bvTest::LogCapture log;
        bvFS::LockFile second(path.string());
        EXPECT_TRUE(second.failed());
        EXPECT_EQ(kAlreadyRunning, second.errorString());
        const auto errors = log.find("", "filesystem", "ERROR");
        ASSERT_EQ(1u, errors.size()) << log.dump();
        // rfind with position 0 returns 0 only when the message starts with "lock error code: ".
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
        // A second process is refused while first is alive; it stops when the scope ends, just as
        // first does.
        Holder refused(path);
        EXPECT_EQ(std::string("failed: ") + kAlreadyRunning, refused.status());
    }
    Holder holder(path);
    EXPECT_EQ("locked", holder.status());
    // Releasing the lock does not delete the file; the next holder reuses it.
    EXPECT_TRUE(fs::exists(path)) << "the file stays on disk";
}

TEST(LockFile, SecondObjectInOneProcessFails)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    // Both objects live in one process, so the lock is held per object, not per process.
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
    // Content and mode are unchanged, so taking the lock neither truncates nor rewrites an
    // existing file.
    EXPECT_EQ("left by an earlier run\n", bvTest::readFile(path));
    EXPECT_EQ(0600u, modeOf(path));
}

TEST(LockFile, MissingFileIsCreatedPrivateWhateverTheUmask)
{
    bvTest::TempDir dir("bvlock");
    const fs::path path = dir / "Brevanto.lock";
    // With umask 0 a file gets exactly the mode its creator asks for, so 0600 here is what
    // LockFile itself asks for.
    ScopedUmask mask(0);
    bvFS::LockFile lock(path.string());
    EXPECT_FALSE(lock.failed()) << lock.errorString();
    EXPECT_EQ(0600u, modeOf(path));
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
    // Each row prepares the folder and returns the lock path to use. The expected text is "Could
    // not open the lock file \"<path>\": " followed by the system's message for the error. For
    // both link rows that message is the one for ELOOP.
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
        // Only the dangling-link row could create nowhere, by opening through the link with
        // create. In the other rows it is absent anyway.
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
    // The link was refused without the lock landing on its target, so the target can still be
    // locked.
    EXPECT_FALSE(target.failed()) << "the link's target must not have been locked";
}

// True when any open descriptor of the process refers to `path`.
bool holdsDescriptorOf(pid_t pid, const fs::path& path)
{
    // The error-code forms stop the walk quietly when the process is gone or its fd folder cannot
    // be read, giving false instead of throwing.
    boost::system::error_code error;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end; !error && it != end;
         it.increment(error)) {
        // Each fd entry is a link whose text is the path the descriptor refers to. An entry that
        // cannot be read gives an empty path and never matches.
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
    // This first proves the test process does hold a descriptor on the file, so the false expected
    // later means something.
    ASSERT_TRUE(holdsDescriptorOf(::getpid(), path));

    // A plain fork and exec that closes nothing, as a careless launcher would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // PR_SET_PDEATHSIG kills the child if the test dies first. The _exit(127) runs only when execl
    // fails.
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The process name turns to "sleep" only once exec has happened. Descriptors without
    // close-on-exec survive that point and are looked for after it.
    const bool execed = bvTest::waitUntil([&] {
        return bvTest::readFile("/proc/" + std::to_string(child) + "/comm") == "sleep\n";
    }, 10000);
    // The child is inspected, then killed and reaped before any assertion, so a failure leaves no
    // child behind.
    const bool inherited = holdsDescriptorOf(child, path);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(execed);
    EXPECT_FALSE(inherited);
}

// What someone else can leave at the lock's path; each is refused at once, and
// a FIFO never holds the program up.
TEST(LockFile, OnlyTheUsersOwnRegularFileIsLocked)
{
    BV_REQUIRE_ROOT("gives the planted files to another user");
    struct Row
    {
        const char* name;
        std::function<void(const fs::path& path)> plant;
    };
    // Every row expects the same refusal. The helper runs as root, so a file owned by kNobody is
    // not its own, and root's own FIFO and folder are not regular files.
    const Row rows[] = {
        {"FIFO", [](const fs::path& path) { ASSERT_EQ(0, ::mkfifo(path.c_str(), 0666)); }},
        {"folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"another user's file", [](const fs::path& path) {
             bvTest::writeFile(path, "");
             ASSERT_EQ(0, ::chown(path.c_str(), kNobody, kNobody));
             ASSERT_EQ(0, ::chmod(path.c_str(), 0644));
         }},
        {"another user's FIFO", [](const fs::path& path) {
             ASSERT_EQ(0, ::mkfifo(path.c_str(), 0666));
             ASSERT_EQ(0, ::chown(path.c_str(), kNobody, kNobody));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir dir("bvlock");
        const fs::path path = dir / "Brevanto.lock";
        row.plant(path);
        Holder holder(path);
        std::string status;
        // readLine throws when the helper gives no line, for example if it blocks opening a FIFO.
        // The text of the throw goes into status, so the failed comparison shows it.
        try {
            status = holder.status();
        } catch (const std::exception& error) {
            status = std::string("no answer: ") + error.what();
        }
        EXPECT_EQ("failed: Could not use the lock file \"" + path.string() + "\": it is not a file of your own.",
                  status);
    }
}

// The client's own lock as its start-up finds it, for a user with no account
// entry (only the uid matters), while another account has planted something at
// the machine-wide lock path every user may write.
class ClientLock
{
public:
    static constexpr uid_t kUser = 65533;

    // m_dir is opened to 0755 so kUser can reach home and runtime, both of which are given to
    // kUser at 0700. The user folder above home is given to kUser too. A failure throws and ends
    // the test as an error.
    ClientLock() : m_dir("bvclientlock")
    {
        ::chmod(m_dir.path().c_str(), 0755);
        for (const fs::path& folder : {home(), runtime()}) {
            fs::create_directories(folder);
            if (::chown(folder.c_str(), kUser, kUser) != 0 || ::chmod(folder.c_str(), 0700) != 0)
                throw std::runtime_error("cannot give " + folder.string() + " to the user");
        }
        ::chown(home().parent_path().c_str(), kUser, kUser);
    }

    fs::path home() const { return m_dir / "user/home"; }
    fs::path runtime() const { return m_dir / "user/runtime"; }

    // The client's lock taken as the user with only the given environment: its
    // holder's first line, or what went wrong.
    std::string take(const std::vector<std::string>& environment)
    {
        std::vector<std::string> argv = bvTest::checkoutReachableByAll();
        // setpriv switches the real and effective uid and gid to kUser and drops the extra groups.
        // env -i then clears the environment, so only the variables in environment reach the
        // helper.
        argv.insert(argv.end(), {"setpriv", "--reuid=" + std::to_string(kUser),
                                 "--regid=" + std::to_string(kUser), "--clear-groups", "env", "-i"});
        argv.insert(argv.end(), environment.begin(), environment.end());
        argv.push_back(BV_LOCK_HOLDER);
        argv.push_back("--client");
        // Kept in a member so the helper keeps the lock until this ClientLock goes. A second take
        // replaces it.
        m_holder = std::make_unique<bvTest::FixtureProcess>(argv);
        try {
            return m_holder->readLine(5000);
        } catch (const std::exception& error) {
            return std::string("no answer: ") + error.what();
        }
    }

private:
    // m_dir is declared before m_holder, so the helper is stopped before its folder is removed.
    bvTest::TempDir m_dir;
    std::unique_ptr<bvTest::FixtureProcess> m_holder;
};

// Removes what a row planted at the shared path, also when the row fails.
class Planted
{
public:
    explicit Planted(const fs::path& path) : m_path(path) {}
    ~Planted()
    {
        boost::system::error_code ignored;
        // The error-code form keeps the destructor from throwing. remove_all on a link removes the
        // link itself, not what it points to.
        fs::remove_all(m_path, ignored);
    }

private:
    fs::path m_path;
};

TEST(ClientLockFile, NothingAnotherAccountPlantsInTheSharedLockFolderStopsTheClient)
{
    BV_REQUIRE_ROOT("plants files as another user and runs the client as a third");
    const fs::path shared = "/run/lock/Brevanto.lock";
    boost::system::error_code error;
    // symlink_status counts a dangling link at the path as existing too.
    if (fs::exists(fs::symlink_status(shared, error)))
        GTEST_SKIP() << shared << " exists already; it is not this test's to remove";
    const std::vector<std::string> asNobody{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    struct Row
    {
        const char* name;
        std::function<void()> plant;
        bool hold;
    };
    // Only the first row keeps a process of another account holding the planted file locked while
    // the client starts. In every row the client must still lock in its runtime folder.
    const Row rows[] = {
        {"file held locked", [&] { bvTest::writeFile(shared, ""); }, true},
        {"FIFO", [&] { ASSERT_EQ(0, ::mkfifo(shared.c_str(), 0644)); }, false},
        {"link", [&] { fs::create_symlink("/run/lock/nowhere", shared); }, false},
        {"0600 file", [&] {
             bvTest::writeFile(shared, "");
             ASSERT_EQ(0, ::chmod(shared.c_str(), 0600));
         }, false},
        {"folder", [&] { fs::create_directory(shared); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Planted planted(shared);
        row.plant();
        // lchown gives the planted item to kNobody; for the link row that is the link itself, not
        // its missing target.
        ASSERT_EQ(0, ::lchown(shared.c_str(), kNobody, kNobody));
        std::unique_ptr<bvTest::FixtureProcess> holder;
        if (row.hold) {
            std::vector<std::string> argv = asNobody;
            argv.push_back("flock");
            argv.push_back(shared.string());
            argv.push_back("-c");
            argv.push_back("echo held; exec cat");
            // flock takes the lock, prints "held", then cat keeps it until its input closes. The
            // client starts only after "held" is read.
            holder = std::make_unique<bvTest::FixtureProcess>(argv);
            ASSERT_EQ("held", holder->readLine(5000));
        }
        ClientLock client;
        EXPECT_EQ("locked " + (client.runtime() / "Brevanto.lock").string(),
                  client.take({"HOME=" + client.home().string(), "XDG_RUNTIME_DIR=" + client.runtime().string()}));
    }
}

TEST(ClientLockFile, WithoutAPrivateRuntimeFolderTheLockGoesToAPrivateFolderInTheUsersCache)
{
    BV_REQUIRE_ROOT("runs the client as another user");
    struct Row
    {
        const char* name;
        std::function<std::string(const ClientLock&)> runtimeSetting;
    };
    const Row rows[] = {
        {"no runtime folder", [](const ClientLock&) { return std::string(); }},
        {"a folder every user may write", [](const ClientLock&) { return std::string("XDG_RUNTIME_DIR=/run/lock"); }},
        {"a runtime folder others may enter", [](const ClientLock& c) {
             ::chmod(c.runtime().c_str(), 0755);
             return "XDG_RUNTIME_DIR=" + c.runtime().string();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClientLock client;
        std::vector<std::string> environment{"HOME=" + client.home().string()};
        const std::string runtime = row.runtimeSetting(client);
        // An empty setting leaves XDG_RUNTIME_DIR out completely, since env -i passes on nothing
        // else.
        if (!runtime.empty()) environment.push_back(runtime);
        const fs::path folder = client.home() / ".cache" / ("com.brevanto." + std::string(bvAPP::code())) / "lock";
        EXPECT_EQ("locked " + (folder / "Brevanto.lock").string(), client.take(environment));
        struct stat st {};
        // lstat, so a link at the folder's place would be seen rather than followed. 07777 also
        // keeps the setuid, setgid and sticky bits, so the mode must be exactly 0700.
        ASSERT_EQ(0, ::lstat(folder.c_str(), &st));
        EXPECT_EQ(ClientLock::kUser, st.st_uid);
        EXPECT_EQ(0700u, st.st_mode & 07777);
    }
}

// Counts the entries of /proc/self/fd, the iterator's own descriptor included. That adds the same
// one to every count, so two counts can be compared.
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
    // Counted after the failed first attempt. Three more failed retries must leave the count
    // unchanged.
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
    // A retry by the object that already holds the lock keeps holding it, and others are still
    // refused.
    lock.retry();
    EXPECT_FALSE(lock.failed()) << lock.errorString();
    EXPECT_TRUE(bvFS::LockFile(path.string()).failed());
}

}  // namespace
