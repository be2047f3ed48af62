// A stop or cancel the helper has yet to carry out, wired as the program wires
// it: until the helper says the tunnel is down, or its time for that passes,
// nothing on screen says "Disconnected", and an attempt under way keeps a
// switch that shows on and ends it.
#include <optional>
#include <sstream>
#include <string>

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "application/commands/bvAPPSaveStateCommand.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/support/bvUIApplicationChannelSupport.h"
#include "tests/ui/support/bvUIWiredApplicationRig.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"

// Named: the suite's sources are built as one unit.
namespace stopUnansweredTest {

using bvUITest::WiredApplicationRig;
using Notice = bvVPN::ConnectionStateNotificationCommand;

const char* const kUnconfirmed = "Disconnect not confirmed";

QTimer* stopLimit(WiredApplicationRig& wired)
{
    return wired.app().vpnConnectionController.findChild<QTimer*>("tunnelAnswerLimit");
}

struct UnansweredRow
{
    const char* name;
    bool fromConnecting;  // the switch turned off while connecting, else while connected
    const char* request;  // what the helper is sent
    const char* waitingState;
    bool stoppedLate;  // the helper was only held: its "stopped" comes after the limit
    // What the helper's save answer says of a "stopped" owed once it is reached
    // again: nothing (an older helper), or whether one is still to come.
    std::optional<bool> answerSaysOwed = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const UnansweredRow& row) { return out << row.name; }

// A signed-in client, the network counting as there, its tunnel brought to
// where the row turns the switch off: connected, or connecting on a Start the
// helper has yet to answer.
template <class Row>
class SwitchedOnAs : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wired.signIn());
        wired.app().reachabilityMonitor.stopMonitoring();  // the network counts as there
        log.emplace();
        boxes.emplace();
        if (this->GetParam().fromConnecting) {
            wired.offerServersIn("DE");
            wired.toggle();
            ASSERT_EQ("Start", wired.nextCommand());
            ASSERT_TRUE(wired.waitForConnectionState("connecting"));
        } else {
            ASSERT_TRUE(wired.connectTunnel());
        }
    }

    // The switch turned off: the helper takes the row's request and lets its
    // limit pass, and the client says the disconnect is not confirmed.
    // `sessions`: the client's sessions the helper had seen by then.
    void switchOffUntilTheLimitPasses(int& sessions)
    {
        wired.toggle();
        ASSERT_EQ(this->GetParam().request, wired.nextCommand()) << log->dump();
        ASSERT_TRUE(wired.waitForConnectionState(this->GetParam().waitingState)) << wired.connectionState();
        wired.pump(50);
        QTimer* limit = stopLimit(wired);
        ASSERT_TRUE(limit && limit->isActive());
        sessions = wired.helper().clientsSeen();
        limit->start(1);  // its time passes
        ASSERT_EQ("disconnected", wired.settledConnectionState());
        ASSERT_EQ(kUnconfirmed, wired.look().banner.toStdString()) << wired.look();
    }

    // Once the client reaches the helper again after `sessions`, the helper
    // answers with its saved state, saying what `stopOwed` says of a "stopped".
    void answerOnceReachedAgain(int sessions, std::optional<bool> stopOwed = std::nullopt)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return wired.helper().clientsSeen() > sessions; }, 5000))
            << "not reached again\n" << log->dump();
        std::ostringstream answer;
        bvAPP::save(bvAPP::SavedStateNotification(true, stopOwed), answer);
        wired.helper().sendBody(answer.str());
    }

    WiredApplicationRig wired;
    // Made once signed in: what comes after is what counts.
    std::optional<bvTest::LogCapture> log;
    std::optional<bvUITest::ModalBoxes> boxes;
};

using SwitchedOnAsTheRowSays = SwitchedOnAs<UnansweredRow>;

class StopUnanswered : public SwitchedOnAsTheRowSays
{
};

