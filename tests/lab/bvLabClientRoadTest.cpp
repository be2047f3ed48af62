// The real client program against the lab, as a person uses it: run as an
// ordinary user in the helper's group on a virtual display with a tray, told
// only what a user could set (the API host, its CA, the helper's socket and the
// user's own folders), signed in through its sign-in page, connected and
// disconnected from its own controls, quit and started again, and left alone
// when its helper dies. What the status icon shows is read off the screen: the
// tray's picture, captured from outside, in build/screenshots/client-road-*.png.
// Needs root, /dev/net/tun, namespaces, Xvfb, trayer, xdotool and ImageMagick.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/lab/bvFirstRunDesktop.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestFileTurn.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;
using bvFirstRun::IconPicture;
using bvLabClient::ClientProcess;
using Clock = std::chrono::steady_clock;

// Apart from a person's lab, test_lab's and the client benchmarks'.
const bvLabClient::LabNames kLabNames{"bvlabc", "202"};
const char* const kUserName = "bvlabclient";
const int kStartMs = 30000;
const int kSignInMs = 30000;
const int kConnectMs = 60000;
const int kStopMs = 30000;
// What the icon must show once the tunnel is gone, at the latest.
const int kIconMs = 2000;
const char* const kIconFolder = BV_SOURCE_DIR "/resources/ui";

// One of the pictures that say the tunnel is not up (an icon that went away says nothing).
bool isNotConnected(IconPicture picture)
{
    return picture == IconPicture::Connecting || picture == IconPicture::Disconnected;
}

int millisecondsSince(Clock::time_point start)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

class ClientRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the lab makes namespaces and the client runs as another user");
        BV_REQUIRE(bvLabClient::whyUnavailable());
        BV_REQUIRE(bvFirstRun::whyUnavailable());
        ASSERT_TRUE(lock.locked()) << "another run of this test held the lock too long";
        // A client that ended fails the test at its next command instead of
        // ending the test unclean, with the lab and the displays left running.
        ::signal(SIGPIPE, SIG_IGN);
        // The user reaches the lab's CA, the helper's socket and its own folders below it.
        ::chmod(dir.path().c_str(), 0755);
        lab = std::make_unique<bvLabClient::Lab>(dir.path(), kLabNames, labSettings);
        int status = -1;
        const std::string started = lab->run("start", &status);
        ASSERT_EQ(0, status) << started << lab->diagnosis();
        tunsBefore = bvLabClient::tunDeviceSet();
        user = std::make_unique<bvLabClient::ThrowawayUser>(kUserName, lab->socketGroup());
        display = std::make_unique<bvLabClient::VirtualDisplay>(*user, dir.path());
        ASSERT_NE("", display->display()) << display->log();
        desktop = std::make_unique<bvFirstRun::Desktop>(display->display());
        setup = {lab.get(), user.get(), display->display(), dir / "home"};
        bvLabClient::makeUserFolders(setup);
    }

    void TearDown() override
    {
        secondClient.reset();
        secondDisplay.reset();
        secondUser.reset();
        client.reset();
        desktop.reset();
        display.reset();
        user.reset();
        lab.reset();
    }

    std::unique_ptr<ClientProcess> startClient()
    {
        ++runs;
        return std::make_unique<ClientProcess>(setup, dir / ("client" + std::to_string(runs) + ".out"));
    }

    // A second user of the machine on a display of their own, with their client
    // started as `secondClient`.
    void startSecondUsersClient()
    {
        secondUser = std::make_unique<bvLabClient::ThrowawayUser>(std::string(kUserName) + "2", lab->socketGroup());
        const fs::path folder = dir / "second";
        fs::create_directories(folder);
        secondDisplay = std::make_unique<bvLabClient::VirtualDisplay>(*secondUser, folder);
        ASSERT_NE("", secondDisplay->display()) << secondDisplay->log();
        const bvLabClient::ClientSetup secondSetup{lab.get(), secondUser.get(), secondDisplay->display(),
                                                   dir / "home2"};
        bvLabClient::makeUserFolders(secondSetup);
        secondClient = std::make_unique<ClientProcess>(secondSetup, dir / "second.out");
    }

    // The client's reports and the lab's logs, for a failure.
    std::string why() { return (client ? client->dump() : std::string()) + lab->diagnosis(); }
    std::string whySecond() { return secondClient->dump() + why(); }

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

    // Keeps the running clients' report pipes from filling while the test only
    // watches: a client that cannot report stops.
    void readReports()
    {
        if (client) client->drain();
        if (secondClient) secondClient->drain();
    }

    // A picture of the whole screen as step `step`, kept in build/screenshots.
    QImage shot(const bvFirstRun::Desktop& screen, const std::string& step)
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++shots);
        return screen.capture(fs::path(BV_BUILD_DIR) / "screenshots" /
                              ("client-road-" + test + "-" + number + "-" + step + ".png"));
    }

    // The picture `shown`'s status icon has in the tray, read off a capture of
    // the screen kept as step `step`.
    IconPicture trayPicture(const bvFirstRun::Desktop& screen, ClientProcess& shown, const std::string& step)
    {
        return waitForTrayPicture(screen, shown, [](IconPicture) { return true; }, Clock::now(), step);
    }

    // Captures the tray until the icon shows what `wanted` accepts or `deadline`
    // passes; the last picture seen. The last capture is kept as step `step`.
    IconPicture waitForTrayPicture(const bvFirstRun::Desktop& screen, ClientProcess& shown,
                                   const std::function<bool(IconPicture)>& wanted, Clock::time_point deadline,
                                   const std::string& step)
    {
        const std::optional<QRect> icon = screen.trayIconOf(shown.pid(), kIconMs);
        const int number = shots;
        IconPicture seen = IconPicture::Unknown;
        do {
            readReports();
            shots = number;  // the tries share one step number
            const QImage picture = shot(screen, step);
            seen = icon ? bvFirstRun::iconPictureIn(picture, *icon, kIconFolder) : IconPicture::Unknown;
        } while (!wanted(seen) && Clock::now() < deadline);
        return seen;
    }

    IconPicture trayPicture(const std::string& step) { return trayPicture(*desktop, *client, step); }

    // The moment the tunnel's device went (polled with `ip link`), once it is
    // not among `tunnel` any more within `timeoutMs`; none when it stayed.
    std::optional<Clock::time_point> whenTunnelGoes(const std::set<std::string>& tunnel, int timeoutMs)
    {
        const auto gone = [&] {
            readReports();
            const std::set<std::string> now = bvLabClient::tunDeviceSet();
            return std::none_of(tunnel.begin(), tunnel.end(),
                                [&](const std::string& device) { return tunsBefore.count(device) == 0 && now.count(device) != 0; });
        };
        if (!bvTest::waitUntil(gone, timeoutMs)) return std::nullopt;
        return Clock::now();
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
    std::unique_ptr<bvFirstRun::Desktop> desktop;
    // Further settings of the lab's script, set by a fixture before SetUp.
    std::map<std::string, std::string> labSettings;
    bvLabClient::ClientSetup setup{};
    std::unique_ptr<ClientProcess> client;
    // Another user with a client of their own, when a test runs one beside the first.
    std::unique_ptr<bvLabClient::ThrowawayUser> secondUser;
    std::unique_ptr<bvLabClient::VirtualDisplay> secondDisplay;
    std::unique_ptr<ClientProcess> secondClient;
    std::set<std::string> tunsBefore;
    int runs = 0;
    int shots = 0;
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

    EXPECT_EQ(IconPicture::Connected, trayPicture("connected")) << why();

    for (const pid_t pid : helpers) ::kill(pid, SIGKILL);

    const std::optional<Clock::time_point> gone = whenTunnelGoes(tunnel, 5000);
    ASSERT_TRUE(gone.has_value()) << "the tunnel outlived its helper\n" << why();
    // The client's own word first: it is quick, and the tunnel soon comes back.
    EXPECT_EQ("ok iconNotConnected", client->ask("wait iconNotConnected 2000", 2000))
        << "the icon still says connected 2 s after the tunnel went\n" << why();
    const IconPicture shown =
        waitForTrayPicture(*desktop, *client, isNotConnected, *gone + std::chrono::milliseconds(kIconMs), "tunnel-gone");
    EXPECT_TRUE(isNotConnected(shown)) << "the tray shows " << bvFirstRun::describe(shown) << " "
                                       << millisecondsSince(*gone) << " ms after the tunnel went\n"
                                       << why();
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
    for (const pid_t pid : lab->helperPids()) ::kill(pid, SIGKILL);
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

// The helper gives a dropped tunnel this long to come back, here instead of its 90 s.
const int kReconnectLimitMs = 15000;
// OpenVPN notices a server that went silent after the ping-restart the lab's servers push.
const int kPingRestartMs = 60000;

class ClientRoadWithAShortReconnectLimit : public ClientRoad
{
protected:
    ClientRoadWithAShortReconnectLimit()
    {
        labSettings["BV_LAB_HELPER_ATTEMPT_LIMIT_MS"] = std::to_string(kReconnectLimitMs);
    }

    // The lab's OpenVPN servers end and stay away.
    void stopServers()
    {
        for (const char* proto : {"udp", "tcp"}) {
            const pid_t pid = std::atoi(bvTest::readFile(dir / "run" / (std::string("openvpn-") + proto + ".pid")).c_str());
            if (pid > 0) ::kill(pid, SIGKILL);
        }
    }
};

// The servers go away and stay away past the reconnect limit: the helper ends
// the tunnel, the client looks for servers once more and tries them (the same
// ones, still away), and when that attempt ends too, the icon, the window, its
// banner and the menu say the tunnel is down (within 2 s) rather than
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
