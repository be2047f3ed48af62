// The update road as a user meets it, seen and driven only from outside: the
// client the lab installed, run as an ordinary user on a virtual display against
// a lab of its own that offers a newer client and helper signed with its own key
// (which the user's setting BV_UPDATE_KEY names). Signed in and connected, the
// user is offered the update, takes it from the status icon's menu, and the
// client comes back as the new version, signed in and connected, on the new
// helper, with its map before and after; a package signed with another key is
// refused in front of the user and nothing of it runs; the same update taken a
// second time, after the old programs were put back as by an install that broke
// off, is installed again. Each step leaves a picture in build/screenshots/update-road-NN-<step>.png.
// Needs root, /dev/net/tun, namespaces, Xvfb, trayer, xdotool, ImageMagick and
// tesseract.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperVersion.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/core/bvCORSha1.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/lab/bvFirstRunDesktop.h"
#include "tests/lab/bvLabClientSupport.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "vpn/bvVPNProcessIdentity.h"

namespace {

namespace fs = boost::filesystem;

// Apart from a person's lab and the other lab tests'.
const bvLabClient::LabNames kLabNames{"bvlabu", "205"};
const char* const kUserName = "bvupdateroad";
const char* const kTitle = "Brevanto VPN";
const char* const kQuestionTitle = "Update Brevanto VPN";
const char* const kErrorTitle = "Update error";

const int kWindowMs = 10000;
const int kConnectMs = 30000;
// The first update check runs a minute after the start; then the download.
const int kOfferMs = 150000;
const int kInstallMs = 60000;
const int kMenuMs = 3000;
// The connected world map's sea and land (scripts/make-map-tiles.py).
const QRgb kConnectedSea = qRgb(0xDD, 0xF0, 0xFA);
const QRgb kConnectedLand = qRgb(0x9C, 0xD5, 0xF1);

// Where a person finds things in the main window, relative to its top-left corner.
const QSize kMainWindowSize(346, 467);
const QPoint kWelcomeSignInButton(257, 419);
const QPoint kEmailField(190, 179);
const QPoint kPasswordField(190, 239);

class UpdateRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("the lab makes namespaces and the client runs as another user");
        BV_REQUIRE(bvLabClient::whyUnavailable());
        BV_REQUIRE(bvFirstRun::whyUnavailable());
        ASSERT_TRUE(lock.locked()) << "another client test held the lock too long";
        // Outside the build tree: the installed client finds only what was installed with it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        ::chmod(folder.c_str(), 0755);
        lab = std::make_unique<bvLabClient::Lab>(folder, kLabNames);
        int status = -1;
        const std::string started = lab->run("start", &status);
        ASSERT_EQ(0, status) << started << lab->diagnosis();
        installedClient = lab->statusValue("installed client: ");
        installedHelper = lab->statusValue("installed helper: ");
        ASSERT_TRUE(fs::exists(installedClient)) << started;
        ASSERT_TRUE(fs::exists(installedHelper)) << started;
        tunsBefore = bvLabClient::tunDeviceSet();
        user = std::make_unique<bvLabClient::ThrowawayUser>(kUserName, lab->socketGroup());
        fs::create_directories(folder / kUserName);
        display = std::make_unique<bvLabClient::VirtualDisplay>(*user, folder / kUserName);
        ASSERT_NE("", display->display()) << display->log();
        desktop = std::make_unique<bvFirstRun::Desktop>(display->display());
        setup = {lab.get(), user.get(), display->display(), folder / kUserName / "home"};
        bvLabClient::makeUserFolders(setup);
    }

    void TearDown() override
    {
        // The client the update started is no child of the test's.
        if (user)
            bvTest::signalListed([&] { return bvLabClient::processesRunning(installedClient, user->uid()); }, SIGTERM);
        if (client) {
            if (client->pid() > 0) ::kill(client->pid(), SIGTERM);
            client->finish(10000);
        }
        if (user)
            bvTest::waitUntil([&] { return bvLabClient::processesRunning(installedClient, user->uid()).empty(); }, 10000);
        client.reset();
        display.reset();
        user.reset();
        lab.reset();
        fs::remove_all(folder);
    }

    // The client's one process, once there is exactly one within `timeoutMs`; 0 when not.
    pid_t clientPid(int timeoutMs)
    {
        pid_t pid = 0;
        bvTest::waitUntil(
            [&] {
                const std::vector<pid_t> found = bvLabClient::processesRunning(installedClient, user->uid());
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

    // Takes the update from the status icon's menu: its entry sits right above
    // Settings, Help and Quit, so the fourth Up from the bottom reaches it.
    bool chooseUpdateFromTheMenu(pid_t pid)
    {
        const std::optional<QRect> icon = statusIcon(pid);
        if (!icon) return false;
        if (!desktop->openMenuAt(pid, icon->center(), kMenuMs)) return false;
        shot("menu");
        for (int i = 0; i < 4; ++i) desktop->key("Up");
        desktop->key("Return");
        return true;
    }

    // The client's status icon in the tray, once there; none within the time.
    std::optional<QRect> statusIcon(pid_t pid)
    {
        std::optional<QRect> icon;
        bvTest::waitUntil(
            [&] {
                for (const std::string& w : desktop->windowsOf(pid)) {
                    const std::optional<QRect> at = desktop->geometry(w);
                    if (at && at->width() > 0 && at->width() <= 48 && at->height() <= 48) icon = at;
                }
                return icon.has_value();
            },
            kWindowMs);
        return icon;
    }

    // The main window's map, as a person sees it: the main window opened from
    // the status icon when it is not up, captured, and closed again if it was
    // opened for this. Connected, the map is the connected world map's sea and
    // land, not the grey of tiles the client had no database for.
    void expectTheMapShown(pid_t pid, const std::string& when)
    {
        std::string main = window(pid, kTitle, kMainWindowSize, 2000);
        const bool opened = main.empty();
        if (opened) {
            const std::optional<QRect> icon = statusIcon(pid);
            ASSERT_TRUE(icon) << "no status icon " << when << "\n" << why();
            desktop->click(icon->center());
            main = window(pid, kTitle, kMainWindowSize, kWindowMs);
        }
        ASSERT_NE("", main) << "no main window " << when << "\n" << why();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // drawn
        const QImage picture = shot("map-" + when).convertToFormat(QImage::Format_RGB32);
        const QImage area = picture.copy(*desktop->geometry(main));
        const auto near = [](QRgb pixel, QRgb colour) {
            return std::abs(qRed(pixel) - qRed(colour)) <= 8 && std::abs(qGreen(pixel) - qGreen(colour)) <= 8 &&
                   std::abs(qBlue(pixel) - qBlue(colour)) <= 8;
        };
        int grey = 0;
        int map = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QRgb pixel = area.pixel(x, y);
                grey += pixel == qRgb(192, 192, 192);
                map += near(pixel, kConnectedSea) || near(pixel, kConnectedLand);
            }
        // The map is 339 x 295: a grey box would fill most of it.
        EXPECT_LT(grey, 20000) << "the map is a grey box " << when;
        EXPECT_GT(map, 20000) << "no map of the world " << when;
        if (opened) desktop->click(statusIcon(pid).value_or(QRect()).center());
    }

    // Every helper the lab runs carries `version`, and the one that answers a
    // client now says so.
    void expectTheHelperOfVersion(const std::string& version)
    {
        std::vector<pid_t> helpers;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            boost::system::error_code error;
            const std::string exe = fs::read_symlink(entry.path() / "exe", error).string();
            if (!error && exe.rfind(installedHelper.string(), 0) == 0) helpers.push_back(std::stoi(entry.path().filename().string()));
        }
        ASSERT_FALSE(helpers.empty()) << "no helper serves the client";
        for (pid_t pid : helpers)
            EXPECT_EQ(boost::optional<std::string>(version),
                      bvAPP::builtInHelperVersion(fs::path("/proc") / std::to_string(pid) / "exe"))
                << "the helper " << pid << " runs " << fs::read_symlink(fs::path("/proc") / std::to_string(pid) / "exe");
        bvDMNTest::Client asking(lab->statusValue("helper socket: "));
        asking.send(bvAPP::RestoreStateCommand());
        boost::shared_ptr<bvAPP::RestoredStateNotification> restored;
        for (int i = 0; i < 10 && !restored; ++i) {
            const boost::shared_ptr<bvIPC::Command> next = asking.receive();
            if (!next) break;
            restored = boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(next);
        }
        ASSERT_TRUE(restored) << "the helper did not answer";
        EXPECT_EQ(version, restored->helperVersion());
    }

    void signInThroughTheWindow(pid_t pid)
    {
        const std::string main = window(pid, kTitle, kMainWindowSize, kWindowMs);
        ASSERT_NE("", main) << "no main window\n" << why();
        const QRect placed = *desktop->geometry(main);
        shot("welcome");
        desktop->click(placed.topLeft() + kWelcomeSignInButton);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        for (const auto& [field, text] : {std::make_pair(kEmailField, lab->statusValue("e-mail:   ")),
                                          std::make_pair(kPasswordField, lab->statusValue("password: "))}) {
            desktop->click(placed.topLeft() + field);
            desktop->key("ctrl+a");
            desktop->type(text);
        }
        desktop->key("Return");
    }

    bool tunnelUp(int timeoutMs)
    {
        return bvTest::waitUntil([&] { return bvLabClient::tunDeviceSet().size() > tunsBefore.size(); }, timeoutMs);
    }

    fs::path clientCache() const { return setup.home / "cache" / "com.brevanto.bv0212"; }

    bool packageDownloaded(int timeoutMs)
    {
        return bvLabClient::updatePackageDownloaded(folder / "state" / "update", clientCache(), timeoutMs);
    }

    // Whether the user's client logged `text` within `timeoutMs`.
    bool clientLogged(const std::string& text, int timeoutMs)
    {
        const fs::path logs = clientCache();
        return bvTest::waitUntil(
            [&] {
                boost::system::error_code error;
                for (fs::directory_iterator it(logs, error), end; !error && it != end; it.increment(error))
                    if (it->path().extension() == ".log" && bvTest::readFile(it->path()).find(text) != std::string::npos)
                        return true;
                return false;
            },
            timeoutMs);
    }

    // The lab's next offer: a package made here, signed with a key of its own.
    void offerPackageSignedByAnotherKey(const std::string& version)
    {
        const fs::path files = folder / "other-package";
        fs::create_directories(files / "installer");
        for (const char* program : {"BVUpdInstaller", "BVUpdMonitor"}) {
            bvTest::writeFile(files / "installer" / program, "#!/bin/sh\ntouch " + ranMarker().string() + "\n");
            ::chmod((files / "installer" / program).c_str(), 0755);
        }
        bvTest::writeFile(files / "Commands", "");
        const fs::path update = folder / "state" / "update";
        const std::string name = "brevanto-" + version + ".zip";
        const std::string command = std::string("/usr/bin/python3 ") + BV_SOURCE_DIR +
                                    "/scripts/make-update-package.py " + files.string() + " " + version + " " +
                                    (update / name).string() + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(command.c_str()));
        const std::string zip = bvTest::readFile(update / name);
        bvTest::writeFile(update / "offer.json",
                          R"({"file": ")" + name + R"(", "new_version": ")" + version + R"(", "hash_value": ")" +
                              bvCOR::Sha1(zip).str() + R"(", "file_size": )" + std::to_string(zip.size()) + "}");
    }

    // Touched by anything of the other key's package that runs, as the user or as root.
    fs::path ranMarker() const { return fs::path("/tmp") / "bvupdateroad-ran"; }

    fs::path installedParameters() const { return folder / "state" / "update" / "installed-parameters"; }

    // ---- The same update a second time, after an install that broke off ------

    // The computer restarted, as the helper's record of the installer it started
    // last sees it: that installer ran in an earlier boot. Within the boot it ran
    // in, the same version is not started again (the helper's own tests hold
    // that refusal).
    void restartTheComputerForTheHelpersRecord()
    {
        const fs::path record = lab->helperCache() / "update" / "installed-version";
        std::string text = bvTest::readFile(record);
        const std::string thisBoot = bvVPN::bootId();
        const std::size_t at = text.find(thisBoot);
        ASSERT_NE(std::string::npos, at) << record << ":\n" << text;
        text.replace(at, thisBoot.size(), "00000000-0000-0000-0000-000000000000");
        bvTest::writeFile(record, text);
        ASSERT_EQ(0, ::chmod(record.c_str(), 0600));
    }

    // The user had the update installed, so the helper started it once. The old
    // client and helper are put back (as after an installer that broke off), the
    // computer restarts and the lab offers the same update again: the user takes
    // it, and the helper, still the old one, starts it again, so that an install
    // that broke off locks no one out; the client comes back as the new version,
    // connected.
    void takeTheSameUpdateAgain(pid_t updated, const std::string& offer, const std::string& offered)
    {
        bvTest::signalIfListed(updated, SIGTERM,
                               [&] { return bvLabClient::processesRunning(installedClient, user->uid()); });
        ASSERT_TRUE(bvTest::waitUntil([&] { return !bvLabClient::isRunning(updated); }, kConnectMs));
        ASSERT_TRUE(bvTest::waitUntil(
            [&] { return bvLabClient::tunDeviceSet().size() <= tunsBefore.size(); }, kConnectMs));
        for (const auto& [built, installed] :
             {std::make_pair(fs::path(BV_BUILD_DIR) / "targets" / "client" / "BrevantoVPN", installedClient),
              std::make_pair(fs::path(BV_BUILD_DIR) / "daemon" / "com.brevanto.TarrokService", installedHelper)}) {
            const std::string command = "install -m 0755 -o root -g root " + built.string() + " " +
                                        installed.string() + ".back && mv -f " + installed.string() + ".back " +
                                        installed.string();
            ASSERT_EQ(0, std::system(command.c_str())) << command;
        }
        bvTest::writeFile(folder / "state" / "update" / "offer.json", offer);
        ASSERT_NO_FATAL_FAILURE(restartTheComputerForTheHelpersRecord());

        output = folder / "client-again.out";
        client = std::make_unique<bvVPNRoad::Child>(bvLabClient::clientCommand(setup, installedClient.string()), output);
        const pid_t old = client->pid();
        ASSERT_TRUE(tunnelUp(kConnectMs)) << "the old client is not connected\n" << why();
        ASSERT_TRUE(packageDownloaded(kOfferMs)) << "the update was not offered again\n" << why();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ASSERT_TRUE(chooseUpdateFromTheMenu(old)) << "no menu\n" << why();
        ASSERT_NE("", window(old, kQuestionTitle, std::nullopt, kWindowMs)) << "no question\n" << why();
        fs::remove(installedParameters());
        desktop->key("y");

        ASSERT_TRUE(bvTest::waitUntil(
            [&] { return bvTest::readFile(installedParameters()).find("installer: done") != std::string::npos; },
            kInstallMs))
            << "not installed again\n" << bvTest::readFile(installedParameters()) << why();
        EXPECT_EQ(boost::optional<std::string>(offered), bvAPP::builtInHelperVersion(installedHelper));
        EXPECT_TRUE(bvTest::waitUntil([&] { return !bvLabClient::isRunning(old); }, kConnectMs)) << "the old client stays";
        const pid_t again = clientPid(kConnectMs);
        ASSERT_NE(0, again) << "no new client\n" << why();
        EXPECT_NE(old, again);
        EXPECT_TRUE(tunnelUp(kConnectMs)) << "the new client is not connected\n" << why();
        shot("installed-again");
    }

    QImage shot(const std::string& step)
    {
        char number[12];  // room for any int, so nothing is cut
        std::snprintf(number, sizeof number, "%02d", ++shots);
        return desktop->capture(fs::path(BV_BUILD_DIR) / "screenshots" /
                                ("update-road-" + std::string(number) + "-" + step + ".png"));
    }

    std::string why()
    {
        return "--- the client's output:\n" + bvTest::readFile(output) + "--- its log:\n" +
               bvLabClient::clientLog(setup.home) + lab->diagnosis();
    }

    bvLabClient::ClientTestTurn lock;
    // Outside the build tree, whose resources would hide a missing install, and
    // in a folder only root can change, like a real install: the helper names
    // root's installer no client that a user could swap (a /tmp path it refuses).
    fs::path folder = "/var/lib/bv-update-road";
    std::unique_ptr<bvLabClient::Lab> lab;
    fs::path installedClient;
    fs::path installedHelper;
    std::unique_ptr<bvLabClient::ThrowawayUser> user;
    std::unique_ptr<bvLabClient::VirtualDisplay> display;
    std::unique_ptr<bvFirstRun::Desktop> desktop;
    bvLabClient::ClientSetup setup{};
    std::unique_ptr<bvVPNRoad::Child> client;
    fs::path output;
    std::set<std::string> tunsBefore;
    int shots = 0;
};

