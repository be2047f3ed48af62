// The helper channel: one connect on the first signed-out state, only the
// helper's notifications performed, a missing, foreign or lost helper ends the
// client after its box, and quitting gets the last command to the helper.
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QLabel>
#include <QSignalSpy>
#include <QState>
#include <QTest>
#include <boost/asio/post.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperInstaller.h"
#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPHelperVersion.h"
#include "application/bvAPPInitLogging.h"
#include "application/bvAPPInstallPrivilegedHelper.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/core/bvAIAppInfo.h"
#include "tests/components/ipc/bvIPCForeignListener.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/ui/support/bvUIApplicationChannelSupport.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "ui/app/bvUIStateTransitions.h"
#include "vpn/bvVPNStartCommand.h"

namespace {

using bvUI::Application;

const char* const kNotFoundBox =
    "Brevanto error | Brevanto could not find a required system component. Please restart Brevanto.";
const char* const kStoppedBox =
    "Brevanto error | An important system component required by Brevanto has stopped working. Please restart "
    "Brevanto.";

std::string bodyOf(const bvIPC::Command& command)
{
    std::ostringstream out;
    bvAPP::save(command, out);
    return out.str();
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The built helper, socket-activated on the client's socket path, its folders
// beside the client's.
struct BuiltHelper
{
    explicit BuiltHelper(const boost::filesystem::path& folder)
        : tree(folder), process(std::make_unique<bvDMNTest::HelperProcess>(tree))
    {
        bvTest::waitUntil([this] { return boost::filesystem::exists(tree.socket); }, 10000);
    }

    bvDMNTest::HelperTree tree;
    std::unique_ptr<bvDMNTest::HelperProcess> process;
};

TEST(HelperChannel, OpensOnceOnTheFirstSignedOutStateNotAfterSignOutAndSignIn)
{
    bvUITest::ApplicationRig rig;
    BuiltHelper helper(rig.environment().folder());
    bvTest::LogCapture log;
    Application::Impl& app = rig.app();
    bvUITest::ContainedClient contained(app);
    bvUITest::wireHelperChannel(app);
    bvUI::LoginStateMachine& login = app.loginStateMachine;
    bvUI::TransitionSenders senders;
    senders.application = &app;
    senders.loginController = &app.loginController;
    senders.registerController = &app.registerController;
    senders.welcomeController = &app.welcomeController;
    senders.menuController = &app.menuController;
    bvUI::addLoginTransitions(login, senders, &app);
    // The two sign-in state hook-ups that reach the channel and the accounts.
    QObject::connect(login.getLoggedOutState(), &QState::entered, &app, [&app] { app.startServiceConnection(); });
    QObject::connect(login.getSigningOutState(), &QState::entered, &app, &Application::Impl::clearAccount);
    rig.startMachinesIn(login.getLoggedOutState(), app.connectionStateMachine.getDisconnectedState());

    // The helper has no account file: an empty restore, then the sign-in starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.accountsRestored && login.isSigningIn(); }, 10000)) << log.dump();
    ASSERT_TRUE(app.ioThread);
    const boost::thread::id ioThread = app.ioThread->get_id();
    const bvUI::PowerEventWatcher* powerEvents = app.powerEventThread.get();
    ASSERT_NE(nullptr, powerEvents);
    app.account = *bvDMNTest::makeAccounts(1).getLatestLoggedIn();
    emit app.loginController.successful();
    ASSERT_TRUE(QTest::qWaitFor([&] { return login.isLoggedIn(); }, 2000));
    emit app.menuController.signOutClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return login.isLoggedOut(); }, 2000));
    emit app.accountsChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return login.isSigningIn(); }, 2000));
    emit app.loginController.successful();
    ASSERT_TRUE(QTest::qWaitFor([&] { return login.isLoggedIn(); }, 2000));

    // The saves reached the helper over the one connection.
    ASSERT_TRUE(bvTest::waitUntil([&] { return boost::filesystem::exists(helper.tree.accountFile()); }, 10000))
        << helper.process->log();
    EXPECT_EQ(1u, log.count("ui", "DEBUG", "Connected to service.")) << log.dump();
    EXPECT_EQ(1u, log.count("ui", "DEBUG", "Restoring account settings.")) << log.dump();
    EXPECT_EQ(ioThread, app.ioThread->get_id());
    EXPECT_EQ(powerEvents, app.powerEventThread.get());
    const std::string helperLog = helper.process->log();
    EXPECT_EQ(1u, occurrences(helperLog, "Client connected.")) << helperLog;
    EXPECT_EQ(1u, occurrences(helperLog, "Performing restore state command")) << helperLog;
}

