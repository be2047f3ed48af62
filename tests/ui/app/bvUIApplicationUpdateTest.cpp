// Handing a downloaded update over: the question, the monitor started with a
// free port in the installer's folder, the installer handed to the helper,
// each failure told, and the quit once the installer runs.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <boost/asio/io_service.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPInitLogging.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationChannelSupport.h"
#include "tests/ui/support/bvUIApplicationReactionsTestSupport.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
#include "tests/ui/update/bvUIUpdateTestOffer.h"
#include "components/update_framework/bvUPDatafile.h"
#include "updater/bvUPVPNUpdater.h"
#include "updater/metafiles/bvUPVPNMetafileParser.h"

namespace {

namespace fs = boost::filesystem;
using bvUITest::ModalBoxAnswer;

constexpr int kWaitMs = 10000;
constexpr int kQuietMs = 300;

// The port list the installer's configuration names.
std::string portList(const std::string& configFile)
{
    std::string ports = "(none)";
    bvUP::VPN::MetafileParser parser(configFile);
    parser.connectRecord([&](const std::vector<std::string>& fields) {
        if (fields.size() == 2 && fields[0] == "kInstallParameterPortList")
            ports = fields[1];
        return bvUP::VPN::MetafileParser::ParseContinue;
    });
    parser.parse();
    return ports;
}

class UpdateTest : public ::testing::Test
{
protected:
    bvUI::Application::Impl& app() { return rig.app(); }

    static fs::path updaterFolder()
    {
        return bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationCachePath) / "updater";
    }
    static fs::path installerFolder() { return updaterFolder() / "update" / "installer"; }

    // An unpacked update signed with a key made here: the installer, and a
    // monitor that writes its arguments and working folder to `record`.
    void unpackUpdate()
    {
        bvTest::writeFile(record / "update-key.pem", key.publicPem());
        bvUP::VPN::UnpackSettings settings;
        settings.publicKeyFile = (record / "update-key.pem").string();
        app().updateController.updater().setUnpackSettings(settings);
        bvPKGTest::SignedPackage package;
        package.files["installer/BVUpdInstaller"] = "#!/bin/sh\nexit 0\n";
        package.files["installer/BVUpdMonitor"] =
            "#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > '" + (record / "arguments.part").string() + "'\n"
            "pwd -P > '" + (record / "folder").string() + "'\n"
            "echo \"$LISTEN_FDS $LISTEN_PID $$ $(readlink /proc/$$/fd/3) ${LISTEN_FDNAMES-unset}\" > '" +
            (record / "socket").string() + "'\n"
            "cat /proc/net/tcp > '" + (record / "tcp").string() + "'\n"
            "mv '" + (record / "arguments.part").string() + "' '" + (record / "arguments").string() + "'\n" +
            monitorTail;
        package.files["Commands"] = "";
        package.write(key, updaterFolder() / "update");
        fs::permissions(installerFolder() / "BVUpdMonitor", fs::owner_all);
    }

    bool monitorRan() { return fs::exists(record / "arguments"); }

    // The monitor's process id, from what it wrote; 0 before it ran.
    pid_t monitorPid()
    {
        std::istringstream socket(bvTest::readFile(record / "socket"));
        std::string fds, listenPid;
        pid_t pid = 0;
        socket >> fds >> listenPid >> pid;
        return pid;
    }

