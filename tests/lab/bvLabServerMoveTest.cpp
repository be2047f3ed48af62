// The real client against a lab of two VPN servers (see bvLabClientRoadFixture.h):
// the server under a live tunnel dies and stays away past the helper's reconnect
// limit, and the client moves to the other server by itself; then both are gone,
// and the client ends saying it could not connect, until the user connects again.
// And a server whose UDP process alone dies: the tunnel comes back over TCP, and
// the client hears so.
// What the user sees is followed step by step: the client's state, icon and
// banner read at one moment many times a second, the tray's picture and the
// banner's colour captured from outside at each step that lasts.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/lab/bvFirstRunLayout.h"
#include "tests/lab/bvLabClientRoadFixture.h"

namespace {

using namespace bvLabClientRoad;

// What a person sees of the client: "<icon>|<banner title>|<banner text>".
const std::string kConnected = ":/bv-desktop-connected.ico||";
const std::string kJustOneSec = "Just one sec! We're encrypting your internet connection.";
const std::string kReconnecting = ":/bv-desktop-connecting.ico|Reconnecting...|" + kJustOneSec;
const std::string kRediscovered = ":/bv-desktop-connecting.ico|Connecting...|" + kJustOneSec;
const std::string kCouldNotConnect =
    ":/bv-desktop-disconnected.ico|Could not connect|Please check your internet connection and try again.";
// How often the client's look is read while it changes.
const int kLookEveryMs = 50;
// The banner's background pictures.
const char* const kBlueBanner = BV_SOURCE_DIR "/resources/ui/blueNotification.png";
const char* const kRedBanner = BV_SOURCE_DIR "/resources/ui/redNotification.png";

class ClientMovesBetweenServers : public ClientRoadWithAShortReconnectLimit
{
protected:
    // The client's look now, as the script reads it at one moment:
    // "<connection state>|<icon>|<banner title>|<banner text>"; "" when it did not answer.
    std::string look()
    {
        const std::string answer = client->ask("look");
        return answer.rfind("ok look ", 0) == 0 ? answer.substr(8) : "";
    }

    // What a person sees of a look: the icon and the banner.
    static std::string shown(const std::string& look) { return look.substr(look.find('|') + 1); }

    // Reads the client's look until what it shows is `wanted` or `timeoutMs`
    // passes; each look seen, added to `looks` when it changed.
    void looksUntil(const std::string& wanted, int timeoutMs, std::vector<std::string>& looks)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::string now = look();
            if (looks.empty() || looks.back() != now) looks.push_back(now);
            if (shown(now) == wanted || Clock::now() >= deadline) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(kLookEveryMs));
        }
    }

    // What the looks showed one after the other, each change once.
    static std::vector<std::string> steps(const std::vector<std::string>& looks)
    {
        std::vector<std::string> seen;
        for (const std::string& one : looks)
            if (seen.empty() || seen.back() != shown(one)) seen.push_back(shown(one));
        return seen;
    }

    static std::string listed(const std::vector<std::string>& looks)
    {
        std::string text = "\nthe looks seen:";
        for (const std::string& one : looks) text += "\n  " + one;
        return text + "\n";
    }

    // Connected on `server`, as the client logs it after `mark`, the lab
    // counts it, and traffic says: through the tunnel to that server's own
    // tunnel address, which no other server's tunnel reaches.
    void expectConnectedTo(int server, std::size_t mark)
    {
        const std::string address = lab->serverAddress(server);
        EXPECT_NE("", client->loggedSince(mark, "Connected to " + address + ":")) << why();
        std::string status;
        EXPECT_TRUE(bvTest::waitUntil(
            [&] { return (status = lab->serverStatus(server)).find("devices connected: 1,") != std::string::npos; },
            10000))
            << "server " << server << ": " << status << "\n" << why();
        EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress(server))) << why();
        EXPECT_EQ(IconPicture::Connected, trayPicture("connected-" + std::to_string(server))) << why();
    }

    // The main window as it is on screen: its rectangle, once it is mapped.
    std::optional<QRect> mainWindow()
    {
        const std::string window =
            desktop->windowSized(client->pid(), bvFirstRun::kTitle, bvFirstRun::kMainWindowSize, 5000);
        return window.empty() ? std::nullopt : desktop->geometry(window);
    }

    // Whether the main window's banner shows the background `picture`, read
    // off a capture kept as `step`.
    bool bannerShows(const QRect& window, const char* picture, const std::string& step)
    {
        const QImage screen = shot(*desktop, step);
        const QPoint at = window.topLeft() + bvFirstRun::kBanner.topLeft() + bvFirstRun::kBannerBackground;
        const QColor expected = QImage(picture).pixelColor(bvFirstRun::kBannerBackground);
        return !screen.isNull() && bvFirstRun::looksLike(screen.pixelColor(at), expected);
    }
};

