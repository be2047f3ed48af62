// The helper lost under a live tunnel, wired as the program wires it: the
// helper double on the client's own socket goes away for a while and listens
// again, or takes the client's requests and answers none.
#include <atomic>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "components/ipc/bvIPCProcess.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationChannelSupport.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "ui_bvUIMainMenu.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

// Named: the suite's sources are built as one unit.
namespace helperRecoveryTest {

using bvUITest::WiredApplicationRig;
using Notification = bvVPN::ConnectionStateNotificationCommand;

const char* const kStoppedBox =
    "Brevanto error | An important system component required by Brevanto has stopped working. Please restart "
    "Brevanto.";

// A signed-in client whose tunnel is up, with the network counting as there.
::testing::AssertionResult connectedWithTheNetworkThere(WiredApplicationRig& wired)
{
    if (::testing::AssertionResult signedIn = wired.signIn(); !signedIn) return signedIn;
    if (::testing::AssertionResult connected = wired.connectTunnel(); !connected) return connected;
    wired.app().reachabilityMonitor.stopMonitoring();
    return ::testing::AssertionSuccess();
}

// The helper ends and is started again, as socket activation does, and the
// client reaches it again.
::testing::AssertionResult restartedAndReachedAgain(WiredApplicationRig& wired, const bvTest::LogCapture& log)
{
    const int sessions = wired.helper().clientsSeen();
    wired.helper().restart();
    if (!QTest::qWaitFor([&] { return wired.helper().clientsSeen() > sessions; }, 5000))
        return ::testing::AssertionFailure() << "not reached again\n" << log.dump();
    return ::testing::AssertionSuccess();
}

struct AwayRow
{
    const char* name;
    int awayMs;
    bool comesBack;
};

std::ostream& operator<<(std::ostream& out, const AwayRow& row) { return out << row.name; }

class HelperAway : public ::testing::TestWithParam<AwayRow>
{
};

// However many attempts it takes to reach the helper again, the loss is one:
// the Start for the tunnel that was up waits for the helper's next session and
// reaches it, and the tunnel comes back. A helper that stays away past the
// client's window (30 attempts, a second apart) ends in the box.
TEST_P(HelperAway, TheReturnedHelperGetsTheStartOrTheClientEndsInTheBox)
{
    const AwayRow& row = GetParam();
    WiredApplicationRig wired;
    ASSERT_TRUE(connectedWithTheNetworkThere(wired));
    bvTest::LogCapture log;
    bvUITest::ModalBoxes boxes;
    const int sessions = wired.helper().clientsSeen();

    wired.helper().goAway();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wired.connectionState() != "connected"; }, 2000)) << wired.look();
    EXPECT_TRUE(wired.lookAgreesWith("reconnecting")) << wired.connectionState();
    if (!row.comesBack) {
        EXPECT_TRUE(bvUITest::runUntilQuit(45000)) << log.dump();
        EXPECT_EQ(std::vector<std::string>{kStoppedBox}, boxes.seen());
        return;
    }
    QTest::qWait(row.awayMs);
    EXPECT_EQ("reconnecting", wired.connectionState()) << "gave up while the helper was away\n" << log.dump();
    wired.helper().comeBack();

    EXPECT_EQ("Start", wired.nextCommand()) << log.dump();
    EXPECT_EQ(sessions + 1, wired.helper().clientsSeen()) << "one new session";
    wired.reportConnected();
    ASSERT_TRUE(wired.waitForConnectionState("connected")) << log.dump();
    EXPECT_TRUE(wired.lookAgreesWith("connected"));
    wired.pump(300);
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front();
    EXPECT_TRUE(wired.commandsWithin(300).empty()) << "a second Start";
}