    // An update unpacked and applied: the helper is asked to run its installer
    // and the monitor runs; `monitor` is the monitor's process id.
    void applyUntilTheMonitorRuns(pid_t& monitor)
    {
        unpackUpdate();
        app().updateApplied();
        // Known before anything can fail, so the test's end ends it.
        if (app().updateMonitor && app().updateMonitor->id() > 0)
            monitorsStarted.push_back(app().updateMonitor->id());
        ASSERT_EQ("PerformUpdate", helper.nextCommand(kWaitMs).value_or("nothing"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return monitorRan(); }, kWaitMs));
        monitor = monitorPid();
        ASSERT_GT(monitor, 0);
    }

    // The tunnel up, logged in, the helper's refusals reaching the client as the
    // application wires them; the monitor an update starts stays.
    void readyForARefusal(bvUITest::TunnelRig& tunnel)
    {
        ASSERT_TRUE(tunnel.connect());
        rig.startMachinesIn(app().loginStateMachine.getLoggedInState(),
                            app().connectionStateMachine.getDisconnectedState());
        app().mainMenu.onboardingPending = false;
        QObject::connect(&app().vpnConnectionController, &bvUI::VPNConnectionController::updateError, &app(),
                         &bvUI::Application::Impl::updateRefused);
        monitorTail = "exec sleep 60\n";
    }

    // `offer` stored afresh and applied until its monitor runs, the tunnel
    // stopped for it; `monitor` is the monitor's process id.
    void applyOfferUntilTheMonitorRuns(const bvUP::Config& offer, pid_t& monitor)
    {
        fs::remove_all(updaterFolder());
        for (const char* name : {"arguments", "socket"})
            fs::remove(record / name);
        ASSERT_TRUE(app().updateController.updater().datafile().writeConfig(offer));
        ASSERT_NO_FATAL_FAILURE(applyUntilTheMonitorRuns(monitor));
        app().updateStoppedTunnel = true;  // as updateApplied leaves a tunnel that was up
    }

    // The client runs from a program file of the record's; returns its path.
    fs::path runFromProgramFile()
    {
        const fs::path program = record / "BrevantoVPN";
        bvTest::writeFile(program, "old");
        fs::permissions(program, fs::owner_all);
        app().runningProgram = bvUI::RunningProgram(program);
        return program;
    }
    // An update's new program renamed over that file, as an installer puts it in place.
    void replaceProgram(const fs::path& program)
    {
        bvTest::writeFile(program.string() + ".update", "new");
        fs::permissions(program.string() + ".update", fs::owner_all);
        fs::rename(program.string() + ".update", program);
    }

    // A monitor the test's client started, left running or not, ends with the
    // test, passed or failed: one that loops would outlive the suite. Only a
    // child not yet collected is ended, never a process that took over its id.
    void TearDown() override
    {
        for (const pid_t monitor : monitorsStarted) {
            siginfo_t state{};
            if (::waitid(P_PID, monitor, &state, WEXITED | WNOHANG | WNOWAIT) != 0)
                continue;
            ::kill(monitor, SIGKILL);
            ::waitpid(monitor, nullptr, 0);
        }
    }

    // What the monitor does once it has written its record.
    std::string monitorTail;
    std::vector<pid_t> monitorsStarted;

    bvUITest::ApplicationRig rig;
    bvUITest::HelperDouble helper{rig.environment().helperSocket()};
    bvTest::LogCapture log;
    bvTest::TempDir record{"bvmonitor"};
    bvPKGTest::TestKey key;
};

// The port stays bound from the moment it is chosen: nobody else can take it
// before the monitor has it (a failed update lets it go).
TEST_F(UpdateTest, AvailablePortStaysHeldUntilTheUpdateLetsItGo)
{
    const int port = app().getAvailablePort();
    ASSERT_GT(port, 0);
    ASSERT_LT(port, 65536);
    const auto bindError = [port] {
        boost::asio::io_service service;
        boost::asio::ip::tcp::acceptor acceptor(service);
        boost::system::error_code error;
        acceptor.open(boost::asio::ip::tcp::v4(), error);
        acceptor.bind(boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(),
                                                     static_cast<unsigned short>(port)),
                      error);
        return error;
    };
    EXPECT_EQ(boost::asio::error::address_in_use, bindError()) << "port " << port;
    app().closeMonitorListener();
    EXPECT_FALSE(bindError()) << "port " << port;
}

// A process out of descriptors cannot open the socket the port comes from.
TEST_F(UpdateTest, NoSocketGivesNoPort)
{
    rlimit old{};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_NOFILE, &old));
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit starved = old;
    starved.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &starved));
    const int port = app().getAvailablePort();
    ::setrlimit(RLIMIT_NOFILE, &old);

    EXPECT_EQ(-1, port);
    const auto lines = log.find("Error in retrieving available port. Error msg is '", "ui", "ERROR");
    ASSERT_EQ(1u, lines.size()) << log.dump();
    EXPECT_EQ('.', lines[0].message.back());
}