// The helper takes the request and answers nothing: "Disconnecting..." until
// the request's limit, then a banner that says the tunnel may still be up,
// never "Disconnected"; the helper, once it answers again, is not sent a Start
// the user did not want. A "stopped" it sends late turns the banner into the
// plain "Disconnected", starting nothing and asking nothing.
TEST_P(StopUnanswered, SaysDisconnectingUntilTheLimitAndThenThatTheTunnelMayBeUp)
{
    const UnansweredRow& row = GetParam();
    if (row.fromConnecting) {
        wired.pump(50);
        EXPECT_TRUE(wired.lookAgreesWith("connecting"));
    }

    wired.toggle();
    EXPECT_EQ(row.request, wired.nextCommand()) << log->dump();
    ASSERT_TRUE(wired.waitForConnectionState(row.waitingState)) << wired.connectionState();
    wired.pump(300);
    const bvUITest::ConnectionLook waiting = wired.look();
    EXPECT_EQ("Disconnecting...", waiting.banner.toStdString()) << waiting;
    EXPECT_EQ("Disconnecting...", waiting.menuStatus.toStdString()) << waiting;
    EXPECT_EQ("OFF", waiting.switchText.toStdString()) << waiting;
    EXPECT_FALSE(waiting.toggleEnabled) << waiting;
    EXPECT_TRUE(waiting.iconPath.contains("connecting")) << waiting;

    QTimer* limit = stopLimit(wired);
    ASSERT_TRUE(limit);
    ASSERT_TRUE(limit->isActive());
    EXPECT_EQ(30000, limit->interval());
    const int sessions = wired.helper().clientsSeen();
    limit->start(1);  // its time passes

    EXPECT_EQ("disconnected", wired.settledConnectionState());
    EXPECT_EQ(kUnconfirmed, wired.look().banner.toStdString()) << wired.look();
    // The helper is reached again; its answer ends the loss and starts nothing.
    ASSERT_NO_FATAL_FAILURE(answerOnceReachedAgain(sessions));
    EXPECT_TRUE(wired.commandsWithin(500).empty()) << "a tunnel the user switched off was asked for";
    EXPECT_EQ(kUnconfirmed, wired.look().banner.toStdString()) << wired.look();
    if (row.stoppedLate) {
        wired.reportState(Notice::Stopped);
        ASSERT_TRUE(QTest::qWaitFor([&] { return wired.look().banner == "Disconnected"; }, 5000))
            << wired.look() << log->dump();
        EXPECT_EQ("disconnected", wired.settledConnectionState());
        EXPECT_TRUE(wired.lookAgreesWith("disconnected")) << wired.look();
        EXPECT_TRUE(wired.commandsWithin(500).empty()) << "the late stop started something";
    }
    EXPECT_TRUE(boxes->seen().empty()) << boxes->seen().front();
}

INSTANTIATE_TEST_SUITE_P(WiredApplication, StopUnanswered,
                         ::testing::Values(UnansweredRow{"Connected", false, "Stop", "disconnecting", false},
                                           UnansweredRow{"Connecting", true, "Cancel", "cancelling", false},
                                           UnansweredRow{"ConnectedStoppedLate", false, "Stop", "disconnecting", true},
                                           UnansweredRow{"ConnectingCancelledLate", true, "Cancel", "cancelling", true}),
                         [](const ::testing::TestParamInfo<UnansweredRow>& info) { return info.param.name; });

class LateStopAfterSwitchingOn : public SwitchedOnAsTheRowSays
{
};