TEST(HelperChannel, WithoutTheHelpersSocketOneBoxThenQuit)
{
    bvUITest::ApplicationRig rig;
    bvTest::LogCapture log;
    bvUITest::wireHelperChannel(rig.app());
    bvUITest::ModalBoxes boxes;
    rig.app().startServiceConnection();
    rig.app().startServiceConnection();  // a second signed-out state opens nothing more

    ASSERT_TRUE(bvUITest::runUntilQuit(10000)) << log.dump();
    rig.pump(300);
    EXPECT_EQ(std::vector<std::string>{kNotFoundBox}, boxes.seen());
    EXPECT_EQ(1u, log.count("ui", "ERROR", "Could not connect to daemon. Shutting down UI.")) << log.dump();
    EXPECT_TRUE(log.contains("ui", "ERROR", "Quitting UI."));
}

// A socket that turns the account away for want of the helper's group says
// which group, the command that adds the account and that a new login follows;
// any other failure to reach the helper keeps its box. The connect's error as
// the message client reports it (a test run as root is never refused itself).
TEST(HelperChannel, ASocketRefusingTheAccountForWantOfTheGroupSaysHowToJoinIt)
{
    BV_REQUIRE_ROOT("makes groups and a socket of theirs");
    const std::string helpers = "bvchan" + std::to_string(::getpid());
    const std::string joined = helpers + "j";  // lists root, whose session lacks it
    ASSERT_EQ(0, std::system(("/usr/sbin/groupadd " + helpers).c_str()));
    ASSERT_EQ(0, std::system(("/usr/sbin/groupadd --users root " + joined).c_str()));
    struct Removed
    {
        std::string names;
        ~Removed() { std::system(("for g in " + names + "; do /usr/sbin/groupdel $g; done").c_str()); }
    } removed{helpers + " " + joined};
    const std::string notMember = "Brevanto error | Brevanto cannot use its system component yet: your user account \"root\" is "
                                  "not a member of the group \"" + helpers + "\". An administrator can add it by running this "
                                  "command as root (for example with sudo in front of it):\n\n/usr/sbin/usermod -aG " +
                                  helpers + " root\n\nThen log out of the computer, log in again and start Brevanto.";
    const std::string memberSinceLogin = "Brevanto error | Your user account \"root\" was added to the group \"" + joined +
                                         "\" after you logged in, so Brevanto cannot use its system component yet.\n\n"
                                         "Log out of the computer, log in again and start Brevanto.";
    struct Row
    {
        const char* name;
        std::string socketGroup;
        std::string helperGroup;
        int error;
        std::string box;
    };
    const Row rows[] = {
        {"denied, not a member", helpers, helpers, EACCES, notMember},
        {"not permitted, not a member", helpers, helpers, EPERM, notMember},
        {"denied, a member since the login", joined, joined, EACCES, memberSinceLogin},
        {"nobody listening", helpers, helpers, ECONNREFUSED, kNotFoundBox},
        {"denied by a socket of another group", "root", helpers, EACCES, kNotFoundBox},
    };
    for (const Row& row : rows) {
        bvTest::ScopedEnvironment group("BREVANTO_CLIENT_HELPER_GROUP", row.helperGroup.c_str());
        bvUITest::ApplicationRig rig;
        const std::string path = rig.environment().helperSocket().string();
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(0, ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address)) << path;
        ASSERT_EQ(0, ::chown(path.c_str(), 0, ::getgrnam(row.socketGroup.c_str())->gr_gid));
        ASSERT_EQ(0, ::chmod(path.c_str(), 0660));
        bvTest::LogCapture log;
        bvUITest::wireHelperChannel(rig.app());
        bvUITest::ModalBoxes boxes;
        const boost::system::error_code error(row.error, boost::system::system_category());
        rig.app().messageClient.sigConnectFailed()(error.message(), error);

        EXPECT_TRUE(bvUITest::runUntilQuit(10000)) << row.name << "\n" << log.dump();
        ::close(socket);
        EXPECT_EQ(std::vector<std::string>{row.box}, boxes.seen()) << row.name;
        EXPECT_EQ(row.box != kNotFoundBox, log.containsText("The helper's socket admits members of " + row.socketGroup))
            << row.name << "\n" << log.dump();
    }
}

