// The lab's update taken on the virtual display scripts/run.sh makes on a
// machine without one, seen and driven only from outside: run.sh started with
// no DISPLAY for an ordinary user, the user signs in, takes the update from the
// status icon's menu, and the new version comes back on the same display,
// signed in and connected; once the user quits it, run.sh ends its display.
// The whole road runs on a system of the test's own (a mount namespace whose
// /etc, /var and /usr/local are overlays over the machine's, with a /run of its
// own), so that the lab, the helper and the update install on its "/" as for a
// person and nothing of them lands on the machine's. Each step leaves a picture
// in build/screenshots/run-update-NN-<step>.png. Needs root, /dev/net/tun,
// namespaces, nsenter, Xvfb, trayer, xdotool and ImageMagick.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperVersion.h"
#include "tests/application/bvAPPPrivateSystem.h"
#include "tests/lab/bvFirstRunDesktop.h"
#include "tests/lab/bvFirstRunLayout.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestReachable.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"

namespace {

namespace fs = boost::filesystem;
using bvFirstRun::kMainWindowSize;
using bvFirstRun::kTitle;

// Apart from a person's lab and the other tests' (the network's names are the machine's).
const char* const kLabName = "bvlabr";
const char* const kLabOctet = "206";
const char* const kUserName = "bvrunupdate";
const char* const kQuestionTitle = "Update Brevanto VPN";
// Where the lab keeps its update on the road's system.
const char* const kUpdateFolder = "/var/lib/brevanto-lab/update";

// Bounds only: each wait ends on what it waits for.
const int kStartMs = 600000;  // run.sh builds (nothing, when the suite is built) and starts the lab
const int kWindowMs = 60000;
const int kConnectMs = 60000;
const int kMenuMs = 15000;
// The first update check runs a minute after the start; then the download.
const int kOfferMs = 240000;
const int kInstallMs = 120000;
const int kEndMs = 30000;

// Where a person finds things in the main window, relative to its top-left corner.
const QPoint kWelcomeSignInButton(257, 419);
const QPoint kEmailField(190, 179);
const QPoint kPasswordField(190, 239);
// The connected world map's sea and land (scripts/make-map-tiles.py).
const QRgb kConnectedSea = qRgb(0xDD, 0xF0, 0xFA);
const QRgb kConnectedLand = qRgb(0x9C, 0xD5, 0xF1);

// The pixels of `area` that show the connected world map.
int connectedMapPixels(const QImage& area)
{
    const auto near = [](QRgb pixel, QRgb colour) {
        return std::abs(qRed(pixel) - qRed(colour)) <= 8 && std::abs(qGreen(pixel) - qGreen(colour)) <= 8 &&
               std::abs(qBlue(pixel) - qBlue(colour)) <= 8;
    };
    int count = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            count += near(area.pixel(x, y), kConnectedSea) || near(area.pixel(x, y), kConnectedLand);
    return count;
}

class RunScriptUpdate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the lab installs on a system of the test's own and the client runs as another user");
        BV_REQUIRE(bvLabClient::whyUnavailable());
        BV_REQUIRE(bvFirstRun::whyUnavailable());
        BV_REQUIRE(::access("/usr/bin/nsenter", X_OK) == 0 ? "" : "needs /usr/bin/nsenter");
        ASSERT_TRUE(lock.locked()) << "another client test held the lock too long";
        machineClient = bvTest::fileDigest("/usr/local/bin/BrevantoVPN");

        // The user's home and runtime folder; run.sh gives the client only these.
        ::chmod(dir.path().c_str(), 0755);
        const group* nobody = ::getgrnam("nogroup");
        ASSERT_NE(nullptr, nobody);
        user = std::make_unique<bvLabClient::ThrowawayUser>(kUserName, nobody->gr_gid);
        for (const fs::path& folder : {home(), runtime()}) {
            fs::create_directories(folder);
            ASSERT_EQ(0, ::chown(folder.c_str(), user->uid(), user->gid()));
            ASSERT_EQ(0, ::chmod(folder.c_str(), 0700));
        }
        std::string said;
        ASSERT_EQ(0, bvVPNRoad::run({"/usr/sbin/usermod", "--home", home().string(), kUserName}, 20000, &said))
            << said;

