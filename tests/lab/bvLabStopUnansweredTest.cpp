// The real client against the lab (see bvLabClientRoadFixture.h) with its helper
// held stopped (SIGSTOP), as a helper that hangs is: the user turns the switch
// off with a click on the screen, and while the helper cannot take the tunnel
// down the client never says "Disconnected". It says "Disconnecting..." until
// the stop's limit and then that the VPN may still be on, while the tunnel's
// device is still there. And the switch turned off while the stopped helper
// holds a Start cancels the attempt: no tunnel comes up once the helper runs.
// What the user sees is read many times a second through the client's script;
// the tray's picture and the banner's colour are captured from outside.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/lab/bvFirstRunLayout.h"
#include "tests/lab/bvLabClientRoadFixture.h"

namespace {

using namespace bvLabClientRoad;

// The limit the client gives the helper to answer a Stop or Cancel.
const int kStopLimitMs = 30000;
const int kLookEveryMs = 50;
const std::string kDisconnectingBanner = "Disconnecting...|Please wait while we end your secure connection.";
const std::string kUnconfirmedBanner =
    "Disconnect not confirmed|A system component Brevanto needs is not answering. Your VPN may still be on.";
const char* const kBlueBanner = BV_SOURCE_DIR "/resources/ui/blueNotification.png";
const char* const kRedBanner = BV_SOURCE_DIR "/resources/ui/redNotification.png";

// The lab's helper processes held stopped; let go on destruction, whatever
// the test did meanwhile.
class StoppedHelper
{
public:
    explicit StoppedHelper(const bvLabClient::Lab& lab) : m_processes(bvTest::pinListed([&] { return lab.helperPids(); }))
    {
        for (const bvTest::PinnedProcess& process : m_processes) process.signal(SIGSTOP);
    }
    ~StoppedHelper() { resume(); }
    StoppedHelper(const StoppedHelper&) = delete;
    StoppedHelper& operator=(const StoppedHelper&) = delete;

    bool any() const { return !m_processes.empty(); }
    void resume()
    {
        for (const bvTest::PinnedProcess& process : m_processes) process.signal(SIGCONT);
        m_processes.clear();
    }

private:
    std::vector<bvTest::PinnedProcess> m_processes;
};

class StopUnderAStoppedHelper : public ClientRoad
{
protected:
    // "<connection state>|<icon>|<banner title>|<banner text>", read at one moment.
    std::string look()
    {
        const std::string answer = client->ask("look");
        return answer.rfind("ok look ", 0) == 0 ? answer.substr(8) : "";
    }

    static std::string field(const std::string& look, int index)
    {
        std::size_t start = 0;
        for (int i = 0; i < index; ++i) start = look.find('|', start) + 1;
        return look.substr(start, look.find('|', start) - start);
    }
    static std::string bannerOf(const std::string& look) { return look.substr(look.find('|', look.find('|') + 1) + 1); }

    // The tun devices made since the lab started.
    std::set<std::string> tunnelDevices()
    {
        std::set<std::string> made;
        for (const std::string& device : bvLabClient::tunDeviceSet())
            if (tunsBefore.count(device) == 0) made.insert(device);
        return made;
    }

    std::optional<QRect> mainWindow()
    {
        const std::string window =
            desktop->windowSized(client->pid(), bvFirstRun::kTitle, bvFirstRun::kMainWindowSize, 5000);
        return window.empty() ? std::nullopt : desktop->geometry(window);
    }

    bool bannerShows(const QRect& window, const char* picture, const std::string& step)
    {
        const QImage screen = shot(*desktop, step);
        const QPoint at = window.topLeft() + bvFirstRun::kBanner.topLeft() + bvFirstRun::kBannerBackground;
        const QColor expected = QImage(picture).pixelColor(bvFirstRun::kBannerBackground);
        return !screen.isNull() && bvFirstRun::looksLike(screen.pixelColor(at), expected);
    }

    static std::string listed(const std::vector<std::string>& looks)
    {
        std::string text = "\nthe looks seen:";
        for (const std::string& one : looks) text += "\n  " + one;
        return text + "\n";
    }
};

// Connected, the helper stopped, the switch clicked off: "Disconnecting..."
// with the grey icon and a blue banner until the limit, then "Disconnect not
// confirmed"; "Disconnected" never shows while the tunnel's device is there.
TEST_F(StopUnderAStoppedHelper, SaysDisconnectingUntilTheLimitNeverDisconnectedWithTheTunnelUp)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    ASSERT_EQ("ok show", client->ask("show main")) << why();
    const std::optional<QRect> window = mainWindow();
    ASSERT_TRUE(window.has_value()) << "the main window is not on screen\n" << why();
    const std::set<std::string> tunnel = tunnelDevices();
    ASSERT_FALSE(tunnel.empty()) << "connected without a tun device\n" << why();

    StoppedHelper helper(*lab);
    ASSERT_TRUE(helper.any()) << "no helper runs\n" << why();
    const Clock::time_point clicked = Clock::now();
    desktop->click(window->topLeft() + bvFirstRun::kConnectSwitch);

