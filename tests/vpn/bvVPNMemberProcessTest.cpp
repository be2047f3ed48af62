// A child that acts with a member's rights holds nothing of the helper's but
// what it is given, and is waited for only up to a limit: past it, or when its
// owner lets it go, a reaper collects it whenever it ends.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNMemberProcess.h"

namespace {

namespace fs = boost::filesystem;
using Clock = std::chrono::steady_clock;

// Descriptor number to what it names, of process `pid`.
std::map<int, std::string> descriptorsOf(pid_t pid)
{
    std::map<int, std::string> found;
    boost::system::error_code error;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end; !error && it != end;
         it.increment(error)) {
        char target[512] = {};
        if (::readlink(it->path().c_str(), target, sizeof target - 1) >= 0)
            found[std::stoi(it->path().filename().string())] = target;
    }
    return found;
}

// Gone for good: neither running nor left unreaped.
bool reaped(pid_t pid)
{
    return !fs::exists("/proc/" + std::to_string(pid) + "/stat");
}

bool readable(int fd, int timeoutMs)
{
    pollfd waiting{fd, POLLIN, 0};
    return ::poll(&waiting, 1, timeoutMs) == 1;
}

// The helper's own descriptors, below and above the one kept, inherited or
// not on exec alike, a lock among them: the child has none of them; its
// standard three are /dev/null.
TEST(MemberProcess, TheChildHoldsNothingButWhatItKeeps)
{
    const bvTest::TempDir dir("bvvpn-member");
    const int lock = ::open((dir / "lock").c_str(), O_RDWR | O_CREAT, 0600);  // inherited on exec too
    ASSERT_LE(0, lock);
    ASSERT_EQ(0, ::flock(lock, LOCK_EX));
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair));
    const int above = ::fcntl(lock, F_DUPFD, pair[1] + 10);
    ASSERT_LT(pair[1], above);
    struct Row
    {
        const char* name;
        int keep;
    };
    const Row rows[] = {{"keeping its channel", pair[1]}, {"keeping nothing", -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int channel = pair[1];
        bvVPN::MemberProcess child(row.keep, [channel] {
            // Told through what it holds, or seen in its descriptors.
            (void)!::write(channel, "r", 1);
            for (;;) ::pause();
        });
        ASSERT_TRUE(child.started());
        std::map<int, std::string> expected{{0, "/dev/null"}, {1, "/dev/null"}, {2, "/dev/null"}};
        if (row.keep >= 0) {
            ASSERT_TRUE(readable(pair[0], 10000));
            char byte = 0;
            ASSERT_EQ(1, ::read(pair[0], &byte, 1));
            expected[row.keep] = descriptorsOf(::getpid())[row.keep];
        }
        std::map<int, std::string> held;
        EXPECT_TRUE(bvTest::waitUntil(
            [&] {
                held = descriptorsOf(child.pid());
                return held == expected;
            },
            10000));
        EXPECT_EQ(expected, held);
    }
    ::close(above);
    ::close(pair[0]);
    ::close(pair[1]);
    ::close(lock);
}

// A descriptor numbered above the soft descriptor limit (opened before the
// limit was lowered) is the helper's too: the child has it no more than any
// other, though counting up to the limit would never reach it.
TEST(MemberProcess, TheChildHoldsNoDescriptorAboveTheLimit)
{
    rlimit limit{};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_NOFILE, &limit));
    ASSERT_LE(1024u, limit.rlim_cur);
    const int high = ::fcntl(1, F_DUPFD_CLOEXEC, 900);
    ASSERT_LE(900, high);
    rlimit lowered = limit;
    lowered.rlim_cur = 512;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &lowered));
    pid_t pid = -1;
    {
        bvVPN::MemberProcess child(-1, [] {
            for (;;) ::pause();
        });
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ASSERT_TRUE(child.started());
        pid = child.pid();
        const std::map<int, std::string> expected{{0, "/dev/null"}, {1, "/dev/null"}, {2, "/dev/null"}};
        std::map<int, std::string> held;
        EXPECT_TRUE(bvTest::waitUntil(
            [&] {
                held = descriptorsOf(pid);
                return held == expected;
            },
            10000));
        EXPECT_EQ(expected, held);
    }
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::close(high);
}

