// The real client program against the lab, as a person uses it: run as an
// ordinary user in the helper's group on a virtual display with a tray, told
// only what a user could set (the API host, its CA, the helper's socket and the
// user's own folders), signed in through its sign-in page, connected and
// disconnected from its own controls, quit and started again, and left alone
// when its helper dies. Needs root, /dev/net/tun, namespaces, Xvfb and trayer.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestFileTurn.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;
using bvLabClient::ClientProcess;

// Apart from a person's lab, test_lab's and the client benchmarks'.
const bvLabClient::LabNames kLabNames{"bvlabc", "202"};
const char* const kUserName = "bvlabclient";
const int kStartMs = 30000;
const int kSignInMs = 30000;
const int kConnectMs = 60000;
const int kStopMs = 30000;



class ClientRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the lab makes namespaces and the client runs as another user");
        BV_REQUIRE(bvLabClient::whyUnavailable());
        ASSERT_TRUE(lock.locked()) << "another run of this test held the lock too long";
        // The user reaches the lab's CA, the helper's socket and its own folders below it.
        ::chmod(dir.path().c_str(), 0755);
        lab = std::make_unique<bvLabClient::Lab>(dir.path(), kLabNames);
        int status = -1;
        const std::string started = lab->run("start", &status);
        ASSERT_EQ(0, status) << started << lab->diagnosis();
        tunsBefore = bvLabClient::tunDeviceSet();
        user = std::make_unique<bvLabClient::ThrowawayUser>(kUserName, lab->socketGroup());
        display = std::make_unique<bvLabClient::VirtualDisplay>(*user, dir.path());
        ASSERT_NE("", display->display()) << display->log();
        setup = {lab.get(), user.get(), display->display(), dir / "home"};
        bvLabClient::makeUserFolders(setup);
    }

    void TearDown() override
    {
        client.reset();
        display.reset();
        user.reset();
        lab.reset();
    }

    std::unique_ptr<ClientProcess> startClient()
    {
        ++runs;
        return std::make_unique<ClientProcess>(setup, dir / ("client" + std::to_string(runs) + ".out"));
    }

    // The client's reports and the lab's logs, for a failure.
    std::string why() { return (client ? client->dump() : std::string()) + lab->diagnosis(); }

    void signInThroughThePage() { signInThroughThePage(*client); }

    void signInThroughThePage(ClientProcess& signingIn)
    {
        const auto why = [&] { return signingIn.dump() + lab->diagnosis(); };
        ASSERT_EQ("ok trayShown", signingIn.ask("wait trayShown " + std::to_string(kStartMs), kStartMs)) << why();
        ASSERT_EQ("ok restored", signingIn.ask("wait restored 20000", 20000)) << why();
        // A first start welcomes the user; "sign in" there leads to the sign-in page.
        ASSERT_EQ("ok welcomePage", signingIn.ask("wait welcomePage 20000", 20000)) << why();
        ASSERT_EQ("ok click", signingIn.ask("click loginButton")) << why();
        ASSERT_EQ("ok loginPage", signingIn.ask("wait loginPage 5000", 5000)) << why();
        ASSERT_EQ("ok signin", signingIn.ask("signin " + lab->statusValue("e-mail:   ") + " " +
                                             lab->statusValue("password: ")))
            << why();
        ASSERT_EQ("ok loggedIn", signingIn.ask("wait loggedIn " + std::to_string(kSignInMs), kSignInMs)) << why();
        EXPECT_EQ("ok device", signingIn.ask("wait device 5000", 5000)) << why();
        EXPECT_EQ("ok regions", signingIn.ask("wait regions 20000", 20000)) << why();
    }

    void connectWithTheSwitch()
    {
        ASSERT_EQ("ok show", client->ask("show main")) << why();
        ASSERT_EQ("ok toggle", client->ask("toggle")) << why();
        ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    }

    void expectTunnelGone()
    {
        EXPECT_TRUE(bvTest::waitUntil([&] { return lab->tunnelOpenVPNPids().empty(); }, kStopMs))
            << "openvpn still runs\n" << why();
        EXPECT_TRUE(bvTest::waitUntil([&] { return bvLabClient::tunDeviceSet() == tunsBefore; }, kStopMs)) << "a tun device is left";
    }

    bvLabClient::ClientTestTurn lock;
    bvTest::TempDir dir{"bvlabclient"};
    std::unique_ptr<bvLabClient::Lab> lab;
    std::unique_ptr<bvLabClient::ThrowawayUser> user;
    std::unique_ptr<bvLabClient::VirtualDisplay> display;
    bvLabClient::ClientSetup setup{};
    std::unique_ptr<ClientProcess> client;
    std::set<std::string> tunsBefore;
    int runs = 0;
};

