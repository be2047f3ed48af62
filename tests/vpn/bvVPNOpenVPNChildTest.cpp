// The OpenVPN process wrapper (real child processes) and the DNS restore that
// follows an OpenVPN that ended without its down script.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNDNSRestore.h"
#include "vpn/bvVPNOpenVPNChild.h"

namespace {

using bvVPN::OpenVPNChild;

bool alive(int pid)
{
    return ::kill(pid, 0) == 0;
}

TEST(OpenVPNChildTest, AChildThatIgnoresSIGTERMIsKilledAndReapedOnce)
{
    // Stands still whatever it is told, as a wedged OpenVPN would.
    bvTest::TempDir dir;
    const boost::filesystem::path ready = dir / "ready";
    OpenVPNChild child("/bin/sh", {"-c", "trap '' TERM; : > " + ready.native() + "; while :; do sleep 1; done"});
    ASSERT_TRUE(child.launch());
    const int pid = child.pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(bvTest::waitUntil([&] { return boost::filesystem::exists(ready); }, 5000));
    EXPECT_FALSE(child.reapWithin(0));
    EXPECT_FALSE(child.hasEnded());

    EXPECT_EQ(child.stop(300), boost::optional<int>(128 + SIGKILL));
    EXPECT_TRUE(child.hasEnded());
    EXPECT_FALSE(alive(pid)) << "reaped, not left a zombie";
    // Already reaped: the status stays, and no signal can reach a reused identifier.
    EXPECT_EQ(child.reapWithin(0), boost::optional<int>(128 + SIGKILL));
    child.signal(SIGKILL);
    EXPECT_EQ(child.pid(), pid);
}

TEST(OpenVPNChildTest, TheEndIsSeenWithoutBlockingAndTheStatusKept)
{
    OpenVPNChild child("/bin/sh", {"-c", "exec sleep 30"});
    ASSERT_TRUE(child.launch());
    EXPECT_FALSE(child.reapWithin(50)) << "still running: only looked";
    child.signal(SIGTERM);
    EXPECT_EQ(child.reapWithin(5000), boost::optional<int>(128 + SIGTERM));

    OpenVPNChild quick("/bin/sh", {"-c", "exit 3"});
    ASSERT_TRUE(quick.launch());
    EXPECT_TRUE(bvTest::waitUntil([&] { return quick.hasEnded(); }, 5000));
    EXPECT_EQ(quick.stop(100), boost::optional<int>(3)) << "an ended child keeps its own status";

    OpenVPNChild missing("/nonexistent/openvpn", {});
    EXPECT_FALSE(missing.launch());
    EXPECT_EQ(missing.pid(), 0);
    EXPECT_FALSE(missing.stop(10));
}

TEST(DNSRestoreTest, TheCopyClientUpSavedIsWrittenBackInPlaceAndRemoved)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: only root-owned copies are restored";
    bvTest::TempDir dir;
    const boost::filesystem::path state = dir / "state";
    boost::filesystem::create_directories(state);
    const boost::filesystem::path resolvConf = dir / "resolv.conf";
    const boost::filesystem::path realFile = dir / "real-resolv.conf";
    bvTest::writeFile(realFile, "# Written by Brevanto VPN for tun0\nnameserver 198.19.0.53\n");
    boost::filesystem::create_symlink(realFile, resolvConf);  // a linked resolv.conf stays a link
    bvTest::writeFile(state / "resolv.conf.tun0", "nameserver 198.18.255.1\n");
    bvTest::writeFile(state / "resolv.conf.new.tun0", "nameserver 198.19.0.53\n");

    bvTest::LogCapture log;
    EXPECT_TRUE(bvVPN::restoreDNSLeftBehind(state, resolvConf));
    EXPECT_EQ(bvTest::readFile(realFile), "nameserver 198.18.255.1\n");
    EXPECT_TRUE(boost::filesystem::is_symlink(resolvConf));
    EXPECT_FALSE(boost::filesystem::exists(state / "resolv.conf.tun0"));
    EXPECT_TRUE(log.contains("vpn", "INFO", "Restored the DNS settings")) << log.dump();

    // client.down ran (nothing saved is left), or the copy is not root's: untouched.
    EXPECT_FALSE(bvVPN::restoreDNSLeftBehind(state, resolvConf));
    bvTest::writeFile(state / "resolv.conf.tun1", "nameserver 203.0.113.66\n");
    ASSERT_EQ(::chown((state / "resolv.conf.tun1").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(bvVPN::restoreDNSLeftBehind(state, resolvConf));
    EXPECT_EQ(bvTest::readFile(realFile), "nameserver 198.18.255.1\n");
    EXPECT_FALSE(bvVPN::restoreDNSLeftBehind(dir / "missing", resolvConf));
}

}  // namespace