INSTANTIATE_TEST_SUITE_P(WiredApplication, HelperAway,
                         ::testing::Values(AwayRow{"back at once", 0, true}, AwayRow{"away 1.5 s", 1500, true},
                                           AwayRow{"away 5 s", 5000, true},
                                           AwayRow{"away past the window", 0, false}),
                         [](const ::testing::TestParamInfo<AwayRow>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A helper that takes the Start and answers nothing: at the Start's limit the
// client leaves connecting, says it could not connect, and reaches the helper
// again; once that answers, the tunnel the user wanted is started on it.
TEST(WiredApplication, AHelperThatNeverAnswersEndsConnectingAtItsLimit)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    wired.app().reachabilityMonitor.stopMonitoring();
    bvTest::LogCapture log;
    bvUITest::ModalBoxes boxes;
    wired.offerServersIn("DE");
    wired.toggle();
    ASSERT_EQ("Start", wired.nextCommand());
    ASSERT_TRUE(wired.waitForConnectionState("connecting"));
    wired.pump(50);

    QTimer* limit = wired.app().vpnConnectionController.findChild<QTimer*>("tunnelAnswerLimit");
    ASSERT_TRUE(limit);
    ASSERT_TRUE(limit->isActive());
    // The helper ends an attempt after 90 s and stops OpenVPN within 10 s more.
    EXPECT_EQ(120000, limit->interval());
    const int sessions = wired.helper().clientsSeen();
    limit->start(1);  // its time passes

    EXPECT_EQ("disconnected", wired.settledConnectionState());
    EXPECT_TRUE(wired.lookAgreesWith("disconnected"));
    EXPECT_EQ("Could not connect", wired.look().banner.toStdString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return wired.helper().clientsSeen() > sessions; }, 5000))
        << "not reached again\n" << log.dump();
    EXPECT_TRUE(wired.commandsWithin(300).empty()) << "started before the helper answered";

    std::ostringstream answer;
    bvAPP::save(bvAPP::SavedStateNotification(true), answer);
    wired.helper().sendBody(answer.str());
    EXPECT_EQ("Start", wired.nextCommand()) << log.dump();
    wired.reportConnected();
    EXPECT_TRUE(wired.waitForConnectionState("connected"));
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front();
}

struct SilentRow
{
    const char* name;
    bool answersWhenReachedAgain;
};

std::ostream& operator<<(std::ostream& out, const SilentRow& row) { return out << row.name; }

class FirstHelperSilent : public ::testing::TestWithParam<SilentRow>
{
};

// The helper takes the client's first connection and never answers its request
// for the accounts: at the answer's limit it is taken as lost and reached again,
// like a helper that went away. One that answers then signs the user in as
// usual; one that stays silent ends in the box, not in a wait without end.
TEST_P(FirstHelperSilent, IsLostAtTheRestoreAnswersLimit)
{
    const SilentRow& row = GetParam();
    WiredApplicationRig wired;
    bvTest::LogCapture log;
    bvUITest::ModalBoxes boxes;
    ASSERT_TRUE(wired.comeOnline());  // its restore_state is taken and left unanswered
    wired.pump(50);

    QTimer* limit = wired.app().findChild<QTimer*>("restoreAnswerLimit");
    ASSERT_TRUE(limit);
    ASSERT_TRUE(limit->isActive()) << "the first answer is awaited without end";
    EXPECT_EQ(30000, limit->interval());
    const int sessions = wired.helper().clientsSeen();
    limit->start(1);  // its time passes

    EXPECT_TRUE(QTest::qWaitFor([&] { return wired.helper().clientsSeen() > sessions; }, 5000))
        << "not reached again\n" << log.dump();
    EXPECT_EQ("restore_state", wired.nextCommand()) << "the accounts are not asked for again";
    if (!row.answersWhenReachedAgain) {
        EXPECT_TRUE(bvUITest::runUntilQuit(45000)) << log.dump();
        EXPECT_EQ(std::vector<std::string>{kStoppedBox}, boxes.seen());
        return;
    }
    bvACC::VPN::AccountsContainer stored;
    stored.setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(
        bvACC::APIToken(wired.api().addSession("session-silent-1")),
        bvACC::Device(bvACC::DeviceID("device-silent-1"), bvACC::Password("device password")),
        bvACC::SubscriberID("silent@example.com"), bvACC::RegionCountryCode("")));
    wired.helper().sendRestoredState(stored);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wired.app().loginStateMachine.isLoggedIn(); }, 10000))
        << log.dump();
    EXPECT_FALSE(limit->isActive());
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front();
}

