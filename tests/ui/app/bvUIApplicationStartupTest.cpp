// Starting the client: the program's language and single-instance lock, building
// and destroying the application object, the start-up arguments, the refusals to
// start, a full start with the helper installed, and what the wiring then does.
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QState>
#include <QStateMachine>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest/QtTest>
#include <boost/asio/post.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPHelperLayout.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/api/bvAPIRootCertificate.h"
#include "components/filesystem/bvFSLockFile.h"
#include "components/net/bvNETNCSI.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/application/bvAPPInstallToolRun.h"
#include "tests/support/bvTestClientPaths.h"
#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationStartupDisplay.h"
#include "tests/ui/support/bvUIApplicationTestSupport.h"
#include "tests/ui/support/bvUIBuiltClient.h"
#include "tests/ui/support/bvUIBoxText.h"
#include "ui/notify/bvUIAppletDialog.h"
#include "ui/app/bvUIClientInfo.h"
#include "ui_bvUIMainMenu.h"

namespace {

namespace fs = boost::filesystem;
using bvTest::ScopedEnvironment;
using bvUITest::readClientLog;
using bvUITest::spawnClient;

const char* const kDiskImageFolder = "/Volumes/Brevanto VPN";
const char* const kDiskImageText =
    "Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder "
    "and launch the application from there.";
const char* const kInstallFailureText =
    "Brevanto could not install a required system component. Please restart Brevanto.";

// What a client whose install tool is missing says: the tool, and the two roads
// to a helper.
std::string installToolMissingText(const std::string& tool)
{
    return "Brevanto cannot start: its helper service is not installed, and the program that installs it is "
           "missing:\n\n" +
           tool +
           "\n\nIn Brevanto's source folder, start it with this command, which installs the helper service and "
           "then starts Brevanto:\n\n./scripts/run.sh\n\nOr have an administrator install Brevanto by running "
           "this command as root in the source folder, then start the installed Brevanto:\n\ncmake --install "
           "build --component client";
}

// The client's paths in a folder of the test, any extra settings, then the
// application object: the settings are read while it is built.
using Settings = std::vector<std::pair<const char*, std::string>>;

class StartupRig
{
public:
    explicit StartupRig(const Settings& settings = {})
    {
        for (const auto& [name, value] : settings)
            m_settings.push_back(std::make_unique<ScopedEnvironment>(name, value.c_str()));
        m_app = std::make_unique<bvUI::Application::Impl>();
    }
    StartupRig(const StartupRig&) = delete;
    StartupRig& operator=(const StartupRig&) = delete;
    ~StartupRig()
    {
        m_app.reset();
        QCoreApplication::processEvents();
    }

    bvUI::Application::Impl& app() { return *m_app; }
    bvUITest::ClientEnvironmentRig& environment() { return m_environment; }

private:
    bvUITest::ClientEnvironmentRig m_environment;
    std::vector<std::unique_ptr<ScopedEnvironment>> m_settings;
    std::unique_ptr<bvUI::Application::Impl> m_app;
};

// Closes every modal message box that comes up, as the user would with OK, and
// remembers what it said.
class BoxCloser
{
public:
    struct Box
    {
        QString title;
        QString text;
        QStringList commandLines;  // laid out at the box's width, each one line
        bool selectable = false;
    };

    BoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (const auto box = bvUITest::closeActiveBox())
                m_boxes.push_back({box->title, box->text, box->commandLines, box->selectable});
        });
        m_timer.start(20);
    }

    const std::vector<Box>& boxes() const { return m_boxes; }

private:
    QTimer m_timer;
    std::vector<Box> m_boxes;
};

// Runs the event loop until the application is asked to quit; false when it is
// not within the time-out.
bool runUntilQuit(int timeoutMs)
{
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(2); });
    return loop.exec() == 0;
}

// A group made for one test and removed with it, for the helper's socket.
class ThrowawayGroup
{
public:
    ThrowawayGroup() : m_name("bvs" + std::to_string(::getpid()))
    {
        m_made = std::system(("/usr/sbin/groupadd " + m_name + " 2>/dev/null").c_str()) == 0;
    }
    ~ThrowawayGroup()
    {
        if (m_made) std::system(("/usr/sbin/groupdel " + m_name).c_str());
    }
    bool made() const { return m_made; }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    bool m_made = false;
};

