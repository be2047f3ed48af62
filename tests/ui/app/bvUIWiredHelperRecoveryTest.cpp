// The helper lost under a live tunnel, wired as the program wires it: the
// helper double on the client's own socket goes away for a while and listens
// again, or takes the client's requests and answers none.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

// Named: the suite's sources are built as one unit.
namespace helperRecoveryTest {

using bvUITest::WiredApplicationRig;

const char* const kStoppedBox =
    "Brevanto error | An important system component required by Brevanto has stopped working. Please restart "
    "Brevanto.";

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
    ASSERT_TRUE(wired.signIn());
    ASSERT_TRUE(wired.connectTunnel());
    wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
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

}  // namespace helperRecoveryTest