TEST_F(UpdateTest, AppliedUpdateStartsTheMonitorAndHandsTheInstallerToTheHelper)
{
    ASSERT_TRUE(rig.connectToHelper());
    unpackUpdate();
    // Left in the client's environment by whatever started it: the monitor
    // must not take it for the names of the one socket it is handed.
    bvTest::ScopedEnvironment staleNames("LISTEN_FDNAMES", std::string("stale:names"));

    app().updateApplied();

    EXPECT_TRUE(app().updateApplying);
    ASSERT_EQ("PerformUpdate", helper.nextCommand(kWaitMs).value_or("nothing"));
    const auto update = helper.lastUpdate();
    ASSERT_TRUE(update);
    EXPECT_EQ((installerFolder() / "BVUpdInstaller").string(), update->installerBinaryPath());
    // The installer reports its progress to the port the monitor listens on.
    EXPECT_EQ(std::to_string(app().monitorPort) + ",", portList(update->installerConfigFilePath()));
    EXPECT_EQ(app().monitorPort, update->monitorPort());

    ASSERT_TRUE(QTest::qWaitFor([&] { return monitorRan(); }, kWaitMs));
    EXPECT_EQ(std::to_string(app().monitorPort) + "\n", bvTest::readFile(record / "arguments"));
    EXPECT_EQ(fs::canonical(installerFolder()).string() + "\n", bvTest::readFile(record / "folder"));

    // The monitor got the listening socket of that port as descriptor 3, announced
    // as socket activation announces it, and the client let go of its own copy.
    std::istringstream socket(bvTest::readFile(record / "socket"));
    std::string fds, listenPid, pid, link, names;
    socket >> fds >> listenPid >> pid >> link >> names;
    EXPECT_EQ("1", fds);
    EXPECT_EQ(pid, listenPid);
    EXPECT_EQ("unset", names);
    ASSERT_EQ(0u, link.find("socket:[")) << link;
    const std::string inode = link.substr(8, link.size() - 9);
    char portHex[8];
    std::snprintf(portHex, sizeof portHex, "%04X", app().monitorPort);
    std::string boundTo;
    std::istringstream table(bvTest::readFile(record / "tcp"));
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, lineInode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> lineInode;
        if (local.size() > 5 && local.substr(local.size() - 4) == portHex && state == "0A" && lineInode == inode)
            boundTo = local;
    }
    // Bound on 127.0.0.1 alone, as the kernel's table writes it.
    EXPECT_EQ(std::string("0100007F:") + portHex, boundTo) << bvTest::readFile(record / "tcp");
    EXPECT_EQ(-1, app().monitorListener);
}

struct FailureRow
{
    const char* what;
    std::function<void()> prepare;
    std::function<void(bvUI::Application::Impl&)> act;
    std::function<std::string()> text;
};

// Every way the hand-over fails says so in a box and ends the update, so that
// the map refreshes again; nothing reaches the helper or starts the monitor.
TEST_F(UpdateTest, EachFailureIsToldAndEndsTheUpdate)
{
    ASSERT_TRUE(rig.connectToHelper());
    const std::vector<FailureRow> rows{
        {"configuration cannot be written",
         [] {
             // A file where the updater's folder should be.
             fs::create_directories(updaterFolder().parent_path());
             bvTest::writeFile(updaterFolder(), "in the way");
         },
         [](bvUI::Application::Impl& app) { app.updateApplied(); },
         [] { return std::string("Update process failed. Unable to save installer configuration file."); }},
        {"installer missing", [] { fs::create_directories(updaterFolder()); },
         [](bvUI::Application::Impl& app) { app.updateApplied(); },
         [] {
             return "Update process failed. Installer binary dir does not exist at " +
                    (installerFolder() / "BVUpdInstaller").string() + ".";
         }},
        {"a monitor changed after signing",
         [this] {
             unpackUpdate();
             bvTest::writeFile(installerFolder() / "BVUpdMonitor",
                               "#!/bin/sh\ntouch '" + (record / "arguments").string() + "'\n");
             fs::permissions(installerFolder() / "BVUpdMonitor", fs::owner_all);
         },
         [](bvUI::Application::Impl& app) { app.updateApplied(); },
         [] {
             return std::string("Update process failed. The update is not signed by Brevanto, so it was not "
                                "installed and will not be offered again.");
         }},
        {"helper cannot start the installer", [] {},
         [](bvUI::Application::Impl& app) {
             app.updateApplying = true;
             app.updateError();
         },
         [] { return std::string("Update process failed. Unable to start update installer process."); }},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(updaterFolder());
        row.prepare();
        log.clear();
        ModalBoxAnswer answer(QMessageBox::Ok);

        row.act(app());

        EXPECT_TRUE(answer.seen());
        EXPECT_EQ("Update error", answer.title().toStdString());
        EXPECT_EQ(row.text(), answer.text().toStdString());
        EXPECT_FALSE(app().updateApplying);
        EXPECT_FALSE(monitorRan());
        const auto commands = helper.commandsWithin(kQuietMs);
        EXPECT_EQ(0, std::count(commands.begin(), commands.end(), "PerformUpdate"));
    }
}