        // The account made before the system, so that it sees the account too.
        system = std::make_unique<bvAPPTest::PrivateSystem>("/usr/local");
        system->hide("/run");
        held = system->hold();
        if (held.empty()) GTEST_SKIP() << "cannot set up the private system here";
        // run.sh starts the build's client as the user: a checkout in a home
        // folder (0700) is out of their reach otherwise.
        const std::vector<std::string> reachable = bvTest::checkoutMadeReachableHere();
        if (!reachable.empty()) {
            std::vector<std::string> command = held;
            command.insert(command.end(), reachable.begin(), reachable.end());
            ASSERT_EQ(0, bvVPNRoad::run(command, 20000, &said)) << said;
        }
    }

    void TearDown() override
    {
        if (!held.empty()) {
            std::string said;
            bvVPNRoad::run(inside({"/bin/bash", std::string(BV_SOURCE_DIR) + "/scripts/lab.sh", "stop"}), 60000,
                           &said);
        }
        if (script) {
            if (bvLabClient::isRunning(script->pid())) ::kill(script->pid(), SIGTERM);
            script->finish(10000);
        }
        desktop.reset();
        system.reset();  // ends everything still running on it
        user.reset();
        // Compared only once taken: a run skipped before it (not root) did nothing.
        if (machineClient) {
            EXPECT_EQ(*machineClient, bvTest::fileDigest("/usr/local/bin/BrevantoVPN")) << "the machine's / changed";
        }
    }

    fs::path home() const { return dir / "home"; }
    fs::path runtime() const { return dir / "runtime"; }
    fs::path output() const { return dir / "run.out"; }
    fs::path clientCache() const { return home() / ".cache" / "com.brevanto.bv0212"; }

    // `command` run as root on the road's system, with the lab's names and no display.
    std::vector<std::string> inside(const std::vector<std::string>& command) const
    {
        std::vector<std::string> argv = held;
        argv.insert(argv.end(), {"/usr/bin/env", "-i", "PATH=/usr/sbin:/usr/bin:/sbin:/bin", "HOME=/root",
                                 std::string("BV_LAB_NAME=") + kLabName, std::string("BV_LAB_OCTET=") + kLabOctet,
                                 std::string("BV_LAB_HELPER_MUTEX=com.brevanto.lab.") + kLabName,
                                 std::string("BV_LAB_BUILD=") + BV_BUILD_DIR});
        argv.insert(argv.end(), command.begin(), command.end());
        return argv;
    }

    // run.sh as root for the user (as "sudo" runs it), where no display is.
    void startRunScript()
    {
        std::vector<std::string> command = inside({"SUDO_USER=" + std::string(kUserName),
                                                   "XDG_RUNTIME_DIR=" + runtime().string(),
                                                   std::string("BUILD_DIR=") + BV_BUILD_DIR, "/bin/bash",
                                                   std::string(BV_SOURCE_DIR) + "/scripts/run.sh"});
        script = std::make_unique<bvVPNRoad::Child>(command, output());
    }

    // Whether run.sh has said `text` within `timeoutMs`.
    bool said(const std::string& text, int timeoutMs)
    {
        return bvTest::waitUntil([&] { return bvTest::readFile(output()).find(text) != std::string::npos; },
                                 timeoutMs);
    }

    // The rest of the line after `key` in what run.sh said, "" when none.
    std::string saidValue(const std::string& key)
    {
        std::istringstream lines(bvTest::readFile(output()));
        for (std::string line; std::getline(lines, line);) {
            const size_t at = line.find(key);
            if (at != std::string::npos) return line.substr(at + key.size());
        }
        return "";
    }

    // The user's one process running `program`, once there is exactly one within `timeoutMs`; 0 when not.
    pid_t onlyProcess(const fs::path& program, int timeoutMs)
    {
        pid_t pid = 0;
        bvTest::waitUntil(
            [&] {
                const std::vector<pid_t> found = bvLabClient::processesRunning(program, user->uid());
                pid = found.size() == 1 ? found.front() : 0;
                return pid != 0;
            },
            timeoutMs);
        return pid;
    }

    // A window of `pid` named `name` (and, when given, of `size`) once mapped; "" when none.
    std::string window(pid_t pid, const std::string& name, std::optional<QSize> size, int timeoutMs)
    {
        std::string found;
        bvTest::waitUntil(
            [&] {
                for (const std::string& candidate : desktop->windowsNamed(pid, name)) {
                    const std::optional<QRect> at = desktop->geometry(candidate);
                    if (at && (!size || at->size() == *size)) found = candidate;
                }
                return !found.empty();
            },
            timeoutMs);
        return found;
    }

    bool openMenu(pid_t pid)
    {
        const std::optional<QRect> icon = desktop->trayIconOf(pid, kWindowMs);
        return icon && desktop->openMenuAt(pid, icon->center(), kMenuMs);
    }

    void signIn(pid_t pid)
    {
        const std::string main = window(pid, kTitle, kMainWindowSize, kWindowMs);
        ASSERT_NE("", main) << "no main window\n" << why();
        const QRect placed = *desktop->geometry(main);
        shot("welcome");
        desktop->click(placed.topLeft() + kWelcomeSignInButton);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        for (const auto& [field, text] : {std::make_pair(kEmailField, saidValue("e-mail:   ")),
                                          std::make_pair(kPasswordField, saidValue("password: "))}) {
            desktop->click(placed.topLeft() + field);
            desktop->key("ctrl+a");
            desktop->type(text);
        }
        desktop->key("Return");
    }

    // The main window of `pid`, opened from the status icon when it is not up,
    // shows the connected world map.
    void expectTheConnectedMap(pid_t pid, const std::string& step)
    {
        std::string main = window(pid, kTitle, kMainWindowSize, 2000);
        if (main.empty()) {
            const std::optional<QRect> icon = desktop->trayIconOf(pid, kWindowMs);
            ASSERT_TRUE(icon) << "no status icon\n" << why();
            desktop->click(icon->center());
            main = window(pid, kTitle, kMainWindowSize, kWindowMs);
        }
        ASSERT_NE("", main) << "no main window\n" << why();
        const QRect placed = *desktop->geometry(main);
        int map = 0;
        bvTest::waitUntil(
            [&] {
                map = connectedMapPixels(shot(step).convertToFormat(QImage::Format_RGB32).copy(placed));
                return map > 20000;  // the map is 339 x 295
            },
            kConnectMs);
        EXPECT_GT(map, 20000) << "no connected map at " << step << "\n" << why();
    }

    // The lab's word on its first server: "<address> up, devices connected: <n>, ...".
    std::string labServer()
    {
        std::string status;
        bvVPNRoad::run(inside({"/bin/bash", std::string(BV_SOURCE_DIR) + "/scripts/lab.sh", "status"}), 60000,
                       &status);
        const size_t at = status.find("server 1: ");
        return at == std::string::npos ? status : status.substr(at, status.find('\n', at) - at);
    }

    QImage shot(const std::string& step)
    {
        char number[12];  // room for any int, so nothing is cut
        std::snprintf(number, sizeof number, "%02d", ++shots);
        return desktop->capture(fs::path(BV_BUILD_DIR) / "screenshots" /
                                ("run-update-" + std::string(number) + "-" + step + ".png"));
    }

    std::string why()
    {
        return "--- run.sh:\n" + bvTest::readFile(output()) + "--- the client's log:\n" +
               bvLabClient::clientLog(home()) + "--- the installer's record:\n" +
               system->contents(std::string(kUpdateFolder) + "/installed-parameters");
    }

    bvLabClient::ClientTestTurn lock;
    bvTest::TempDir dir{"bvrunupdate"};
    std::optional<std::string> machineClient;
    std::unique_ptr<bvLabClient::ThrowawayUser> user;
    std::unique_ptr<bvAPPTest::PrivateSystem> system;
    std::vector<std::string> held;
    std::unique_ptr<bvVPNRoad::Child> script;
    std::unique_ptr<bvFirstRun::Desktop> desktop;
    int shots = 0;
};