INSTANTIATE_TEST_SUITE_P(WiredApplication, FirstHelperSilent,
                         ::testing::Values(SilentRow{"answers when reached again", true},
                                           SilentRow{"stays silent", false}),
                         [](const ::testing::TestParamInfo<SilentRow>& info) {
                             return info.param.answersWhenReachedAgain ? std::string("Answers") : std::string("Silent");
                         });

// The helper takes the update request and answers nothing: at the request's
// limit the update is over as if the helper could not start the installer (the
// box says so, the monitor that showed the update's progress is ended, the
// tunnel the update stopped comes back) and the helper is reached again. A late
// "update started" then no longer ends a client whose tunnel is up.
TEST(WiredApplication, AnUnansweredUpdateRequestEndsTheUpdateAtItsLimit)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
    bvUI::Application::Impl& app = wired.app();
    bvTest::LogCapture log;
    bvUITest::ModalBoxes boxes;
    // Where an update stands once the helper has its request: the tunnel that
    // was up stopped, and the monitor showing how the installation goes.
    app.updateApplying = true;
    app.updateStoppedTunnel = true;
    app.updateMonitor = std::make_unique<bvIPC::Process>("/bin/sleep", bvIPC::ArgumentList{"60"});
    app.updateMonitor->launch();
    ASSERT_TRUE(app.updateMonitor->isRunning());
    app.vpnConnectionController.performUpdate("/opt/installer", "/opt/installer.conf", 50123);
    ASSERT_EQ("PerformUpdate", wired.nextCommand());
    wired.pump(50);

    QTimer* limit = app.vpnConnectionController.findChild<QTimer*>("updateAnswerLimit");
    ASSERT_TRUE(limit);
    ASSERT_TRUE(limit->isActive());
    EXPECT_EQ(120000, limit->interval());
    const int sessions = wired.helper().clientsSeen();
    limit->start(1);  // its time passes

    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen().empty(); }, 5000)) << "no word of it\n" << log.dump();
    EXPECT_EQ("Update error | Update process failed. Unable to start update installer process.",
              boxes.seen().front());
    EXPECT_FALSE(app.updateApplying);
    EXPECT_FALSE(app.updateMonitor) << "the update's progress is still shown";
    EXPECT_TRUE(QTest::qWaitFor([&] { return wired.helper().clientsSeen() > sessions; }, 5000))
        << "not reached again\n" << log.dump();
    std::ostringstream answer;
    bvAPP::save(bvAPP::SavedStateNotification(true), answer);
    wired.helper().sendBody(answer.str());
    EXPECT_EQ("Start", wired.nextCommand()) << "the tunnel the update stopped\n" << log.dump();
    wired.reportConnected();
    ASSERT_TRUE(wired.waitForConnectionState("connected"));

    wired.reportState(bvVPN::ConnectionStateNotificationCommand::UpdateStarted);
    wired.pump(500);
    EXPECT_FALSE(log.containsText("Update started notification recieved.")) << "taken for this client's";
    EXPECT_EQ("connected", wired.connectionState());
    EXPECT_EQ(1u, boxes.seen().size());
}