struct RefusalRow
{
    const char* what;
    bvVPN::UpdateRefusal refusal;
    const char* text;
    bool offerForgotten;
};

// The helper refuses the installer: the box says why in the user's words, the
// monitor started for the update is ended, the tunnel the update stopped comes
// back, and an update refused for what it is is never offered again.
TEST_F(UpdateTest, ARefusedUpdateSaysWhyEndsItsMonitorAndBringsTheTunnelBack)
{
    bvUITest::TunnelRig tunnel(rig, helper);
    ASSERT_NO_FATAL_FAILURE(readyForARefusal(tunnel));
    bvUP::BaseUpdater& updater = app().updateController.updater();
    const fs::path refusedMark = updater.datafile().folder() / "Update.refused";
    const bvUP::Config offer = bvUITest::storedOffer("99.0.1", true);

    const std::vector<RefusalRow> rows{
        {"already tried", bvVPN::UpdateRefusal::AlreadyTried,
         "Update process failed. This version was already installed or tried on this computer, so it will not be "
         "offered again.",
         true},
        {"not signed", bvVPN::UpdateRefusal::NotSigned,
         "Update process failed. The update is not signed by Brevanto, so it was not installed and will not be "
         "offered again.",
         true},
        // Still on offer: after a restart the helper tries it again.
        {"tried in this boot", bvVPN::UpdateRefusal::TriedThisBoot,
         "Update process failed. This version's installer already ran since this computer started and did not "
         "install it. Restart the computer to try again.",
         false},
        // Still on offer: the folder that did not answer may yet.
        {"an earlier request still held", bvVPN::UpdateRefusal::EarlierRequestHeld,
         "Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.",
         false},
        // Still on offer: the installer that runs ends soon.
        {"another update being installed", bvVPN::UpdateRefusal::AnotherUpdateInstalling,
         "Update process failed. Another update is being installed. Try again in a moment.", false},
        {"could not start", bvVPN::UpdateRefusal::CouldNotStart,
         "Update process failed. Unable to start update installer process.", false},
    };
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove(refusedMark);
        pid_t monitor = 0;
        ASSERT_NO_FATAL_FAILURE(applyOfferUntilTheMonitorRuns(offer, monitor));
        ModalBoxAnswer answer(QMessageBox::Ok);

        helper.sendUpdateRefusal(row.refusal);

        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.seen(); }, kWaitMs));
        EXPECT_EQ("Update error", answer.title().toStdString());
        EXPECT_EQ(row.text, answer.text().toStdString());
        EXPECT_NE(0, ::kill(monitor, 0)) << "the monitor " << monitor << " still runs";
        EXPECT_FALSE(app().updateApplying);
        EXPECT_EQ("Start", helper.nextCommand(kWaitMs).value_or("nothing"));
        EXPECT_EQ(!row.offerForgotten, updater.isUpdateDownloaded());
        EXPECT_EQ(row.offerForgotten ? "99.0.1\n" : "", bvTest::readFile(refusedMark));
        ASSERT_TRUE(tunnel.reportDown());
        helper.commandsWithin(0);
    }
}