// Nothing of a full start may reach beyond loopback: the connectivity page and
// the API host point at a closed port there.
class LoopbackOnly
{
public:
    LoopbackOnly() : m_saved(bvNET::NCSI::settings())
    {
        bvNET::NCSISettings settings;
        settings.testPageHost = "127.0.0.1:9";
        bvNET::NCSI::setSettings(settings);
    }
    ~LoopbackOnly() { bvNET::NCSI::setSettings(m_saved); }

private:
    bvNET::NCSISettings m_saved;
    ScopedEnvironment m_apiHost{"BV_API_HOST", "127.0.0.1:9"};
};

TEST(ApplicationConstruction, SendsNothingAndStartsNoThread)
{
    bvUITest::ClientEnvironmentRig environment;
    bvUITest::HelperDouble helper(environment.helperSocket());
    {
        bvUI::Application::Impl app;
        EXPECT_EQ(&app, bvUI::Application::Impl::instance());
        EXPECT_FALSE(app.ioThread);
        EXPECT_FALSE(app.powerEventThread);
        EXPECT_TRUE(app.useSelectedRegion);
        EXPECT_FALSE(app.serviceStarted);
        EXPECT_TRUE(helper.commandsWithin(200).empty());
        EXPECT_EQ(0, helper.clientsSeen());
    }
    EXPECT_EQ(nullptr, bvUI::Application::Impl::instance());
}

TEST(ApplicationDestruction, ReturnsOnlyOnceTheIoThreadHasEnded)
{
    auto rig = std::make_unique<bvUITest::ApplicationRig>();
    bvUITest::HelperDouble helper(rig->environment().helperSocket());
    ASSERT_TRUE(rig->connectToHelper());
    // Work the I/O thread is busy with when destruction starts.
    auto started = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    boost::asio::post(rig->app().ioService, [started, finished] {
        *started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        *finished = true;
    });
    ASSERT_TRUE(bvTest::waitUntil([&] { return started->load(); }, 5000));
    rig.reset();
    EXPECT_TRUE(finished->load());
}

TEST(ApplicationLocale, TheLocaleSettingReachesTheWebApiVerbatim)
{
    StartupRig rig(Settings{{"BV_LOCALE", "fr_CA"}});
    bvTest::MockWebApi api(&bvAPITest::ClientEnvironment::authority());
    bvAPI::setAPIHost(api.host());
    auto request = boost::make_shared<bvAPITest::EchoRequest>();
    request->perform();
    bvAPI::resetAPIHost();
    const std::vector<bvTest::MockWebApi::Call> calls = api.calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("fr_CA", calls[0].header("BV-Client-Locale"));
}

// The first-use request: exactly "BV_FIRSTUSE" and "TRUE" or "1" after the program.
struct FirstUseRow
{
    std::vector<std::string> arguments;
    bool firstUse;
};

std::ostream& operator<<(std::ostream& out, const FirstUseRow& row)
{
    out << "[";
    for (const std::string& argument : row.arguments) out << " " << argument;
    return out << " ] -> " << row.firstUse;
}

class FirstUse : public ::testing::TestWithParam<FirstUseRow>
{
};

