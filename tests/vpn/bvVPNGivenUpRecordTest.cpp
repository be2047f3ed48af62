// A member's child given up on outlives the helper that started it: every later
// life of the helper counts it against that member until it has ended, through a
// record of root's own that names each child by identifier, start time and boot.
// Each life here is a process of its own, as the helper's are.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNGivenUpRecord.h"
#include "vpn/bvVPNMemberProcess.h"
#include "vpn/bvVPNProcessIdentity.h"

namespace {

namespace fs = boost::filesystem;
using bvVPN::GivenUpRecord;
using bvVPN::MemberProcess;

const uid_t kMember = 61641;
const uid_t kOther = 61642;

// Runs `life` in a process of its own (a life of the helper that keeps its
// record in `folder`) and returns its exit status, or -1 when it did not end in
// time. Its parent's children are not its own: it counts them only through the
// record.
int inALife(const fs::path& folder, const std::function<int()>& life)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::string reason;
        MemberProcess::collectAbandoned();  // its parent's: not its to wait for
        ::_exit(MemberProcess::keepRecordIn(folder, reason) ? life() : 100);
    }
    int status = 0;
    const bool ended = bvTest::waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 20000);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// 1 when a life counts a child given up on against `member`, else 0.
int countedInALife(const fs::path& folder, uid_t member)
{
    return inALife(folder, [member] { return MemberProcess::abandonedOf(member) ? 1 : 0; });
}

class GivenUpRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the record is root's alone");
        ::chmod(dir.path().c_str(), 0755);
    }

    // A life that starts a child for `kMember`, gives it up and ends, leaving it
    // running (it ends once `channel`'s other end closes); its pid, or -1.
    pid_t leaveAChildInALife(int channel)
    {
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0) return -1;
        const int status = inALife(record, [&] {
            MemberProcess child(channel, [channel] {
                char byte;
                while (::read(channel, &byte, 1) != 0) {
                }
                ::_exit(0);
            });
            child.chargeTo(kMember);
            child.leave();
            const pid_t pid = child.pid();
            return ::write(report[1], &pid, sizeof pid) == sizeof pid ? 0 : 1;
        });
        ::close(report[1]);
        pid_t pid = -1;
        if (status != 0 || ::read(report[0], &pid, sizeof pid) != sizeof pid) pid = -1;
        ::close(report[0]);
        return pid;
    }

    bvTest::TempDir dir{"bvvpn-given-up"};
    fs::path record = dir / "member-children";
};

// The child left by a life that has ended is counted by the next one against
// its member alone, in a record no one but root may even open; once it ends it
// counts no more, and the record forgets it.
TEST_F(GivenUpRecordTest, AChildLeftByAnEarlierLifeCountsAgainstItsMemberUntilItEnds)
{
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair));
    const pid_t left = leaveAChildInALife(pair[1]);
    ::close(pair[1]);
    ASSERT_LT(0, left);
    EXPECT_EQ(0, ::kill(left, 0)) << "the child did not outlive its life";
    struct stat folder {};
    ASSERT_EQ(0, ::stat(record.c_str(), &folder));
    EXPECT_EQ(0u, folder.st_uid);
    EXPECT_EQ(0700u, folder.st_mode & 07777);

    EXPECT_EQ(1, countedInALife(record, kMember));
    EXPECT_EQ(0, countedInALife(record, kOther));
    EXPECT_EQ(1, countedInALife(record, kMember)) << "counting it once forgot it";

    ::close(pair[0]);  // it ends now
    EXPECT_TRUE(bvTest::waitUntil([&] { return countedInALife(record, kMember) == 0; }));
    EXPECT_EQ("", bvTest::readFile(record / GivenUpRecord::fileName()));
}

// A noted child is this very process, not one that took over its identifier
// later: its start time and its boot must be the noted ones. One that has
// ended, though its parent has not collected it yet (a zombie), runs nothing
// and no longer counts.
TEST_F(GivenUpRecordTest, OnlyTheVeryProcessNotedCounts)
{
    bvVPN::ProcessIdentity running;
    ASSERT_TRUE(bvVPN::ProcessIdentity::of(::getpid(), running));
    int hold[2];
    ASSERT_EQ(0, ::pipe2(hold, O_CLOEXEC));
    const pid_t zombie = ::fork();
    if (zombie == 0) {
        char byte;
        ::close(hold[1]);
        while (::read(hold[0], &byte, 1) != 0) {
        }
        ::_exit(0);
    }
    ::close(hold[0]);
    ASSERT_LT(0, zombie);
    bvVPN::ProcessIdentity ended;
    const bool known = bvVPN::ProcessIdentity::of(zombie, ended);
    ::close(hold[1]);  // it ends now, and stays uncollected until the end of the test
    struct Collect
    {
        pid_t pid;
        ~Collect() { ::waitpid(pid, nullptr, 0); }
    } collect{zombie};
    ASSERT_TRUE(known);
    ASSERT_TRUE(bvTest::waitUntil([&] {
        unsigned long long startTime = 0;
        char state = '?';
        return bvVPN::processStartTime(zombie, startTime, &state) && state == 'Z';
    })) << "the child did not end";
    struct Row
    {
        const char* name;
        std::string boot;
        pid_t pid;
        unsigned long long startTime;
        int counted;
    };
    const Row rows[] = {
        {"the process noted", running.boot, ::getpid(), running.startTime, 1},
        {"a later start time", running.boot, ::getpid(), running.startTime + 1, 0},
        {"an earlier start time", running.boot, ::getpid(), running.startTime - 1, 0},
        {"another boot", "00000000-0000-0000-0000-000000000000", ::getpid(), running.startTime, 0},
        {"the process noted, ended and not collected", ended.boot, zombie, ended.startTime, 0},
    };
    ASSERT_EQ(0, ::mkdir(record.c_str(), 0700));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::writeFile(record / GivenUpRecord::fileName(), row.boot + " " + std::to_string(row.pid) + " " +
                                                                  std::to_string(row.startTime) + " " +
                                                                  std::to_string(kMember) + "\n");
        EXPECT_EQ(row.counted, countedInALife(record, kMember));
        EXPECT_EQ(0, countedInALife(record, kOther));
    }
}

// The record holds at most its limit of children: one more is not noted (its
// own life still counts it), one fewer leaves room for it.
TEST_F(GivenUpRecordTest, TheRecordHoldsAtMostItsLimit)
{
    bvVPN::ProcessIdentity running;
    ASSERT_TRUE(bvVPN::ProcessIdentity::of(::getpid(), running));
    struct Row
    {
        std::size_t noted;  // already, each for a member of its own
        int counted;
    };
    const Row rows[] = {{GivenUpRecord::kMaxChildren - 1, 1}, {GivenUpRecord::kMaxChildren, 0}};
    ASSERT_EQ(0, ::mkdir(record.c_str(), 0700));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.noted) + " noted before");
        std::string text;
        for (std::size_t i = 0; i < row.noted; ++i) text += running.text() + " " + std::to_string(100000 + i) + "\n";
        bvTest::writeFile(record / GivenUpRecord::fileName(), text);
        int pair[2];
        ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair));
        ASSERT_LT(0, leaveAChildInALife(pair[1]));
        ::close(pair[1]);
        EXPECT_EQ(row.counted, countedInALife(record, kMember));
        EXPECT_EQ(1, countedInALife(record, 100000)) << "a child noted earlier was forgotten";
        ::close(pair[0]);
    }
}

}  // namespace