// How the helper goes away, and what the client makes of it.
struct LossRow
{
    const char* name;
    bool quittingFirst;  // the client was quitting already
    bool ioFailure;      // the I/O service fails instead of the helper ending
    const char* box;     // "" for none, and then no quit either
};

void PrintTo(const LossRow& row, std::ostream* out) { *out << row.name; }

class HelperLost : public ::testing::TestWithParam<LossRow>
{
};

TEST_P(HelperLost, EndsTheClientOnceItCannotBeReachedUnlessItIsQuittingAnyway)
{
    const LossRow& row = GetParam();
    bvUITest::ApplicationRig rig;
    BuiltHelper helper(rig.environment().folder());
    bvTest::LogCapture log;
    Application::Impl& app = rig.app();
    bvUITest::ContainedClient contained(app);
    bvUITest::wireHelperChannel(app);
    bvUITest::ModalBoxes boxes;
    app.startServiceConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.accountsRestored; }, 10000)) << row.name << "\n" << log.dump();

    if (row.quittingFirst)
        app.onAboutToQuit();
    if (row.ioFailure)
        boost::asio::post(app.ioService, [] { throw std::runtime_error("the channel broke"); });
    else
        helper.process.reset();  // killed

    // A killed helper that nothing starts again is tried for half a minute first.
    const bool quit = bvUITest::runUntilQuit(*row.box ? 45000 : 1500);
    rig.pump(200);
    EXPECT_EQ(*row.box != '\0', quit) << row.name << "\n" << log.dump();
    const std::vector<std::string> expected = *row.box ? std::vector<std::string>{row.box} : std::vector<std::string>{};
    EXPECT_EQ(expected, boxes.seen()) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Losses, HelperLost,
                         ::testing::Values(LossRow{"helper killed", false, false, kStoppedBox},
                                           LossRow{"I/O service failed", false, true, kStoppedBox},
                                           LossRow{"helper killed while quitting", true, false, ""}),
                         [](const ::testing::TestParamInfo<LossRow>& info) { return std::to_string(info.index); });

// A request arriving on the client's channel is nobody's to perform there:
// each is refused with its log line, answers nothing, and the channel goes on.
TEST(HelperChannel, PerformsOnlyTheHelpersNotifications)
{
    bvUITest::ApplicationRig rig;
    bvUITest::HelperDouble helper(rig.environment().helperSocket());
    bvTest::LogCapture log;
    Application::Impl& app = rig.app();
    bvUITest::ContainedClient contained(app);
    bvUITest::wireHelperChannel(app);
    app.startServiceConnection();
    ASSERT_EQ("restore_state", helper.nextCommand().value_or("none")) << log.dump();

    struct Row
    {
        const char* name;
        std::string body;
    };
    const std::vector<Row> rows{{"Start", bodyOf(bvVPN::StartCommand())},
                                {"Stop", bodyOf(bvVPN::StopCommand())},
                                {"restore_state", bodyOf(bvAPP::RestoreStateCommand())},
                                {"save_state", bodyOf(bvAPP::SaveStateCommand(bvDMNTest::makeAccounts(1)))},
                                {"not a command", "<not a command/>"}};
    for (const Row& row : rows) {
        ASSERT_NE(std::string(), row.body) << row.name;
        log.clear();
        helper.sendBody(row.body);
        EXPECT_TRUE(log.waitFor("ui", "ERROR", "Could not deserialize command.")) << row.name << "\n" << log.dump();
        EXPECT_EQ(std::vector<std::string>{}, helper.commandsWithin(200)) << row.name;
    }
    EXPECT_FALSE(app.accountsRestored);

    helper.sendRestoredState(bvDMNTest::makeAccounts(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.accountsRestored; }, 5000)) << log.dump();
    EXPECT_EQ("subscriber-1", app.account.subscriberID().toString());
}