TEST_P(FirstUse, IsTakenOnlyFromTheExactPairOfArguments)
{
    const FirstUseRow& row = GetParam();
    // The disk-image refusal ends initialisation before anything is installed.
    StartupRig rig(Settings{{"BREVANTO_CLIENT_BUNDLE_DIR", kDiskImageFolder}});
    std::vector<std::string> words = {"BrevantoVPN"};
    words.insert(words.end(), row.arguments.begin(), row.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    rig.app().initApp(argc, argv.data());
    EXPECT_EQ(row.firstUse, rig.app().firstUse) << row;
}

INSTANTIATE_TEST_SUITE_P(Arguments, FirstUse,
                         ::testing::Values(FirstUseRow{{"BV_FIRSTUSE", "TRUE"}, true},
                                           FirstUseRow{{"BV_FIRSTUSE", "1"}, true},
                                           FirstUseRow{{}, false},
                                           FirstUseRow{{"BV_FIRSTUSE"}, false},
                                           FirstUseRow{{"BV_FIRSTUSE", "true"}, false},
                                           FirstUseRow{{"BV_FIRSTUSE", "TRUE", "x"}, false},
                                           FirstUseRow{{"TRUE", "BV_FIRSTUSE"}, false}),
                         [](const ::testing::TestParamInfo<FirstUseRow>& info) {
                             return "Row" + std::to_string(info.index);
                         });

// Where the program lies and whether installing the helper works decide
// whether the client starts at all.
struct RefusalRow
{
    const char* name;
    const char* bundleFolder;  // null: where the test program lies
    bool installRootValid;     // an install root the helper's layout refuses makes installing fail
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const RefusalRow& row)
{
    return out << row.name;
}

class Refusal : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(Refusal, ShowsItsBoxOnceTheLoopRunsThenQuits)
{
    const RefusalRow& row = GetParam();
    bvTest::TempDir scratch("bvstart");
    Settings settings;
    if (row.bundleFolder) settings.emplace_back("BREVANTO_CLIENT_BUNDLE_DIR", row.bundleFolder);
    // A blank is no character a unit file may carry: that root is refused.
    const fs::path installRoot = scratch / (row.installRootValid ? "root" : "install root");
    settings.emplace_back("BREVANTO_CLIENT_INSTALL_ROOT", installRoot.string());
    StartupRig rig(settings);
    bvTest::LogCapture log;
    BoxCloser closer;

    int argc = 1;
    char program[] = "BrevantoVPN";
    char* argv[] = {program, nullptr};
    rig.app().initApp(argc, argv);
    // Posted, not shown: nothing is up before the loop runs.
    EXPECT_TRUE(closer.boxes().empty()) << row;
    EXPECT_FALSE(rig.app().systemIconViewController.isVisible()) << row;

    EXPECT_TRUE(runUntilQuit(10000)) << row;
    EXPECT_TRUE(log.contains("ui", "ERROR", "Quitting UI.")) << row << log.dump();
    EXPECT_FALSE(fs::exists(installRoot / "usr")) << row;
    const bool diskImage = std::string(row.text) == kDiskImageText;
    EXPECT_EQ(diskImage, log.find("rivileged helper").empty()) << row << log.dump();
    ASSERT_EQ(1u, closer.boxes().size()) << row;
    EXPECT_EQ("Brevanto error", closer.boxes()[0].title.toStdString()) << row;
    EXPECT_EQ(row.text, closer.boxes()[0].text.toStdString()) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Start, Refusal,
    ::testing::Values(RefusalRow{"the mounted disk image", kDiskImageFolder, true, kDiskImageText},
                      RefusalRow{"another volume, installation failing", "/Volumes/Brevanto", false,
                                 kInstallFailureText},
                      RefusalRow{"the build tree, installation failing", nullptr, false, kInstallFailureText}),
    [](const ::testing::TestParamInfo<RefusalRow>& info) { return "Row" + std::to_string(info.index); });

// An install that failed because pkexec found nobody to ask (no agent in the
// session, no polkit) gives the command an administrator runs instead: the
// tool and the package's files pkexec was asked for. Any other end of the
// request keeps the box that asks for a restart. The runner stands in for
// pkexec's, which tells the application how pkexec ended.
struct PkexecEndRow
{
    const char* name;
    bvAPP::PkexecOutcome outcome;
    bool command;  // the box gives the command
};

std::ostream& operator<<(std::ostream& out, const PkexecEndRow& row)
{
    return out << row.name;
}

// One row a process: a quit ends the application's event loops for good.
class PkexecEnd : public ::testing::TestWithParam<PkexecEndRow>
{
};

// Set in a copy of this program that runs a row again: "1" where it lies below
// folders root's alone, "0" where others may write one of them.
const char* const kClientRecordable = "BV_TEST_CLIENT_RECORDABLE";

// Runs the current test again from a copy of this program at `program`, told
// whether that path is root's alone, in a mount namespace of its own where its
// folder may be run from (/run and /tmp may be mounted noexec).
void runCopyOfThisTest(const fs::path& program, bool recordable, const fs::path& scratch)
{
    bvTest::copyFile("/proc/self/exe", program);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    const bvAPPTest::Outcome outcome = bvAPPTest::runCaptured(
        {"/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c",
         "mount --bind \"$1\" \"$1\" && mount -o remount,bind,exec \"$1\" && exec \"$2\" \"--gtest_filter=$3\"",
         "sh", program.parent_path().string(), program.string(), filter},
        scratch, {{kClientRecordable, recordable ? "1" : "0"}}, 120000);
    EXPECT_EQ(0, outcome.status) << program << "\n" << outcome.output;
    EXPECT_NE(std::string::npos, outcome.output.find("[  PASSED  ] 1 test")) << program << "\n" << outcome.output;
}

TEST_P(PkexecEnd, GivesTheCommandToRunAsRootOnlyWhenNobodyCouldBeAsked)
{
    BV_REQUIRE_ROOT("only a client run as root asks pkexec for a helper below the test's folder; a user's asks "
                    "for the system's alone");
    const PkexecEndRow& row = GetParam();
    const char* const recordable = std::getenv(kClientRecordable);
    // Root's run names the client only where no one but root may change it: a
    // copy of this program tries both kinds of place, wherever the checkout is.
    if (row.command && !recordable) {
        const bvTest::RootOnlyDir rootOnly("bvstart-client");
        bvTest::TempDir open("bvstart-client");
        fs::create_directories(open / "shared");
        ::chmod((open / "shared").c_str(), 01777);
        runCopyOfThisTest(rootOnly / "BrevantoVPN", true, open.path());
        runCopyOfThisTest(open / "shared" / "BrevantoVPN", false, open.path());
        return;
    }
    // The client named: this program where it is recordable.
    const fs::path client =
        recordable && std::string(recordable) == "1" ? fs::read_symlink("/proc/self/exe") : fs::path();
    bvTest::TempDir scratch("bvstart");
    StartupRig rig({{"BREVANTO_CLIENT_INSTALL_ROOT", (scratch / "root").string()}});
    std::vector<std::string> asked;
    rig.app().installToolRunner = [&](const fs::path& tool, const std::vector<std::string>& arguments,
                                      std::string& failure) {
        asked = {tool.string()};
        asked.insert(asked.end(), arguments.begin(), arguments.end());
        rig.app().onPkexecEnded(row.outcome);
        failure = "pkexec ended";
        return false;
    };
    BoxCloser closer;
    int argc = 1;
    char program[] = "BrevantoVPN";
    char* argv[] = {program, nullptr};
    rig.app().initApp(argc, argv);
    EXPECT_TRUE(runUntilQuit(10000));
    ASSERT_FALSE(asked.empty()) << "pkexec was never asked, so how it ended was never told";
    ASSERT_EQ(1u, closer.boxes().size());
    const std::string text = closer.boxes()[0].text.toStdString();
    if (row.outcome == bvAPP::PkexecOutcome::ToolMissing) {
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(installToolMissingText(asked[0]), text);
        return;
    }
    if (!row.command) {
        EXPECT_EQ(kInstallFailureText, text);
        return;
    }
    // What pkexec was asked for, less the root and group root's own run takes by
    // default, for root to run: a line for the tool and one for each option with
    // its value, continued, each laid out whole at the box's width.
    QStringList command{QString::fromStdString(asked.at(0))};
    for (std::size_t i = 1; i + 1 < asked.size(); i += 2) {
        if (asked[i] != "--root" && asked[i] != "--group")
            command << QString::fromStdString("    " + asked[i] + " " + asked[i + 1]);
    }
    for (int i = 0; i + 1 < command.size(); ++i)
        command[i] += " \\";
    const auto named = std::find(asked.begin(), asked.end(), "--client");
    if (client.empty()) {
        EXPECT_TRUE(named == asked.end()) << command.join("\n").toStdString();
    } else {
        ASSERT_TRUE(named != asked.end() && named + 1 != asked.end()) << command.join("\n").toStdString();
        EXPECT_EQ(client.string(), *(named + 1));
    }
    ASSERT_EQ(client.empty() ? 3 : 4, command.size()) << command.join("\n").toStdString();
    EXPECT_EQ("Brevanto could not install a required system component: no administrator could be asked for "
              "permission in this session. An administrator can install it by running this command as root in a "
              "terminal (for example with sudo in front of it):\n\n" +
                  command.join("\n").toStdString() + "\n\nThen start Brevanto again.",
              text);
    EXPECT_EQ(command, closer.boxes()[0].commandLines);
    EXPECT_TRUE(closer.boxes()[0].selectable);

    // Pasted into a shell, the lines are that one command, word for word.
    bvTest::TempDir shell("bvstart-shell");
    const fs::path script = shell / "pasted.sh";
    bvTest::writeFile(script, "printf '%s\\n' " + command.join("\n").toStdString() + "\n");
    const bvAPPTest::Outcome words = bvAPPTest::runCaptured({"/bin/sh", script.string()}, shell.path());
    std::string expected;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (i % 2 == 1 && (asked[i] == "--root" || asked[i] == "--group")) {
            ++i;
            continue;
        }
        expected += asked[i] + "\n";
    }
    EXPECT_EQ(expected, words.output);
}