// Waiting ends when the child does, with its status, or at the limit; one not
// ended by then is killed, one let go goes on; either is collected once it ends
// (the next member process's start or end collects it, no thread waits for it).
TEST(MemberProcess, IsWaitedForUpToItsLimitAndCollectedAfterwards)
{
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair));
    const int channel = pair[1];
    // Ends with status 3 once its channel closes.
    const auto body = [channel] {
        char byte;
        while (::read(channel, &byte, 1) != 0) {
        }
        ::_exit(3);
    };

    pid_t pid = -1;
    {
        bvVPN::MemberProcess child(channel, body);
        pid = child.pid();
        int status = -1;
        EXPECT_FALSE(child.waitUntil(Clock::now() + std::chrono::milliseconds(100), status));
    }
    const auto collected = [&] {
        bvVPN::MemberProcess::collectAbandoned();
        return reaped(pid);
    };
    EXPECT_TRUE(bvTest::waitUntil(collected, 10000)) << "killed, it is not collected";

    {
        bvVPN::MemberProcess child(channel, body);
        pid = child.pid();
        child.leave();
    }
    EXPECT_EQ(0, ::kill(pid, 0)) << "let go, it was ended";
    EXPECT_FALSE(reaped(pid));
    ::close(pair[0]);  // it ends now
    EXPECT_TRUE(bvTest::waitUntil(collected, 10000)) << "let go, it is not collected";

    bvVPN::MemberProcess child(-1, [] { ::_exit(3); });
    int status = -1;
    ASSERT_TRUE(child.waitUntil(Clock::now() + std::chrono::seconds(30), status));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(3, WEXITSTATUS(status));
    ::close(pair[1]);
}

// A child given up on counts against the member it was charged to for as long
// as it is not collected, whether it was let go or given up past its limit in a
// file system that never answers (where SIGKILL does not end it); once it has
// ended and is collected it counts no more. Other members are never charged.
TEST(MemberProcess, AChildGivenUpCountsAgainstItsMemberUntilItIsCollected)
{
    const uid_t member = 61631;
    const uid_t other = 61632;
    {
        SCOPED_TRACE("let go");
        int pair[2];
        ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair));
        const int channel = pair[1];
        {
            bvVPN::MemberProcess child(channel, [channel] {
                char byte;
                while (::read(channel, &byte, 1) != 0) {
                }
                ::_exit(0);
            });
            child.chargeTo(member);
            child.leave();
        }
        EXPECT_TRUE(bvVPN::MemberProcess::abandonedOf(member));
        EXPECT_FALSE(bvVPN::MemberProcess::abandonedOf(other));
        ::close(pair[0]);  // it ends now
        ::close(pair[1]);
        EXPECT_TRUE(bvTest::waitUntil([&] { return !bvVPN::MemberProcess::abandonedOf(member); }, 10000));
    }
    {
        SCOPED_TRACE("given up in a file system that never answers");
        BV_REQUIRE_ROOT("mounts");
        const bvTest::TempDir dir("bvvpn-member-charged");
        fs::create_directories(dir / "fz");
        bvTest::NeverAnsweringMount mount(dir / "fz", S_IFDIR | 0755, member, member,
                                          {/*allowOther=*/true, /*readsRequests=*/true});
        BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());
        const std::string space = mount.namespaceFile();
        const std::string inside = (dir / "fz" / "package").native();
        {
            bvVPN::MemberProcess child(-1, [&] {
                const int fd = ::open(space.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0 || ::syscall(SYS_setns, fd, CLONE_NEWNS) != 0) ::_exit(1);
                struct stat st {};
                ::syscall(SYS_newfstatat, AT_FDCWD, inside.c_str(), &st, 0);
                ::_exit(0);
            });
            child.chargeTo(member);
            ASSERT_TRUE(mount.waitForRequest(10000)) << "the child never asked the file system";
            int status = 0;
            EXPECT_FALSE(child.waitUntil(Clock::now() + std::chrono::milliseconds(100), status));
        }
        EXPECT_TRUE(bvVPN::MemberProcess::abandonedOf(member)) << "killed, it still lives";
        EXPECT_FALSE(bvVPN::MemberProcess::abandonedOf(other));
        mount.abort();
        EXPECT_TRUE(bvTest::waitUntil([&] { return !bvVPN::MemberProcess::abandonedOf(member); }, 10000));
    }
}

}  // namespace