TEST_F(ClientRoad, SignsInConnectsDisconnectsAndComesBackSignedInAndConnected)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());

    // A user who never said otherwise wants the tunnel: signing in connects.
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    EXPECT_TRUE(client->logged("Discover Complete.")) << "no servers discovered\n" << why();
    EXPECT_TRUE(client->logged("Starting VPN.")) << "no Start sent\n" << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    EXPECT_EQ("ok iconConnected", client->ask("wait iconConnected 5000", 5000)) << why();
    EXPECT_EQ("ok statusConnected", client->ask("wait statusConnected 5000", 5000)) << why();

    // Pictures of the connected state, under the build folder.
    const fs::path shots = dir / "home" / "shots";
    fs::create_directories(shots);
    ::chown(shots.c_str(), user->uid(), user->gid());
    EXPECT_EQ("ok show", client->ask("show status")) << why();
    EXPECT_EQ("ok show", client->ask("show main")) << why();
    const fs::path kept = fs::path(BV_BUILD_DIR) / "screenshots";
    fs::create_directories(kept);
    for (const char* what : {"tray", "main", "status"}) {
        const fs::path file = shots / (std::string("lab-connected-") + what + ".png");
        EXPECT_EQ("ok shot", client->ask("shot " + std::string(what) + " " + file.string())) << why();
        boost::system::error_code error;
        fs::copy_file(file, kept / file.filename(), fs::copy_option::overwrite_if_exists, error);
        EXPECT_FALSE(error) << file << ": " << error.message();
    }

    // Disconnected from the status icon's menu.
    ASSERT_EQ("ok menu", client->ask("menu Disconnect")) << why();
    EXPECT_EQ("ok disconnected", client->ask("wait disconnected " + std::to_string(kStopMs), kStopMs)) << why();
    EXPECT_EQ("ok iconDisconnected", client->ask("wait iconDisconnected 5000", 5000)) << why();
    expectTunnelGone();

    // Connected again with the main window's switch and quit while connected: the
    // tunnel ends with the client, and the user's wish to be connected stays.
    ASSERT_NO_FATAL_FAILURE(connectWithTheSwitch());
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_EQ("exit 0", client->waitForReport("exit ", kStopMs)) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();

    // Started again: signed in from what the helper kept, no password asked, and
    // connected because the user left it on.
    client = startClient();
    ASSERT_EQ("ok loggedIn", client->ask("wait loggedIn " + std::to_string(kSignInMs), kSignInMs)) << why();
    EXPECT_EQ("ok restored", client->ask("wait restored 1000", 1000)) << why();
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

// The helper killed under a live tunnel: the tunnel goes with it and the icon
// says so at once; socket activation brings the helper back, and the client
// reaches it and brings the tunnel back, without a box and without quitting.
TEST_F(ClientRoad, AHelperKilledWhileConnectedIsReachedAgainAndTheTunnelComesBack)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    ASSERT_FALSE(lab->tunnelOpenVPNPids().empty()) << why();
    const std::set<std::string> tunnel = bvLabClient::tunDeviceSet();
    const std::vector<pid_t> helpers = lab->helperPids();
    ASSERT_FALSE(helpers.empty()) << why();

    for (const pid_t pid : helpers) ::kill(pid, SIGKILL);

    ASSERT_TRUE(bvTest::waitUntil([&] { return bvLabClient::tunDeviceSet() != tunnel; }, 5000))
        << "the tunnel outlived its helper\n" << why();
    EXPECT_EQ("ok iconNotConnected", client->ask("wait iconNotConnected 2000", 2000))
        << "the icon still says connected 2 s after the tunnel went\n" << why();
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    EXPECT_EQ("ok iconConnected", client->ask("wait iconConnected 5000", 5000)) << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    EXPECT_EQ("", client->waitForReport("box ", 100)) << why();
    EXPECT_TRUE(bvLabClient::isRunning(client->pid())) << why();

    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

// A second user of the machine on a display of their own: each runs a client,
// the one tunnel belongs to whoever brought it up, and the other is told so.
TEST_F(ClientRoad, ASecondUserIsToldTheTunnelIsAnotherUsersAndConnectsOnceItIsFree)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();

    bvLabClient::ThrowawayUser secondUser(std::string(kUserName) + "2", lab->socketGroup());
    const fs::path secondFolder = dir / "second";
    fs::create_directories(secondFolder);
    bvLabClient::VirtualDisplay secondDisplay(secondUser, secondFolder);
    ASSERT_NE("", secondDisplay.display()) << secondDisplay.log();
    const bvLabClient::ClientSetup secondSetup{lab.get(), &secondUser, secondDisplay.display(), dir / "home2"};
    bvLabClient::makeUserFolders(secondSetup);
    ClientProcess second(secondSetup, dir / "second.out");
    const auto whySecond = [&] { return second.dump() + why(); };

    // Both run at once: the lock is each user's own. Signing in connects, which
    // the helper refuses to the second user alone.
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage(second));
    ASSERT_EQ("ok show", second.ask("show main")) << whySecond();
    const std::string refused = "ok banner Could not connect|Brevanto is connected by another user on this computer.";
    std::string banner;
    EXPECT_TRUE(bvTest::waitUntil([&] { return (banner = second.ask("banner")) == refused; }, kConnectMs))
        << banner << "\n" << whySecond();
    EXPECT_EQ("ok disconnected", second.ask("wait disconnected 5000", 5000)) << whySecond();
    EXPECT_EQ("ok connected", client->ask("wait connected 1000", 1000)) << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();

    // The first user disconnects; now the second user's switch connects.
    ASSERT_EQ("ok menu", client->ask("menu Disconnect")) << why();
    EXPECT_EQ("ok disconnected", client->ask("wait disconnected " + std::to_string(kStopMs), kStopMs)) << why();
    expectTunnelGone();
    ASSERT_EQ("ok toggle", second.ask("toggle")) << whySecond();
    ASSERT_EQ("ok connected", second.ask("wait connected " + std::to_string(kConnectMs), kConnectMs))
        << whySecond();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << whySecond();
    EXPECT_EQ("ok disconnected", client->ask("wait disconnected 1000", 1000)) << why();

    ASSERT_EQ("ok quit", second.ask("quit")) << whySecond();
    EXPECT_TRUE(second.waitForExit(kStopMs)) << whySecond();
    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

}  // namespace