INSTANTIATE_TEST_SUITE_P(
    Start, PkexecEnd,
    ::testing::Values(PkexecEndRow{"nobody to ask", bvAPP::PkexecOutcome::NoAdministratorAsked, true},
                      PkexecEndRow{"not authorised", bvAPP::PkexecOutcome::NotAuthorised, false},
                      PkexecEndRow{"dismissed", bvAPP::PkexecOutcome::Dismissed, false},
                      PkexecEndRow{"the install tool missing", bvAPP::PkexecOutcome::ToolMissing, false}),
    [](const ::testing::TestParamInfo<PkexecEndRow>& info) { return "Row" + std::to_string(info.index); });

// A full start as root: the helper installed below a root of the test, for a
// group of the test.
class FullStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("installing the helper (root-owned files, groupadd)");
        ASSERT_TRUE(m_group.made()) << "groupadd " << m_group.name();
        m_rig = std::make_unique<StartupRig>(Settings{{"BREVANTO_CLIENT_HELPER_GROUP", m_group.name()}});
    }

    void start()
    {
        int argc = 1;
        char program[] = "BrevantoVPN";
        char* argv[] = {program, nullptr};
        app().initApp(argc, argv);
    }

    bvUI::Application::Impl& app() { return m_rig->app(); }
    fs::path installRoot() { return m_rig->environment().folder() / "root"; }

    ThrowawayGroup m_group;
    LoopbackOnly m_loopback;
    std::unique_ptr<StartupRig> m_rig;
};

