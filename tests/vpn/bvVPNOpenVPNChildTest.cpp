// The OpenVPN process wrapper (real child processes).
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNOpenVPNChild.h"

namespace {

using bvVPN::OpenVPNChild;

// Signal 0 only tests existence; a zombie still exists, so false means the process has been
// reaped.
bool alive(int pid)
{
    return ::kill(pid, 0) == 0;
}

TEST(OpenVPNChildTest, AChildThatIgnoresSIGTERMIsKilledAndReapedOnce)
{
    // Stands still whatever it is told, as a wedged OpenVPN would.
    bvTest::TempDir dir;
    const boost::filesystem::path ready = dir / "ready";
    // The ready file is written only after the trap is set, so waiting for it keeps SIGTERM from
    // arriving while the shell still obeys it.
    OpenVPNChild child("/bin/sh", {"-c", "trap '' TERM; : > " + ready.native() + "; while :; do sleep 1; done"});
    ASSERT_TRUE(child.launch());
    const int pid = child.pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(bvTest::waitUntil([&] { return boost::filesystem::exists(ready); }, 5000));
    // A zero wait only looks, giving an empty result while the child runs.
    EXPECT_FALSE(child.reapWithin(0));
    EXPECT_FALSE(child.hasEnded());

    // SIGTERM is ignored, so once the 300 ms grace has passed it is killed: 128 + 9 = 137.
    EXPECT_EQ(child.stop(300), boost::optional<int>(128 + SIGKILL));
    EXPECT_TRUE(child.hasEnded());
    EXPECT_FALSE(alive(pid)) << "reaped, not left a zombie";
    // Already reaped: the status stays, and no signal can reach a reused identifier.
    EXPECT_EQ(child.reapWithin(0), boost::optional<int>(128 + SIGKILL));
    // Sent after the reap, this must reach nothing, while pid() still reports the old identifier.
    child.signal(SIGKILL);
    EXPECT_EQ(child.pid(), pid);
}

TEST(OpenVPNChildTest, TheEndIsSeenWithoutBlockingAndTheStatusKept)
{
    OpenVPNChild child("/bin/sh", {"-c", "exec sleep 30"});
    ASSERT_TRUE(child.launch());
    EXPECT_FALSE(child.reapWithin(50)) << "still running: only looked";
    child.signal(SIGTERM);
    // Ended by SIGTERM: 128 + 15 = 143.
    EXPECT_EQ(child.reapWithin(5000), boost::optional<int>(128 + SIGTERM));

    OpenVPNChild quick("/bin/sh", {"-c", "exit 3"});
    ASSERT_TRUE(quick.launch());
    EXPECT_TRUE(bvTest::waitUntil([&] { return quick.hasEnded(); }, 5000));
    EXPECT_EQ(quick.stop(100), boost::optional<int>(3)) << "an ended child keeps its own status";

    OpenVPNChild missing("/nonexistent/openvpn", {});
    // Launching a missing executable fails, leaves pid() at 0, and stop has no status to give.
    EXPECT_FALSE(missing.launch());
    EXPECT_EQ(missing.pid(), 0);
    EXPECT_FALSE(missing.stop(10));
}

}  // namespace
