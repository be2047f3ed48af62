// The helper lost under a live tunnel, wired as the program wires it: the
// helper double on the client's own socket goes away for a while and listens
// again, or takes the client's requests and answers none.
#include <sstream>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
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

}  // namespace helperRecoveryTest