TEST_F(FullStart, InstallsTheHelperRegistersTheCertificatesAndShowsTheIconWithTheWindowUnderIt)
{
    app().mainMenu.resize(346, app().mainMenu.height());
    QStackedWidget* pages = app().mainMenu.ui->stackedWidget;
    pages->setCurrentIndex(pages->indexOf(app().mainMenu.ui->connectingToAPIProxy) == 0 ? 1 : 0);
    start();

    std::string reason;
    EXPECT_TRUE(bvAPP::HelperLayout(installRoot(), m_group.name()).isInstalledIntact(reason)) << reason;
    const fs::path resources = app().appInfo.pathForKey(bvAI::kApplicationResourcePath);
    const auto root = bvNET::CertificateManager::instance().certificates(bvAPI::rootCertificateName());
    ASSERT_TRUE(root);
    EXPECT_EQ(bvAPI::rootCertificateFile(resources, app().appInfo.pathForKey(bvAI::kApplicationCachePath)).string(),
              root->back());
    const auto general = bvNET::CertificateManager::instance().certificates("cacert");
    ASSERT_TRUE(general);
    EXPECT_EQ((resources / "cacert.pem").string(), general->back());

    EXPECT_TRUE(app().systemIconViewController.isVisible());
    // Under the icon, wherever the platform put it, as near its centre as the
    // screen allows (the numbers are Placement's).
    const QRect icon = app().systemIconViewController.getGeometry();
    const QRect window = app().mainMenu.geometry();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(window)) << window.x() << "," << window.y();
    const bool centred = std::abs(window.center().x() - icon.center().x()) <= 1;
    const bool atAnEdge = window.left() == available.left() || window.right() == available.right();
    EXPECT_TRUE(centred || atAnEdge) << window.x() << " under " << icon.x();
    EXPECT_EQ(icon.height(), window.top() - QGuiApplication::primaryScreen()->geometry().top());
    EXPECT_EQ(app().mainMenu.ui->connectingToAPIProxy, pages->currentWidget());
    EXPECT_EQ(&app().mainMenu, app().menuController.m_mainMenu);
}

