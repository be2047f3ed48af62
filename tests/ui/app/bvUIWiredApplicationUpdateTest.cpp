// The client wired as the program wires it and an update: started over one an
// earlier run downloaded completely, the update is in the status icon's menu
// at once, not only after the first check a minute later; another member's
// update ends it for the installed program, which a member's client learns only
// from the system's installation.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPInitLogging.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "tests/ui/support/bvUIApplicationChannelSupport.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "tests/ui/update/bvUIUpdateTestOffer.h"
#include "ui/app/bvUIClientInfo.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "updater/bvUPVPNUpdater.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNHelperSettings.h"
#include "vpn/bvVPNServiceInterface.h"

// Named: the suite's sources are built as one unit.
namespace wiredUpdateTest {

namespace fs = boost::filesystem;

// Whether the status icon's menu shows its update entry.
bool menuOffersUpdate(bvUI::Application::Impl& app)
{
    for (QAction* action : app.menuController.menu()->actions())
        if (action->text() == "Update available")
            return action->isVisible();
    return false;
}

TEST(WiredApplicationUpdate, ADownloadedOfferIsInTheMenuRightAfterAStart)
{
    bvUITest::WiredApplicationRig wired;
    bvUI::Application::Impl& app = wired.app();
    const bvUP::Config offer = bvUITest::storedOffer("99.0.1", true);
    ASSERT_TRUE(app.updateController.updater().datafile().writeConfig(offer));
    ASSERT_FALSE(menuOffersUpdate(app));

    // What the start does once the window and menus are up.
    app.updateController.startTimer();
    wired.pump();

    EXPECT_TRUE(menuOffersUpdate(app));
    EXPECT_TRUE(app.mainMenu.updateAvailable);
    const QTimer* check = app.updateController.findChild<QTimer*>();
    ASSERT_TRUE(check);
    EXPECT_EQ(60000, check->interval()) << "the first check still comes a minute after the start";
}

// Another member's client on the same helper: its own connection, over which
// it asks for the update as a client does.
class OtherMembersClient
{
public:
    explicit OtherMembersClient(const fs::path& helperSocket)
        : m_client(m_io.io()), m_service(m_client, bvIPC::CommandSerializer(&bvAPP::save))
    {
        m_io.call([&] {
            m_client.sigConnected().connect([this] { m_connected = true; });
            m_client.connectLocal(helperSocket.string());
        });
    }
    ~OtherMembersClient()
    {
        m_io.call([this] { m_client.disconnect(); });
    }