// Server 1 dies under the tunnel and stays away: the helper tries to bring the
// tunnel back until its limit, the client asks discovery again, is sent to
// server 2 and connects there, with "Reconnecting...", then "Connecting...",
// then the connected look. Server 2 dies too: the client ends red with "Could
// not connect" and the disconnected icon within the limits' sum, and starts
// nothing by itself; once server 2 is back, one click on the switch connects.
TEST_F(ClientMovesBetweenServers, AServerAwayPastTheReconnectLimitMovesTheClientToTheOtherServer)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    ASSERT_NO_FATAL_FAILURE(expectConnectedTo(1, 0));
    EXPECT_EQ(0u, lab->serverStatus(2).find(lab->serverAddress(2) + " up, devices connected: 0,"));
    ASSERT_EQ("ok show", client->ask("show main")) << why();
    EXPECT_EQ("connected|" + kConnected, look()) << why();
    const std::optional<QRect> window = mainWindow();
    ASSERT_TRUE(window.has_value()) << "the main window is not on screen\n" << why();

    // Server 1 dies. OpenVPN notices after the pushed ping-restart and tries
    // again; the helper gives up at its limit, and the client is sent to server 2.
    std::size_t mark = client->reportCount();
    ASSERT_NO_FATAL_FAILURE(serverDown(1));
    std::vector<std::string> looks;
    looksUntil(kReconnecting, kPingRestartMs + 15000, looks);
    ASSERT_EQ(kReconnecting, shown(looks.back())) << listed(looks) << why();
    EXPECT_EQ(IconPicture::Connecting, trayPicture("reconnecting")) << why();
    EXPECT_TRUE(bannerShows(*window, kBlueBanner, "reconnecting-window")) << why();
    looksUntil(kConnected, kReconnectLimitMs + kConnectMs, looks);
    EXPECT_EQ((std::vector<std::string>{kConnected, kReconnecting, kRediscovered, kConnected}), steps(looks))
        << listed(looks) << why();
    ASSERT_EQ("connected|" + kConnected, looks.back()) << listed(looks) << why();
    EXPECT_NE("", client->loggedSince(mark, "reattempt discovery")) << why();
    ASSERT_NO_FATAL_FAILURE(expectConnectedTo(2, mark));
    EXPECT_EQ(lab->serverAddress(1) + " down", lab->serverStatus(1));

    // Server 2 dies as well: the same road, and discovery, with no server up,
    // names server 1, which fails in its turn.
    mark = client->reportCount();
    ASSERT_NO_FATAL_FAILURE(serverDown(2));
    const int endsWithinMs = kPingRestartMs + 2 * kReconnectLimitMs + 15000;
    const Clock::time_point killed = Clock::now();
    looks.clear();
    looksUntil(kRediscovered, kPingRestartMs + kReconnectLimitMs + 15000, looks);
    // The attempt on server 1 lasts up to the helper's limit: long enough to be captured.
    EXPECT_EQ(IconPicture::Connecting, trayPicture("rediscovered")) << why();
    looksUntil(kCouldNotConnect, endsWithinMs - millisecondsSince(killed), looks);
    EXPECT_EQ((std::vector<std::string>{kConnected, kReconnecting, kRediscovered, kCouldNotConnect}), steps(looks))
        << listed(looks) << why();
    ASSERT_EQ("disconnected|" + kCouldNotConnect, looks.back())
        << "not down " << millisecondsSince(killed) << " ms after server 2 died" << listed(looks) << why();
    EXPECT_NE("", client->loggedSince(mark, "Rediscovered servers were not connectable either.")) << why();
    EXPECT_EQ(IconPicture::Disconnected, trayPicture("could-not-connect")) << why();
    EXPECT_TRUE(bannerShows(*window, kRedBanner, "could-not-connect-window")) << why();

    // Nothing starts again behind the user's back.
    EXPECT_FALSE(bvTest::waitUntil([&] { return !lab->tunnelOpenVPNPids().empty(); }, 5000))
        << "OpenVPN started again\n" << why();
    EXPECT_EQ("disconnected|" + kCouldNotConnect, look()) << why();

    // Server 2 comes back; one click on the switch connects there.
    ASSERT_NO_FATAL_FAILURE(serverUp(2));
    mark = client->reportCount();
    desktop->click(window->topLeft() + bvFirstRun::kConnectSwitch);
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    EXPECT_EQ("connected|" + kConnected, look()) << why();
    expectConnectedTo(2, mark);

    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

// A server whose UDP process alone dies, with the helper's own reconnect limit:
// OpenVPN reconnects to the same server over TCP, the other listed remote, and
// the helper says so: the client hears the remote the tunnel now goes to.
class ClientOnAServerWhoseUdpDies : public ClientRoad
{
protected:
    ClientOnAServerWhoseUdpDies() { labSettings["BV_LAB_KEEPALIVE"] = "2 " + std::to_string(kPingRestartMs / 1000); }
};

TEST_F(ClientOnAServerWhoseUdpDies, TheClientHearsTheRemoteOpenVPNReconnectedTo)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    const std::string server = lab->serverAddress(1);
    EXPECT_NE("", client->loggedSince(0, "Connected to " + server + ":1194")) << why();

    const std::size_t mark = client->reportCount();
    ASSERT_TRUE(bvLabClient::labProcess(dir / "run" / "openvpn-udp.pid").signal(SIGKILL)) << why();
    ASSERT_EQ("ok iconNotConnected", client->ask("wait iconNotConnected " + std::to_string(kPingRestartMs + 15000),
                                                 kPingRestartMs + 15000))
        << why();
    ASSERT_EQ("ok connected", client->ask("wait connected 90000", 90000)) << why();
    EXPECT_NE("", client->loggedSince(mark, "Connected to " + server + ":443")) << why();
    EXPECT_EQ("", client->loggedSince(mark, "Connected to " + server + ":1194")) << why();
    // The TCP server's own tunnel address is reached only through a tunnel to it.
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), std::string("198.19.") + kLabNames.octet + ".129"))
        << why();

    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

}  // namespace