TEST_F(RunScriptUpdate, TheUpdatedClientComesBackOnRunScriptsDisplayWhichEndsWithIt)
{
    const std::set<std::string> tunsBefore = bvLabClient::tunDeviceSet();
    startRunScript();
    const std::string announced = "the client runs on the virtual display ";
    ASSERT_TRUE(said(announced, kStartMs)) << why();
    const std::string display = saidValue(announced).substr(0, saidValue(announced).find(' '));
    ASSERT_EQ(':', display.front()) << why();
    const fs::path xSocket = "/tmp/.X11-unix/X" + display.substr(1);
    desktop = std::make_unique<bvFirstRun::Desktop>(display);
    const std::string offered = saidValue("Update offered: ");
    const fs::path installedClient = saidValue("installed client: ");
    const fs::path installedHelper = saidValue("installed helper: ");
    ASSERT_EQ("/usr/local/bin/BrevantoVPN", installedClient.string()) << why();
    ASSERT_NE(bvAPP::builtInHelperVersion(system->written(installedHelper)), boost::optional<std::string>(offered));

    // run.sh's client, the build's: signed in through its window and connected.
    const pid_t first = onlyProcess(fs::canonical(fs::path(BV_BUILD_DIR) / "targets/client/BrevantoVPN"), kWindowMs);
    ASSERT_NE(0, first) << "no client\n" << why();
    ASSERT_NO_FATAL_FAILURE(signIn(first));
    ASSERT_TRUE(bvTest::waitUntil([&] { return bvLabClient::tunDeviceSet().size() > tunsBefore.size(); }, kConnectMs))
        << "not connected\n" << why();
    const std::set<std::string> firstTunnel = bvLabClient::tunDeviceSet();
    shot("connected");

    // Offered the update; taken from the status icon's menu (its entry right
    // above Settings, Help and Quit) and confirmed.
    ASSERT_TRUE(bvLabClient::updatePackageDownloaded(system->written(kUpdateFolder), clientCache(), kOfferMs))
        << "no update downloaded\n" << why();
    std::this_thread::sleep_for(std::chrono::seconds(2));  // its digest checked
    shot("offered");
    ASSERT_TRUE(openMenu(first)) << "no menu\n" << why();
    shot("menu");
    for (int i = 0; i < 4; ++i) desktop->key("Up");
    desktop->key("Return");
    ASSERT_NE("", window(first, kQuestionTitle, std::nullopt, kWindowMs)) << "no question\n" << why();
    shot("question");
    desktop->key("y");

    // The old client ends for the update; run.sh keeps its display and says the
    // client is coming back; the installed client comes back as the new version.
    ASSERT_TRUE(bvTest::waitUntil([&] { return !bvLabClient::isRunning(first); }, kInstallMs))
        << "the old client stays\n" << why();
    EXPECT_TRUE(said("The client ended for its update: it is coming back on " + display, kEndMs)) << why();
    ASSERT_TRUE(bvTest::waitUntil(
        [&] {
            return system->contents(std::string(kUpdateFolder) + "/installed-parameters").find("installer: done") !=
                   std::string::npos;
        },
        kInstallMs))
        << why();
    EXPECT_EQ(boost::optional<std::string>(offered), bvAPP::builtInHelperVersion(system->written(installedHelper)));
    const pid_t updated = onlyProcess(installedClient, kInstallMs);
    ASSERT_NE(0, updated) << "no new client\n" << why();
    EXPECT_TRUE(fs::exists(xSocket)) << "the display went with the old client";
    EXPECT_TRUE(said("The client is back after its update (" + installedClient.string() + ")", kEndMs)) << why();
    EXPECT_TRUE(bvTest::waitUntil(
        [&] { return bvLabClient::clientLog(home()).find("Starting " + offered) != std::string::npos; }, kWindowMs))
        << why();
    // Connected anew: a tun device the first tunnel did not have, the lab's server serving one device.
    ASSERT_TRUE(bvTest::waitUntil(
        [&] {
            const std::set<std::string> now = bvLabClient::tunDeviceSet();
            return std::any_of(now.begin(), now.end(), [&](const std::string& d) { return !firstTunnel.count(d); });
        },
        kConnectMs))
        << "the new client is not connected\n" << why();
    EXPECT_TRUE(bvTest::waitUntil([&] { return labServer().find("devices connected: 1") != std::string::npos; },
                                  kConnectMs))
        << labServer();
    ASSERT_NO_FATAL_FAILURE(expectTheConnectedMap(updated, "updated"));

    // Quit from the status icon's menu: the client ends, and with it run.sh and its display.
    ASSERT_TRUE(openMenu(updated)) << "no menu\n" << why();
    desktop->key("u");
    ASSERT_TRUE(bvTest::waitUntil([&] { return !bvLabClient::isRunning(updated); }, kEndMs)) << why();
    EXPECT_TRUE(bvTest::waitUntil([&] { return !bvLabClient::isRunning(script->pid()); }, kEndMs))
        << "run.sh still runs\n" << why();
    EXPECT_EQ(0, script->finish(1000)) << why();
    EXPECT_TRUE(said("No client runs on " + display + " any more: ending it.", 0)) << why();
    EXPECT_TRUE(bvTest::waitUntil([&] { return !fs::exists(xSocket); }, kEndMs)) << "the display stays";
    EXPECT_TRUE(bvLabClient::processesRunning(installedClient, user->uid()).empty());
}

}  // namespace