// The helper re-makes a dropped tunnel, gives up on it, and the client looks
// for servers again and sends their Start; that helper then ends and socket
// activation starts it again. The helper going away says nothing of the
// servers: the tunnel comes back on the returned helper, which gets exactly
// one Start, and the screen says it is connecting all along, never "Could not
// connect".
TEST(WiredApplication, AHelperLostDuringTheRediscoveredStartGetsTheTunnelBack)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(connectedWithTheNetworkThere(wired));
    bvTest::LogCapture log;
    bvUITest::ModalBoxes boxes;
    wired.reportState(Notification::Reconnecting);
    ASSERT_TRUE(wired.waitForConnectionState("reconnecting"));
    wired.reportState(Notification::Stopped);
    ASSERT_EQ("Start", wired.nextCommand()) << "the rediscovered attempt\n" << log.dump();
    const int sessions = wired.helper().clientsSeen();

    ASSERT_TRUE(restartedAndReachedAgain(wired, log));
    EXPECT_EQ("Start", wired.nextCommand()) << log.dump();
    EXPECT_EQ("reconnecting", wired.connectionState());
    // A fresh attempt on fresh servers, as after the rediscovery.
    EXPECT_EQ("Connecting...", wired.look().banner.toStdString());
    wired.reportConnected();
    ASSERT_TRUE(wired.waitForConnectionState("connected")) << log.dump();
    EXPECT_TRUE(wired.lookAgreesWith("connected"));
    EXPECT_TRUE(wired.commandsWithin(500).empty()) << "a second Start on the returned helper";
    EXPECT_EQ(sessions + 1, wired.helper().clientsSeen()) << "one new session";
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front();
}

const char* const kReconnectsText = "reconnect you once it's back.";
const char* const kLeftToUserText = "Please connect again to retry.";

QString bannerDetails(WiredApplicationRig& wired)
{
    return wired.app().mainMenu.ui->notification_details_text->text();
}

// A client left running for days meets a helper that goes away now and then
// (it is updated, or ends): each time, the tunnel was up again in between, so
// each loss gets its fresh Start and the tunnel comes back, however many losses
// there were since the user last switched it on.
TEST(WiredApplication, EveryHelperLossAfterTheTunnelCameBackGetsAFreshStart)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(connectedWithTheNetworkThere(wired));
    bvTest::LogCapture log;
    bvUITest::ModalBoxes boxes;

    const int losses = bvUI::Application::Impl::kHelperFaultRestarts + 2;
    for (int loss = 1; loss <= losses; ++loss) {
        SCOPED_TRACE("loss " + std::to_string(loss));
        ASSERT_TRUE(restartedAndReachedAgain(wired, log));
        ASSERT_EQ("Start", wired.nextCommand()) << bannerDetails(wired).toStdString() << "\n" << log.dump();
        EXPECT_EQ("reconnecting", wired.connectionState());
        wired.reportConnected();
        ASSERT_TRUE(wired.waitForConnectionState("connected")) << log.dump();
        EXPECT_TRUE(wired.lookAgreesWith("connected"));
    }
    EXPECT_TRUE(wired.commandsWithin(300).empty()) << "a second Start";
    EXPECT_FALSE(bannerDetails(wired).contains(kLeftToUserText)) << bannerDetails(wired).toStdString();
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front();
}

