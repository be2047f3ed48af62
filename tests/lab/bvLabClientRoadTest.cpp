// The real client program against the lab, as a person uses it (see
// bvLabClientRoadFixture.h): signed in through its sign-in page, connected and
// disconnected from its own controls, quit and started again, left alone when
// its helper dies, and when its servers go away.
#include <signal.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "components/filesystem/bvFSCopyFile.h"
#include "tests/lab/bvLabClientRoadFixture.h"

namespace {

using namespace bvLabClientRoad;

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
        std::string failure;
        EXPECT_TRUE(bvFS::copyFile(file, kept / file.filename(), bvFS::ExistingTarget::Replace, failure)) << failure;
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

    EXPECT_EQ(IconPicture::Connected, trayPicture("connected")) << why();

    // The socket stays, but no helper answers on it until the supervisor goes on:
    // a returned helper can bring the tunnel back within a second, before the
    // screen could be read. Its number is read from the lab's pid file: it is
    // pinned while the file names it.
    struct HeldSupervisor
    {
        explicit HeldSupervisor(const bvLabClient::Lab& lab)
            : process(lab.helperSupervisorPid(), [&](pid_t pid) { return lab.helperSupervisorPid() == pid; })
        {
            process.signal(SIGSTOP);
        }
        ~HeldSupervisor() { release(); }
        void release() { process.signal(SIGCONT); }
        const bvTest::PinnedProcess process;
    } supervisor(*lab);
    for (const pid_t pid : helpers) bvTest::signalIfListed(pid, SIGKILL, [&] { return lab->helperPids(); });

    const std::optional<Clock::time_point> gone = whenTunnelGoes(tunnel, 5000);
    ASSERT_TRUE(gone.has_value()) << "the tunnel outlived its helper\n" << why();
    // The client's own word first: it is quick, and the tunnel soon comes back.
    EXPECT_EQ("ok iconNotConnected", client->ask("wait iconNotConnected " + std::to_string(kIconMs), kIconMs))
        << "the icon still says connected " << millisecondsSince(*gone) << " ms after the tunnel went\n" << why();
    const IconPicture shown =
        waitForTrayPicture(*desktop, *client, isNotConnected, *gone + std::chrono::milliseconds(kIconMs), "tunnel-gone");
    EXPECT_TRUE(isNotConnected(shown)) << "the tray shows " << bvFirstRun::describe(shown) << " "
                                       << millisecondsSince(*gone) << " ms after the tunnel went\n"
                                       << why();
    supervisor.release();
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    EXPECT_EQ("ok iconConnected", client->ask("wait iconConnected 5000", 5000)) << why();
    EXPECT_EQ(IconPicture::Connected, trayPicture("connected-again")) << why();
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

    ASSERT_NO_FATAL_FAILURE(startSecondUsersClient());
    ClientProcess& second = *secondClient;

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

// The tunnel goes with a killed helper while this user's client cannot see it
// (stopped), and another user's client takes the one tunnel meanwhile. Woken
// up, the client restarts its tunnel, the helper refuses the Start because the
// tunnel is another user's, and the client ends in disconnected, saying why,
// instead of restarting for ever; its switch works again.
TEST_F(ClientRoad, ARefusalWhileReconnectingBecauseAnotherUserHoldsTheTunnelEndsInDisconnected)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    const std::set<std::string> tunnel = bvLabClient::tunDeviceSet();

    ASSERT_NO_FATAL_FAILURE(startSecondUsersClient());
    ClientProcess& second = *secondClient;
    // Signing in connects, which the helper refuses: the tunnel is the first user's.
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage(second));
    EXPECT_TRUE(bvTest::waitUntil([&] { return second.logged("VPN refused: connected by another user"); }, kConnectMs))
        << whySecond();
    ASSERT_EQ("ok disconnected", second.ask("wait disconnected " + std::to_string(kConnectMs), kConnectMs))
        << whySecond();

    // The first user's client is held still; the helper goes and its tunnel with it.
    ASSERT_EQ(0, ::kill(client->pid(), SIGSTOP));
    bvTest::signalListed([&] { return lab->helperPids(); }, SIGKILL);
    ASSERT_TRUE(whenTunnelGoes(tunnel, 5000).has_value()) << "the tunnel outlived its helper\n" << why();
    // The second user connects: the helper that socket activation brings back
    // gives the one tunnel to them.
    ASSERT_TRUE(bvTest::waitUntil(
        [&] {
            if (second.ask("wait disconnected 1000", 1000) != "ok disconnected") return false;
            second.ask("toggle");
            return second.ask("wait connected 15000", 15000) == "ok connected";
        },
        kConnectMs * 2))
        << whySecond();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << whySecond();

    // Woken up, the first client finds its tunnel gone and restarts it; the
    // helper refuses the Start, and the client ends disconnected.
    const std::size_t mark = client->reportCount();
    ASSERT_EQ(0, ::kill(client->pid(), SIGCONT));
    const Clock::time_point woken = Clock::now();
    const IconPicture woke =
        waitForTrayPicture(*desktop, *client, isNotConnected, woken + std::chrono::milliseconds(kIconMs), "woken");
    EXPECT_TRUE(isNotConnected(woke)) << "the tray shows " << bvFirstRun::describe(woke) << " "
                                      << millisecondsSince(woken) << " ms after the client could see its tunnel gone\n"
                                      << why();
    EXPECT_TRUE(bvTest::waitUntil([&] { return !client->loggedSince(mark, "VPN refused: connected by another user").empty(); },
                                  kConnectMs))
        << "no refusal reached the first client\n" << why();
    const IconPicture settled = waitForTrayPicture(
        *desktop, *client, [](IconPicture seen) { return seen == IconPicture::Disconnected; },
        Clock::now() + std::chrono::milliseconds(5000), "refused");
    EXPECT_EQ(IconPicture::Disconnected, settled)
        << "the icon shows " << bvFirstRun::describe(settled) << " after the refusal\n" << why();
    EXPECT_EQ("ok disconnected", client->ask("wait disconnected 5000", 5000)) << why();
    ASSERT_EQ("ok show", client->ask("show main")) << why();
    EXPECT_EQ("ok banner Could not connect|Brevanto is connected by another user on this computer.",
              client->ask("banner"))
        << why();
    shot(*desktop, "refused-window");
    EXPECT_EQ("ok connected", second.ask("wait connected 1000", 1000)) << whySecond();

    // The switch works again: the tunnel is still the other user's, so it is refused again.
    const std::size_t again = client->reportCount();
    ASSERT_EQ("ok toggle", client->ask("toggle")) << why();
    EXPECT_TRUE(bvTest::waitUntil([&] { return !client->loggedSince(again, "Starting VPN.").empty(); }, kConnectMs))
        << "the switch started nothing\n" << why();
    EXPECT_EQ("ok disconnected", client->ask("wait disconnected " + std::to_string(kConnectMs), kConnectMs)) << why();

    ASSERT_EQ("ok quit", second.ask("quit")) << whySecond();
    EXPECT_TRUE(second.waitForExit(kStopMs)) << whySecond();
    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