// The user switches on again after "Disconnect not confirmed", and the helper's
// "stopped" for the request it was late with comes while the new attempt is
// under way: it answers that request, not the new Start, which goes on and is
// not sent again. The attempt's own "stopped" after it still ends the attempt.
// So it is whether the helper, reached again, said nothing of stops (an older
// helper) or that a "stopped" is still owed.
TEST_P(LateStopAfterSwitchingOn, AnswersTheRequestItWasLateWithAndNotTheNewStart)
{
    int sessions = 0;
    ASSERT_NO_FATAL_FAILURE(switchOffUntilTheLimitPasses(sessions));
    ASSERT_NO_FATAL_FAILURE(answerOnceReachedAgain(sessions, GetParam().answerSaysOwed));

    wired.toggle();
    ASSERT_EQ("Start", wired.nextCommand()) << log->dump();
    ASSERT_TRUE(wired.waitForConnectionState("connecting"));
    wired.reportState(Notice::Stopped);  // the late one
    EXPECT_TRUE(wired.commandsWithin(1000).empty()) << "the late stop was taken for the Start's failure\n"
                                                    << log->dump();
    EXPECT_EQ("connecting", wired.connectionState());
    EXPECT_TRUE(wired.lookAgreesWith("connecting")) << wired.look();

    // The attempt's own end is heard as before: its servers are looked for again.
    wired.reportState(Notice::Stopped);
    EXPECT_EQ("Start", wired.nextCommand()) << log->dump();
    wired.reportConnected();
    EXPECT_TRUE(wired.waitForConnectionState("connected")) << log->dump();
    EXPECT_TRUE(wired.lookAgreesWith("connected"));
    EXPECT_TRUE(boxes->seen().empty()) << boxes->seen().front();
}

INSTANTIATE_TEST_SUITE_P(
    WiredApplication, LateStopAfterSwitchingOn,
    ::testing::Values(UnansweredRow{"Stop", false, "Stop", "disconnecting", true},
                      UnansweredRow{"Cancel", true, "Cancel", "cancelling", true},
                      UnansweredRow{"StopSaidStillOwed", false, "Stop", "disconnecting", true, true},
                      UnansweredRow{"CancelSaidStillOwed", true, "Cancel", "cancelling", true, true}),
    [](const ::testing::TestParamInfo<UnansweredRow>& info) { return info.param.name; });

// How the "stopped" the helper owed for the request it let pass was lost.
enum class OwedStopLoss {
    // The helper carried the request out while the client, having given up on
    // it, had no session to hear the "stopped" on; reached again, it says none
    // is owed.
    SettledUnheard,
    // The helper answered once reached again, then ended (and was started
    // again) before it said "stopped".
    HelperEndedOnceAnswered,
    // The helper was reached again and ended before it answered.
    HelperEndedBeforeAnswering,
};

struct LostStopRow
{
    const char* name;
    bool fromConnecting;
    const char* request;
    const char* waitingState;
    OwedStopLoss loss;
};

std::ostream& operator<<(std::ostream& out, const LostStopRow& row) { return out << row.name; }

class OwedStopNotComing : public SwitchedOnAs<LostStopRow>
{
protected:
    // The row's loss, up to the helper's answer that ends it.
    void loseTheOwedStop(int sessions)
    {
        switch (GetParam().loss) {
        case OwedStopLoss::SettledUnheard:
            ASSERT_NO_FATAL_FAILURE(answerOnceReachedAgain(sessions, false));
            ASSERT_TRUE(QTest::qWaitFor([&] { return log->containsText("The helper answers again."); }, 5000));
            return;
        case OwedStopLoss::HelperEndedOnceAnswered:
            ASSERT_NO_FATAL_FAILURE(answerOnceReachedAgain(sessions));
            ASSERT_TRUE(QTest::qWaitFor([&] { return log->containsText("The helper answers again."); }, 5000));
            wired.pump(50);
            break;
        case OwedStopLoss::HelperEndedBeforeAnswering:
            ASSERT_TRUE(QTest::qWaitFor([&] { return wired.helper().clientsSeen() > sessions; }, 5000))
                << log->dump();
            break;
        }
        sessions = wired.helper().clientsSeen();
        log->clear();
        wired.helper().restart();
        ASSERT_NO_FATAL_FAILURE(answerOnceReachedAgain(sessions));
        ASSERT_TRUE(QTest::qWaitFor([&] { return log->containsText("The helper answers again."); }, 5000));
    }
};