// The refusal while another update's installer runs reads in the user's
// language, left to right and right to left alike, and keeps the offer.
TEST_F(UpdateTest, AnotherUpdateBeingInstalledIsToldInTheUsersLanguage)
{
    bvUITest::TunnelRig tunnel(rig, helper);
    ASSERT_NO_FATAL_FAILURE(readyForARefusal(tunnel));
    bvUP::BaseUpdater& updater = app().updateController.updater();
    struct Row
    {
        const char* language;
        const char* text;
    };
    const Row rows[] = {
        {"german", "Die Aktualisierung ist fehlgeschlagen. Gerade wird eine andere Aktualisierung installiert. "
                   "Versuchen Sie es gleich noch einmal."},
        {"arabic", "فشلت عملية التحديث. يجري الآن تثبيت تحديث آخر. حاول مرة أخرى بعد قليل."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QString(":/") + row.language + ".qm"));
        QCoreApplication::installTranslator(&catalogue);
        pid_t monitor = 0;
        ASSERT_NO_FATAL_FAILURE(applyOfferUntilTheMonitorRuns(bvUITest::storedOffer("99.0.1", true), monitor));
        ModalBoxAnswer answer(QMessageBox::Ok);

        helper.sendUpdateRefusal(bvVPN::UpdateRefusal::AnotherUpdateInstalling);

        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.seen(); }, kWaitMs));
        QCoreApplication::removeTranslator(&catalogue);
        EXPECT_EQ(row.text, answer.text().toStdString());
        EXPECT_TRUE(updater.isUpdateDownloaded());
        EXPECT_EQ("Start", helper.nextCommand(kWaitMs).value_or("nothing"));
        ASSERT_TRUE(tunnel.reportDown());
        helper.commandsWithin(0);
    }
}

struct LostRequestRow
{
    const char* what;
    std::string returnedVersion;  // the version the helper answers with once it is back
    bool updateRan;
};

void PrintTo(const LostRequestRow& row, std::ostream* out) { *out << row.what; }

class UpdateRequestLostTest : public UpdateTest, public ::testing::WithParamInterface<LostRequestRow>
{
};

// The helper asked to run the installer goes away before it answers. Once a
// helper answers again, its version tells what became of the request: the
// client's own means no installer ran, and the update ends as a refused one
// (the box with the refusal, the monitor ended, the tunnel it stopped started
// again); a newer one means it ran, and the client ends for its monitor.
TEST_P(UpdateRequestLostTest, TheUpdateEndsOnceTheHelperIsBack)
{
    const LostRequestRow& row = GetParam();
    bvUITest::TunnelRig tunnel(rig, helper);
    rig.startMachinesIn(app().loginStateMachine.getLoggedInState(),
                        app().connectionStateMachine.getDisconnectedState());
    app().mainMenu.onboardingPending = false;
    app().installToolRunner = [](const fs::path&, const std::vector<std::string>&, std::string& why) {
        why = "no helper is installed by this test";
        return false;
    };
    bvUITest::wireHelperChannel(app());
    app().connectUpdateRestart();
    app().startServiceConnection();
    ASSERT_EQ("restore_state", helper.nextCommand(kWaitMs).value_or("nothing"));
    const std::string own = bvAPP::versionString();
    const auto savedStateBy = [&own](const std::string& version) {
        std::ostringstream out;
        bvAPP::save(bvAPP::SavedStateNotification(true), out);
        std::string body = out.str();
        return body.replace(body.find(own), own.size(), version);
    };
    helper.sendBody(savedStateBy(own));
    // Where the update ran, the installer told the monitor: it let go of its
    // port and waits for the client to end.
    monitorTail = row.updateRan ? "exec sleep 60 3<&-\n" : "exec sleep 60\n";
    pid_t monitor = 0;
    ASSERT_NO_FATAL_FAILURE(applyUntilTheMonitorRuns(monitor));
    app().updateStoppedTunnel = true;  // as updateApplied leaves a tunnel that was up
    ModalBoxAnswer answer(QMessageBox::Ok, 3 * kWaitMs);

    helper.restart();
    ASSERT_EQ("restore_state", helper.nextCommand(kWaitMs).value_or("nothing")) << log.dump();
    EXPECT_TRUE(app().updateApplying) << "nothing is decided before the helper answers";
    const std::string returned = row.returnedVersion.empty() ? own : row.returnedVersion;
    QTimer::singleShot(0, [&] { helper.sendBody(savedStateBy(returned)); });

    if (row.updateRan) {
        EXPECT_TRUE(bvUITest::runUntilQuit(kWaitMs)) << log.dump();
        EXPECT_FALSE(answer.seen()) << answer.text().toStdString();
        EXPECT_EQ(0, ::kill(monitor, 0)) << "the monitor starts the new client";
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.seen(); }, kWaitMs)) << log.dump();
    EXPECT_EQ("Update error", answer.title().toStdString());
    EXPECT_EQ("Update process failed. Unable to start update installer process.", answer.text().toStdString());
    EXPECT_NE(0, ::kill(monitor, 0)) << "the monitor " << monitor << " still runs";
    EXPECT_FALSE(app().updateApplying);
    EXPECT_EQ("Start", helper.nextCommand(kWaitMs).value_or("nothing")) << log.dump();
}

