// The helper of a test keeps its DNS state in the test's own folder and restores
// into a resolver file of the test's own: what an attempt's end restores is read
// there, never in the machine's /run/brevanto-vpn, and written there, never over
// the machine's /etc/resolv.conf.
#include <sys/stat.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/update_package/bvPKGDigest.h"
#include "tests/daemon/bvDMNDataFolder.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNStartCommand.h"

namespace {

namespace fs = boost::filesystem;
using namespace bvDMNTest;
using Notification = bvVPN::ConnectionStateNotificationCommand;

TEST(HelperDNSState, AnAttemptsEndReadsTheCopiesInTheFolderItsSettingNames)
{
    BV_REQUIRE_ROOT("the helper runs only a root-owned OpenVPN");
    bvTest::TempDir dir("bvdmn-dns");
    const HelperTree tree(dir.path());
    HelperProcess::Options options = scriptedOpenVPN(dir / "data", dir / "openvpn", "exit 1");
    options.resolvConf = dir / "resolv.conf";
    const std::string machinesBefore = bvTest::readFile("/etc/resolv.conf");
    HelperProcess helper(tree, options);

    // A copy a tunnel that is gone took from the helper's resolver file, which
    // still holds what that tunnel wrote: it goes back there.
    bvTest::writeFile(options.resolvConf, "nameserver 198.19.0.53\n");
    struct stat st {};
    ASSERT_EQ(0, ::stat(options.resolvConf.c_str(), &st));
    const fs::path copy = tree.dnsState / "resolv.conf.bvgone0";
    bvTest::writeFile(copy, "brevanto-vpn-backup bvgone0 " + std::to_string(st.st_dev) + " " +
                                std::to_string(st.st_ino) + " " +
                                bvPKG::sha256Hex(bvTest::readFile(options.resolvConf)) + "\nnameserver 198.18.255.2\n");

    Client client(tree.socket);
    client.send(bvAPP::RestoreStateCommand());
    bvTest::writeFile(tree.cache / "client" / "0" / "cipher.ovpn",
                      "tls-cipher TLS-ECDHE-RSA-WITH-AES-256-GCM-SHA384\nauth SHA1\n");
    bvVPN::StartCommand start;
    start.addRemoteServer(bvNET::Endpoint(bvNET::IPv4Address::fromString("127.0.0.1"), 1194, bvNET::IPProtocol::UDP));
    start.setCredentials(bvVPN::User(bvVPN::User::UserID("dev-1234"), bvVPN::User::Password("pw")));
    client.send(start);
    bool stopped = false;
    for (int i = 0; i < 10 && !stopped; ++i) {
        const boost::shared_ptr<bvIPC::Command> command = client.receive();
        ASSERT_TRUE(command) << helper.log();
        const auto state = boost::dynamic_pointer_cast<Notification>(command);
        stopped = state && state->type() == Notification::Stopped;
    }
    ASSERT_TRUE(stopped) << helper.log();

    EXPECT_NE(std::string::npos, helper.log().find("Restored the DNS settings")) << helper.log();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ("nameserver 198.18.255.2\n", bvTest::readFile(options.resolvConf));
    EXPECT_EQ(machinesBefore, bvTest::readFile("/etc/resolv.conf"));
}

}  // namespace
