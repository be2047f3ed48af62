// Handing a downloaded update over: the question, the monitor started with a
// free port in the installer's folder, the installer handed to the helper,
// each failure told, and the quit once the installer runs.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <boost/asio/io_service.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/support/bvUIApplicationReactionsTestSupport.h"
#include "tests/ui/connection/bvUIVPNConnectionTestSupport.h"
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
            "echo \"$LISTEN_FDS $LISTEN_PID $$ $(readlink /proc/$$/fd/3)\" > '" + (record / "socket").string() + "'\n"
            "cat /proc/net/tcp > '" + (record / "tcp").string() + "'\n"
            "mv '" + (record / "arguments.part").string() + "' '" + (record / "arguments").string() + "'\n";
        package.files["Commands"] = "";
        package.write(key, updaterFolder() / "update");
        fs::permissions(installerFolder() / "BVUpdMonitor", fs::owner_all);
    }

    bool monitorRan() { return fs::exists(record / "arguments"); }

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
    std::string fds, listenPid, pid, link;
    socket >> fds >> listenPid >> pid >> link;
    EXPECT_EQ("1", fds);
    EXPECT_EQ(pid, listenPid);
    ASSERT_EQ(0u, link.find("socket:[")) << link;
    const std::string inode = link.substr(8, link.size() - 9);
    char portHex[8];
    std::snprintf(portHex, sizeof portHex, "%04X", app().monitorPort);
    bool listening = false;
    std::istringstream table(bvTest::readFile(record / "tcp"));
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, lineInode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> lineInode;
        listening |= local.size() > 5 && local.substr(local.size() - 4) == portHex && state == "0A" &&
                     lineInode == inode;
    }
    EXPECT_TRUE(listening) << bvTest::readFile(record / "tcp");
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
         [] { return std::string("Update process failed. Unable to start update installer process."); }},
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

TEST_F(UpdateTest, StartedInstallerEndsTheClient)
{
    QEventLoop loop;
    QTimer::singleShot(0, &app(), [this] { app().updateStarted(); });
    QTimer::singleShot(kWaitMs, &loop, [&loop] { loop.exit(1); });
    EXPECT_EQ(0, loop.exec());
    EXPECT_TRUE(log.contains("ui", "DEBUG", "Update started notification recieved."));
}

}  // namespace