INSTANTIATE_TEST_SUITE_P(Returns, UpdateRequestLostTest,
                         ::testing::Values(LostRequestRow{"AtTheClientsVersion", "", false},
                                           LostRequestRow{"Newer", "3.9.7000", true}),
                         [](const ::testing::TestParamInfo<LostRequestRow>& info) {
                             return std::string(info.param.what);
                         });

struct StoppedTunnelRow
{
    const char* state;
    QState* (bvUI::ConnectionStateMachine::*enter)() const;
    bool restarts;
};

void PrintTo(const StoppedTunnelRow& row, std::ostream* out) { *out << row.state; }

class UpdateStopTest : public UpdateTest, public ::testing::WithParamInterface<StoppedTunnelRow>
{
};

// Whether the tunnel comes back after a failure is decided when the update
// stops it: here the configuration cannot be written, right after the stop.
TEST_P(UpdateStopTest, AFailureBringsBackOnlyATunnelTheUpdateStopped)
{
    const StoppedTunnelRow& row = GetParam();
    rig.startMachinesIn(app().loginStateMachine.getLoggedInState(), (app().connectionStateMachine.*row.enter)());
    fs::create_directories(updaterFolder().parent_path());
    bvTest::writeFile(updaterFolder(), "in the way");
    ModalBoxAnswer answer(QMessageBox::Ok);

    app().updateApplied();

    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(row.restarts, app().restartWhenDisconnected) << row.state;
    EXPECT_FALSE(app().updateStoppedTunnel);
}

using CSM = bvUI::ConnectionStateMachine;
INSTANTIATE_TEST_SUITE_P(States, UpdateStopTest,
                         ::testing::Values(StoppedTunnelRow{"connected", &CSM::getConnectedState, true},
                                           StoppedTunnelRow{"connecting", &CSM::getConnectingState, true},
                                           StoppedTunnelRow{"reconnecting", &CSM::getReconnectingState, true},
                                           StoppedTunnelRow{"disconnected", &CSM::getDisconnectedState, false}),
                         [](const ::testing::TestParamInfo<StoppedTunnelRow>& info) {
                             return std::string(info.param.state);
                         });

struct ConfirmationRow
{
    QMessageBox::StandardButton answer;
    bool updateMarkCleared;
    bool updaterAsked;
};

TEST_F(UpdateTest, ConfirmationDecidesWhetherTheUpdateIsApplied)
{
    rig.placeStatusIcon();
    const std::vector<ConfirmationRow> rows{
        {QMessageBox::Cancel, false, false},
        {QMessageBox::Yes, true, true},
    };
    for (const ConfirmationRow& row : rows) {
        SCOPED_TRACE(row.answer == QMessageBox::Yes ? "Yes" : "Cancel");
        app().systemIconViewController.showUpdateMessage();
        log.clear();
        ModalBoxAnswer answer(row.answer);

        app().performUpdate();

        ASSERT_TRUE(answer.seen());
        EXPECT_EQ("Update Brevanto VPN", answer.title().toStdString());
        EXPECT_EQ("Do you want to update Brevanto VPN?", answer.text().toStdString());
        EXPECT_EQ(row.updateMarkCleared,
                  !app().systemIconViewController.currentIconPath().contains("warning"));
        // With nothing downloaded the updater says so when it is asked.
        EXPECT_EQ(row.updaterAsked, log.containsText("Could not apply update: an update is not available."));
        rig.pump();
        const std::vector<bvUITest::SeenCard> cards = bvUITest::aliveCards();
        if (!row.updaterAsked) {
            EXPECT_TRUE(cards.empty());
        } else {
            ASSERT_EQ(1u, cards.size());
            EXPECT_EQ("Updating Brevanto VPN", cards[0].title.toStdString());
            EXPECT_EQ("The application will restart once the update has completed.", cards[0].text.toStdString());
        }
        bvUITest::dropCards(app().notificationManager);
    }
}