    bool connected() const { return m_connected; }
    void askForUpdate()
    {
        m_service.performUpdate("/var/cache/brevanto/updater/update/installer/BVUpdInstaller",
                                "/var/cache/brevanto/updater/IPA", 40123);
    }

private:
    bvIPCTest::IoThread m_io;
    bvIPC::MessageClient m_client;
    bvVPN::ServiceInterface m_service;
    std::atomic<bool> m_connected{false};
};

// Renamed over the old file, as the installer puts a program in place.
void putInPlace(const fs::path& program, const std::string& text)
{
    bvTest::writeFile(program.string() + ".update", "#!/bin/sh\n# " + text + "\n");
    fs::permissions(program.string() + ".update", fs::owner_all | fs::group_read | fs::group_exe |
                                                       fs::others_read | fs::others_exe);
    fs::rename(program.string() + ".update", program);
}

// The saved-state answer of a helper of `version`.
std::string savedStateBy(const std::string& version)
{
    std::ostringstream answer;
    bvAPP::save(bvAPP::SavedStateNotification(true), answer);
    std::string body = answer.str();
    const std::string own = bvAPP::versionString();
    return body.replace(body.find(own), own.size(), version);
}

struct MemberRow
{
    const char* name;
    // B's tunnel is up: B takes "update started" for news of no tunnel of its
    // own and learns of the update from the newer helper alone.
    bool tunnelUp;
};

std::ostream& operator<<(std::ostream& out, const MemberRow& row) { return out << row.name; }

class AnotherMembersUpdate : public ::testing::TestWithParam<MemberRow>
{
};

// Members A and B share the machine's helper. A asks for an update; the helper
// tells every client that the installer runs and ends, the installer puts a
// newer helper and then the new client in place, and a helper of the new
// version answers B's client when it comes back. B's client, which asked for
// nothing, neither installs a helper nor asks one to make way, so nobody is
// asked for rights; it says on screen that Brevanto VPN was updated, and ends
// once its program was replaced, naming that program to start in its place.
TEST_P(AnotherMembersUpdate, EndsThisClientForTheInstalledProgram)
{
    BV_REQUIRE_ROOT("the installed client is recorded only where root alone can change it");
    const MemberRow& row = GetParam();
    bvUITest::WiredApplicationRig wired;
    bvUI::Application::Impl& app = wired.app();
    bvTest::LogCapture log;
    // B's client, installed where only root can change it, and recorded by the
    // helper's installation as the client an update replaces.
    bvTest::TempDir installation("bvinstalled", bvTest::rootOnlyProgramParent());
    const fs::path program = installation.path() / "bin" / "BrevantoVPN";
    fs::create_directories(program.parent_path());
    putInPlace(program, "3.9.0");
    app.runningProgram = bvUI::RunningProgram(program);
    const bvAPP::HelperLayout layout(app.appInfo.pathForKey(bvUI::kHelperInstallRoot), bvUI::helperSocketGroup());
    fs::create_directories(layout.dataFolder());
    bvTest::writeFile(layout.dataFolder() / bvVPN::HelperSettings::installedClientFileName(), program.string() + "\n");
    int rightsPrompts = 0;
    app.installToolRunner = [&](const fs::path&, const std::vector<std::string>&, std::string& why) {
        ++rightsPrompts;
        why = "the administrator said no";
        return false;
    };
    ASSERT_TRUE(wired.signIn());
    if (row.tunnelUp) {
        ASSERT_TRUE(wired.connectTunnel());
    }
    OtherMembersClient memberA(wired.environment().helperSocket());
    ASSERT_TRUE(QTest::qWaitFor([&] { return memberA.connected(); }, 5000));
    // As a tray client mostly is: the card under the status icon speaks for it.
    app.mainMenu.hide();
    auto* words = app.updateRestart.findChild<QTimer*>("updateRestartWordsShown");
    ASSERT_TRUE(words);

    memberA.askForUpdate();
    ASSERT_EQ("PerformUpdate", wired.nextCommand());
    wired.reportState(bvVPN::ConnectionStateNotificationCommand::UpdateStarted);
    if (!row.tunnelUp) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return words->isActive(); }, wired.kWaitMs)) << log.dump();
    }

    // The helper ends for the installer, which puts the newer helper in place;
    // the helper started next for B's client is of the new version.
    wired.helper().goAway();
    fs::create_directories(layout.helperBinary().parent_path());
    putInPlace(layout.helperBinary(), "3.9.7000");
    wired.helper().comeBack();
    // B's accounts reach the new helper first (a Start for a tunnel that was up may follow).
    ASSERT_EQ("save_state", wired.helper().nextCommand(wired.kWaitMs).value_or("none")) << log.dump();
    wired.helper().sendBody(savedStateBy("3.9.7000"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.containsText("The helper runs version 3.9.7000"); }, wired.kWaitMs))
        << log.dump();
    ASSERT_TRUE(QTest::qWaitFor([&] { return words->isActive(); }, wired.kWaitMs)) << log.dump();

    // What B sees: the card under the status icon, the banner in the window.
    wired.pump();
    const std::vector<bvUITest::SeenCard> cards = bvUITest::aliveCards();
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ("Brevanto VPN was updated: restarting", cards[0].title.toStdString());
    EXPECT_EQ("The new version starts once it is installed.", cards[0].text.toStdString());
    EXPECT_TRUE(cards[0].onScreen);
    const auto* header = app.mainMenu.findChild<QLabel*>("notification_header_text");
    ASSERT_TRUE(header);
    EXPECT_EQ("Brevanto VPN was updated: restarting", header->text().toStdString());
    EXPECT_EQ(bvUI::UpdateRestart::kWordsShownMs, words->interval());
    QMetaObject::invokeMethod(words, "timeout");
    EXPECT_TRUE(app.programToStartAfterEnd.empty()) << "the client waits for its program to be replaced";

    // The installer puts the client in place last.
    QTimer::singleShot(0, [&] { putInPlace(program, "3.9.7000"); });
    EXPECT_TRUE(bvUITest::runUntilQuit(wired.kWaitMs)) << log.dump();
    EXPECT_EQ(program, app.programToStartAfterEnd);
    EXPECT_EQ(0, rightsPrompts);
    const std::vector<std::string> sent = wired.commandsWithin(300);
    EXPECT_EQ(0, std::count(sent.begin(), sent.end(), "restart_replaced_helper")) << log.dump();
    EXPECT_FALSE(log.containsText("privileged helper")) << log.dump();
}