// A listener that is not the root helper's never hears from the client: the
// connect counts as failed, and what the client saves later goes nowhere.
struct ForeignRow
{
    const char* name;
    bool listenerIsNobody;  // else root listens on a socket file of nobody's
};

void PrintTo(const ForeignRow& row, std::ostream* out) { *out << row.name; }

class ForeignHelper : public ::testing::TestWithParam<ForeignRow>
{
};

TEST_P(ForeignHelper, GetsNothingAndTheClientQuits)
{
    const ForeignRow& row = GetParam();
    BV_REQUIRE_ROOT("the listener acts as nobody");
    bvUITest::ApplicationRig rig;
    const std::string socket = rig.environment().helperSocket().string();
    const auto [nobodyUid, nobodyGid] = bvIPCTest::nobody();
    std::unique_ptr<bvIPCTest::ForeignListener> foreign;
    std::unique_ptr<bvUITest::HelperDouble> rootListener;
    if (row.listenerIsNobody) {
        foreign = std::make_unique<bvIPCTest::ForeignListener>(socket, nobodyUid, nobodyGid);
    } else {
        rootListener = std::make_unique<bvUITest::HelperDouble>(socket);
        ASSERT_EQ(0, ::chown(socket.c_str(), nobodyUid, nobodyGid));
    }
    bvTest::LogCapture log;
    Application::Impl& app = rig.app();
    bvUITest::wireHelperChannel(app);
    bvUITest::ModalBoxes boxes;
    app.startServiceConnection();

    ASSERT_TRUE(bvUITest::runUntilQuit(10000)) << row.name << "\n" << log.dump();
    EXPECT_EQ(std::vector<std::string>{kNotFoundBox}, boxes.seen()) << row.name;
    EXPECT_TRUE(log.containsText("Refused the peer at")) << row.name << "\n" << log.dump();
    app.accountsRestored = true;
    app.account = *bvDMNTest::makeAccounts(1).getLatestLoggedIn();  // would be saved
    rig.pump(300);
    if (foreign) {
        bvIPCTest::RawSocket accepted = foreign->accept(1000);
        if (accepted.fd() >= 0) {
            EXPECT_TRUE(accepted.closedByPeer()) << row.name << ": the listener got bytes";
        }
    } else {
        EXPECT_EQ(0, rootListener->clientsSeen()) << row.name;
        EXPECT_EQ(std::vector<std::string>{}, rootListener->commandsWithin(200)) << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Listeners, ForeignHelper,
                         ::testing::Values(ForeignRow{"nobody listening on root's socket file", true},
                                           ForeignRow{"root listening on nobody's socket file", false}),
                         [](const ::testing::TestParamInfo<ForeignRow>& info) { return std::to_string(info.index); });

// Quitting sends its last command while the I/O thread may be busy; the
// client's end waits (bounded) for it to reach the helper.
struct QuitRow
{
    const char* name;
    const char* controllerState;  // "Stopped", "ConnectingToVPNServer" or "Connected"
    bool machineConnected;        // else connecting (or disconnected when stopped)
    const char* command;          // what the helper receives, "" for nothing
};

void PrintTo(const QuitRow& row, std::ostream* out) { *out << row.name; }

class QuitFlush : public ::testing::TestWithParam<QuitRow>
{
};

TEST_P(QuitFlush, TheLastCommandReachesTheHelper)
{
    const QuitRow& row = GetParam();
    auto rig = std::make_unique<bvUITest::ApplicationRig>();
    Application::Impl& app = rig->app();
    const std::string state = row.controllerState;
    bvUI::ConnectionStateMachine& connection = app.connectionStateMachine;
    QState* machineState = state == "Stopped"       ? connection.getDisconnectedState()
                           : row.machineConnected ? connection.getConnectedState()
                                                  : connection.getConnectingState();
    rig->startMachinesIn(app.loginStateMachine.getLoggedInState(), machineState);

    // Discovery against the mock web API, whose authority the tests' client trusts.
    bvTest::MockWebApi api(&bvAPITest::ClientEnvironment::authority());
    api.setReply(bvUITest::ControllerRig::kDiscoverPath,
                 bvTest::MockWebApi::success(bvUITest::discoveryReply({"198.18.7.10"})));
    bvAPI::setAPIHost(api.host());
    bvTest::TempDir systemCache("bvquit-cache");
    boost::filesystem::create_directory(systemCache.path() / "client");
    bvAI::AppInfo::Default().overridePath(bvAI::kLocalSystemCachePath, systemCache.path());

    bvUITest::HelperDouble helper(rig->environment().helperSocket());
    bvTest::LogCapture log;
    bvUITest::wireHelperChannel(app);
    app.startServiceConnection();
    ASSERT_EQ("restore_state", helper.nextCommand().value_or("none")) << log.dump();
    if (state != "Stopped") {
        const bvACC::Device device{bvACC::DeviceID("device-7f3a"), bvACC::Password("pass word")};
        app.vpnConnectionController.start(device, nullptr, true);
        ASSERT_EQ("Start", helper.nextCommand(15000).value_or("none")) << log.dump();
    }
    if (state == "Connected") {
        QSignalSpy connected(&app.vpnConnectionController, &bvUI::VPNConnectionController::connected);
        helper.sendConnected(bvNET::Endpoint(bvNET::IPv4Address::fromString("198.18.7.10"), 1194,
                                             bvNET::IPProtocol::UDP));
        ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() > 0; }, 5000)) << log.dump();
    }

    boost::asio::post(app.ioService, [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    app.onAboutToQuit();
    rig.reset();  // as main returns

    if (*row.command) {
        EXPECT_EQ(row.command, helper.nextCommand(3000).value_or("none")) << row.name;
    }
    EXPECT_EQ(std::vector<std::string>{}, helper.commandsWithin(200)) << row.name;
}

INSTANTIATE_TEST_SUITE_P(States, QuitFlush,
                         ::testing::Values(QuitRow{"connecting", "ConnectingToVPNServer", false, "Cancel"},
                                           QuitRow{"connected", "Connected", true, "Stop"},
                                           QuitRow{"disconnected", "Stopped", false, ""}),
                         [](const ::testing::TestParamInfo<QuitRow>& info) { return std::to_string(info.index); });

// The helper's group set to root, and the client's own helper installed
// root's below the rig's folder, as the install tool leaves it.
class InstalledOwnHelper
{
public:
    explicit InstalledOwnHelper(bvUITest::ApplicationRig& rig)
        : m_layout(rig.environment().folder() / "root", "root")
    {
    }

    ::testing::AssertionResult install() const
    {
        const bvAPP::PrivilegedHelperSettings built = bvAPP::PrivilegedHelperSettings::defaults();
        std::ostringstream report;
        std::string failure;
        if (!bvAPP::installHelper(m_layout, built.helperProgram, built.helperData, {}, report, failure))
            return ::testing::AssertionFailure() << failure;
        return ::testing::AssertionSuccess();
    }
    const bvAPP::HelperLayout& layout() const { return m_layout; }

private:
    const bvTest::ScopedEnvironment m_group{"BREVANTO_CLIENT_HELPER_GROUP", "root"};
    const bvAPP::HelperLayout m_layout;
};

// A helper that answers with an older version than the client's (or with none)
// is asked to make way for the installed helper, which is the client's; one of
// the client's version is left alone, one that keeps an older version is asked
// a bounded number of times, and a newer one (another member's update put it
// there) is neither replaced nor asked: the client ends for the update instead.
TEST(Channel, AHelperOfAnotherVersionIsAskedToMakeWayForTheInstalledOne)
{
    BV_REQUIRE_ROOT("the helper is installed root's, as the install tool leaves it");
    bvUITest::ApplicationRig rig;
    Application::Impl& app = rig.app();
    const InstalledOwnHelper ownHelper(rig);
    ASSERT_TRUE(ownHelper.install());
    // Every run of the install tool as root: a prompt for a user who is not root.
    std::vector<std::string> installRuns;
    app.installToolRunner = [&](const boost::filesystem::path& tool, const std::vector<std::string>& arguments,
                                std::string& why) {
        installRuns.push_back(tool.string());
        return bvAPP::rootInstallToolRunner()(tool, arguments, why);
    };
    bvUITest::HelperDouble helper{rig.environment().helperSocket()};
    rig.startMachinesIn(app.loginStateMachine.getLoggedOutState(), app.connectionStateMachine.getDisconnectedState());
    bvUITest::ContainedClient contained(app);
    bvUITest::wireHelperChannel(app);
    app.connectUpdateRestart();
    bvTest::LogCapture log;
    app.startServiceConnection();
    ASSERT_EQ("restore_state", helper.nextCommand().value_or("none")) << log.dump();

    const std::string own = bvAPP::versionString();
    const auto answeredBy = [&](const bvIPC::Command& answer, const std::string& version) {
        std::string body = bodyOf(answer);
        EXPECT_EQ(1u, occurrences(body, own)) << body;
        return body.replace(body.find(own), own.size(), version);
    };
    struct Row
    {
        const char* what;
        bool restored;  // else a saved-state answer
        std::string version;
        bool asked;
    };
    // In order: the requests of one run add up.
    const Row rows[] = {
        {"restored by the client's version", true, own, false},
        {"restored by an older one", true, "3.9.70", true},
        {"saved by an older one", false, "3.9.70", true},
        {"restored by one without a version", true, "", true},
        {"restored by an older one, a fourth time", true, "3.9.70", false},
        {"saved by a newer one", false, "3.9.7000", false},
    };
    for (const Row& row : rows) {
        if (row.version == "3.9.7000") {
            // As another member's update leaves it: a newer helper installed.
            bvTest::copyFile(BV_TEST_NEWER_HELPER, ownHelper.layout().helperBinary(), bvFS::ExistingTarget::Replace);
        }
        helper.sendBody(row.restored ? answeredBy(bvAPP::RestoredStateNotification(), row.version)
                                     : answeredBy(bvAPP::SavedStateNotification(true), row.version));
        const std::vector<std::string> sent = helper.commandsWithin(500);
        EXPECT_EQ(row.asked ? 1 : 0, std::count(sent.begin(), sent.end(), "restart_replaced_helper"))
            << row.what << "\n" << log.dump();
    }
    EXPECT_TRUE(log.containsText("The helper stays at version 3.9.70 after 3 requests")) << log.dump();
    // The older helpers were asked with the installed helper left as it was, the
    // client's; the newer one made the client end for the update.
    EXPECT_EQ(std::vector<std::string>{}, installRuns);
    EXPECT_EQ(boost::optional<std::string>("3.9.7000"), bvAPP::builtInHelperVersion(ownHelper.layout().helperBinary()));
    EXPECT_TRUE(app.updateRestart.underway());
    EXPECT_EQ("Brevanto VPN was updated: restarting",
              app.mainMenu.findChild<QLabel*>("notification_header_text")->text().toStdString());
}

// A client that starts after another member's update found a newer helper
// installed: it leaves it as it is and asks nobody for rights, where it used
// to put its own older helper back.
TEST(Channel, AStartOverANewerInstalledHelperInstallsNothing)
{
    BV_REQUIRE_ROOT("the helper is installed root's, as the install tool leaves it");
    bvUITest::ApplicationRig rig;
    Application::Impl& app = rig.app();
    const InstalledOwnHelper ownHelper(rig);
    ASSERT_TRUE(ownHelper.install());
    int installRuns = 0;
    app.installToolRunner = [&](const boost::filesystem::path&, const std::vector<std::string>&, std::string& why) {
        ++installRuns;
        why = "refused by the test";
        return false;
    };
    struct Row
    {
        const char* what;
        const char* installed;  // the helper program put in place
        int runs;
    };
    const Row rows[] = {
        {"an older helper is replaced", BV_TEST_OLD_HELPER, 1},
        {"a newer helper is left", BV_TEST_NEWER_HELPER, 0},
    };
    for (const Row& row : rows) {
        installRuns = 0;
        bvTest::copyFile(row.installed, ownHelper.layout().helperBinary(), bvFS::ExistingTarget::Replace);
        const bool usable = app.installHelperWhenNeeded();
        EXPECT_EQ(row.runs, installRuns) << row.what;
        EXPECT_EQ(row.runs == 0, usable) << row.what;
    }
}

}  // namespace