TEST_F(UpdateTest, BannerButtonAppliesOnlyAnAnnouncedUpdate)
{
    struct Row
    {
        const char* banner;
        bool updaterAsked;
    };
    // In this order: each banner replaces the one before.
    const std::vector<Row> rows{{"none", false}, {"region switching disabled", false}, {"update", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.banner);
        const std::string banner = row.banner;
        if (banner == "update")
            app().inAppNotifyController.showUpdateAvailable();
        else if (banner == "region switching disabled")
            app().inAppNotifyController.showRegionSwitchingDisabled();
        log.clear();

        app().applyUpdate();

        EXPECT_EQ(row.updaterAsked, log.containsText("Could not apply update: an update is not available."));
    }
}

// The helper refuses another user's update request: this client, which asked
// for none, shows no box and keeps its own offer; it may still take it.
TEST_F(UpdateTest, ARefusalThisClientDidNotAskForLeavesItsOfferAlone)
{
    bvUITest::TunnelRig tunnel(rig, helper);
    ASSERT_TRUE(tunnel.connect());
    rig.startMachinesIn(app().loginStateMachine.getLoggedInState(),
                        app().connectionStateMachine.getDisconnectedState());
    QObject::connect(&app().vpnConnectionController, &bvUI::VPNConnectionController::updateError, &app(),
                     &bvUI::Application::Impl::updateRefused);
    bvUP::BaseUpdater& updater = app().updateController.updater();
    const fs::path refusedMark = updater.datafile().folder() / "Update.refused";
    ASSERT_TRUE(updater.datafile().writeConfig(bvUITest::storedOffer("99.0.1", true)));
    for (const bvVPN::UpdateRefusal refusal :
         {bvVPN::UpdateRefusal::AlreadyTried, bvVPN::UpdateRefusal::NotSigned, bvVPN::UpdateRefusal::TriedThisBoot,
          bvVPN::UpdateRefusal::EarlierRequestHeld, bvVPN::UpdateRefusal::AnotherUpdateInstalling,
          bvVPN::UpdateRefusal::CouldNotStart}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        log.clear();
        ModalBoxAnswer answer(QMessageBox::Ok);

        helper.sendUpdateRefusal(refusal);

        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return answer.seen() || log.containsText("asked for no update; it is ignored."); }, kWaitMs));
        rig.pump(kQuietMs);
        EXPECT_FALSE(answer.seen()) << answer.text().toStdString();
        EXPECT_FALSE(fs::exists(refusedMark)) << bvTest::readFile(refusedMark);
        EXPECT_TRUE(updater.isUpdateDownloaded());
    }
}

struct StartedRow
{
    const char* what;
    bool asked;
    bool programReplaced;
    bool quits;
    bool restarts;  // says so and starts the replaced program in its place
};

void PrintTo(const StartedRow& row, std::ostream* out) { *out << row.what; }

class UpdateStartedTest : public UpdateTest, public ::testing::WithParamInterface<StartedRow>
{
};

// "Update started" reaches every client: one whose program the update
// replaced says so and ends, naming the new program to start in its place,
// also the one that asked when no monitor of its own waits for the installer;
// another stays.
TEST_P(UpdateStartedTest, EndsTheClientThatAskedOrWhoseProgramItReplaced)
{
    const StartedRow& row = GetParam();
    const fs::path program = runFromProgramFile();
    if (row.programReplaced)
        replaceProgram(program);
    app().connectUpdateRestart();
    app().updateApplying = row.asked;
    QTimer::singleShot(0, &app(), [this] { app().updateStarted(); });
    // The words' time is read, not waited out.
    QTimer::singleShot(0, &app(), [this] {
        if (auto* words = app().updateRestart.findChild<QTimer*>("updateRestartWordsShown"); words && words->isActive())
            QMetaObject::invokeMethod(words, "timeout");
    });

    // The application's own loop: a quit ends it and leaves the next row's loop free to run.
    EXPECT_EQ(row.quits, bvUITest::runUntilQuit(row.quits ? kWaitMs : kQuietMs));
    EXPECT_TRUE(log.contains("ui", "DEBUG", "Update started notification recieved."));
    EXPECT_EQ(row.restarts ? program : fs::path(), app().programToStartAfterEnd);
    const auto* header = app().mainMenu.findChild<QLabel*>("notification_header_text");
    ASSERT_TRUE(header);
    EXPECT_EQ(row.restarts, header->text() == "Brevanto VPN was updated: restarting") << header->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Clients, UpdateStartedTest,
                         ::testing::Values(StartedRow{"AskedWithNoMonitorWaiting", true, true, true, true},
                                           StartedRow{"NotAskedProgramUnchanged", false, false, false, false},
                                           StartedRow{"NotAskedProgramReplaced", false, true, true, true}),
                         [](const ::testing::TestParamInfo<StartedRow>& info) {
                             return std::string(info.param.what);
                         });