TEST(Placement, CentresTheWindowUnderTheIconOneIconHeightBelowTheScreenTop)
{
    struct Row
    {
        QRect icon;
        int windowWidth;
        QPoint expectedOffset;  // from the screen's top left
    };
    StartupRig rig;
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const int top = screen->geometry().top();
    const int rightmost = screen->availableGeometry().right() + 1 - 346;
    for (const Row& row : {Row{QRect(QPoint(600, 0), QPoint(621, 21)), 346, QPoint(438, 22)},
                           // odd widths: both halves truncated toward zero
                           Row{QRect(QPoint(600, 0), QPoint(622, 24)), 347, QPoint(438, 25)},
                           // an icon near either edge: the window stays wholly on the screen
                           Row{QRect(QPoint(10, 0), QPoint(31, 21)), 346, QPoint(0, 22)},
                           Row{QRect(QPoint(770, 0), QPoint(791, 21)), 346, QPoint(rightmost, 22)}}) {
        rig.app().systemIconViewController.setGeometryForTesting(row.icon, true);
        rig.app().mainMenu.resize(row.windowWidth, rig.app().mainMenu.height());
        rig.app().setWidgetPosition();
        EXPECT_EQ(QPoint(row.expectedOffset.x(), top + row.expectedOffset.y()), rig.app().mainMenu.pos())
            << row.icon.left() << "," << row.icon.top() << " " << row.icon.width() << "x" << row.icon.height()
            << " window " << row.windowWidth;
    }
}

// The wiring, judged by what it does once connected.
bool pollerArmed(QObject& poller)
{
    for (QTimer* timer : poller.findChildren<QTimer*>())
        if (timer->isActive()) return true;
    return false;
}

TEST(Wiring, TheStatusWindowEntryShowsTheWindowAndRestartsThePollers)
{
    StartupRig rig;
    bvUI::Application::Impl& app = rig.app();
    app.connectServiceSignals();
    // Signed in: the pollers only restart for a signed-in user.
    app.loginStateMachine.getStateMachine()->setInitialState(app.loginStateMachine.getLoggedInState());
    app.loginStateMachine.getStateMachine()->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.loginStateMachine.getLoggedInState()->active(); }, 2000));
    bvTest::LogCapture log;
    ASSERT_FALSE(pollerArmed(app.bandwidthController));
    ASSERT_FALSE(pollerArmed(app.featureController));

    emit app.menuController.showStatusWindow();
    EXPECT_TRUE(app.appletController.dialog()->isVisible());
    const bool usageArmed = pollerArmed(app.bandwidthController);
    const bool featuresArmed = pollerArmed(app.featureController);
    emit app.menuController.hideStatusWindow();
    EXPECT_FALSE(app.appletController.dialog()->isVisible());

    EXPECT_TRUE(usageArmed);
    EXPECT_TRUE(featuresArmed);
}

TEST(Wiring, AReadyUpdateAndTheMenuBothPlaceTheWindowUnderTheIcon)
{
    StartupRig rig;
    rig.app().connectServiceSignals();
    rig.app().mainMenu.resize(346, rig.app().mainMenu.height());
    const QPoint away(5, 400);
    rig.app().systemIconViewController.setGeometryForTesting(QRect(QPoint(600, 0), QPoint(621, 21)), true);
    for (const char* sender : {"update controller", "menu"}) {
        rig.app().mainMenu.move(away);
        if (std::string(sender) == "menu")
            emit rig.app().menuController.updateWidgetPosition();
        else
            emit rig.app().updateController.updateReady();
        EXPECT_EQ(438, rig.app().mainMenu.x()) << sender;
    }
}

