// A fatal error reported by OpenVPN reaches the helper's log with its text and
// every client as a fatal-error notification. OpenVPN is a stand-in that
// reports the error as soon as it reaches the management channel. Needs root.
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNStartCommand.h"

namespace {

namespace fs = boost::filesystem;
using bvDMNTest::Client;
using Notification = bvVPN::ConnectionStateNotificationCommand;

// The notification types a client receives until `type` arrives or nothing more does.
bool receivesType(Client& client, int type)
{
    for (int i = 0; i < 10; ++i) {
        const auto notification = boost::dynamic_pointer_cast<Notification>(client.receive(20000));
        if (!notification) return false;
        if (notification->type() == type) return true;
    }
    return false;
}

TEST(HelperFatalError, IsLoggedWithItsTextAndEveryClientHearsIt)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the helper runs only root-owned programs";
    bvTest::TempDir dir("bvdmn-fatal");
    const bvDMNTest::HelperTree tree(dir.path());
    const fs::path pki = dir / "pki";
    fs::create_directories(pki);
    bvTest::writeFile(pki / "ca.crt", "");
    bvDMNTest::HelperProcess::Options options;
    options.dataFolder = dir / "data";
    fs::create_directories(options.dataFolder);
    bvVPNRoad::installHelperData(options.dataFolder, pki);
    options.openVPN = BV_TEST_OPENVPN_STAND_IN;
    bvDMNTest::HelperProcess helper(tree, options);

    Client first(tree.socket);
    Client second(tree.socket);
    bvVPN::StartCommand start;
    start.addRemoteServer(bvNET::Endpoint(bvNET::IPv4Address::fromString("198.18.0.1"), 1194, bvNET::IPProtocol::UDP));
    start.setCredentials(bvVPN::User(bvVPN::User::UserID("dev-1"), bvVPN::User::Password("pw")));
    first.send(start);

    EXPECT_TRUE(receivesType(first, Notification::FatalError)) << helper.log();
    EXPECT_TRUE(receivesType(second, Notification::FatalError)) << helper.log();
    EXPECT_TRUE(helper.waitForLog(
        "ERROR daemon - VPN Fatal Error:Cannot open TUN/TAP dev /dev/net/tun: No such device (errno=19)"))
        << helper.log();
}

}  // namespace