// The client meets a newer helper while its tunnel is up and no new program
// comes. While it waits for one, the banner keeps saying so, also once the
// tunnel is back up on that helper; after the wait's limit the client stays,
// and the same helper answering again (at each save of the accounts) begins no
// second restart: no words, no card, nothing held back. A helper of yet
// another version does begin one.
TEST(WiredApplicationUpdate, ARestartGivenUpOnForAHelperIsNotBegunAgainForIt)
{
    bvUITest::WiredApplicationRig wired;
    bvUI::Application::Impl& app = wired.app();
    bvTest::LogCapture log;
    ASSERT_TRUE(wired.signIn());
    ASSERT_TRUE(wired.connectTunnel());
    app.mainMenu.hide();
    auto* words = app.updateRestart.findChild<QTimer*>("updateRestartWordsShown");
    auto* limit = app.updateRestart.findChild<QTimer*>("updateRestartLimit");
    ASSERT_TRUE(words && limit);
    const auto banner = [&app] {
        return app.mainMenu.findChild<QLabel*>("notification_header_text")->text().toStdString();
    };
    const std::string restarting = "Brevanto VPN was updated: restarting";

    // The helper ends and one of a newer version answers the client's return.
    wired.helper().restart();
    ASSERT_EQ("save_state", wired.helper().nextCommand(wired.kWaitMs).value_or("none")) << log.dump();
    wired.helper().sendBody(savedStateBy("3.9.7000"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return limit->isActive(); }, wired.kWaitMs)) << log.dump();
    EXPECT_EQ(bvUI::UpdateRestart::kReplacementLimitMs, limit->interval());
    EXPECT_EQ(restarting, banner());
    // The tunnel comes back on that helper meanwhile: the words stay.
    ASSERT_EQ("Start", wired.nextCommand()) << log.dump();
    wired.reportConnected();
    ASSERT_TRUE(wired.waitForConnectionState("connected")) << log.dump();
    wired.pump(100);
    EXPECT_EQ(restarting, banner());

    // Its time passes with no new program.
    limit->stop();
    QMetaObject::invokeMethod(limit, "timeout");
    wired.pump();
    EXPECT_FALSE(app.updateRestart.underway());
    EXPECT_NE(restarting, banner());
    EXPECT_FALSE(app.notificationManager.isSuppressed());
    bvUITest::dropCards(app.notificationManager);

    struct Row
    {
        const char* what;
        const char* version;
        bool begins;
    };
    // In order: the first restart was given up for 3.9.7000.
    const Row rows[] = {
        {"the same helper answers again", "3.9.7000", false},
        {"and again", "3.9.7000", false},
        {"a helper of another newer version", "3.9.7001", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        log.clear();
        wired.helper().sendBody(savedStateBy(row.version));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return log.containsText(std::string("The helper runs version ") + row.version); }, wired.kWaitMs))
            << log.dump();
        wired.pump(100);
        EXPECT_EQ(row.begins, limit->isActive());
        EXPECT_EQ(row.begins, words->isActive());
        EXPECT_EQ(row.begins, app.notificationManager.isSuppressed());
        EXPECT_EQ(row.begins, banner() == restarting) << banner();
        const std::vector<bvUITest::SeenCard> cards = bvUITest::aliveCards();
        EXPECT_EQ(row.begins, !cards.empty() && cards[0].title.toStdString() == restarting);
    }
}

struct FailureRow
{
    const char* name;
    int report;  // what the helper says of the attempt
};

void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class FailureWhileARestartWaits : public ::testing::TestWithParam<FailureRow>
{
};

// The client meets a newer helper while its tunnel is up and waits for its new
// program. The tunnel's return says nothing over the restart's words; its
// failure does, at once, and the "Disconnected" that follows leaves it there.
// When no new program comes in time the client stays with the failure's words.
TEST_P(FailureWhileARestartWaits, IsShownAndStaysWhenTheRestartIsGivenUp)
{
    bvUITest::WiredApplicationRig wired;
    bvUI::Application::Impl& app = wired.app();
    bvTest::LogCapture log;
    ASSERT_TRUE(wired.signIn());
    ASSERT_TRUE(wired.connectTunnel());
    auto* limit = app.updateRestart.findChild<QTimer*>("updateRestartLimit");
    ASSERT_TRUE(limit);
    const auto* header = app.mainMenu.findChild<QLabel*>("notification_header_text");
    const auto* details = app.mainMenu.findChild<QLabel*>("notification_details_text");
    ASSERT_TRUE(header && details);
    const QString restarting = "Brevanto VPN was updated: restarting";

    wired.helper().restart();
    ASSERT_EQ("save_state", wired.helper().nextCommand(wired.kWaitMs).value_or("none")) << log.dump();
    wired.helper().sendBody(savedStateBy("3.9.7000"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return limit->isActive(); }, wired.kWaitMs)) << log.dump();
    ASSERT_EQ("Start", wired.nextCommand()) << log.dump();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wired.connectionState().find("connecting") != std::string::npos; },
                                wired.kWaitMs))
        << wired.connectionState();
    EXPECT_EQ(restarting, header->text()) << "the attempt's words took the restart's place";

    wired.reportState(GetParam().report);
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->text() == "Oops!"; }, wired.kWaitMs))
        << header->text().toStdString() << "\n" << log.dump();
    EXPECT_EQ("disconnected", wired.settledConnectionState()) << log.dump();
    EXPECT_EQ("Oops!", header->text().toStdString());

    // Its time passes with no new program.
    limit->stop();
    QMetaObject::invokeMethod(limit, "timeout");
    wired.pump();
    EXPECT_FALSE(app.updateRestart.underway());
    EXPECT_EQ("Oops!", header->text().toStdString());
    EXPECT_EQ("Looks like a minor issue on our end. Please try again in a minute or two.",
              bvUI::givenText(details).toStdString());
}