// A helper that answers the accounts and never a Start: each Start's limit ends
// the attempt ("Could not connect"; the client will reconnect once the helper
// answers) and the helper, reached again, gets a fresh Start, as many times as
// the client gives a failing helper. After that the client stays disconnected
// and says the helper is not responding, until the user connects again.
TEST(WiredApplication, AHelperThatNeverAnswersAStartGetsItsFreshStartsThenTheUserDecides)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    wired.app().reachabilityMonitor.stopMonitoring();
    bvTest::LogCapture log;
    bvUITest::ModalBoxes boxes;
    wired.offerServersIn("DE");
    wired.toggle();
    ASSERT_EQ("Start", wired.nextCommand());

    const int freshStarts = bvUI::Application::Impl::kHelperFaultRestarts;
    for (int round = 0; round <= freshStarts; ++round) {
        SCOPED_TRACE("limit " + std::to_string(round + 1));
        ASSERT_TRUE(wired.waitForConnectionState("connecting"));
        wired.pump(50);
        QTimer* limit = wired.app().vpnConnectionController.findChild<QTimer*>("tunnelAnswerLimit");
        ASSERT_TRUE(limit && limit->isActive());
        const int sessions = wired.helper().clientsSeen();
        limit->start(1);  // its time passes

        EXPECT_EQ("disconnected", wired.settledConnectionState());
        EXPECT_EQ("Could not connect", wired.look().banner.toStdString());
        const bool comesBack = round < freshStarts;
        EXPECT_TRUE(bannerDetails(wired).contains(comesBack ? kReconnectsText : kLeftToUserText))
            << bannerDetails(wired).toStdString();
        EXPECT_FALSE(bannerDetails(wired).contains("restart")) << bannerDetails(wired).toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wired.helper().clientsSeen() > sessions; }, 5000))
            << "not reached again\n" << log.dump();
        EXPECT_TRUE(wired.commandsWithin(300).empty()) << "started before the helper answered";
        std::ostringstream answer;
        bvAPP::save(bvAPP::SavedStateNotification(true), answer);
        wired.helper().sendBody(answer.str());
        if (comesBack) {
            ASSERT_EQ("Start", wired.nextCommand()) << log.dump();
        }
    }
    EXPECT_TRUE(wired.commandsWithin(1000).empty()) << "a Start past the bound";
    EXPECT_EQ("disconnected", wired.connectionState());
    EXPECT_TRUE(bannerDetails(wired).contains(kLeftToUserText)) << bannerDetails(wired).toStdString();

    // The user tries again: the helper gets its Starts anew.
    wired.toggle();
    EXPECT_EQ("Start", wired.nextCommand()) << log.dump();
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen().front();
}

// A helper that ends as soon as it is reached, on every socket activation: it
// takes each of the client's connections and drops it at once.
class CrashLoopingHelper
{
public:
    explicit CrashLoopingHelper(const std::string& socketPath)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
        m_listening = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                      ::listen(m_fd, 8) == 0;
        m_thread = std::thread([this] { acceptAndDrop(); });
    }
    ~CrashLoopingHelper()
    {
        m_stop = true;
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listening() const { return m_listening; }
    int accepted() const { return m_accepted; }

private:
    void acceptAndDrop()
    {
        while (m_listening && !m_stop) {
            pollfd wait{m_fd, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0)
                continue;
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            ++m_accepted;
            ::close(client);
        }
    }

    int m_fd = -1;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};

// The message boxes up at once, counted while each stays open as long as a
// user reading it would (longer than the client's reach attempts are apart).
class LingeringBoxes : public QObject
{
public:
    LingeringBoxes()
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { look(); });
        m_poll.start();
    }
    int mostAtOnce() const { return m_mostAtOnce; }
    const std::vector<std::string>& seen() const { return m_seen; }

private:
    void look()
    {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            ++open;
            if (!box->property("bvSeen").isValid()) {
                box->setProperty("bvSeen", true);
                m_seen.push_back(box->windowTitle().toStdString() + " | " + box->text().toStdString());
                QTimer::singleShot(1500, box, [box] { box->button(QMessageBox::Ok)->click(); });
            }
        }
        m_mostAtOnce = std::max(m_mostAtOnce, open);
    }

    QTimer m_poll;
    std::vector<std::string> m_seen;
    int m_mostAtOnce = 0;
};

// Every attempt to reach the helper again finds it, and every session ends at
// once: the last attempt ends the client with one box, and nothing armed on the
// way (the wait for the last session's answer) adds a second over it.
TEST(WiredApplication, AHelperThatCrashLoopsEndsTheClientWithOneBox)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    bvTest::LogCapture log;
    LingeringBoxes boxes;
    wired.helper().goAway();
    CrashLoopingHelper looping(wired.environment().helperSocket().string());
    ASSERT_TRUE(looping.listening());

    EXPECT_TRUE(bvUITest::runUntilQuit(45000)) << log.dump();
    wired.pump(2500);  // what a late wait would still post
    EXPECT_GE(looping.accepted(), 25) << "the helper was not reached again";
    EXPECT_EQ(std::vector<std::string>{kStoppedBox}, boxes.seen()) << log.dump();
    EXPECT_EQ(1, boxes.mostAtOnce());
}

}  // namespace helperRecoveryTest