// The "stopped" owed for the request whose limit passed is not coming. The
// user's next attempt fails, and its own "stopped" ends it as a failed start
// (its servers are looked for again and a Start follows) instead of being
// taken for the lost one and leaving "Connecting..." up until the Start's limit.
TEST_P(OwedStopNotComing, TheNextAttemptsOwnStoppedEndsIt)
{
    int sessions = 0;
    ASSERT_NO_FATAL_FAILURE(switchOffUntilTheLimitPasses(sessions));
    ASSERT_NO_FATAL_FAILURE(loseTheOwedStop(sessions));
    EXPECT_TRUE(wired.commandsWithin(300).empty()) << "a tunnel the user switched off was asked for";
    EXPECT_EQ(kUnconfirmed, wired.look().banner.toStdString()) << wired.look();

    const std::size_t discoveries = wired.callsTo(WiredApplicationRig::kDiscoverPath).size();
    wired.toggle();
    ASSERT_EQ("Start", wired.nextCommand()) << log->dump();
    ASSERT_TRUE(wired.waitForConnectionState("connecting"));
    wired.reportState(Notice::Stopped);  // the attempt's own
    EXPECT_EQ("Start", wired.nextCommand()) << "the attempt's stopped was taken for the lost one\n" << log->dump();
    EXPECT_EQ(discoveries + 2, wired.callsTo(WiredApplicationRig::kDiscoverPath).size());
    wired.reportConnected();
    EXPECT_TRUE(wired.waitForConnectionState("connected")) << log->dump();
    EXPECT_TRUE(wired.lookAgreesWith("connected")) << wired.look();
    EXPECT_TRUE(boxes->seen().empty()) << boxes->seen().front();
}

INSTANTIATE_TEST_SUITE_P(
    WiredApplication, OwedStopNotComing,
    ::testing::Values(
        LostStopRow{"StopSettledUnheard", false, "Stop", "disconnecting", OwedStopLoss::SettledUnheard},
        LostStopRow{"CancelSettledUnheard", true, "Cancel", "cancelling", OwedStopLoss::SettledUnheard},
        LostStopRow{"StopThenEndedOnceReachedAgain", false, "Stop", "disconnecting",
                    OwedStopLoss::HelperEndedOnceAnswered},
        LostStopRow{"CancelThenEndedWhileReached", true, "Cancel", "cancelling",
                    OwedStopLoss::HelperEndedBeforeAnswering}),
    [](const ::testing::TestParamInfo<LostStopRow>& info) { return info.param.name; });

// The switch turned off while the helper still starts the tunnel: the attempt
// is cancelled, and a start that crosses the cancel is cancelled again rather
// than shown as connected; the helper's stop then ends in "Disconnected".
TEST(WiredApplication, TheSwitchCancelsAnAttemptAndAStartThatCrossesItStaysCancelled)
{
    WiredApplicationRig wired;
    ASSERT_TRUE(wired.signIn());
    wired.app().reachabilityMonitor.stopMonitoring();
    bvTest::LogCapture log;
    wired.offerServersIn("DE");
    wired.toggle();
    ASSERT_EQ("Start", wired.nextCommand());
    ASSERT_TRUE(wired.waitForConnectionState("connecting"));

    wired.toggle();
    EXPECT_EQ("Cancel", wired.nextCommand()) << log.dump();
    ASSERT_TRUE(wired.waitForConnectionState("cancelling")) << wired.connectionState();
    wired.reportConnected();
    EXPECT_EQ("Cancel", wired.nextCommand()) << "the tunnel that came up is not cancelled\n" << log.dump();
    EXPECT_EQ("cancelling", wired.settledConnectionState());
    EXPECT_EQ("Disconnecting...", wired.look().banner.toStdString()) << wired.look();

    wired.reportState(Notice::Stopped);
    EXPECT_EQ("disconnected", wired.settledConnectionState());
    EXPECT_TRUE(wired.lookAgreesWith("disconnected"));
    EXPECT_EQ("Disconnected", wired.look().banner.toStdString()) << wired.look();
}

}  // namespace stopUnansweredTest