struct HandOverRow
{
    const char* what;
    // What this client's monitor does once it wrote its record; it is told
    // (as an installer tells it) when the file "told" appears in the record.
    const char* monitorTail;
    bool told;
    // The time a monitor has to be told passes (read, not waited out); a
    // monitor that ended is seen to have ended without it.
    bool limitPasses;
};

void PrintTo(const HandOverRow& row, std::ostream* out) { *out << row.what; }

class TwoMembersUpdateTest : public UpdateTest, public ::testing::WithParamInterface<HandOverRow>
{
};

// Two members take the update within a second. The helper starts one
// installer, tells every client that it runs and ends; the installer puts the
// new program in place (the installed client both members run) and tells the
// monitor it was started for, and only that one. Each client, its own request
// out, hears the same "update started". It ends for its monitor only once the
// monitor was told (it let go of its port and waits); a monitor never told, or
// one that ended, is not left to start anything: the client ends it and names
// the new program to start in its own place.
TEST_P(TwoMembersUpdateTest, EndsForItsMonitorOnlyWhenTheMonitorWasTold)
{
    const HandOverRow& row = GetParam();
    const fs::path program = runFromProgramFile();
    app().connectUpdateRestart();
    ASSERT_TRUE(rig.connectToHelper());
    monitorTail = row.monitorTail;
    const std::string::size_type toldAt = monitorTail.find("@told@");
    if (toldAt != std::string::npos)
        monitorTail.replace(toldAt, 6, (record / "told").string());
    pid_t monitor = 0;
    ASSERT_NO_FATAL_FAILURE(applyUntilTheMonitorRuns(monitor));
    auto* words = app().updateRestart.findChild<QTimer*>("updateRestartWordsShown");
    auto* toldLimit = app().monitorWatch.findChild<QTimer*>("updateMonitorToldLimit");
    ASSERT_TRUE(words && toldLimit);
    EXPECT_EQ(bvUI::UpdateMonitorWatch::kToldLimitMs, toldLimit->interval());

    QTimer::singleShot(0, &app(), [&] {
        app().updateStarted();
        // The installer puts the new program in place, then tells its monitor.
        replaceProgram(program);
        if (row.told)
            bvTest::writeFile(record / "told", "");
        // The words' time is read, not waited out.
        if (words->isActive())
            QMetaObject::invokeMethod(words, "timeout");
    });
    // So is the time a monitor has to be told once the program is in place,
    // where the row lets it pass.
    QTimer limitPassing;
    QObject::connect(&limitPassing, &QTimer::timeout, [&] {
        if (row.limitPasses && toldLimit->isActive())
            QMetaObject::invokeMethod(toldLimit, "timeout");
    });
    limitPassing.start(20);

    ASSERT_TRUE(bvUITest::runUntilQuit(kWaitMs)) << log.dump();
    if (row.told) {
        EXPECT_EQ(fs::path(), app().programToStartAfterEnd) << "the monitor starts the new program";
        EXPECT_EQ(0, ::kill(monitor, 0)) << "the monitor was ended";
        return;
    }
    EXPECT_EQ(program, app().programToStartAfterEnd) << log.dump();
    EXPECT_NE(0, ::kill(monitor, 0)) << "the monitor " << monitor << " still runs";
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, TwoMembersUpdateTest,
    ::testing::Values(HandOverRow{"ToldByTheInstaller",
                                  "while [ ! -e '@told@' ]; do sleep 0.05; done\nexec sleep 60 3<&-\n", true,
                                  false},
                      HandOverRow{"NeverTold", "exec sleep 60\n", false, true},
                      HandOverRow{"EndedUntold", "exit 1\n", false, false}),
    [](const ::testing::TestParamInfo<HandOverRow>& info) { return std::string(info.param.what); });

}  // namespace