TEST(Wiring, ReachabilityMovesBothMachines)
{
    using Monitor = bvUI::ReachabilityMonitor;
    struct Row
    {
        const char* name;
        void (Monitor::*signal)();
        QState* (bvUI::LoginStateMachine::*login)() const;
        QState* (bvUI::ConnectionStateMachine::*connection)() const;
    };
    StartupRig rig;
    bvUI::Application::Impl& app = rig.app();
    app.loginStateMachine.getStateMachine()->setInitialState(app.loginStateMachine.getInitializingState());
    app.loginStateMachine.getStateMachine()->start();
    app.connectionStateMachine.getStateMachine()->setInitialState(app.connectionStateMachine.getDisconnectedState());
    app.connectionStateMachine.getStateMachine()->start();
    app.connectReachabilitySignals();
    QCoreApplication::processEvents();

    // One walk through the network conditions, each step from where the last ended.
    for (const Row& row : {Row{"unavailable", &Monitor::connectionUnavailable, &bvUI::LoginStateMachine::getOfflineState,
                               &bvUI::ConnectionStateMachine::getNoInternetState},
                           Row{"hotspot", &Monitor::connectionHotspotDetected, &bvUI::LoginStateMachine::getHotspotState,
                               &bvUI::ConnectionStateMachine::getHotspotState},
                           Row{"proxy", &Monitor::connectionHTTPProxyDetected, &bvUI::LoginStateMachine::getWaitingState,
                               &bvUI::ConnectionStateMachine::getWaitingState},
                           Row{"available", &Monitor::connectionAvailable, &bvUI::LoginStateMachine::getLoggedOutState,
                               &bvUI::ConnectionStateMachine::getDisconnectedState}}) {
        emit (app.reachabilityMonitor.*row.signal)();
        QState* login = (app.loginStateMachine.*row.login)();
        QState* connection = (app.connectionStateMachine.*row.connection)();
        EXPECT_TRUE(QTest::qWaitFor([&] { return login->active() && connection->active(); }, 2000)) << row.name;
    }
}

TEST(Wiring, RestoredAccountsCrossToTheGuiThreadAsTheirOwnType)
{
    StartupRig rig;
    rig.app().connectServiceSignals();
    EXPECT_NE(0, QMetaType::type("bvACC::VPN::AccountsContainer"));
    EXPECT_NE(0, QMetaType::type("bvACC::VPN::Account"));
    bvTest::LogCapture log;
    bvACC::VPN::AccountsContainer restored;
    std::thread ioThread([&] { rig.app().application.sigStateRestored()(restored); });
    ioThread.join();
    // Queued to the GUI thread: delivered only by its event loop.
    EXPECT_FALSE(log.containsText("onAccountsRestored"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.app().accountsRestored);
}

// The built program, run on a display of the test while another process holds
// the single-instance lock.
struct ClientRun
{
    int exitStatus = -1;
    bool lockBoxShown = false;
    boost::optional<double> iconCentre;
    std::string log;
};

// Closes the client's lock box when it comes and waits for the client to end.
ClientRun awaitLockBox(bvUITest::VirtualDisplay& display, pid_t child, const fs::path& cacheFolder)
{
    ClientRun run;
    if (const auto box = display.waitForWindow(child, "Brevanto Error", 20000)) {
        run.lockBoxShown = true;
        run.iconCentre = box->redCentre;
        display.close(*box);
    }
    int status = 0;
    const bool ended = bvTest::waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000);
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    } else if (WIFEXITED(status)) {
        run.exitStatus = WEXITSTATUS(status);
    }
    run.log = readClientLog(cacheFolder);
    return run;
}

class BuiltClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE(fs::exists("/usr/bin/Xvfb") ? "" : "needs /usr/bin/Xvfb (scripts/install-deps.sh installs it)");
        m_display = std::make_unique<bvUITest::VirtualDisplay>();
        fs::create_directories(m_environment.lockFolder());
    }

    fs::path lockFile() const { return m_environment.lockFolder() / "Brevanto.lock"; }

    bvUITest::ClientEnvironmentRig m_environment;
    std::unique_ptr<bvUITest::VirtualDisplay> m_display;
};