TEST_F(UpdateRoad, AUserTakesTheLabsUpdateAndARefusedPackageRunsNothing)
{
    const std::string offered = lab->statusValue("Update offered: ");
    ASSERT_NE(bvAPP::builtInHelperVersion(installedHelper), boost::optional<std::string>(offered));
    fs::remove(ranMarker());
    const std::string offer = bvTest::readFile(folder / "state" / "update" / "offer.json");

    // Signed in through the window and connected.
    output = folder / "client.out";
    client = std::make_unique<bvVPNRoad::Child>(bvLabClient::clientCommand(setup, installedClient.string()), output);
    const pid_t first = client->pid();
    ASSERT_NO_FATAL_FAILURE(signInThroughTheWindow(first));
    ASSERT_TRUE(tunnelUp(kConnectMs)) << "not connected\n" << why();
    shot("connected");
    ASSERT_NO_FATAL_FAILURE(expectTheMapShown(first, "before-update"));

    // Offered the update; taken from the menu and confirmed.
    ASSERT_TRUE(packageDownloaded(kOfferMs)) << "no update downloaded\n" << why();
    std::this_thread::sleep_for(std::chrono::seconds(2));  // its digest checked
    shot("offered");
    ASSERT_TRUE(chooseUpdateFromTheMenu(first)) << "no menu\n" << why();
    ASSERT_NE("", window(first, kQuestionTitle, std::nullopt, kWindowMs)) << "no question\n" << why();
    shot("question");
    desktop->key("y");

    // The helper runs the lab's installer with the installed programs; the old
    // client quits and the new one, started in its place, signs in and connects.
    ASSERT_TRUE(bvTest::waitUntil(
        [&] { return bvTest::readFile(installedParameters()).find("installer: done") != std::string::npos; },
        kInstallMs))
        << bvTest::readFile(installedParameters()) << why();
    const std::string parameters = bvTest::readFile(installedParameters());
    EXPECT_NE(std::string::npos, parameters.find("kInstallParameterRestartUIBinary|" + installedClient.string() + "\n"))
        << parameters;
    EXPECT_NE(std::string::npos, parameters.find("kInstallParameterServiceBinary|" + installedHelper.string() + "\n"))
        << parameters;
    EXPECT_EQ(boost::optional<std::string>(offered), bvAPP::builtInHelperVersion(installedHelper));
    EXPECT_TRUE(bvTest::waitUntil([&] { return !bvLabClient::isRunning(first); }, kConnectMs)) << "the old client stays";
    const pid_t updated = clientPid(kConnectMs);
    ASSERT_NE(0, updated) << "no new client\n" << why();
    EXPECT_NE(first, updated);
    EXPECT_TRUE(clientLogged("Starting " + offered, kWindowMs)) << why();
    ASSERT_TRUE(tunnelUp(kConnectMs)) << "the new client is not connected\n" << why();
    EXPECT_EQ("", bvLabClient::echoThroughTunnel(lab->name(), lab->tunnelAddress())) << why();
    shot("updated");
    ASSERT_NO_FATAL_FAILURE(expectTheHelperOfVersion(offered));
    ASSERT_NO_FATAL_FAILURE(expectTheMapShown(updated, "after-update"));

    // A newer package signed with another key: the user is told it failed, the
    // tunnel stays, and nothing of the package runs.
    const std::string clientDigest = bvTest::fileDigest(installedClient);
    ASSERT_NO_FATAL_FAILURE(offerPackageSignedByAnotherKey("3.9.999"));
    ASSERT_TRUE(packageDownloaded(kOfferMs)) << "the other package was not downloaded\n" << why();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(chooseUpdateFromTheMenu(updated)) << "no menu\n" << why();
    ASSERT_NE("", window(updated, kQuestionTitle, std::nullopt, kWindowMs)) << "no question\n" << why();
    desktop->key("y");
    EXPECT_NE("", window(updated, kErrorTitle, std::nullopt, kWindowMs)) << "no refusal shown\n" << why();
    shot("refused");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(fs::exists(ranMarker())) << "a part of the refused package ran";
    EXPECT_TRUE(bvLabClient::isRunning(updated));
    EXPECT_GT(bvLabClient::tunDeviceSet().size(), tunsBefore.size()) << "the tunnel was stopped for it";
    EXPECT_EQ(clientDigest, bvTest::fileDigest(installedClient));
    fs::remove(ranMarker());

    ASSERT_NO_FATAL_FAILURE(takeTheSameUpdateAgain(updated, offer, offered));
}

}  // namespace