// The servers go away and stay away past the reconnect limit: the helper ends
// the tunnel, the client looks for servers once more and tries them (the same
// ones, still away), and when that attempt ends too, the icon, the window, its
// banner and the menu say the tunnel is down rather than
// "Connecting..." for ever, and nothing starts again until the user asks.
TEST_F(ClientRoadWithAShortReconnectLimit, AServerAwayPastTheReconnectLimitLeavesTheClientSayingTheTunnelIsDown)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    const std::set<std::string> tunnel = bvLabClient::tunDeviceSet();
    ASSERT_EQ(IconPicture::Connected, trayPicture("connected")) << why();

    stopServers();
    // OpenVPN keeps the device while it tries to reconnect; the client shows that it is trying.
    const IconPicture trying = waitForTrayPicture(
        *desktop, *client, isNotConnected, Clock::now() + std::chrono::milliseconds(kPingRestartMs + 15000),
        "reconnecting");
    EXPECT_TRUE(isNotConnected(trying)) << "the tray shows " << bvFirstRun::describe(trying) << "\n" << why();
    EXPECT_EQ(tunnel, bvLabClient::tunDeviceSet()) << "the device went before the reconnect limit";

    const std::optional<Clock::time_point> dropped = whenTunnelGoes(tunnel, kReconnectLimitMs + 15000);
    ASSERT_TRUE(dropped.has_value()) << "the helper kept the tunnel past its limit\n" << why();
    // The one fresh attempt: a new OpenVPN, shown as connecting, ended at the limit in its turn.
    EXPECT_TRUE(bvTest::waitUntil([&] { return !lab->tunnelOpenVPNPids().empty(); }, 15000))
        << "no fresh attempt\n" << why();
    EXPECT_TRUE(isNotConnected(trayPicture("rediscovered"))) << why();
    EXPECT_EQ(0u, client->ask("banner").find("ok banner Connecting...")) << why();
    EXPECT_TRUE(bvTest::waitUntil([&] { return lab->tunnelOpenVPNPids().empty(); }, kReconnectLimitMs + 15000))
        << "the fresh attempt outlived its limit\n" << why();
    const std::optional<Clock::time_point> gone = Clock::now();
    const IconPicture down = waitForTrayPicture(
        *desktop, *client, [](IconPicture seen) { return seen == IconPicture::Disconnected; },
        *gone + std::chrono::milliseconds(kIconMs), "tunnel-gone");
    EXPECT_EQ(IconPicture::Disconnected, down)
        << "the tray's icon shows " << bvFirstRun::describe(down) << " " << millisecondsSince(*gone)
        << " ms after the tunnel went\n" << why();
    EXPECT_EQ("ok disconnected", client->ask("wait disconnected 1000", 1000)) << why();
    EXPECT_EQ("ok statusDisconnected", client->ask("wait statusDisconnected 1000", 1000)) << why();
    ASSERT_EQ("ok show", client->ask("show main")) << why();
    EXPECT_EQ("ok banner Could not connect|Please check your internet connection and try again.",
              client->ask("banner"))
        << why();
    shot(*desktop, "window");
    ASSERT_EQ("ok show", client->ask("show status")) << why();
    shot(*desktop, "status-window");
    // The menu as a right-click on the icon opens it.
    if (const std::optional<QRect> icon = desktop->trayIconOf(client->pid(), kIconMs)) {
        desktop->click(icon->center(), 3);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        shot(*desktop, "menu");
        desktop->key("Escape");
    }

    // Nothing tries again behind the user's back.
    EXPECT_FALSE(bvTest::waitUntil([&] { return !lab->tunnelOpenVPNPids().empty(); }, 5000))
        << "OpenVPN started again\n" << why();
    EXPECT_EQ("ok disconnected", client->ask("wait disconnected 1000", 1000)) << why();
    EXPECT_EQ(IconPicture::Disconnected, trayPicture("still-down")) << why();

    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

}  // namespace