TEST_F(BuiltClient, ASecondClientShowsTheLockBoxAndExitsWithoutTouchingTheHelperWhileTheFirstRunsOn)
{
    BV_REQUIRE_ROOT("the first client installs its helper and runs in a network namespace of its own");
    ThrowawayGroup group;
    ASSERT_TRUE(group.made()) << "groupadd " << group.name();
    bvUITest::HelperDouble helper(m_environment.helperSocket());
    const fs::path firstCache = m_environment.folder() / "first";
    const pid_t first =
        spawnClient(*m_display, {{"XDG_CACHE_HOME", firstCache.string()}, {"BREVANTO_CLIENT_HELPER_GROUP", group.name()}},
                    true);
    const bool firstStarted =
        bvTest::waitUntil([&] { return readClientLog(firstCache).find("Showing system tray") != std::string::npos; },
                          30000);

    const ClientRun second = awaitLockBox(
        *m_display, spawnClient(*m_display, {{"XDG_CACHE_HOME", m_environment.userCache().string()}}, false),
        m_environment.userCache());
    int status = 0;
    const bool firstRunsOn = ::waitpid(first, &status, WNOHANG) == 0;
    // The client draws nothing with OpenGL: no renderer is loaded for it.
    const std::string firstMaps = bvTest::readFile("/proc/" + std::to_string(first) + "/maps");
    ::kill(first, SIGKILL);
    ::waitpid(first, &status, 0);

    ASSERT_TRUE(firstStarted) << readClientLog(firstCache);
    EXPECT_EQ(std::string::npos, firstMaps.find("_dri.so"));
    EXPECT_EQ(std::string::npos, firstMaps.find("libLLVM"));
    EXPECT_TRUE(second.lockBoxShown) << second.log;
    EXPECT_EQ(1, second.exitStatus) << second.log;
    EXPECT_NE(std::string::npos, second.log.find("lockFilePath " + lockFile().string())) << second.log;
    EXPECT_EQ(std::string::npos, second.log.find("===initApp===")) << second.log;
    EXPECT_TRUE(firstRunsOn);
    EXPECT_EQ(0, helper.clientsSeen());
    EXPECT_TRUE(helper.commandsWithin(100).empty());
}

TEST_F(BuiltClient, TakesItsLanguageFromTheSettingAndMirrorsTheLayoutForArabic)
{
    struct Row
    {
        const char* setting;
        const char* languageLine;
        const char* loadedLine;
        bool rightToLeft;
    };
    // Held by the test: every run below finds it taken and shows its box.
    bvFS::LockFile lock(lockFile().string());
    ASSERT_FALSE(lock.failed()) << lock.errorString();
    int index = 0;
    for (const Row& row : {Row{"ARABIC", "LANGUAGE: arabic", "TRANSLATION LOADED: 1", true},
                           Row{"German", "LANGUAGE: german", "TRANSLATION LOADED: 1", false},
                           Row{"klingon", "LANGUAGE: klingon", "TRANSLATION LOADED: 0", false}}) {
        const fs::path cache = m_environment.folder() / ("cache" + std::to_string(index++));
        const ClientRun run = awaitLockBox(
            *m_display, spawnClient(*m_display, {{"XDG_CACHE_HOME", cache.string()}, {"BV_LANGUAGE", row.setting}}, false),
            cache);
        EXPECT_NE(std::string::npos, run.log.find(row.languageLine)) << row.setting << "\n" << run.log;
        EXPECT_NE(std::string::npos, run.log.find(row.loadedLine)) << row.setting << "\n" << run.log;
        ASSERT_TRUE(run.lockBoxShown) << row.setting;
        EXPECT_EQ(1, run.exitStatus) << row.setting;
        // The critical icon sits at the start of the line: the right for Arabic.
        ASSERT_TRUE(run.iconCentre) << row.setting << ": no critical icon seen in the box";
        EXPECT_EQ(row.rightToLeft, *run.iconCentre > 0.5) << row.setting << " icon at " << *run.iconCentre;
    }
}

}  // namespace