    std::vector<std::string> looks;
    bool capturedWhileWaiting = false;
    while (millisecondsSince(clicked) < kStopLimitMs + 10000) {
        const std::string now = look();
        if (looks.empty() || looks.back() != now) looks.push_back(now);
        const bool tunnelUp = !tunnelDevices().empty();
        ASSERT_FALSE(tunnelUp && field(now, 2) == "Disconnected")
            << "\"Disconnected\" with the tunnel up, " << millisecondsSince(clicked) << " ms after the click"
            << listed(looks) << why();
        if (!capturedWhileWaiting && bannerOf(now) == kDisconnectingBanner && millisecondsSince(clicked) > 2000) {
            capturedWhileWaiting = true;
            EXPECT_EQ(IconPicture::Connecting, trayPicture("disconnecting")) << why();
            EXPECT_TRUE(bannerShows(*window, kBlueBanner, "disconnecting-window")) << why();
        }
        if (bannerOf(now) == kUnconfirmedBanner) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kLookEveryMs));
    }
    const int tookMs = millisecondsSince(clicked);
    ASSERT_EQ(kUnconfirmedBanner, bannerOf(looks.back())) << listed(looks) << why();
    EXPECT_GE(tookMs, kStopLimitMs - 1000) << "the wait ended before its limit" << listed(looks);
    EXPECT_TRUE(capturedWhileWaiting) << listed(looks);
    // Until the limit the screen said only that the stop was under way (after
    // the connected look's empty banner, when the click was not yet seen).
    std::vector<std::string> banners;
    for (const std::string& one : looks)
        if (bannerOf(one) != "|" && (banners.empty() || banners.back() != bannerOf(one)))
            banners.push_back(bannerOf(one));
    EXPECT_EQ((std::vector<std::string>{kDisconnectingBanner, kUnconfirmedBanner}), banners) << listed(looks);
    EXPECT_FALSE(tunnelDevices().empty()) << "the tunnel went while the helper was stopped";
    EXPECT_TRUE(bannerShows(*window, kRedBanner, "unconfirmed-window")) << why();

    helper.resume();
    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

// The helper stopped before the user connects: the Start waits at the helper
// and the switch, clicked again, cancels it ("Disconnecting..."). Once the
// helper runs again it ends the attempt: "Disconnected", and no tunnel.
TEST_F(StopUnderAStoppedHelper, TheSwitchCancelsAStartTheStoppedHelperHolds)
{
    client = startClient();
    ASSERT_NO_FATAL_FAILURE(signInThroughThePage());
    ASSERT_EQ("ok connected", client->ask("wait connected " + std::to_string(kConnectMs), kConnectMs)) << why();
    ASSERT_EQ("ok show", client->ask("show main")) << why();
    const std::optional<QRect> window = mainWindow();
    ASSERT_TRUE(window.has_value()) << "the main window is not on screen\n" << why();
    desktop->click(window->topLeft() + bvFirstRun::kConnectSwitch);
    ASSERT_EQ("ok disconnected", client->ask("wait disconnected " + std::to_string(kStopMs), kStopMs)) << why();
    expectTunnelGone();

    StoppedHelper helper(*lab);
    ASSERT_TRUE(helper.any()) << "no helper runs\n" << why();
    const std::size_t mark = client->reportCount();
    desktop->click(window->topLeft() + bvFirstRun::kConnectSwitch);
    ASSERT_TRUE(bvTest::waitUntil([&] { return field(look(), 0) == "connecting"; }, 20000)) << look() << why();
    // Servers found, the Start sent to the stopped helper.
    ASSERT_TRUE(bvTest::waitUntil([&] { return client->loggedSince(mark, "Starting VPN.") != ""; }, 20000)) << why();
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    ASSERT_EQ("connecting", field(look(), 0)) << why();
    desktop->click(window->topLeft() + bvFirstRun::kConnectSwitch);
    ASSERT_TRUE(bvTest::waitUntil([&] { return field(look(), 0) == "cancelling"; }, 5000))
        << "the switch did nothing while connecting: " << look() << why();
    EXPECT_EQ(kDisconnectingBanner, bannerOf(look())) << why();

    helper.resume();
    ASSERT_EQ("ok disconnected", client->ask("wait disconnected " + std::to_string(kStopMs), kStopMs)) << why();
    EXPECT_EQ("Disconnected", field(look(), 2)) << why();
    // The attempt stays cancelled: no tunnel comes up afterwards.
    EXPECT_FALSE(bvTest::waitUntil([&] { return !tunnelDevices().empty(); }, 10000)) << "a tunnel came up\n" << why();
    EXPECT_EQ("disconnected", field(look(), 0)) << why();

    ASSERT_EQ("ok quit", client->ask("quit")) << why();
    EXPECT_TRUE(client->waitForExit(kStopMs)) << why();
    expectTunnelGone();
}

}  // namespace
