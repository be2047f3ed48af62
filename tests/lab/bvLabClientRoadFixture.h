#pragma once
// The rig of the tests that run the real client program against the lab as a
// person uses it: run as an ordinary user in the helper's group on a virtual
// display with a tray, told only what a user could set (the API host, its CA,
// the helper's socket and the user's own folders), driven by its script. What
// the status icon shows is read off the screen: the tray's picture, captured
// from outside, in build/screenshots/client-road-*.png.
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
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/lab/bvFirstRunDesktop.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestFileTurn.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace bvLabClientRoad {

namespace fs = boost::filesystem;
using bvFirstRun::IconPicture;
using bvLabClient::ClientProcess;
using Clock = std::chrono::steady_clock;

// Apart from a person's lab, test_lab's and the client benchmarks'; the tests
// that use it take turns (ClientTestTurn).
const bvLabClient::LabNames kLabNames{"bvlabc", "202"};
const char* const kUserName = "bvlabclient";
const int kStartMs = 30000;
const int kSignInMs = 30000;
const int kConnectMs = 60000;
const int kStopMs = 30000;
// Bound of the waits for the status icon and its picture once the tunnel is
// gone: nothing in the client times that change, it follows the helper's
// word, so a busy machine stretches it; only a picture that never changes
// ends the wait.
const int kIconMs = 30000;
const char* const kIconFolder = BV_SOURCE_DIR "/resources/ui";

// One of the pictures that say the tunnel is not up (an icon that went away says nothing).
inline bool isNotConnected(IconPicture picture)
{
    return picture == IconPicture::Connecting || picture == IconPicture::Disconnected;
}

inline int millisecondsSince(Clock::time_point start)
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
        // No update is offered here: the client asks a minute after its start,
        // and the announcement takes the banner and marks the icon at whatever
        // step a busy machine has got to by then.
        boost::filesystem::remove(dir / "state" / "update" / "offer.json");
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
        EXPECT_TRUE(bvTest::waitUntil([&] { return bvLabClient::onlyDevicesOf(tunsBefore); }, kStopMs)) << "a tun device is left";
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

// The helper gives a dropped tunnel this long to come back, here instead of its 90 s.
const int kReconnectLimitMs = 15000;
// OpenVPN notices a server that went silent after the ping-restart the lab's
// servers push, here instead of their 60 s.
const int kPingRestartMs = 10000;

class ClientRoadWithAShortReconnectLimit : public ClientRoad
{
protected:
    ClientRoadWithAShortReconnectLimit()
    {
        labSettings["BV_LAB_HELPER_ATTEMPT_LIMIT_MS"] = std::to_string(kReconnectLimitMs);
        labSettings["BV_LAB_KEEPALIVE"] = "2 " + std::to_string(kPingRestartMs / 1000);
    }

    // One of the lab's servers: its OpenVPN processes killed, or started again.
    void serverDown(int server) { labCommand("server-down " + std::to_string(server)); }
    void serverUp(int server) { labCommand("server-up " + std::to_string(server)); }

    // Both of the lab's servers end and stay away.
    void stopServers()
    {
        serverDown(1);
        serverDown(2);
    }

private:
    void labCommand(const std::string& command)
    {
        int status = -1;
        const std::string output = lab->run(command, &status);
        ASSERT_EQ(0, status) << command << ": " << output;
    }
};

}  // namespace bvLabClientRoad