INSTANTIATE_TEST_SUITE_P(WiredApplicationUpdate, FailureWhileARestartWaits,
                         ::testing::Values(FailureRow{"FatalError", bvVPN::ConnectionStateNotificationCommand::FatalError},
                                           FailureRow{"AuthFailed", bvVPN::ConnectionStateNotificationCommand::AuthFailed}),
                         [](const ::testing::TestParamInfo<FailureRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(WiredApplicationUpdate, AnotherMembersUpdate,
                         ::testing::Values(MemberRow{"HearsTheUpdateStart", false},
                                           MemberRow{"MeetsTheNewerHelperWithItsTunnelUp", true}),
                         [](const ::testing::TestParamInfo<MemberRow>& info) { return std::string(info.param.name); });

// What the application's own lookup of the installed client gives to `uid` (0:
// root), in a process of its own with mounts of its own, in which the system's
// data folder holds a record naming `systemRecord` ("" for none) and nothing of
// what the machine has there. "failed: ..." when the process could not do so.
std::string installedClientSeenBy(const bvUI::Application::Impl& app, uid_t uid, const std::string& systemRecord)
{
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0) return "failed: no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        ::umask(022);
        const fs::path data = bvVPN::HelperSettings::defaults().dataFolder;
        fs::path existing = data;
        while (!fs::is_directory(existing)) existing = existing.parent_path();
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", existing.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0)
            ::_exit(90);
        boost::system::error_code error;
        fs::create_directories(data, error);
        if (!systemRecord.empty())
            bvTest::writeFile(data / bvVPN::HelperSettings::installedClientFileName(), systemRecord + "\n");
        if (uid != 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
                         ::setresuid(uid, uid, uid) != 0))
            ::_exit(91);
        const std::string seen = app.installedClient().string();
        ::_exit(::write(answer[1], seen.data(), seen.size()) == static_cast<ssize_t>(seen.size()) ? 0 : 92);
    }
    ::close(answer[1]);
    std::string seen;
    pollfd readable{answer[0], POLLIN, 0};
    char buffer[4096];
    for (ssize_t n = 1; n > 0 && ::poll(&readable, 1, 10000) == 1;) {
        n = ::read(answer[0], buffer, sizeof buffer);
        if (n > 0) seen.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(answer[0]);
    if (child > 0) ::kill(child, SIGKILL);  // it has ended, or never will
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "failed: status " + std::to_string(status);
    return seen;
}

// The installed client's record names the program a client starts in its own
// place after an update. A member's environment can name an install root whose
// record that member chose: a member's client reads the record only where the
// system's installation keeps it, and a client run as root (the lab, tests)
// takes the root it is given.
TEST(WiredApplicationUpdate, AMembersClientTakesTheInstalledClientOnlyFromTheSystemsInstallation)
{
    BV_REQUIRE_ROOT("mounts over the system's data folder in a namespace of its own and runs as another uid");
    bvUITest::WiredApplicationRig wired;
    bvUI::Application::Impl& app = wired.app();
    // The environment's root, root's alone and open to every uid, records the
    // program a member chose.
    const fs::path environmentRoot = app.appInfo.pathForKey(bvUI::kHelperInstallRoot);
    const bvAPP::HelperLayout layout(environmentRoot, bvUI::helperSocketGroup());
    fs::create_directories(layout.dataFolder());
    for (fs::path folder = layout.dataFolder(); folder != environmentRoot.parent_path().parent_path();
         folder = folder.parent_path())
        ::chmod(folder.c_str(), 0755);
    bvTest::writeFile(layout.dataFolder() / bvVPN::HelperSettings::installedClientFileName(), "/usr/bin/true\n");
    const uid_t member = 61554;  // of no account on the machine
    struct Row
    {
        const char* name;
        uid_t uid;
        const char* systemRecord;
        const char* expected;
    };
    const Row rows[] = {
        {"a member, the system's installation records a client", member, "/usr/bin/false", "/usr/bin/false"},
        {"a member, the system's installation records none", member, "", ""},
        {"root", 0, "/usr/bin/false", "/usr/bin/true"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, installedClientSeenBy(app, row.uid, row.systemRecord)) << row.name;
}

}  // namespace wiredUpdateTest
